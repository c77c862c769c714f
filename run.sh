#!/usr/bin/env bash
# Installs what is missing, builds into build/ and starts the program.
source "$(dirname "$0")/.ci/common.sh"
install_missing
build
exec ./build/vorteline "$@"
