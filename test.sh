#!/usr/bin/env bash
# Installs what is missing, builds into build/ and runs every test headless.
source "$(dirname "$0")/.ci/common.sh"
install_missing
build
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j "$(nproc)" --timeout 300
