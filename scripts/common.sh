# Shared by scripts/run, scripts/test and .ci/run: install what is missing, then build.
VL_HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
VL_BUILD_DIR="${VL_BUILD_DIR:-$VL_HERE/build}"

VL_PACKAGES=(
  g++ cmake ninja-build ccache pkg-config lld
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev
  libsqlite3-dev sqlite3
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth socat python3 libc-bin imagemagick
  qt6-multimedia-dev libmpg123-dev libsoundtouch-dev ffmpeg mpg123 sox pulseaudio pulseaudio-utils
)

vl_install_deps() {
  local missing=()
  for p in "${VL_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

vl_build() {
  local jobs mem_kib by_mem
  jobs="$(nproc 2>/dev/null || echo 4)"
  # A compiler job of this project takes up to about 1 GiB; more jobs than the memory
  # holds get killed by the kernel, so the count is bounded by the available memory too.
  mem_kib="$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo 2>/dev/null || echo 0)"
  if [ "${mem_kib:-0}" -gt 0 ]; then
    by_mem=$(( mem_kib / (1024 * 1024) ))
    [ "$by_mem" -lt 1 ] && by_mem=1
    [ "$by_mem" -lt "$jobs" ] && jobs="$by_mem"
  fi
  if [ ! -f "$VL_BUILD_DIR/build.ninja" ]; then
    cmake -S "$VL_HERE" -B "$VL_BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  fi
  cmake --build "$VL_BUILD_DIR" --parallel "$jobs" "$@"
}
