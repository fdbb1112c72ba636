#!/usr/bin/env bash
# The installed program: `cmake --install` of the build into a temporary prefix, then the program run from there
# with a fresh home under a private X server. It must show the language choice, store the language chosen, start in
# that language the next time without the choice, and read its content from the prefix alone.
# usage: installed_program.sh BUILD_DIR
set -euo pipefail
build="$1"
. "$(dirname "${BASH_SOURCE[0]}")/../support/private_x.sh"
private_x installed_program xdotool import

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/vesk share/vesk/content/config/card_config.xml share/vesk/content/language/lv/language.xml \
         share/vesk/content/fonts/PTSerif-Regular.ttf share/vesk/content/img/2x/flag_de.png \
         share/applications/vesk.desktop share/icons/hicolor/48x48/apps/vesk.png; do
  [ -e "$prefix/$f" ] || { echo "installed_program: $f was not installed" >&2; exit 1; }
done

home="$work/home"
mkdir -p "$home"
settings="$home/.local/share/vesk/Vesk/settings.json"

# Runs the installed program from a folder that holds no content, so only the installed content can serve.
start() {
  env -C "$work" -u VESK_APP_DIR -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$home" SDL_VIDEODRIVER=x11 \
    "$prefix/bin/vesk" --screen 1280x720 >"$work/out" 2>"$work/err" &
  app=$!
}
stop() {
  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
  app=""
}
# The colour of one pixel of the screen as "r,g,b" (0-255).
pixel() {
  import -display "$DISPLAY" -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null |
    sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p' | head -n 1
}
# Whether the German flag's red stripe is at the place of the language list's first row.
germanFlagShown() {
  local rgb r g b
  rgb="$(pixel 430 210)"
  IFS=, read -r r g b <<<"$rgb"
  [ -n "$r" ] && [ "$r" -gt 150 ] && [ "$g" -lt 60 ] && [ "$b" -lt 60 ]
}
# Waits up to 20 s for the condition to hold.
waitFor() {
  for _ in $(seq 1 80); do
    if "$@"; then return 0; fi
    sleep 0.25
  done
  return 1
}

start
waitFor germanFlagShown || { echo "installed_program: no language choice on first start" >&2; cat "$work/err" >&2; exit 1; }
# Where the drawing library is built apart, the program draws with the installed one, not the build tree's.
if [ -d "$build/lib/vesk" ] && ! grep -q "^.* $prefix/.*/libvesk_drawing\.so$" "/proc/$app/maps"; then
  echo "installed_program: the drawing library was not loaded from the prefix" >&2
  exit 1
fi
xdotool mousemove 550 210 click 1
sleep 0.5
xdotool mousemove 885 517 click 1
settingsSaid() { [ -f "$settings" ] && grep -q '"languageCode": *"de"' "$settings"; }
waitFor settingsSaid || { echo "installed_program: the chosen language was not stored" >&2; cat "$work/err" >&2; exit 1; }
stop

# The second start keeps German and asks nothing: once its window is up and the content loaded, no choice shows.
start
xdotool search --sync --name '^Vesk$' >/dev/null
sleep 3
if germanFlagShown; then echo "installed_program: the language choice came back" >&2; exit 1; fi
kill -0 "$app" 2>/dev/null || { echo "installed_program: the program ended" >&2; cat "$work/err" >&2; exit 1; }
stop
grep -q '"languageCode": *"de"' "$settings" || { echo "installed_program: the stored language changed" >&2; exit 1; }
if grep -q "no content folder\|not found\|missing" "$work/err"; then
  echo "installed_program: content was missing:" >&2; cat "$work/err" >&2; exit 1
fi
# The installed content is the only content: a style sheet taken out of it is missing, though the source and the
# build trees still hold one.
rm "$prefix/share/vesk/content/css/style.css"
start
xdotool search --sync --name '^Vesk$' >/dev/null
styleMissing() { grep -q "content/css/style.css" "$work/err"; }
waitFor styleMissing || { echo "installed_program: a style sheet was found outside share/vesk/" >&2; cat "$work/err" >&2; exit 1; }
stop
echo "installed_program: ok"
