#!/usr/bin/env bash
# Installs what is missing, builds the program into build/ and starts it.
source "$(dirname "$0")/.ci/common.sh"
install_missing
build vorteline
exec ./build/vorteline "$@"
