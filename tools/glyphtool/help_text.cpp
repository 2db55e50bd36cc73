// What --help and --version print. The help is kept in pieces, a command or an option
// each, so that `glyphtool COMMAND --help` shows the command's own part: its lines and
// the options the parser lets it take.

#include <array>
#include <string>

#include "tools/glyphtool/command_line.h"
#include "tools/glyphtool/formats/format_table.h"

#ifndef GLYPHTOOL_VERSION
// Used when the build defines no version. A build that does define one needs a quoted string,
// since version_text() adds it to a std::string.
#define GLYPHTOOL_VERSION "0"
#endif

namespace glyphtool {

namespace {

// The text begins right behind the opening parenthesis and closes after its last line break, so it
// has no blank line on top and ends in a newline. The other pieces do the same, which lets the
// functions below join them without separators. In a raw string the source layout is the output:
// indenting a line here indents it on screen, and a closing parenthesis directly before a double
// quote would end the text early.
constexpr std::string_view kHeader = R"(Usage: glyphtool COMMAND [OPTION]... FILE...
Converts, shows, renders and transforms 16x16 GLYPHWRANGLER mouse pointers,
and makes whole cursor themes of them. glyphtool COMMAND --help shows one
command's part of this help.
)";

// Ties a usage text to the value help_text(Command) looks for. The view does not own its text, so
// it has to point at something that lasts, as a literal does.
struct CommandHelp {
  Command command;
  std::string_view text;  // the usage lines, then what the command does
};

// The order here is the order in the full help. The count is written out: one entry too many does
// not compile, but one too few is filled up with an entry of empty text that prints nothing. A new
// command needs both its entry and a raised count.
constexpr std::array<CommandHelp, 8> kCommandHelp = {{
    {Command::Convert, R"(  convert IN OUT [--name NAME]
        read IN, write OUT in the form of OUT's extension
  convert IN... --to FORM --out-dir DIR
        many files in one call; each output is DIR/BASE.EXT, BASE the input's
        base name, EXT the form's extension
)"},
    {Command::Show, R"(  show IN
        print the shape: 16 lines of 16 pixels (. transparent, # black,
        O white, X inverted), then the hot spot
)"},
    {Command::Render, R"(  render IN OUT.png [--scale N] [--background KIND] [--mark-hot]
        draw the shape as a picture for people, in PNG; an OUT whose
        extension names another form is refused unless --to png is given
)"},
    {Command::Transform, R"(  transform IN OUT STEP...   (or IN... --to FORM --out-dir DIR STEP...)
        convert with the steps applied in the order given
)"},
    {Command::Theme, R"(  theme --name NAME --out DIR [--sizes LIST] [--windows] [--install] CURSOR...
        a cursor theme in DIR/NAME: index.theme, cursors/ (Xcursor) with links
        for every alias of the standard names given; --windows adds windows/
        with .cur/.ani files and install.inf; --install writes it into the
        user's icon folders as well (then --out may be left out). Each CURSOR
        is FILE (named after it: LEFT_PTR.TXT is left_ptr, X_CURSOR.TXT is
        X_cursor; a data file whose name is no standard name takes the
        standard name written in it), C=FILE (named C), C=F1,F2,...@MS (an
        animation, each frame shown MS milliseconds), C:X,Y=... (the hot spot
        pixel X,Y, for pictures that hold none), or a FOLDER (every shape file
        in it, each a bare FILE). With --theme-file, one statement a line
        (# comments):
          title TEXT        the name desktops show
          inherits LIST     the fallback themes, comma-separated
          cursor NAME [hot=X,Y] [delay=MS[,MS...]] FILE... [+ALIAS] [-ALIAS]
                            a cursor of the FILEs' frames (relative to the
                            theme file), its hot spot, its frame times (one
                            for all or one each), names linked to it beyond
                            its standard ones (+) and standard ones left out
                            (-); a quoted "FILE" may hold blanks
)"},
    {Command::Animate, R"(  animate --delay MS OUT FRAME...
        an animated cursor: OUT.ani for Windows, any other OUT an Xcursor
)"},
    {Command::Extract, R"(  extract FILE.xcursor --out-dir DIR
        every image as DIR/BASE-SIZE[-N].png and DIR/BASE.cfg, the xcursorgen
        config that builds the same file again (cd DIR; xcursorgen BASE.cfg OUT)
  extract THEME-FOLDER --out-dir DIR
        a theme folder (or a Windows set with its install.inf) as DIR/theme.txt
        and a picture per frame (PNG, or the editor's data file where frames
        differ in hot spot or hold inverted pixels); theme --theme-file
        DIR/theme.txt makes the theme again. --fit brings in a theme of larger
        pictures, each scaled to the 16x16 grid
)"},
    {Command::Sheet, R"(  sheet --out SHEET.png CURSOR...
        a preview as desktops show the cursors: each at 1x, at 24 pixels (the
        uneven scaling desktops use by default) and at 4x, on light and dark,
        labelled with its cursor name as theme would give it (CURSOR as theme
        takes it; a label cut at 32 characters ends in a mark), the hot spot
        marked in red
)"},
}};

// The name is only a key for option_fits() and is not printed; what a reader sees, spelling and
// columns included, is all in the text.
struct OptionHelp {
  std::string_view option;  // what the parser checks; empty for the options every command takes
  std::string_view text;
};

// An entry is shown or hidden as a whole under its one key. --flip-v shares the entry of --flip-h,
// so it is listed just where --flip-h fits; if the two were ever taken by different commands, they
// would need separate entries. The last three have an empty key and so appear in every command's
// help.
constexpr std::array<OptionHelp, 27> kOptionHelp = {{
    {"--from", R"(  --from FORM          read the inputs in this form
)"},
    {"--to", R"(  --to FORM            write in this form (render: png only)
)"},
    {"--name", R"(  --name NAME          cursor name written into the file (default: the input
                       file's base name)
)"},
    {"--out-dir", R"(  --out-dir DIR        write into DIR (created when missing)
)"},
    {"--hot", R"(  --hot X,Y            after reading, set the hot spot to pixel X,Y (0..15,
                       0,0 = top left); a PNG holds none of its own
)"},
    {"--fit", R"(  --fit                an image larger than 16x16 (Xcursor, .cur, an .ani's
                       frames, PNG) is scaled to 16x16: the image nearest 16
                       pixels, a pixel at least half covered opaque, light
                       ones white and dark ones black, the hot spot scaled;
                       a warning says so (theme, animate and sheet fit every
                       frame of an animated one). Without it such a file is
                       refused
)"},
    {"--size", R"(  --size 16|32         .cur image size (default 32; the shape sits top left)
)"},
    {"--sizes", R"(  --sizes LIST         Xcursor sizes, each 16..256 (default 24,32,48,64,96):
                       pixel x of size S shows shape column
                       floor((x + 0.5) * 16 / S), the hot spot the first
                       pixel showing the hot column, ceil(h * S / 16 - 0.5);
                       a .cur (in place of --size) or .ani gets one image a size
)"},
    {"--delay", R"(  --delay MS           animate: each frame's time in milliseconds (1..60000)
)"},
    {"--out", R"(  --out PATH           theme: the folder for NAME/; sheet: the picture
)"},
    {"--windows", R"(  --windows            theme: Windows .cur/.ani files and install.inf too
)"},
    {"--install", R"(  --install            theme: into the user's icon folders as well: the XDG
                       data home's icons/NAME, and ~/.icons/NAME linked to it
                       where that name is free; the names of icon themes
                       and "default" are refused
)"},
    {"--title", R"(  --title TEXT         theme: the name desktops show (default NAME)
)"},
    {"--inherits", R"(  --inherits LIST      theme: fallback themes for the names it lacks
                       (default Adwaita; empty for none)
)"},
    {"--theme-file", R"(  --theme-file FILE    theme: the cursors listed one a line (see theme)
)"},
    {"--inverted", R"(  --inverted KIND      black, white or transparent (default black): what
                       inverted pixels become in Xcursor, XBM and PNG, which
                       cannot hold them; a warning tells how many
)"},
    {"--scale", R"(  --scale N            render: each pixel N x N (1..64, default 8)
)"},
    {"--background", R"(  --background KIND    render: checker, light or dark (default checker);
                       inverted pixels show the background inverted
)"},
    {"--mark-hot", R"(  --mark-hot           render: outline the hot-spot pixel in red
)"},
    {"--force", R"(  --force              replace read-only outputs too (without it they are
                       refused, as cp would ask)
)"},
    {"--flip-h", R"(  --flip-h, --flip-v   transform: mirror left-right, top-bottom
)"},
    {"--rotate", R"(  --rotate 90|180|270  transform: rotate clockwise
)"},
    {"--shift", R"(  --shift DX,DY        transform: move right and down, wrapping round
)"},
    {"--invert", R"(  --invert             transform: swap black and white (transparent and
                       inverted pixels stay)
)"},
    {"", R"(  -q, --quiet          no warnings (failures are always told)
)"},
    {"", R"(  -h, --help           show this help (after a command: that command's part)
)"},
    {"", R"(  -V, --version        show the version
)"},
}};

// Printed in the full help only. By these rules hotcol 1, hotrow 16 is x = 0, y = 15. An unmarked
// shape and one marked at cell 1, 1 both give the offset 0, 0, and both read back as 1, 1.
constexpr std::string_view kHotSpot = R"(Hot spot:
  The editor keeps the hot spot as cell numbers hotcol, hotrow 1..16 (0, 0
  when none is marked). Formats whose hot spot is a 0-based pixel offset
  (.cur, Xcursor, XBM) get x = hotcol - 1, y = hotrow - 1, and 0 when
  unmarked; reading them back gives hotcol = x + 1, hotrow = y + 1.
  Transforms move the hot spot with its pixel.
)";

// Only describes what other code does, so a change to how outputs are replaced, which signals are
// handled or what - means has to be made here by hand as well. The full help alone carries it.
constexpr std::string_view kOutputs = R"(Outputs:
  A regular output file is written to a hidden temporary beside it and
  renamed over the old one when complete; it keeps the old file's mode and
  group. A FIFO, terminal or device (or a link to one, such as /dev/stdout)
  is written into as it is. SIGINT and SIGTERM remove the temporary being
  written; outputs already finished stay.
  A file named - is standard input, or standard output as an output (a file
  of that name is ./-): glyphtool convert ARROW.TXT - --to c. Standard input
  is read once, told by its content (or --from) and named stdin; standard
  output needs --to FORM in convert, and takes no XBM pair and no batch.
)";

// Closes both the full help and each command's part, so its wording has to hold for every command.
constexpr std::string_view kExitStatus = R"(Exit status:
  0  done
  1  a file could not be read or written (standard output included)
  2  a usage error: an unknown command, option, form or value, or files that
     do not fit the command

Every failure is one line on stderr (file names escaped), and no partial output
file is left behind.
)";

// Decides only whether a command's help lists the forms. It names the exception, so a newly added
// command gets the list unless it is excluded here too.
bool takes_forms(Command command) { return command != Command::Extract; }

}  // namespace

// Joins all the pieces in table order with no filtering by command. Each piece ends its own last
// line, so the single newline put between two sections makes one blank line. After forms_help()
// that holds as long as its text ends in a newline too.
std::string help_text() {
  std::string text(kHeader);
  text += "\nCommands:\n";
  for (const CommandHelp& command : kCommandHelp) text += command.text;
  text += "\n";
  text += forms_help();
  text += "\nOptions:\n";
  for (const OptionHelp& option : kOptionHelp) text += option.text;
  text += "\n";
  text += kHotSpot;
  text += "\n";
  text += kOutputs;
  text += "\n";
  text += kExitStatus;
  return text;
}

// Opens with a plain Usage line in place of kHeader, whose usage is the general COMMAND form, and
// leaves out the hot spot and output sections.
std::string help_text(Command command) {
  std::string text = "Usage:\n";
  // The search does not stop at a match: a command with two entries would get both, and one with
  // none an empty usage part rather than an error.
  for (const CommandHelp& help : kCommandHelp)
    if (help.command == command) text += help.text;
  text += "\nOptions:\n";
  // The empty key is tested first, so option_fits() is not asked about an empty name. An option
  // the parser takes but the table lacks is left out without a word.
  for (const OptionHelp& option : kOptionHelp)
    if (option.option.empty() || option_fits(option.option, command)) text += option.text;
  // The separating newline belongs to the branch; outside it, a command without forms would get
  // two blank lines before the exit status.
  if (takes_forms(command)) {
    text += "\n";
    text += forms_help();
  }
  text += "\n";
  text += kExitStatus;
  return text;
}

// The std::string comes first because two string literals cannot be added. With the default
// version the result is "glyphtool 0" and a newline.
std::string version_text() { return std::string("glyphtool ") + GLYPHTOOL_VERSION + "\n"; }

}  // namespace glyphtool
