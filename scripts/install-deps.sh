#!/usr/bin/env bash
# Installs the packages the project needs to build, test and benchmark, and only those that are
# missing, so a second run is quick. This is the one place packages are installed.
set -euo pipefail

packages=(
  g++ cmake ninja-build make
  qt6-base-dev
  # The translations: lupdate and lrelease with their CMake functions, and Qt's own translations
  # of its standard dialogs, loaded beside the program's
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  units
  poppler-utils  # the printing tests read the PDF they print (pdftotext, pdfinfo)
  pkg-config libedit-dev  # the line editing of mesurio's interactive prompt
  locales  # the locale sources mesurio's tests build German, French and US English from (localedef)
  clang libclang-rt-14-dev  # the fuzzing harnesses: clang with libFuzzer and the sanitizer runtimes
  clang-format  # CI checks that every C++ file is formatted as .clang-format says
  # Linux integration and its checks: the desktop entry and AppStream validators, the man page
  # linter, both shells the completions are tested in, the .deb tools, and the icon renderer of
  # scripts/make-icons.sh
  desktop-file-utils appstream mandoc man-db zsh bash-completion dpkg-dev file librsvg2-bin
  lintian  # the .deb check: Debian policy, as a distribution reviewer runs it
  dbus-daemon  # the desktop search service's tests start a private session bus
  # The screen-reader check: the program under a private X server on a private accessibility bus,
  # its tree read as a screen reader reads it, and keys typed to it as a user types them
  xvfb dbus at-spi2-core python3-pyatspi xdotool
  # The start-up benchmark: the window manager it runs under, its probe's X library, the tool that
  # waits for the window manager
  openbox libx11-dev x11-utils
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "install-deps: installing ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
