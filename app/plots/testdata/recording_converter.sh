#!/bin/sh
# Stand-in for the flight-inspection converter in tests. Arguments: the recording, the
# output file, the selection script and, for the two queries, "/instonly". Line 1 of a
# test recording is the signature bytes 1, 1, "A", blank, then the inspection mode word
# and the path type separated by blanks; the lines after it are the records a conversion
# writes. Each run appends its arguments, one a line, and a line "--" to the file named
# by INSPECTION_CONVERTER_LOG. A recording whose line 1 holds "FAIL" ends with exit code 3.
if [ -n "$INSPECTION_CONVERTER_LOG" ]; then
  for argument in "$@"; do
    printf '%s\n' "$argument" >> "$INSPECTION_CONVERTER_LOG"
  done
  printf -- '--\n' >> "$INSPECTION_CONVERTER_LOG"
fi
first=$(head -n 1 "$1")
case "$first" in
  *FAIL*) exit 3 ;;
esac
mode=$(printf '%s' "$first" | cut -d' ' -f2)
path_type=$(printf '%s' "$first" | cut -d' ' -f3)
case "$(basename "$3")" in
  Inspectionmode.sel) printf 'HH,Version,InspMode\r\nHD,1,%s\r\n' "$mode" > "$2" ;;
  GetType.sel) printf '"IH","Inspection Test Type","Path Type"\r\nID,1,%s\r\n' "$path_type" > "$2" ;;
  *) tail -n +2 "$1" > "$2" ;;
esac
exit 0
