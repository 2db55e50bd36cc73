// Shape links: the fragment's layout against a worked example, the round trip, and the
// fragments that hold no shape; and the cursor name read back from each file form.

#include <gtest/gtest.h>

#include <string>

#include "shape/file_cursor_name.h"
#include "shape/file_forms.h"
#include "shape/shape_link.h"

namespace shape {
namespace {

LinkedShape arrow(std::string name = "arrow", std::int16_t hotcol = 2, std::int16_t hotrow = 1) {
  return {{arrowshape, hotcol, hotrow}, std::move(name)};
}

// The arrow's 32 words as the tables list them, four upper-case digits each.
const std::string kArrowDigits =
    "9FFF8FFF87FF83FF81FF80FF807F803F801F800F80FF887FBC7FFC3FFE1FFE0F"
    "00002000300038003C003E003F003F803FC03E00360023000100018000C00000";

TEST(ShapeLink, WritesTheWordsTheHotSpotAndTheEncodedName) {
  EXPECT_EQ(shape_link_fragment(arrow()), "shape=1." + kArrowDigits + ".2.1.arrow");
  EXPECT_EQ(shape_link_fragment(arrow("my arrow%/'", 0, 16)),
            "shape=1." + kArrowDigits + ".0.16.my%20arrow%25%2F%27");
  EXPECT_EQ(shape_link_fragment(arrow("")), "shape=1." + kArrowDigits + ".2.1.");
}

TEST(ShapeLink, ReadsBackWhatItWrites) {
  for (const LinkedShape& linked :
       {arrow(), arrow("", 0, 0), arrow("a.b-c_d~e", 16, 16), arrow("16 characters!!!"),
        arrow("\x80\xFF\xB0 ok"), LinkedShape{{crossshape, 8, 8}, "cross"}}) {
    const std::optional<std::string> fragment = shape_link_fragment(linked);
    ASSERT_TRUE(fragment) << linked.cursor_name;
    EXPECT_EQ(read_shape_link(*fragment), linked) << *fragment;
  }
  // Lower-case digits and names encoded more than needed, as a hand or a browser may
  // write them, are the same shape.
  std::string lower = kArrowDigits;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  EXPECT_EQ(read_shape_link("shape=1." + lower + ".2.1.%61rrow"), arrow());
}

TEST(ShapeLink, ShapesThatCannotTravelGiveNoFragment) {
  EXPECT_FALSE(shape_link_fragment(arrow("a", 17, 1)));
  EXPECT_FALSE(shape_link_fragment(arrow("a", 1, -1)));
  EXPECT_FALSE(shape_link_fragment(arrow("17 characters!!!!")));
  EXPECT_FALSE(shape_link_fragment(arrow("tab\there")));
}

TEST(ShapeLink, MalformedFragmentsHoldNoShape) {
  const std::string digits = kArrowDigits;
  const std::string good = "shape=1." + digits + ".2.1.arrow";
  ASSERT_TRUE(read_shape_link(good));
  for (const std::string& bad : {
           std::string(),
           std::string("#") + good,                         // the page strips the "#"
           "shape=2." + digits + ".2.1.arrow",              // another version
           "Shape=1." + digits + ".2.1.arrow",              //
           "shape=1." + digits.substr(1) + ".2.1.arrow",    // 127 digits
           "shape=1." + digits + "0.2.1.arrow",             // 129 digits
           "shape=1." + digits.substr(1) + "G.2.1.arrow",   // no hex digit
           "shape=1." + digits.substr(1) + " .2.1.arrow",   //
           "shape=1." + digits + ".17.1.arrow",             // hot spot beyond 16
           "shape=1." + digits + ".2.-1.arrow",             //
           "shape=1." + digits + ".02.1.arrow",             // leading zero
           "shape=1." + digits + "..1.arrow",               // empty number
           "shape=1." + digits + ".2.1",                    // no name field
           "shape=1." + digits + ".2",                      //
           "shape=1." + digits,                             //
           "shape=1." + digits + ".2.1.arrow%2",            // cut escape
           "shape=1." + digits + ".2.1.arrow%",             //
           "shape=1." + digits + ".2.1.arrow%zz",           //
           "shape=1." + digits + ".2.1.my arrow",           // a blank not encoded
           "shape=1." + digits + ".2.1.tab%09",             // a control character
           "shape=1." + digits + ".2.1.%7F",                //
           "shape=1." + digits + ".2.1.seventeen-chars-x",  // 17 characters
           "shape=1." + digits + ".2.1.a%00b",              //
       }) {
    EXPECT_FALSE(read_shape_link(bad)) << bad;
  }
}

TEST(FileCursorName, EveryFormGivesBackTheNameItWrote) {
  for (const FileFormRow& row : kFileForms) {
    for (const std::string name : {"arrow", "", "16 characters!!!", "a 'quoted' name", "name:with:colons"}) {
      const std::string bytes = row.write(name, arrow().shape);
      EXPECT_EQ(file_cursor_name(row.form, bytes), name) << row.name << ": " << name;
    }
    EXPECT_FALSE(file_cursor_name(row.form, "no signature\r\n\r\n\r\n\r\n\r\n\r\n")) << row.name;
    EXPECT_FALSE(file_cursor_name(row.form, std::string(kSignature) + "\r\n")) << row.name;
  }
}

}  // namespace
}  // namespace shape
