# The two commands: `make run` and `make test`. Both install what is missing first.
# `make package` makes the Debian package, `make install` installs system-wide (PREFIX, DESTDIR).
# `make docs` renders the pictures and sounds of docs/ again from the built code.
BUILD_DIR ?= build
TSAN_DIR  ?= build-tsan
ASAN_DIR  ?= build-asan
FUZZ_DIR  ?= build-fuzz
FUZZ_SECONDS ?= 180
JOBS      ?= $(shell nproc)
CONFIG    := -G Ninja -DCMAKE_BUILD_TYPE=Release
# The sanitizer trees choose their own optimisation (cmake/Sanitizers.cmake), which a Release
# build type would override, and embed the artwork the release tree rendered.
SANITIZED := -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTORO_ARTWORK_FROM=$(abspath $(BUILD_DIR))/artwork
ARTEFACTS := $(BUILD_DIR)/Vantoro_artefacts/Release
PREFIX    ?= /usr/local

.PHONY: run test deps build install-user install package docs tsan asan fuzzers fuzz bench

deps:
	@tools/install-deps.sh

# A tree is configured when it is new or this file changed; after that, its build runs CMake
# again by itself whenever a CMake file changes, so a build with nothing to do says so in a line.
$(BUILD_DIR)/configured: Makefile | deps
	cmake -S . -B $(BUILD_DIR) $(CONFIG)
	@touch $@

$(TSAN_DIR)/configured: Makefile | deps
	cmake -S . -B $(TSAN_DIR) $(SANITIZED) -DVANTORO_TSAN=ON
	@touch $@

$(ASAN_DIR)/configured: Makefile | deps
	cmake -S . -B $(ASAN_DIR) $(SANITIZED) -DVANTORO_ASAN=ON
	@touch $@

$(FUZZ_DIR)/configured: Makefile | deps
	cmake -S . -B $(FUZZ_DIR) $(SANITIZED) -DVANTORO_FUZZ=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
	@touch $@

build: deps $(BUILD_DIR)/configured
	@cmake --build $(BUILD_DIR) --parallel $(JOBS)

# The plug-ins for this user only, straight from the build tree: what `make run` uses.
install-user: build
	@mkdir -p $(HOME)/.vst3 $(HOME)/.lv2
	@rm -rf $(HOME)/.vst3/Vantoro.vst3 $(HOME)/.lv2/Vantoro.lv2
	@cp -R $(ARTEFACTS)/VST3/Vantoro.vst3 $(HOME)/.vst3/
	@cp -R $(ARTEFACTS)/LV2/Vantoro.lv2 $(HOME)/.lv2/
	@echo "Installed Vantoro.vst3 into ~/.vst3 and Vantoro.lv2 into ~/.lv2"

run: install-user
	@tools/run-or-demo.sh $(BUILD_DIR)

# System-wide, by the same rules as the package (cmake/Install.cmake), stripped.
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix "$(PREFIX)" --strip

# build/vantoro_<version>_amd64.deb, from the release tree.
package: build
	@cmake --build $(BUILD_DIR) --target package

# docs/pictures and docs/sounds, from the release tree (cmake/Docs.cmake).
docs: build
	@cmake --build $(BUILD_DIR) --target docs

# The race test needs its own ThreadSanitizer build of the shared code. The sanitizer trees come
# after the release tree, whose artwork they embed.
tsan: build $(TSAN_DIR)/configured
	@cmake --build $(TSAN_DIR) --parallel $(JOBS) --target vantoro-tsan-tests

# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer.
asan: build $(ASAN_DIR)/configured
	@cmake --build $(ASAN_DIR) --parallel $(JOBS)

# The fuzz targets: clang's libFuzzer with AddressSanitizer and UndefinedBehaviorSanitizer.
fuzzers: build $(FUZZ_DIR)/configured
	@cmake --build $(FUZZ_DIR) --parallel $(JOBS) --target vantoro-fuzzers

# Every fuzz target for FUZZ_SECONDS each. What they learn stays in $(FUZZ_DIR)/fuzz-corpus, so
# a later run goes on from there; whatever they find is written to $(FUZZ_DIR)/findings.
fuzz: fuzzers
	@$(FUZZ_DIR)/fuzz-all.sh $(FUZZ_SECONDS)

test: build tsan asan fuzzers
	cd $(BUILD_DIR) && xvfb-run -a ctest --output-on-failure --timeout 900
	cd $(TSAN_DIR) && xvfb-run -a ctest --output-on-failure --timeout 900
	cd $(ASAN_DIR) && xvfb-run -a ctest --output-on-failure --timeout 900
	cd $(FUZZ_DIR) && ctest --output-on-failure --timeout 900

bench: build
	$(BUILD_DIR)/bench/engine/vantoro-engine-bench
