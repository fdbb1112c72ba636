# Sourced by the tests that run the program in a window: tools, a scratch folder, a private X server, and the
# clean-up of all three. After `private_x NAME TOOL...`: $work is the scratch folder, DISPLAY names the server,
# and a program whose pid is put in $app is ended when the script ends.
private_x() {
  test_name="$1"
  shift
  for tool in Xvfb "$@"; do
    command -v "$tool" >/dev/null || { echo "$test_name: $tool is missing (scripts/deps.sh installs it)" >&2; exit 1; }
  done
  work="$(mktemp -d)"
  server=""
  app=""
  trap private_x_cleanup EXIT
  # The server tells its display number on a pipe.
  exec 3< <(exec Xvfb -displayfd 1 -screen 0 1280x720x24 -nolisten tcp 2>/dev/null)
  server=$!
  local number
  read -r -t 20 number <&3 || { echo "$test_name: Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$number"
}

private_x_cleanup() {
  if [ -n "$app" ]; then kill -KILL "$app" 2>/dev/null || true; fi
  if [ -n "$server" ]; then kill "$server" 2>/dev/null || true; fi
  rm -rf "$work"
}
