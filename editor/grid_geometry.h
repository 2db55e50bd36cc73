#pragma once
// Where the editing grid lies, in world coordinates (x to the right, y upward, as
// platform::world_to_pixel maps them): 16 by 16 cells of 20 units between the outer frame's
// lines at 100 and 420 on both axes. Rows count 1 (top) to 16, bits 15 (left) to 0, and
// cell column k is 15 - bit.

#include "platform/machine/palette.h"

namespace editor::grid {

// The grid's colours: its background, its lines, and the edit box's two outlines, which
// are XOR-put over the grid (a box pixel on a line reads kLineColour ^ kEditBoxColour).
inline constexpr int kPaperColour = platform::colour::kGreen;
inline constexpr int kLineColour = platform::colour::kDarkGrey;
inline constexpr int kEditBoxColour = platform::colour::kRed;

inline constexpr int kCells = 16;
inline constexpr int kCell = 20;
inline constexpr int kLow = 100;
inline constexpr int kHigh = kLow + kCells * kCell;  // 420

// The grid area: the frame and two units beyond it on every side. The editing screen's
// background square, the part the help page saves and restores, and the clip of the
// hot-spot cross.
inline constexpr int kAreaLow = kLow - 2;    // 98
inline constexpr int kAreaHigh = kHigh + 2;  // 422

// A point strictly inside the outer frame, and one strictly outside it: a point exactly on
// the frame is neither.
constexpr bool inside(int x, int y) { return x > kLow && x < kHigh && y > kLow && y < kHigh; }
constexpr bool outside(int x, int y) { return x < kLow || x > kHigh || y < kLow || y > kHigh; }

// The lines on the left and at the top of the cell in column k (0 = left), row r (1 = top).
constexpr int left_line(int k) { return kLow + kCell * k; }          // 100 + 20k
constexpr int top_line(int r) { return kHigh + kCell - kCell * r; }  // 440 - 20r

// The top-left world point of the inside of the cell in column k (0 = left), row r
// (1 = top), one unit inside its lines: where a cell image goes.
constexpr int cell_x(int k) { return kLow + 1 + kCell * k; }           // 101 + 20k
constexpr int cell_y(int r) { return kHigh + kCell - 1 - kCell * r; }  // 439 - 20r

// The centre of that cell.
constexpr int centre_x(int k) { return kLow + kCell / 2 + kCell * k; }   // 110 + 20k
constexpr int centre_y(int r) { return kHigh + kCell / 2 - kCell * r; }  // 430 - 20r

// The top-left corner of the edit box around that cell, one unit outside its lines.
constexpr int box_x(int k) { return kLow - 1 + kCell * k; }           // 99 + 20k
constexpr int box_y(int r) { return kHigh + kCell + 1 - kCell * r; }  // 441 - 20r

// Cell at a point inside the frame: the point snaps to a cell's top-left corner (a point
// on an inner line belongs to the cell right of it or above it), whose row and bit follow.
constexpr int snap_x(int x) { return kCell * (x / kCell); }
constexpr int snap_y(int y) { return kCell * (y / kCell) + kCell; }
constexpr int row_at(int corner_y) { return kCells + 1 - (corner_y - kLow) / kCell; }
constexpr int bit_at(int corner_x) { return kCells - 1 - (corner_x - kLow) / kCell; }

}  // namespace editor::grid
