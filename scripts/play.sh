#!/usr/bin/env bash
# Builds the release preset and starts the game in a window. Extra arguments go to the game.
# The game comes to the home screen after its start-up screens: press PLAY, then drag with the mouse
# to steer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target skyvolt
exec build/release/skyvolt "$@"
