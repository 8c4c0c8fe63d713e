#!/usr/bin/env bash
# Builds the libraries of the web build with Emscripten into build/web-deps (a prefix with
# include/, lib/ and the CMake package files), once: a library whose stamp exists is skipped.
# Sources are Debian's source packages of the main archive (Emscripten's own ports download at
# build time, which this machine cannot do); header-only libraries are taken from the Debian
# packages scripts/install-deps.sh installed. Nothing is kept in the repository.
#
# Adding a library is one line in `libraries` below:
#   source PACKAGE cmake|configure [CMAKE ARGUMENTS...]   build Debian's source package
#   source PACKAGE library NAME FILE.cpp...               compile those files of it into
#                                                         libNAME.a, its headers into
#                                                         include/NAME, with a NAME.pc
#   headers PACKAGE                                        copy an installed -dev package
set -euo pipefail
cd "$(dirname "$0")/.."

root=$PWD/build/web-deps
prefix=$root/prefix
jobs=${JOBS:-$(nproc)}

# In build order (libpng needs zlib).
libraries=(
    "source zlib configure"
    "source libpng1.6 cmake -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF"
    "source freetype cmake -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON"
    "source libsdl2 cmake -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF"
    "source bullet cmake -DINSTALL_LIBS=ON -DBUILD_BULLET3=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_BULLET2_DEMOS=OFF -DBUILD_PYBULLET=OFF -DUSE_GLUT=OFF"
    "source imgui library imgui imgui.cpp imgui_draw.cpp imgui_tables.cpp imgui_widgets.cpp imgui_demo.cpp"
    "headers libglm-dev"
    "headers nlohmann-json3-dev"
    "headers libtinygltf-dev"
)
# Sound: SDL2_mixer opens the page's audio device (it needs SDL2, above); WAV is built in, so
# every other decoder is left out.
libraries+=(
    "source libsdl2-mixer cmake -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF"
)

# Debian's emscripten runs its JavaScript optimiser on Debian's acorn.
export NODE_PATH=/usr/share/nodejs

# A private apt set-up that adds deb-src of the main archive to the system's sources (the
# security suite serves no sources); the system's own apt configuration is not changed.
apt_dir=$root/apt
apt_options=()
prepare_apt() {
    [ ${#apt_options[@]} -gt 0 ] && return
    mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial"
    local codename
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    cat >"$apt_dir/sources.list.d/web-deps.sources" <<EOF
Types: deb deb-src
URIs: http://deb.debian.org/debian
Suites: $codename $codename-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
    apt_options=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
        -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache::archives=$apt_dir/archives"
        -o "Debug::NoLocking=1" -o "APT::Sandbox::User=root")
    apt-get "${apt_options[@]}" update -qq
}

# Unpacks PACKAGE's source into build/web-deps/src and prints the folder.
fetch_source() {
    local package=$1 dir=$root/src/$1
    if [ ! -d "$dir" ]; then
        prepare_apt >&2
        rm -rf "$dir.tmp" && mkdir -p "$dir.tmp"
        (cd "$dir.tmp" && apt-get "${apt_options[@]}" source -qq --download-only "$package" >&2 &&
            dpkg-source --no-check -x ./*.dsc unpacked >/dev/null) ||
            { echo "build-web-deps: cannot fetch the source package $package" >&2 && return 1; }
        mv "$dir.tmp/unpacked" "$dir" && rm -rf "$dir.tmp"
    fi
    echo "$dir"
}

build_source() {
    local package=$1 method=$2
    shift 2
    local dir
    dir=$(fetch_source "$package") || return 1
    case $method in
    configure)
        (cd "$dir" && CFLAGS="-O2" emconfigure ./configure --static --prefix="$prefix" >/dev/null &&
            emmake make -j "$jobs" >/dev/null && emmake make install >/dev/null)
        ;;
    cmake)
        emcmake cmake -S "$dir" -B "$root/obj/$package" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
            -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >/dev/null
        cmake --build "$root/obj/$package" -j "$jobs" >/dev/null
        cmake --install "$root/obj/$package" >/dev/null
        ;;
    library)
        local name=$1 file
        shift
        mkdir -p "$root/obj/$package" "$prefix/include/$name" "$prefix/lib/pkgconfig"
        for file in "$@"; do
            em++ -O2 -std=c++17 -I"$dir" -c "$dir/$file" -o "$root/obj/$package/${file%.cpp}.o"
        done
        emar rcs "$prefix/lib/lib$name.a" "$root/obj/$package"/*.o
        cp "$dir"/*.h "$prefix/include/$name/"
        printf 'prefix=%s\nName: %s\nDescription: %s from Debian source package %s\nVersion: 0\nLibs: -L${prefix}/lib -l%s\nCflags: -I${prefix}/include/%s\n' \
            "$prefix" "$name" "$name" "$package" "$name" "$name" >"$prefix/lib/pkgconfig/$name.pc"
        ;;
    *) echo "build-web-deps: $package: unknown build method '$method'" >&2 && return 1 ;;
    esac
}

# The package's headers and CMake package files, rehomed from /usr into the prefix (their
# package files find the prefix relative to themselves).
copy_headers() {
    local package=$1 file target
    dpkg-query -W "$package" >/dev/null 2>&1 || { echo "build-web-deps: $package is not installed (scripts/install-deps.sh)" >&2; return 1; }
    while read -r file; do
        [ -f "$file" ] || continue
        case $file in
        /usr/include/*) target=$prefix/include/${file#/usr/include/} ;;
        /usr/share/cmake/*) target=$prefix/share/cmake/${file#/usr/share/cmake/} ;;
        /usr/lib/*/cmake/*) target=$prefix/lib/cmake/${file#/usr/lib/*/cmake/} ;;
        *) continue ;;
        esac
        mkdir -p "$(dirname "$target")" && cp "$file" "$target"
    done < <(dpkg -L "$package")
}

mkdir -p "$prefix" "$root/stamps"
for entry in "${libraries[@]}"; do
    read -r -a words <<<"$entry"
    kind=${words[0]} package=${words[1]}
    stamp=$root/stamps/$package
    [ -f "$stamp" ] && continue
    echo "build-web-deps: $package"
    case $kind in
    source) build_source "$package" "${words[@]:2}" ;;
    headers) copy_headers "$package" ;;
    *) echo "build-web-deps: unknown kind '$kind' in: $entry" >&2 && exit 1 ;;
    esac
    touch "$stamp"
done
