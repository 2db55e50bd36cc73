# The Debian package: `cpack -G DEB` in the build folder makes one .deb that lintian
# passes without an error or a warning, whose control data names its version (the one in
# the package's changelog) and the libraries the programs load (found by dpkg-shlibdeps),
# and which holds the five programs stripped, the icons, the desktop entry, the man pages,
# glyphtool's bash completion, the samples, the copyright and the changelog. The programs
# run from the unpacked package.
# Usage: bash package_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
BUILD=$(cd "$1" && pwd) SOURCE=$(cd "$2" && pwd)
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$BUILD" && cpack -G DEB -B "$TMP/out") >"$TMP/cpack.log" 2>&1 || fail "cpack: $(cat "$TMP/cpack.log")"
debs=("$TMP"/out/*.deb)
[ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single .deb: $(ls "$TMP/out")"
deb=${debs[0]}

# lintian: any error or warning fails, and the whole report is shown.
root=()
[ "$(id -u)" = 0 ] && root=(--allow-root)
lintian "${root[@]}" --display-info --fail-on error,warning "$deb" >"$TMP/lintian.txt" 2>&1 || fail "lintian reports: $(cat "$TMP/lintian.txt")"

# The control data.
field() { dpkg-deb -f "$deb" "$1"; }
changelog_version=$(sed -n '1s/^glyphwrangler (\([^)]*\)).*/\1/p' "$SOURCE/packaging/debian/changelog")
[ "$(field Package)" = glyphwrangler ] || fail "the package is named $(field Package)"
[ "$(field Version)" = "$changelog_version" ] ||
  fail "the package's version $(field Version) is not its changelog's $changelog_version"
for library in libsdl2 libpng16 libstdc++6 libc6; do
  field Depends | grep -q "$library" || fail "Depends lacks $library: $(field Depends)"
done

# The files, unpacked where dpkg would put them.
dpkg-deb -x "$deb" "$TMP/root"
usr=$TMP/root/usr
for program in glyphwrangler tessaly varnimo orbanet glyphtool; do
  [ -x "$usr/bin/$program" ] || fail "no /usr/bin/$program"
  ! readelf -S "$usr/bin/$program" | grep -q -e '\.symtab' -e '\.debug_info' || fail "$program is not stripped"
  "$usr/bin/$program" --version | grep -q "^$program ${changelog_version%-*}" || fail "$program --version"
  [ -f "$usr/share/man/man1/$program.1.gz" ] || fail "no man page for $program"
done
for size in 16 32 48 64 128 256; do
  [ -f "$usr/share/icons/hicolor/${size}x${size}/apps/glyphwrangler.png" ] || fail "no ${size}x${size} icon"
done
[ -f "$usr/share/applications/glyphwrangler.desktop" ] || fail "no desktop entry"
[ -f "$usr/share/bash-completion/completions/glyphtool" ] || fail "no bash completion for glyphtool"
[ -f "$usr/share/doc/glyphwrangler/copyright" ] && [ -f "$usr/share/doc/glyphwrangler/changelog.Debian.gz" ] ||
  fail "no copyright or changelog in /usr/share/doc/glyphwrangler"
grep -q "Permission is hereby granted" "$usr/share/doc/glyphwrangler/copyright" || fail "the copyright file lacks the licence"
for sample in "$SOURCE"/samples/*.TXT; do
  installed=$usr/share/glyphwrangler/samples/$(basename "$sample")
  cmp -s "$sample" "$installed" || fail "the package's $(basename "$sample") is not the sample"
done
"$usr/bin/glyphtool" show "$usr/share/glyphwrangler/samples/ARROW.TXT" >/dev/null || fail "glyphtool cannot show the packaged arrow"
echo "package_test: ok ($(du -k "$deb" | cut -f1) KiB, lintian: $(grep -c '^I:' "$TMP/lintian.txt" || true) notes, no error or warning)"
