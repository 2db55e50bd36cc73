#include "tools/glyphtool/run.h"

#include <new>
#include <stdexcept>

#include "files/printable_name.h"
#include "files/signal_cleanup.h"
#include "tools/glyphtool/command_line.h"
#include "tools/glyphtool/commands.h"
#include "tools/glyphtool/standard_output.h"

namespace glyphtool {

namespace {

int run_parsed(const ParsedLine& line, std::ostream& out, std::ostream& err) {
  switch (line.kind) {
    case ParsedLine::Kind::Help:
      out << (line.help_for ? help_text(*line.help_for) : help_text());
      return kExitOk;
    case ParsedLine::Kind::Version: out << version_text(); return kExitOk;
    case ParsedLine::Kind::Error:
      err << "glyphtool: " << files::printable_name(line.error) << "\n";
      return kExitUsage;
    case ParsedLine::Kind::Run: break;
  }
  switch (line.options.command) {
    case Command::Convert:
    case Command::Transform: return convert_command(line.options, out, err);
    case Command::Show: return show_command(line.options, out, err);
    case Command::Render: return render_command(line.options, out, err);
    case Command::Theme: return theme_command(line.options, out, err);
    case Command::Animate: return animate_command(line.options, out, err);
    case Command::Extract: return extract_command(line.options, err);
    case Command::Sheet: return sheet_command(line.options, out, err);
  }
  return kExitFailure;
}

}  // namespace

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // Memory that runs out (a limit such as ulimit -v) ends the command as any failure
  // does: one line and status 1, and the writes stay whole or not at all.
  int status = kExitFailure;
  try {
    status = run_parsed(parse_command_line(args), out, err);
  } catch (const std::bad_alloc&) {
    files::remove_listed_temporaries();
    err << "glyphtool: out of memory; nothing more written\n";
  } catch (const std::length_error&) {
    files::remove_listed_temporaries();
    err << "glyphtool: out of memory; nothing more written\n";
  }
  // Whatever went to standard output is flushed here, so that a full disk or a closed
  // pipe is a failure like any other instead of a silent loss at exit.
  out.flush();
  if (!out) {
    const std::string why = write_failure_reason(out);
    err << "glyphtool: standard output: cannot write" << (why.empty() ? "" : ": ") << why << "\n";
    if (status == kExitOk) status = kExitFailure;
  }
  return status;
}

}  // namespace glyphtool
