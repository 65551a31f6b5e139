#!/usr/bin/env bash
# Builds the release preset and starts the game in a window. Extra arguments go to the game.
# Until the home screen exists the run starts at once (--start): drag with the mouse to steer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target skyvolt
exec build/release/skyvolt --start "$@"
