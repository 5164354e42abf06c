# Odsłona: `make run` to play, `make test` to check everything, `make install` and
# `make package` to install it like any Linux game.
BUILD := build
PACKAGE_BUILD := $(BUILD)/package
PREFIX ?= /usr/local
JOBS := $(shell nproc 2>/dev/null || echo 2)
CONFIGURE := cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

# A step prints one line; its own output goes to a log that is shown only when it fails.
step = @printf 'odslona: %s\n' $(1); mkdir -p $(BUILD); $(2) > $(BUILD)/make-step.log 2>&1 || { cat $(BUILD)/make-step.log; exit 1; }

.PHONY: deps build run game test bench install uninstall package content art icon clean

# Only what building and playing need: the compiler, CMake and Allegro's development files.
game:
	@printf 'odslona: checking the packages for building and playing\n'
	@scripts/install-deps play
	$(call step,"configuring",$(CONFIGURE))
	$(call step,"building the game",cmake --build $(BUILD) --target odslona -j $(JOBS))

# make run ARGS=--fullscreen passes options to the game.
run: game
	@printf 'odslona: starting\n'
	@./$(BUILD)/odslona $(ARGS)

# Everything: the game, the tests and the test tools.
deps:
	@scripts/install-deps test

build: deps
	@$(CONFIGURE) -DODSLONA_TESTS=ON >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# CPU, frame rate, animation timing, start-up and memory of the real game under Xvfb (a few minutes).
bench: build
	bench/run-bench.sh $(BUILD)/odslona $(CURDIR)

# make install [PREFIX=/usr/local] [DESTDIR=/staging/root]; the media folder is fixed at build time.
install:
	@scripts/install-deps play
	$(call step,"configuring for $(PREFIX)",$(CONFIGURE) -DCMAKE_INSTALL_PREFIX=$(PREFIX))
	$(call step,"building",cmake --build $(BUILD) --target odslona manual -j $(JOBS))
	$(call step,"installing into $(DESTDIR)$(PREFIX)",env DESTDIR="$(DESTDIR)" scripts/install-game $(BUILD))

# make uninstall [PREFIX=...] [DESTDIR=...], as given to make install.
uninstall:
	@env DESTDIR="$(DESTDIR)" PREFIX="$(PREFIX)" scripts/uninstall-game

# The Debian packages (source, odslona, odslona-data), built from debian/ on a copy of the tree
# in $(PACKAGE_BUILD), then checked with lintian.
package:
	@scripts/install-deps package
	@printf 'odslona: building the Debian packages in %s\n' $(PACKAGE_BUILD)
	@scripts/build-package $(PACKAGE_BUILD)
	@printf 'odslona: checking them with lintian\n'
	@lintian --fail-on error,warning --display-info $(PACKAGE_BUILD)/odslona_*.changes > $(PACKAGE_BUILD)/lintian.txt 2>&1; \
	  status=$$?; grep -v '^running with root privileges' $(PACKAGE_BUILD)/lintian.txt; exit $$status
	@ls -1 $(CURDIR)/$(PACKAGE_BUILD)/*.deb

# Regenerate the word database from its sources (needs the network registries: apt, npm).
content:
	tools/build-content

# Regenerate the art, fonts and sounds in media/.
art:
	@scripts/install-deps test vorbis-tools fonts-liberation2
	tools/art/build-art

# Redraw the icons in packaging/icons/ from the game's tiles.
icon:
	@scripts/install-deps test
	tools/icon/build-icon

clean:
	rm -rf $(BUILD)
