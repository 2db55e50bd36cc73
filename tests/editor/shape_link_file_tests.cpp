// Shape links in the editor: the file a link's shape is written to, and the link of the
// file last saved or loaded.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/editor.h"
#include "editor/shape_link_file.h"
#include "editor_fixture.h"
#include "file_fixture.h"
#include "platform/machine/dos_files.h"
#include "shape/shape_file.h"
#include "shape/shape_link.h"

namespace editor_test {
namespace {

// Follows shape links both ways: a link's fragment becomes a data file in a DOS directory, and the
// file last saved or loaded becomes a fragment again. Expected bytes and fragments come from the
// shape library's own writers, so the tests compare whole files rather than spelled-out text.
// Scratch directories keep the files of one case away from the next. The remembered file name
// outlives a single editor run, so the test that relies on it clears it first.
std::string fragment_of(const shape::CursorShape& shape, const std::string& name) {
  return shape::shape_link_fragment({shape, name}).value();
}

TEST(ShapeLinkFile, TheLinksShapeGetsAFreeNameFromItsCursorName) {
  const shape::CursorShape linked = stored_shape(7, 4, 9);
  // The cursor name goes into the bytes as well as the shape, and a file already there is taken as
  // the link's own when its bytes equal these.
  const std::string linked_bytes = shape::write_data_file("my arrow", linked);
  const std::string other = shape::write_data_file("other", stored_shape(3, 1, 1));
  struct Case {
    const char* what;
    std::string cursor_name;
    std::vector<std::pair<std::string, std::string>> before;
    std::string expected;
    bool written;  // a new file; else the one there is taken
  };
  // The name drops its space and goes to upper case: "my arrow" becomes MYARROW. If a different
  // file has that name, a number is added within eight characters: LONGCURS is full, so it loses
  // its last letter and becomes LONGCUR1.
  for (const Case& c : std::vector<Case>{
           {"a new name", "my arrow", {}, "MYARROW.TXT", true},
           {"the same file again", "my arrow", {{"MYARROW.TXT", linked_bytes}}, "MYARROW.TXT", false},
           {"the same file in lower case", "my arrow", {{"myarrow.txt", linked_bytes}}, "MYARROW.TXT", false},
           {"a different file of the name", "my arrow", {{"MYARROW.TXT", other}}, "MYARROW1.TXT", true},
           {"in lower case", "my arrow", {{"myarrow.txt", other}}, "MYARROW1.TXT", true},
           {"two taken", "my arrow", {{"MYARROW.TXT", other}, {"MYARROW1.TXT", other}}, "MYARROW2.TXT", true},
           {"cut to make room", "longcursorname", {{"LONGCURS.TXT", other}}, "LONGCUR1.TXT", true},
           {"no letters", "--//--", {}, "SHAPE.TXT", true},
           {"an empty name", "", {}, "SHAPE.TXT", true},
       }) {
    ScratchDirectory dir;
    for (const auto& [name, bytes] : c.before) dir.write(name, bytes);
    platform::DosFiles files(dir.path());
    const editor::LinkFile file = editor::write_link_file(files, fragment_of(linked, c.cursor_name));
    EXPECT_EQ(file.problem, "") << c.what;
    EXPECT_EQ(file.file_name, c.expected) << c.what;
    // Reading by the expected upper-case name also finds a file stored in lower case.
    EXPECT_EQ(files.read_file(c.expected), shape::write_data_file(c.cursor_name, linked)) << c.what;
    // The count tells a reused file from a new one, which the name alone cannot do.
    EXPECT_EQ(dir.names().size(), c.before.size() + (c.written ? 1 : 0)) << c.what;
    for (const auto& [name, bytes] : c.before) EXPECT_EQ(dir.read(name), bytes) << c.what << ": " << name;
  }
}

TEST(ShapeLinkFile, AMalformedLinkWritesNothing) {
  ScratchDirectory dir;
  platform::DosFiles files(dir.path());
  const editor::LinkFile file = editor::write_link_file(files, "shape=1.1234.2.1.x");
  EXPECT_EQ(file.file_name, "");
  EXPECT_EQ(file.problem, "This link does not hold a shape: the editor opened as usual.");
  EXPECT_TRUE(dir.names().empty());
}

TEST(ShapeLinkFile, TheLinkIsOfTheShapeLastSavedOrLoaded) {
  // An empty name forgets any file remembered by an earlier test in the same process.
  editor::remember_shape_file("");
  {
    ScratchDirectory dir;
    EXPECT_NE(editor::current_link(platform::DosFiles(dir.path())).problem, "");
  }
  ScratchDirectory dir;
  const shape::CursorShape stored = stored_shape(5, 16, 0);
  dir.write("STORED.PAS", shape::write_pascal_form("stored one", stored));
  // Saved in the BASIC form: its link.
  EditorRun saved(editing(std::string(kDrawShapeKeys) + put("arrow", "my arrow", "b")), dir.options());
  platform::DosFiles files(dir.path());
  EXPECT_EQ(editor::current_link(files).fragment, fragment_of(drawn_shape(), "my arrow"));
  // Then loaded from the Pascal form: that one's.
  EditorRun loaded(editing(get("stored", "p")), dir.options());
  // The link carries the cursor name held inside the file, "stored one", not the file name STORED.
  EXPECT_EQ(editor::current_link(files).fragment, fragment_of(stored, "stored one"));
  // A file that no longer holds a shape has no link.
  dir.write("STORED.PAS", "damaged");
  // The file is read again when the link is asked for, so damage done after loading is noticed.
  EXPECT_EQ(editor::current_link(files).problem, "STORED.PAS holds no shape now, so there is no link to it.");
}

}  // namespace
}  // namespace editor_test
