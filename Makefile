# The two commands of the README. Both install what is missing first.
BUILD := build
JOBS := $(shell nproc)

.PHONY: play test build deps clean bench

play: build
	tools/play.sh

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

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
