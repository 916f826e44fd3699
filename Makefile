# The two commands: `make run` and `make test`. Both install what is missing first.
BUILD_DIR ?= build
TSAN_DIR  ?= build-tsan
JOBS      ?= $(shell nproc)
CONFIG    := -G Ninja -DCMAKE_BUILD_TYPE=Release
ARTEFACTS := $(BUILD_DIR)/Vantoro_artefacts/Release

.PHONY: run test deps build install tsan bench

deps:
	@tools/install-deps.sh

build: deps
	cmake -S . -B $(BUILD_DIR) $(CONFIG)
	cmake --build $(BUILD_DIR) --parallel $(JOBS)

install: build
	mkdir -p $(HOME)/.vst3 $(HOME)/.lv2
	rm -rf $(HOME)/.vst3/Vantoro.vst3 $(HOME)/.lv2/Vantoro.lv2
	cp -R $(ARTEFACTS)/VST3/Vantoro.vst3 $(HOME)/.vst3/
	cp -R $(ARTEFACTS)/LV2/Vantoro.lv2 $(HOME)/.lv2/
	@echo "Installed Vantoro.vst3 into ~/.vst3 and Vantoro.lv2 into ~/.lv2"

run: install
	@tools/run-or-demo.sh $(BUILD_DIR)

# The race test needs its own ThreadSanitizer build of the shared code.
tsan: deps
	cmake -S . -B $(TSAN_DIR) $(CONFIG) -DVANTORO_TSAN=ON
	cmake --build $(TSAN_DIR) --parallel $(JOBS) --target vantoro-tsan-tests

test: build tsan
	cd $(BUILD_DIR) && xvfb-run -a ctest --output-on-failure --timeout 900
	cd $(TSAN_DIR) && ctest --output-on-failure --timeout 900

bench: build
	$(BUILD_DIR)/bench/engine/vantoro-engine-bench
