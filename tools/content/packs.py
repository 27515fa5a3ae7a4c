"""Writes assets into zip packs, and the manifest that names each bundle's hash. Equal assets give equal bytes."""

import hashlib
import io
import zipfile

from cache import code_digest, write_if_changed
from model import BUILT_IN, TEST_ONLY, Asset

PLATFORM = "Linux"
LANGUAGE_BUNDLES = [f"dialog_{language}" for language in
                    ("english", "korean", "japanese", "chinese", "chinesetraditional", "french", "spanish")]
# The game asks for these by name, whether or not anything is in them.
STANDING_BUNDLES = ["gamedata", "sprites", "bgm", "collectiondetails", "cards", "artifacts", "fourstarcardeffects",
                    "monstericons", "heroicons", "moviedungeonsprites", *LANGUAGE_BUNDLES]
OWN_FILES = {BUILT_IN: "builtin.zip", TEST_ONLY: "test.zip"}
STORED_AS_IS = (".png", ".zst", ".ogg", ".wav")


def label(pack):
    return OWN_FILES.get(pack, pack).removesuffix(".zip")


def text_asset(name, text, pack, source, cache):
    return Asset("text", name, pack, source, entry=f"texts/{name}.txt", blob=cache.put_blob(text.encode()))


def embedded_lists(items, cache):
    """Lists the bundles that a first start copies into its cache: those below a folder of each list's name."""
    lists = []
    for name in ("Monsters", "Units", "Waves"):
        bundles = {item.pack for item in items if f"/{name.lower()}/" in item.source and item.pack not in OWN_FILES}
        text = "".join(f"{bundle}\n" for bundle in sorted(bundles - set(STANDING_BUNDLES)))
        lists.append(text_asset(f"ListEmbededAssetBundle/{name}", text, BUILT_IN, "content/art", cache))
    return lists


def write_all(assets, context):
    """Brings the output folder up to date, and returns the files that belong in it."""
    by_pack = {pack: [] for pack in (*OWN_FILES, *STANDING_BUNDLES)}
    for asset in sorted(assets, key=lambda asset: (asset.kind, asset.name)):
        by_pack.setdefault(asset.pack, []).append(asset)
    bundle_folder = context.output / "AssetBundles" / PLATFORM
    paths = {pack: context.output / OWN_FILES[pack] if pack in OWN_FILES else bundle_folder / pack for pack in by_pack}

    names = sorted(by_pack)
    hashes = context.in_parallel(lambda pack: _write(paths[pack], by_pack[pack], context.cache), names)
    manifest = "".join(f"{pack}\t{hash_text}\t{paths[pack].stat().st_size}\n"
                       for pack, hash_text in zip(names, hashes) if pack not in OWN_FILES)
    write_if_changed(bundle_folder / PLATFORM, manifest.encode())

    written = [*paths.values(), bundle_folder / PLATFORM]
    for stale in set(bundle_folder.iterdir()) - set(written):
        stale.unlink()
    return written


def _hash(data):
    return hashlib.sha256(data).hexdigest()[:32]


def _write(path, assets, cache):
    def write():
        data = _zip(assets, cache)
        write_if_changed(path, data)
        return _hash(data)

    expected = cache.memo((code_digest("packs"), assets), write)
    return expected if path.exists() and _hash(path.read_bytes()) == expected else write()


def _zip(assets, cache):
    index = "".join(f"{a.kind}\t{a.name}\t{a.entry}\t{a.source}\t{a.details}\n" for a in assets)
    blobs = {asset.entry: asset.blob for asset in assets if asset.entry}
    output = io.BytesIO()
    with zipfile.ZipFile(output, "w") as archive:
        archive.writestr(zipfile.ZipInfo("index.tsv"), index, zipfile.ZIP_DEFLATED)
        for entry, blob in sorted(blobs.items()):
            method = zipfile.ZIP_STORED if entry.endswith(STORED_AS_IS) else zipfile.ZIP_DEFLATED
            archive.writestr(zipfile.ZipInfo(entry), cache.blob(blob), method)
    return output.getvalue()
