#!/usr/bin/env bash
# The menu entry and the AppStream description of the assistant, as a software centre reads them:
# valid with no warning at all, and the screenshot they show kept in the repository.
# Arguments: the folders that hold asistente-tabicor.desktop and the .metainfo.xml file.
set -euo pipefail
cd "$(dirname "$0")/../.."
escritorio=$(find "$@" -maxdepth 1 -name asistente-tabicor.desktop | head -n 1)
metainfo=$(find "$@" -maxdepth 1 -name 'ar.com.tabicor.asistente_tabicor.metainfo.xml' | head -n 1)
[ -n "$escritorio" ] || { echo "falta asistente-tabicor.desktop en $*"; exit 1; }
[ -n "$metainfo" ] || { echo "falta el archivo metainfo en $*"; exit 1; }

salida=$(desktop-file-validate "$escritorio" 2>&1) || { echo "$salida"; exit 1; }
[ -z "$salida" ] || { echo "desktop-file-validate: $salida"; exit 1; }
echo "desktop-file-validate $escritorio: sin observaciones"

appstreamcli validate --no-net --pedantic "$metainfo"

# The id names the menu entry it launches, and every screenshot is one kept in packaging/capturas.
grep -q '<launchable type="desktop-id">asistente-tabicor.desktop</launchable>' "$metainfo"
grep -o '<image[^>]*>[^<]*</image>' "$metainfo" | sed 's/<[^>]*>//g' | while read -r url; do
  captura="packaging/capturas/$(basename "$url")"
  [ -f "$captura" ] || { echo "la captura $url no está en $captura"; exit 1; }
done
