"""Turns a file of sound recipes into clips. A recipe's variants are named Name, Name_2, Name_3 and so on."""

import re
import tomllib

from cache import code_digest
from model import ContentError, sound_asset


def build(source, context):
    try:
        recipes = tomllib.loads(source.text)
    except tomllib.TOMLDecodeError as fault:
        line = re.search(r"at line (\d+)", str(fault))
        raise ContentError(source.path, line[1] if line else 1, fault) from None
    groups = context.in_parallel(lambda name: _assets(source, name, recipes[name], context.cache), recipes)
    return [asset for group in groups for asset in group]


def _assets(source, name, table, cache):
    header = re.search(rf"^\[{re.escape(name)}\]", source.text, re.MULTILINE)
    line = source.text.count("\n", 0, header.start()) + 1 if header else 1
    try:
        clips = cache.memo((code_digest("effects", "synth", "signals"), name, table), lambda: _clips(name, table, cache))
    except (ValueError, TypeError) as fault:
        raise ContentError(source.path, line, f"{name}: {fault}") from None
    return [sound_asset(f"{name}_{index + 1}" if index else name, source.pack, source.path, line, "wav", *clip)
            for index, clip in enumerate(clips)]


def _clips(name, table, cache):
    import signals
    import synth

    recipe = synth.read(synth.Recipe, table)
    rendered = [synth.render(name, recipe, variant) for variant in range(recipe.variants)]
    return [(cache.put_blob(signals.to_wav(signal)), len(signal) / signals.RATE) for signal in rendered]
