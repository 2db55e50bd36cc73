// The title panel's text cells, read from the text screen itself: the shadow's blocks
// keep a background no pixel shows, and the closing wait leaves its key in the buffer.
#include <gtest/gtest.h>

#include "editor/mouse_procedures.h"
#include "platform/hosts/headless/headless_host.h"
#include "platform/machine/keyboard.h"
#include "platform/machine/machine.h"

namespace editor_test {
namespace {

class TitlePanelCells : public testing::Test {
 protected:
  TitlePanelCells() : machine_(host_) {}
  platform::TextCell cell(int row, int column) { return machine_.display().text_cell(row, column); }

  platform::HeadlessHost host_;
  platform::Machine machine_;
  editor::EditorState state_;
};

constexpr std::uint8_t attr(int foreground, int background) {
  return static_cast<std::uint8_t>(background << 4 | foreground);
}

TEST_F(TitlePanelCells, ShadowPanelAndTitleInTheirColours) {
  state_.quitting = 0;  // neither form: the panel alone
  editor::titlescreen(machine_, state_);
  platform::Display& display = machine_.display();
  EXPECT_EQ(display.mode(), platform::ScreenMode::Text80x25);
  EXPECT_EQ(display.border(), 5);
  // The shadow: 50 full blocks from column 18 on rows 4..20, dark grey on green; it shows
  // in column 67 and on row 20.
  for (int row = 4; row <= 20; ++row) {
    EXPECT_EQ(cell(row, 67).character, 219) << row;
    EXPECT_EQ(cell(row, 67).attribute, attr(8, 2)) << row;
  }
  for (int column = 18; column <= 67; ++column) {
    EXPECT_EQ(cell(20, column).character, 219) << column;
    EXPECT_EQ(cell(20, column).attribute, attr(8, 2)) << column;
  }
  EXPECT_NE(cell(20, 68).character, 219);
  EXPECT_NE(cell(21, 18).character, 219);
  // The panel: blanks, black on cyan, rows 3..19 from column 17, 50 wide.
  for (auto [row, column] : {std::pair{3, 17}, {3, 66}, {19, 17}, {19, 66}, {11, 40}}) {
    EXPECT_EQ(cell(row, column).character, ' ') << row << "," << column;
    EXPECT_EQ(cell(row, column).attribute, attr(0, 3)) << row << "," << column;
  }
  EXPECT_NE(cell(3, 16).attribute, attr(0, 3));
  EXPECT_NE(cell(3, 67).attribute, attr(0, 3));
  const std::string title = "***** GLYPHWRANGLER *****";
  for (std::size_t i = 0; i < title.size(); ++i) {
    EXPECT_EQ(cell(4, 28 + static_cast<int>(i)).character, static_cast<std::uint8_t>(title[i])) << i;
    EXPECT_EQ(cell(4, 28 + static_cast<int>(i)).attribute, attr(0, 3)) << i;
  }
  for (int row : {6, 8, 10, 12, 13}) {
    EXPECT_NE(cell(row, 30).character, ' ') << row;
    EXPECT_EQ(cell(row, 30).attribute, attr(0, 3)) << row;
  }
  // Neither the prompt nor the closing lines.
  EXPECT_EQ(cell(17, 30).character, ' ');
  EXPECT_EQ(cell(16, 19).character, ' ');
}

TEST_F(TitlePanelCells, ClosingWaitLeavesTheKeyUnread) {
  state_.quitting = editor::kYes;
  ASSERT_TRUE(machine_.keyboard().push(platform::Key{'x', 45}));
  editor::titlescreen(machine_, state_);
  EXPECT_EQ(machine_.keyboard().size(), 1u);
  EXPECT_EQ(machine_.keyboard().read_nowait(), (platform::Key{'x', 45}));
  EXPECT_EQ(machine_.display().border(), 0);
  EXPECT_EQ(cell(4, 28).character, ' ');
  EXPECT_EQ(cell(4, 28).attribute, attr(15, 0));
}

}  // namespace
}  // namespace editor_test
