#!/usr/bin/env bash
# Tests scripts/check-layers on small trees that use the real src/LAYERS: a clean tree passes, and
# each kind of wrong include fails with its file and include named.
set -euo pipefail
repo="$(cd "$(dirname "$0")/../.." && pwd)"
check="$repo/scripts/check-layers"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# A tree with one file per folder that the cases below include.
make_tree() {
  rm -rf "$tmp/src"
  mkdir -p "$tmp/src"/{foundation/text,foundation/model,gui,schema/tables,database/model,database/ui,shell/objectmanager}
  cp "$repo/src/LAYERS" "$tmp/src/LAYERS"
  echo '#pragma once' > "$tmp/src/foundation/model/TW_Borlex.h"
  echo '#pragma once' > "$tmp/src/foundation/text/Ext_Strings.h"
  echo '#include "foundation/text/Ext_Strings.h"' > "$tmp/src/gui/TBorlexEdit.h"
  echo '#include "foundation/model/TW_Borlex.h"' > "$tmp/src/schema/tables/TW_Table.h"
  echo '#include "schema/tables/TW_Table.h"' > "$tmp/src/database/model/TW_Database.cpp"
  printf '#include "database/model/TW_Database.h"\n#include "gui/TBorlexEdit.h"\n' > "$tmp/src/database/ui/TMethOpen.cpp"
  echo '#pragma once' > "$tmp/src/shell/objectmanager/TWOM_Elementar.h"
}

# expect_fail <case> <file> <include>: the check fails and names the file and the include.
expect_fail() {
  local out
  if out="$("$check" "$tmp/src" 2>&1)"; then
    fail "$1: passed"
  elif ! grep -q "^$2:[0-9]*: #include \"$3\"" <<<"$out"; then
    fail "$1: the fault does not name $2 and $3: $out"
  fi
}

make_tree
"$check" "$tmp/src" >/dev/null || fail "a clean tree is refused"

# A listed exception: a command window includes the node it acts on.
echo '#include "shell/objectmanager/TWOM_Elementar.h"' >> "$tmp/src/database/ui/TMethOpen.cpp"
expect_fail "an upward include without an exception" database/ui/TMethOpen.cpp shell/objectmanager/TWOM_Elementar.h
echo 'allow database/ui shell/objectmanager/ the window acts on its node' >> "$tmp/src/LAYERS"
"$check" "$tmp/src" >/dev/null || fail "an allowed exception is refused"

# At most five exceptions: a sixth fails the check, even when nothing uses it.
for i in 1 2 3 4; do echo "allow schema/tables database/model/ reason $i" >> "$tmp/src/LAYERS"; done
"$check" "$tmp/src" >/dev/null || fail "five exceptions are refused"
echo 'allow schema/tables database/model/ reason 5' >> "$tmp/src/LAYERS"
if out="$("$check" "$tmp/src" 2>&1)"; then
  fail "a sixth exception passed"
elif ! grep -q '6 "allow" lines, at most 5' <<<"$out"; then
  fail "the sixth exception is not named: $out"
fi

# --count names the upward edges and the folders that include each other both ways.
make_tree
echo '#include "shell/objectmanager/TWOM_Elementar.h"' >> "$tmp/src/database/ui/TMethOpen.cpp"
echo '#include "database/model/TW_Database.h"' >> "$tmp/src/shell/objectmanager/TWOM_Elementar.h"
out="$("$check" --count "$tmp/src")"
grep -q '^upward include lines: 1$' <<<"$out" || fail "--count: upward lines: $out"
grep -q '^  database -> shell$' <<<"$out" || fail "--count: upward edge: $out"
grep -q '^circles across folders: 1$' <<<"$out" || fail "--count: circles: $out"
grep -q '^  database <-> shell$' <<<"$out" || fail "--count: circle: $out"

make_tree
echo '#include "shell/objectmanager/TWOM_Elementar.h"' >> "$tmp/src/schema/tables/TW_Table.h"
expect_fail "schema includes the shell" schema/tables/TW_Table.h shell/objectmanager/TWOM_Elementar.h

make_tree
echo '#include "database/ui/TMethOpen.h"' >> "$tmp/src/database/model/TW_Database.cpp"
expect_fail "core includes a ui/ folder" database/model/TW_Database.cpp database/ui/TMethOpen.h

make_tree
echo '#include "gui/TBorlexEdit.h"' >> "$tmp/src/schema/tables/TW_Table.h"
expect_fail "core includes the widget kit" schema/tables/TW_Table.h gui/TBorlexEdit.h

make_tree
echo '#include "database/model/TW_Database.h"' >> "$tmp/src/gui/TBorlexEdit.h"
expect_fail "the widget kit includes a subsystem" gui/TBorlexEdit.h database/model/TW_Database.h

make_tree
echo '#include "foundation/model/TW_Borlex.h"' >> "$tmp/src/foundation/text/Ext_Strings.h"
expect_fail "the pure helpers include the object model" foundation/text/Ext_Strings.h foundation/model/TW_Borlex.h

# The program's own tree keeps the order.
"$check" "$repo/src" >/dev/null || fail "src/ breaks its own layer order"

if [ "$failures" -ne 0 ]; then
  echo "$failures case(s) failed"
  exit 1
fi
echo "check-layers: all cases passed"
