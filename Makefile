# Everything a person or CI needs: each target installs what is missing first.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=
WERROR ?= $(if $(CI),ON,OFF)

SANITIZE_DIR ?= $(BUILD_DIR)-sanitize
FUZZ_DIR ?= $(BUILD_DIR)-fuzz
FUZZ_SECONDS ?= 60

.PHONY: all deps configure build run test monkey bench screenshots check-sanitize fuzz install package check-package check-package-clean format lint update-translations clean

all: build

deps:
	@scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DTESSARO_WERROR=$(WERROR) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/app/tessaro

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# The window under random keys, clicks and drags from every start, for longer than the suite's
# short run: MONKEY_EVENTS a start, MONKEY_SECONDS at most, SEED to run a failing seed again.
MONKEY_EVENTS ?= 20000
MONKEY_SECONDS ?= 120
monkey: build
	QT_QPA_PLATFORM=offscreen TESSARO_MONKEY_EVENTS=$(MONKEY_EVENTS) TESSARO_MONKEY_SECONDS=$(MONKEY_SECONDS) \
		$(if $(SEED),TESSARO_MONKEY_SEED=$(SEED)) $(BUILD_DIR)/tests/tst_mainwindow randomKeysAndClicks

install: build
	cmake --install $(BUILD_DIR) $(if $(PREFIX),--prefix $(PREFIX))

package: build
	cd $(BUILD_DIR) && cpack

# Installs the package with apt, runs it from the PATH and removes it again (root only).
check-package: package
	@scripts/check-package $(BUILD_DIR)

# The same on a freshly bootstrapped minimal Debian 12 (root, a Debian mirror, a few minutes).
check-package-clean: package
	@scripts/check-package-clean $(BUILD_DIR)

# The whole suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
check-sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug -DTESSARO_SANITIZE=ON -DTESSARO_WERROR=$(WERROR) $(CMAKE_FLAGS)
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
		UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS)

# Each libFuzzer target for FUZZ_SECONDS, starting from the seeds in fuzz/corpus/.
fuzz:
	@TESSARO_FUZZ_DEPS=1 scripts/install-deps
	cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
		-DTESSARO_FUZZ=ON -DTESSARO_BUILD_TESTS=OFF
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzz_readfloat fuzz_settingsfile fuzz_configtext fuzz_preview fuzz_configcheck \
		fuzz_daemonreplies fuzz_configimport
	@scripts/run-fuzzers $(FUZZ_DIR) $(FUZZ_SECONDS)

bench: deps
	cmake -S . -B $(BUILD_DIR)-bench -DCMAKE_BUILD_TYPE=Release -DTESSARO_BUILD_TESTS=OFF -DTESSARO_BUILD_BENCH=ON
	cmake --build $(BUILD_DIR)-bench -j $(JOBS)
	@scripts/run-benchmarks $(BUILD_DIR)-bench

# The user guide's pictures (docs/guide/LANGUAGE/), taken of the real window under Xvfb.
screenshots:
	@TESSARO_SCREENSHOT_DEPS=1 scripts/install-deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DTESSARO_WERROR=$(WERROR) $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR) -j $(JOBS) --target tessaro-screenshots
	@scripts/make-screenshots $(BUILD_DIR) docs/guide

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

# clang-tidy with the checks of .clang-tidy over the program's own sources.
lint: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target tessaro_app_autogen tessaro-cli_autogen
	git ls-files 'base/*.cpp' 'settings/*.cpp' 'config/*.cpp' 'daemon/*.cpp' 'preview/*.cpp' 'app/*.cpp' 'cli/*.cpp' \
		| xargs -P $(JOBS) -n 4 clang-tidy --quiet -p $(BUILD_DIR)

# The .ts files of i18n/ take the texts of the sources as they are now (then translate what is new).
update-translations: configure
	cmake --build $(BUILD_DIR) --target update-translations

clean:
	rm -rf $(BUILD_DIR) $(BUILD_DIR)-bench $(SANITIZE_DIR) $(FUZZ_DIR)
