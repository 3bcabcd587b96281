# Writes each argument after the first on a line of its own into the file named by the
# first, then ends with exit code 7.
out="$1"
shift
: > "$out"
for argument in "$@"; do
  printf '%s\n' "$argument" >> "$out"
done
exit 7
