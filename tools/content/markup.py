"""Indexes markup files. Each is copied whole, so that the game's messages can name true lines."""

import xml_tree
from model import Asset, ContentError

ONE_PER_FILE = {"Scene": "scene", "Theme": "theme"}
ONE_PER_CHILD = {"Templates": "template", "Animations": "animation"}


def build(source, context):
    root = xml_tree.parse(source)
    blob = context.cache.put_blob(source.data)

    def asset(kind, name, line):
        return Asset(kind, name, source.pack, source.path, line, entry=source.path, blob=blob)

    if root.tag not in ONE_PER_CHILD:
        return [asset(ONE_PER_FILE.get(root.tag, "template"), source.stem, root.line)]
    for child in root:
        if not child.get("name"):
            raise ContentError(source.path, child.line, f"each child of <{root.tag}> needs a name")
    return [asset(ONE_PER_CHILD[root.tag], child.get("name"), child.line) for child in root]
