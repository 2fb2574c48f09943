# make play: install what is missing, build Release, start the game (the headless demo without a display).
# make test: install what is missing, build, run every test (the layering check of includes among them).
# make format: apply .clang-format to every tracked C++ file; make format-check: list those that differ (CI).
# make web: the browser build into build-web/ (scripts/build-web); make web-serve: play it on 127.0.0.1;
# make test-web: load it in headless Chromium and check the start scene and a screenshot.
# make install: build, then install below PREFIX (default /usr/local), honouring DESTDIR; it installs no
# packages and fetches nothing, so a packager can run it as it is. make uninstall removes what it installed.
BUILD_DIR ?= build
PREFIX ?= /usr/local
JOBS ?= $(shell nproc)
WEB_PORT ?= 8080
CMAKE_FLAGS ?=

.PHONY: play test build compile deps install uninstall format format-check bench clean web web-serve test-web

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

# After deps, also under make -j.
build: deps
	@$(MAKE) --no-print-directory compile

# The install prefix is compiled in: an installed game started through a link elsewhere finds its assets there.
CONFIGURE = cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=$(PREFIX) $(CMAKE_FLAGS) >/dev/null

compile:
	$(CONFIGURE)
	cmake --build $(BUILD_DIR) -j $(JOBS)

install: compile
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR)

uninstall:
	$(CONFIGURE)
	DESTDIR="$(DESTDIR)" cmake --build $(BUILD_DIR) --target uninstall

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
	bash scripts/format

format-check:
	bash scripts/format --check

clean:
	rm -rf $(BUILD_DIR)
