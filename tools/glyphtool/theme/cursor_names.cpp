#include "tools/glyphtool/theme/cursor_names.h"

#include <array>

namespace glyphtool {

namespace {

using N = std::string_view;

// Pictures several names share. The X core names come first in their group.
constexpr std::array<N, 5> kLeftPtr = {"left_ptr", "default", "arrow", "top_left_arrow", "left_arrow"};
constexpr std::array<N, 5> kHand2 = {"hand2", "pointer", "hand1", "pointing_hand", "hand"};
constexpr std::array<N, 3> kXterm = {"xterm", "text", "ibeam"};
constexpr std::array<N, 2> kWatch = {"watch", "wait"};
constexpr std::array<N, 3> kLeftPtrWatch = {"left_ptr_watch", "progress", "half-busy"};
constexpr std::array<N, 4> kQuestionArrow = {"question_arrow", "help", "whats_this", "left_ptr_help"};
constexpr std::array<N, 1> kCrosshair = {"crosshair"};
constexpr std::array<N, 3> kFleur = {"fleur", "all-scroll", "size_all"};
constexpr std::array<N, 2> kMove = {"move", "dnd-move"};
constexpr std::array<N, 4> kVDoubleArrow = {"sb_v_double_arrow", "ns-resize", "size_ver", "v_double_arrow"};
constexpr std::array<N, 4> kHDoubleArrow = {"sb_h_double_arrow", "ew-resize", "size_hor", "h_double_arrow"};
constexpr std::array<N, 3> kBdDoubleArrow = {"bd_double_arrow", "nwse-resize", "size_fdiag"};
constexpr std::array<N, 3> kFdDoubleArrow = {"fd_double_arrow", "nesw-resize", "size_bdiag"};
constexpr std::array<N, 2> kTopSide = {"top_side", "n-resize"};
constexpr std::array<N, 2> kBottomSide = {"bottom_side", "s-resize"};
constexpr std::array<N, 2> kLeftSide = {"left_side", "w-resize"};
constexpr std::array<N, 2> kRightSide = {"right_side", "e-resize"};
constexpr std::array<N, 2> kTopLeftCorner = {"top_left_corner", "nw-resize"};
constexpr std::array<N, 2> kTopRightCorner = {"top_right_corner", "ne-resize"};
constexpr std::array<N, 2> kBottomLeftCorner = {"bottom_left_corner", "sw-resize"};
constexpr std::array<N, 2> kBottomRightCorner = {"bottom_right_corner", "se-resize"};
constexpr std::array<N, 2> kRowResize = {"row-resize", "split_v"};
constexpr std::array<N, 2> kColResize = {"col-resize", "split_h"};
constexpr std::array<N, 4> kNotAllowed = {"not-allowed", "crossed_circle", "forbidden", "circle"};
constexpr std::array<N, 2> kNoDrop = {"no-drop", "dnd-no-drop"};
constexpr std::array<N, 3> kAlias = {"alias", "link", "dnd-link"};
constexpr std::array<N, 2> kCopy = {"copy", "dnd-copy"};
constexpr std::array<N, 2> kGrab = {"grab", "openhand"};
constexpr std::array<N, 3> kGrabbing = {"grabbing", "closedhand", "dnd-none"};
constexpr std::array<N, 2> kPlus = {"plus", "cell"};
constexpr std::array<N, 2> kCenterPtr = {"center_ptr", "up_arrow"};
constexpr std::array<N, 2> kPencil = {"pencil", "draft"};
constexpr std::array<N, 2> kXCursor = {"X_cursor", "x-cursor"};
constexpr std::array<N, 1> kContextMenu = {"context-menu"};
constexpr std::array<N, 1> kVerticalText = {"vertical-text"};
constexpr std::array<N, 1> kZoomIn = {"zoom-in"};
constexpr std::array<N, 1> kZoomOut = {"zoom-out"};
constexpr std::array<N, 1> kDndAsk = {"dnd-ask"};
constexpr std::array<N, 1> kColorPicker = {"color-picker"};

// The rest of the X core cursor font, each a picture of its own.
constexpr std::array<N, 52> kCoreAlone = {"based_arrow_down",
                                          "based_arrow_up",
                                          "boat",
                                          "bogosity",
                                          "bottom_tee",
                                          "box_spiral",
                                          "clock",
                                          "coffee_mug",
                                          "cross",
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
                                          "tcross",
                                          "top_tee",
                                          "trek",
                                          "ul_angle",
                                          "umbrella",
                                          "ur_angle"};

template <std::size_t... Sizes>
constexpr auto groups_of(const std::array<N, Sizes>&... groups) {
  return std::array<NameGroup, sizeof...(Sizes)>{NameGroup(groups)...};
}

const auto kGroups =
    groups_of(kLeftPtr, kHand2, kXterm, kWatch, kLeftPtrWatch, kQuestionArrow, kCrosshair, kFleur, kMove,
              kVDoubleArrow, kHDoubleArrow, kBdDoubleArrow, kFdDoubleArrow, kTopSide, kBottomSide, kLeftSide,
              kRightSide, kTopLeftCorner, kTopRightCorner, kBottomLeftCorner, kBottomRightCorner, kRowResize,
              kColResize, kNotAllowed, kNoDrop, kAlias, kCopy, kGrab, kGrabbing, kPlus, kCenterPtr, kPencil,
              kXCursor, kContextMenu, kVerticalText, kZoomIn, kZoomOut, kDndAsk, kColorPicker);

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
    std::vector<NameGroup> groups(kGroups.begin(), kGroups.end());
    for (const N& name : kCoreAlone) groups.push_back(NameGroup(&name, 1));
    return groups;
  }();
  return all;
}

NameGroup group_of(std::string_view name) {
  for (const NameGroup& group : cursor_name_groups())
    for (const N& member : group)
      if (member == name) return group;
  return {};
}

std::span<const WindowsRole> windows_roles() { return kWindowsRoles; }

}  // namespace glyphtool
