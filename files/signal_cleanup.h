#pragma once
// Temporaries that an interrupted program leaves behind, removed as it ends.

#include <string>

namespace files {

// From now on SIGINT and SIGTERM first remove every temporary file still being written,
// then end the program by the same signal (so the caller sees it was interrupted). Files
// already renamed into place stay; a signal ignored when this is called stays ignored.
// Called once, early, by a program with one thread; a program with signal handlers of its
// own (SDL's) does not call it.
void remove_temporaries_on_signals();

// From now on a file-size limit (ulimit -f) makes the write that passes it fail with
// EFBIG, which the writer reports, instead of killing the program with SIGXFSZ.
void ignore_file_size_signal();

// The list the signal handler removes, latest first (a folder is removed once empty). The
// safe write adds each temporary from just before its creation until it is renamed or
// removed, and a folder written whole its folder and every entry in it; the two signals
// are held back while the list changes, so the handler always sees it whole.
void register_temporary(const std::string& path);
void unregister_temporary(const std::string& path);

// Removes, as the signal handler would, every temporary still listed, and empties the
// list: for a program that ends early on a failure no writer could report (memory that
// ran out in the middle of a write).
void remove_listed_temporaries();

}  // namespace files
