# help2man makes each man page from the program's --help; this lays that text out as
# help2man reads it, changing nothing in the words. A table of two entries a line
# ("  txt   the data file     bas   BASIC lines") becomes one entry a line, and the lines
# that describe a command or a heading indented two blanks (indented deeper, on the lines
# after it) move to column 20, where help2man takes them as that entry's paragraph
# rather than as paragraphs of their own.
function indent_of(line) {
  match(line, /^ */)
  return RLENGTH
}

{
  line = $0
  # A second entry on the line: after the first entry's name, a word followed by two or
  # more blanks, after two or more blanks.
  if (match(line, /^  [a-z]+ +/)) {
    head = substr(line, 1, RLENGTH)
    rest = substr(line, RLENGTH + 1)
    if (match(rest, /  +[a-z]+  +[^ ]/)) {
      first = head substr(rest, 1, RSTART - 1)
      second = substr(rest, RSTART)
      sub(/^ +/, "", second)
      print first
      print "  " second
      describing = 0
      next
    }
  }
  if (describing && indent_of(line) >= 6) {
    printf "%12s%s\n", "", line
    next
  }
  # An entry whose description follows on the next lines: indented two blanks, no
  # option, and no description of its own on the line.
  describing = line ~ /^  [^ -]/ && line !~ /[^ ]  +[^ ]/
  print line
}
