# The two commands a new user needs: `make play` and `make test`. `make help` lists the rest.
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
# ccache keys compilations by paths relative to the checkout, so every clone on the machine (CI's
# among them) shares what another compiled.
export CCACHE_BASEDIR ?= $(CURDIR)

.DEFAULT_GOAL := build
.PHONY: help deps build game test play install asan asan-clang tsan bench fuzz format docs

help:
	@echo "make play     build the game alone and play it (a window, or headless without a display)"
	@echo "make test     build everything and run every test"
	@echo "make game     build the game's executable alone"
	@echo "make          the same as make build: release build with tests and benchmarks"
	@echo "make install  the game into PREFIX/bin and its data into PREFIX/share/facesculpt,"
	@echo "              the template as the CasualKit package beside it (PREFIX=$(PREFIX))"
	@echo "make asan     every test under AddressSanitizer + UndefinedBehaviorSanitizer"
	@echo "make asan-clang  the same, built with clang (what CI runs)"
	@echo "make tsan     the log, console and audio tests under ThreadSanitizer"
	@echo "make bench    run every benchmark"
	@echo "make fuzz     run each libFuzzer target for FUZZ_SECONDS from its seed corpus (in the"
	@echo "              asan-clang build)"
	@echo "make format   clang-format every source file"
	@echo "make docs     the API reference of the engine and the template (Doxygen) into"
	@echo "              build/docs/html, and how many of their classes have no comment"
	@echo "make template-install  engine/ and the template alone (no game, no tests), built and"
	@echo "              installed as the CasualKit package into PREFIX (docs/TEMPLATE.md)"
	@echo "make new-game NAME=name DIR=folder  a starting game on the template (scripts/new-game)"
	@echo "make package-test  a new game outside the tree against the installed package"
	@echo "make web      the browser build into build/web (make web-serve HOST=... serves it;"
	@echo "              make web-test plays it in headless Chromium)"
	@echo "JOBS=N        parallel build jobs (default: all cores)"

deps:
	@scripts/install-deps.sh

build: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

test: build
	@ctest --preset release -j $(JOBS)

# Only the game's executable, its build output kept in build/game-build.log unless it fails.
game: deps
	@cmake --preset release >/dev/null
	@echo "game: building facesculpt alone (log: build/game-build.log)"
	@cmake --build --preset release -j $(JOBS) --target facesculpt >build/game-build.log 2>&1 \
		|| { tail -n 40 build/game-build.log; echo "game: the build failed"; exit 1; }

# A window when there is a display; otherwise (none, or one that does not answer) a headless
# run that leaves a screenshot.
play: game
	@status=3; \
	if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
		build/release/bin/facesculpt --window; status=$$?; \
	else \
		echo "play: no display"; \
	fi; \
	if [ $$status -ne 3 ]; then exit $$status; fi; \
	echo "play: the built-in player plays one level headless"; \
	build/release/bin/facesculpt --headless --autoplay --levels 1 --prefs build/play.prefs \
		--screenshot build/play.png && echo "play: the last frame is in build/play.png"

install: game
	@cmake --build --preset release -j $(JOBS) --target casualkit >>build/game-build.log 2>&1 \
		|| { tail -n 40 build/game-build.log; echo "install: the build failed"; exit 1; }
	@cmake --install build/release --prefix $(PREFIX) >/dev/null
	@echo "install: $(PREFIX)/bin/facesculpt, data in $(PREFIX)/share/facesculpt/assets," \
		"the CasualKit package in $(PREFIX)/lib/cmake/CasualKit"

# The asan test preset keeps Mesa's software renderer on one thread (LP_NUM_THREADS=0): with
# its worker threads alive at exit, LeakSanitizer's final check can crash on a 2-core machine.
# It also leaves __tls_get_addr alone (intercept_tls_get_addr=0): the dynamic TLS of a library
# the GL driver loads and unloads again otherwise crashes that check at exit.
asan asan-clang: deps
	@cmake --preset $@ >/dev/null
	@cmake --build --preset $@ -j $(JOBS)
	@ctest --preset $@ -j $(JOBS)

# ThreadSanitizer over the code that other threads run: the log's hook, the console and the
# audio device's sample ring.
tsan: deps
	@cmake --preset tsan >/dev/null
	@cmake --build --preset tsan -j $(JOBS)
	@ctest --preset tsan -j $(JOBS)

bench: build
	@for b in build/release/bin/bench_*; do $$b; done

# Each libFuzzer target for FUZZ_SECONDS, from its seed corpus in fuzz/corpus, JOBS targets at
# a time; a finding fails and prints its reproducer (fuzz/run.sh). The targets are part of the
# clang build of make asan-clang, so after it there is nothing left to build.
FUZZ_SECONDS ?= 60
FUZZ_TARGETS := prefs_file language_file gltf_character config_asset material_assets level_list \
	png_sprite font audio_clip
fuzz: deps
	@cmake --preset asan-clang >/dev/null
	@cmake --build --preset asan-clang -j $(JOBS) --target $(addprefix fuzz_,$(FUZZ_TARGETS))
	@FUZZ_JOBS=$(JOBS) fuzz/run.sh build/asan-clang $(FUZZ_SECONDS) $(FUZZ_TARGETS)

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i

# The reference from the headers of the engine and the template (the game's are left out) and
# their own comments (docs/Doxyfile); the count of classes without one is reported, never fatal
# (scripts/doc-coverage.py --list names them).
DOC_FOLDERS := engine src/framework src/data src/ui/menus src/ui/widgets src/localization \
	src/economy src/input src/bots src/materials src/effects src/console src/ragdoll src/extras \
	content/uikit content/materials content/ragdoll content/bot app/host
docs: deps
	@rm -rf build/docs
	@python3 tools/docs/comments_filter.py build/docs/src $(DOC_FOLDERS)
	@doxygen docs/Doxyfile
	@scripts/doc-coverage.py
	@echo "docs: build/docs/html/index.html"

# The template alone, as the CasualKit package (find_package(CasualKit) in a game's own
# CMakeLists.txt, with CMAKE_PREFIX_PATH=PREFIX).
.PHONY: template template-install new-game package-test
template: deps
	@cmake -S . -B build/template -G Ninja -DCMAKE_BUILD_TYPE=Release \
		-DCASUALKIT_TEMPLATE_ONLY=ON -DCMAKE_INSTALL_PREFIX=$(PREFIX) >/dev/null
	@cmake --build build/template -j $(JOBS)

template-install: template
	@cmake --install build/template >/dev/null
	@echo "template-install: CasualKit in $(PREFIX) (lib/cmake/CasualKit, include/casualkit," \
		"share/casualkit)"

new-game:
	@scripts/new-game "$(NAME)" "$(DIR)"

# Installs the release build to a temporary prefix and builds, tests and runs a new game there.
package-test: build
	@JOBS=$(JOBS) tests/package/run.sh build/release

# The web build (WebAssembly + WebGL 2): Emscripten and Chromium from scripts/install-web-deps.sh,
# the libraries from Debian's sources by scripts/build-web-deps.sh (once per set of versions,
# into ~/.cache/facesculpt/web-deps; build/web-deps links to it).
.PHONY: web web-serve web-test
WEB_ENV := NODE_PATH=/usr/share/nodejs
HOST ?= 127.0.0.1
PORT ?= 8080
# The package holds the game's data staged by web/stage_assets.py (characters as binary glTF):
# what the first level needs is linked into facesculpt.data, the other characters go into
# facesculpt-rest.data, fetched while the first level plays. web/package.py lays out build/web
# with a gzip and a brotli copy of each file.
web: deps
	@scripts/install-web-deps.sh
	@JOBS=$(JOBS) scripts/build-web-deps.sh
	@python3 web/stage_assets.py assets build/web-assets build/web-assets-rest
	@$(WEB_ENV) cmake --preset web >/dev/null
	@$(WEB_ENV) cmake --build --preset web -j $(JOBS) --target facesculpt
	@$(WEB_ENV) python3 /usr/share/emscripten/tools/file_packager.py \
		build/web-build/facesculpt-rest.data --preload build/web-assets-rest@/assets \
		--js-output=build/web-build/facesculpt-rest.js >/dev/null
	@python3 web/package.py build/web build/web-build/bin/facesculpt.js \
		build/web-build/bin/facesculpt.wasm build/web-build/bin/facesculpt.data \
		build/web-build/facesculpt-rest.js build/web-build/facesculpt-rest.data \
		web/facesculpt.html web/facesculpt-shell.js web/facesculpt-sw.js \
		web/facesculpt.webmanifest build/web-icons/*
	@echo "web: build/web/facesculpt.html (make web-serve serves it)"

# The manifest's and the home screen's icons and the favicon, drawn by a tool.
web: build/web-icons/favicon.ico
build/web-icons/favicon.ico: tools/web_icons/make_icons.py
	@python3 tools/web_icons/make_icons.py build/web-icons

# The default font of the web package: the glyphs of the Latin, Greek and Cyrillic scripts,
# punctuation, currency, arrows and symbols (a third of the file; the languages in
# assets/Resources/Lang use no others). Debian's fontTools runs on Debian's Python.
WEB_FONT := /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
WEB_FONT_GLYPHS := U+0020-024F,U+0300-036F,U+0370-03FF,U+0400-052F,U+1E00-1EFF,U+2000-206F,$\
	U+20A0-20CF,U+2100-214F,U+2190-21FF,U+2200-22FF,U+25A0-25FF,U+2600-26FF,U+FFFD
web: build/web-font/DejaVuSans.ttf
build/web-font/DejaVuSans.ttf: $(WEB_FONT)
	@scripts/install-web-deps.sh
	@mkdir -p build/web-font
	@/usr/bin/python3 -m fontTools.subset $(WEB_FONT) --unicodes="$(WEB_FONT_GLYPHS)" \
		--layout-features='*' --notdef-outline --output-file=$@ 2>/dev/null

# HOST=0.0.0.0 lets a phone on the same network open the address printed.
web-serve: web
	@web/serve.py build/web --host $(HOST) --port $(PORT)

# The page in headless Chromium prints the desktop's level lines for the same seed, keeps its
# progress across a reload, and plays the showcase's tour as the desktop does.
web-test: web game
	@python3 tests/web/web_test.py
