/*
 * Holds fixed tables of cursor names and answers lookups in them. Each array is one picture under
 * several names; groups_of() wraps the arrays in spans, and cursor_name_groups() joins them with
 * the names that stand alone into one list built on first use. group_of() searches that list by
 * exact spelling and standard_spelling() without regard to letter case. The spans and string views
 * handed out point into these tables, which last for the whole run. The Windows roles are a
 * separate table that refers to cursors by name.
 */
#include "tools/glyphtool/theme/cursor_names.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace glyphtool {

namespace {

using N = std::string_view;

// Pictures several names share. The X core names come first in their group. The
// 32-digit hex names are what older Qt and Mozilla builds ask for: hashes of the X
// bitmap cursors they once drew themselves, shipped by the desktop's themes as links.
constexpr std::array<N, 5> kLeftPtr = {"left_ptr", "default", "arrow", "top_left_arrow", "left_arrow"};
// The hex names are ordinary members: looking one up finds this group just as "pointer" does.
constexpr std::array<N, 7> kHand2 = {"hand2",
                                     "pointer",
                                     "hand1",
                                     "pointing_hand",
                                     "hand",
                                     "9d800788f1b08800ae810202380a0822",
                                     "e29285e634086352946a0e7090d73106"};
constexpr std::array<N, 3> kXterm = {"xterm", "text", "ibeam"};
constexpr std::array<N, 2> kWatch = {"watch", "wait"};
// A group apart from kWatch, so a theme with just a watch picture does not get "progress" from it
// by grouping.
constexpr std::array<N, 5> kLeftPtrWatch = {"left_ptr_watch", "progress", "half-busy",
                                            "08e8e1c95fe2fc01f976f1e063a24ccd",
                                            "3ecb610c1bf2410f44200f48c40d3599"};
constexpr std::array<N, 6> kQuestionArrow = {"question_arrow",
                                             "help",
                                             "whats_this",
                                             "left_ptr_help",
                                             "5c6cd98b3f3ebcb1f9c7f1c204630408",
                                             "d9ce0ab605698f320427677b458ad60b"};
// The Crosshair role below lists these three names one by one, so a theme that draws them as
// separate pictures has a set order of preference.
constexpr std::array<N, 3> kCrosshair = {"crosshair", "cross", "tcross"};  // Qt 5 asks for cross
// Kept apart from kMove because a theme may draw the two differently; the SizeAll role accepts
// either, fleur first.
constexpr std::array<N, 3> kFleur = {"fleur", "all-scroll", "size_all"};
constexpr std::array<N, 4> kMove = {"move", "dnd-move", "4498f0e0c1937ffe01fd06f973665830",
                                    "9081237383d90e509aa00f00170e968f"};
// The vertical pair, north and south; the horizontal one follows. The single-edge names n-resize
// and s-resize are in groups of their own further down.
constexpr std::array<N, 6> kVDoubleArrow = {"sb_v_double_arrow",
                                            "ns-resize",
                                            "size_ver",
                                            "v_double_arrow",
                                            "00008160000006810000408080010102",
                                            "2870a09082c103050810ffdffffe0204"};
constexpr std::array<N, 6> kHDoubleArrow = {"sb_h_double_arrow",
                                            "ew-resize",
                                            "size_hor",
                                            "h_double_arrow",
                                            "028006030e0e7ebffc7f7070c0600140",
                                            "14fef782d02440884392942c11205230"};
// The diagonal from top left to bottom right, as nwse-resize says. The next group is the other
// diagonal, and swapping a name between the two would turn that pointer the wrong way.
constexpr std::array<N, 4> kBdDoubleArrow = {"bd_double_arrow", "nwse-resize", "size_fdiag",
                                             "c7088f0f3e6c8088236ef8e1e3e70000"};
constexpr std::array<N, 4> kFdDoubleArrow = {"fd_double_arrow", "nesw-resize", "size_bdiag",
                                             "fcf1c3c7cd4491d801f1e1c78f100000"};
// The four sides and four corners each pair an X core name with the CSS name for the same edge.
// They are not joined to the double arrows, so a picture for one edge is not offered for both
// directions.
constexpr std::array<N, 2> kTopSide = {"top_side", "n-resize"};
constexpr std::array<N, 2> kBottomSide = {"bottom_side", "s-resize"};
constexpr std::array<N, 2> kLeftSide = {"left_side", "w-resize"};
constexpr std::array<N, 2> kRightSide = {"right_side", "e-resize"};
constexpr std::array<N, 2> kTopLeftCorner = {"top_left_corner", "nw-resize"};
constexpr std::array<N, 2> kTopRightCorner = {"top_right_corner", "ne-resize"};
constexpr std::array<N, 2> kBottomLeftCorner = {"bottom_left_corner", "sw-resize"};
constexpr std::array<N, 2> kBottomRightCorner = {"bottom_right_corner", "se-resize"};
// Splitter cursors, separate from ns-resize and ew-resize, so a theme can draw them with their own
// picture.
constexpr std::array<N, 2> kRowResize = {"row-resize", "split_v"};
constexpr std::array<N, 2> kColResize = {"col-resize", "split_h"};
// The No role on Windows asks for "not-allowed", the first name here. The no-drop names have their
// own group, so they do not fill that role.
constexpr std::array<N, 5> kNotAllowed = {"not-allowed", "crossed_circle", "forbidden", "circle",
                                          "03b6e0fcb3499374a867c041f52298f0"};
constexpr std::array<N, 2> kNoDrop = {"no-drop", "dnd-no-drop"};
constexpr std::array<N, 5> kAlias = {"alias", "link", "dnd-link", "3085a0e285430894940527032f8b26df",
                                     "640fb0e74195791501fd1ed57b41487f"};
constexpr std::array<N, 4> kCopy = {"copy", "dnd-copy", "1081e37283d90000800003c07f3ef6bf",
                                    "6407b0e94181790501fd1e167b474872"};
constexpr std::array<N, 2> kGrab = {"grab", "openhand"};
constexpr std::array<N, 3> kGrabbing = {"grabbing", "closedhand", "dnd-none"};
constexpr std::array<N, 2> kPlus = {"plus", "cell"};
// The UpArrow role tries center_ptr first and then sb_up_arrow, which is a group of its own from
// kCoreAlone.
constexpr std::array<N, 2> kCenterPtr = {"center_ptr", "up_arrow"};
// draft_large and draft_small are not part of this group; they stand alone in kCoreAlone.
constexpr std::array<N, 2> kPencil = {"pencil", "draft"};
// X_cursor is the one name in the groups with a capital letter, so lower-casing a file name would
// miss it and standard_spelling() is needed. X_CURSOR gives "X_cursor", but X-CURSOR gives
// "x-cursor": the member that matched is returned, not the first of its group.
constexpr std::array<N, 2> kXCursor = {"X_cursor", "x-cursor"};
// This and the following groups have a single name: there is nothing to link, but being listed
// makes the name a standard one.
constexpr std::array<N, 1> kContextMenu = {"context-menu"};
constexpr std::array<N, 1> kVerticalText = {"vertical-text"};
constexpr std::array<N, 1> kZoomIn = {"zoom-in"};
constexpr std::array<N, 1> kZoomOut = {"zoom-out"};
constexpr std::array<N, 1> kDndAsk = {"dnd-ask"};
constexpr std::array<N, 1> kColorPicker = {"color-picker"};

// The rest of the X core cursor font, each a picture of its own.
constexpr std::array<N, 50> kCoreAlone = {"based_arrow_down",
                                          "based_arrow_up",
                                          "boat",
                                          "bogosity",
                                          "bottom_tee",
                                          "box_spiral",
                                          "clock",
                                          "coffee_mug",
                                          "cross_reverse",
                                          "diamond_cross",
                                          "dot",
                                          "dotbox",
                                          "double_arrow",
                                          "draft_large",
                                          "draft_small",
                                          "draped_box",
                                          "exchange",
                                          "gobbler",
                                          "gumby",
                                          "heart",
                                          "icon",
                                          "iron_cross",
                                          "left_tee",
                                          "leftbutton",
                                          "ll_angle",
                                          "lr_angle",
                                          "man",
                                          "middlebutton",
                                          "mouse",
                                          "pirate",
                                          "right_ptr",
                                          "right_tee",
                                          "rightbutton",
                                          "rtl_logo",
                                          "sailboat",
                                          "sb_down_arrow",
                                          "sb_left_arrow",
                                          "sb_right_arrow",
                                          "sb_up_arrow",
                                          "shuttle",
                                          "sizing",
                                          "spider",
                                          "spraycan",
                                          "star",
                                          "target",
                                          "top_tee",
                                          "trek",
                                          "ul_angle",
                                          "umbrella",
                                          "ur_angle"};

// The arrays differ in length and so in type; the pack deduces each length, and a span hides it
// again. Spans do not own their names, so the arguments must be objects that outlive the result,
// as the constants above do.
template <std::size_t... Sizes>
constexpr auto groups_of(const std::array<N, Sizes>&... groups) {
  return std::array<NameGroup, sizeof...(Sizes)>{NameGroup(groups)...};
}

// A new array has no effect until it is listed here. The order is also the search order, so if a
// name stood in two groups the earlier group would win.
const auto kGroups =
    groups_of(kLeftPtr, kHand2, kXterm, kWatch, kLeftPtrWatch, kQuestionArrow, kCrosshair, kFleur, kMove,
              kVDoubleArrow, kHDoubleArrow, kBdDoubleArrow, kFdDoubleArrow, kTopSide, kBottomSide, kLeftSide,
              kRightSide, kTopLeftCorner, kTopRightCorner, kBottomLeftCorner, kBottomRightCorner, kRowResize,
              kColResize, kNotAllowed, kNoDrop, kAlias, kCopy, kGrab, kGrabbing, kPlus, kCenterPtr, kPencil,
              kXCursor, kContextMenu, kVerticalText, kZoomIn, kZoomOut, kDndAsk, kColorPicker);

// The order of the rows is part of the result, as a scheme lists its roles by position. Keep the
// size in step with the rows: a larger number would compile and leave empty roles at the end.
const std::array<WindowsRole, 15> kWindowsRoles = {{
    {"Arrow", {"left_ptr"}},
    {"Help", {"question_arrow"}},
    {"AppStarting", {"left_ptr_watch"}},
    {"Wait", {"watch"}},
    {"Crosshair", {"crosshair", "cross", "tcross"}},
    {"IBeam", {"xterm"}},
    {"NWPen", {"pencil"}},
    {"No", {"not-allowed"}},
    {"SizeNS", {"sb_v_double_arrow"}},
    {"SizeWE", {"sb_h_double_arrow"}},
    {"SizeNWSE", {"bd_double_arrow"}},
    {"SizeNESW", {"fd_double_arrow"}},
    {"SizeAll", {"fleur", "move"}},
    {"UpArrow", {"center_ptr", "sb_up_arrow"}},
    {"Hand", {"hand2"}},
}};

}  // namespace

std::span<const NameGroup> cursor_name_groups() {
  // The core names that stand alone are one group each, built once.
  static const std::vector<NameGroup> all = [] {
    // The shared groups come first, 39 of them, then one for each of the 50 lone names, which
    // makes 89.
    std::vector<NameGroup> groups(kGroups.begin(), kGroups.end());
    // The reference matters: the one-name span points at the element in kCoreAlone, while a copy
    // would leave it pointing at a loop variable that is gone.
    for (const N& name : kCoreAlone) groups.push_back(NameGroup(&name, 1));
    return groups;
  }();
  return all;
}

// The match is exact, so "Left_Ptr" finds nothing. No listed group is empty, so an empty span can
// only mean that the name is unknown, which is what is_standard_name() relies on.
NameGroup group_of(std::string_view name) {
  for (const NameGroup& group : cursor_name_groups())
    for (const N& member : group)
      if (member == name) return group;
  return {};
}

std::optional<std::string_view> standard_spelling(std::string_view name) {
  // The casts keep a char with a negative value out of tolower(), whose behaviour is undefined for
  // it.
  const auto same = [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  };
  // Giving equal() both ends makes the lengths count: "left_ptr" does not match the start of
  // "left_ptr_watch", and an empty name matches nothing.
  for (const NameGroup& group : cursor_name_groups())
    for (const N& member : group)
      if (std::equal(member.begin(), member.end(), name.begin(), name.end(), same)) return member;
  return std::nullopt;
}

std::span<const WindowsRole> windows_roles() { return kWindowsRoles; }

}  // namespace glyphtool
