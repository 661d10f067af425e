# bash copy_demo.bash SOURCE_DIR DEST: the demo project's files into DEST as
# the source tree holds them, and nothing that a run in examples/demo left
# there (diagram PNG files, printouts): in a git checkout the files git
# tracks, elsewhere the folder without what the program writes.
# Run, not a test itself (the e2e runner takes *.sh files only).
set -eu
from="$1/examples/demo"
mkdir -p "$2"
to=$(cd "$2" && pwd)
if command -v git >/dev/null 2>&1 &&
   tracked=$(cd "$from" && git ls-files -z . 2>/dev/null | tr '\0' '\n') && [ -n "$tracked" ]; then
    (cd "$from" && git ls-files -z . | xargs -0 cp --parents -t "$to")
else
    cp -r "$from/." "$to/"
    rm -f "$to"/diagram-*.png "$to"/LPT1.PRN
fi
