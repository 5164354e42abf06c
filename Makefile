# Odsłona: `make run` to play, `make test` to check everything.
BUILD := build
JOBS := $(shell nproc 2>/dev/null || echo 2)

.PHONY: deps build run test bench content art clean

deps:
	@scripts/install-deps

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/odslona

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# CPU, frame rate, animation timing, start-up and memory of the real game under Xvfb (a few minutes).
bench: build
	bench/run-bench.sh $(BUILD)/odslona $(CURDIR)

# Regenerate the word database from its sources (needs the network registries: apt, npm).
content:
	tools/build-content

# Regenerate the art, fonts and sounds in media/.
art:
	@scripts/install-deps vorbis-tools fonts-liberation2
	tools/art/build-art

clean:
	rm -rf $(BUILD)
