# Shared by the outputs_*.sh tests: sourced with BINDIR WORKDIR, it makes WORKDIR afresh,
# enters it, writes ARROW.TXT (the editor's arrow as a data file) and defines the checks.
glyphtool=$(cd "$1" && pwd)/glyphtool
work=$2
rm -rf "$work" && mkdir -p "$work" && cd "$work"
fail() { echo "FAIL: $*"; exit 1; }

printf '%s\r\n' 'GLYPHWRANGLER DATA FILE -- 1993 QUORBLEWICK' '' "data for cursor 'arrow'" '1,2' \
  '&h9FFF,&h8FFF,&h87FF,&h83FF,&h81FF,&h80FF,&h807F,&h803F' \
  '&h801F,&h800F,&h80FF,&h887F,&hBC7F,&hFC3F,&hFE1F,&hFE0F' \
  '&h0000,&h2000,&h3000,&h3800,&h3C00,&h3E00,&h3F00,&h3F80' \
  '&h3FC0,&h3E00,&h3600,&h2300,&h0100,&h0180,&h00C0,&h0000' > ARROW.TXT

# expect_failure STATUS TEXT ARGS...: glyphtool ARGS ends with STATUS and writes exactly
# one line to stderr, containing TEXT.
expect_failure() {
  local status=$1 text=$2
  shift 2
  local got=0
  "$glyphtool" "$@" > out.log 2> err.log || got=$?
  [ "$got" = "$status" ] || fail "glyphtool $* ended with $got, expected $status: $(cat err.log)"
  [ "$(wc -l < err.log)" = 1 ] || fail "glyphtool $*: stderr is not one line: $(cat -A err.log)"
  grep -qF -- "$text" err.log || fail "glyphtool $*: '$text' not in: $(cat err.log)"
}

# No temporary of any writer is left in the folders named (default: the work folder).
no_temporaries() {
  local left
  left=$(find "${@:-.}" -maxdepth 1 -name '.*' ! -name . ! -name .. -print)
  [ -z "$left" ] || fail "temporaries left: $left"
}
