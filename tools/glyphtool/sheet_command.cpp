// sheet: placeholder
#include "tools/glyphtool/commands.h"
namespace glyphtool {
int sheet_command(const Options&, std::ostream&) { return kExitFailure; }
}  // namespace glyphtool
