#!/usr/bin/env bash
# Builds SDL2 and its companions for WebAssembly from Debian's source packages, once, into a prefix in the
# user's cache folder, so every clone on this machine shares it. A stamp of the Debian and emscripten
# versions keeps the prefix while they match. Prints the prefix on its last line.
set -euo pipefail

jobs="${DEV_JOBS:-3}"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/dictation-web"
export NODE_PATH=/usr/share/nodejs

# Source package, the binary package whose version stands for it, the CMake flags of its wasm build.
sources=(libsdl2 libsdl2-ttf libsdl2-image libsdl2-mixer freetype harfbuzz)
declare -A binary=(
    [libsdl2]=libsdl2-dev [libsdl2-ttf]=libsdl2-ttf-dev [libsdl2-image]=libsdl2-image-dev
    [libsdl2-mixer]=libsdl2-mixer-dev [freetype]=libfreetype-dev [harfbuzz]=libharfbuzz-dev
)
declare -A flags=(
    [libsdl2]="-DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF"
    [freetype]="-DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON"
    [harfbuzz]="-DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_BUILD_TESTS=OFF"
    [libsdl2-ttf]="-DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF"
    [libsdl2-image]="-DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF"
    [libsdl2-mixer]="-DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON"
)
# Dependencies first: the fonts' shaping before SDL2_ttf, SDL2 before its companions.
order=(libsdl2 freetype harfbuzz libsdl2-ttf libsdl2-image libsdl2-mixer)

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

stamp_text() {
    echo "emscripten $(dpkg-query -W -f='${Version}' emscripten)"
    local source
    for source in "${sources[@]}"; do
        echo "$source $(apt-cache policy "${binary[$source]}" | awk '/Candidate:/ { print $2 }')"
    done
}

# apt-get source needs a deb-src twin of the Debian entry; add one when none is there.
ensure_source_entries() {
    if grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
        return 0
    fi
    echo "Adding a deb-src entry for Debian's sources" >&2
    local entry=/etc/apt/sources.list.d/dictation-deb-src.sources
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources | as_root tee "$entry" >/dev/null
    else
        grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
            as_root tee /etc/apt/sources.list.d/dictation-deb-src.list >/dev/null
    fi
    as_root apt-get update -q >&2
}

build_one() {
    local source="$1" prefix="$2" folder
    folder="$(find "$cache/sources" -maxdepth 1 -mindepth 1 -type d -name "$source-[0-9]*" | head -n 1)"
    [ -n "$folder" ] || { echo "no unpacked source for $source in $cache/sources" >&2; exit 1; }
    echo "== $source ($(basename "$folder"))" >&2
    local work="$cache/work/$source"
    rm -rf "$work"
    # shellcheck disable=SC2086  # the flags are words on purpose
    emcmake cmake -S "$folder" -B "$work" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
        ${flags[$source]} >"$cache/work/$source.log" 2>&1 || { tail -n 30 "$cache/work/$source.log" >&2; exit 1; }
    cmake --build "$work" -j "$jobs" >>"$cache/work/$source.log" 2>&1 || { tail -n 30 "$cache/work/$source.log" >&2; exit 1; }
    cmake --install "$work" >>"$cache/work/$source.log" 2>&1
}

main() {
    local prefix="$cache/prefix" stamp
    stamp="$(stamp_text)"
    if [ -f "$prefix/stamp" ] && [ "$(cat "$prefix/stamp")" = "$stamp" ]; then
        echo "$prefix"
        return 0
    fi
    ensure_source_entries
    rm -rf "$prefix" "$cache/sources" "$cache/work"
    mkdir -p "$cache/sources" "$cache/work"
    (cd "$cache/sources" && apt-get source -q "${sources[@]}" >"$cache/work/apt-source.log" 2>&1) ||
        { tail -n 30 "$cache/work/apt-source.log" >&2; exit 1; }
    local source
    for source in "${order[@]}"; do
        build_one "$source" "$prefix"
    done
    echo "$stamp" >"$prefix/stamp"
    rm -rf "$cache/work" "$cache/sources"
    echo "$prefix"
}

main
