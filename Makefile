# drawpoker: make play | make test | make bench | make deb | make install-deps
#
# Every target first installs the Debian packages that are missing (as root,
# through apt-get; otherwise it prints the apt-get line to run).
#
# play and test share one build folder with one configuration, so a play
# after a test rebuilds nothing; play builds only the programs.

PACKAGES := g++ make cmake pkg-config libncurses-dev libasound2-dev \
            libgtest-dev libbenchmark-dev libvterm-dev
# What CPack needs for the package: dpkg-shlibdeps, and file to find the ELF files.
DEB_PACKAGES := dpkg-dev file
BUILD    := build
JOBS     := $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=
# The sanitizers slow the soak tenfold; the normal build plays the full
# 100,000 hands, and this many still reach every phase and prompt.
SANITIZE_SOAK_HANDS := 20000

.PHONY: play programs test bench build configure deb install-deps clean format

play: programs
	./$(BUILD)/drawpoker

programs: configure
	cmake --build $(BUILD) -j $(JOBS) --target programs

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
ifeq ($(CI),true)
	cmake -S . -B $(BUILD)-sanitize -DDRAWPOKER_SANITIZE=ON -DDRAWPOKER_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
	cmake --build $(BUILD)-sanitize -j $(JOBS)
	SOAK_HANDS=$(SANITIZE_SOAK_HANDS) ctest --test-dir $(BUILD)-sanitize --output-on-failure -j $(JOBS)
endif

bench: build
	@for b in $(BUILD)/bench/*_bench; do echo "== $$b"; $$b; done
	@echo "== bench/odds_process.sh"; bash bench/odds_process.sh $(BUILD)/drawpoker-odds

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

format:
	find src tests bench -name '*.cpp' -o -name '*.hpp' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(BUILD)-sanitize $(BUILD)-deb $(BUILD)-fuzz $(BUILD)-tidy
