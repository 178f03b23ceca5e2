#!/usr/bin/env bash
# Builds the web page into build-web/site/: index.html and its files, servable by any static
# server. Uses Debian's emscripten, without its ports (they would download at build time).
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-web-deps.sh
# Debian's em++ finds its JavaScript modules (acorn) only through this.
export NODE_PATH=/usr/share/nodejs

out=build-web
site=$out/site
font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf

# The toolchain looks for packages inside emscripten's own sysroot only; the header-only
# nlohmann-json comes from the system's headers through a folder that holds nothing else, so
# the host's C library never shadows emscripten's.
shim=$out/shim
mkdir -p "$shim/include" "$shim/cmake"
ln -sfn /usr/include/nlohmann "$shim/include/nlohmann"
cat > "$shim/cmake/nlohmann_jsonConfig.cmake" <<CMAKE
if(NOT TARGET nlohmann_json::nlohmann_json)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "$(pwd)/$shim/include")
endif()
CMAKE
version=$(dpkg-query -W -f='${Version}' nlohmann-json3-dev 2>/dev/null | sed 's/-.*//')
cat > "$shim/cmake/nlohmann_jsonConfigVersion.cmake" <<CMAKE
set(PACKAGE_VERSION "${version:-3.11.2}")
set(PACKAGE_VERSION_COMPATIBLE TRUE)
CMAKE

emcmake cmake -S . -B "$out/cmake" -DCMAKE_BUILD_TYPE=Release \
  -Dnlohmann_json_DIR="$(pwd)/$shim/cmake" -DMARKSMAN_TESTS=OFF -DMARKSMAN_DESKTOP=OFF >/dev/null
cmake --build "$out/cmake" -j"${MARKSMAN_JOBS:-$(nproc)}" --target marksman_page

rm -rf "$site"
mkdir -p "$site"
cp web/index.html web/manifest.webmanifest "$site/"
cp "$out/cmake/marksman.js" "$out/cmake/marksman.wasm" "$site/"
cp "$font" "$site/"
node web/tools/make-icons.mjs "$site/icons"
# The service worker's cache is named after this build's files, so a new build replaces it.
stamp=$(cd "$site" && find . -type f -print0 | sort -z | xargs -0 sha256sum | sha256sum | cut -c1-16)
sed "s/@MARKSMAN_VERSION@/$stamp/" web/sw.js > "$site/sw.js"
echo "web page built in $site (version $stamp)"
