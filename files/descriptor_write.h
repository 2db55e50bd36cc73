#pragma once
// Writing bytes to an open descriptor, whole: the safe write's temporaries, the outputs it
// writes into as they are, and the folder writer's new files all go through it.

#include <string_view>

namespace files {

// Writes every byte, going on after a short write or a signal; false (errno set) when
// the descriptor refuses the rest.
bool write_all(int fd, std::string_view bytes);

}  // namespace files
