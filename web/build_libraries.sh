#!/usr/bin/env bash
# Builds SDL2 and its companions, libqrencode, and cairo for the worksheet's module for WebAssembly from
# Debian's source packages, once, into a prefix in the user's cache folder, so every clone on this machine shares it. A stamp of the Debian and emscripten
# versions and of the flags below keeps the prefix while they match; the prefix's folder is named after
# the stamp, so clones that build the libraries differently each keep their own. Prints the prefix on its
# last line.
set -euo pipefail

jobs="${DEV_JOBS:-3}"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/dictation-web"
export NODE_PATH=/usr/share/nodejs

# Source package, the binary package whose version stands for it, the flags of its wasm build (CMake's, or
# its configure script's for the few without CMake).
sources=(libsdl2 libsdl2-ttf libsdl2-image libsdl2-mixer freetype harfbuzz qrencode zlib pixman cairo)
declare -A binary=(
    [libsdl2]=libsdl2-dev [libsdl2-ttf]=libsdl2-ttf-dev [libsdl2-image]=libsdl2-image-dev
    [libsdl2-mixer]=libsdl2-mixer-dev [freetype]=libfreetype-dev [harfbuzz]=libharfbuzz-dev
    [qrencode]=libqrencode-dev [zlib]=zlib1g-dev [pixman]=libpixman-1-dev [cairo]=libcairo2-dev
)
# Built for size: the page downloads every byte. SDL2 has no joysticks (and so no table of game pads), and
# its own iconv, which has the UTF-8, UTF-16 and Latin-1 it uses, instead of the C library's with its East
# Asian tables (130 kB);
# SDL2_image reads PNG only, the one format of the sprites;
# HarfBuzz leaves out what SDL2_ttf never asks of it (drawing, colour, variations, Apple's tables, the
# legacy kern table that GPOS replaces, ...) and names its functions for nothing but their short names: the
# long ones are 130 kB of text that its traces, compiled out, never print.
# libqrencode is the library alone, at the smallest size. cairo (for the worksheet's module, which the page
# loads only to print) has the image and PDF surfaces and FreeType's fonts, nothing of X, fontconfig, PNG or
# glib; its PDF surface compresses with the zlib built here. FreeType reads no compressed fonts, so it needs
# no zlib and the two link into one module.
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
    [qrencode]="-DWITH_TOOLS=OFF -DWITHOUT_PNG=ON -DCMAKE_DISABLE_FIND_PACKAGE_PNG=ON -DCMAKE_DISABLE_FIND_PACKAGE_Iconv=ON -DCMAKE_DISABLE_FIND_PACKAGE_Threads=ON"
    [zlib]="--static"
    [pixman]="--disable-shared --enable-static --disable-gtk --disable-libpng --disable-openmp --disable-timers --disable-mmx --disable-sse2 --disable-ssse3 --disable-vmx --disable-arm-simd --disable-arm-neon --disable-arm-a64-neon --disable-arm-iwmmxt --disable-mips-dspr2 --disable-loongson-mmi"
    [cairo]="--disable-shared --enable-static --without-x --disable-xlib --disable-xlib-xrender --disable-xcb --disable-xlib-xcb --disable-xcb-shm --disable-qt --disable-quartz --disable-quartz-font --disable-win32 --disable-win32-font --disable-os2 --disable-beos --disable-drm --disable-gallium --disable-png --disable-gl --disable-glesv2 --disable-glesv3 --disable-cogl --disable-directfb --disable-vg --disable-egl --disable-glx --disable-wgl --disable-script --enable-ft --disable-fc --disable-ps --enable-pdf --disable-svg --disable-tee --disable-xml --disable-gobject --disable-trace --disable-interpreter --disable-symbol-lookup --disable-valgrind --disable-full-testing"
)
# How each is built when not with CMake, and the folder of its library when only that one is wanted.
declare -A configured=([zlib]=zlib [pixman]=autotools [cairo]=autotools)
declare -A library_folder=([pixman]=pixman [cairo]=src)
# Dependencies first: the fonts' shaping before SDL2_ttf, SDL2 before its companions, zlib before FreeType,
# pixman and FreeType before cairo.
order=(libsdl2 zlib freetype harfbuzz libsdl2-ttf libsdl2-image libsdl2-mixer qrencode pixman cairo)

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
    case "${configured[$source]:-cmake}" in
        cmake) build_with_cmake "$folder" "$work" "$prefix" "${flags[$source]}" "$log" ;;
        zlib) build_zlib "$folder" "$work" "$prefix" "${flags[$source]}" "$log" ;;
        autotools) build_with_configure "$folder" "$work" "$prefix" "${flags[$source]}" "${library_folder[$source]}" "$log" ;;
    esac
}

fail_with_log() { tail -n 30 "$1" >&2; exit 1; }

build_with_cmake() {
    local folder="$1" work="$2" prefix="$3" options="$4" log="$5"
    # shellcheck disable=SC2086  # the flags are words on purpose
    emcmake cmake -S "$folder" -B "$work" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" -DBUILD_SHARED_LIBS=OFF \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
        "${size_flags[@]}" "${compile[@]}" $options >"$log" 2>&1 || fail_with_log "$log"
    cmake --build "$work" -j "$jobs" >>"$log" 2>&1 || fail_with_log "$log"
    cmake --install "$work" >>"$log" 2>&1
}

# zlib's own configure script builds in its source folder; Debian's CMake file wants Windows' resources.
build_zlib() {
    local folder="$1" work="$2" prefix="$3" options="$4" log="$5"
    cp -a "$folder" "$work"
    # shellcheck disable=SC2086  # the flags are words on purpose
    (cd "$work" && CFLAGS=-Oz emconfigure ./configure --prefix="$prefix" $options &&
        emmake make -j "$jobs" libz.a && emmake make install) >"$log" 2>&1 || fail_with_log "$log"
}

# Debian's patches touch configure.ac and Makefile.am without regenerating what comes from them; the
# generated files are made newer so make does not ask for automake. wasm's doubles are little-endian, which
# a cross build's configure cannot find out by running a program.
build_with_configure() {
    local folder="$1" work="$2" prefix="$3" options="$4" library="$5" log="$6" now
    now="$(date +%s)"
    find "$folder" \( -name Makefile.in -o -name configure -o -name aclocal.m4 -o -name config.h.in \) \
        -exec touch -d "@$now" {} +
    mkdir -p "$work"
    # shellcheck disable=SC2086  # the flags are words on purpose
    (cd "$work" && ax_cv_c_float_words_bigendian=no CFLAGS=-Oz CPPFLAGS="-I$prefix/include" \
        LDFLAGS="-L$prefix/lib" EM_PKG_CONFIG_PATH="$prefix/lib/pkgconfig" \
        emconfigure "$folder/configure" --host=wasm32-unknown-linux --prefix="$prefix" $options &&
        emmake make -C "$library" -j "$jobs" && emmake make -C "$library" install &&
        # A package file kept beside the library's folder (pixman's) is installed on its own.
        if grep -q '^install-pkgconfigDATA:' Makefile; then make install-pkgconfigDATA; fi) >"$log" 2>&1 ||
        fail_with_log "$log"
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
