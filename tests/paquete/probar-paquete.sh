#!/usr/bin/env bash
# The Debian package as a user gets it: built, installed with apt-get, started from its command
# under Xvfb (its window found by its title, no start-up failure message), removed without a trace.
set -euo pipefail
cd "$(dirname "$0")/../.."
TABICOR_EXTRA_PKGS="xdotool dpkg-dev file lintian" bash scripts/setup
bash scripts/package
deb=$(ls -1 out/asistente-tabicor_*.deb | tail -n 1)

echo "== lintian"
lintian --fail-on error "$deb" 2>&1 | grep -v 'running with root privileges' || true
lintian --fail-on error "$deb" >/dev/null 2>&1 || { echo "lintian informa errores"; exit 1; }

echo "== instalación"
export DEBIAN_FRONTEND=noninteractive
SUDO=""; [ "$(id -u)" = 0 ] || SUDO=sudo
$SUDO apt-get install -y -q "./$deb" >/dev/null
trap '$SUDO apt-get purge -y -q asistente-tabicor >/dev/null 2>&1 || true' EXIT
command -v asistente-tabicor >/dev/null
test -f /usr/share/applications/asistente-tabicor.desktop
test -f /usr/share/icons/hicolor/48x48/apps/asistente-tabicor.png
test -f /usr/share/mime/packages/asistente-tabicor.xml
grep -q '^MimeType=application/x-tabicor-obra;$' /usr/share/applications/asistente-tabicor.desktop

echo "== metadatos instalados (menú y centro de software)"
bash tests/paquete/validar-metadatos.sh /usr/share/applications /usr/share/metainfo

echo "== arranque bajo Xvfb"
cat >/tmp/tabicor-arranque.sh <<'SH'
set -u
asistente-tabicor & pid=$!
for _ in $(seq 1 50); do
  xdotool search --name '^Asistente de selección TABICOR$' >/dev/null 2>&1 && break
  sleep 0.2
done
sleep 1
ventana=$(xdotool search --onlyvisible --name '^Asistente de selección TABICOR$' 2>/dev/null | head -n 1)
fallo=$(xdotool search --onlyvisible --name '^AsistenteTabicor$' 2>/dev/null | head -n 1)
kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
[ -n "$ventana" ] || { echo "no apareció la ventana del asistente"; exit 1; }
[ -z "$fallo" ] || { echo "apareció el mensaje de falla de arranque"; exit 1; }
echo "ventana encontrada, sin mensaje de falla"
SH
xvfb-run -a -s "-screen 0 800x600x24" bash /tmp/tabicor-arranque.sh

echo "== desinstalación"
$SUDO apt-get purge -y -q asistente-tabicor >/dev/null
trap - EXIT
for f in /usr/bin/asistente-tabicor /usr/lib/asistente-tabicor /usr/share/applications/asistente-tabicor.desktop \
         /usr/share/metainfo/ar.com.tabicor.asistente_tabicor.metainfo.xml /usr/share/mime/packages/asistente-tabicor.xml \
         /usr/share/icons/hicolor/48x48/apps/asistente-tabicor.png /usr/share/doc/asistente-tabicor; do
  if [ -e "$f" ] || [ -L "$f" ]; then echo "quedó $f"; exit 1; fi
done
if dpkg -s asistente-tabicor >/dev/null 2>&1; then echo "el paquete sigue registrado"; exit 1; fi
echo "paquete: 1 passed, 0 failed"
