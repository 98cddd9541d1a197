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
# Built for size: the page downloads every byte. SDL2 has no joysticks (and so no table of game pads), and
# its own iconv, which has the UTF-8, UTF-16 and Latin-1 it uses, instead of the C library's with its East
# Asian tables (130 kB);
# SDL2_image reads PNG only, the one format of the sprites;
# HarfBuzz leaves out what SDL2_ttf never asks of it (drawing, colour, variations, Apple's tables, the
# legacy kern table that GPOS replaces, ...) and names its functions for nothing but their short names: the
# long ones are 130 kB of text that its traces, compiled out, never print.
build_type=MinSizeRel
# -Oz rather than CMake's -Os for size, for every library.
size_flags=(-DCMAKE_C_FLAGS_MINSIZEREL="-Oz -DNDEBUG" -DCMAKE_CXX_FLAGS_MINSIZEREL="-Oz -DNDEBUG")
here="$(cd "$(dirname "$0")" && pwd)"
# Defines for the compiler, where a library is cut down by its own macros: SDL2 without YUV pixel formats,
# run-length encoded surfaces or blitters from 1- and 8-bit surfaces, which the game never makes, and without
# its generated blitters for blends with a colour or scaling, whose general blitter does the same sums.
declare -A compile_flags=(
    [harfbuzz]="-DHB_TINY=1 -D__PRETTY_FUNCTION__=__func__"
    [libsdl2]="-DSDL_HAVE_YUV=0 -DSDL_HAVE_RLE=0 -DSDL_HAVE_BLIT_0=0 -DSDL_HAVE_BLIT_1=0 -DSDL_HAVE_BLIT_AUTO=0"
)
# FreeType with its TrueType driver and anti-aliasing renderer only (web/freetype_modules.h), and none of the
# options for what the game's faces do not hold: variations, colour layers, SVG glyphs, glyph names, Mac
# and compressed font files, BDF properties.
freetype_modules="$here/freetype_modules.h"
freetype_options_off=(FT_CONFIG_OPTION_USE_LZW FT_CONFIG_OPTION_USE_ZLIB FT_CONFIG_OPTION_POSTSCRIPT_NAMES
    FT_CONFIG_OPTION_ADOBE_GLYPH_LIST FT_CONFIG_OPTION_MAC_FONTS FT_CONFIG_OPTION_INCREMENTAL FT_CONFIG_OPTION_SVG
    TT_CONFIG_OPTION_COLOR_LAYERS TT_CONFIG_OPTION_POSTSCRIPT_NAMES TT_CONFIG_OPTION_GX_VAR_SUPPORT
    TT_CONFIG_OPTION_BDF)
image_formats_off="-DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_JPG_SAVE=OFF"
declare -A flags=(
    [libsdl2]="-DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_SYSTEM_ICONV=OFF"
    [freetype]="-DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON"
    [harfbuzz]="-DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_BUILD_TESTS=OFF"
    [libsdl2-ttf]="-DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF"
    [libsdl2-image]="-DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF $image_formats_off"
    [libsdl2-mixer]="-DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON"
)
# Dependencies first: the fonts' shaping before SDL2_ttf, SDL2 before its companions.
order=(libsdl2 freetype harfbuzz libsdl2-ttf libsdl2-image libsdl2-mixer)

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

stamp_text() {
    echo "emscripten $(dpkg-query -W -f='${Version}' emscripten)"
    echo "build type $build_type ${size_flags[*]}"
    echo "compiled with ${compile_flags[*]}"
    echo "harfbuzz with its default shaper alone"
    echo "freetype $(sha256sum <"$freetype_modules" | cut -c 1-12) without ${freetype_options_off[*]}"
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

# FreeType's own configuration headers, edited in the unpacked source as its documentation (docs/CUSTOMIZE)
# describes.
configure_freetype() {
    local folder="$1" option
    cp "$freetype_modules" "$folder/include/freetype/config/ftmodule.h"
    for option in "${freetype_options_off[@]}"; do
        grep -q "^#define $option\b" "$folder/include/freetype/config/ftoption.h" ||
            { echo "FreeType's ftoption.h has no $option" >&2; exit 1; }
        sed -i "s|^#define $option\b|/* & */|" "$folder/include/freetype/config/ftoption.h"
    done
}

# HarfBuzz shapes every script with its default shaper: the page's faces draw only alphabets (Latin, Cyrillic)
# that need no other, and the shapers of the scripts they cannot draw would be 40 kB of the page.
configure_harfbuzz() {
    local header="$1/src/hb-ot-shaper.hh"
    grep -q "^hb_ot_shaper_categorize (const hb_ot_shape_planner_t \*planner)$" "$header" ||
        { echo "HarfBuzz's hb-ot-shaper.hh has no hb_ot_shaper_categorize to cut down" >&2; exit 1; }
    sed -i '/^hb_ot_shaper_categorize (const hb_ot_shape_planner_t \*planner)$/{n;s/^{$/{ return \&_hb_ot_shaper_default;/}' "$header"
    grep -q "^{ return &_hb_ot_shaper_default;" "$header" ||
        { echo "HarfBuzz's shaper choice was not cut down" >&2; exit 1; }
}

build_one() {
    local source="$1" prefix="$2" folder
    folder="$(find "$scratch/sources" -maxdepth 1 -mindepth 1 -type d -name "$source-[0-9]*" | head -n 1)"
    [ -n "$folder" ] || { echo "no unpacked source for $source in $scratch/sources" >&2; exit 1; }
    [ "$source" = freetype ] && configure_freetype "$folder"
    [ "$source" = harfbuzz ] && configure_harfbuzz "$folder"
    local compile=()
    if [ -n "${compile_flags[$source]:-}" ]; then
        compile=(-DCMAKE_C_FLAGS="${compile_flags[$source]}" -DCMAKE_CXX_FLAGS="${compile_flags[$source]}")
    fi
    echo "== $source ($(basename "$folder"))" >&2
    local work="$scratch/work/$source" log="$scratch/work/$source.log"
    rm -rf "$work"
    # shellcheck disable=SC2086  # the flags are words on purpose
    emcmake cmake -S "$folder" -B "$work" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" -DBUILD_SHARED_LIBS=OFF \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
        "${size_flags[@]}" "${compile[@]}" ${flags[$source]} >"$log" 2>&1 || { tail -n 30 "$log" >&2; exit 1; }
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
