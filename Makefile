# The two commands of the README. Both install what is missing first.
BUILD := build
JOBS := $(shell nproc)

.PHONY: play test build deps clean package package-test bench sanitize fuzz restless

play: build
	tools/play.sh

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The Debian package, build/tarnvale_VERSION_ARCH.deb.
package: build
	cd $(BUILD) && cpack -G DEB

# Installs the package on this machine, plays it and removes it again: needs
# root and changes the system meanwhile, so it is not part of `make test`.
package-test: package
	tests/package/install_package.sh $(BUILD)/tarnvale_*.deb

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

# The benchmarks beside their floors (docs/performance.md); not part of the tests.
bench: build
	bench/run.sh $(BUILD)

deps:
	tools/install-deps.sh

clean:
	rm -rf $(BUILD)

# The harder checks, each a command of its own (docs/robustness.md).
# The whole suite under AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer.
sanitize: deps
	cmake --preset sanitize
	cmake --build --preset sanitize
	ctest --preset sanitize

# Every fuzz target for FUZZ_SECONDS each.
FUZZ_SECONDS := 60
fuzz: build
	tools/fuzz.sh $(FUZZ_SECONDS)

# The restless player's long run: some 775 000 steps over 110 seeds, each
# from the game's start or from the end of one of the checkpoint scenarios;
# every screen, both endings and every dialogue stage must be met.
RESTLESS_CHECKPOINTS := tests/scenarios/civil/square_and_shop.scn,tests/scenarios/agency/past_the_guard.scn,$\
  tests/scenarios/bar/talk_vic.scn,tests/scenarios/dialogues/tanya_stages.scn,$\
  tests/scenarios/dialogues/dwarf_stages.scn,tests/scenarios/dialogues/dick_stages.scn,$\
  tests/restless/checkpoints/escape_countdown_running.scn,tests/restless/checkpoints/bomb_last_seconds.scn
restless: build
	$(BUILD)/tarnvale-restless --seeds 1-110 --steps 13000 --checkpoints $(RESTLESS_CHECKPOINTS) --require-all
