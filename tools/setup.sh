#!/usr/bin/env bash
# Shared set-up for play.sh and test.sh: Debian packages, pinned fonts, configure.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"

PACKAGES=(g++ cmake make pkg-config libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libsdl2-image-dev
          libgtest-dev libmp3lame-dev libyuv-dev libx11-dev nodejs npm)
# What only the caller needs (test.sh: an X server and a window manager for the desktop test).
PACKAGES+=("${EXTRA_PACKAGES[@]+"${EXTRA_PACKAGES[@]}"}")
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  # npm may come from a Node.js install outside Debian's packages
  if command -v npm >/dev/null 2>&1; then
    filtered=(); for p in "${missing[@]}"; do [[ "$p" == nodejs || "$p" == npm ]] || filtered+=("$p"); done
    missing=("${filtered[@]+"${filtered[@]}"}")
  fi
fi
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" = 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    # On a fresh machine this takes minutes: apt's own lines show each step, and say why it failed.
    echo "Updating the package lists (apt-get update)"
    apt-get -q update || { echo "set-up: apt-get update failed (its reason is above)" >&2; exit 1; }
    echo "Installing them and what they need (apt-get install)"
    apt-get -q -y install "${missing[@]}" ||
      { echo "set-up: apt-get install failed (its reason is above)" >&2; exit 1; }
  else
    echo "Missing packages. Run:"
    echo "  sudo apt-get install ${missing[*]}"
    exit 1
  fi
fi

if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  echo "Installing the pinned fonts (npm ci)"
  npm ci --no-audit --no-fund --no-update-notifier ||
    { echo "set-up: npm ci failed (its reason is above)" >&2; exit 1; }
fi

JOBS="${JOBS:-$(nproc)}"  # a shared machine may ask for fewer
configure() { # dir, extra cmake args...
  local dir="$1"; shift
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S "$ROOT" -B "$dir" "$@" >/dev/null
  fi
}
