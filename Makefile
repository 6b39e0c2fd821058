# The commands of the README: `make play`, `make test`, `make web`, `make install` and `make package`.
PRESET ?= default
BUILD_DIR := $(if $(filter sanitize,$(PRESET)),build-sanitize,build)
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
PREFIX ?= /usr/local
# Only `make test` builds the tests (and needs GoogleTest); the other goals build the programs alone.
TESTING := $(if $(filter test,$(MAKECMDGOALS)),ON,OFF)

.PHONY: play test install package build configure deps web web-if-available clean

play: build
	@$(BUILD_DIR)/haulaby

# The tests of the web page run on its build (build-web/) whenever emscripten is there, which
# `make test` installs on Debian.
test: build web-if-available
	@ctest --preset $(PRESET) -j $(JOBS)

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
	@tools/ensure-deps.sh $(if $(filter test,$(MAKECMDGOALS)),--with-tests) \
	  $(if $(filter package,$(MAKECMDGOALS)),--with-package) $(if $(filter web,$(MAKECMDGOALS)),--with-web)

clean:
	rm -rf build build-sanitize build-web
