// Properties over many random shapes: every form reads back what it writes, and damaged
// files give nothing or a whole shape, never a crash and never a silently misread digit.

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "shape/file_forms.h"
#include "shape/shape_file.h"

namespace shape {
namespace {

constexpr auto kForms = [] {
  std::array<FileForm, kFileForms.size()> forms{};
  for (std::size_t i = 0; i < forms.size(); ++i) forms[i] = kFileForms[i].form;
  return forms;
}();
constexpr int kShapes = 2000;

std::string random_name(std::mt19937& rng, int kind) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_ ";
  std::size_t length = 0;
  switch (kind % 4) {
    case 0: length = 0; break;
    case 1: length = 16; break;
    case 2: length = 17 + rng() % 40; break;
    default: length = 1 + rng() % 16; break;
  }
  std::string name;
  for (std::size_t i = 0; i < length; ++i) name += kLetters[rng() % (sizeof kLetters - 1)];
  if (kind % 4 == 3 && length > 2) name[length / 2] = ' ';  // a blank inside
  return name;
}

CursorShape random_shape(std::mt19937& rng, int index) {
  CursorShape shape;
  for (Word& word : shape.words) {
    // Mix in the extremes so 0x0000 and 0xFFFF turn up often.
    const auto pick = rng() % 8;
    word = pick == 0 ? Word{0} : pick == 1 ? Word{0xFFFF} : static_cast<Word>(rng());
  }
  // Walks through every hot spot 0..16 on both axes.
  shape.hotrow = static_cast<std::int16_t>(index % 17);
  shape.hotcol = static_cast<std::int16_t>((index / 17) % 17);
  return shape;
}

std::string without_cr(const std::string& bytes) {
  std::string out;
  for (char c : bytes) {
    if (c != '\r') out += c;
  }
  return out;
}

TEST(RoundTrip, EveryFormReadsBackWhatItWrites) {
  std::mt19937 rng(19930415);
  for (int i = 0; i < kShapes; ++i) {
    const CursorShape shape = random_shape(rng, i);
    const std::string name = random_name(rng, i);
    for (const FileForm form : kForms) {
      const std::string bytes = write_shape_file(form, name, shape);
      ASSERT_EQ(read_shape_file(form, bytes), shape)
          << "form " << file_form_row(form).name << " name '" << name << "'\n"
          << bytes;
      ASSERT_EQ(read_shape_file(form, without_cr(bytes)), shape)
          << "LF only, form " << file_form_row(form).name;
    }
  }
}

// Where the reader takes each word's four digits in a written file.
std::vector<std::size_t> digit_positions(FileForm form, const std::string& bytes) {
  const std::string marker = form == FileForm::C ? "0x" : form == FileForm::Pascal ? "$" : "&h";
  std::vector<std::size_t> positions;
  for (std::size_t at = bytes.find(marker); at != std::string::npos; at = bytes.find(marker, at + 1)) {
    for (std::size_t d = 0; d < 4; ++d) positions.push_back(at + marker.size() + d);
  }
  return positions;
}

TEST(DamagedFiles, AGarbledDigitIsNeverReadAsAShape) {
  std::mt19937 rng(4711);
  for (int i = 0; i < kShapes; ++i) {
    const CursorShape shape = random_shape(rng, i);
    const std::string name = random_name(rng, i);
    for (const FileForm form : kForms) {
      std::string bytes = write_shape_file(form, name, shape);
      const auto positions = digit_positions(form, bytes);
      ASSERT_EQ(positions.size(), 32U * 4U);
      // The data file and the DATA lines read number fields, where a blank or a semicolon
      // ends a number as "&h355 ," or "&h355;," legitimately does; the C and Pascal
      // readers take fixed places.
      const bool fields = form == FileForm::Data || form == FileForm::Basic;
      const std::string garbles = fields ? "GZxq:-" : "GZxq ;:";
      bytes[positions[rng() % positions.size()]] = garbles[rng() % garbles.size()];
      ASSERT_FALSE(read_shape_file(form, bytes).has_value()) << bytes;
    }
  }
}

TEST(DamagedFiles, CutOrMutatedFilesGiveNothingOrAWholeShape) {
  std::mt19937 rng(1993);
  int loaded = 0;
  int refused = 0;
  for (int i = 0; i < kShapes; ++i) {
    const CursorShape shape = random_shape(rng, i);
    const std::string name = random_name(rng, i);
    for (const FileForm form : kForms) {
      const std::string bytes = write_shape_file(form, name, shape);
      std::string damaged = bytes;
      const std::size_t at = rng() % bytes.size();
      switch (rng() % 4) {
        case 0: damaged.resize(at); break;
        case 1: damaged[at] = static_cast<char>(rng()); break;
        case 2: damaged.erase(at, 1 + rng() % 8); break;
        default: damaged.insert(at, 1 + rng() % 4, static_cast<char>(rng())); break;
      }
      const auto read = read_shape_file(form, damaged);
      if (!read) {
        ++refused;
        continue;
      }
      ++loaded;
      // A shape that loads is a whole one: it writes and reads back as itself.
      ASSERT_EQ(read_shape_file(form, write_shape_file(form, name, *read)), *read);
    }
  }
  // Both outcomes occur, so the damage reaches the parts that matter and the parts that don't.
  EXPECT_GT(loaded, 0);
  EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace shape
