# The two commands of the README: `make play` and `make test`; `make fuzz` runs the fuzz targets longer.
PRESET ?= default
BUILD_DIR := $(if $(filter sanitize,$(PRESET)),build-sanitize,build)
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
FUZZ_SECONDS ?= 600

# Whether clang can build a libFuzzer target with both sanitizers (asked when needed, after deps).
HAVE_LIBFUZZER = printf 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }\n' | \
  clang++ -x c++ -fsanitize=fuzzer,address,undefined -o /dev/null - >/dev/null 2>&1

.PHONY: play test test-default test-sanitize test-fuzz fuzz fuzz-build build configure deps clean
# One step after another; each step runs its builds and tests JOBS wide.
.NOTPARALLEL:

play: build
	@$(BUILD_DIR)/haulaby

# The game and all its tests; the sanitizer build with the soak and the tests of what it does not
# reach (the tmux tests and the layout probes show nothing new there); short fuzz runs where clang
# has libFuzzer.
test: test-default test-sanitize test-fuzz

test-default: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default -j $(JOBS)
	@ctest --preset default -j $(JOBS)

test-sanitize: deps
	@cmake --preset sanitize >/dev/null
	@cmake --build --preset sanitize -j $(JOBS)
	@ctest --preset sanitize -j $(JOBS) -LE 'terminal|layout'

test-fuzz: deps
	@if $(HAVE_LIBFUZZER); then \
	  $(MAKE) --no-print-directory fuzz-build && FUZZ_SECONDS=20 ctest --preset fuzz -j $(JOBS) --timeout 300; \
	else \
	  echo "haulaby: clang with libFuzzer is missing, so the fuzz targets are not run"; \
	fi

# Every fuzz target at once for FUZZ_SECONDS; what they find stays in build-fuzz/tests/fuzz/.
fuzz: deps fuzz-build
	@FUZZ_SECONDS=$(FUZZ_SECONDS) ctest --preset fuzz -j 4 --timeout $$(( $(FUZZ_SECONDS) + 300 ))

fuzz-build:
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)

build: configure
	@cmake --build --preset $(PRESET) -j $(JOBS)

configure: deps
	@cmake --preset $(PRESET) >/dev/null

deps:
	@tools/ensure-deps.sh $(if $(filter test test-% fuzz,$(MAKECMDGOALS)),--with-tests)

clean:
	rm -rf build build-sanitize build-fuzz
