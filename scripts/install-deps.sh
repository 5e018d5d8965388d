#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, and only those that are missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config git python3
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
  qt6-websockets-dev qt6-networkauth-dev qt6-svg-dev qt6-multimedia-dev
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-shadertools-dev
  qt6-httpserver-dev qtkeychain-qt6-dev libicu-dev publicsuffix
  qml6-module-qtquick qml6-module-qtquick-templates qml6-module-qtquick-controls
  qml6-module-qtquick-layouts qml6-module-qtquick-dialogs qml6-module-qtquick-shapes
  qml6-module-qtquick-window qml6-module-qt-labs-platform qml6-module-qt-labs-qmlmodels
  qml6-module-qt-labs-settings qml6-module-qtcore qml6-module-qtqml-models
  qml6-module-qtqml qml6-module-qtqml-workerscript qml6-module-qttest qml6-module-qtmultimedia
  qml6-module-qtwebsockets qml6-module-qt-labs-folderlistmodel
  qt6-qpa-plugins libsqlite3-dev libbenchmark-dev bzip2 xvfb xauth fonts-noto-core fonts-noto-color-emoji
  libxcb1-dev dbus-daemon gnome-keyring libsecret-1-0
  sox librsvg2-bin desktop-file-utils appstream dpkg-dev file
  libldap-dev slapd radicale
  gstreamer1.0-plugins-good gstreamer1.0-libav pulseaudio libspeexdsp-dev
  qt6-webengine-dev qt6-webchannel-dev libnss3-tools openbox
  gdb
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$status" = "installed" ] || missing+=("$p")
done

[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages: ${missing[*]}" >&2
  echo "Run: sudo apt-get update && sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
  exit 1
fi

echo "Installing: ${missing[*]}"
apt-get update -qq
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
