#!/usr/bin/env bash
# Builds the sanitized debug preset and runs every test (unit, scenario, render).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --workflow --preset dev
