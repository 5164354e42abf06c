# Odsłona: `make run` to play, `make test` to check everything, `make install` and
# `make package` to install it like any Linux game.
BUILD := build
PACKAGE_BUILD := build-package
PREFIX ?= /usr/local
JOBS := $(shell nproc 2>/dev/null || echo 2)
CONFIGURE := cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

# A step prints one line; its own output goes to a log that is shown only when it fails.
step = @printf 'odslona: %s\n' $(1); mkdir -p $(BUILD); $(2) > $(BUILD)/make-step.log 2>&1 || { cat $(BUILD)/make-step.log; exit 1; }

.PHONY: deps build run game test install uninstall package content art icon clean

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

# make install [PREFIX=/usr/local] [DESTDIR=/staging/root]; the media folder is fixed at build time.
install:
	@scripts/install-deps play
	$(call step,"configuring for $(PREFIX)",$(CONFIGURE) -DCMAKE_INSTALL_PREFIX=$(PREFIX))
	$(call step,"building",cmake --build $(BUILD) --target odslona manual -j $(JOBS))
	$(call step,"installing into $(DESTDIR)$(PREFIX)",env DESTDIR="$(DESTDIR)" cmake --install $(BUILD))

uninstall:
	@[ -f $(BUILD)/install_manifest.txt ] || { echo "odslona: nothing installed from $(BUILD)"; exit 1; }
	@while read -r f || [ -n "$$f" ]; do rm -fv "$(DESTDIR)$$f"; done < $(BUILD)/install_manifest.txt

# A Debian package for /usr, built apart from the development build.
package:
	@scripts/install-deps package
	$(call step,"configuring the package build",cmake -S . -B $(PACKAGE_BUILD) -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DODSLONA_TESTS=OFF)
	$(call step,"building",cmake --build $(PACKAGE_BUILD) -j $(JOBS))
	$(call step,"packing",(cd $(PACKAGE_BUILD) && cpack))
	@ls -1 $(PACKAGE_BUILD)/odslona_*.deb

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
	rm -rf $(BUILD) $(PACKAGE_BUILD)
