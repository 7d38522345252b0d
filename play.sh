#!/usr/bin/env bash
# Installs what is missing, builds in Release and starts the game.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/tools/setup.sh"
configure build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$JOBS" --target trusquelo
exec build/game/trusquelo
