#!/bin/sh
# Installs the Debian 12 packages the game, its build and its tests need,
# asking apt-get only for what is missing. Runs apt-get through sudo when not root.
set -eu
packages="
  g++ make cmake pkg-config lld
  qt6-base-dev qt6-multimedia-dev qt6-svg-dev libjpeg62-turbo-dev libfontconfig-dev libgtest-dev libbenchmark-dev
  librsvg2-bin imagemagick
  ffmpeg lame
  qt6-qpa-plugins libqt6multimedia6 libqt6multimediawidgets6
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav
  gstreamer1.0-tools gstreamer1.0-plugins-base-apps
  fonts-play fonts-comfortaa fonts-liberation2 fonts-dejavu-core fonts-dejavu-extra
  xvfb xauth xdotool wmctrl x11-utils openbox pulseaudio pulseaudio-utils
  desktop-file-utils appstream dpkg-dev lintian
  weston xwayland qt6-wayland
  libx11-dev libxcb1-dev libxcb-xinput-dev libxtst-dev libxdamage-dev libjpeg-turbo-progs
  clang libclang-rt-14-dev
"
missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "Installing missing packages:$missing"
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends $missing
