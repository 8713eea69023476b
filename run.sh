#!/usr/bin/env bash
# Installs what is missing, builds Saltaro and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
install_packages "${program_packages[@]}"

cmake -S . -B build
cmake --build build --target saltaro --parallel "$(nproc)"
exec build/saltaro
