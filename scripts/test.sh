#!/bin/sh
# Sets up what is missing, builds (once more with warnings as errors), and
# runs every test (unit, behaviour, the window test under a virtual X server,
# and the web page in headless Chromium, built by emscripten first); then
# every fuzz target for a fixed number of inputs, and the same suite again
# built with AddressSanitizer (leak checks included) and
# UndefinedBehaviorSanitizer; any sanitizer report fails the run. Last,
# every other command the README shows is run. The commands here are the
# README's own, word for word.
set -eu
cd "$(dirname "$0")/.."
./scripts/setup.sh
# The normal build prints no compiler warning: the same build once more with
# warnings as errors, in a folder of its own. A log of build/ would show only
# the files it happened to recompile; here a file that warns never builds, so
# it is compiled, and fails, on every run until its warning is gone.
cmake -S . -B build-werror -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON && cmake --build build-werror -j8
# The style check (the test code_style) needs clang-format.
./scripts/install-packages.sh clang-format
# The package test runs lintian on the .deb.
./scripts/install-packages.sh lintian
# It asks xdg-mime (through GLib's gio) for the installed file types.
./scripts/install-packages.sh xdg-utils shared-mime-info libglib2.0-bin
# The full-screen window test runs once more under a small window manager.
./scripts/install-packages.sh openbox
# The web page, and the browser its test drives. Without them (no package
# source reachable) the web test reports itself skipped.
if ./scripts/install-packages.sh emscripten chromium chromium-driver python3-selenium; then
    ./scripts/build-web.sh
else
    echo "the web page's tools could not be installed: its test is skipped"
fi
(cd build && ctest --output-on-failure -j8) </dev/null

# The fuzz targets need clang and its fuzzer runtime.
./scripts/install-packages.sh clang libclang-rt-14-dev

export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

echo "== fuzz targets"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DDOTSMITH_FUZZ=ON -DDOTSMITH_BUILD_TESTS=OFF -DDOTSMITH_BUILD_SDL=OFF -DDOTSMITH_BUILD_BENCH=OFF && cmake --build build-fuzz -j8
rm -f build-fuzz/fuzz-stats.txt
(cd build-fuzz && ctest --output-on-failure -j8) </dev/null
echo "inputs run per fuzz target:"
sort build-fuzz/fuzz-stats.txt

echo "== the test suite under AddressSanitizer and UndefinedBehaviorSanitizer"
# The web page was tested above; it runs no differently when the replay and
# the converter it is held to are sanitized.
cmake -S . -B build-asan -DDOTSMITH_SANITIZE=ON -DDOTSMITH_WEB_BUILD= -DDOTSMITH_BUILD_SDL=OFF -DDOTSMITH_BUILD_BENCH=OFF && cmake --build build-asan -j8
(cd build-asan && ctest --output-on-failure -j8) </dev/null

echo "== the README's other commands"
unset ASAN_OPTIONS UBSAN_OPTIONS
./tests/readme/run_readme_commands.sh
