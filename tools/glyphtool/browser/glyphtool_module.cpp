// glyphtool as a module of the theme panel's page (browser build only). The page calls
// glyphtool_call with the arguments a command line would give, one a line, on files it
// put into the module's own in-memory folders, and reads both streams afterwards; the
// commands are the very ones of the command line, so a theme made in the page is the
// theme the command makes.
#include <emscripten.h>

#include <new>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/glyphtool/formats/animation_loading.h"
#include "tools/glyphtool/run.h"
#include "tools/glyphtool/theme/cursor_argument.h"
#include "tools/glyphtool/theme/cursor_names.h"

namespace {

// What the last call left for the page to read. The page makes one call at a time.
struct LastCall {
  std::string out;
  std::string err;
  std::string text;  // the answer of the calls that return text
};
LastCall& last_call() {
  static LastCall call;
  return call;
}

std::vector<std::string> lines_of(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const auto end = text.find('\n');
    lines.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// A string as a JSON string: the names are letters and digits, but a quote or a
// backslash must never end the page's parse.
std::string json_string(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

}  // namespace

extern "C" {

// Runs glyphtool with these arguments (one a line) and returns its exit status.
EMSCRIPTEN_KEEPALIVE int glyphtool_call(const char* arguments) {
  std::ostringstream out, err;
  int status = 1;
  try {
    status = glyphtool::run(lines_of(arguments), out, err);
  } catch (const std::bad_alloc&) {
    err << "glyphtool: out of memory\n";
  }
  last_call().out = out.str();
  last_call().err = err.str();
  return status;
}

EMSCRIPTEN_KEEPALIVE const char* glyphtool_out() { return last_call().out.c_str(); }
EMSCRIPTEN_KEEPALIVE const char* glyphtool_err() { return last_call().err.c_str(); }

// The standard cursor names in the alias table's groups, as a JSON array of arrays.
EMSCRIPTEN_KEEPALIVE const char* glyphtool_cursor_groups() {
  std::string json = "[";
  for (const glyphtool::NameGroup group : glyphtool::cursor_name_groups()) {
    json += json.size() > 1 ? ",[" : "[";
    for (std::size_t i = 0; i < group.size(); ++i) json += (i > 0 ? "," : "") + json_string(group[i]);
    json += "]";
  }
  last_call().text = json + "]";
  return last_call().text.c_str();
}

// The cursor name the theme command gives the file at `path` when it is named alone:
// its file name's standard spelling, or the standard name its data file holds, or the
// file name in lower case. Empty when the file is no shape glyphtool reads.
EMSCRIPTEN_KEEPALIVE const char* glyphtool_suggested_name(const char* path) {
  last_call().text.clear();
  if (!glyphtool::load_animation(path, std::nullopt, std::nullopt)) return "";
  auto cursor = glyphtool::parse_cursor_argument(path);
  if (!cursor) return "";
  glyphtool::name_by_content(*cursor);
  last_call().text = cursor->name;
  return last_call().text.c_str();
}

}  // extern "C"
