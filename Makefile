# Zebmuster: `make run` plays, `make test` tests.
BUILD ?= build
SAN_BUILD ?= build-san
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60

.PHONY: all setup configure build run test test-fast bench fuzz install package clean web web-run web-test

all: build

setup:
	@scripts/setup.sh

$(BUILD)/build.ninja: | setup
	cmake -S . -B $(BUILD) -G Ninja

configure: $(BUILD)/build.ninja

build: setup configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@# The program's normal exit status is 1; make should not call that an error.
	cd $(BUILD)/play && { ../zebmuster || [ $$? -eq 1 ]; }

test-fast: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test: test-fast web-test
	cmake -S . -B $(SAN_BUILD) -G Ninja -DZEB_SANITIZE=ON -DZEB_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
	cmake --build $(SAN_BUILD) -j $(JOBS)
	cd $(SAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS) -E '^terminal\.'

# The program as a static web page in $(BUILD)/web, and its browser test.
web: build
	@scripts/setup.sh web
	scripts/web_build.sh $(BUILD) $(JOBS)

web-run: web
	scripts/web_run.sh $(BUILD)/web

web-test: build
	@scripts/setup.sh web
	scripts/web_test.sh $(BUILD) $(JOBS) || [ $$? -eq 77 ]

bench: build
	scripts/bench.sh $(BUILD)

fuzz: setup
	FUZZ_SECONDS=$(FUZZ_SECONDS) JOBS=$(JOBS) scripts/fuzz.sh

clean:
	rm -rf $(BUILD) $(SAN_BUILD) build-fuzz build-web

PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

package: build
	cd $(BUILD) && cpack -G DEB
