/*
 * Multiplies colours by their alpha and finds a straight colour for the reverse. The way back
 * checks each candidate with the same times_alpha that the way out uses, so a change in its
 * rounding reaches both.
 */
#include "tools/glyphtool/formats/premultiplied.h"

#include <algorithm>

namespace glyphtool {

namespace {

std::uint32_t times_alpha(std::uint32_t channel, std::uint32_t alpha) {
  return (channel * alpha + 127) / 255;
}

// The result need not be the original channel: 200 at alpha 128 becomes 100, and 100 comes back as
// 199, which also gives 100.
std::optional<std::uint8_t> channel_back(std::uint32_t premultiplied_channel, std::uint32_t alpha) {
  if (alpha == 0) return premultiplied_channel == 0 ? std::optional<std::uint8_t>(0) : std::nullopt;
  // The nearest straight value first, then its neighbours: rounding makes one of them fit.
  const std::uint32_t guess = std::min<std::uint32_t>(255, (premultiplied_channel * 255 + alpha / 2) / alpha);
  for (const int step : {0, -1, 1, -2, 2}) {
    const int candidate = static_cast<int>(guess) + step;
    if (candidate < 0 || candidate > 255) continue;
    if (times_alpha(static_cast<std::uint32_t>(candidate), alpha) == premultiplied_channel)
      return static_cast<std::uint8_t>(candidate);
  }
  return std::nullopt;
}

}  // namespace

std::uint32_t premultiplied(const Rgba& c) {
  return static_cast<std::uint32_t>(c.a) << 24 | times_alpha(c.r, c.a) << 16 | times_alpha(c.g, c.a) << 8 |
         times_alpha(c.b, c.a);
}

std::optional<Rgba> straight_of(std::uint32_t argb) {
  const std::uint32_t alpha = argb >> 24;
  const auto r = channel_back((argb >> 16) & 0xFF, alpha);
  const auto g = channel_back((argb >> 8) & 0xFF, alpha);
  const auto b = channel_back(argb & 0xFF, alpha);
  // One channel without a match rejects the whole pixel.
  if (!r || !g || !b) return std::nullopt;
  return Rgba{*r, *g, *b, static_cast<std::uint8_t>(alpha)};
}

}  // namespace glyphtool
