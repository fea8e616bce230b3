# Shared by the scripts: installs what a script needs and knows where things are.
# Sourced, not run.
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
JOBS=$(nproc 2>/dev/null || echo 4)
[[ $JOBS -gt 8 ]] && JOBS=8

# The Debian packages that building and testing the desktop game needs.
DESKTOP_PACKAGES=(cmake ninja-build ccache g++ pkg-config libsdl2-dev libsdl2-mixer-dev libstb-dev
  nlohmann-json3-dev libgtest-dev libgmock-dev)

# need_packages PKG...: installs the listed Debian packages that are missing,
# saying which, through sudo when not root.
need_packages() {
  local missing=() pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  [[ ${#missing[@]} -eq 0 ]] && return 0
  echo "Installing Debian packages: ${missing[*]}" >&2
  local sudo=()
  [[ $(id -u) -ne 0 ]] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq || true
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]: configures once and builds.
build() {
  local preset=$1
  shift
  cd "$ROOT"
  [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$JOBS" ${1:+--target "$@"}
}
