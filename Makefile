# drawpoker: make play | make test | make bench | make deb | make web |
#            make play-web | make install-deps
#
# Every target first installs the Debian packages that are missing (as root,
# through apt-get; otherwise it prints the apt-get line to run).
#
# play and test share one build folder with one configuration, so a play
# after a test rebuilds nothing; play builds only the programs.

# locales: the character-set tables a test makes its Latin-1 locales from.
PACKAGES := g++ make cmake pkg-config libncurses-dev libasound2-dev \
            libgtest-dev libbenchmark-dev libvterm-dev console-setup-linux ncurses-term locales
# What CPack needs for the package: dpkg-shlibdeps, and file to find the ELF files.
DEB_PACKAGES := dpkg-dev file
# The browser build and its tests: Emscripten, Chromium driven from Node.
# NodeSource's nodejs brings its own npm, which Debian's npm conflicts with.
# The floor's benchmark compares and times with Python.
BENCH_PACKAGES := python3
WEB_PACKAGES := emscripten esbuild chromium nodejs python3 brotli $(if $(shell command -v npm),,npm)
BUILD    := build
WEB_BUILD := build-web
# Debian's emcc runs its tools with the machine's node, which does not look
# in Debian's own module folder.
EMENV    := NODE_PATH=/usr/share/nodejs
JOBS     := $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=
# The sanitizers slow the soak tenfold; the normal build plays the full
# 100,000 hands, and this many still reach every phase and prompt.
SANITIZE_SOAK_HANDS := 20000
# Where make play-web serves the site.
PORT     ?= 8000

.PHONY: play programs test bench build configure deb install-deps clean format \
        web web-deps play-web web-test web-bench sanitize-build

play: programs
	./$(BUILD)/drawpoker

programs: configure
	cmake --build $(BUILD) -j $(JOBS) --target programs

# Every suite runs, even after one fails, and the last line totals them all:
# the native tests, the browser's, and with CI=true the native ones again
# under the sanitizers.
test: build web $(if $(filter true,$(CI)),sanitize-build) tests/web/node_modules/.installed
	@python3 tools/run_tests.py --title "make test" --jobs $(JOBS) --native $(BUILD) \
	    --browser $(WEB_BUILD)/site \
	    $(if $(filter true,$(CI)),--sanitized $(BUILD)-sanitize --soak-hands $(SANITIZE_SOAK_HANDS))

# -O1, as the sanitizers advise: at -O0 the odds' every-deal tests take minutes.
sanitize-build: install-deps
	cmake -S . -B $(BUILD)-sanitize -DDRAWPOKER_SANITIZE=ON -DDRAWPOKER_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug \
	    "-DCMAKE_CXX_FLAGS_DEBUG=-g -O1"
	cmake --build $(BUILD)-sanitize -j $(JOBS)

bench: build
	@PACKAGES="$(BENCH_PACKAGES)" sh tools/install-deps.sh
	@for b in $(BUILD)/bench/*_bench; do echo "== $$b"; $$b; done
	@echo "== bench/odds_process.sh"; bash bench/odds_process.sh $(BUILD)/drawpoker-odds
	@echo "== bench/odds_floor.py"; python3 bench/odds_floor.py $(BUILD)

# The site: a static folder any web server can host, with a .gz and a .br
# copy beside each file for a server that can send them. Optimised for
# speed, not size: at -Os the game's start to its first screen took twice
# as long, for 2 % fewer bytes with brotli (4 % with gzip).
web: configure web-deps
	cmake --build $(BUILD) -j $(JOBS) --target make_font_atlas make_icons
	$(EMENV) emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release \
	    -DDRAWPOKER_FONT_TOOL=$(abspath $(BUILD))/make_font_atlas \
	    -DDRAWPOKER_ICON_TOOL=$(abspath $(BUILD))/make_icons >/dev/null
	$(EMENV) cmake --build $(WEB_BUILD) -j $(JOBS)

play-web: web
	python3 tools/serve_site.py $(WEB_BUILD)/site --port $(PORT)

# The site in headless Chromium: it loads, plays, and looks as it should;
# every tests/web/*_test.js, so a new file cannot be left out.
web-test: web-deps tests/web/node_modules/.installed
	@python3 tools/run_tests.py --title "make web-test" --browser $(WEB_BUILD)/site

web-bench: web tests/web/node_modules/.installed
	node bench/web_bench.js $(WEB_BUILD)/site
	node bench/page_bench.js $(WEB_BUILD)/site

# puppeteer-core as the lockfile pins it; again only when the lockfile changes.
tests/web/node_modules/.installed: tests/web/package.json tests/web/package-lock.json
	cd tests/web && npm ci --no-audit --no-fund --silent
	touch $@

build: configure
	cmake --build $(BUILD) -j $(JOBS)

configure: install-deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

# drawpoker_VERSION_ARCH.deb in $(BUILD)-deb/: the programs in /usr/games,
# their manual pages in /usr/share/man/man6.
deb: install-deps
	@PACKAGES="$(DEB_PACKAGES)" sh tools/install-deps.sh
	cmake -S . -B $(BUILD)-deb -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games \
	      -DDRAWPOKER_TESTS=OFF -DDRAWPOKER_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build $(BUILD)-deb -j $(JOBS)
	cd $(BUILD)-deb && cpack
	@ls $(BUILD)-deb/drawpoker_*.deb

install-deps:
	@PACKAGES="$(PACKAGES) $(EXTRA_PACKAGES)" sh tools/install-deps.sh

# Only the browser build and its tests need these; a player at the terminal
# never waits for them.
web-deps:
	@PACKAGES="$(WEB_PACKAGES)" sh tools/install-deps.sh

# The same formatter over the same files as CI's check (tools/quality.sh static).
format:
	bash tools/quality.sh format

clean:
	rm -rf $(BUILD) $(BUILD)-sanitize $(BUILD)-deb $(BUILD)-fuzz $(BUILD)-tidy $(WEB_BUILD)
