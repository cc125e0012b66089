# drawpoker: make play | make test | make bench | make web | make play-web |
#            make install-deps
#
# Both `play` and `test` first install the Debian packages that are missing
# (as root, through apt-get; otherwise they print the apt-get line to run).

PACKAGES := g++ make cmake pkg-config libncurses-dev libasound2-dev \
            libgtest-dev libbenchmark-dev libvterm-dev console-setup-linux
# The browser build and its tests: Emscripten, Chromium driven from Node.
# NodeSource's nodejs brings its own npm, which Debian's npm conflicts with.
WEB_PACKAGES := emscripten chromium nodejs python3 $(if $(shell command -v npm),,npm)
BUILD    := build
WEB_BUILD := build-web
# Debian's emcc runs its tools with the machine's node, which does not look
# in Debian's own module folder.
EMENV    := NODE_PATH=/usr/share/nodejs
JOBS     := $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=

.PHONY: play test bench build install-deps clean format web play-web web-test web-bench

play: build
	./$(BUILD)/drawpoker

test: build web
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory web-test
ifeq ($(CI),true)
	cmake -S . -B $(BUILD)-sanitize -DDRAWPOKER_SANITIZE=ON -DDRAWPOKER_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
	cmake --build $(BUILD)-sanitize -j $(JOBS)
	ctest --test-dir $(BUILD)-sanitize --output-on-failure -j $(JOBS)
endif

bench: build
	@for b in $(BUILD)/bench/*_bench; do echo "== $$b"; $$b; done

# The site: a static folder any web server can host.
web: install-deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null
	cmake --build $(BUILD) -j $(JOBS) --target make_font_atlas
	$(EMENV) emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=MinSizeRel \
	    -DDRAWPOKER_FONT_TOOL=$(abspath $(BUILD))/make_font_atlas >/dev/null
	$(EMENV) cmake --build $(WEB_BUILD) -j $(JOBS)

play-web: web
	@echo "drawpoker is at http://127.0.0.1:8000/ (Ctrl+C stops the server)"
	python3 -m http.server 8000 --bind 127.0.0.1 --directory $(WEB_BUILD)/site

# The site in headless Chromium: it loads, plays, and looks as it should.
web-test: tests/web/node_modules/.installed
	node tests/web/browser_test.js $(WEB_BUILD)/site

web-bench: web tests/web/node_modules/.installed
	node bench/web_bench.js $(WEB_BUILD)/site

# puppeteer-core as the lockfile pins it; again only when the lockfile changes.
tests/web/node_modules/.installed: tests/web/package.json tests/web/package-lock.json
	cd tests/web && npm ci --no-audit --no-fund --silent
	touch $@

build: install-deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

install-deps:
	@PACKAGES="$(PACKAGES) $(WEB_PACKAGES) $(EXTRA_PACKAGES)" sh tools/install-deps.sh

format:
	find src tests bench -name '*.cpp' -o -name '*.hpp' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(BUILD)-sanitize $(WEB_BUILD)
