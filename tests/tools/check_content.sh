#!/bin/bash
# Plants one fault of each kind in a copy of the content; check-content must name the file and line of each.
set -euo pipefail
project=$(mktemp -d)
trap 'rm -rf "$project"' EXIT
mkdir -p "$project/build/copy/bin" "$project/content/templates/elsewhere.bundle"
cp -r content "$project"
cp "$1/check-content" "$project/build/copy/bin"

cat >"$project/content/templates/Planted.xml" <<'XML'
<Object>
  <Object with="NoSuchComponent"/>
  <AudioSource noSuchField="1"/>
  <AudioSource clip="NoSuchClip"/>
  <Object with="CommonSoundManager"/>
  <Bundled/>
  <Object with="SoundConfig"><soundList key="@NoSuchText"/></Object>
</Object>
XML
echo '<Object/>' >"$project/content/templates/elsewhere.bundle/Bundled.xml"
cat >"$project/content/text/planted.toml" <<'TOML'
# Three faults in one text.
[Planted]
en = "{0} coins"
ko = "{0}"
ja = "{0} \U0001F995"
zh = "{0}"
zt = "{0}"
fr = "{1} pièces"
es = "<b>{0} monedas"
TOML
mkdir -p "$project/content/tables/Units"
printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\n' id buildingID nameTextID attackSound moveSpeed attackCount spawnDelay \
    Planted NoSuchBuilding NoSuchName NoSuchKey 1 1 1 >"$project/content/tables/Units/planted.tsv"

TORVANAX_CONTENT_CACHE=${TORVANAX_CONTENT_CACHE:-$PWD/build/content-cache} tools/build-content --root "$project"
if found=$("$project/build/copy/bin/check-content" 2>&1); then
    echo "check-content passed faulty content"
    exit 1
fi

status=0
while read -r expected; do
    grep -q "^content/$expected" <<<"$found" || { echo "not reported: $expected" && status=1; }
done <<'EXPECTED'
templates/Planted.xml:2: .*NoSuchComponent
templates/Planted.xml:3: .*noSuchField
templates/Planted.xml:4: .*NoSuchClip
templates/Planted.xml:5: .*soundConfig
templates/Planted.xml:6: .*Bundled
templates/Planted.xml:7: .*NoSuchText
text/planted.toml:2: Planted (ja): no font has
text/planted.toml:2: Planted (fr): has the placeholders
text/planted.toml:2: Planted (es)
tables/Units/planted.tsv:2: .*NoSuchBuilding
tables/Units/planted.tsv:2: .*NoSuchName
tables/Units/planted.tsv:2: .*NoSuchKey
EXPECTED
((status == 0)) || echo "$found"

# The city checks need tables that parse, so they get a run of their own: a city whose scene has lost its buildings,
# its views and its visitors.
rm "$project/content/tables/Units/planted.tsv"
echo '<Scene><LondonScenery/></Scene>' >"$project/content/scenes/london_new.bundle/London_New.xml"
TORVANAX_CONTENT_CACHE=${TORVANAX_CONTENT_CACHE:-$PWD/build/content-cache} tools/build-content --root "$project"
found=$("$project/build/copy/bin/check-content" 2>&1) || true
while read -r expected; do
    grep -q "^content/$expected" <<<"$found" || { echo "not reported: $expected" && status=1; }
done <<'EXPECTED'
tables/Cities.tsv:4: London_New: the building "Main" .*no controller
tables/Cities.tsv:4: London_New: it needs a camera view
tables/Cities.tsv:4: London_New: its scene needs survivors
EXPECTED
((status == 0)) || echo "$found"
exit $status
