# The two commands a new user needs: `make play` and `make test`.
JOBS ?= $(shell nproc)

.PHONY: deps build test play asan tsan bench fuzz format

deps:
	@scripts/install-deps.sh

build: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

test: build
	@ctest --preset release -j $(JOBS)

# A window when there is a display; otherwise (none, or one that does not answer) a headless
# run that leaves a screenshot.
play: build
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

# The asan test preset keeps Mesa's software renderer on one thread (LP_NUM_THREADS=0): with
# its worker threads alive at exit, LeakSanitizer's final check can crash on a 2-core machine.
asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	@ctest --preset asan -j $(JOBS)

# ThreadSanitizer over the code that other threads run: the log's hook and the console.
tsan: deps
	@cmake --preset tsan >/dev/null
	@cmake --build --preset tsan -j $(JOBS)
	@ctest --preset tsan -j $(JOBS)

bench: build
	@for b in build/release/bin/bench_*; do $$b; done

# Each libFuzzer target for FUZZ_SECONDS (clang only).
FUZZ_SECONDS ?= 60
fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS) --target fuzz_prefs_file fuzz_language_file \
		fuzz_gltf_character fuzz_config_asset
	@for f in build/fuzz/bin/fuzz_*; do echo "$$f"; $$f -max_total_time=$(FUZZ_SECONDS) || exit 1; done

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i
