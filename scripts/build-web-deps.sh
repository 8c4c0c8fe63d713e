#!/usr/bin/env bash
# Builds the libraries of the web build with Emscripten into a prefix with include/, lib/ and
# the CMake and pkg-config package files, once per set of inputs, and links build/web-deps to it.
# Sources are Debian's source packages of the main archive (Emscripten's own ports download at
# build time, which this machine cannot do); header-only libraries are taken from the Debian
# packages scripts/install-deps.sh installed. Nothing is kept in the repository.
#
# The prefixes live outside the checkout, in $FACESCULPT_WEB_DEPS_CACHE (default
# ~/.cache/facesculpt/web-deps), one folder per key: the hash of this script, Emscripten's
# version and every library's package version. A fresh clone, or CI, with the same key builds
# nothing; a new package version or a change here builds a new prefix. A library whose stamp
# exists in the prefix is skipped, so an interrupted build goes on where it stopped.
#
# Adding a library is one line in `libraries` below:
#   source PACKAGE cmake|configure [CMAKE ARGUMENTS...]   build Debian's source package with
#                                                         its own build (configure: ./configure)
#   source PACKAGE library NAME HEADERS FILE...           compile those files of it (globs; .c
#                                                         or .cpp; words starting with '-' are
#                                                         compiler flags) into libNAME.a, the
#                                                         headers under its folder HEADERS into
#                                                         include/NAME, with NAME.pc and a CMake
#                                                         package that has the target NAME::NAME
#                                                         and the package's upstream version
#   headers PACKAGE                                       copy an installed -dev package
# `library` compiles with no configure step: it suits sources that come with a configuration for
# Emscripten (SDL's SDL_config_emscripten.h) or need none; a configure step of Emscripten's CMake
# costs about two seconds per check, minutes for a library with hundreds of checks.
set -euo pipefail
cd "$(dirname "$0")/.."
checkout=$PWD
script=$checkout/scripts/build-web-deps.sh

cache=${FACESCULPT_WEB_DEPS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/facesculpt/web-deps}
jobs=${JOBS:-$(nproc)}

# In build order (libpng needs zlib).
libraries=(
    "source zlib configure"
    "source libpng1.6 cmake -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF"
    "source freetype cmake -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON"
    # The subsystems SDL_config_emscripten.h turns on (no threads), with its dummy drivers.
    "source libsdl2 library SDL2 include src/*.c src/atomic/*.c src/audio/*.c src/audio/disk/*.c src/audio/dummy/*.c src/audio/emscripten/*.c src/cpuinfo/*.c src/dynapi/*.c src/events/*.c src/file/*.c src/filesystem/emscripten/*.c src/haptic/*.c src/haptic/dummy/*.c src/hidapi/*.c src/joystick/*.c src/joystick/emscripten/*.c src/joystick/virtual/*.c src/loadso/dlopen/*.c src/locale/*.c src/locale/emscripten/*.c src/misc/*.c src/misc/emscripten/*.c src/power/*.c src/power/emscripten/*.c src/render/*.c src/render/opengles2/*.c src/render/software/*.c src/sensor/*.c src/sensor/dummy/*.c src/stdlib/*.c src/thread/*.c src/thread/generic/*.c src/timer/*.c src/timer/unix/*.c src/video/*.c src/video/emscripten/*.c src/video/yuv2rgb/*.c"
    # Bullet's one-file builds of the three libraries the engine links.
    "source bullet library bullet src src/btLinearMathAll.cpp src/btBulletCollisionAll.cpp src/btBulletDynamicsAll.cpp"
    "source imgui library imgui . imgui.cpp imgui_draw.cpp imgui_tables.cpp imgui_widgets.cpp imgui_demo.cpp"
    "source recastnavigation cmake -DRECASTNAVIGATION_DEMO=OFF -DRECASTNAVIGATION_TESTS=OFF -DRECASTNAVIGATION_EXAMPLES=OFF"
    "headers libglm-dev"
    "headers nlohmann-json3-dev"
    "headers libtinygltf-dev"
)
# Sound: SDL2_mixer opens the page's audio device (it needs SDL2, above). The engine decodes
# its own clips, so every decoder is left out, WAV's too.
libraries+=(
    "source libsdl2-mixer cmake -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=OFF"
)

# Debian's emscripten runs its JavaScript optimiser on Debian's acorn.
export NODE_PATH=/usr/share/nodejs
launcher=()
command -v ccache >/dev/null && launcher=(ccache)

# A private apt set-up that adds deb-src of the main archive to the system's sources (the
# security suite serves no sources); the system's own apt configuration is not changed. Its
# lists are refreshed on every run, so the key follows the archive; without a network the last
# lists stand.
apt_dir=$cache/apt
apt_options=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
    -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache::archives=$apt_dir/archives"
    -o "Debug::NoLocking=1" -o "APT::Sandbox::User=root")
refresh_apt() {
    mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial"
    local codename
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    cat >"$apt_dir/sources.list.d/web-deps.sources" <<EOF
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $codename $codename-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
    apt-get "${apt_options[@]}" update -qq ||
        compgen -G "$apt_dir/lists/*Sources*" >/dev/null ||
        { echo "build-web-deps: cannot read the list of Debian's source packages" >&2 && return 1; }
}

# The version of PACKAGE that is built: the archive's source version, or the installed version
# of a header package.
package_version() {
    local kind=$1 package=$2 version
    if [ "$kind" = headers ]; then
        version=$(dpkg-query -W -f='${Version}' "$package" 2>/dev/null) ||
            { echo "build-web-deps: $package is not installed (scripts/install-deps.sh)" >&2 && return 1; }
    else
        version=$(apt-cache "${apt_options[@]}" showsrc --only-source "$package" 2>/dev/null |
            sed -n 's/^Version: //p' | sort -V | tail -n 1)
        [ -n "$version" ] || { echo "build-web-deps: Debian has no source package $package" >&2 && return 1; }
    fi
    echo "$version"
}

# Unpacks PACKAGE=VERSION's source into the cache (shared by every key) and prints the folder.
fetch_source() {
    local package=$1 version=$2 dir=$cache/src/$1_$2
    if [ ! -d "$dir" ]; then
        rm -rf "$dir.tmp" && mkdir -p "$dir.tmp"
        (cd "$dir.tmp" && apt-get "${apt_options[@]}" source -qq --download-only "$package=$version" >&2 &&
            dpkg-source --no-check -x ./*.dsc unpacked >/dev/null) ||
            { echo "build-web-deps: cannot fetch the source package $package $version" >&2 && return 1; }
        mv "$dir.tmp/unpacked" "$dir" && rm -rf "$dir.tmp"
    fi
    echo "$dir"
}

# Compiles FILES of the source folder into libNAME.a with ninja, on every job.
build_library() {
    local dir=$1 version=$2 name=$3 headers=$4
    shift 4
    local obj=$root/obj/$name flags=(-O2 "-I$headers") files=() word file
    for word in "$@"; do
        case $word in
        -*) flags+=("$word") ;;
        *)
            for file in "$dir"/$word; do
                [ -f "$file" ] || { echo "build-web-deps: $name: no file $word" >&2 && return 1; }
                files+=("${file#"$dir"/}")
            done
            ;;
        esac
    done
    mkdir -p "$obj"
    {
        echo "builddir = $obj"
        echo "rule c"
        echo "  command = ${launcher[*]} emcc ${flags[*]} -MD -MF \$out.d -c \$in -o \$out"
        echo "  depfile = \$out.d"
        echo "rule cpp"
        echo "  command = ${launcher[*]} em++ -std=c++17 ${flags[*]} -MD -MF \$out.d -c \$in -o \$out"
        echo "  depfile = \$out.d"
        echo "rule archive"
        echo "  command = rm -f \$out && emar rcs \$out \$in"
        local objects=()
        for file in "${files[@]}"; do
            objects+=("$obj/${file%.*}.o")
            echo "build $obj/${file%.*}.o: ${file##*.} $file"
        done
        echo "build $prefix/lib/lib$name.a: archive ${objects[*]}"
    } >"$obj/build.ninja"
    # From the source folder, so that flags may name its folders.
    ninja -C "$dir" -f "$obj/build.ninja" -j "$jobs" --quiet >/dev/null
    (cd "$dir/$headers" && find . -name '*.h' -exec install -D -m 644 {} "$prefix/include/$name/{}" \;)
    mkdir -p "$prefix/lib/pkgconfig" "$prefix/lib/cmake/$name"
    printf 'prefix=%s\nName: %s\nDescription: %s from Debian source package\nVersion: 0\nLibs: -L${prefix}/lib -l%s\nCflags: -I${prefix}/include/%s\n' \
        "$prefix" "$name" "$name" "$name" "$name" >"$prefix/lib/pkgconfig/$name.pc"
    cat >"$prefix/lib/cmake/$name/${name}Config.cmake" <<EOF
if(NOT TARGET $name::$name)  # a project may look for the package more than once
    add_library($name::$name STATIC IMPORTED)
    set_target_properties($name::$name PROPERTIES
        IMPORTED_LOCATION "$prefix/lib/lib$name.a"
        INTERFACE_INCLUDE_DIRECTORIES "$prefix/include/$name")
endif()
EOF
    # The upstream part of the Debian version (no epoch, no +dfsg, no revision); a package
    # that asks for a version of the same major one, no newer, takes it.
    local upstream=${version#*:}
    upstream=${upstream%%[+~-]*}
    cat >"$prefix/lib/cmake/$name/${name}ConfigVersion.cmake" <<EOF
set(PACKAGE_VERSION "$upstream")
if(NOT PACKAGE_FIND_VERSION OR (PACKAGE_FIND_VERSION_MAJOR STREQUAL "${upstream%%.*}" AND
   NOT PACKAGE_FIND_VERSION VERSION_GREATER PACKAGE_VERSION))
    set(PACKAGE_VERSION_COMPATIBLE TRUE)
endif()
if(PACKAGE_FIND_VERSION VERSION_EQUAL PACKAGE_VERSION)
    set(PACKAGE_VERSION_EXACT TRUE)
endif()
EOF
}

build_source() {
    local package=$1 version=$2 method=$3
    shift 3
    local dir
    dir=$(fetch_source "$package" "$version") || return 1
    case $method in
    configure)
        (cd "$dir" && CFLAGS="-O2" emconfigure ./configure --static --prefix="$prefix" >/dev/null &&
            emmake make -j "$jobs" >/dev/null && emmake make install >/dev/null && emmake make distclean >/dev/null)
        ;;
    cmake)
        emcmake cmake -S "$dir" -B "$root/obj/$package" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
            -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF \
            ${launcher:+-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache} \
            "$@" >/dev/null
        cmake --build "$root/obj/$package" -j "$jobs" >/dev/null
        cmake --install "$root/obj/$package" >/dev/null
        ;;
    library) build_library "$dir" "$version" "$@" ;;
    *) echo "build-web-deps: $package: unknown build method '$method'" >&2 && return 1 ;;
    esac
}

# The package's headers and CMake package files, rehomed from /usr into the prefix (their
# package files find the prefix relative to themselves).
copy_headers() {
    local package=$1 file target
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

mkdir -p "$cache"
# One build at a time on this machine: checkouts share the cache.
exec 9>"$cache/lock"
flock 9
refresh_apt

versions=()
for entry in "${libraries[@]}"; do
    read -r -a words <<<"$entry"
    versions+=("$(package_version "${words[0]}" "${words[1]}")")
done
key=$({ sha256sum <"$script"; emcc -dumpversion; printf '%s\n' "${versions[@]}"; } |
    sha256sum | cut -c 1-16)
root=$cache/$key
prefix=$root/prefix

mkdir -p "$prefix" "$root/stamps"
for i in "${!libraries[@]}"; do
    read -r -a words <<<"${libraries[$i]}"
    kind=${words[0]} package=${words[1]} version=${versions[$i]}
    stamp=$root/stamps/$package
    [ -f "$stamp" ] && continue
    echo "build-web-deps: $package $version"
    started=$SECONDS
    case $kind in
    source) build_source "$package" "$version" "${words[@]:2}" ;;
    headers) copy_headers "$package" ;;
    *) echo "build-web-deps: unknown kind '$kind' in: ${libraries[$i]}" >&2 && exit 1 ;;
    esac
    rm -rf "$root/obj/$package"
    touch "$stamp"
    echo "build-web-deps: $package built in $((SECONDS - started)) s"
done
rm -rf "$root/obj"

# The web preset reads build/web-deps/prefix; an old build's folder there gives way to the link.
mkdir -p "$checkout/build"
[ -L "$checkout/build/web-deps" ] || rm -rf "$checkout/build/web-deps"
ln -sfn "$root" "$checkout/build/web-deps"
echo "build-web-deps: build/web-deps is $root"
