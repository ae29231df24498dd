# Single entry for building, running and testing; see README.md.
JOBS ?= $(shell nproc)
RUN_ARGS ?=

.PHONY: deps build run test test-debug tsan bench screenshots package format format-check clean

deps:
	@scripts/install-deps.sh

build: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)

# Builds only the app, so a first run does not wait for the tests and benchmarks.
run: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS) --target addon_catalogue
	@scripts/run-app.sh build/release/addon_catalogue $(RUN_ARGS)

test: deps format-check
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

test-debug: deps
	cmake --preset debug >/dev/null
	cmake --build --preset debug -j $(JOBS)
	ctest --preset debug -j $(JOBS)

# The tests under ThreadSanitizer (the threaded ones are the point: loaders, decoding, the log).
tsan: deps
	cmake --preset tsan >/dev/null
	cmake --build --preset tsan -j $(JOBS)
	ctest --preset tsan -j $(JOBS)

bench: build
	@scripts/run-benchmarks.sh build/release

# Refreshes the README's screenshots in docs/screens (pngquant keeps them small).
screenshots: deps
	@scripts/install-deps.sh pngquant
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS) --target addon_catalogue
	@scripts/screenshots.sh build/release/addon_catalogue docs/screens

# The Debian package of the release build, in build/release (see README.md).
package: build
	cmake --build --preset release --target package

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

format-check: deps
	@scripts/check-format.sh

clean:
	rm -rf build
