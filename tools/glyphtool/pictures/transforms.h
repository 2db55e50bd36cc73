#pragma once
// Geometric and tonal changes of a shape. The hot spot moves with its pixel; a hot spot
// that names no cell (unmarked, or values from a hand-edited file) is left as it is.

#include <vector>

#include "shape/cursor_shape.h"

namespace glyphtool {

enum class TransformKind { FlipH, FlipV, Rotate, Shift, Invert };

struct TransformStep {
  TransformKind kind = TransformKind::Invert;
  int first = 0;   // Rotate: 90, 180 or 270 degrees clockwise; Shift: dx (right)
  int second = 0;  // Shift: dy (down)
  bool operator==(const TransformStep&) const = default;
};

// Mirror left to right / top to bottom.
shape::CursorShape flip_h(const shape::CursorShape& in);
shape::CursorShape flip_v(const shape::CursorShape& in);

// Clockwise by 90, 180 or 270 degrees (other values leave the shape as it is).
shape::CursorShape rotate(const shape::CursorShape& in, int degrees);

// Moves every pixel dx right and dy down; what leaves one edge comes in at the other.
shape::CursorShape shift(const shape::CursorShape& in, int dx, int dy);

// Black becomes white and white black; transparent and inverted pixels stay.
shape::CursorShape invert(const shape::CursorShape& in);

// The steps in the order given.
shape::CursorShape apply_steps(const shape::CursorShape& in, const std::vector<TransformStep>& steps);

}  // namespace glyphtool
