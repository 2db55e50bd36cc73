#include "shape/grid_model.h"

namespace shape {

std::int16_t readout_text_row(int r) {
  // Rows come in pairs with one empty text row between pairs: 5, 6, 8, 9, ... 26, 27.
  const int index = r - 1;
  return static_cast<std::int16_t>(5 + index + index / 2);
}

void clear_model(ShapeModel& model) {
  for (int r = 1; r <= kRows; ++r) {
    model.row(Mask::Screen, r) = GridRow{0xFFFF, readout_text_row(r)};
    model.row(Mask::Cursor, r) = GridRow{0x0000, readout_text_row(r)};
  }
}

void load_builtin(ShapeModel& model, const ShapeWords& builtin) { model.shapewords = builtin; }

void toggle_bit(ShapeModel& model, Mask mask, int r, int b) {
  // Done on the unsigned pattern, so bit 15 flips like any other bit.
  Word& word = model.row(mask, r).word;
  word = static_cast<Word>(word ^ (1U << static_cast<unsigned>(b)));
}

void model_to_buffer(ShapeModel& model) {
  for (int i = 0; i < kRows; ++i) {
    model.shapewords[kScreenMaskFirst + i] = model.row(Mask::Screen, i + 1).word;
    model.shapewords[kCursorMaskFirst + i] = model.row(Mask::Cursor, i + 1).word;
  }
}

void buffer_to_model(ShapeModel& model) {
  for (int i = 0; i < kRows; ++i) {
    model.row(Mask::Screen, i + 1).word = model.shapewords[kScreenMaskFirst + i];
    model.row(Mask::Cursor, i + 1).word = model.shapewords[kCursorMaskFirst + i];
  }
}

void mark_hot_spot(ShapeModel& model, int r, int b) {
  // Cell numbers count from 1: bit 15 (leftmost) is column 1.
  model.hotcol = static_cast<std::int16_t>(16 - b);
  model.hotrow = static_cast<std::int16_t>(r);
  model.hotset = kYes;
}

Cell hot_spot_cell(const ShapeModel& model) { return Cell{model.hotcol - 1, model.hotrow}; }

}  // namespace shape
