#pragma once
// The user's own folders on a Linux desktop, as the XDG user-dirs file names them
// (~/.config/user-dirs.dirs): where screenshots go and where a menu launch keeps files.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"

namespace platform {

// The folder the line `XDG_<key>_DIR="..."` of a user-dirs file names, with `$HOME`
// taken as `home`; nothing when the file has no such line or the line names a
// relative path.
std::optional<std::filesystem::path> user_dir_from_file(std::string_view file_text, std::string_view key,
                                                        const std::filesystem::path& home);

// The user's home folder: HOME when it is an absolute path, else the one the password
// database names for the user; a one-line message when neither is absolute.
base::Result<std::filesystem::path> home_dir();

// The user's folder for `key` ("PICTURES", "DOCUMENTS"): the environment's
// XDG_<key>_DIR when set, else the user-dirs file's line, else HOME/`fallback`.
// Reads HOME and XDG_CONFIG_HOME; nothing is created. A one-line message when the
// folder depends on a home folder there is none of.
base::Result<std::filesystem::path> user_dir(std::string_view key, std::string_view fallback);

// Where screenshots go: the pictures folder (~/Pictures when none is set).
base::Result<std::filesystem::path> pictures_dir();

// The folder a menu launch works in: GLYPHWRANGLER in the documents folder
// (~/Documents/GLYPHWRANGLER when none is set).
base::Result<std::filesystem::path> user_files_dir();

}  // namespace platform
