#!/bin/sh
# Checks that every C++ file git tracks is as clang-format writes it with the
# repository's .clang-format. Exit 77 (skipped) without clang-format or git.
set -eu
cd "$(dirname "$0")/.."
CF=$(command -v clang-format-14 || command -v clang-format || true)
[ -n "$CF" ] || { echo "clang-format is not installed: the style check is skipped"; exit 77; }
git rev-parse --is-inside-work-tree >/dev/null 2>&1 || { echo "not a git checkout: the style check is skipped"; exit 77; }
git ls-files -z '*.cpp' '*.h' | xargs -0 "$CF" --style=file --dry-run -Werror
echo "every C++ file is in the house style ($("$CF" --version))"
