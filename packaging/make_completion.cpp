// Build-time tool: writes glyphtool's bash completion, made from the command line's own
// tables (its commands, its options, which command takes which, and the form names), so
// that the completion offers exactly what the parser accepts.
// Usage: make_completion OUT

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/glyphtool/command_line.h"
#include "tools/glyphtool/formats/form_choice.h"

namespace {

using glyphtool::Command;

// What the value after an option is, for offering it: a form name, a folder, a file, or
// something the user types (a name, numbers), for which nothing is offered.
enum class ValueKind { Form, Folder, File, Typed };

// An option not listed here counts as Typed, so a new one that takes a form, folder or file must
// be added, or the completion offers nothing for its value.
ValueKind value_kind(std::string_view option) {
  if (option == "--from" || option == "--to") return ValueKind::Form;
  if (option == "--out-dir") return ValueKind::Folder;
  if (option == "--out" || option == "--theme-file") return ValueKind::File;
  return ValueKind::Typed;
}

std::string joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
  return text;
}

// The script is built in the order bash runs it: find the current and previous words, offer a
// value if the previous word is an option that takes one, else find the command, choose its
// options, and offer those or file names.
std::string completion_script() {
  // The forms as form_list() gives them, "txt, bas, ...".
  std::vector<std::string> forms;
  const std::string_view list = glyphtool::form_list();
  for (std::size_t start = 0; start < list.size();) {
    const std::size_t comma = list.find(',', start);
    // For "txt, bas" the first pass takes "txt" and moves start to 5. There no comma is found, and
    // the huge count that results makes substr take the rest, "bas".
    forms.emplace_back(list.substr(start, comma - start));
    if (comma == std::string_view::npos) break;
    start = list.find_first_not_of(' ', comma + 1);
  }

  std::vector<std::string> commands;
  for (const Command command : glyphtool::command_list())
    commands.push_back(glyphtool::command_name(command));

  // For "--to=ba" bash holds the words "--to", "=" and "ba": prev is "=", so the option is fetched
  // from two words back. With the cursor right after "=", prev is the option already and only cur
  // needs emptying.
  std::string script =
      "# bash completion for glyphtool: its commands, each command's options and the forms\n"
      "# --from and --to take. Made at build time from glyphtool's own command-line tables.\n"
      "_glyphtool() {\n"
      "  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}\n"
      "  # --option=value: bash splits the word at '=', so cur is '=' itself or the value\n"
      "  # after it.\n"
      "  if [[ $cur == = ]]; then\n"
      "    cur=\n"
      "  elif [[ $prev == = ]]; then\n"
      "    prev=${COMP_WORDS[COMP_CWORD - 2]}\n"
      "  fi\n";
  script += "  case $prev in\n";
  // The forms go between single quotes and compgen splits them at spaces, so a form name must
  // contain neither.
  const std::pair<ValueKind, std::string> kOffers[] = {
      {ValueKind::Form, "COMPREPLY=($(compgen -W '" + joined(forms) + "' -- \"$cur\"))"},
      {ValueKind::Folder, "compopt -o filenames; COMPREPLY=($(compgen -d -- \"$cur\"))"},
      {ValueKind::File, "compopt -o filenames; COMPREPLY=($(compgen -f -- \"$cur\"))"},
      {ValueKind::Typed, "COMPREPLY=()"},
  };
  // Each kind becomes one case branch, such as "--from|--to)". A kind that no option has is left
  // out, since a branch without a pattern would be a syntax error in bash.
  for (const auto& [kind, offer] : kOffers) {
    std::string pattern;
    for (const auto& spelling : glyphtool::option_spellings())
      if (spelling.takes_value && value_kind(spelling.name) == kind)
        pattern += (pattern.empty() ? "" : "|") + std::string(spelling.name);
    if (!pattern.empty()) script += "    " + pattern + ")\n      " + offer + "\n      return ;;\n";
  }
  // Reached only when the previous word takes no value, because the branches above return. The
  // search stops before the word under the cursor, so a command still being typed is completed
  // from the command names.
  script +=
      "  esac\n"
      "  # The command is the first word that is no option (-q may come before it).\n"
      "  local command= i\n"
      "  for ((i = 1; i < COMP_CWORD; i++)); do\n"
      "    case ${COMP_WORDS[i]} in\n"
      "      -*) ;;\n"
      "      *) command=${COMP_WORDS[i]}; break ;;\n"
      "    esac\n"
      "  done\n"
      "  local options\n"
      "  case $command in\n"
      "    '')\n"
      "      COMPREPLY=($(compgen -W '" +
      joined(commands) +
      " -q --quiet -h --help -V --version' -- \"$cur\"))\n"
      "      return ;;\n";
  for (const Command command : glyphtool::command_list()) {
    std::vector<std::string> options;
    for (const auto& spelling : glyphtool::option_spellings())
      if (glyphtool::option_fits(spelling.name, command)) options.emplace_back(spelling.name);
    // Added outside the option_fits test, so the list is never empty even for a command that takes
    // no options.
    options.emplace_back("--help");
    script += "    " + glyphtool::command_name(command) + ") options='" + joined(options) + "' ;;\n";
  }
  // An unknown command returns with nothing offered. After a known one, a word starting with "-"
  // is completed from its options and any other word as a file name.
  script +=
      "    *) return ;;\n"
      "  esac\n"
      "  if [[ $cur == -* ]]; then\n"
      "    COMPREPLY=($(compgen -W \"$options\" -- \"$cur\"))\n"
      "  else\n"
      "    compopt -o filenames\n"
      "    COMPREPLY=($(compgen -f -- \"$cur\"))\n"
      "  fi\n"
      "}\n"
      "complete -F _glyphtool glyphtool\n";
  return script;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_completion OUT\n";
    return 2;
  }
  std::ofstream out(argv[1], std::ios::binary);
  out << completion_script();
  // Closed before the test because buffered text may reach the disk only now, and a failure then
  // shows in the stream's state. A failed open shows there as well, so one test covers both.
  out.close();
  if (!out) {
    std::cerr << "make_completion: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
