"""Speaks every page of every dialogue line in every language, as over a radio.

Page N (from 0) of the text ID becomes the sound "ID/Language/N" in the bundle "dialog_language".
"""

import re
from dataclasses import dataclass

import packs
import programs
from cache import code_digest
from model import BUILT_IN, sound_asset

# In the order of the text sheet's columns: espeak-ng's voice, and its words a minute.
LANGUAGES = {"English": ("en-us", 170), "Korean": ("ko", 175), "Japanese": ("ja", 180),
             "Chinese": ("cmn-latn-pinyin", 185), "ChineseTraditional": ("cmn-latn-pinyin", 185),
             "French": ("fr", 175), "Spanish": ("es", 180)}
OPERATOR_TIMBRE = "f3"
DIALOGUE_TEXT_COLUMN = 3
PAGE_BREAK = "\\r"
KANJI = "\u3400-\u9fff\uf900-\ufaff々"
# What kakasi reads wrongly in the lines, with enough around each word to leave others alone.
MISREAD_JAPANESE = {"入っ": "はいっ", "が入ります": "がはいります", "ている間": "ているあいだ", "その間": "そのあいだ",
                    "た人": "たひと", "長押し": "ながおし", "した分": "したぶん"}
SOURCE = "content/tables/Dialogue"


@dataclass(frozen=True)
class Page:
    text_id: str
    language: str
    number: int
    words: str


def _rows(sheet):
    return [line.split("\t") for line in sheet.splitlines()]


def pages(sheets):
    spoken = {row[DIALOGUE_TEXT_COLUMN] for row in _rows(sheets.get("Dialogue", "")) if len(row) > DIALOGUE_TEXT_COLUMN}
    return [Page(row[0], language, number, words)
            for row in _rows(sheets.get("Text", "")) if row[0] in spoken
            for language, text in zip(LANGUAGES, row[1:])
            for number, words in enumerate(filter(None, text.split(PAGE_BREAK)))]


def key_lists(all_pages, cache):
    """For each language, the built-in list of the text ids that are voiced."""

    def keys(language):
        return "".join(f"{key}\n" for key in sorted({page.text_id for page in all_pages if page.language == language}))

    return [packs.text_asset(f"DialogueSound/DialogueKey_{language}", keys(language), BUILT_IN, SOURCE, cache)
            for language in LANGUAGES]


def build(page, context):
    words = re.sub(r"<[^>]*>|\{[^}]*\}", "", page.words.replace("\\n", " "))
    voice = LANGUAGES[page.language]
    clip = context.cache.memo((code_digest("voices", "signals"), voice, words), lambda: _speak(words, *voice, context))
    name = f"{page.text_id}/{page.language}/{page.number}"
    return [sound_asset(name, f"dialog_{page.language.lower()}", SOURCE, 1, "ogg", *clip)]


def _speak(words, voice, speed, context):
    import numpy as np
    import signals

    text = (_kana(words) if voice == "ja" else words).encode()
    command = ["espeak-ng", "-v", f"{voice}+{OPERATOR_TIMBRE}", "-s", speed, "-p", 55, "-z", "--stdin", "--stdout"]
    speech = np.frombuffer(programs.run(command, SOURCE, data=text)[44:], "<i2").astype(float)
    # Doubling each sample brings espeak-ng's rate to ours; the radio's narrow band removes the harshness that adds.
    signal = signals.level_matched(_over_the_radio(np.repeat(speech, 2)), -1)
    return context.cache.put_blob(signals.to_ogg(signal, 0, SOURCE)), len(signal) / signals.RATE


def _kana(words):
    """The Japanese voice reads kana only. kakasi drops a kanji whose ending starts with a small tsu (守って becomes
    て), yet reads it before a large one, so each such kanji is read that way and its small tsu put back."""
    for written, said in MISREAD_JAPANESE.items():
        words = words.replace(written, said)
    pieces = re.split(f"(?<=[{KANJI}])っ", words)
    read = [_kakasi(piece + "つ").removesuffix("つ") for piece in pieces[:-1]] + [_kakasi(pieces[-1])]
    # Where kakasi's reading already ends on a small tsu, that is the one.
    return "".join(piece if piece.endswith("っ") else piece + "っ" for piece in read[:-1]) + read[-1]


def _kakasi(words):
    return programs.run(["kakasi", "-i", "utf8", "-o", "utf8", "-JH", "-s"], SOURCE, data=words.encode()).decode()


def _over_the_radio(speech):
    """A narrow, slightly overdriven band with a little hiss, between a key-up chirp and a burst of squelch."""
    import numpy as np
    import signals

    edge = signals.RATE // 14
    signal = np.tanh(2 * signals.normalized(np.pad(speech, 2 * edge)))
    hiss = np.random.RandomState(1).standard_normal(len(signal))
    signal += 0.012 * hiss
    signal[:edge] += 0.15 * np.hanning(edge) * np.sin(2 * np.pi * 1500 / signals.RATE * np.arange(edge))
    signal[-edge:] += 0.12 * np.hanning(edge) * hiss[:edge]
    return signals.filtered(signals.filtered(signal, "highpass", [350]), "lowpass", [3600])
