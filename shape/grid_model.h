#pragma once
// The editor's working shape: two bit grids (one word per grid row), the 32-word buffer
// handed to the driver and the file procedures, and the hot spot.

#include <array>
#include <cstdint>

#include "shape/cursor_shape.h"

namespace shape {

// Flags of the editor are integers: 1 for yes, -2 for no.
inline constexpr std::int16_t kYes = 1;
inline constexpr std::int16_t kNo = -2;

enum class Mask { Screen, Cursor };

struct GridRow {
  Word word = 0;
  std::int16_t readoutrow = 0;  // text row of the row's hexadecimal value
};

struct ShapeModel {
  std::array<GridRow, kRows> screenrows{};  // entry r - 1 holds grid row r (1 = top)
  std::array<GridRow, kRows> cursorrows{};
  ShapeWords shapewords = arrowshape;
  std::int16_t hotcol = 0;
  std::int16_t hotrow = 0;
  std::int16_t hotset = kNo;

  GridRow& row(Mask mask, int r) { return (mask == Mask::Screen ? screenrows : cursorrows)[r - 1]; }
  const GridRow& row(Mask mask, int r) const {
    return (mask == Mask::Screen ? screenrows : cursorrows)[r - 1];
  }
};

// Text row of the hexadecimal value of grid row r (1..16): 5, 6, 8, 9, ... 26, 27.
std::int16_t readout_text_row(int r);

// Screen words 0xFFFF, cursor words 0x0000, readout rows set; hot spot untouched.
void clear_model(ShapeModel& model);

// Copies a built-in shape into shapewords; the grids are untouched.
void load_builtin(ShapeModel& model, const ShapeWords& builtin);

// Flips bit b (0..15, 15 = leftmost) of grid row r (1..16) in one mask.
void toggle_bit(ShapeModel& model, Mask mask, int r, int b);

// Grids -> shapewords (before TRY and PUT) and back (after a successful load).
void model_to_buffer(ShapeModel& model);
void buffer_to_model(ShapeModel& model);

// hotcol = 16 - b, hotrow = r, hotset = yes.
void mark_hot_spot(ShapeModel& model, int r, int b);

// The cell of the stored hot spot: column index hotcol - 1 (0 = left) and row hotrow.
struct Cell {
  int column = 0;
  int row = 0;
};
Cell hot_spot_cell(const ShapeModel& model);

}  // namespace shape
