// glyphtool: the batch companion of the pointer editor.

#include <iostream>
#include <string>
#include <vector>

#include "files/signal_cleanup.h"
#include "tools/glyphtool/run.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  // An interrupted batch leaves no temporary behind, and a file-size limit is a failed
  // write like any other.
  files::remove_temporaries_on_signals();
  files::ignore_file_size_signal();
  const std::vector<std::string> args(argv + 1, argv + argc);
  return glyphtool::run(args, std::cout, std::cerr);
}
