# Zebmuster: `make run` plays, `make test` tests.
BUILD ?= build
SAN_BUILD ?= build-san
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60

.PHONY: all setup setup-dev configure play build run test test-fast test-native check-style bench fuzz install package clean web web-run web-test

all: build

# Packages: playing needs a compiler and two libraries; the tests, benchmarks
# and fuzzers add their own (installed by the targets that use them).
setup:
	@scripts/setup.sh play

setup-dev:
	@scripts/setup.sh dev

$(BUILD)/build.ninja: | setup
	@echo "== Configuring the build in $(BUILD)"
	cmake -S . -B $(BUILD) -G Ninja

configure: $(BUILD)/build.ninja

# The program, the data tool and the compiled data files only.
play: setup configure
	@echo "== Building the program, the data tool and the data files"
	cmake --build $(BUILD) --target play -j $(JOBS)

# Everything, tests and benchmarks included; configures again so that test
# libraries installed since the first configure are found.
build: setup-dev configure
	@cmake -S . -B $(BUILD) >/dev/null
	@echo "== Building the program, the tests, the benchmarks and the fuzz replays"
	cmake --build $(BUILD) -j $(JOBS)

run: play
	@# The program's normal exit status is 1, and 130 after Ctrl+C; make should not call either an error.
	cd $(BUILD)/play && { ../zebmuster || case $$? in 1|130) ;; *) false ;; esac; }

# The unit tests alone: a few seconds, for the edit-build-test loop.
test-fast: build
	@echo "== Running the unit tests"
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -L '^unit$$'

# Every native test: unit, pseudo-terminal and the terminal scripts in tmux.
test-native: build
	@echo "== Running the tests"
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The layout, the naming rule and the ban on mutable globals.
check-style: build
	scripts/check_style.sh $(BUILD) $(JOBS)

test: test-native check-style web-test
	@echo "== Building with AddressSanitizer and UndefinedBehaviorSanitizer in $(SAN_BUILD)"
	cmake -S . -B $(SAN_BUILD) -G Ninja -DZEB_SANITIZE=ON -DZEB_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
	cmake --build $(SAN_BUILD) -j $(JOBS)
	@echo "== Running the tests under the sanitizers"
	cd $(SAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS) -LE '^(terminal|web)$$'
	@if command -v lintian >/dev/null; then $(MAKE) --no-print-directory package && scripts/check_package.sh $(BUILD); \
	 else echo "== lintian not installed: the Debian package is not checked"; fi

# The program as a static web page in $(BUILD)/web, and its browser test.
web: play
	@scripts/setup.sh web
	scripts/web_build.sh $(BUILD) $(JOBS)

web-run: web
	scripts/web_run.sh $(BUILD)/web

web-test: play
	@scripts/setup.sh web
	scripts/web_test.sh $(BUILD) $(JOBS) || [ $$? -eq 77 ]

bench: build
	scripts/bench.sh $(BUILD)

fuzz: setup-dev
	FUZZ_SECONDS=$(FUZZ_SECONDS) JOBS=$(JOBS) scripts/fuzz.sh

clean:
	rm -rf $(BUILD) $(SAN_BUILD) build-fuzz build-web

PREFIX ?= /usr/local
install: play
	cmake --install $(BUILD) --prefix $(PREFIX)

package: play
	@echo "== Making the Debian package"
	cd $(BUILD) && cpack -G DEB
