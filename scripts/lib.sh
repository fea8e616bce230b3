# Shared by the scripts: installs what a script needs and knows where things are.
# Sourced, not run.
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# JOBS in the environment caps the parallel jobs; by default all cores, at most 8.
JOBS=${JOBS:-$(nproc 2>/dev/null || echo 4)}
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

# Unpacks Debian's SDL2 and SDL2_mixer sources into build/web-sources for the
# browser build, through a private source list made from the machine's own, so
# nothing under /etc/apt changes.
fetch_web_sources() {
  local dest=$ROOT/build/web-sources
  compgen -G "$dest/libsdl2-2*/include/SDL.h" >/dev/null && compgen -G "$dest/libsdl2-mixer-2*/src" >/dev/null && return 0
  need_packages dpkg-dev
  mkdir -p "$dest"
  local tmp
  tmp=$(mktemp -d "$dest/apt.XXXX")
  mkdir -p "$tmp"/{parts,lists/partial,cache}
  if [[ -f /etc/apt/sources.list.d/debian.sources ]]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >"$tmp/parts/src.sources"
  else
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >"$tmp/parts/src.list"
  fi
  local opts=(-qq -o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$tmp/parts"
    -o Dir::State::Lists="$tmp/lists" -o Dir::Cache="$tmp/cache" -o APT::Sandbox::User=root)
  echo "Fetching the SDL2 and SDL2_mixer sources for the browser build" >&2
  apt-get "${opts[@]}" update
  (cd "$dest" && apt-get "${opts[@]}" source libsdl2 libsdl2-mixer >/dev/null)
  rm -rf "$tmp"
}

# web_build MODE [NAME] [CMAKE_ARGS...]: builds the browser game in a distribution
# mode (WEB, OSTRAVELLE or ANDROID) into build/site/NAME (by default the mode's
# own name, "portal" for the portal's build).
web_build() {
  local mode=$1 name=${2:-}
  shift $(($# < 2 ? $# : 2))
  if [[ -z $name ]]; then
    name=$(tr '[:upper:]' '[:lower:]' <<<"$mode")
    [[ $name == ostravelle ]] && name=portal
  fi
  need_packages emscripten nodejs cmake ninja-build ccache libstb-dev nlohmann-json3-dev
  fetch_web_sources
  cd "$ROOT"
  # Debian's emscripten finds its node modules here when it optimises.
  export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
  # Configured again whenever the settings asked for differ from the last ones.
  local settings="$mode $*" stamp=build/web-$name/vornholm-settings
  if [[ ! -f build/web-$name/build.ninja || $(cat "$stamp" 2>/dev/null) != "$settings" ]]; then
    emcmake cmake -S . -B "build/web-$name" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORNHOLM_MODE="$mode" \
      -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
      -DVORNHOLM_SITE_DIR="$ROOT/build/site/$name" -DVORNHOLM_WEB_SOURCES="$ROOT/build/web-sources" "$@" >/dev/null
    echo "$settings" >"$stamp"
  fi
  cmake --build "build/web-$name" -j "$JOBS" --target vornholm
}
