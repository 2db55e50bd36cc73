#!/usr/bin/env bash
# A 30-cursor theme at five sizes with Windows files: one `glyphtool theme` call beside
# the same work done the usual way, xcursorgen per cursor, `ln -s` per alias and icotool
# per Windows file, from PNG pictures and configs prepared beforehand (not timed), in one
# run. Usage: bench/theme_measure.sh [GLYPHTOOL] [RUNS] (defaults build/bin/glyphtool, 5).
# Prints a table: median wall time and peak memory (largest process) of each way.
set -euo pipefail
glyphtool=$(realpath "${1:-build/bin/glyphtool}")
runs=${2:-5}
[ -x "$glyphtool" ] || { echo "no $glyphtool (build it first)"; exit 1; }
for tool in xcursorgen icotool /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "no $tool (scripts/bootstrap.sh installs it)"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir in

names=(left_ptr xterm hand2 watch left_ptr_watch question_arrow crosshair fleur sb_v_double_arrow
  sb_h_double_arrow bd_double_arrow fd_double_arrow top_side bottom_side left_side right_side
  top_left_corner top_right_corner bottom_left_corner bottom_right_corner not-allowed no-drop
  copy alias grab grabbing pencil center_ptr context-menu zoom-in)
[ ${#names[@]} = 30 ] || { echo "expected 30 names"; exit 1; }

# 30 different data files: the arrow with a word changed per file, hot spot varied.
cursor_args=()
for i in "${!names[@]}"; do
  printf '%s\r\n' 'GLYPHWRANGLER DATA FILE -- 1993 QUORBLEWICK' '' "data for cursor 'p$i'" \
    "$((i % 16 + 1)),$((i * 7 % 16 + 1))" \
    "&h$(printf '%04X' $((i * 2111 % 65536))),&h8FFF,&h87FF,&h83FF,&h81FF,&h80FF,&h807F,&h803F" \
    '&h801F,&h800F,&h80FF,&h887F,&hBC7F,&hFC3F,&hFE1F,&hFE0F' \
    '&h0000,&h2000,&h3000,&h3800,&h3C00,&h3E00,&h3F00,&h3F80' \
    '&h3FC0,&h3E00,&h3600,&h2300,&h0100,&h0180,&h00C0,&h0000' > "in/p$i.txt"
  cursor_args+=("${names[$i]}=in/p$i.txt")
done

glyphtool_way() { "$glyphtool" theme --name Bench --out "$1" --windows "${cursor_args[@]}"; }

# The usual way's inputs, as a theme project keeps them: pictures per size, a config per
# cursor, the alias list, all made from glyphtool's own theme so both ways hold the same.
glyphtool_way reference
mkdir -p pictures
for name in "${names[@]}"; do
  "$glyphtool" extract "reference/Bench/cursors/$name" --out-dir "pictures/$name"
done
(cd reference/Bench/cursors && find . -type l -printf '%f %l\n') > aliases.txt
cat > usual_way.sh <<'SH'
#!/usr/bin/env bash
# xcursorgen per cursor, one link per alias, icotool per Windows file.
set -euo pipefail
out=$1/Bench
mkdir -p "$out/cursors" "$out/windows"
printf '[Icon Theme]\nName=Bench\n' > "$out/index.theme"
for dir in pictures/*; do
  name=${dir#pictures/}
  xcursorgen -p "$dir" "$dir/$name.cfg" "$out/cursors/$name"
  args=()
  while read -r size x y file _; do args+=(-X "$x" -Y "$y" "$dir/$file"); done < "$dir/$name.cfg"
  icotool -c --cursor -o "$out/windows/$name.cur" "${args[@]}"
done
while read -r alias target; do ln -sf "$target" "$out/cursors/$alias"; done < aliases.txt
SH

# One measurement: "seconds kilobytes" of the call (the largest process's peak).
measure() { /usr/bin/time -f '%e %M' -o time.txt "$@" >/dev/null 2>&1; cat time.txt; }
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

: > glyphtool.txt
: > usual.txt
for run in $(seq "$runs"); do
  rm -rf a b
  measure bash -c "$(declare -f glyphtool_way); glyphtool=$glyphtool; cursor_args=(${cursor_args[*]}); glyphtool_way a" >> glyphtool.txt
  measure bash usual_way.sh b >> usual.txt
done
files_a=$(find a/Bench -type f | wc -l) links_a=$(find a/Bench -type l | wc -l)
files_b=$(find b/Bench -type f | wc -l) links_b=$(find b/Bench -type l | wc -l)
cmp -s a/Bench/cursors/left_ptr b/Bench/cursors/left_ptr || echo "note: the two ways' left_ptr differ"

row() {  # LABEL FILE FILES LINKS
  local seconds kilobytes
  seconds=$(cut -d' ' -f1 "$2" | median)
  kilobytes=$(cut -d' ' -f2 "$2" | median)
  printf '| %-44s | %8.0f ms | %7.1f MiB | %3d files, %3d links |\n' "$1" "$(echo "$seconds * 1000" | bc)" \
    "$(echo "$kilobytes / 1024" | bc -l)" "$3" "$4"
}
echo "30 cursors x 5 sizes (24 32 48 64 96) with Windows files; median of $runs runs"
printf '| %-44s | %11s | %11s | %-20s |\n' "way" "time" "peak memory" "written"
printf '|%s|%s|%s|%s|\n' "$(printf -- '-%.0s' {1..46})" "-------------" "-------------" "----------------------"
row "glyphtool theme --windows (one call)" glyphtool.txt "$files_a" "$links_a"
row "xcursorgen + ln -s + icotool (shell loop)" usual.txt "$files_b" "$links_b"
