#!/usr/bin/env bash
# Builds SDL2 and its companions for WebAssembly from Debian's source packages, once, into a prefix in the
# user's cache folder, so every clone on this machine shares it. A stamp of the Debian and emscripten
# versions and of the flags below keeps the prefix while they match; the prefix's folder is named after
# the stamp, so clones that build the libraries differently each keep their own. Prints the prefix on its
# last line.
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
# Built for size: the page downloads every byte. SDL2 has no joysticks (and so no table of game pads),
# SDL2_image reads PNG only, the one format of the sprites;
# HarfBuzz leaves out what SDL2_ttf never asks of it (drawing, colour, variations, Apple's tables, ...).
build_type=MinSizeRel
image_formats_off="-DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_JPG_SAVE=OFF"
declare -A flags=(
    [libsdl2]="-DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF"
    [freetype]="-DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON"
    [harfbuzz]="-DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_BUILD_TESTS=OFF -DCMAKE_CXX_FLAGS=-DHB_LEAN=1 -DCMAKE_C_FLAGS=-DHB_LEAN=1"
    [libsdl2-ttf]="-DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF"
    [libsdl2-image]="-DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF $image_formats_off"
    [libsdl2-mixer]="-DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON"
)
# Dependencies first: the fonts' shaping before SDL2_ttf, SDL2 before its companions.
order=(libsdl2 freetype harfbuzz libsdl2-ttf libsdl2-image libsdl2-mixer)

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

stamp_text() {
    echo "emscripten $(dpkg-query -W -f='${Version}' emscripten)"
    echo "build type $build_type"
    local source
    for source in "${sources[@]}"; do
        echo "$source $(apt-cache policy "${binary[$source]}" | awk '/Candidate:/ { print $2 }') ${flags[$source]}"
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
    folder="$(find "$scratch/sources" -maxdepth 1 -mindepth 1 -type d -name "$source-[0-9]*" | head -n 1)"
    [ -n "$folder" ] || { echo "no unpacked source for $source in $scratch/sources" >&2; exit 1; }
    echo "== $source ($(basename "$folder"))" >&2
    local work="$scratch/work/$source" log="$scratch/work/$source.log"
    rm -rf "$work"
    # shellcheck disable=SC2086  # the flags are words on purpose
    emcmake cmake -S "$folder" -B "$work" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" -DBUILD_SHARED_LIBS=OFF \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
        ${flags[$source]} >"$log" 2>&1 || { tail -n 30 "$log" >&2; exit 1; }
    cmake --build "$work" -j "$jobs" >>"$log" 2>&1 || { tail -n 30 "$log" >&2; exit 1; }
    cmake --install "$work" >>"$log" 2>&1
}

main() {
    local stamp digest prefix
    stamp="$(stamp_text)"
    digest="$(printf '%s\n' "$stamp" | sha256sum | cut -c 1-12)"
    prefix="$cache/prefix-$digest"
    if [ -f "$prefix/stamp" ] && [ "$(cat "$prefix/stamp")" = "$stamp" ]; then
        echo "$prefix"
        return 0
    fi
    ensure_source_entries
    scratch="$cache/build-$digest"
    rm -rf "$prefix" "$scratch"
    mkdir -p "$scratch/sources" "$scratch/work"
    (cd "$scratch/sources" && apt-get source -q "${sources[@]}" >"$scratch/work/apt-source.log" 2>&1) ||
        { tail -n 30 "$scratch/work/apt-source.log" >&2; exit 1; }
    local source
    for source in "${order[@]}"; do
        build_one "$source" "$prefix"
    done
    echo "$stamp" >"$prefix/stamp"
    rm -rf "$scratch"
    echo "$prefix"
}

main
