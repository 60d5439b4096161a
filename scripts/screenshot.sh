#!/usr/bin/env bash
# Makes docs/qdlconv.png, the README's picture of the main window after a calculation: builds,
# opens qdlconv's window on a copy of the default data set on a virtual display (Xvfb),
# converts 12,5 Fuß (Preußen) in the area "Länge" and saves the window once the result header
# has stopped flashing.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp build/dataset/* "$work/"
# Settings: first area, alphabetical order, fixed-point results, every country shown.
printf '5.0\r\n0\r\n0\r\n0\r\n1\r\n0\r\n1\r\n%s\r\n' "$(printf '1%.0s' $(seq 91))" >"$work/QDL5.INI"
mkdir -p "$work/runtime" docs
chmod 700 "$work/runtime"

XDG_RUNTIME_DIR="$work/runtime" env -u QT_QPA_PLATFORM \
  xvfb-run -a -s '-screen 0 1280x1024x24' \
  build/mainwindow/qdlconv_screenshot "$work" docs/qdlconv.png "Länge" "12,5" "Fuß (Preußen)"
echo "docs/qdlconv.png written"

# docs/ownunit.png: the own-unit dialog of the area "Länge", filled in.
XDG_RUNTIME_DIR="$work/runtime" env -u QT_QPA_PLATFORM \
  xvfb-run -a -s '-screen 0 1280x1024x24' \
  build/maintenance/maintenance_screenshot "$work" docs/ownunit.png
echo "docs/ownunit.png written"

# docs/search.png: the search dialog after searching for "fuß".
XDG_RUNTIME_DIR="$work/runtime" env -u QT_QPA_PLATFORM \
  xvfb-run -a -s '-screen 0 1280x1024x24' \
  build/tests/visibility/visibility_screenshot "$work" "$work" "fuß"
cp "$work/search.png" docs/search.png
echo "docs/search.png written"

# docs/currencytable.png: the currency table editor on the default data set.
XDG_RUNTIME_DIR="$work/runtime" env -u QT_QPA_PLATFORM \
  xvfb-run -a -s '-screen 0 1280x1024x24' \
  build/maintenance/qdlconv_currency_screenshot "$work" docs/currencytable.png
echo "docs/currencytable.png written"
