# SPDX-FileCopyrightText: 2026 The Vimbo! developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Two commands do all the set-up on a fresh Debian 12 machine:
#   make run    installs what is missing, builds, and starts Vimbo!
#   make test   installs what is missing, builds, and runs every test
# While working, `make quick` builds and runs the unit and window tests but the slow ones.
# Further targets: make a11y, make bench, make fuzz, make asan, make format, make package.
# The build settings live in CMakePresets.json; PRESET chooses the one for ./build (.ci/run uses
# ci, which makes warnings errors).

PRESET ?= default
BUILD = build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
PACKAGES = cmake ninja-build g++ make qt6-base-dev qt6-base-dev-tools libgl-dev fonts-liberation2 fontconfig \
           desktop-file-utils appstream dpkg-dev clang libclang-rt-14-dev xvfb xauth valgrind time strace \
           openbox xdotool x11-utils qt6-wayland weston lintian reuse help2man dbus at-spi2-core python3-pyatspi \
           qt6-base-private-dev orca
FUZZ_RUNS ?= 10000000
SUDO = $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all deps build run test quick a11y asan bench fuzz fuzz-build format package clean

all: build

deps:
	@missing=""; for p in $(PACKAGES); do \
	    dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	    echo "Installing from Debian's packages:$$missing"; \
	    $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get update -q && \
	    $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $$missing; \
	fi

# Configured again whenever PRESET changes.
$(BUILD)/preset-$(PRESET).stamp: | deps
	cmake --preset $(PRESET) -B $(BUILD)
	rm -f $(BUILD)/preset-*.stamp && touch $@

build: deps $(BUILD)/preset-$(PRESET).stamp
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ] && [ -z "$$QT_QPA_PLATFORM" ]; then \
	    echo "vimbo needs a display: run it in a desktop session, or give it one with 'xvfb-run make run'."; \
	    exit 1; \
	fi
	./$(BUILD)/vimbo

test: build
	ctest --preset default --test-dir $(BUILD) -j $(JOBS)
	@if command -v clang++ >/dev/null 2>&1; then \
	    $(MAKE) --no-print-directory fuzz-build && \
	    ctest --preset fuzz -j $(JOBS); \
	else \
	    echo "clang++ not found: the short fuzz run is skipped"; \
	fi

quick: build
	ctest --preset quick --test-dir $(BUILD) -j $(JOBS)

# The screen-reader tests alone (make test runs them too): exercise 1 over the AT-SPI bus on Xvfb,
# and what Orca says through the exercises.
a11y: build
	ctest --preset default --test-dir $(BUILD) -L a11y

asan: deps
	cmake --preset asan
	cmake --build build-asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# The fuzzers need clang and a build of their own; each runs FUZZ_RUNS times, all at once, keeping
# its corpus in build-fuzz/corpus/ for the next time.
build-fuzz/build.ninja: | deps
	cmake --preset fuzz

fuzz-build: deps build-fuzz/build.ninja
	cmake --build build-fuzz -j $(JOBS) --target vimbo_fuzzers

fuzz: fuzz-build
	@cd build-fuzz && for f in fuzz_letterkeys fuzz_tidyup fuzz_sameanswer fuzz_runs; do \
	    mkdir -p corpus/$$f; \
	    ( ./tests/fuzz/$$f -runs=$(FUZZ_RUNS) -max_len=256 -dict=$(CURDIR)/tests/fuzz/text.dict -artifact_prefix=$$f- \
	        corpus/$$f >$$f.log 2>&1; echo $$? >$$f.rc ) & \
	done; \
	echo "Running each fuzzer $(FUZZ_RUNS) times (logs in build-fuzz/fuzz_*.log)..."; wait; \
	status=0; for f in fuzz_letterkeys fuzz_tidyup fuzz_sameanswer fuzz_runs; do \
	    printf '%-16s ' $$f; grep -E '^Done [0-9]+ runs' $$f.log || { echo "FAILED, see build-fuzz/$$f.log"; tail -20 $$f.log; }; \
	    [ "$$(cat $$f.rc)" = 0 ] || status=1; \
	done; exit $$status

# The benchmarks of the pure routines and of long pastes into the windows (on xcb under Xvfb),
# in an optimised build of their own.
bench: deps
	cmake --preset bench
	cmake --build build-bench -j $(JOBS) --target bench_common bench_exercises bench_longtext vimbo-startup-probe bare-startup-probe
	./build-bench/tests/bench/bench_common
	./build-bench/tests/bench/bench_exercises
	xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" env QT_QPA_PLATFORM=xcb \
	    ./build-bench/tests/bench/bench_longtext -silent
	tests/startup/run-startup-bench.sh build-bench

package: build
	cmake --build $(BUILD) --target package
	@ls -1 $(BUILD)/*.deb

# The one format target: every C++ file git tracks, with .clang-format.
format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) build-asan build-fuzz build-bench
