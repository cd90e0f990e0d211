#!/usr/bin/env bash
# Installs every Debian package the project needs (`clang` as an argument adds the clang build's compiler,
# `fuzz` the fuzz targets' compiler and runtimes).
# Idempotent and non-interactive.
set -euo pipefail
pkgs=(g++ cmake ninja-build pkg-config clang-format
  libbullet-dev librecast-dev libtweeny-dev libsqlite3-dev libglm-dev nlohmann-json3-dev
  libgtest-dev libbenchmark-dev libcli11-dev clang-tidy
  # the window (--window) and its screenshot test: SDL2, OpenGL (Mesa), Dear ImGui, stb, Xvfb
  libsdl2-dev libimgui-dev libstb-dev libgl-dev libgl1-mesa-dri xvfb xauth)
[ "${1:-}" = clang ] && pkgs+=(clang)
# `fuzz` adds clang with libFuzzer and the sanitizers' runtimes
[ "${1:-}" = fuzz ] && pkgs+=(clang libclang-rt-dev)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
