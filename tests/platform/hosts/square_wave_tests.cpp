/*
 * Checks the samples that SquareWave::fill writes after start has set a frequency and a length in
 * seconds. The position in the tone carries on from one fill to the next, until a new start resets
 * it.
 */
#include "platform/hosts/square_wave.h"

#include <gtest/gtest.h>

#include <array>

namespace platform {
namespace {

// The cast truncates 3932.04 to 3932; the low half of a period is the same value negated.
constexpr auto kHigh = static_cast<std::int16_t>(0.12 * 32767);

TEST(SquareWave, HalfPeriodsHighThenLowThenSilence) {
  SquareWave wave;
  // 1378.125 Hz at 22050 samples a second: 16 samples a period; 10 ms is 220 samples.
  wave.start(1378.125, 0.010);
  // Ten samples longer than the tone, so the buffer's end shows the silence after it.
  std::array<std::int16_t, 230> samples{};
  wave.fill(samples);
  for (std::size_t i = 0; i < 220; ++i) {
    ASSERT_EQ(samples[i], i % 16 < 8 ? kHigh : -kHigh) << i;
  }
  for (std::size_t i = 220; i < samples.size(); ++i) ASSERT_EQ(samples[i], 0) << i;
}

TEST(SquareWave, ANewToneStartsAtOnceFromTheTopOfItsPeriod) {
  SquareWave wave;
  wave.start(1378.125, 1.0);
  // Eight high samples and five low: a position carried over into the next tone would show as a
  // wrong first sample.
  std::array<std::int16_t, 13> first{};
  wave.fill(first);          // ends in the low half of a period
  wave.start(2756.25, 1.0);  // 8 samples a period
  std::array<std::int16_t, 10> second{};
  wave.fill(second);
  const std::array<std::int16_t, 10> want{kHigh,  kHigh,  kHigh,  kHigh, -kHigh,
                                          -kHigh, -kHigh, -kHigh, kHigh, kHigh};
  EXPECT_EQ(second, want);
}

TEST(SquareWave, NoFrequencyOrNoTimeIsSilence) {
  for (const auto& [hz, seconds] : {std::pair{0.0, 1.0}, std::pair{440.0, 0.0}, std::pair{440.0, -1.0}}) {
    SquareWave wave;
    wave.start(hz, seconds);
    std::array<std::int16_t, 64> samples{};
    // Filled with a non-zero value, so the test passes only if fill writes the silence itself.
    samples.fill(7);
    wave.fill(samples);
    for (const std::int16_t sample : samples) ASSERT_EQ(sample, 0) << hz << " Hz for " << seconds << " s";
  }
  SquareWave untouched;
  std::array<std::int16_t, 8> samples{};
  samples.fill(7);
  untouched.fill(samples);
  EXPECT_EQ(samples, (std::array<std::int16_t, 8>{}));
}

}  // namespace
}  // namespace platform
