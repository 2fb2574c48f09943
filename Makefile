# make play: install what is missing, build Release, start the game (the headless demo without a display).
# make test: install what is missing, build, run every test.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: play test build deps format bench clean

# Without a display there is no window to open: play the unattended demo instead.
play: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "No display found: running the unattended demo headless"; \
	  ./$(BUILD_DIR)/quillmoor --demo --headless --seed 1 --frames 1500 --data-dir $(BUILD_DIR)/demo-data $(ARGS); \
	else \
	  ./$(BUILD_DIR)/quillmoor $(ARGS); \
	fi

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS) --timeout 300

build: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS) >/dev/null
	cmake --build $(BUILD_DIR) -j $(JOBS)

deps:
	@bash scripts/install-deps

format:
	find engine game app tests bench tools -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD_DIR)
