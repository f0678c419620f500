#!/bin/bash
# The layer check (cmake/LayerCheck.cmake) passes on the tree and fails on each kind of include
# against the order, planted one at a time in a copy of the tree: upward between the model's
# folders, from the model to the handlers, from the handlers to a front end, between the two
# front ends, and Qt where only plain C++ belongs.
set -euo pipefail
root="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

check() { cmake -DLAYER_ROOT="$1" -P "$root/cmake/LayerCheck.cmake" >"$work/out" 2>&1; }

check "$root" || { cat "$work/out"; echo "FAIL: the tree itself breaks the order"; exit 1; }

# file to plant in | include line | what the message must name
plants=(
  "model/base/raster.h|#include \"model/galaxy/startable.h\"|model/base/raster.h (model/base/) includes model/galaxy/startable.h"
  "model/frame/framecache.h|#include \"model/galaxystate.h\"|model/frame/framecache.h (model/frame/) includes model/galaxystate.h"
  "model/observe/probe.h|#include \"model/diagrams/diagramaxes.h\"|includes model/diagrams/diagramaxes.h (model/diagrams/)"
  "model/galaxystate.h|#include \"handlers/texts.h\"|model/galaxystate.h (model/) includes handlers/texts.h"
  "handlers/texts.h|#include \"ui/unit1.h\"|handlers/texts.h (handlers/) includes ui/unit1.h"
  "web/browserhost.h|#include \"ui/unit1.h\"|web/browserhost.h (web/) includes ui/unit1.h (ui/)"
  "ui/unit1.h|#include \"web/browserhost.h\"|ui/unit1.h (ui/) includes web/browserhost.h (web/)"
  "handlers/texts.h|#include <QString>|handlers/texts.h includes Qt (QString)"
  "web/browserhost.h|#include <QWidget>|web/browserhost.h includes Qt (QWidget)"
)
failures=0
for plant in "${plants[@]}"; do
  IFS='|' read -r file line expected <<<"$plant"
  rm -rf "$work/tree"
  mkdir -p "$work/tree"
  for folder in model handlers ui web app; do cp -r "$root/$folder" "$work/tree/$folder"; done
  sed -i "0,/^#include/s||$line\n#include|" "$work/tree/$file"
  if check "$work/tree"; then
    echo "FAIL: $line in $file passed the check"
    failures=$((failures + 1))
  elif ! grep -qF "$expected" "$work/out"; then
    echo "FAIL: $line in $file: the message does not say \"$expected\":"
    cat "$work/out"
    failures=$((failures + 1))
  fi
done
echo "$(( ${#plants[@]} - failures )) of ${#plants[@]} planted includes found"
[[ $failures -eq 0 ]]
