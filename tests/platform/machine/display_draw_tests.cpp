// Drawing on the graphics screen: the world mapping, lines, rectangles and images.

#include <gtest/gtest.h>

#include "platform/machine/display.h"

namespace platform {
namespace {

// The tests count pixels of a colour over the whole screen, which works because switching the mode
// leaves it black.
class GraphicsScreen : public ::testing::Test {
 protected:
  GraphicsScreen() { display.set_mode(ScreenMode::Graphics640x480); }

  // Pixels of one colour inside a pixel rectangle (inclusive).
  int count(int colour, int x1 = 0, int y1 = 0, int x2 = 639, int y2 = 479) const {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) n += display.pixel(x, y) == colour;
    return n;
  }

  Display display;
};

// A world point and the pixel column and row it must land on.
struct MappingCase {
  int x, y, column, row;
};

// World y runs upwards and pixel rows downwards. The table fits x * 639 / 640 and (480 - y) * 479
// / 480, rounded to the nearest pixel: x = 420 gives 419.34, so 419, and y = 420 gives 59.875, so
// 60.
TEST(WorldMapping, CornersMiddleAndGridPoints) {
  const MappingCase cases[] = {
      {0, 0, 0, 479},
      {640, 480, 639, 0},
      {0, 480, 0, 0},
      {640, 0, 639, 479},
      {100, 100, 100, 379},
      {101, 101, 101, 378},
      {119, 119, 119, 360},
      {420, 420, 419, 60},
      {199, 199, 199, 280},
      {221, 221, 221, 258},
      {220, 220, 220, 259},
      {401, 419, 400, 61},
      // Exact halves (319.5 and 239.5) go up.
      {320, 240, 320, 240},
  };
  for (const MappingCase& c : cases) {
    const PixelPoint p = world_to_pixel(c.x, c.y);
    EXPECT_EQ(p.x, c.column) << "x " << c.x;
    EXPECT_EQ(p.y, c.row) << "y " << c.y;
  }
}

// The line spans 639 columns but 479 rows, so it steps along x and puts one pixel in each of the
// 640 columns. A gap or a doubled pixel would change the count.
TEST_F(GraphicsScreen, LineDrawsBothMappedEnds) {
  display.line_world(0, 0, 640, 480, 14);
  EXPECT_EQ(display.pixel(0, 479), 14);
  EXPECT_EQ(display.pixel(639, 0), 14);
  // One pixel per column on a shallow line, nothing else.
  EXPECT_EQ(count(14), 640);

  display.line_world(200, 200, 220, 220, 12);  // (200,279) to (220,259)
  EXPECT_EQ(display.pixel(200, 279), 12);
  EXPECT_EQ(display.pixel(220, 259), 12);
  EXPECT_EQ(display.pixel(210, 269), 12);
  EXPECT_EQ(count(12), 21);  // a true diagonal
}

// World 98 to 422 would be 325 units counted inclusively, but 422 maps to column 421, which leaves
// 98..421, or 324 columns. The rows run 58..381, also 324.
TEST_F(GraphicsScreen, FilledRectangleCoversExactlyTheMappedCorners) {
  // Corners given in either order land on the same pixels.
  display.fill_world(98, 98, 422, 422, 2);
  EXPECT_EQ(count(2), 324 * 324);
  EXPECT_EQ(count(2, 98, 58, 421, 381), 324 * 324);

  // Here x runs from high to low while y runs from low to high, so the corners have to be sorted
  // per axis. The result is columns 101..119 and rows 360..378.
  display.fill_world(119, 101, 101, 119, 15);
  EXPECT_EQ(count(15), 19 * 19);
  EXPECT_EQ(count(15, 101, 360, 119, 378), 19 * 19);
}

TEST_F(GraphicsScreen, RectangleOutlineIsOnePixelOnEachEdge) {
  display.rectangle_world(100, 100, 420, 420, 8);  // columns 100..419, rows 60..379
  // Two full horizontal edges of 320 pixels, plus two vertical edges of 318, because the four
  // corners already belong to the horizontal ones.
  EXPECT_EQ(count(8), 2 * 320 + 2 * 318);
  EXPECT_EQ(display.pixel(100, 60), 8);
  EXPECT_EQ(display.pixel(419, 379), 8);
  // The first pixel inside the corner and the nearest ones outside two edges must stay black,
  // which rules out a thicker or shifted outline.
  EXPECT_EQ(display.pixel(101, 61), 0);
  EXPECT_EQ(display.pixel(99, 60), 0);
  EXPECT_EQ(display.pixel(419, 380), 0);
}

// Both corners belong to the image, so 101..119 is 19 pixels and 199..221 is 23. Code that puts
// these images back depends on the sizes matching the cells to the pixel.
TEST_F(GraphicsScreen, CapturedCellImagesAre19And23PixelsSquare) {
  const Image fill = display.get_image_world(101, 101, 119, 119);
  EXPECT_EQ(fill.width_px, 19);
  EXPECT_EQ(fill.height_px, 19);
  const Image box = display.get_image_world(199, 199, 221, 221);
  EXPECT_EQ(box.width_px, 23);
  EXPECT_EQ(box.height_px, 23);
  const Image mark = display.get_image_world(201, 201, 219, 219);
  EXPECT_EQ(mark.width_px, 19);
  EXPECT_EQ(mark.height_px, 19);
  // Over this longer span the mapping rounds one pixel away, giving 324 and not 325.
  const Image grid = display.get_image_world(98, 98, 422, 422);
  EXPECT_EQ(grid.width_px, 324);
  EXPECT_EQ(grid.height_px, 324);
}

// The outer outline covers 199..221 and the inner one 200..220, so inside the 23 pixel image they
// are rings 0 and 1, around a black hole of 19 by 19.
TEST_F(GraphicsScreen, EditBoxImageHoldsTwoNestedOutlines) {
  display.rectangle_world(199, 199, 221, 221, 4);
  display.rectangle_world(200, 200, 220, 220, 4);
  const Image box = display.get_image_world(199, 199, 221, 221);
  // Image pixels are stored row after row from the top, 23 to a row here.
  auto at = [&](int x, int y) { return box.pixels[static_cast<std::size_t>(y * 23 + x)]; };
  for (int i = 0; i < 23; ++i) {
    EXPECT_EQ(at(i, 0), 4);
    EXPECT_EQ(at(0, i), 4);
    EXPECT_EQ(at(22, i), 4);
    EXPECT_EQ(at(i, 22), 4);
  }
  for (int i = 1; i < 22; ++i) {
    EXPECT_EQ(at(i, 1), 4);
    EXPECT_EQ(at(1, i), 4);
    EXPECT_EQ(at(21, i), 4);
    EXPECT_EQ(at(i, 21), 4);
  }
  for (int y = 2; y < 21; ++y)
    for (int x = 2; x < 21; ++x) EXPECT_EQ(at(x, y), 0) << x << "," << y;
}

// White and green are captured from the screen itself, then XOR-ed over a green field. XOR does
// not depend on order, so applying each image twice brings back the start whichever comes first.
TEST_F(GraphicsScreen, XorPutTwiceRestoresAndCopyPutOverwrites) {
  display.fill_world(101, 101, 119, 119, 2);
  const Image green = display.get_image_world(101, 101, 119, 119);
  display.fill_world(101, 101, 119, 119, 15);
  const Image white = display.get_image_world(101, 101, 119, 119);

  display.fill_world(98, 98, 422, 422, 2);
  display.line_world(100, 200, 420, 200, 8);
  const std::vector<std::uint8_t> before = display.pixels();

  // On a green cell the cursor fill alone gives light magenta, with the screen fill white.
  const PixelPoint at = world_to_pixel(141, 219);
  // The world point is the upper left corner of the image, which extends right and down from pixel
  // (141, 260). Green under white gives 2 ^ 15 = 13.
  display.put_image_world(141, 219, white, PutMode::Xor);
  EXPECT_EQ(display.pixel(at.x, at.y), 13);
  EXPECT_EQ(display.pixel(at.x + 18, at.y + 18), 13);
  EXPECT_EQ(display.pixel(at.x + 19, at.y), 2);
  // With both images on, the pixel is 13 ^ 2 = 15.
  display.put_image_world(141, 219, green, PutMode::Xor);
  EXPECT_EQ(display.pixel(at.x + 9, at.y + 9), 15);
  display.put_image_world(141, 219, white, PutMode::Xor);
  display.put_image_world(141, 219, green, PutMode::Xor);
  EXPECT_EQ(display.pixels(), before);

  // Copy ignores what lies underneath: the cell becomes 15, where XOR over the same green gave 13.
  display.put_image_world(141, 219, white, PutMode::Copy);
  for (int y = 0; y < 19; ++y)
    for (int x = 0; x < 19; ++x) EXPECT_EQ(display.pixel(at.x + x, at.y + y), 15);
  EXPECT_EQ(display.pixel(at.x - 1, at.y), 2);
  EXPECT_EQ(display.pixel(at.x + 19, at.y), 2);
}

TEST_F(GraphicsScreen, GridSaveRestoresTheAreaInCopyMode) {
  display.fill_world(98, 98, 422, 422, 2);
  display.rectangle_world(199, 199, 221, 221, 4);
  const std::vector<std::uint8_t> before = display.pixels();
  const Image saved = display.get_image_world(98, 98, 422, 422);
  display.fill_world(98, 98, 422, 422, 7);
  // The area was captured from its lower left corner (98, 98), but a put takes the upper left one.
  // With y running upwards that is (98, 422); using 98 again would draw the image far too low.
  display.put_image_world(98, 422, saved, PutMode::Copy);
  EXPECT_EQ(display.pixels(), before);
}

// At (637, 477) three columns and three rows of the 4 by 4 block are on the screen. At (-2, -3)
// two columns and one row remain. That makes 9 + 2 = 11 pixels.
TEST_F(GraphicsScreen, PutIsClippedAtTheScreenEdges) {
  Image block{4, 4, std::vector<std::uint8_t>(16, 9)};
  display.put_image_px(637, 477, block, PutMode::Copy);
  display.put_image_px(-2, -3, block, PutMode::Copy);
  EXPECT_EQ(count(9), 3 * 3 + 2 * 1);
  EXPECT_EQ(display.pixel(639, 479), 9);
  EXPECT_EQ(display.pixel(0, 0), 9);
  EXPECT_EQ(display.pixel(1, 0), 9);
  EXPECT_EQ(display.pixel(2, 0), 0);

  // Drawing off the screen draws nothing and does not fault.
  display.line_px(-50, -50, -10, -20, 3);
  display.fill_px(700, 500, 800, 600, 3);
  EXPECT_EQ(count(3), 0);
}

// The count follows pixels that get a new value, not calls. Drawing colour 2 on colour 2, copying
// an area onto itself and XOR-ing with 0 therefore leave it alone.
TEST_F(GraphicsScreen, ChangeCountRisesOnlyForRealChanges) {
  display.fill_world(98, 98, 422, 422, 2);
  const std::uint64_t after_fill = display.change_count();
  display.fill_world(98, 98, 422, 422, 2);
  display.rectangle_world(100, 100, 300, 300, 2);
  display.line_world(100, 100, 300, 300, 2);
  display.put_image_world(100, 200, display.get_image_world(100, 100, 200, 200), PutMode::Copy);
  display.put_image_world(100, 100, Image{3, 3, std::vector<std::uint8_t>(9, 0)}, PutMode::Xor);
  EXPECT_EQ(display.change_count(), after_fill);
  // A single pixel going from 2 to 2 ^ 1 = 3 is enough to raise the count.
  display.put_image_world(100, 100, Image{1, 1, {1}}, PutMode::Xor);
  EXPECT_GT(display.change_count(), after_fill);
}

// On the text screen the drawing calls are ignored without an error: no change is counted, and
// pixel() answers 0.
TEST(TextScreenDrawing, DrawingNeedsTheGraphicsScreen) {
  Display display;  // starts on the text screen
  const std::uint64_t before = display.change_count();
  display.fill_px(0, 0, 639, 479, 4);
  display.line_world(0, 0, 640, 480, 4);
  EXPECT_EQ(display.change_count(), before);
  EXPECT_EQ(display.pixel(10, 10), 0);
}

}  // namespace
}  // namespace platform
