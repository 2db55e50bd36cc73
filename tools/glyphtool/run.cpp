#include "tools/glyphtool/run.h"

#include <new>
#include <stdexcept>

#include "files/printable_name.h"
#include "tools/glyphtool/command_line.h"
#include "tools/glyphtool/commands.h"

namespace glyphtool {

namespace {

int run_line(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const ParsedLine line = parse_command_line(args);
  switch (line.kind) {
    case ParsedLine::Kind::Help: out << help_text(); return kExitOk;
    case ParsedLine::Kind::Version: out << version_text(); return kExitOk;
    case ParsedLine::Kind::Error:
      err << "glyphtool: " << files::printable_name(line.error) << "\n";
      return kExitUsage;
    case ParsedLine::Kind::Run: break;
  }
  switch (line.options.command) {
    case Command::Convert:
    case Command::Transform: return convert_command(line.options, err);
    case Command::Show: return show_command(line.options, out, err);
    case Command::Render: return render_command(line.options, err);
    case Command::Theme: return theme_command(line.options, out, err);
    case Command::Animate: return animate_command(line.options, err);
    case Command::Extract: return extract_command(line.options, err);
    case Command::Sheet: return sheet_command(line.options, err);
  }
  return kExitFailure;
}

}  // namespace

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // Memory that runs out (a limit such as ulimit -v) ends the command as any failure
  // does: one line and status 1, and the writes stay whole or not at all.
  try {
    return run_line(args, out, err);
  } catch (const std::bad_alloc&) {
    err << "glyphtool: out of memory; nothing more written\n";
  } catch (const std::length_error&) {
    err << "glyphtool: out of memory; nothing more written\n";
  }
  return kExitFailure;
}

}  // namespace glyphtool
