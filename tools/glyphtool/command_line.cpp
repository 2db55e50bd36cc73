/*
 * Turns the argument list into either a ready Options value, a request for help or version, or one
 * error text. The main loop sorts arguments into files and options, checks each option against the
 * table and the command, and stores its value; only then are the file names and the combination of
 * options judged as a whole. The helpers report trouble as a string in which empty means success,
 * and the first non-empty one ends the parse. The order matters, since the last check indexes file
 * names whose number the check before it has established.
 */
#include "tools/glyphtool/command_line.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <set>

#include "tools/glyphtool/formats/animation.h"
#include "tools/glyphtool/formats/file_access.h"
#include "tools/glyphtool/formats/scaling.h"

namespace glyphtool {

namespace {

using Kind = ParsedLine::Kind;

// An error carries no options, so a half-filled Options never reaches the caller.
ParsedLine failure(std::string why) { return {Kind::Error, {}, std::move(why), {}}; }

// The whole text must be one decimal int: "-3" passes, while "", "12px", "+5" and a number too
// large for int give nothing.
std::optional<int> integer(std::string_view text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// "X,Y" with both integers.
std::optional<std::pair<int, int>> pair_of(std::string_view text) {
  // The first comma splits the text, so "1,2,3" fails because "2,3" is no integer.
  const auto comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const auto first = integer(text.substr(0, comma));
  const auto second = integer(text.substr(comma + 1));
  if (!first || !second) return std::nullopt;
  return std::pair{*first, *second};
}

// The map is sorted by name, and command_list passes that order on: animate, convert, extract and
// so on up to transform.
const std::map<std::string_view, Command> kCommands = {
    {"convert", Command::Convert},     {"show", Command::Show},   {"render", Command::Render},
    {"transform", Command::Transform}, {"theme", Command::Theme}, {"animate", Command::Animate},
    {"extract", Command::Extract},     {"sheet", Command::Sheet}};

// The options of the commands that make themes and their parts, each its own set.
const std::map<Command, std::set<std::string_view>> kThemeCommandOptions = {
    {Command::Theme,
     {"--name", "--out", "--sizes", "--windows", "--install", "--inverted", "--from", "--hot", "--force",
      "--title", "--inherits", "--theme-file"}},
    {Command::Animate, {"--delay", "--sizes", "--inverted", "--from", "--hot", "--force"}},
    {Command::Extract, {"--out-dir", "--force"}},
    {Command::Sheet, {"--out", "--from", "--hot", "--force"}}};

// Every long option the parser knows, and whether a value follows it (in the next
// argument or after '='). The bash completion is made from this table too.
constexpr std::array<OptionSpelling, 26> kOptions = {{
    {"--from", true},     {"--to", true},      {"--name", true},       {"--out-dir", true},
    {"--hot", true},      {"--size", true},    {"--sizes", true},      {"--delay", true},
    {"--out", true},      {"--title", true},   {"--inherits", true},   {"--theme-file", true},
    {"--inverted", true}, {"--scale", true},   {"--background", true}, {"--mark-hot", false},
    {"--force", false},   {"--quiet", false},  {"--windows", false},   {"--install", false},
    {"--flip-h", false},  {"--flip-v", false}, {"--rotate", true},     {"--shift", true},
    {"--invert", false},  {"--fit", false},
}};

// The name must match exactly; abbreviations are not completed. The pointer leads into the
// constant table, so it stays valid, and is null for an unknown option.
const OptionSpelling* known_option(std::string_view option) {
  const auto known = std::find_if(kOptions.begin(), kOptions.end(),
                                  [&](const OptionSpelling& spelling) { return spelling.name == option; });
  return known == kOptions.end() ? nullptr : &*known;
}

// A writing option that the output's form would not use is refused: it would be dropped
// without a word (a .c file has no sizes). Called once the files have been checked.
std::string check_writing_options(const Options& o, const std::set<std::string, std::less<>>& given) {
  // The form stays empty for commands other than convert, transform and animate, which ends the
  // check. files[1] is read only when --to is missing, and check_files has by then made sure that
  // there are exactly two names.
  std::optional<Form> form;
  if (o.command == Command::Convert || o.command == Command::Transform)
    form = o.to ? o.to : form_of_path(o.files[1]);
  else if (o.command == Command::Animate)
    form = form_of_path(o.files[0]) == Form::Ani ? Form::Ani : Form::Xcursor;
  if (!form) return {};
  if (*form == Form::Cur && given.contains("--size") && given.contains("--sizes"))
    return "--size puts the shape into the corner of one .cur image, --sizes scales it to each size: give "
           "one";
  for (const std::string_view option : {"--name", "--size", "--sizes", "--inverted"})
    if (given.contains(option) && !form_takes_option(*form, option))
      return std::string(option) + " does not go with the " + std::string(form_name(*form)) +
             " form (it goes with " + forms_taking_option(option) + ")";
  return {};
}

}  // namespace

// Comes out in alphabetical order of the names, whatever the order of the enum.
std::vector<Command> command_list() {
  std::vector<Command> commands;
  for (const auto& [name, command] : kCommands) commands.push_back(command);
  return commands;
}

std::span<const OptionSpelling> option_spellings() { return kOptions; }

// Searches the table backwards, by value. The last return serves only a value that the table does
// not hold.
std::string command_name(Command command) {
  for (const auto& [name, c] : kCommands)
    if (c == command) return std::string(name);
  return "convert";
}

// Expects a known option and says whether this command accepts it. A new option needs a place here
// or in the theme command sets as well as in kOptions, or it is refused for every command.
bool option_fits(std::string_view option, Command command) {
  // Every command may be quiet, and every one that reads shapes may fit them (extract
  // does, from a theme folder).
  if (option == "--quiet" || option == "--fit") return true;
  // For these commands their own set is the final word, and the general rules below are not
  // reached. That is why extract refuses --from, although the rule further down accepts it without
  // looking at the command.
  if (const auto own = kThemeCommandOptions.find(command); own != kThemeCommandOptions.end())
    return own->second.contains(option);
  static const std::set<std::string_view> kWriting = {"--name", "--to",    "--out-dir",
                                                      "--size", "--sizes", "--inverted"};
  static const std::set<std::string_view> kSteps = {"--flip-h", "--flip-v", "--rotate", "--shift",
                                                    "--invert"};
  static const std::set<std::string_view> kPicture = {"--scale", "--background", "--mark-hot"};
  // Only convert, show, render and transform get this far, and each of them reads a shape.
  if (option == "--from" || option == "--hot") return true;
  if (option == "--to" && command == Command::Render) return true;  // only "png", checked below
  // Show is the one command left here that names no output file.
  if (option == "--force") return command != Command::Show;
  if (kWriting.contains(option)) return command == Command::Convert || command == Command::Transform;
  if (kSteps.contains(option)) return command == Command::Transform;
  if (kPicture.contains(option)) return command == Command::Render;
  return false;
}

namespace {

// An unknown option counts as taking no value; the parser has turned those away before it asks.
bool takes_value(std::string_view option) {
  const OptionSpelling* known = known_option(option);
  return known != nullptr && known->takes_value;
}

// One option with its value into the options; an error text when the value is wrong.
std::string take_option(std::string_view option, const std::string& value, Options& o) {
  // The common part of the message is made once, and each branch adds the range it accepts.
  const std::string bad = "bad value '" + value + "' for " + std::string(option);
  if (option == "--name") {
    o.name = value;
  } else if (option == "--from" || option == "--to") {
    const auto form = form_named(value);
    if (!form)
      return "unknown form '" + value + "' for " + std::string(option) +
             " (forms: " + std::string(form_list()) + ")";
    (option == "--from" ? o.from : o.to) = *form;
  } else if (option == "--out-dir") {
    // An empty value, as in --out-dir= or an empty argument, is refused here so that later code
    // can take a given folder as named.
    if (value.empty()) return bad;
    o.out_dir = value;
  } else if (option == "--size") {
    const auto size = integer(value);
    if (!size || (*size != 16 && *size != 32)) return bad + " (16 or 32)";
    o.cur_size = *size;
  } else if (option == "--sizes") {
    o.sizes_given = true;
    // The list starts afresh, so the sizes given replace the defaults, and a second --sizes
    // replaces the first instead of adding to it.
    o.xcursor_sizes.clear();
    std::string_view rest = value;
    while (true) {
      // With no comma left, substr takes all the rest, and the loop ends after that item. An empty
      // item, as in "24,,32" or "24,", is no integer and fails the whole option.
      const auto comma = rest.find(',');
      const auto size = integer(rest.substr(0, comma));
      if (!size || !is_pointer_size(*size)) return bad + " (sizes 16 to 256, e.g. 24,32,48)";
      // Repeats are dropped and the first place is kept: "32,24,32" becomes 32, 24.
      if (std::find(o.xcursor_sizes.begin(), o.xcursor_sizes.end(), *size) == o.xcursor_sizes.end())
        o.xcursor_sizes.push_back(*size);
      if (comma == std::string_view::npos) break;
      rest.remove_prefix(comma + 1);
    }
  } else if (option == "--inverted") {
    if (value == "black")
      o.inverted = InvertedAs::Black;
    else if (value == "white")
      o.inverted = InvertedAs::White;
    else if (value == "transparent")
      o.inverted = InvertedAs::Transparent;
    else
      return bad + " (black, white or transparent)";
  } else if (option == "--hot") {
    // The range is that of a 16x16 shape, counted from 0.
    const auto xy = pair_of(value);
    if (!xy || xy->first < 0 || xy->first > 15 || xy->second < 0 || xy->second > 15)
      return bad + " (X,Y, each 0..15)";
    o.hot = PixelOffset{xy->first, xy->second};
  } else if (option == "--scale") {
    const auto scale = integer(value);
    if (!scale || *scale < 1 || *scale > kLargestScale)
      return bad + " (1.." + std::to_string(kLargestScale) + ")";
    o.scale = *scale;
  } else if (option == "--background") {
    if (value == "checker")
      o.background = Background::Checker;
    else if (value == "light")
      o.background = Background::Light;
    else if (value == "dark")
      o.background = Background::Dark;
    else
      return bad + " (checker, light or dark)";
  } else if (option == "--mark-hot") {
    o.mark_hot = true;
  } else if (option == "--force") {
    o.force = true;
  } else if (option == "--quiet") {
    o.quiet = true;
  } else if (option == "--fit") {
    o.fit = true;
  } else if (option == "--out") {
    if (value.empty()) return bad;
    o.out = value;
  } else if (option == "--windows") {
    o.windows = true;
  } else if (option == "--install") {
    o.install = true;
  } else if (option == "--title") {
    if (value.empty()) return bad;
    o.title = value;
  } else if (option == "--inherits") {
    o.inherits = value;  // empty: no fallback
  } else if (option == "--theme-file") {
    if (value.empty()) return bad;
    o.theme_file = value;
  } else if (option == "--delay") {
    // The lower bound is checked while the value is still signed, so the cast below cannot turn a
    // negative number into a huge delay.
    const auto delay = integer(value);
    if (!delay || *delay < 1 || *delay > static_cast<int>(kLongestDelayMs))
      return bad + " (milliseconds, 1.." + std::to_string(kLongestDelayMs) + ")";
    o.delay_ms = static_cast<std::uint32_t>(*delay);
  } else if (option == "--rotate") {
    const auto degrees = integer(value);
    if (!degrees || (*degrees != 90 && *degrees != 180 && *degrees != 270)) return bad + " (90, 180 or 270)";
    // Steps are appended in the order of the command line and a repeated one is kept, so "--rotate
    // 90 --flip-h" and "--flip-h --rotate 90" are different lists.
    o.steps.push_back({TransformKind::Rotate, *degrees, 0});
  } else if (option == "--shift") {
    // Negative distances are allowed, so "-1,2" gives the step -1, 2.
    const auto d = pair_of(value);
    if (!d) return bad + " (DX,DY)";
    o.steps.push_back({TransformKind::Shift, d->first, d->second});
  } else if (option == "--flip-h") {
    o.steps.push_back({TransformKind::FlipH});
  } else if (option == "--flip-v") {
    o.steps.push_back({TransformKind::FlipV});
  } else if (option == "--invert") {
    o.steps.push_back({TransformKind::Invert});
  }
  return {};
}

// Where "-" (standard input or output) can make no sense: read twice, a folder, a batch
// whose output names come from the inputs' names, or an XBM pair in one stream.
std::string check_standard_streams(const Options& o) {
  // True when the files are meant as one input and one output, not as a batch for a folder.
  const bool single_pair = (o.command == Command::Convert || o.command == Command::Transform) && !o.out_dir;
  // Which of the files is the output, if one is.
  const std::size_t output = single_pair || o.command == Command::Render ? 1
                             : o.command == Command::Animate             ? 0
                                                                         : o.files.size();
  // Only inputs are counted, so "convert - -" has one and passes this test, while "sheet - -" has
  // two and is refused. For commands without an output among the files, the output index is the
  // file count, which no file matches.
  std::size_t inputs = 0;
  for (std::size_t i = 0; i < o.files.size(); ++i)
    if (i != output && is_standard_stream(o.files[i])) ++inputs;
  if (inputs > 1) return "- (standard input) can be read only once";
  if ((o.out_dir && is_standard_stream(*o.out_dir)) ||
      (o.command == Command::Theme && o.out && is_standard_stream(*o.out)))
    return "- (standard output) is no folder; name one";
  if (o.out_dir && inputs > 0 && (o.command == Command::Convert || o.command == Command::Transform))
    return "- (standard input) gives no name for a file in --out-dir; convert it on its own";
  // The number of files has not been checked yet at this point, so it is tested here before
  // files[1] is read.
  if (single_pair && o.files.size() == 2 && is_standard_stream(o.files[1])) {
    // "-" has no extension to tell the form from.
    if (!o.to) return "- (standard output) needs --to FORM";
    if (*o.to == Form::Xbm)
      return "the xbm form is two files (the bitmap and its mask), which standard output cannot take";
  }
  return {};
}

// How many file names each command wants.
std::string check_files(const Options& o) {
  // The streams are checked first, so a misplaced "-" is reported before a wrong number of files.
  if (const std::string why = check_standard_streams(o); !why.empty()) return why;
  const std::size_t n = o.files.size();
  switch (o.command) {
    case Command::Show: return n == 1 ? std::string() : "show takes one input file";
    case Command::Render:
      // An explicit --to is accepted by render only when it names the form it writes anyway.
      if (o.to && *o.to != Form::Png) return "render writes PNG only; --to takes png alone here";
      if (n != 2) return "render takes an input file and an output .png";
      // PNG bytes under a name that says another form would mislead every later reader
      // of the file; --to png says the user means it.
      if (const auto named = form_of_path(o.files[1]); !o.to && named && *named != Form::Png)
        return o.files[1] + ": render writes PNG, but ." + std::string(form_name(*named)) + " names the " +
               std::string(form_name(*named)) + " form; name the output .png, or give --to png";
      return {};
    case Command::Theme:
      if (!o.name) return "theme needs --name NAME";
      if (!o.out && !o.install) return "theme needs --out DIR or --install (or both)";
      // A theme file can stand in for cursors on the command line, so no names are needed beside
      // it.
      return n >= 1 || o.theme_file ? std::string()
                                    : "theme needs at least one cursor: CURSOR=FILE, FILE, or --theme-file";
    case Command::Animate:
      if (!o.delay_ms) return "animate needs --delay MS";
      // The count includes OUT, so two names mean one frame.
      return n >= 2 ? std::string() : "animate takes OUT and at least one FRAME";
    case Command::Extract:
      if (!o.out_dir) return "extract needs --out-dir DIR";
      return n == 1 ? std::string() : "extract takes one Xcursor file";
    case Command::Sheet:
      if (!o.out) return "sheet needs --out SHEET.png";
      return n >= 1 ? std::string() : "sheet takes at least one input file";
    case Command::Convert:
    case Command::Transform: {
      const std::string name = command_name(o.command);
      // This comes before the file count, so a transform without steps gets this message even when
      // its files are wrong too.
      if (o.command == Command::Transform && o.steps.empty())
        return "transform needs at least one of --flip-h, --flip-v, --rotate, --shift, --invert";
      if (o.out_dir) {
        if (n == 0) return name + " --out-dir needs at least one input file";
        if (!o.to) return name + " --out-dir needs --to FORM";
        // One name cannot serve several outputs.
        if (o.name && n > 1) return "--name goes with a single input file";
        return {};
      }
      if (n != 2) return name + " takes IN OUT, or IN... --to FORM --out-dir DIR";
      // With two plain names the output's form must come from --to or from its extension; "out"
      // alone gives neither.
      if (!o.to && !form_of_path(o.files[1]))
        return o.files[1] + ": unknown form; name it with --to (" + std::string(form_list()) + ")";
      return {};
    }
  }
  return {};
}

}  // namespace

ParsedLine parse_command_line(const std::vector<std::string>& given) {
  // -q may stand before the command too, as with many tools; it is read as if it followed the command.
  std::vector<std::string> args = given;
  // Leading quiet options are counted, cut off and put back as a single one behind the command:
  // "-q -q convert a b" becomes "convert --quiet a b".
  std::size_t leading_quiet = 0;
  while (leading_quiet < args.size() && (args[leading_quiet] == "-q" || args[leading_quiet] == "--quiet"))
    ++leading_quiet;
  // When nothing follows them they stay in place, and "-q" alone is then reported as an unknown
  // command.
  if (leading_quiet > 0 && leading_quiet < args.size()) {
    args.erase(args.begin(), args.begin() + static_cast<std::ptrdiff_t>(leading_quiet));
    args.insert(args.begin() + 1, "--quiet");
  }
  // A missing or unknown command is no error yet, because --help and --version must work without
  // one.
  const auto command = args.empty() ? kCommands.end() : kCommands.find(args[0]);
  // Help and version are looked for across the whole line before anything else is judged, so
  // "convert --bogus --help" still shows the help for convert. After "--" the same words are file
  // names.
  for (const std::string& arg : args) {
    if (arg == "--") break;
    if (arg == "--help" || arg == "-h") {
      ParsedLine help{Kind::Help, {}, {}, {}};
      if (command != kCommands.end()) help.help_for = command->second;
      return help;
    }
    if (arg == "--version" || arg == "-V") return {Kind::Version, {}, {}, {}};
  }
  if (args.empty()) return failure("no command given (try --help)");
  if (command == kCommands.end()) return failure("unknown command '" + args[0] + "' (try --help)");

  ParsedLine line{Kind::Run, {}, {}, {}};
  // A reference into the result: the options are filled in place and returned with it.
  Options& o = line.options;
  o.command = command->second;
  // Set by "--"; from then on each argument is a file name, even one that starts with a dash.
  bool only_files = false;
  std::set<std::string, std::less<>> given_options;
  for (std::size_t i = 1; i < args.size(); ++i) {
    // -q is the one short option besides -h and -V.
    const std::string& arg = !only_files && args[i] == "-q" ? std::string("--quiet") : args[i];
    // A lone "-" is shorter than two characters and so counts as a file name, the standard stream.
    // A single dash followed by something else, such as "-x", is an unknown option.
    if (only_files || arg.size() < 2 || arg[0] != '-' || (arg[1] != '-')) {
      if (!only_files && arg.size() >= 2 && arg[0] == '-')
        return failure("unknown option '" + arg + "' (try --help)");
      o.files.push_back(arg);
      continue;
    }
    if (arg == "--") {
      only_files = true;
      continue;
    }
    // The first '=' splits, so "--title=a=b" gives the value "a=b". Without one, substr takes the
    // whole argument as the option's name.
    const auto equals = arg.find('=');
    const std::string option = arg.substr(0, equals);
    // Asked before option_fits, so that a misspelt option is called unknown and not unfit for the
    // command.
    if (known_option(option) == nullptr) return failure("unknown option '" + option + "' (try --help)");
    if (!option_fits(option, o.command))
      return failure(option + " does not go with " + command_name(o.command) + " (try --help)");
    std::string value;
    // A value in the next argument is taken as it stands, even with a leading dash, so "--shift
    // -1,0" works; stepping i past it keeps it from being read again as an option or a file.
    if (takes_value(option)) {
      if (equals != std::string::npos)
        value = arg.substr(equals + 1);
      else if (i + 1 < args.size())
        value = args[++i];
      else
        return failure(option + " needs a value");
    } else if (equals != std::string::npos) {
      // A flag with a value, such as --force=no, is refused, since the value would otherwise be
      // ignored and the flag still set.
      return failure(option + " takes no value");
    }
    if (const std::string why = take_option(option, value, o); !why.empty()) return failure(why);
    // The names are remembered because the values in Options do not show whether the user gave
    // them or they are defaults.
    given_options.insert(option);
  }
  // These two must stay in this order: check_writing_options reads files[1] or files[0] without
  // testing that they exist.
  if (const std::string why = check_files(o); !why.empty()) return failure(why);
  if (const std::string why = check_writing_options(o, given_options); !why.empty()) return failure(why);
  return line;
}

}  // namespace glyphtool
