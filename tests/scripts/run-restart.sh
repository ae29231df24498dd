#!/usr/bin/env bash
# Plays two scripts one after the other on the same, first emptied, data folder: what the first
# run stored must be there for the second.
# Usage: run-restart.sh DATA_DIR FIRST.script SECOND.script APP [APP ARGUMENTS...]
set -euo pipefail
data="$1"
first="$2"
second="$3"
shift 3
rm -rf "$data"
"$@" --data-dir "$data" --script "$first"
"$@" --data-dir "$data" --script "$second"
