#!/usr/bin/env bash
# The layer rule: each folder under src/ includes only headers of its own
# folder or of a folder to its left on the line "Layers, bottom to top: ..."
# of docs/ARCHITECTURE.md, and every folder under src/ is on that line.
# Checked on the source tree, then shown to fail on copies with a bad
# include and with a folder missing from the line.
set -uo pipefail
source_dir="${1:?source folder}"

# Lists what breaks the rule in the tree at $1 (file:line and the header);
# fails when anything does.
verifie_couches() {
  local racine="$1" ligne
  ligne=$(grep -m1 -E '^[^A-Za-z]*Layers, bottom to top:' "$racine/docs/ARCHITECTURE.md" 2>/dev/null |
    sed -e 's/.*Layers, bottom to top://' -e 's/[`*.]//g')
  if [ -z "$ligne" ]; then
    echo "$racine/docs/ARCHITECTURE.md has no line 'Layers, bottom to top: a, b, c'"
    return 1
  fi
  local dossiers
  dossiers=$(cd "$racine" && for d in src/*/; do d=${d#src/}; echo "${d%/}"; done)
  (cd "$racine" && grep -rnHE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]' src --include='*.cpp' --include='*.h') |
    awk -v ligne="$ligne" -v dossiers="$dossiers" '
      BEGIN {
        n = split(ligne, c, /[ ,]+/)
        for (i = 1; i <= n; ++i) if (c[i] != "") rang[c[i]] = ++k
        m = split(dossiers, d, "\n")
        for (i = 1; i <= m; ++i) {
          if (d[i] == "") continue
          connu[d[i]] = 1
          if (!(d[i] in rang)) { print "src/" d[i] "/ is not on the Layers line"; ++fautes }
        }
      }
      {
        # file:line:text
        f = $0; sub(/:.*/, "", f)
        reste = substr($0, length(f) + 2)
        no = reste; sub(/:.*/, "", no)
        texte = substr(reste, length(no) + 2)
        if (!match(texte, /["<][^">]*[">]/)) next
        entete = substr(texte, RSTART + 1, RLENGTH - 2)
        while (sub(/^\.\.\//, "", entete)) {}
        if (index(entete, "/") == 0) next
        haut = entete; sub(/\/.*/, "", haut)
        bas = f; sub(/^src\//, "", bas); sub(/\/.*/, "", bas)
        if (!(haut in connu) || !(haut in rang) || !(bas in rang)) next
        if (rang[haut] > rang[bas]) {
          print f ":" no ": includes " entete " (" haut " is above " bas ")"
          ++fautes
        }
      }
      END { exit fautes > 0 }'
}

echec=0
attendu() {  # description, expected status (0 pass, 1 fail), tree, text the output must hold
  local sortie statut
  sortie=$(verifie_couches "$3")
  statut=$?
  [ -n "$sortie" ] && echo "$sortie"
  if [ "$statut" -ne "$2" ]; then
    echo "FAIL: $1 (status $statut)"; echec=1
  elif [ -n "${4:-}" ] && ! grep -qF -- "$4" <<<"$sortie"; then
    echo "FAIL: $1 (no \"$4\" in the output)"; echec=1
  else
    echo "PASS: $1"
  fi
}

attendu "the source tree keeps the layer rule" 0 "$source_dir"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
copie() {  # a copy of the docs and the sources at $tmp/$1
  mkdir -p "$tmp/$1/docs"
  cp "$source_dir/docs/ARCHITECTURE.md" "$tmp/$1/docs/"
  cp -r "$source_dir/src" "$tmp/$1/"
}

copie montee
printf '#include "core/format.h"\n\n  #  include "app/etat.h"\n' >"$tmp/montee/src/network/fautif.cpp"
attendu "a network file that includes an app header" 1 "$tmp/montee" \
  'src/network/fautif.cpp:3: includes app/etat.h (app is above network)'

copie relative
printf '#include "../superposition/copies.h"\n' >"$tmp/relative/src/printing/fautif.h"
attendu "a relative include of a higher folder" 1 "$tmp/relative" \
  'src/printing/fautif.h:1: includes superposition/copies.h'

copie commentaire
printf '// #include "app/etat.h"\n#include <QString>\n#include "core/format.h"\n' >"$tmp/commentaire/src/core/sain.cpp"
attendu "a commented include, a Qt header and a lower one pass" 0 "$tmp/commentaire"

copie absent
mkdir -p "$tmp/absent/src/extras"
printf '#include "core/format.h"\n' >"$tmp/absent/src/extras/x.cpp"
attendu "a folder missing from the line" 1 "$tmp/absent" 'src/extras/ is not on the Layers line'

copie sansligne
sed -i '/Layers, bottom to top:/d' "$tmp/sansligne/docs/ARCHITECTURE.md"
attendu "a document without the line" 1 "$tmp/sansligne" 'has no line'

exit $echec
