# Shared by scripts/play and scripts/test: installs the Debian packages the build needs, only those missing.
VESK_PACKAGES="build-essential cmake pkg-config git
  libsdl2-dev libcairo2-dev libpango1.0-dev librsvg2-dev libpng-dev zlib1g-dev
  libpugixml-dev nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
  libgl1-mesa-dri libegl-mesa0 fonts-dejavu-core
  clang libclang-rt-14-dev
  xvfb xdotool imagemagick"

vesk_install_deps() {
  local missing=()
  for p in $VESK_PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}" >&2
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

vesk_jobs() { nproc 2>/dev/null || echo 4; }
