# A thin layer over CMake. `make run` builds and starts the game, `make test` runs every check.
BUILD ?= build
ASAN_BUILD ?= build-asan
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -G Ninja
LLVM ?= $(shell bash scripts/llvm_version.sh)

.PHONY: run test setup build build-asan unit-tests asan-tests fuzz-smoke tidy bench package source-package \
  package-in-chroots screenshot clean

run: build
	./$(BUILD)/ratoba $(ARGS)

test: build unit-tests tidy build-asan asan-tests fuzz-smoke

setup:
	@bash scripts/setup.sh

$(BUILD)/build.ninja: | setup
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRATOBA_WERROR=ON

$(ASAN_BUILD)/build.ninja: | setup
	cmake -S . -B $(ASAN_BUILD) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Debug -DRATOBA_WERROR=ON -DRATOBA_SANITIZE=ON -DRATOBA_BENCH=OFF

build: setup $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

build-asan: setup $(ASAN_BUILD)/build.ninja
	cmake --build $(ASAN_BUILD) -j $(JOBS)

unit-tests:
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

asan-tests:
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

fuzz-smoke: setup
	@if [ -x fuzz/run-smoke.sh ]; then bash fuzz/run-smoke.sh; fi

# clang-tidy's bugprone checks over the sources, any finding fails.
tidy: build
	@run-clang-tidy-$(LLVM) -clang-tidy-binary clang-tidy-$(LLVM) -p $(BUILD) -quiet -j $(JOBS) \
	  -checks='-*,bugprone-*,-bugprone-easily-swappable-parameters' '^$(CURDIR)/(src|tools)/' > $(BUILD)/tidy.log 2>&1; \
	if grep -q -E 'warning:|error:' $(BUILD)/tidy.log; then grep -A3 -E 'warning:|error:' $(BUILD)/tidy.log; exit 1; fi
	@echo "clang-tidy: no findings"

# The Debian package, build/ratoba_<version>_amd64.deb.
package: build
	bash scripts/cpack_deb.sh $(BUILD)

# The Debian source package of the tree as it is, $(BUILD)/source/ratoba_<version>.dsc and .tar.xz.
source-package: setup
	rm -rf $(BUILD)/source && mkdir -p $(BUILD)/source
	cd $(BUILD)/source && tree=$$(bash $(CURDIR)/scripts/source_tree.sh .) && \
	  dpkg-source -b "$${tree##*/}" && rm -rf "$$tree"

# The source package built with dpkg-buildpackage and checked by lintian in clean chroots of the
# releases (as root; slow, so not part of `make test`): $(BUILD)/chroots/<release>/.
RELEASES ?= bookworm trixie
package-in-chroots: setup
	JOBS=$(JOBS) bash tests/package/build_in_chroots.sh $(BUILD)/chroots $(RELEASES)

# The catalogue screenshot: the table on a fixed seeded deal, drawn offscreen, build/screenshots/table.png.
screenshot: build
	cmake --build $(BUILD) --target screenshot

bench: build
	@for b in $(BUILD)/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) build-fuzz
