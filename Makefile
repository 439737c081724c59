# Thin wrapper over the CMake presets.
JOBS ?= $(shell nproc)
KR_WERROR ?= OFF
CONFIGURE = cmake --preset $(1) -DKR_WERROR=$(KR_WERROR) >/dev/null

.PHONY: setup play test fuzz build-release build-debug build-asan build-fuzz bench references clean

setup:
	@tools/setup.sh

# Spelled out per preset: make skips pattern rules for phony targets.
define BUILD_RULE
build-$(1): setup
	$$(call CONFIGURE,$(1))
	cmake --build --preset $(1) -j $$(JOBS)
endef
$(foreach p,debug release asan fuzz,$(eval $(call BUILD_RULE,$(p))))

play: build-release
	./build/release/kitrescue $(ARGS)

test: build-debug build-asan build-fuzz
	ctest --preset debug -j $(JOBS)
	ctest --preset asan -j $(JOBS)
	ctest --preset fuzz

# The parsers of outside files under libFuzzer with ASan and UBSan (clang), a few seconds each.
fuzz: build-fuzz
	ctest --preset fuzz

# Writes the reference pictures of the picture check anew; look at them before committing.
references: build-debug
	KR_UPDATE_REFERENCES=1 ./build/debug/tests/kr_tests --gtest_filter='Scenes/ReferencePictures*'

bench: build-release
	./build/release/bench/kr_bench

clean:
	rm -rf build
