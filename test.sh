#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests.
# Arguments go to CMake; BUILD_DIR names another build folder than "build".
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
install_packages "${program_packages[@]}" "${test_packages[@]}"

build=${BUILD_DIR:-build}
cmake -S . -B "$build" -DSALTARO_TESTS=ON -DSALTARO_BENCHMARK=ON "$@"
cmake --build "$build" --parallel "$(nproc)"
ctest --test-dir "$build" --parallel "$(nproc)" --output-on-failure --no-tests=error
