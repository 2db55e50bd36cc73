// Windows .cur: the bytes Windows reads, every pixel kind kept, and images larger than
// the grid taken in only when they fit.

#include <gtest/gtest.h>

#include <functional>

#include "tests/glyphtool/test_support.h"
#include "tools/glyphtool/formats/byte_order.h"
#include "tools/glyphtool/formats/cur_format.h"

namespace glyphtool {
namespace {

using shape::PixelKind;
using testing::arrow_tipped;
using testing::random_shape;

// Checks the .cur writer and reader against fixed byte offsets and against a second image builder,
// so that a mistake the two share cannot cancel out. The writer's tests read header fields and
// mask rows from its output, and the round trip then feeds that output to the reader. Images
// larger than the 16x16 grid come from the hand-made builder, which can place content and hot spot
// anywhere in 32x32. The damage test starts from a good file and cuts or patches it, relying on
// the same offsets: directory at 0, image header at 22, masks after the palette.
std::uint32_t u32_at(const std::string& bytes, std::size_t at) { return *get_u32(bytes, at); }
std::uint32_t u16_at(const std::string& bytes, std::size_t at) { return *get_u16(bytes, at); }
std::uint8_t byte_at(const std::string& bytes, std::size_t at) {
  return static_cast<std::uint8_t>(bytes[at]);
}

// A 1-bit 32x32 cursor made by hand, independent of the writer under test.
std::string hand_made_cur(const std::function<PixelKind(int, int)>& kind_at, int hot_x, int hot_y) {
  std::string out;
  put_u16(out, 0);
  put_u16(out, 2);
  put_u16(out, 1);
  put_u8(out, 32);
  put_u8(out, 32);
  put_u8(out, 2);
  put_u8(out, 0);
  put_u16(out, static_cast<unsigned>(hot_x));
  put_u16(out, static_cast<unsigned>(hot_y));
  // The image takes a 40-byte header, two 4-byte palette colours and two masks of 32 rows by 4
  // bytes, 256 in all. It starts at 22, after the 6-byte directory and its one 16-byte entry.
  put_u32(out, 40 + 8 + 256);
  put_u32(out, 22);
  // The height is 64 for a 32-row image because it counts the rows of both masks.
  for (std::uint32_t v : {40U, 32U, 64U}) put_u32(out, v);
  put_u16(out, 1);
  put_u16(out, 1);
  for (std::uint32_t v : {0U, 256U, 0U, 0U, 2U, 0U, 0x000000U, 0xFFFFFFU}) put_u32(out, v);
  // The XOR mask comes first, then the AND mask, each with its bottom row first. As XOR/AND bits,
  // black is 0/0, white 1/0, transparent 0/1 and inverted 1/1.
  for (int mask = 0; mask < 2; ++mask)
    for (int y = 31; y >= 0; --y)
      for (int byte = 0; byte < 4; ++byte) {
        unsigned bits = 0;
        for (int bit = 0; bit < 8; ++bit) {
          const PixelKind kind = kind_at(byte * 8 + bit, y);
          const bool xor_bit = kind == PixelKind::White || kind == PixelKind::Inverted;
          const bool and_bit = kind == PixelKind::Transparent || kind == PixelKind::Inverted;
          // The leftmost pixel is the highest bit, so x 9 is bit 0x40 of the second byte.
          if (mask == 0 ? xor_bit : and_bit) bits |= 0x80U >> bit;
        }
        put_u8(out, bits);
      }
  return out;
}

TEST(CurFormat, HeaderCarriesTypeSizeAndZeroBasedHotSpot) {
  for (int size : {16, 32}) {
    const std::string bytes = write_cur(arrow_tipped(), size);
    SCOPED_TRACE(size);
    EXPECT_EQ(u16_at(bytes, 0), 0U);
    EXPECT_EQ(u16_at(bytes, 2), 2U);  // cursor, not icon
    EXPECT_EQ(u16_at(bytes, 4), 1U);
    EXPECT_EQ(byte_at(bytes, 6), size);
    EXPECT_EQ(byte_at(bytes, 7), size);
    EXPECT_EQ(u16_at(bytes, 10), 1U);  // hotcol 2 -> x 1
    EXPECT_EQ(u16_at(bytes, 12), 0U);  // hotrow 1 -> y 0
    EXPECT_EQ(u32_at(bytes, 18), 22U);
    // The stored image size must reach exactly to the end of the file, with nothing left over.
    EXPECT_EQ(u32_at(bytes, 14) + 22, bytes.size());
    EXPECT_EQ(u32_at(bytes, 22 + 4), static_cast<std::uint32_t>(size));
    EXPECT_EQ(u32_at(bytes, 22 + 8), static_cast<std::uint32_t>(2 * size));
    EXPECT_EQ(u16_at(bytes, 22 + 14), 1U);  // one bit per pixel
  }
}

TEST(CurFormat, AndMaskIsTheScreenMaskAndXorBitmapTheCursorMask) {
  const std::string bytes = write_cur(arrow_tipped(), 32);
  // The XOR rows begin at byte 70, and the AND rows 128 bytes later at 198.
  const std::size_t xor_at = 22 + 40 + 8;
  const std::size_t and_at = xor_at + 32 * 4;
  const auto row = [&](std::size_t base, int y) {  // rows are stored bottom first
    // Row 0 is therefore the last four bytes of its mask, at base + 124. The bytes are joined
    // highest first so that the leftmost pixel becomes bit 31.
    const std::size_t at = base + static_cast<std::size_t>(31 - y) * 4;
    return static_cast<std::uint32_t>(byte_at(bytes, at)) << 24 |
           static_cast<std::uint32_t>(byte_at(bytes, at + 1)) << 16 |
           static_cast<std::uint32_t>(byte_at(bytes, at + 2)) << 8 | byte_at(bytes, at + 3);
  };
  for (int y = 0; y < 16; ++y) {
    // The shape keeps its size in the left 16 columns. The right half must be transparent: ones in
    // the AND mask, zeros in the XOR mask.
    EXPECT_EQ(row(and_at, y),
              static_cast<std::uint32_t>(shape::arrowshape[static_cast<std::size_t>(y)]) << 16 | 0xFFFFU);
    EXPECT_EQ(row(xor_at, y), static_cast<std::uint32_t>(shape::arrowshape[static_cast<std::size_t>(16 + y)])
                                  << 16);
  }
  for (int y = 16; y < 32; ++y) {  // below the shape: transparent
    EXPECT_EQ(row(and_at, y), 0xFFFFFFFFU);
    EXPECT_EQ(row(xor_at, y), 0U);
  }
}

TEST(CurFormat, EveryShapeReadsBackExactlyAtBothSizes) {
  // The fixed seed makes a failing shape number repeatable.
  std::mt19937 random(7);
  for (int i = 0; i < 300; ++i) {
    const auto s = random_shape(random);
    for (int size : {16, 32}) {
      const Result<shape::CursorShape> back = read_cur(write_cur(s, size));
      ASSERT_TRUE(back.has_value()) << back.error();
      // The comparison includes the hot spot, so it can hold only for shapes that mark one; an
      // unmarked one changes on the way, as the next test shows.
      ASSERT_EQ(*back, s) << "shape " << i << " size " << size;
    }
  }
}

// The file has no value for "no hot spot": 0 is its first pixel, which becomes 1 in the one-based
// shape. An unmarked shape thus does not survive a round trip unchanged.
TEST(CurFormat, UnmarkedHotSpotIsWrittenAsZeroAndReadAsTheFirstCell) {
  auto s = arrow_tipped();
  s.hotcol = s.hotrow = 0;
  const std::string bytes = write_cur(s, 32);
  EXPECT_EQ(u16_at(bytes, 10), 0U);
  EXPECT_EQ(u16_at(bytes, 12), 0U);
  const Result<shape::CursorShape> back = read_cur(bytes);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->hotcol, 1);
  EXPECT_EQ(back->hotrow, 1);
}

TEST(CurFormat, LargerImageIsTakenFromTheSquareThatHoldsItsContent) {
  // A 16x16 block of all four kinds at x 10..25, y 12..27, hot spot on its third pixel.
  const auto kind_at = [](int x, int y) {
    if (x < 10 || x > 25 || y < 12 || y > 27) return PixelKind::Transparent;
    return static_cast<PixelKind>((x + y) % 4 == 0 ? 1 : (x + 2 * y) % 4);
  };
  const Result<shape::CursorShape> read = read_cur(hand_made_cur(kind_at, 12, 12));
  ASSERT_TRUE(read.has_value()) << read.error();
  // The square starts at x 10, y 12, so the hot spot lands at 12 - 10 + 1 = 3 and 12 - 12 + 1 = 1.
  EXPECT_EQ(read->hotcol, 3);
  EXPECT_EQ(read->hotrow, 1);
  for (int row = 0; row < 16; ++row)
    for (int column = 0; column < 16; ++column)
      ASSERT_EQ(shape::pixel_kind(read->words, row, column), kind_at(column + 10, row + 12))
          << row << "," << column;
}

TEST(CurFormat, ContentOrHotSpotBeyondOneSquareIsRefusedNamingThePixel) {
  struct Case {
    const char* what;
    std::function<PixelKind(int, int)> kind_at;
    int hot_x, hot_y;
    // Text the error must contain: the first pixel past a 16-wide or 16-tall span, or the hot spot
    // when that is what lies too far away.
    const char* named;
  };
  const std::vector<Case> cases = {
      {"17 columns wide",
       [](int x, int y) { return (y == 3 && x <= 16) ? PixelKind::Black : PixelKind::Transparent; }, 0, 0,
       "pixel (x 16, y 3)"},
      {"17 rows tall",
       [](int x, int y) { return (x == 5 && y >= 4 && y <= 20) ? PixelKind::White : PixelKind::Transparent; },
       5, 4, "pixel (x 5, y 20)"},
      {"hot spot far from the pixels",
       [](int x, int y) { return (x < 4 && y < 4) ? PixelKind::Black : PixelKind::Transparent; }, 30, 2,
       "hot spot (x 30, y 2)"},
  };
  for (const Case& c : cases) {
    const Result<shape::CursorShape> read = read_cur(hand_made_cur(c.kind_at, c.hot_x, c.hot_y));
    EXPECT_FALSE(read.has_value()) << c.what;
    EXPECT_NE(read.error().find(c.named), std::string::npos) << c.what << ": " << read.error();
  }
}

TEST(CurFormat, DamagedFilesAreRefusedNotReadPastTheirEnd) {
  const std::string good = write_cur(arrow_tipped(), 32);
  // Every shorter length is tried, from the empty file to one byte missing, so a cut inside the
  // directory, header, palette or either mask is covered.
  for (std::size_t n = 0; n < good.size(); ++n)
    EXPECT_FALSE(read_cur(good.substr(0, n)).has_value()) << "first " << n << " bytes";
  std::string icon = good;
  icon[2] = 1;
  EXPECT_NE(read_cur(icon).error().find("icon"), std::string::npos);
  std::string far_offset = good;
  // Byte 21 is the top byte of the little-endian offset, turning 22 into 0x7F000016.
  far_offset[21] = '\x7F';  // image offset past the end
  EXPECT_FALSE(read_cur(far_offset).has_value());
  std::string huge = good;
  // Only the width in the image header changes; the directory entry still says 32, so agreement
  // there must not be enough.
  huge[22 + 4] = '\x00';
  huge[22 + 5] = '\x10';  // width 4096
  EXPECT_FALSE(read_cur(huge).has_value());
}

}  // namespace
}  // namespace glyphtool
