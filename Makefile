# The commands of the README: `make play`, `make test`, `make web`, `make install` and `make package`;
# `make fuzz` runs the fuzz targets longer.
PRESET ?= default
BUILD_DIR := $(if $(filter sanitize,$(PRESET)),build-sanitize,build)
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
PREFIX ?= /usr/local
FUZZ_SECONDS ?= 600
# The longest tests (a real terminal, window or browser) mostly wait on the game's own pauses, so at
# least six run side by side even on two cores.
TEST_JOBS ?= $(shell j=$(JOBS); [ "$$j" -ge 6 ] 2>/dev/null || j=6; echo $$j)
# Only `make test` builds the tests (and needs GoogleTest); the other goals build the programs alone.
TESTING := $(if $(filter test test-%,$(MAKECMDGOALS)),ON,OFF)

# Whether clang can build a libFuzzer target with both sanitizers (asked when needed, after deps).
HAVE_LIBFUZZER = printf 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }\n' | \
  clang++ -x c++ -fsanitize=fuzzer,address,undefined -o /dev/null - >/dev/null 2>&1

.PHONY: play test test-default test-sanitize test-fuzz fuzz fuzz-build install package build configure deps web web-if-available clean
# One step after another; each step runs its builds and tests JOBS wide.
.NOTPARALLEL:

play: build
	@$(BUILD_DIR)/haulaby

# The game and all its tests, the web page's among them whenever emscripten is there (which `make test`
# installs on Debian); the sanitizer build with the soak and the tests of what it does not reach (the
# tmux, window and page tests, the layout probes and the install checks show nothing new there); short
# fuzz runs where clang has libFuzzer.
test: test-default test-sanitize test-fuzz

test-default: deps web-if-available
	@cmake --preset default -DBUILD_TESTING=ON >/dev/null
	@cmake --build --preset default -j $(JOBS)
	@ctest --preset default -j $(TEST_JOBS)

test-sanitize: deps
	@cmake --preset sanitize -DBUILD_TESTING=ON >/dev/null
	@cmake --build --preset sanitize -j $(JOBS)
	@ctest --preset sanitize -j $(JOBS) -LE 'terminal|layout|install|window|web'

# A short run lasts its time by the clock, so the four run side by side however many cores there are.
test-fuzz: deps
	@if $(HAVE_LIBFUZZER); then \
	  $(MAKE) --no-print-directory fuzz-build && FUZZ_SECONDS=20 ctest --preset fuzz -j 4 --timeout 300; \
	else \
	  echo "haulaby: clang with libFuzzer is missing, so the fuzz targets are not run"; \
	fi

# Every fuzz target at once for FUZZ_SECONDS; what they find stays in build-fuzz/tests/fuzz/.
fuzz: deps fuzz-build
	@FUZZ_SECONDS=$(FUZZ_SECONDS) FUZZ_KEEP_CORPUS=1 ctest --preset fuzz -j 4 --timeout $$(( $(FUZZ_SECONDS) + 300 ))

fuzz-build:
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)

install: build
	@cmake --install $(BUILD_DIR) --prefix $(PREFIX)

package: build
	@cd $(BUILD_DIR) && cpack
	@echo "haulaby: the packages are in $(BUILD_DIR)/"

build: configure
	@cmake --build --preset $(PRESET) -j $(JOBS)

configure: deps
	@cmake --preset $(PRESET) -DBUILD_TESTING=$(TESTING) >/dev/null

# build-web/haulaby.html (the game as one page) and build-web/haulaby-replay.js (the replay runner for node).
web: deps
	@cmake --preset web >/dev/null
	@cmake --build --preset web -j $(JOBS)

web-if-available: deps
	@if command -v emcc >/dev/null 2>&1; then \
	  cmake --preset web >/dev/null && cmake --build --preset web -j $(JOBS); \
	else \
	  echo "haulaby: emcc not found, so the web page is not built and its tests are left out"; \
	fi

deps:
	@tools/ensure-deps.sh $(if $(filter test test-% fuzz,$(MAKECMDGOALS)),--with-tests) \
	  $(if $(filter package,$(MAKECMDGOALS)),--with-package) $(if $(filter web,$(MAKECMDGOALS)),--with-web)

clean:
	rm -rf build build-sanitize build-fuzz build-web
