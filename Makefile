# The commands of the README: `make play`, `make test`, `make web`, `make install` and `make package`;
# `make fuzz` runs the fuzz targets longer.
PRESET ?= default
BUILD_DIR := $(if $(filter default,$(PRESET)),build,build-$(PRESET))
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

.PHONY: play test test-default test-sanitize fuzz sanitize-configure install package build configure deps web web-if-available clean
# One step after another; each step runs its builds and tests JOBS wide.
.NOTPARALLEL:

# A game ended by a signal (Ctrl+C, 130) ends make by that same signal, so that the shell sees the
# game's status and make adds no word of its own; the trap keeps this shell alive to do so when the
# terminal's Ctrl+C reaches the whole job.
play: build
	@trap : INT TERM HUP; $(BUILD_DIR)/haulaby; status=$$?; \
	  if [ $$status -gt 128 ]; then kill -s $$(kill -l $$status) $$PPID; exit 0; fi; exit $$status

# The game and all its tests, the web page's among them whenever emscripten is there (which `make test`
# installs on Debian); then the sanitizer build with the soak and the tests of what it does not reach
# (the tmux, window and page tests, the layout probes and the install checks show nothing new there),
# and short fuzz runs where clang has libFuzzer.
test: test-default test-sanitize

test-default: deps web-if-available
	@cmake --preset default -DBUILD_TESTING=ON >/dev/null
	@cmake --build --preset default -j $(JOBS)
	@ctest --preset default -j $(TEST_JOBS)

# A short fuzz run lasts its time by the clock, so the four run side by side however many cores there are.
test-sanitize: sanitize-configure
	@cmake --build --preset sanitize -j $(JOBS)
	@ctest --preset sanitize -j $(JOBS)
	@if $(HAVE_LIBFUZZER); then FUZZ_SECONDS=20 ctest --preset fuzz -j 4 --timeout 300; fi

# Every fuzz target at once for FUZZ_SECONDS; what they find stays in build-sanitize/tests/fuzz/.
fuzz: sanitize-configure
	@$(HAVE_LIBFUZZER) || { echo "haulaby: make fuzz needs clang with libFuzzer"; exit 1; }
	@cmake --build --preset fuzz -j $(JOBS)
	@FUZZ_SECONDS=$(FUZZ_SECONDS) FUZZ_KEEP_CORPUS=1 ctest --preset fuzz -j 4 --timeout $$(( $(FUZZ_SECONDS) + 300 ))

# The sanitizer build is clang's, carrying the fuzz targets too, where clang has libFuzzer (one build
# instead of two); the default compiler's without them otherwise.
sanitize-configure: deps
	@if $(HAVE_LIBFUZZER); then with="-DCMAKE_CXX_COMPILER=clang++ -DHAULABY_FUZZ=ON"; else \
	  echo "haulaby: clang with libFuzzer is missing, so the fuzz targets are not built"; \
	  with="-DCMAKE_CXX_COMPILER=c++ -DHAULABY_FUZZ=OFF"; \
	fi; \
	cmake --preset sanitize -DBUILD_TESTING=ON $$with >/dev/null

install: build
	@cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# The Debian package through debian/ (dpkg-buildpackage, in a copy of the tree), without its tests,
# which are make test's; and the tarball of what make install installs.
PACKAGE_BUILD_OPTIONS := $(or $(DEB_BUILD_OPTIONS),nocheck parallel=$(JOBS))
package: build
	@cd $(BUILD_DIR) && cpack >/dev/null
	@DEB_BUILD_OPTIONS="$(PACKAGE_BUILD_OPTIONS)" packaging/build_deb.sh $(BUILD_DIR) -b >$(BUILD_DIR)/debian-build.log 2>&1 || \
	  { tail -30 $(BUILD_DIR)/debian-build.log; echo "haulaby: dpkg-buildpackage failed (all of it in $(BUILD_DIR)/debian-build.log)"; exit 1; }
	@echo "haulaby: the packages are in $(BUILD_DIR)/: $$(cd $(BUILD_DIR) && ls haulaby_*.deb haulaby-*.tar.gz | tr '\n' ' ')"

build: configure
	@cmake --build --preset $(PRESET) -j $(JOBS)

configure: deps
	@cmake --preset $(PRESET) -DBUILD_TESTING=$(TESTING) >/dev/null

# build-web/haulaby.html (the game as one page), build-web/site/ and build-web/haulaby-web.zip (the page
# with its manifest, icons and service worker) and build-web/haulaby-replay.js (the replay runner for
# node). The site's icons are drawn by the native haulaby-shot, built first in build/ (configured as
# the other goals configure it, when it is not yet).
WEB_BUILD = [ -f build/CMakeCache.txt ] || cmake --preset default -DBUILD_TESTING=$(TESTING) >/dev/null; \
  cmake --build --preset default --target haulaby-shot -j $(JOBS) && \
  cmake --preset web -DHAULABY_SHOT=$(CURDIR)/build/haulaby-shot >/dev/null && cmake --build --preset web -j $(JOBS)

web: deps
	@$(WEB_BUILD)

web-if-available: deps
	@if command -v emcc >/dev/null 2>&1; then \
	  $(WEB_BUILD); \
	else \
	  echo "haulaby: emcc not found, so the web page is not built and its tests are left out"; \
	fi

deps:
	@tools/ensure-deps.sh $(if $(filter test test-% fuzz,$(MAKECMDGOALS)),--with-tests) \
	  $(if $(filter package,$(MAKECMDGOALS)),--with-package) $(if $(filter web,$(MAKECMDGOALS)),--with-web)

clean:
	rm -rf build build-sanitize build-web
