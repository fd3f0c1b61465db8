#!/usr/bin/env bash
# The demo installation the command-line tests copy (the CTest fixture cli_demo), made anew.
# Usage: bash make_demo.sh <lexora-demo> <folder>
set -euo pipefail
rm -rf "$2"
"$1" "$2" >/dev/null
