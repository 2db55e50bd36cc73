// The editor's grid model: fresh grid, bit toggling, the copies to and from the buffer
// and the hot-spot numbers.

#include <gtest/gtest.h>

#include "shape/grid_model.h"

namespace shape {
namespace {

// Clearing sets only the grid rows and leaves the hot spot as it was, so the model returned here
// still has the default 0, 0 and kNo.
ShapeModel fresh_model() {
  ShapeModel model;
  clear_model(model);
  return model;
}

TEST(GridModel, FreshGridGivesSixteenFFFFThenSixteenZero) {
  ShapeModel model = fresh_model();
  // The buffer of a new model holds the arrow, so the copy has to replace all 32 words: screen
  // rows 1 to 16 go to indexes 0 to 15, cursor rows to 16 to 31.
  model_to_buffer(model);
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(model.shapewords[i], 0xFFFF) << i;
    EXPECT_EQ(model.shapewords[16 + i], 0x0000) << i;
  }
}

TEST(GridModel, ReadoutRowsComeInPairs) {
  // Each pair of rows is followed by a skipped text row, which gives r + 4 + (r - 1) / 2 in whole
  // numbers: row 2 is at 6, row 3 at 8, row 16 at 27.
  const int expected[16] = {5, 6, 8, 9, 11, 12, 14, 15, 17, 18, 20, 21, 23, 24, 26, 27};
  const ShapeModel model = fresh_model();
  for (int r = 1; r <= 16; ++r) {
    EXPECT_EQ(readout_text_row(r), expected[r - 1]);
    EXPECT_EQ(model.row(Mask::Screen, r).readoutrow, expected[r - 1]);
    EXPECT_EQ(model.row(Mask::Cursor, r).readoutrow, expected[r - 1]);
  }
}

TEST(GridModel, ClearingLeavesTheHotSpotAlone) {
  ShapeModel model;
  mark_hot_spot(model, 4, 9);
  // Makes the row differ from its cleared value, so the check below proves that clearing wrote it.
  model.row(Mask::Screen, 2).word = 0x1234;
  clear_model(model);
  EXPECT_EQ(model.row(Mask::Screen, 2).word, 0xFFFF);
  // Bit 9 is column 16 - 9 = 7, counted from the left.
  EXPECT_EQ(model.hotcol, 7);
  EXPECT_EQ(model.hotrow, 4);
  EXPECT_EQ(model.hotset, kYes);
}

TEST(GridModel, ToggleBit15FlipsBetween7FFFAndFFFFAndTouchesNoOtherRow) {
  ShapeModel model = fresh_model();
  // Bit 15 is the highest: 0xFFFF with 0x8000 flipped is 0x7FFF.
  toggle_bit(model, Mask::Screen, 3, 15);
  EXPECT_EQ(model.row(Mask::Screen, 3).word, 0x7FFF);
  for (int r = 1; r <= 16; ++r) {
    if (r != 3) {
      EXPECT_EQ(model.row(Mask::Screen, r).word, 0xFFFF) << r;
    }
    EXPECT_EQ(model.row(Mask::Cursor, r).word, 0x0000) << r;
  }
  toggle_bit(model, Mask::Screen, 3, 15);
  EXPECT_EQ(model.row(Mask::Screen, 3).word, 0xFFFF);
  toggle_bit(model, Mask::Cursor, 16, 0);
  EXPECT_EQ(model.row(Mask::Cursor, 16).word, 0x0001);
}

TEST(GridModel, BufferAndGridsCopyRowForRow) {
  ShapeModel model = fresh_model();
  load_builtin(model, arrowshape);
  buffer_to_model(model);
  EXPECT_EQ(model.row(Mask::Screen, 1).word, 0x9FFF);
  // Cursor row 15 comes from index 16 + 14 = 30.
  EXPECT_EQ(model.row(Mask::Cursor, 15).word, 0x00C0);
  // With the cross in the buffer, the arrow can only come back from the grids.
  model.shapewords = crossshape;
  model_to_buffer(model);
  EXPECT_EQ(model.shapewords, arrowshape);
}

TEST(GridModel, LoadingABuiltinShapeLeavesTheGridAlone) {
  ShapeModel model = fresh_model();
  // Cursor row 5 now holds 0x0010, so a reset to the fresh grid would show up too.
  toggle_bit(model, Mask::Cursor, 5, 4);
  const ShapeModel before = model;
  load_builtin(model, crossshape);
  EXPECT_EQ(model.shapewords, crossshape);
  for (int r = 1; r <= 16; ++r) {
    EXPECT_EQ(model.row(Mask::Screen, r).word, before.row(Mask::Screen, r).word);
    EXPECT_EQ(model.row(Mask::Cursor, r).word, before.row(Mask::Cursor, r).word);
  }
}

TEST(GridModel, HotSpotCountsCellsFromOne) {
  struct Case {
    int r, b, hotcol, hotrow;
  };
  // Two opposite corners, then one step right of the first, which shows that a lower bit means a
  // higher column.
  for (const Case c : {Case{1, 15, 1, 1}, Case{16, 0, 16, 16}, Case{1, 14, 2, 1}}) {
    ShapeModel model;
    mark_hot_spot(model, c.r, c.b);
    EXPECT_EQ(model.hotcol, c.hotcol);
    EXPECT_EQ(model.hotrow, c.hotrow);
    EXPECT_EQ(model.hotset, kYes);
    // The cell's column counts from 0 but its row from 1, so bit 14 in row 1 gives hotcol 2,
    // column 1 and row 1.
    const Cell cell = hot_spot_cell(model);
    EXPECT_EQ(cell.column, 15 - c.b);  // column index 0 = left, the cell that was marked
    EXPECT_EQ(cell.row, c.r);
  }
}

TEST(GridModel, StartsWithTheArrowAndNoHotSpot) {
  const ShapeModel model;
  EXPECT_EQ(model.shapewords, arrowshape);
  EXPECT_EQ(model.hotcol, 0);
  EXPECT_EQ(model.hotrow, 0);
  EXPECT_EQ(model.hotset, kNo);
}

}  // namespace
}  // namespace shape
