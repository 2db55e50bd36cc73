// glyphtool: the batch companion of the pointer editor.

#include <iostream>
#include <string>
#include <vector>

#include "files/signal_cleanup.h"
#include "tools/glyphtool/run.h"
#include "tools/glyphtool/standard_output.h"

int main(int argc, char** argv) {
  // An interrupted batch leaves no temporary behind, and a file-size limit is a failed
  // write like any other.
  files::remove_temporaries_on_signals();
  files::ignore_file_size_signal();
  const std::vector<std::string> args(argv + 1, argv + argc);
  glyphtool::FdOutput standard_output(1);
  std::ostream out(&standard_output);
  return glyphtool::run(args, out, std::cerr);
}
