// Writes one shape in the C or Pascal form for the compiler tests and prints what a
// program built from it must print: hotrow, hotcol and the 32 words as unsigned numbers.
// Usage: shape_form_writer c|pas NAME SEED OUTFILE

#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

#include "shape/shape_file.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: shape_form_writer c|pas NAME SEED OUTFILE\n");
    return 2;
  }
  const std::string_view form_name = argv[1];
  const shape::FileForm form = form_name == "c" ? shape::FileForm::C : shape::FileForm::Pascal;
  const unsigned long seed = std::stoul(argv[3]);

  // Seed 0 is the arrow on its tip; the others are random shapes with hot spots 0..16,
  // seed 1 with two-digit ones.
  shape::CursorShape shape;
  shape.words = shape::arrowshape;
  shape.hotrow = 1;
  shape.hotcol = 2;
  if (seed != 0) {
    std::mt19937 rng(static_cast<std::mt19937::result_type>(seed));
    for (auto& word : shape.words) word = static_cast<shape::Word>(rng());
    shape.hotrow = static_cast<std::int16_t>(seed == 1 ? 12 : rng() % 17);
    shape.hotcol = static_cast<std::int16_t>(seed == 1 ? 16 : rng() % 17);
  }

  std::ofstream out(argv[4], std::ios::binary);
  out << shape::write_shape_file(form, argv[2], shape);
  out.close();
  if (!out) {
    std::fprintf(stderr, "shape_form_writer: cannot write %s\n", argv[4]);
    return 1;
  }
  std::printf("%d %d", shape.hotrow, shape.hotcol);
  for (const auto word : shape.words) std::printf(" %u", static_cast<unsigned>(word));
  std::printf("\n");
  return 0;
}
