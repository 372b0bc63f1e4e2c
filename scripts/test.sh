#!/usr/bin/env bash
# Builds and runs every test. Usage: scripts/test.sh [default|sanitize]
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
bash scripts/build.sh "$preset"
python3 tools/check_includes.py
ctest --preset "$preset"
