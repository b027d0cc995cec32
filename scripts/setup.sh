#!/usr/bin/env bash
# Installs the Debian packages the project needs and that are missing. As root it installs them with
# apt-get; otherwise it prints the apt-get line to run and stops.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libcurl4-openssl-dev nlohmann-json3-dev libfontconfig-dev
  libgtest-dev libbenchmark-dev libcairo2-dev libpng-dev
  clang libclang-rt-dev
  fonts-dejavu-core fonts-cherrybomb
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

line="apt-get install -y --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  echo "These packages are missing. Install them, then run this again:" >&2
  echo "  sudo apt-get update && sudo $line" >&2
  exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
if ! $line; then
  apt-get update
  $line
fi
