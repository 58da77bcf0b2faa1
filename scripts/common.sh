# Shared by the scripts in this folder: installs what is missing, configures and builds.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_missing_packages [PACKAGE...]: those of scripts/packages.txt, and those that one script
# alone needs.
install_missing_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "Not a Debian system: install the equivalents of scripts/packages.txt yourself." >&2
    return
  fi
  local missing=() package as_root=()
  while read -r package; do
    [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) =~ ^installed ]] ||
      missing+=("$package")
  done < <(cat "$root/scripts/packages.txt" && (($#)) && printf '%s\n' "$@")
  ((${#missing[@]})) || return 0

  echo "Installing: ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install --yes --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  install_missing_packages
  [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset"
  cmake --build "$root/build/$preset" --target "${@:-all}"
}
