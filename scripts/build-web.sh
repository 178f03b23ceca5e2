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
# Debian's fontTools lives in Debian's own Python, whatever python3 comes first on PATH.
python=/usr/bin/python3
emscripten_root=$(em-config EMSCRIPTEN_ROOT)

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
cp web/index.html web/page.js web/one-tab.js web/manifest.webmanifest "$site/"
# A build with a source map keeps its names and whitespace: binaryen writes the wasm again
# without the names (keeping the map in step), and emscripten's own minifier takes the
# whitespace out of the script.
node "$emscripten_root/tools/acorn-optimizer.js" "$out/cmake/marksman.js" minifyWhitespace > "$site/marksman.js"
# The worker that draws the canvas where the browser can hand it one: the drawing layer and the
# worker's side of it, in one file.
{ echo 'var Module = {};'; cat src/platform/web/canvas2d.js src/platform/web/canvas_worker.js; } > "$out/marksman-canvas.js"
node "$emscripten_root/tools/acorn-optimizer.js" "$out/marksman-canvas.js" minifyWhitespace > "$site/marksman-canvas.js"
wasm-opt "$out/cmake/marksman.wasm" --detect-features -Oz --converge \
  --input-source-map="$out/cmake/marksman.wasm.map" --output-source-map="$site/marksman.wasm.map" \
  --output-source-map-url=marksman.wasm.map -o "$site/marksman.wasm"
# Only the glyphs the game draws: printable ASCII, the middle dot of the stage titles, and the
# replacement character that stands in for malformed text.
"$python" -m fontTools.subset "$font" --unicodes=U+0020-007E,U+00B7,U+FFFD --drop-tables+=FFTM \
  --flavor=woff2 --output-file="$site/marksman-font.woff2"
node web/tools/make-icons.mjs "$site/icons"
stamp=$(node web/tools/stamp-site.mjs "$site" web/sw.js)
echo "web page built in $site (version $stamp)"
