#!/bin/sh
# make bench: the benchmark in a private X server (Mesa's software OpenGL, as on a machine
# without a GPU driver). Usage: bench/run-bench.sh path/to/odslona source-dir
set -eu
exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" python3 "$(dirname "$0")/bench.py" "$@"
