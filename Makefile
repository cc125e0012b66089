# drawpoker: make play | make test | make bench | make install-deps
#
# Both `play` and `test` first install the Debian packages that are missing
# (as root, through apt-get; otherwise they print the apt-get line to run).

PACKAGES := g++ make cmake pkg-config libncurses-dev libasound2-dev \
            libgtest-dev libbenchmark-dev libvterm-dev
BUILD    := build
JOBS     := $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=

.PHONY: play test bench build install-deps clean format

play: build
	./$(BUILD)/drawpoker

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
ifeq ($(CI),true)
	cmake -S . -B $(BUILD)-sanitize -DDRAWPOKER_SANITIZE=ON -DDRAWPOKER_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
	cmake --build $(BUILD)-sanitize -j $(JOBS)
	ctest --test-dir $(BUILD)-sanitize --output-on-failure -j $(JOBS)
endif

bench: build
	@for b in $(BUILD)/bench/*_bench; do echo "== $$b"; $$b; done
	@echo "== bench/odds_process.sh"; bash bench/odds_process.sh $(BUILD)/drawpoker-odds

build: install-deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

install-deps:
	@PACKAGES="$(PACKAGES) $(EXTRA_PACKAGES)" sh tools/install-deps.sh

format:
	find src tests bench -name '*.cpp' -o -name '*.hpp' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(BUILD)-sanitize
