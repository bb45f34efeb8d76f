#!/usr/bin/env bash
# Installs what a Debian or Ubuntu machine lacks to build and run the editor.
# Does nothing when everything is already there.
set -euo pipefail

packages=(cmake make g++ qt6-base-dev qt6-serialport-dev qt6-qpa-plugins
          qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
          fonts-liberation fonts-dejavu-core desktop-file-utils appstream)
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if ! command -v apt-get >/dev/null; then
    echo "Please install: ${missing[*]} (see README.md for other systems)" >&2
    exit 1
fi
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing ${missing[*]}" >&2
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
