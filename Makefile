# make play: install what is missing, build Release, start the game (the headless demo without a display).
# make test: install what is missing, build, run every test.
# make web: the browser build into build-web/ (scripts/build-web); make web-serve: play it on 127.0.0.1;
# make test-web: load it in headless Chromium and check the start scene and a screenshot.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
WEB_PORT ?= 8080
CMAKE_FLAGS ?=

.PHONY: play test build deps format bench clean web web-serve test-web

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

web:
	@bash scripts/install-deps --web
	bash scripts/build-web

web-serve:
	python3 scripts/webserver.py build-web $(WEB_PORT)

test-web: web
	python3 scripts/test-web

format:
	find engine game app tests bench tools -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD_DIR)
