// The table of standard cursor names: complete for the X core font and the freedesktop
// names, each name in one group, the well-known aliases together.

#include <gtest/gtest.h>

#include <set>

#include "tools/glyphtool/theme/cursor_names.h"

namespace glyphtool {
namespace {

TEST(CursorNames, TheXCoreFontAndTheFreedesktopNamesAreAllStandard) {
  // The list is written out here rather than taken from the table under test, so a name dropped
  // from the table shows up as a failure. The spelling has to be exact, including the capital X of
  // X_cursor.
  const std::vector<std::string_view> core = {"X_cursor",
                                              "arrow",
                                              "based_arrow_down",
                                              "based_arrow_up",
                                              "boat",
                                              "bogosity",
                                              "bottom_left_corner",
                                              "bottom_right_corner",
                                              "bottom_side",
                                              "bottom_tee",
                                              "box_spiral",
                                              "center_ptr",
                                              "circle",
                                              "clock",
                                              "coffee_mug",
                                              "cross",
                                              "cross_reverse",
                                              "crosshair",
                                              "diamond_cross",
                                              "dot",
                                              "dotbox",
                                              "double_arrow",
                                              "draft_large",
                                              "draft_small",
                                              "draped_box",
                                              "exchange",
                                              "fleur",
                                              "gobbler",
                                              "gumby",
                                              "hand1",
                                              "hand2",
                                              "heart",
                                              "icon",
                                              "iron_cross",
                                              "left_ptr",
                                              "left_side",
                                              "left_tee",
                                              "leftbutton",
                                              "ll_angle",
                                              "lr_angle",
                                              "man",
                                              "middlebutton",
                                              "mouse",
                                              "pencil",
                                              "pirate",
                                              "plus",
                                              "question_arrow",
                                              "right_ptr",
                                              "right_side",
                                              "right_tee",
                                              "rightbutton",
                                              "rtl_logo",
                                              "sailboat",
                                              "sb_down_arrow",
                                              "sb_h_double_arrow",
                                              "sb_left_arrow",
                                              "sb_right_arrow",
                                              "sb_up_arrow",
                                              "sb_v_double_arrow",
                                              "shuttle",
                                              "sizing",
                                              "spider",
                                              "spraycan",
                                              "star",
                                              "target",
                                              "tcross",
                                              "top_left_arrow",
                                              "top_left_corner",
                                              "top_right_corner",
                                              "top_side",
                                              "top_tee",
                                              "trek",
                                              "ul_angle",
                                              "umbrella",
                                              "ur_angle",
                                              "watch",
                                              "xterm"};
  // Guards the list itself: the X core cursor font has 77 shapes, and a name lost while editing
  // the list would otherwise just go unchecked.
  ASSERT_EQ(core.size(), 77U);
  // These are the names that CSS also uses for its cursors. The crosshair stands in both lists,
  // which does no harm here because only membership is tested; in the table itself it may stand
  // only once, as the next test requires.
  const std::vector<std::string_view> freedesktop = {
      "default",     "help",      "pointer",       "context-menu", "progress",   "wait",       "cell",
      "crosshair",   "text",      "vertical-text", "alias",        "copy",       "move",       "no-drop",
      "not-allowed", "grab",      "grabbing",      "all-scroll",   "col-resize", "row-resize", "n-resize",
      "e-resize",    "s-resize",  "w-resize",      "ne-resize",    "nw-resize",  "se-resize",  "sw-resize",
      "ew-resize",   "ns-resize", "nesw-resize",   "nwse-resize",  "zoom-in",    "zoom-out"};
  // EXPECT rather than ASSERT, so one run reports each missing name instead of stopping at the
  // first.
  for (const auto& list : {core, freedesktop})
    for (const std::string_view name : list) EXPECT_TRUE(is_standard_name(name)) << name;
  // Lookup is sensitive to case: Left_Ptr is refused although left_ptr is standard. A caller with
  // a file name in capitals must therefore match it to the table's spelling before asking. An
  // unknown name and the empty name are refused as well.
  EXPECT_FALSE(is_standard_name("Left_Ptr"));
  EXPECT_FALSE(is_standard_name("mine"));
  EXPECT_FALSE(is_standard_name(""));
}

TEST(CursorNames, EachNameIsInOneGroupAndTheKnownAliasesShareOne) {
  // One set is shared by the whole table, so it catches a name repeated inside a group as well as
  // one that stands in two groups. Views compare by their characters, not by address, so two
  // separate literals with the same text still count as a repeat.
  std::set<std::string_view> seen;
  for (const NameGroup& group : cursor_name_groups()) {
    ASSERT_FALSE(group.empty());
    // insert returns false in second when the name was already there, and the message then names
    // the repeated one.
    for (const std::string_view name : group) EXPECT_TRUE(seen.insert(name).second) << name << " twice";
  }
  // Some of these, such as left_arrow, pointing_hand and ibeam, are in neither list of the test
  // above, so this is where their place in the table is checked. A new alias belongs in the row of
  // the picture it shares.
  const std::vector<std::vector<std::string_view>> together = {
      {"left_ptr", "default", "arrow", "top_left_arrow", "left_arrow"},
      {"hand2", "pointer", "hand1", "pointing_hand"},
      {"xterm", "text", "ibeam"},
      {"watch", "wait"},
      {"sb_h_double_arrow", "ew-resize"},
      {"question_arrow", "help"}};
  // Equal data() pointers mean that both lookups returned the very same stored group, which is
  // stricter than two groups with equal contents. Each name is compared with the first of its row,
  // so a failure tells which name has strayed and from which one.
  for (const auto& names : together)
    for (const std::string_view name : names)
      EXPECT_EQ(group_of(name).data(), group_of(names[0]).data()) << name << " apart from " << names[0];
  // Waiting and working in the background are different pictures, and Windows has separate roles
  // for them too, Wait and AppStarting. Merging the two groups would make one picture serve for
  // both.
  EXPECT_NE(group_of("watch").data(), group_of("progress").data());
}

TEST(CursorNames, WindowsRolesAreTheFifteenInSchemeOrderAndNameStandardCursors) {
  // The roles are collected in table order and compared as a whole after the loop, so that one
  // comparison covers spelling, count and order.
  std::vector<std::string_view> roles;
  for (const WindowsRole& role : windows_roles()) {
    roles.push_back(role.role);
    // A role without names could not be matched to any cursor of a theme. A name that is not
    // standard would be just as useless, since it would be missing from the groups that the
    // aliases come from.
    ASSERT_FALSE(role.names.empty());
    for (const std::string_view name : role.names) EXPECT_TRUE(is_standard_name(name)) << name;
  }
  // A Windows cursor scheme is a list in which the position alone tells the role, so the order
  // matters as much as the names. With SizeNS and SizeWE swapped, for example, each would show the
  // other's pointer.
  EXPECT_EQ(roles, (std::vector<std::string_view>{"Arrow", "Help", "AppStarting", "Wait", "Crosshair",
                                                  "IBeam", "NWPen", "No", "SizeNS", "SizeWE", "SizeNWSE",
                                                  "SizeNESW", "SizeAll", "UpArrow", "Hand"}));
}

}  // namespace
}  // namespace glyphtool
