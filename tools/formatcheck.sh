#!/bin/bash
# Fails when a C++ file of the tree is not formatted as the repository's .clang-format says,
# naming each such file. Checks every tracked .cpp and .h file (every one under the tree but
# the build folders when it is not a git checkout), with clang-format 14: another version
# formats some lines differently.
# Usage: formatcheck.sh SOURCE-DIR [CLANG-FORMAT]
set -euo pipefail
source_dir="$1"
clang_format="${2:-clang-format-14}"
if ! command -v "$clang_format" >/dev/null; then
  echo "FAIL: $clang_format not found; install Debian's clang-format-14" >&2
  exit 1
fi
"$clang_format" --version | grep -q "version 14\." || {
  echo "FAIL: $clang_format is not clang-format 14: $("$clang_format" --version)" >&2
  exit 1
}
cd "$source_dir"
if [[ ! -f .clang-format ]]; then
  echo "FAIL: $source_dir has no .clang-format" >&2
  exit 1
fi
files=()
if git rev-parse --show-toplevel >/dev/null 2>&1; then
  while IFS= read -r -d '' file; do
    [[ -f "$file" ]] && files+=("$file")
  done < <(git ls-files -z -- '*.cpp' '*.h')
else
  while IFS= read -r -d '' file; do
    files+=("${file#./}")
  done < <(find . \( -path './build*' -o -path '*/node_modules' -o -path './.git' \) -prune -o \
             -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
fi
if ((${#files[@]} == 0)); then
  echo "FAIL: no .cpp or .h file found in $source_dir" >&2
  exit 1
fi
unformatted=()
for file in "${files[@]}"; do
  "$clang_format" --style=file --dry-run -Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
done
if ((${#unformatted[@]})); then
  printf 'not formatted: %s\n' "${unformatted[@]}" >&2
  echo "FAIL: ${#unformatted[@]} of ${#files[@]} files differ from .clang-format;" \
    "clang-format-14 -i FILE formats one" >&2
  exit 1
fi
echo "${#files[@]} files formatted as .clang-format says"
