#!/usr/bin/env bash
# Each folder of src/ includes only itself and the folders below it; the
# table is the one src/CMakeLists.txt links. A program's main/ folder counts
# as its library's folder.
set -euo pipefail
src="$1/src"
declare -A below=(
  [platform]=""
  [ui]="platform"
  [model]="platform ui"
  [engine]="platform ui model"
  [assess]="platform ui model"
  [reports]="platform ui model engine assess"
  [forms]="platform ui model engine assess reports"
  [graphics]="platform ui"
  [diagrams]="platform ui model engine assess reports graphics"
  [run]="platform ui model engine assess reports graphics diagrams"
  [shell]="platform ui model engine assess reports forms graphics diagrams run"
  [installer]="platform"
  [vaprprn]="platform"
  [vaprrep]="platform ui model engine assess reports vaprprn"
)
status=0
for dir in "$src"/*/; do
  folder=$(basename "$dir")
  if [[ -z ${below[$folder]+set} ]]; then
    echo "src/$folder: a folder the layering table does not know"; status=1; continue
  fi
  while IFS=: read -r file _ include; do
    used=${include#*\"}; used=${used%%/*}
    [[ $used == "$folder" ]] && continue
    if [[ " ${below[$folder]} " != *" $used "* ]]; then
      echo "${file#"$1"/}: includes $used/, which is not below $folder/"; status=1
    fi
  done < <(grep -rn '^#include "[a-z_]*/' "$dir" || true)
done
exit $status
