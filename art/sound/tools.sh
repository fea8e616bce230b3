# Shared by render and measure: installs the sound tools and runs one of ours.
# Sourced, not run.
SOUND_HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$SOUND_HERE/../../scripts/lib.sh"

# The Debian packages that rendering and measuring the sounds need.
SOUND_PACKAGES=(abcmidi fluidsynth fluid-soundfont-gm sox vorbis-tools espeak-ng python3 python3-numpy)

# run_sound_tool NAME ARG...: runs tools/NAME.py with Debian's Python once the packages are there.
run_sound_tool() {
  local tool=$1
  shift
  need_packages "${SOUND_PACKAGES[@]}"
  exec /usr/bin/python3 "$SOUND_HERE/tools/$tool.py" "$@"
}
