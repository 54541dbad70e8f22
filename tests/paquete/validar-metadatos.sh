#!/usr/bin/env bash
# La entrada del menú y la descripción AppStream del asistente, como las lee un centro de software:
# válidas sin ninguna observación, y las capturas que muestran guardadas en el repositorio.
# Argumentos: las carpetas donde están asistente-tabicor.desktop y el archivo .metainfo.xml.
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

# El componente nombra la entrada del menú que abre, y cada captura es una de packaging/capturas.
grep -q '<launchable type="desktop-id">asistente-tabicor.desktop</launchable>' "$metainfo"
grep -o '<image[^>]*>[^<]*</image>' "$metainfo" | sed 's/<[^>]*>//g' | while read -r url; do
  captura="packaging/capturas/$(basename "$url")"
  [ -f "$captura" ] || { echo "la captura $url no está en $captura"; exit 1; }
done
