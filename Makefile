# Thin front door for people; the build itself is CMake.
PACKAGES := cmake g++ make pkg-config libncurses-dev libpng-dev libsdl2-dev \
            libgtest-dev libgmock-dev libbenchmark-dev tmux xvfb \
            libcairo2-dev poppler-utils gnuplot-nox groff-base
JOBS ?= $(shell nproc)
BUILD := build
ASAN_BUILD := build-asan
# make install PREFIX=$$HOME/.local puts the programs in $$HOME/.local/bin;
# left empty, CMake's prefix (/usr/local) is used.
PREFIX ?=
# The builds below say only what went wrong; their progress is one line each.
MAKEFLAGS += --no-print-directory

.PHONY: all packages build run test test-release test-asan bench install clean

all: build

# Installs what is missing when run as root; otherwise names the exact command.
packages:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "Installing: $$missing"; \
	    (apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing >/dev/null) || exit 1; \
	  else \
	    echo "Missing packages. Install them with:"; echo "  sudo apt-get install $$missing"; exit 1; \
	  fi; \
	fi

# Compiler warnings and errors come on standard error; the progress lines of
# the build itself are not shown.
build: packages
	@echo "Building VAPRIX, VAPRINST, vaprprn and vaprrep in $(BUILD)/ ..."
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) >/dev/null
	@echo "Built $(BUILD)/src/vaprix, $(BUILD)/src/vaprinst, $(BUILD)/src/vaprprn and $(BUILD)/src/vaprrep"

run: build
	@cd examples/demo && ../../$(BUILD)/src/vaprix

test: packages test-release test-asan

test-release:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-asan:
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DVAPRIX_SANITIZE=ON >/dev/null
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

bench: packages
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DVAPRIX_BENCH=ON >/dev/null
	cmake --build build-bench -j $(JOBS)
	@for b in build-bench/bench/*_bench; do [ -x $$b ] && $$b; done
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(BUILD) -j $(JOBS) --target vaprix
	bench/startup.sh build-bench/bench/process_time $(BUILD)/src/vaprix
	bench/batch_run.sh $(BUILD)/src/vaprix
	bench/sweep_grid.sh $(BUILD)/src/vaprix

install: build
	cmake --install $(BUILD) $(if $(PREFIX),--prefix "$(PREFIX)")

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) build-bench
