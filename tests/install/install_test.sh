# The install: `cmake --install` into a scratch prefix puts the five programs, the icon in
# the desktop's sizes, a desktop entry that desktop-file-validate takes without a word,
# a man page per program that man reads without a warning, glyphtool's bash completion
# and the sample pointers, each read by the installed glyphtool; `--strip` gives programs with no symbol table.
# Usage: bash install_test.sh BUILD_DIR
set -euo pipefail
BUILD=$(cd "$1" && pwd)
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

PROGRAMS="glyphwrangler tessaly varnimo orbanet glyphtool"
WINDOW_PROGRAMS="glyphwrangler tessaly varnimo orbanet"
prefix=$TMP/prefix
cmake --install "$BUILD" --prefix "$prefix" >"$TMP/install.log" 2>&1 || fail "install: $(cat "$TMP/install.log")"

# The programs, and nothing else in bin/; each runs from there.
[ "$(ls "$prefix/bin" | sort | tr '\n' ' ')" = "glyphtool glyphwrangler orbanet tessaly varnimo " ] ||
  fail "bin/ holds: $(ls "$prefix/bin" | tr '\n' ' ')"
for program in $PROGRAMS; do
  "$prefix/bin/$program" --version | grep -q "^$program [0-9]" || fail "$program --version"
done

# Width, height and colour type of a PNG, from its header.
png_header() { od -An -tu1 -j16 -N10 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8, $10}'; }
for size in 16 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/glyphwrangler.png
  [ -f "$icon" ] || fail "no ${size}x${size} icon"
  # RGBA (colour type 6): the pointer on a transparent square.
  [ "$(png_header "$icon")" = "$size $size 6" ] || fail "the ${size}x${size} icon is $(png_header "$icon")"
done

entry=$prefix/share/applications/glyphwrangler.desktop
[ -f "$entry" ] || fail "no desktop entry"
desktop-file-validate "$entry" >"$TMP/validate.log" 2>&1 || fail "desktop-file-validate: $(cat "$TMP/validate.log")"
[ ! -s "$TMP/validate.log" ] || fail "desktop-file-validate says: $(cat "$TMP/validate.log")"
grep -qx 'Icon=glyphwrangler' "$entry" || fail "the entry's Icon= is not the installed icon"
exec_line=$(sed -n 's/^Exec=//p' "$entry")
[ -x "$prefix/bin/${exec_line%% *}" ] || fail "the entry runs '$exec_line', not an installed program"
# The menu launch works in the user's folder, never wherever the launcher was.
case " $exec_line " in *" --user-dir "*) ;; *) fail "the entry runs '$exec_line' without --user-dir" ;; esac
# A file opened with it from a file manager comes as the FILE argument.
case " $exec_line " in *" %f "*) ;; *) fail "the entry runs '$exec_line' without %f" ;; esac

for program in $PROGRAMS; do
  page=$prefix/share/man/man1/$program.1.gz
  [ -f "$page" ] || fail "no man page for $program"
  MANWIDTH=80 man --warnings -l "$page" >"$TMP/page.txt" 2>"$TMP/man.log" || fail "man -l $program.1"
  [ ! -s "$TMP/man.log" ] || fail "man warns about $program.1: $(cat "$TMP/man.log")"
  grep -q "^NAME" "$TMP/page.txt" && grep -q "$program - " "$TMP/page.txt" || fail "$program.1 has no NAME line"
  grep -q -- "--version" "$TMP/page.txt" || fail "$program.1 does not list the options"
done
# glyphtool's page keeps its tables legible: each form of the forms table begins a line
# of its own, each command's synopsis too with its description indented under it; and it
# ends with examples and the related programs.
MANWIDTH=80 man -l "$prefix/share/man/man1/glyphtool.1.gz" 2>/dev/null >"$TMP/page.txt"
forms=$("$prefix/bin/glyphtool" convert in out --to nosuch 2>&1 | sed -n 's/.*(forms: \(.*\)).*/\1/p' | tr -d ,) || true
[ "$(wc -w <<<"$forms")" -ge 10 ] || fail "no form names from glyphtool: $forms"
for form in $forms; do
  grep -Eq "^ {7}$form( |\$)" "$TMP/page.txt" || fail "glyphtool.1: the form $form does not begin a line of the table"
done
grep -A1 -E '^ {7}convert IN OUT' "$TMP/page.txt" | grep -Eq '^ {14}read IN' ||
  fail "glyphtool.1: convert's description is not indented under its synopsis"
for section in EXAMPLES "SEE ALSO"; do
  grep -qx "$section" "$TMP/page.txt" || fail "glyphtool.1 has no $section"
done
grep -q 'glyphtool show ARROW.TXT' "$TMP/page.txt" || fail "glyphtool.1's examples do not show a sample"
grep -q "/share/glyphwrangler/samples" "$TMP/page.txt" || fail "glyphtool.1 does not name where the samples are installed"
grep -A2 -x "SEE ALSO" "$TMP/page.txt" | grep -q 'xcursorgen(1).*icotool(1)' || fail "glyphtool.1 does not refer to xcursorgen and icotool"
for program in glyphwrangler tessaly varnimo orbanet; do
  MANWIDTH=80 man -l "$prefix/share/man/man1/$program.1.gz" 2>/dev/null | grep -A2 -x "SEE ALSO" | grep -q 'glyphtool(1)' ||
    fail "$program.1 does not refer to glyphtool"
done

# The window programs' pages say where files go.
for program in $WINDOW_PROGRAMS; do
  MANWIDTH=200 man -l "$prefix/share/man/man1/$program.1.gz" 2>/dev/null >"$TMP/page.txt"
  grep -q -- "--dir DIR" "$TMP/page.txt" && grep -q "Pictures" "$TMP/page.txt" ||
    fail "$program.1 does not say where files go"
done

# glyphtool's bash completion where bash-completion looks for it, defining the function
# it names.
completion=$prefix/share/bash-completion/completions/glyphtool
[ -f "$completion" ] || fail "no bash completion in share/bash-completion/completions"
bash -c "source '$completion' && complete -p glyphtool" | grep -q -- "-F _glyphtool glyphtool" ||
  fail "the completion file does not complete glyphtool"

# The samples, where the README and the man page say, every one a shape glyphtool reads.
samples=$prefix/share/glyphwrangler/samples
for sample in ARROW HAND2 XTERM CROSSHAIR WAIT1 WAIT2 WAIT3 WAIT4; do
  [ -f "$samples/$sample.TXT" ] || fail "no sample $sample.TXT in share/glyphwrangler/samples"
  "$prefix/bin/glyphtool" show "$samples/$sample.TXT" >"$TMP/shape.txt" 2>"$TMP/show.log" ||
    fail "glyphtool cannot read the installed $sample.TXT: $(cat "$TMP/show.log")"
  [ "$(wc -l <"$TMP/shape.txt")" = 17 ] || fail "$sample.TXT does not show as 16 rows and a hot spot"
done

# Stripped: no symbol table left in any program, and they still run.
stripped=$TMP/stripped
cmake --install "$BUILD" --prefix "$stripped" --strip >"$TMP/strip.log" 2>&1 || fail "install --strip: $(cat "$TMP/strip.log")"
for program in $PROGRAMS; do
  ! readelf -S "$stripped/bin/$program" | grep -q -e '\.symtab' -e '\.debug_info' ||
    fail "$program is not stripped"
  "$stripped/bin/$program" --version >/dev/null || fail "the stripped $program does not run"
done
readelf -S "$prefix/bin/glyphwrangler" | grep -q '\.symtab' || fail "the plain install is stripped too: the check proves nothing"
echo "install_test: ok"
