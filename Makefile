# SPDX-FileCopyrightText: 2026 The Vimbo! developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Two commands do all the set-up on a fresh Debian 12 machine (which needs git and make first):
#   make run    installs what is missing, builds the program, and starts Vimbo!
#   make test   installs what is missing, builds everything, and runs every test
# While working, `make quick` builds and runs the unit and window tests but the slow ones.
# Further targets: make a11y, make bench, make fuzz, make asan, make format, make package,
# make screenshots.
# The build settings live in CMakePresets.json; PRESET chooses the one for ./build (.ci/run uses
# ci, which makes warnings errors). What the project needs from Debian is the Build-Depends of
# debian/control, the one list; packaging/install-deps.sh installs what is missing of it.

PRESET ?= default
BUILD = build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
FUZZ_RUNS ?= 10000000

.PHONY: all deps deps-program build run test quick a11y asan bench fuzz fuzz-build format package screenshots clean

all: build

# Everything, the tests' tools included.
deps:
	@packaging/install-deps.sh

# What building and running the program needs, without the tests' tools.
deps-program:
	@packaging/install-deps.sh --program

# Configures ./build, again whenever PRESET changes: with the tests, or for the program alone
# (which needs none of the tests' packages) until a target wants the tests.
configure = [ -f $(BUILD)/preset-$(PRESET).stamp ] || { cmake --preset $(PRESET) -B $(BUILD) -DBUILD_TESTING=ON && \
	rm -f $(BUILD)/preset-*.stamp $(BUILD)/program-*.stamp && touch $(BUILD)/preset-$(PRESET).stamp; }
configure-program = [ -f $(BUILD)/preset-$(PRESET).stamp ] || [ -f $(BUILD)/program-$(PRESET).stamp ] || \
	{ cmake --preset $(PRESET) -B $(BUILD) -DBUILD_TESTING=OFF && \
	rm -f $(BUILD)/preset-*.stamp $(BUILD)/program-*.stamp && touch $(BUILD)/program-$(PRESET).stamp; }

build: deps
	@$(configure)
	cmake --build $(BUILD) -j $(JOBS)

# The program alone, none of the tests.
run: deps-program
	@$(configure-program)
	cmake --build $(BUILD) -j $(JOBS) --target vimbo
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ] && [ -z "$$QT_QPA_PLATFORM" ]; then \
	    echo "vimbo needs a display: run it in a desktop session, or give it one with 'xvfb-run make run'."; \
	    exit 1; \
	fi
	./$(BUILD)/vimbo

# The package tests (label deb) build the package twice from the checkout, with half of JOBS each.
test: build
	VIMBO_JOBS=$(JOBS) ctest --preset default --test-dir $(BUILD) -j $(JOBS)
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
	@cd build-fuzz && for f in fuzz_letterkeys fuzz_tidyup fuzz_sameanswer fuzz_runs fuzz_gaps fuzz_values; do \
	    mkdir -p corpus/$$f; \
	    ( ./tests/fuzz/$$f -runs=$(FUZZ_RUNS) -max_len=256 -dict=$(CURDIR)/tests/fuzz/text.dict -artifact_prefix=$$f- \
	        corpus/$$f >$$f.log 2>&1; echo $$? >$$f.rc ) & \
	done; \
	echo "Running each fuzzer $(FUZZ_RUNS) times (logs in build-fuzz/fuzz_*.log)..."; wait; \
	status=0; for f in fuzz_letterkeys fuzz_tidyup fuzz_sameanswer fuzz_runs fuzz_gaps fuzz_values; do \
	    printf '%-16s ' $$f; grep -E '^Done [0-9]+ runs' $$f.log || { echo "FAILED, see build-fuzz/$$f.log"; tail -20 $$f.log; }; \
	    [ "$$(cat $$f.rc)" = 0 ] || status=1; \
	done; exit $$status

# The benchmarks of the pure routines, of long pastes, a long sitting and an idle program in the
# windows (on xcb under Xvfb), and of start-up and window openings against bare Qt, in an
# optimised build of their own.
bench: deps
	cmake --preset bench
	cmake --build build-bench -j $(JOBS) --target bench_common bench_exercises bench_longtext bench_windows \
	    vimbo-startup-probe bare-startup-probe window-shape-probe
	./build-bench/tests/bench/bench_common
	./build-bench/tests/bench/bench_exercises
	xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" env QT_QPA_PLATFORM=xcb \
	    ./build-bench/tests/bench/bench_longtext -silent
	xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" env QT_QPA_PLATFORM=xcb \
	    ./build-bench/tests/bench/bench_windows -silent
	tests/startup/run-startup-bench.sh build-bench

# The Debian source and binary packages, built by dpkg-buildpackage from a copy of the checkout in
# $(BUILD)/package/, with the tests that need no X server (DEB_BUILD_OPTIONS=nocheck skips them).
package: deps
	DEB_BUILD_OPTIONS="$(strip $(if $(filter parallel=%,$(DEB_BUILD_OPTIONS)),,parallel=$(JOBS)) $(DEB_BUILD_OPTIONS))" \
	    packaging/build-deb.sh $(BUILD)/package
	@ls -1 $(BUILD)/package/*.deb

# The README's pictures, taken again from today's build in a build of their own (build-shots).
screenshots: deps
	tools/screenshots.sh build-shots

# The one format target: every C++ file git tracks, with .clang-format.
format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) build-asan build-fuzz build-bench build-shots
