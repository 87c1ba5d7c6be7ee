#!/usr/bin/env bash
# Every C++ source of ours is laid out as the project's .clang-format says,
# so a change's diff shows what it changes and nothing else.
set -euo pipefail
cd "$1"  # the source tree; $2 is clang-format
find core assets platform forms tools tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 |
    sort -z | xargs -0 "$2" --dry-run --Werror
