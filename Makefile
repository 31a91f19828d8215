# The two commands of the README. Both install what is missing first.
BUILD := build
JOBS := $(shell nproc)

.PHONY: play test build deps clean sanitize fuzz restless

play: build
	tools/play.sh

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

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

# The restless player's long run: a million steps over a hundred seeds.
restless: build
	$(BUILD)/tarnvale-restless --seeds 1-100 --steps 12000 --require pust,barh,agen
