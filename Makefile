# The commands of the README: `make play`, `make test`, `make install` and `make package`.
PRESET ?= default
BUILD_DIR := $(if $(filter sanitize,$(PRESET)),build-sanitize,build)
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
PREFIX ?= /usr/local
# Only `make test` builds the tests (and needs GoogleTest); the other goals build the programs alone.
TESTING := $(if $(filter test,$(MAKECMDGOALS)),ON,OFF)

.PHONY: play test install package build configure deps clean

play: build
	@$(BUILD_DIR)/haulaby

test: build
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

deps:
	@tools/ensure-deps.sh $(if $(filter test,$(MAKECMDGOALS)),--with-tests) \
	  $(if $(filter package,$(MAKECMDGOALS)),--with-package)

clean:
	rm -rf build build-sanitize
