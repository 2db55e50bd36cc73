#pragma once
// A folder written whole or not at all, as the safe write writes a file.
//
// Every entry is made new in a hidden temporary folder beside the target (a name nobody
// could have planted, see temporary_file.h), flushed to the disk, and the finished folder
// then put in place by one rename, exchanged for the old folder, which is removed only
// then. A reader sees the old folder or the complete new one; a failure or a signal leaves
// the old one as it was. Nothing in the old folder or planted in its place is followed or
// written into: a link at the target is replaced (the link, never what it leads to).

#include <span>
#include <string>
#include <string_view>

#include "base/result.h"

namespace files {

struct FolderEntry {
  // Relative to the folder, "/" between the names of its sub-folders, which are made as
  // they are first named; no empty names, "." or "..".
  std::string path;
  std::string_view bytes;   // a file's content, owned by the caller until the call returns
  std::string link_target;  // not empty: a symbolic link to this, and no bytes
};

struct FolderRules {
  // The names an old folder at the target may hold: it is replaced only then, so that a
  // folder of the user's own is never swept away by mistake.
  std::span<const std::string_view> replaceable;
  // Why another name stops the replacement, after "holds 'NAME', ", e.g. "which is no
  // part of a cursor theme".
  std::string_view foreign_entry_why;
};

// Writes the folder `name` inside `parent` (an existing folder, followed when it is a
// link, as the user named it). Replaces an old folder of that name as the rules allow,
// or a link; anything else there is refused. A failure is one line: the folder's name
// (escaped as printable_name does), a colon, and why.
base::Result<void> write_folder(const std::string& parent, const std::string& name,
                                std::span<const FolderEntry> entries, const FolderRules& rules);

}  // namespace files
