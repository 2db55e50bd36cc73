#pragma once
// The whole program behind main(), with its streams passed in so tests can run it.

#include <ostream>
#include <string>
#include <vector>

namespace glyphtool {

// `args` without the program name. Returns the exit status.
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace glyphtool
