#pragma once
// The standard cursor names desktops ask a theme for: the freedesktop names, the X core
// cursor font's names, and the other names toolkits use for the same pictures. Names
// that mean one picture form a group; a theme that has one of them links the rest to it.

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace glyphtool {

// The group's first name is the X core name where there is one.
using NameGroup = std::span<const std::string_view>;

// Every group, in a fixed order.
std::span<const NameGroup> cursor_name_groups();

// The group holding `name`, or an empty span for a name no desktop asks for.
NameGroup group_of(std::string_view name);

inline bool is_standard_name(std::string_view name) { return !group_of(name).empty(); }

// The standard name that `name` spells in another letter case (X_CURSOR is X_cursor),
// or nothing when it spells none.
std::optional<std::string_view> standard_spelling(std::string_view name);

// The Windows pointer roles in the order a scheme lists them, each with the names whose
// picture fills it, best first.
struct WindowsRole {
  std::string_view role;
  std::vector<std::string_view> names;
};
std::span<const WindowsRole> windows_roles();

}  // namespace glyphtool
