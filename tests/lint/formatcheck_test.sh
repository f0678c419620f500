#!/bin/bash
# The format check (tools/formatcheck.sh) on copies of the tree's C++ files, each as
# clang-format writes it: it passes on them, tracked by git or not, and fails on one badly
# formatted file planted among them, naming that file and no other.
# Usage: formatcheck_test.sh SOURCE-DIR [CLANG-FORMAT]
set -euo pipefail
source_dir="$1"
clang_format="${2:-clang-format-14}"
check="$source_dir/tools/formatcheck.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

copy="$work/tree"
mkdir -p "$copy"
cp "$source_dir/.clang-format" "$copy/"
count=0
while IFS= read -r -d '' file; do
  [[ -f "$source_dir/$file" ]] || continue
  mkdir -p "$copy/$(dirname "$file")"
  (cd "$source_dir" && "$clang_format" --style=file "$file") >"$copy/$file"
  count=$((count + 1))
done < <(git -C "$source_dir" ls-files -z -- '*.cpp' '*.h')
((count > 0)) || fail "no C++ file in $source_dir"

# Not a git checkout: every file under the tree.
"$check" "$copy" "$clang_format" >"$work/out" 2>&1 || { cat "$work/out"; fail "formatted files, no git"; }
grep -q "^$count files formatted" "$work/out" || { cat "$work/out"; fail "not all $count files checked"; }

git -C "$copy" init -q
git -C "$copy" add -A
"$check" "$copy" "$clang_format" >"$work/out" 2>&1 || { cat "$work/out"; fail "formatted files, git"; }

# A badly formatted file, untracked: only tracked files count.
planted="model/planted.cpp"
printf 'int  Planted( ){return 1;}\n' >"$copy/$planted"
"$check" "$copy" "$clang_format" >"$work/out" 2>&1 || { cat "$work/out"; fail "an untracked file counted"; }

# Tracked, it fails the check, which names it and only it.
git -C "$copy" add "$planted"
if "$check" "$copy" "$clang_format" >"$work/out" 2>&1; then
  cat "$work/out"
  fail "the planted file passed"
fi
grep -qx "not formatted: $planted" "$work/out" || { cat "$work/out"; fail "the planted file is not named"; }
[[ "$(grep -c '^not formatted: ' "$work/out")" == 1 ]] || { cat "$work/out"; fail "other files named"; }

# One line of a formatted file indented one column too far is found as well.
victim="$(git -C "$copy" ls-files -- '*.cpp' | grep -v "$planted" | head -1)"
git -C "$copy" rm -q --cached "$planted"
sed -i "0,/^  [^ ]/s// &/" "$copy/$victim"
if "$check" "$copy" "$clang_format" >"$work/out" 2>&1; then
  cat "$work/out"
  fail "a line indented too far passed in $victim"
fi
grep -qx "not formatted: $victim" "$work/out" || { cat "$work/out"; fail "$victim is not named"; }
echo "the format check passes on $count formatted files and names a badly formatted one"
