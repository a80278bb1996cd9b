#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need.
# Packages already present are skipped; nothing is fetched from anywhere but
# Debian's own archive.
#
#   scripts/install-deps.sh [--fuzz]
#
# --fuzz adds the compiler of the libFuzzer programs (scripts/fuzz.sh): Debian 12's
# clang 14 and its runtime libraries, which hold libFuzzer and the sanitizers.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config
  # The sanitizer build links its many large test programs with mold, which is far faster
  # than the default linker (cmake/NivorelBuildSpeed.cmake).
  mold
  # The build collects the catalogue texts for the translations with a small script.
  python3
  qt6-base-dev qt6-base-dev-tools qt6-l10n-tools qt6-tools-dev qt6-tools-dev-tools
  qt6-svg-dev libqt6svg6
  libfreeimage-dev zlib1g-dev
  # Buffer files are compressed and uncompressed as zlib streams by libdeflate.
  libdeflate-dev
  # Camera RAW files: the image library develops them through LibRaw.
  libraw20
  opencl-headers ocl-icd-libopencl1 pocl-opencl-icd
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth fonts-liberation2 famfamfam-silk
  desktop-file-utils appstream
  qt6-translations-l10n locales
  # The main-road benchmark's photograph row tiles real photographs from this package.
  mate-backgrounds
)
if [ "${1:-}" = "--fuzz" ]; then
  PACKAGES+=(clang-14 libclang-rt-14-dev)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then SUDO="sudo"; else
    echo "These packages are missing and root rights are needed to install them: ${missing[*]}" >&2
    exit 1
  fi
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
