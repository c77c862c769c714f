#!/usr/bin/env bash
# run.sh builds only the program before starting it; test.sh builds
# everything and runs the tests. Both run here on a copy of the scripts, with
# cmake, ctest, dpkg-query and the program replaced by stand-ins that log
# what they are asked.
set -euo pipefail
source_dir="${1:?source folder}"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

mkdir -p "$tmp/projet/.ci" "$tmp/outils"
cp "$source_dir/run.sh" "$source_dir/test.sh" "$tmp/projet/"
cp "$source_dir/.ci/common.sh" "$tmp/projet/.ci/"
journal="$tmp/journal"

cat >"$tmp/outils/cmake" <<FIN
#!/usr/bin/env bash
echo "cmake \$*" >>"$journal"
if [ "\$1" = "--build" ]; then
  printf '#!/usr/bin/env bash\necho "vorteline \$*" >>"$journal"\n' >build/vorteline
  chmod +x build/vorteline
else
  mkdir -p build
fi
FIN
cat >"$tmp/outils/ctest" <<FIN
#!/usr/bin/env bash
echo "ctest \$*" >>"$journal"
FIN
cat >"$tmp/outils/dpkg-query" <<'FIN'
#!/usr/bin/env bash
echo "install ok installed"
FIN
chmod +x "$tmp/outils/"*

echec=0
verifie() {  # description, command
  if eval "$2"; then echo "PASS: $1"; else echo "FAIL: $1"; echec=1; fi
}

PATH="$tmp/outils:$PATH" bash "$tmp/projet/run.sh" --essai
echo "--- run.sh:"; cat "$journal"
verifie "run.sh builds the program target" 'grep -qE "^cmake --build build .*--target vorteline$" "$journal"'
verifie "run.sh builds nothing else" '[ "$(grep -c "^cmake --build" "$journal")" -eq 1 ]'
verifie "run.sh starts the program with its arguments" 'grep -qx "vorteline --essai" "$journal"'
verifie "run.sh runs no test" '! grep -q "^ctest" "$journal"'

: >"$journal"
PATH="$tmp/outils:$PATH" bash "$tmp/projet/test.sh"
echo "--- test.sh:"; cat "$journal"
verifie "test.sh builds every target" 'grep -qE "^cmake --build build -j [0-9]+$" "$journal"'
verifie "test.sh runs the tests" 'grep -q "^ctest --test-dir build" "$journal"'
verifie "test.sh starts no program" '! grep -q "^vorteline" "$journal"'
exit $echec
