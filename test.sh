#!/usr/bin/env bash
# Installs what is missing, builds both presets and the assets, and runs every test: plainly, then under
# AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
tazmel_install "${tazmel_packages[@]}" "${tazmel_test_packages[@]}"

echo "== format"
mapfile -t sources < <(git ls-files -co --exclude-standard -- '*.cpp' '*.h' | grep -v '^build/')
if [ ${#sources[@]} -gt 0 ]; then
    clang-format --dry-run --Werror "${sources[@]}"
fi

echo "== luacheck"
for dir in content/script content/lib; do
    if compgen -G "$dir/*.lua" >/dev/null; then
        (cd "$dir" && luacheck --no-color -q .)
    fi
done

echo "== release"
tazmel_build release
tazmel_assets
ctest --preset release -j "$(tazmel_jobs)"

echo "== sanitize"
tazmel_build sanitize
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --preset sanitize -j "$(tazmel_jobs)"
