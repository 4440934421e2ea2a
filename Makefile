# The two set-up commands: `make test` and (once the desktop program exists) `make run`.
# Each installs what is missing first, so both work on a fresh machine.

BUILD_DIR   ?= build
BENCH_DIR   ?= build-bench
DEB_DIR     ?= build-deb
SANITIZE    ?= OFF
JOBS        ?= $(shell nproc)
CMAKE_FLAGS ?=
PREFIX      ?= /usr/local

ifeq ($(SANITIZE),ON)
BUILD_DIR := build-asan
endif

.PHONY: all deps configure build test test-stress monkey bench fuzz run install deb format check-format translations clean

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DMESURIO_SANITIZE=$(SANITIZE) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# The window and control tests under load: three times as many at once as there are cores, each
# run until it fails, five times at most, so that a test which depends on timing shows it.
STRESS_JOBS ?= $(shell echo $$((3 * $$(nproc))))
test-stress: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target mesurio_app_tests mesurio_controls_tests
	@cd $(BUILD_DIR) && time -p ctest -L gui --repeat until-fail:5 -j $(STRESS_JOBS) --output-on-failure

# The monkey: random keys, hostile texts and clicks on every window of the program, in the
# sanitizer build, MONKEY_SECONDS per window (MONKEY_SEED replays a run; MONKEY_ARGS passes more).
MONKEY_SECONDS ?= 30
monkey: deps
	@cmake -S . -B build-asan -G Ninja -DMESURIO_SANITIZE=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build build-asan -j $(JOBS) --target mesurio_monkey
	@QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=$${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1} \
	  UBSAN_OPTIONS=$${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1} \
	  build-asan/tests/monkey/mesurio_monkey --seconds $(MONKEY_SECONDS) $(if $(MONKEY_SEED),--seed $(MONKEY_SEED)) $(MONKEY_ARGS)

bench: deps
	@cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DMESURIO_TESTS=OFF -DMESURIO_BENCH=ON >/dev/null
	@cmake --build $(BENCH_DIR) -j $(JOBS)
	@for b in $(BENCH_DIR)/bench/bench_*; do if [ -f "$$b" ] && [ -x "$$b" ]; then "$$b" || exit 1; fi; done
	@bash bench/batch_vs_units.sh $(BENCH_DIR)/cli/mesurio
	@bash bench/eval_vs_units.sh $(BENCH_DIR)/cli/mesurio
	@bash bench/startup_vs_floor.sh $(BENCH_DIR)

# The fuzzing harnesses: a clang build tree of their own (FUZZ_SECONDS per harness).
fuzz: deps
	@bash scripts/fuzz.sh

# `run` builds and starts the desktop program. Without a display it cannot open a window: it says
# so and shows the command-line converter, which needs none.
run: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target mesurio-pro mesurio
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  exec $(BUILD_DIR)/app/mesurio-pro; \
	else \
	  echo "make run: there is no display here (neither DISPLAY nor WAYLAND_DISPLAY is set), so the"; \
	  echo "desktop program $(BUILD_DIR)/app/mesurio-pro cannot open its window. Run it from a desktop"; \
	  echo "session. Without one, the command-line converter $(BUILD_DIR)/cli/mesurio does the same"; \
	  echo "conversions:"; \
	  echo; \
	  $(BUILD_DIR)/cli/mesurio --help; \
	  echo; \
	  echo '$$ mesurio convert distance m ft 1'; \
	  $(BUILD_DIR)/cli/mesurio convert distance m ft 1; \
	fi

# Installs both programs and everything the system needs of them (desktop entry, icon, AppStream
# metadata, man pages, completions, release notes) under PREFIX, below DESTDIR when that is given.
# The prefix is configured too: the man page names the installed release notes.
install: configure
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_INSTALL_PREFIX=$(PREFIX) >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target mesurio-pro mesurio mesurio-search
	@DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# The .deb: a Release build without sanitizers or tests in its own folder, only the two programs
# built with Debian's hardening flags, installed below /usr and packed by CPack (stripped,
# Depends from dpkg-shlibdeps).
deb: deps
	@cmake -S . -B $(DEB_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DMESURIO_SANITIZE=OFF -DMESURIO_TESTS=OFF -DMESURIO_HARDENING=ON \
	  -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(DEB_DIR) -j $(JOBS) --target mesurio-pro mesurio mesurio-search
	@cd $(DEB_DIR) && cpack -G DEB >/dev/null
	@ls $(DEB_DIR)/*.deb

format: deps
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

# Brings app/translations/*.ts up to date with the windows' texts; then translate what it added.
translations: deps
	@bash scripts/update-translations.sh

# Fails on a C++ file that `make format` would change (CI runs it first).
check-format: deps
	@bash scripts/check-format.sh

clean:
	@rm -rf build build-asan $(BENCH_DIR) $(DEB_DIR)
