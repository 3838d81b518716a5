# Sourced by ./play and ./test: installs what is missing from Debian and npm, then configures
# and builds. Safe to run again; it only does what is not done yet.

VELMORA_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
VELMORA_BUILD="${VELMORA_BUILD:-$VELMORA_ROOT/build}"

VELMORA_DEBIAN_PACKAGES=(
  cmake ninja-build g++ pkg-config curl openssl
  qt6-base-dev qt6-declarative-dev qt6-declarative-dev-tools qt6-websockets-dev
  qt6-multimedia-dev qt6-svg-dev qtkeychain-qt6-dev nlohmann-json3-dev libsimdjson-dev libgl-dev
  qt6-qpa-plugins qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-window
  qml6-module-qtquick-templates qml6-module-qtquick-layouts qml6-module-qtquick-shapes
  qml6-module-qtqml-workerscript qml6-module-qtmultimedia qml6-module-qttest
  gnome-keyring dbus libsecret-tools fonts-noto-core fonts-noto-color-emoji
  clang libclang-rt-14-dev ccache
  imagemagick
)

# What only ./test needs besides: the X server and the mouse of the real-window case, the
# database of a hosted server (--postgres) that the storage tests run on too, and the Redis and
# HAProxy of the group of server processes that the cluster case starts (server/cluster/run).
VELMORA_TEST_DEBIAN_PACKAGES=(xvfb xdotool postgresql redis-server haproxy)

velmora_log() { printf '[velmora] %s\n' "$*" >&2; }

velmora_as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"
  elif command -v sudo >/dev/null 2>&1; then sudo "$@"
  else velmora_log "need root (or sudo) to run: $*"; return 1
  fi
}

velmora_install_debian() {
  local missing=()
  local p
  # Node.js may come from elsewhere than Debian (with its own npm): only ask for it when missing.
  command -v node >/dev/null 2>&1 && command -v npm >/dev/null 2>&1 || missing+=(nodejs npm)
  for p in "${VELMORA_DEBIAN_PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  velmora_log "installing Debian packages: ${missing[*]}"
  velmora_as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
  velmora_as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

velmora_install_npm() {
  local dir="$VELMORA_ROOT/server"
  local stamp="$dir/node_modules/.velmora-lock"
  if [ -f "$stamp" ] && cmp -s "$stamp" "$dir/package-lock.json"; then return 0; fi
  velmora_log "installing the server's npm packages"
  # better-sqlite3 compiles SQLite from source: through the compiler cache when there is one.
  local compilers=()
  command -v ccache >/dev/null 2>&1 && compilers=(CC="ccache gcc" CXX="ccache g++")
  (cd "$dir" && env "${compilers[@]}" npm ci --no-audit --no-fund --loglevel=error)
  cp "$dir/package-lock.json" "$stamp"
}

# The compiler cache, when installed: every build of every clone shares it. Paths under the
# clone are hashed relative to it (CCACHE_BASEDIR) and the working folder is left out of the hash,
# so a fresh clone in another folder is served from what an earlier one compiled; precompiled
# headers are cached too.
VELMORA_CMAKE_ARGS=()
if command -v ccache >/dev/null 2>&1; then
  VELMORA_CMAKE_ARGS=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR="$VELMORA_ROOT" CCACHE_NOHASHDIR=1
  export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
  export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"
fi

# Configures a build folder once (later runs only build): velmora_configure DIR [cmake options].
velmora_configure() {
  local dir="$1"
  shift
  [ -f "$dir/build.ninja" ] && return 0
  cmake -S "$VELMORA_ROOT" -B "$dir" -G Ninja "${VELMORA_CMAKE_ARGS[@]}" "$@"
}

velmora_build() {
  velmora_log "building the client"
  velmora_configure "$VELMORA_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_TEST_BUILD=ON "$@"
  cmake --build "$VELMORA_BUILD" --parallel "$(nproc)"
}
