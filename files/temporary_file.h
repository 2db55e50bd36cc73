#pragma once
// The hidden temporary file a safe write fills before renaming it over its target.
//
// Its name is ".glyph-tmp-PID-RANDOM" (PID the writer's process id in decimal, RANDOM 16
// lower-case hexadecimal digits from the kernel's random source): short whatever the
// target's name, impossible to plant beforehand, and recognisable afterwards as a leftover
// of a writer that was killed.

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

namespace files {

inline constexpr std::string_view kTemporaryPrefix = ".glyph-tmp-";

struct Temporary {
  int fd = -1;       // open for writing; the caller closes it
  std::string path;  // the directory as given, then the name
  int error = 0;     // errno when no file could be created (fd is -1)
};

// A new temporary's name, not yet created: `kTemporaryPrefix`, the process id, "-" and the
// random digits; nothing when the kernel's random source fails (errno says why).
std::optional<std::string> temporary_name();

// Creates a new temporary in `directory` ("" for the current one, else ending in "/"),
// exclusively and without following a link, so it is never an entry that existed before.
// `mode` is the new file's permission bits before the umask.
Temporary create_temporary(const std::string& directory, mode_t mode);

// The process id in a name of exactly the temporaries' form, else nothing.
std::optional<pid_t> temporary_owner(std::string_view name);

// Removes what killed writers left in `directory` ("" or ending in "/"): entries named
// exactly as temporaries are, that are regular files of this user with one link (or
// folders of this user, a folder being written whole, removed with all they hold and
// never following a link), whose process no longer runs, and that were last changed over
// a minute ago (a writer on another machine sharing the folder may be using a process id
// unknown here). Each directory is looked at once per process; anything unexpected is
// left alone.
void remove_leftovers(const std::string& directory);

// Removes the entry `name` of the open folder `folder_fd`: a folder with everything in it,
// anything else as the entry itself. Links are removed, never followed. False when
// something could not be removed.
bool remove_tree(int folder_fd, const char* name);

}  // namespace files
