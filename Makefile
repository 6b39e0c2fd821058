# The two commands of the README: `make play` and `make test`.
PRESET ?= default
BUILD_DIR := $(if $(filter sanitize,$(PRESET)),build-sanitize,build)
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: play test build configure deps clean

play: build
	@$(BUILD_DIR)/haulaby

test: build
	@ctest --preset $(PRESET) -j $(JOBS)

build: configure
	@cmake --build --preset $(PRESET) -j $(JOBS)

configure: deps
	@cmake --preset $(PRESET) >/dev/null

deps:
	@tools/ensure-deps.sh $(if $(filter test,$(MAKECMDGOALS)),--with-tests)

clean:
	rm -rf build build-sanitize
