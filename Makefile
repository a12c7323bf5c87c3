# make run: install what is missing, configure, build and run Quorlin.
# make test: the same, then check the layering of the includes, build and run every test
# (release, then under the sanitizers), and fuzz the chain file reader for 20 seconds.
# The sanitizer run leaves out the full runs (too slow there), the window-close tests (Mesa's
# software GL driver leaks when its context goes) and the memory-limit test (AddressSanitizer
# reserves more address space than any `ulimit -v` it sets allows).
JOBS ?= $(shell nproc)

.PHONY: deps build run test

deps:
	scripts/install-deps

build: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

run: build
	build/release/quorlin

test: build
	scripts/check-layers
	ctest --preset release -j $(JOBS)
	cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)
	JOBS=$(JOBS) fuzz/run 20
