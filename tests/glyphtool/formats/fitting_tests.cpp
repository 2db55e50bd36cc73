// --fit: pictures larger than the grid scaled down by coverage, and each reader's way
// there (PNG, .cur, .ani frames); the warnings of reading.

#include <gtest/gtest.h>

#include "tests/glyphtool/test_support.h"
#include "tools/glyphtool/formats/byte_order.h"
#include "tools/glyphtool/formats/fitting.h"
#include "tools/glyphtool/formats/pixel_grid.h"
#include "tools/glyphtool/formats/png_codec.h"
#include "tools/glyphtool/formats/scaled_cur.h"
#include "tools/glyphtool/formats/shape_codecs.h"
#include "tools/glyphtool/formats/xcursor_images.h"

namespace glyphtool {
namespace {

constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kWhite{255, 255, 255, 255};

PixelKind kind_at(const shape::CursorShape& s, int x, int y) { return shape::pixel_kind(s.words, y, x); }

TEST(FitPicture, EachGridPixelByTheCoverageOfItsSquare) {
  // 32x32: each grid pixel is a 2x2 block. Column by column in row 0, what the block
  // holds and what it becomes.
  CursorPicture picture{RgbaImage(32, 32), std::vector<bool>(32 * 32), {}};
  const auto block = [&](int column, std::array<Rgba, 4> pixels, std::array<bool, 4> inverted = {}) {
    for (int i = 0; i < 4; ++i) {
      const int x = 2 * column + i % 2, y = i / 2;
      picture.image.at(x, y) = pixels[static_cast<std::size_t>(i)];
      picture.inverted[static_cast<std::size_t>(y * 32 + x)] = inverted[static_cast<std::size_t>(i)];
    }
  };
  const Rgba none{};
  struct Case {
    std::array<Rgba, 4> pixels;
    std::array<bool, 4> inverted;
    PixelKind kind;
  };
  const std::vector<Case> cases = {
      {{kBlack, kBlack, kBlack, kBlack}, {}, PixelKind::Black},
      {{kWhite, kWhite, none, none}, {}, PixelKind::White},  // exactly half covered is opaque
      {{kBlack, none, none, none}, {}, PixelKind::Transparent},
      {{Rgba{0, 0, 0, 128}, Rgba{0, 0, 0, 128}, Rgba{0, 0, 0, 128}, Rgba{0, 0, 0, 128}},
       {},
       PixelKind::Black},
      {{Rgba{0, 0, 0, 127}, Rgba{0, 0, 0, 127}, Rgba{0, 0, 0, 127}, Rgba{0, 0, 0, 127}},
       {},
       PixelKind::Transparent},
      {{kWhite, kWhite, kWhite, kBlack}, {}, PixelKind::White},
      {{kBlack, kBlack, kBlack, kWhite}, {}, PixelKind::Black},
      {{Rgba{200, 200, 200, 255}, Rgba{90, 90, 90, 255}, none, none}, {}, PixelKind::White},  // mean 145
      {{kWhite, kWhite, kWhite, kBlack}, {true, true, true, false}, PixelKind::Inverted},
      {{kWhite, kWhite, kWhite, kWhite}, {true, false, false, false}, PixelKind::White},
  };
  for (std::size_t i = 0; i < cases.size(); ++i)
    block(static_cast<int>(i), cases[i].pixels, cases[i].inverted);
  const shape::CursorShape fitted = fit_picture(picture);
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(kind_at(fitted, static_cast<int>(i), 0), cases[i].kind) << "column " << i;
  EXPECT_EQ(kind_at(fitted, 0, 1), PixelKind::Transparent);
}

TEST(FitPicture, SquaresThatSplitSourcePixelsAndTheHotSpot) {
  // 24x24: a grid pixel spans 1.5 source pixels. Row 0 of the source opaque in x 0 and
  // 1: grid pixel 0 covers one whole and one half source pixel of its 1.5 x 1.5 square
  // in row 0 and half a row of each below (x 0..1.5, y 0..1.5: area 1.5 of 2.25), so it
  // is opaque; grid pixel 1 covers half of x 1 only (0.5 x 1 of 2.25) and is not.
  CursorPicture picture{RgbaImage(24, 24), {}, PixelOffset{4, 4}};
  picture.image.at(0, 0) = kBlack;
  picture.image.at(1, 0) = kBlack;
  const shape::CursorShape fitted = fit_picture(picture);
  EXPECT_EQ(kind_at(fitted, 0, 0), PixelKind::Black);
  EXPECT_EQ(kind_at(fitted, 1, 0), PixelKind::Transparent);
  // The grid pixel that holds the centre of source pixel 4 (4.5 / 1.5 = 3).
  EXPECT_EQ(fitted.hotcol, 4);
  EXPECT_EQ(fitted.hotrow, 4);
  struct Hot {
    int size;
    PixelOffset source, grid;
  };
  for (const Hot& h : std::vector<Hot>{
           {24, {23, 0}, {15, 0}}, {32, {31, 30}, {15, 15}}, {48, {2, 3}, {0, 1}}, {17, {16, 8}, {15, 8}}}) {
    const shape::CursorShape s = fit_picture({RgbaImage(h.size, h.size), {}, h.source});
    EXPECT_EQ(s.hotcol, h.grid.x + 1) << h.size;
    EXPECT_EQ(s.hotrow, h.grid.y + 1) << h.size;
  }
  // A picture wider than tall keeps its shape: 32x16 fills the top half.
  const shape::CursorShape wide = fit_picture({RgbaImage(32, 16, kBlack), {}, {}});
  EXPECT_EQ(kind_at(wide, 15, 7), PixelKind::Black);
  EXPECT_EQ(kind_at(wide, 0, 8), PixelKind::Transparent);
}

std::string png_of(const RgbaImage& image) { return *encode_png(image, PngAlpha::Keep); }

// A .cur holding one image as PNG, as today's cursors often do.
std::string cur_with_png(const std::string& png, int size, PixelOffset hot) {
  std::string out;
  for (const unsigned word : {0U, 2U, 1U}) put_u16(out, word);
  put_u8(out, static_cast<unsigned>(size % 256));
  put_u8(out, static_cast<unsigned>(size % 256));
  put_u16(out, 0);
  put_u16(out, static_cast<unsigned>(hot.x));
  put_u16(out, static_cast<unsigned>(hot.y));
  put_u32(out, static_cast<std::uint32_t>(png.size()));
  put_u32(out, 22);
  return out + png;
}

std::string riff_chunk(std::string_view id, const std::string& data) {
  std::string out(id);
  put_u32(out, static_cast<std::uint32_t>(data.size()));
  out += data;
  if (data.size() % 2 != 0) out.push_back('\0');
  return out;
}

// A one-step .ani whose frame is `cur`.
std::string ani_of(const std::string& cur) {
  std::string header;
  for (const std::uint32_t value : {36U, 1U, 1U, 0U, 0U, 0U, 0U, 10U, 1U}) put_u32(header, value);
  return riff_chunk(
      "RIFF", "ACON" + riff_chunk("anih", header) + riff_chunk("LIST", "fram" + riff_chunk("icon", cur)));
}

TEST(FitReading, LargeImagesAreRefusedNamingFitAndFittedWithIt) {
  // The arrow drawn 2x by hand as a 32x32 picture, and as the 1-bit image of a .cur
  // (all four kinds): fitting gives the arrow back, hot spot and all.
  const shape::CursorShape arrow = testing::arrow_tipped();
  const PixelGrid grid = grid_of(arrow.words);
  RgbaImage doubled(32, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const PixelKind kind = grid.at(y / 2, x / 2);
      doubled.at(x, y) = kind == PixelKind::Transparent ? Rgba{} : kind == PixelKind::White ? kWhite : kBlack;
    }
  const std::string png = png_of(doubled);
  struct Case {
    const char* what;
    Form form;
    std::string bytes;
    shape::ShapeWords words;
    std::pair<int, int> hot;  // hotcol, hotrow
  };
  const shape::ShapeWords plain = testing::without_inverted(arrow).words;
  const std::vector<Case> cases = {
      {"png", Form::Png, png, plain, {0, 0}},  // a PNG holds no hot spot
      {"cur holding a PNG", Form::Cur, cur_with_png(png, 32, {2, 2}), plain, {2, 2}},
      {"1-bit cur", Form::Cur, write_scaled_cur(arrow, {32}), arrow.words, {2, 1}},
      {"ani frame", Form::Ani, ani_of(cur_with_png(png, 32, {6, 3})), plain, {4, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> warnings;
    const Result<shape::CursorShape> refused =
        decode_shape(c.form, FormSource::Named, {c.bytes, std::nullopt}, Fitting::Refuse, &warnings);
    ASSERT_FALSE(refused.has_value());
    EXPECT_NE(refused.error().find("--fit scales it to 16x16"), std::string::npos) << refused.error();
    const Result<shape::CursorShape> fitted =
        decode_shape(c.form, FormSource::Named, {c.bytes, std::nullopt}, Fitting::Fit, &warnings);
    ASSERT_TRUE(fitted.has_value()) << fitted.error();
    EXPECT_EQ(fitted->words, c.words);
    EXPECT_EQ(fitted->hotcol, c.hot.first);
    EXPECT_EQ(fitted->hotrow, c.hot.second);
    EXPECT_EQ(warnings, std::vector<std::string>{"fitted the 32x32 image to 16x16 (--fit)"});
  }
  // What fits the grid as it is needs no fitting and gets no warning.
  std::vector<std::string> none;
  ASSERT_TRUE(decode_shape(Form::Cur, FormSource::Named, {write_scaled_cur(arrow, {16}), std::nullopt},
                           Fitting::Fit, &none)
                  .has_value());
  EXPECT_TRUE(none.empty());
}

TEST(FitReading, EveryFrameOfAnAnimatedXcursorAtTheSizeNearest16) {
  // Frames at 24 (nearest 16) and at 48: the two 24x24 frames are fitted, each with its
  // delay, and one warning tells of both.
  const auto frame = [](std::uint32_t size, std::uint32_t delay_ms, std::uint32_t argb) {
    XcursorImage image{size, size, size, 3, 3, delay_ms, std::vector<std::uint32_t>(size * size, 0)};
    for (std::uint32_t y = 0; y < size / 2; ++y)
      for (std::uint32_t x = 0; x < size / 2; ++x) image.pixels[y * size + x] = argb;
    return image;
  };
  const std::string bytes = encode_xcursor_images({frame(24, 100, 0xFF000000), frame(24, 200, 0xFFFFFFFF),
                                                   frame(48, 100, 0xFF000000), frame(48, 200, 0xFFFFFFFF)});
  std::vector<std::string> warnings;
  const Result<Animation> fitted = fit_xcursor_frames(bytes, &warnings);
  ASSERT_TRUE(fitted.has_value()) << fitted.error();
  ASSERT_EQ(fitted->size(), 2U);
  EXPECT_EQ((*fitted)[0].delay_ms, 100U);
  EXPECT_EQ((*fitted)[1].delay_ms, 200U);
  EXPECT_EQ(kind_at((*fitted)[0].shape, 7, 7), PixelKind::Black);
  EXPECT_EQ(kind_at((*fitted)[1].shape, 7, 7), PixelKind::White);
  EXPECT_EQ(kind_at((*fitted)[1].shape, 8, 8), PixelKind::Transparent);
  EXPECT_EQ((*fitted)[0].shape.hotcol, 3);  // source pixel 3's centre, 3.5 / 1.5
  EXPECT_EQ(warnings,
            std::vector<std::string>{"fitted the 24x24 image to 16x16 (--fit) in each of 2 frames"});
}

TEST(FitReading, PngPixelsReadByThresholdAreCounted) {
  RgbaImage picture(16, 16);
  picture.at(0, 0) = kBlack;
  picture.at(1, 0) = kWhite;
  picture.at(2, 0) = {128, 128, 128, 255};  // grey
  picture.at(3, 0) = {0, 0, 0, 200};        // half transparent
  picture.at(4, 0) = {255, 0, 0, 255};      // coloured
  picture.at(5, 0) = {255, 255, 255, 0};    // transparent whatever its colour
  std::vector<std::string> warnings;
  const std::string png = png_of(picture);
  ASSERT_TRUE(decode_shape(Form::Png, FormSource::Named, {png, std::nullopt}, Fitting::Refuse, &warnings));
  ASSERT_EQ(warnings.size(), 1U);
  EXPECT_TRUE(warnings[0].starts_with("3 pixels are grey, coloured or half transparent")) << warnings[0];
  warnings.clear();
  const std::string plain = png_of(RgbaImage(16, 16, kWhite));
  ASSERT_TRUE(decode_shape(Form::Png, FormSource::Named, {plain, std::nullopt}, Fitting::Refuse, &warnings));
  EXPECT_TRUE(warnings.empty());
}

}  // namespace
}  // namespace glyphtool
