# Sourced by the install scripts: installs the Debian packages named that are not installed
# yet. Not as root it goes through sudo; where sudo cannot be used it names the packages to
# install and stops before anything is installed.
apt_install_missing() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0

  local as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    # Without a terminal sudo can only go on when it needs no password.
    if command -v sudo >/dev/null 2>&1 && { [ -t 0 ] || sudo -n true 2>/dev/null; }; then
      as_root=(sudo)
    else
      apt_explain_missing "${missing[@]}"
    fi
  fi
  echo "Installing Debian packages: ${missing[*]}" >&2
  # One apt-get call for the whole list installs all of them or, failing, none.
  "${as_root[@]}" apt-get update -qq || apt_explain_missing "${missing[@]}"
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" ||
    apt_explain_missing "${missing[@]}"
}

# Names the packages and how to install them, and stops the script.
apt_explain_missing() {
  {
    echo "Missing Debian packages: $*"
    echo "Install them as root, then run this again:"
    echo "  apt-get install $*"
  } >&2
  exit 1
}
