# Shared by scripts/run, scripts/test and scripts/db: installs what a fresh Debian 12
# machine lacks and builds the project. Source it; it sets ROOT and BUILD.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${SUPRIMENTOS_BUILD:-$ROOT/build}"

SUPR_PACKAGES=(
  cmake ninja-build g++ pkg-config ccache libpq-dev
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  libqt6sql6-psql qt6-qpa-plugins libgl-dev fonts-dejavu-core
  nlohmann-json3-dev
  postgresql-15 postgresql-client-15 postgresql-15-orafce
  openssl xvfb poppler-utils
)

supr_install_deps() {
  local missing=()
  for p in "${SUPR_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}" >&2
    if [ "$(id -u)" -ne 0 ]; then
      echo "Missing packages and not root: install them with apt-get install ${missing[*]}" >&2
      exit 1
    fi
    apt-get update -qq >&2
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
  fi
}

# Qt wants a private runtime folder; root sessions without a login manager have none.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR="$BUILD/run/xdg"
  mkdir -p "$XDG_RUNTIME_DIR" && chmod 0700 "$XDG_RUNTIME_DIR"
fi

# supr_build [target...]: configures the build tree once and builds the targets named
# (everything when none is).
supr_build() {
  if [ ! -f "$BUILD/build.ninja" ]; then
    cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >&2
  fi
  local targets=()
  for t in "$@"; do targets+=(--target "$t"); done
  cmake --build "$BUILD" "${targets[@]}" >&2
}
