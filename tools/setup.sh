# Sourced by ./run, ./test and .ci/run from the project's root: installs what is missing, and builds.

packages=(
  g++ cmake ninja-build ccache mold pkg-config python3
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev fonts-mplus fonts-morisawa-bizud-gothic
  libpugixml-dev libutf8proc-dev nlohmann-json3-dev libmsgpack-cxx-dev zlib1g-dev libdeflate-dev libzip-dev
  libcurl4-openssl-dev libssl-dev ca-certificates libfmt-dev libspdlog-dev libcli11-dev libcpp-httplib-dev
  libsqlite3-dev libfreetype-dev libgtest-dev libgmock-dev
)

# Only the fuzz preset builds with these: clang, its sanitizer and fuzzer runtimes, and the symbolizer for its reports.
fuzz_packages=(clang-14 libclang-rt-14-dev libfuzzer-14-dev llvm-14)

# What the pilot plays when there is no display.
demonstration=tests/play/battle.play

say() { printf '\033[1m== %s\033[0m\n' "$*"; }

# install_packages [MORE...]
install_packages() {
  local wanted=("${packages[@]}" "$@") missing=() package as_root=()
  if ! command -v apt-get >/dev/null; then
    say "This is no Debian system. Install your system's counterparts of these packages, if the build misses any:"
    echo "${wanted[*]}"
    return
  fi
  for package in "${wanted[@]}"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  say "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# One job a core, but no more than fit into memory at about 1.5 GB each; VANTLE_JOBS sets it.
job_count() {
  [[ -z ${VANTLE_JOBS:-} ]] || { echo "$VANTLE_JOBS" && return; }
  awk -v cores="$(nproc)" '/^MemTotal/ { fit = int($2 / 1500000); print (fit < 1 ? 1 : fit < cores ? fit : cores) }' /proc/meminfo
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  [[ $preset != fuzz ]] || install_packages "${fuzz_packages[@]}"
  say "Building ($preset); the first time takes some minutes"
  [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING >/dev/null
  cmake --build --preset "$preset" --parallel "$(job_count)" ${1:+--target "$@"}
}
