// glyphtool: the batch companion of the pointer editor.

#include <iostream>
#include <string>
#include <vector>

#include "tools/glyphtool/run.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> args(argv + 1, argv + argc);
  return glyphtool::run(args, std::cout, std::cerr);
}
