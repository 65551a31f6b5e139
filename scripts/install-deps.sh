#!/usr/bin/env bash
# Installs every Debian package that the build, the tests and the benchmarks need (clang-14 and its
# libFuzzer runtime for the fuzz preset, python3 for scripts/crash-test.sh, gnuplot for
# scripts/balance.sh).
# Safe to run again: packages already present are skipped.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  libsdl2-dev libepoxy-dev libglm-dev nlohmann-json3-dev libfmt-dev libstb-dev
  libssl-dev openssl libsqlite3-dev sqlite3 libmimalloc-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libboost-dev libbullet-dev
  fonts-dejavu-core xvfb xauth mesa-utils libgl1-mesa-dri libegl-mesa0
  clang-14 libclang-rt-14-dev python3 gnuplot-nox
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present"
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
