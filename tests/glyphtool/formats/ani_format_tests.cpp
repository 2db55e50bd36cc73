// .ani files: what we write laid out as the RIFF ACON description has it, and a file
// put together here by hand (sequence, per-step rates, frames of another writer's kind)
// read back step by step.

#include <gtest/gtest.h>

#include "tests/glyphtool/test_support.h"
#include "tools/glyphtool/formats/ani_format.h"
#include "tools/glyphtool/formats/byte_order.h"
#include "tools/glyphtool/formats/cur_format.h"
#include "tools/glyphtool/formats/scaled_cur.h"

namespace glyphtool {
namespace {

// The result is dereferenced without a check, so four bytes must be present at the position.
std::uint32_t u32_at(std::string_view bytes, std::size_t at) { return *get_u32(bytes, at); }

// Builds one RIFF chunk. The size field counts the data alone, without the padding byte that
// brings odd data to an even length: three bytes of data give a size of 3 and a chunk of 12 bytes.
// The id must be four characters.
std::string chunk(std::string_view id, std::string_view data) {
  std::string out(id);
  put_u32(out, static_cast<std::uint32_t>(data.size()));
  out += data;
  if (data.size() % 2) out.push_back('\0');
  return out;
}

std::string words(std::initializer_list<std::uint32_t> values) {
  std::string out;
  for (const std::uint32_t v : values) put_u32(out, v);
  return out;
}

// A jiffy is 1000/60 ms. 25 ms is 1.5 jiffies and rounds up to 2, 24 ms is 1.44 and becomes 1, and
// 1 ms would round to 0 but is raised to 1. Going back, one jiffy is 16.67 ms and reads as 17.
TEST(AniFormat, JiffiesAreSixtiethsOfASecondRoundedAndNeverZero) {
  const std::vector<std::pair<std::uint32_t, std::uint32_t>> table = {
      {100, 6}, {150, 9}, {1000, 60}, {1, 1}, {16, 1}, {25, 2}, {24, 1}, {60000, 3600}};
  for (const auto& [ms, jiffies] : table) EXPECT_EQ(jiffies_of(ms), jiffies) << ms;
  EXPECT_EQ(milliseconds_of(6), 100U);
  EXPECT_EQ(milliseconds_of(1), 17U);
}

TEST(AniFormat, WrittenFilesHaveTheHeaderTheRatesAndOneCursorPerFrame) {
  const Animation frames = {
      {testing::arrow_tipped(), 100}, {testing::cross_centred(), 200}, {testing::arrow_tipped(), 100}};
  const std::string bytes = write_ani(frames, {32, 48});
  ASSERT_EQ(bytes.substr(0, 4), "RIFF");
  // The RIFF size leaves out the eight bytes of the id and the size field itself.
  EXPECT_EQ(u32_at(bytes, 4), bytes.size() - 8);
  EXPECT_EQ(bytes.substr(8, 4), "ACON");
  ASSERT_EQ(bytes.substr(12, 4), "anih");
  EXPECT_EQ(u32_at(bytes, 16), 36U);
  EXPECT_EQ(u32_at(bytes, 20), 36U);  // cbSize
  EXPECT_EQ(u32_at(bytes, 24), 3U);   // frames
  EXPECT_EQ(u32_at(bytes, 28), 3U);   // steps
  EXPECT_EQ(u32_at(bytes, 48), 6U);   // default rate in jiffies
  EXPECT_EQ(u32_at(bytes, 52), 1U);   // frames are cursors, no sequence
  // The fixed part ends here: 12 bytes of RIFF header, 8 of chunk header and 36 of anih data.
  std::size_t at = 56;
  ASSERT_EQ(bytes.substr(at, 4), "rate");
  // There is one rate per step, in jiffies: 100, 200 and 100 ms.
  EXPECT_EQ(bytes.substr(at + 8, 12), words({6, 12, 6}));
  at += 8 + 12;
  ASSERT_EQ(bytes.substr(at, 4), "LIST");
  // The frame list must be the last chunk and reach exactly to the end of the file.
  EXPECT_EQ(at + 8 + u32_at(bytes, at + 4), bytes.size());
  EXPECT_EQ(bytes.substr(at + 8, 4), "fram");
  // Skips the list's id, its size and the "fram" type, to stand on the first frame.
  at += 12;
  for (const Frame& frame : frames) {
    ASSERT_EQ(bytes.substr(at, 4), "icon");
    const std::uint32_t size = u32_at(bytes, at + 4);
    const std::string cur = bytes.substr(at + 8, size);
    EXPECT_EQ(cur, write_scaled_cur(frame.shape, {32, 48}));
    // An odd cursor is followed by a padding byte that its size does not count; leaving it out
    // would put each later frame one byte off.
    at += 8 + size + size % 2;
  }
  EXPECT_EQ(at, bytes.size());
  // Equal times need no rate chunk.
  const std::string even = write_ani({{testing::cross_centred(), 50}, {testing::cross_centred(), 50}}, {32});
  EXPECT_EQ(even.find("rate"), std::string::npos);
}

TEST(AniFormat, HandMadeFileWithSequenceAndRatesReadsStepByStep) {
  // Frames as another program would write them: 32x32 cursors, the shape top-left.
  const std::string arrow = write_cur(testing::arrow_tipped(), 32);
  const std::string odd = write_cur(testing::cross_centred(), 32) + "x";  // an odd size: padded in the list
  // Two frames and four steps, with a default rate of 10 jiffies that the rate chunk has to
  // override.
  const std::string header = words({36, 2, 4, 0, 0, 0, 0, 10, 3});        // cursors, sequenced
  // The INFO list stands before the header, so the reader must pass over chunks it has no use for
  // and tell the two kinds of LIST apart.
  const std::string file_body = "ACON" + chunk("LIST", "INFOxxxx") + chunk("anih", header) +
                                chunk("rate", words({5, 10, 15, 20})) + chunk("seq ", words({1, 0, 1, 1})) +
                                chunk("LIST", "fram" + chunk("icon", odd) + chunk("icon", arrow));
  const Result<Animation> read = read_ani(chunk("RIFF", file_body));
  ASSERT_TRUE(read.has_value()) << read.error();
  ASSERT_EQ((*read).size(), 4U);
  // The rates 5, 10, 15 and 20 jiffies in rounded milliseconds, such as 5 * 1000 / 60 = 83.3.
  const std::vector<std::uint32_t> delays = {83, 167, 250, 333};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ((*read)[i].delay_ms, delays[i]) << i;
    // The list holds the cross as frame 0 and the arrow as frame 1, so the sequence 1, 0, 1, 1
    // shows the cross at the second step only.
    EXPECT_EQ((*read)[i].shape, i == 1 ? testing::cross_centred() : testing::arrow_tipped()) << i;
  }
}

TEST(AniFormat, FramesGoBackWithAllFourPixelKindsAtEverySizeSet) {
  std::mt19937 random(15);
  // The sets include 24, which is no whole multiple of the 16-cell grid, and a single large size;
  // the shape must be recovered from each.
  for (const std::vector<int>& sizes :
       {std::vector<int>{32, 48, 64}, std::vector<int>{24, 96}, std::vector<int>{256}}) {
    Animation frames;
    // Delays of 50, 100 and 150 ms are exactly 3, 6 and 9 jiffies, so they return unchanged; a
    // value between jiffies would come back rounded.
    for (std::uint32_t i = 0; i < 3; ++i) frames.push_back({testing::random_shape(random), 50 * (i + 1)});
    const Result<Animation> read = read_ani(write_ani(frames, sizes));
    ASSERT_TRUE(read.has_value()) << read.error();
    ASSERT_EQ((*read).size(), 3U);
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ((*read)[i].shape, frames[i].shape) << sizes.front() << " frame " << i;
      EXPECT_EQ((*read)[i].delay_ms, frames[i].delay_ms);
    }
  }
}

TEST(AniFormat, DamagedFilesAreRefusedWithAReason) {
  const std::string good = write_ani({{testing::cross_centred(), 100}, {testing::arrow_tipped(), 100}}, {32});
  // Cuts the file at every seventh length, from empty to just short of whole, so that cuts fall
  // inside headers, sizes and cursor data.
  for (std::size_t n = 0; n < good.size(); n += 7) {
    const Result<Animation> read = read_ani(good.substr(0, n));
    EXPECT_FALSE(read.has_value()) << n;
    EXPECT_FALSE(read.error().empty());
  }
  std::string more_frames = good;
  // Numbers are stored low byte first, so changing this one byte turns the frame count from 2 into
  // 3.
  more_frames[24] = 3;  // the header counts three frames, the list holds two
  EXPECT_NE(read_ani(more_frames).error().find("3 frames"), std::string::npos)
      << read_ani(more_frames).error();
  std::string raw = good;
  // Byte 52 starts the flags, where 1 means that frames are cursors.
  raw[52] = 0;  // frames as raw bitmaps: not read
  EXPECT_NE(read_ani(raw).error().find("raw bitmaps"), std::string::npos);
  // Sequence entries count from 0 and the message counts from 1, so the entry 4 is reported as
  // frame 5.
  std::string bad_step = "ACON" + chunk("anih", words({36, 1, 1, 0, 0, 0, 0, 6, 3})) +
                         chunk("seq ", words({4})) +
                         chunk("LIST", "fram" + chunk("icon", write_cur(testing::cross_centred(), 32)));
  EXPECT_NE(read_ani(chunk("RIFF", bad_step)).error().find("names frame 5 of 1"), std::string::npos);
  EXPECT_FALSE(read_ani("RIFF\x04\0\0\0ACON").has_value());
}

}  // namespace
}  // namespace glyphtool
