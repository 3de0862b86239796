#!/usr/bin/env bash
# Installs what is missing, builds the game and its assets, and starts it. Options go to the game.
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
tazmel_install "${tazmel_packages[@]}"
tazmel_build release
tazmel_assets
exec build/release/tazmel --assets build/assets "$@"
