// The four file forms against the worked examples and value tables, byte for byte.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "shape/file_forms.h"
#include "shape/shape_file.h"

namespace shape {
namespace {

// Ends every line, the last one included, with a carriage return and a line feed. An empty string
// in the list gives an empty line.
std::string crlf_lines(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& line : lines) out += line + "\r\n";
  return out;
}

// The hot spot is the topmost white pixel of the arrow, row 1, column 2. The two numbers differ,
// so a writer or reader that swaps row and column fails.
CursorShape arrow_on_its_tip() {
  CursorShape shape;
  shape.words = arrowshape;
  shape.hotcol = 2;
  shape.hotrow = 1;
  return shape;
}

// The hot spot line gives the row first, then the column. Below it are the 32 words, eight to a
// line: two lines of screen words and then two of cursor words.
const std::string kDataExample = crlf_lines({
    "GLYPHWRANGLER DATA FILE -- 1993 QUORBLEWICK",
    "",
    "data for cursor 'arrow'",
    "1,2",
    "&h9FFF,&h8FFF,&h87FF,&h83FF,&h81FF,&h80FF,&h807F,&h803F",
    "&h801F,&h800F,&h80FF,&h887F,&hBC7F,&hFC3F,&hFE1F,&hFE0F",
    "&h0000,&h2000,&h3000,&h3800,&h3C00,&h3E00,&h3F00,&h3F80",
    "&h3FC0,&h3E00,&h3600,&h2300,&h0100,&h0180,&h00C0,&h0000",
});

// The blank on each side of the hot spot numbers belongs to the form and is compared like any
// other byte. The name appears three times: as the label and in both comment lines.
const std::string kBasicExample = crlf_lines({
    "REM GLYPHWRANGLER DATA FILE -- 1993 QUORBLEWICK",
    "",
    "hotrow= 1 ",
    "hotcol= 2 ",
    "",
    "arrow:",
    "",
    "'arrow screen mask",
    "",
    "DATA &h9FFF,&h8FFF,&h87FF,&h83FF,&h81FF,&h80FF,&h807F,&h803F",
    "DATA &h801F,&h800F,&h80FF,&h887F,&hBC7F,&hFC3F,&hFE1F,&hFE0F",
    "",
    "'arrow cursor mask",
    "",
    "DATA &h0000,&h2000,&h3000,&h3800,&h3C00,&h3E00,&h3F00,&h3F80",
    "DATA &h3FC0,&h3E00,&h3600,&h2300,&h0100,&h0180,&h00C0,&h0000",
});

// Hex digits are lower case here, unlike in the other forms, and the last word keeps its comma
// before the closing brace.
const std::string kCExample = crlf_lines({
    "/* GLYPHWRANGLER DATA FILE -- 1993 QUORBLEWICK */",
    "",
    "int hotrow =  1 ;",
    "int hotcol =  2 ;",
    "",
    "int arrow[32] = {",
    "",
    "                  0x9fff,0x8fff,0x87ff,0x83ff,0x81ff,0x80ff,0x807f,0x803f,",
    "                  0x801f,0x800f,0x80ff,0x887f,0xbc7f,0xfc3f,0xfe1f,0xfe0f,",
    "                  0x0000,0x2000,0x3000,0x3800,0x3c00,0x3e00,0x3f00,0x3f80,",
    "                  0x3fc0,0x3e00,0x3600,0x2300,0x0100,0x0180,0x00c0,0x0000,",
    "",
    "                  };",
});

// One assignment a line, with elements 0 to 15 for the screen words and 16 to 31 for the cursor
// words. Names in the var block are padded to 16 characters so that the colons line up. The file
// ends with an empty line.
const std::string kPascalExample = crlf_lines({
    "{ GLYPHWRANGLER DATA FILE -- 1993 QUORBLEWICK }",
    "",
    "var     hotrow          : Integer;",
    "        hotcol          : Integer;",
    "        arrow           : array[0..31] of Word;",
    "",
    "hotrow :=  1 ;",
    "hotcol :=  2 ;",
    "",
    "arrow[ 0 ] := $9FFF;",
    "arrow[ 1 ] := $8FFF;",
    "arrow[ 2 ] := $87FF;",
    "arrow[ 3 ] := $83FF;",
    "arrow[ 4 ] := $81FF;",
    "arrow[ 5 ] := $80FF;",
    "arrow[ 6 ] := $807F;",
    "arrow[ 7 ] := $803F;",
    "arrow[ 8 ] := $801F;",
    "arrow[ 9 ] := $800F;",
    "arrow[ 10 ] := $80FF;",
    "arrow[ 11 ] := $887F;",
    "arrow[ 12 ] := $BC7F;",
    "arrow[ 13 ] := $FC3F;",
    "arrow[ 14 ] := $FE1F;",
    "arrow[ 15 ] := $FE0F;",
    "arrow[ 16 ] := $0000;",
    "arrow[ 17 ] := $2000;",
    "arrow[ 18 ] := $3000;",
    "arrow[ 19 ] := $3800;",
    "arrow[ 20 ] := $3C00;",
    "arrow[ 21 ] := $3E00;",
    "arrow[ 22 ] := $3F00;",
    "arrow[ 23 ] := $3F80;",
    "arrow[ 24 ] := $3FC0;",
    "arrow[ 25 ] := $3E00;",
    "arrow[ 26 ] := $3600;",
    "arrow[ 27 ] := $2300;",
    "arrow[ 28 ] := $0100;",
    "arrow[ 29 ] := $0180;",
    "arrow[ 30 ] := $00C0;",
    "arrow[ 31 ] := $0000;",
    "",
});

// Pairs a form with its expected file. The pointer refers to one of the constants above, which
// live as long as the program, so copying a parameter does not copy the text.
struct Example {
  FileForm form;
  const std::string* bytes;
};

// Every TEST_P on this class runs once for each form listed in INSTANTIATE_TEST_SUITE_P below, so
// a new form needs just an Example and a name there.
class WorkedExample : public ::testing::TestWithParam<Example> {};

TEST_P(WorkedExample, IsWrittenByteForByte) {
  EXPECT_EQ(write_shape_file(GetParam().form, "arrow", arrow_on_its_tip()), *GetParam().bytes);
}

TEST_P(WorkedExample, ReadsBackToTheArrowOnItsTip) {
  const auto shape = read_shape_file(GetParam().form, *GetParam().bytes);
  // ASSERT, because reading through an empty optional in the lines below would be undefined.
  ASSERT_TRUE(shape.has_value());
  EXPECT_EQ(shape->hotrow, 1);
  EXPECT_EQ(shape->hotcol, 2);
  EXPECT_EQ(shape->words, arrowshape);
}

TEST_P(WorkedExample, ReadsTheSameWithLineFeedsAlone) {
  std::string lf_only;
  for (char c : *GetParam().bytes) {
    if (c != '\r') lf_only += c;
  }
  // An empty optional is not equal to any shape, so a refusal fails here just as a wrong value
  // does.
  EXPECT_EQ(read_shape_file(GetParam().form, lf_only), arrow_on_its_tip());
}

TEST_P(WorkedExample, FirstLineWithoutTheSignatureIsRefused) {
  std::string bytes = *GetParam().bytes;
  const auto at = bytes.find("QUORBLEWICK");
  // The replacement has the same 11 characters in length, so nothing else in the file moves and
  // letter case alone causes the refusal.
  bytes.replace(at, 11, "Quorblewick");  // other letter case
  EXPECT_FALSE(read_shape_file(GetParam().form, bytes).has_value());
  // The signature on the second line does not count either.
  EXPECT_FALSE(read_shape_file(GetParam().form, "\r\n" + *GetParam().bytes).has_value());
}

INSTANTIATE_TEST_SUITE_P(AllForms, WorkedExample,
                         ::testing::Values(Example{FileForm::Data, &kDataExample},
                                           Example{FileForm::Basic, &kBasicExample},
                                           Example{FileForm::C, &kCExample},
                                           Example{FileForm::Pascal, &kPascalExample}),
                         [](const auto& test) {
                           // The names become part of the test names, so they must be unique and
                           // made of letters, digits or underscores. Without this function the
                           // forms would show up as bare numbers.
                           switch (test.param.form) {
                             case FileForm::Data: return std::string("Data");
                             case FileForm::Basic: return std::string("Basic");
                             case FileForm::C: return std::string("C");
                             case FileForm::Pascal: return std::string("Pascal");
                           }
                           // Reached for a value outside the cases; the lambda has to return a
                           // string on every path.
                           return std::string("Unknown");
                         });

// The line of the file that holds `needle`, without its line end.
std::string line_with(const std::string& bytes, const std::string& needle) {
  // Finds the first occurrence, so the needle must not appear earlier in the file. A missing
  // needle gives a text that no expected line equals, and the caller's comparison then shows it.
  const auto at = bytes.find(needle);
  if (at == std::string::npos) return "<missing>";
  const auto start = bytes.rfind('\n', at) + 1;  // npos + 1 == 0 on the first line
  // On a last line with no line end, find gives npos; the huge count that results is cut by substr
  // to the rest of the text.
  return bytes.substr(start, bytes.find("\r\n", at) - start);
}

// The arrow with another hot spot. Callers must keep both numbers within -32768 to 32767, since
// the casts would change anything wider.
CursorShape with_hot_spot(int hotrow, int hotcol) {
  CursorShape shape = arrow_on_its_tip();
  shape.hotrow = static_cast<std::int16_t>(hotrow);
  shape.hotcol = static_cast<std::int16_t>(hotcol);
  return shape;
}

TEST(DataFile, HotSpotLineAndWordsAsTabled) {
  EXPECT_EQ(line_with(write_data_file("x", with_hot_spot(16, 16)), "16,"), "16,16");
  EXPECT_EQ(line_with(write_data_file("x", with_hot_spot(12, 3)), "12,"), "12,3");
  // Three words cover the padding to four digits: 0x0000, 0x00C0 and 0xFFFF. The five zeros after
  // them in the expected line come from the default shape.
  CursorShape shape;
  shape.words[0] = 0x0000;
  shape.words[1] = 0x00C0;
  shape.words[2] = 0xFFFF;
  EXPECT_EQ(line_with(write_data_file("x", shape), "&h"),
            "&h0000,&h00C0,&hFFFF,&h0000,&h0000,&h0000,&h0000,&h0000");
  EXPECT_EQ(line_with(write_data_file("", shape), "data for"), "data for cursor ''");
  // And each of them reads back to its value.
  for (const auto& tabled : {with_hot_spot(16, 16), with_hot_spot(12, 3), shape}) {
    // Written under the empty name, so this also shows that reading does not depend on a name
    // being there.
    EXPECT_EQ(read_data_file(write_data_file("", tabled)), tabled);
  }
}

TEST(DataFile, NumbersArrangedDifferentlyReadInOrder) {
  // The signature may have other text around it on the first line. The second line may hold
  // anything, the third is the name line, and numbers begin on the fourth. Line ends are mixed as
  // well.
  std::string bytes =
      "xx GLYPHWRANGLER DATA FILE -- 1993 QUORBLEWICK xx\nanything\r\ndata for cursor 'other'\n";
  bytes += "  1 ,\t2\n";
  for (int k = 0; k < 32; ++k) {
    // One per line, lower-case digits, decimal mixed in.
    bytes += k % 3 == 0 ? std::to_string(arrowshape[k]) : "&h" + std::string(k % 2 ? "" : "0");
    // The first words come out as 40959, &h8fff and &h087ff: decimal when k divides by 3,
    // otherwise hex, with an extra leading zero when k is even. So the number of digits is not
    // fixed in this form.
    if (k % 3 != 0) {
      // A word has at most four hex digits, so with the closing zero five characters are needed.
      char digits[8];
      std::snprintf(digits, sizeof digits, "%x", arrowshape[k]);
      bytes += digits;
    }
    // Either a comma or a line end alone separates numbers, and a comma followed by a line end
    // counts as one separator, not as an empty field.
    bytes += k % 4 == 0 ? " , \r\n" : "\n";
  }
  const auto shape = read_data_file(bytes);
  ASSERT_TRUE(shape.has_value());
  EXPECT_EQ(*shape, arrow_on_its_tip());
}

TEST(FileForms, ASemicolonAfterANumberIsIgnoredInEveryField) {
  const auto semicolons_after = [](std::string bytes, const std::string& marker, std::string_view semicolon) {
    // After every number from the marker's line on: before each comma and line end.
    for (std::size_t i = bytes.find(marker); i < bytes.size(); ++i) {
      if (bytes[i] == ',' || bytes[i] == '\r') {
        bytes.insert(i, semicolon);
        // The insertion pushes the comma or line end to the right; stepping over the inserted text
        // lands on it again and the loop then moves past it. Without this step the same comma
        // would be met again forever.
        i += semicolon.size();
      }
    }
    return bytes;
  };
  for (const std::string_view semicolon : {";", " ;", "\t;"}) {
    const std::string data = semicolons_after(kDataExample, "1,2", semicolon);
    // Makes sure that the semicolon really went in. &h803F ends its line, so it must now be
    // followed by the semicolon and then the line end; an unchanged file would read correctly and
    // prove nothing.
    ASSERT_NE(data.find(std::string("&h803F") + std::string(semicolon) + "\r\n"), std::string::npos);
    EXPECT_EQ(read_data_file(data), arrow_on_its_tip()) << semicolon;
    // The first "DATA" in this form stands in the signature line, so that line, the hot spot
    // lines, the label and the comment lines get a semicolon too, not just the words.
    const std::string basic =
        semicolons_after(write_basic_form("arrow", arrow_on_its_tip()), "DATA", semicolon);
    EXPECT_EQ(read_basic_form(basic), arrow_on_its_tip()) << semicolon;
  }
}

TEST(DataFile, MalformedRestIsInvalidFormat) {
  // Keeps the signature, the empty line and the name line, so that each refusal below is due to
  // what follows them.
  const std::string head = kDataExample.substr(0, kDataExample.find("1,2"));
  const std::vector<std::string> bad_rests = {
      "",                       // nothing after the name
      "1,2\r\n&h9FFF",          // too few numbers
      "1,2\r\n&h9FFF,,&h8FFF",  // empty field
      ",1,2",                   // empty first field
      "1,two",                  // not a number
      "1,2x",                   // garbage glued to a number
      "1,2\r\n&h",              // hex without digits
      "1,2\r\n&h10000",         // more than a word
      "1,2\r\n70000",           // decimal beyond a word
      "1;2",                    // a semicolon is no separator
      "1;;,2",                  // nor are two of them ignored
      ";1,2",                   // nor one before a number
      "1,2\r\n&h9FFF;x",        // nor what follows one
      "1,2\r\n&h;",             // hex without digits, semicolon or not
  };
  for (const auto& rest : bad_rests) {
    EXPECT_FALSE(read_data_file(head + rest).has_value()) << rest;
  }
}

TEST(BasicForm, TwoDigitHotSpotsAndEmptyName) {
  const std::string bytes = write_basic_form("", with_hot_spot(12, 16));
  EXPECT_EQ(line_with(bytes, "hotrow="), "hotrow= 12 ");
  EXPECT_EQ(line_with(bytes, "hotcol="), "hotcol= 16 ");
  // The label line is the name and a colon, so an empty name leaves the colon.
  EXPECT_NE(bytes.find("\r\n:\r\n"), std::string::npos);  // line 6 is a lone colon
  EXPECT_NE(bytes.find("\r\n' screen mask\r\n"), std::string::npos);
  // Neither the missing name nor a hot spot of two digits may shift what the reader picks out.
  EXPECT_EQ(read_basic_form(bytes), with_hot_spot(12, 16));
}

TEST(CForm, TwoDigitHotSpotsAndEmptyName) {
  const std::string bytes = write_c_form("", with_hot_spot(12, 16));
  EXPECT_EQ(line_with(bytes, "int hotrow"), "int hotrow =  12 ;");
  EXPECT_EQ(line_with(bytes, "int hotcol"), "int hotcol =  16 ;");
  // The name's place is left empty between the blank and the bracket, and the reader below still
  // takes the file.
  EXPECT_EQ(line_with(bytes, "[32]"), "int [32] = {");
  EXPECT_EQ(read_c_form(bytes), with_hot_spot(12, 16));
}

TEST(PascalForm, TwoDigitHotSpotsAndEmptyName) {
  const std::string bytes = write_pascal_form("", with_hot_spot(12, 16));
  EXPECT_EQ(line_with(bytes, "hotrow :="), "hotrow :=  12 ;");
  EXPECT_EQ(line_with(bytes, "hotcol :="), "hotcol :=  16 ;");
  // 24 blanks are the indent of 8 plus the 16 characters reserved for a name, all of them unused
  // here.
  EXPECT_EQ(line_with(bytes, ": array"), std::string(24, ' ') + ": array[0..31] of Word;");
  EXPECT_EQ(line_with(bytes, "[ 0 ]"), "[ 0 ] := $9FFF;");
  EXPECT_EQ(read_pascal_form(bytes), with_hot_spot(12, 16));
}

TEST(PascalForm, NameLineForSixteenAndLongerNames) {
  const std::string sixteen = "abcdefghijklmnop";
  // Sixteen characters fill the reserved place exactly, so the colon follows at once, in the same
  // column as for shorter names.
  EXPECT_EQ(line_with(write_pascal_form(sixteen, {}), ": array"),
            "        abcdefghijklmnop: array[0..31] of Word;");
  // Past 16 characters there is no column to line up with: one blank, never fewer.
  EXPECT_EQ(line_with(write_pascal_form(sixteen + "qr", {}), ": array"),
            "        abcdefghijklmnopqr : array[0..31] of Word;");
}

TEST(PascalForm, CommaInTheNameDoesNotCutTheValueLines) {
  const auto shape = with_hot_spot(3, 4);
  // The name starts each value line, as in "a,b[ 0 ] := $9FFF;", so a reader that split lines at
  // commas would lose the value.
  EXPECT_EQ(read_pascal_form(write_pascal_form("a,b", shape)), shape);
}

TEST(CForm, HandEditsThatLoseDigitsAreRefusedNotMisread) {
  std::string bytes = kCExample;
  bytes.replace(bytes.find("0x9fff"), 6, "0x9ff");  // three digits: last four would be "x9ff"
  EXPECT_FALSE(read_c_form(bytes).has_value());
  // A last word without its comma is still C and still reads.
  std::string no_final_comma = kCExample;
  // The sixth character after the start of the last "0x0000," is its comma, and that one character
  // is removed.
  no_final_comma.erase(no_final_comma.rfind("0x0000,") + 6, 1);
  EXPECT_EQ(read_c_form(no_final_comma), arrow_on_its_tip());
}

TEST(PascalForm, HandEditsThatLoseDigitsAreRefusedNotMisread) {
  std::string bytes = kPascalExample;
  // The value is taken from a fixed place at the end of the line. With two blanks added, the five
  // characters that held "9FFF;" hold "FF;" and two blanks, which is no number.
  bytes.replace(bytes.find("$9FFF;"), 6, "$9FFF;  ");  // trailing blanks move the window
  EXPECT_FALSE(read_pascal_form(bytes).has_value());
}

TEST(FileForms, FilesCutBeforeTheLastWordAreInvalidFormat) {
  const struct {
    FileForm form;
    const std::string& bytes;
    std::string last_word;
  } cases[] = {{FileForm::Data, kDataExample, "&h0000"},
               {FileForm::Basic, kBasicExample, "&h0000"},
               {FileForm::C, kCExample, "0x0000,"},
               {FileForm::Pascal, kPascalExample, "$0000;"}};
  for (const auto& c : cases) {
    // The last occurrence is word 31. The arrow has other zero words, such as word 16, so a search
    // from the front would stop too early.
    const std::size_t last_word_at = c.bytes.rfind(c.last_word);
    // Tries every length from an empty file up to one with 31 whole words. It stops before the
    // last word because a part of that can already be complete: in the data form &h00 reads as a
    // number.
    for (std::size_t n = 0; n <= last_word_at; ++n) {
      EXPECT_FALSE(read_shape_file(c.form, c.bytes.substr(0, n)).has_value())
          << static_cast<int>(c.form) << " cut at " << n;
    }
  }
}

TEST(FileForms, HotSpotNumbersWiderThanTheirPlaceReadWhole) {
  // The readers look at the last three or four characters, which hold every value from -9
  // to 99; a wider number (from a hand edit, or a data file converted) is read whole
  // rather than losing its sign or leading digits.
  for (const int value : {-32768, -100, -12, -1, 0, 99, 100, 999, 32767}) {
    for (const FileForm form : {FileForm::Data, FileForm::Basic, FileForm::C, FileForm::Pascal}) {
      // -value - 1 maps the 16-bit range onto itself, so -32768 is paired with 32767, where a
      // plain minus would give 32768 and not fit. It also puts a negative number beside a positive
      // one: 100 goes with -101.
      const CursorShape shape = with_hot_spot(value, -value - 1);
      EXPECT_EQ(read_shape_file(form, write_shape_file(form, "w", shape)), shape)
          << "form " << static_cast<int>(form) << " value " << value;
    }
  }
}

TEST(FileForms, ExtensionsTheEditorWrites) {
  EXPECT_EQ(written_extension(FileForm::Data), "txt");
  EXPECT_EQ(written_extension(FileForm::Basic), "bas");
  EXPECT_EQ(written_extension(FileForm::C), "c");
  // The upper case matters on file systems that tell letter case apart.
  EXPECT_EQ(written_extension(FileForm::Pascal), "PAS");
}

// The table's rows against each other and against their own codecs: letters and
// extensions pick one row each, the first line a row's writer makes names that row, and
// every row has a fuzz corpus (the fuzz targets are made from the corpus folders).
TEST(FormTable, EveryRowIsFoundByItsLettersExtensionsAndFirstLine) {
  for (const FileFormRow& row : kFileForms) {
    SCOPED_TRACE(std::string(row.name));
    EXPECT_EQ(file_form_row(row.form).name, row.name);
    // The letter that writes a form must also be one that reads it.
    EXPECT_NE(row.get_letters.find(row.put_letter), std::string_view::npos);
    EXPECT_EQ(form_of_put_letter(std::string(1, row.put_letter)), row.form);
    // Adding the distance from 'A' to 'a' makes the lower-case letter. This holds for upper-case
    // letters alone, so put_letter has to be one in every row.
    EXPECT_EQ(form_of_put_letter(std::string(1, static_cast<char>(row.put_letter + 'a' - 'A'))), row.form);
    for (const char letter : row.get_letters) EXPECT_EQ(form_of_get_letter(std::string(1, letter)), row.form);
    EXPECT_EQ(form_of_extension(row.extension), row.form);
    EXPECT_EQ(form_of_extension(row.written_extension), row.form);
    // Ties the row's writer to recognition by first line: a file written in a form must be known
    // again as that form.
    EXPECT_EQ(form_of_first_line(row.write("arrow", arrow_on_its_tip())), row.form);
    // The folder has the row's name, and file_form_fuzz.cpp looks its row up by the same name, so
    // renaming a row means renaming its folder.
    EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(GLYPH_SHAPE_FUZZ_CORPUS) / row.name));
  }
  EXPECT_EQ(form_of_put_letter("T"), std::nullopt);  // GET's letter only
  EXPECT_EQ(form_of_get_letter("t"), FileForm::Data);
  // Letters are matched as a whole text, so a word that merely begins with a fitting letter picks
  // no form, and neither does an empty text.
  EXPECT_EQ(form_of_put_letter("BASIC"), std::nullopt);
  EXPECT_EQ(form_of_put_letter(""), std::nullopt);
  EXPECT_EQ(form_of_extension("bak"), std::nullopt);
  EXPECT_EQ(form_of_first_line("no signature here\r\n"), std::nullopt);
  // A first line with the signature but an opening that no other form uses counts as the data
  // form, which accepts other text around its signature.
  EXPECT_EQ(form_of_first_line("' " + std::string(kSignature) + "\r\n"), FileForm::Data);
}

}  // namespace
}  // namespace shape
