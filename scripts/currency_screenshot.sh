#!/usr/bin/env bash
# Makes docs/currencytable.png, the README's picture of the currency table editor: builds, opens
# the editor on a copy of the default data set on a virtual display (Xvfb) and saves it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp build/dataset/* "$work/"
mkdir -p "$work/runtime" docs
chmod 700 "$work/runtime"

XDG_RUNTIME_DIR="$work/runtime" env -u QT_QPA_PLATFORM \
  xvfb-run -a -s '-screen 0 1280x1024x24' \
  build/maintenance/qdlconv_currency_screenshot "$work" docs/currencytable.png
echo "docs/currencytable.png written"
