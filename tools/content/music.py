"""Turns a score in ABC notation into a track that loops without a seam."""

import math
import re
import tempfile
from fractions import Fraction
from pathlib import Path

import fluid
import programs
from cache import code_digest
from model import ContentError, sound_asset

RING_OUT_SECONDS = 3
LOUDNESS_DB = -19
VORBIS_QUALITY = 4
# A phone's single speaker plays the sum of the channels. Some instruments of the sound font are out of phase between
# them, and vanish from that sum.
MOST_DECIBELS_LOST_IN_ONE_SPEAKER = 3


def build(source, context):
    code = code_digest("music", "fluid", "signals")
    clip = context.cache.memo((code, source.data), lambda: _render(source, context.cache))
    return [sound_asset(source.stem, source.pack, source.path, 1, "ogg", *clip)]


def _render(source, cache):
    import numpy as np
    import signals

    midi = _to_midi(source)
    seconds = _loop_seconds(source, midi)
    played = fluid.play(midi, round((seconds + RING_OUT_SECONDS) * signals.RATE), signals.RATE)
    loop = signals.folded(played, round(seconds * signals.RATE))
    _refuse_hollow_sum(source, loop)
    loop = signals.under_ceiling(loop * signals.gain_of(LOUDNESS_DB) / np.sqrt(np.mean(loop**2)))
    return cache.put_blob(signals.to_ogg(loop, VORBIS_QUALITY, source.path)), len(loop) / signals.RATE


def _to_midi(source):
    with tempfile.TemporaryDirectory() as folder:
        score, midi = Path(folder, "score.abc"), Path(folder, "score.mid")
        score.write_bytes(source.data)
        _refuse_complaints(source, programs.run(["abc2midi", score, "-o", midi], source.path).decode(errors="replace"))
        if not midi.exists():
            raise ContentError(source.path, 1, "the file holds no tune (one starts with X:1)")
        return midi.read_bytes()


def _refuse_hollow_sum(source, loop):
    import numpy as np

    lost = -10 * np.log10(np.mean(loop.mean(axis=1) ** 2) / np.mean(loop**2))
    if lost > MOST_DECIBELS_LOST_IN_ONE_SPEAKER:
        raise ContentError(source.path, 1, f"the track is {lost:.0f} dB quieter through one speaker than through two: "
                                           "an instrument plays out of phase (such as the sound font's strings 48 and 50)")


def _refuse_complaints(source, report):
    """A bar of the wrong length is only a warning to abc2midi, but it would pull the voices apart."""
    complaint = re.search(r"^(?:Error|Warning) in line-char (\d+)-\d+ : (.*)", report, re.MULTILINE)
    if complaint:
        raise ContentError(source.path, complaint[1], complaint[2])


def _loop_seconds(source, midi):
    """The length up to the end of the bar in which the last note ends."""
    meter = re.search(r"^M: *(\d+/\d+)", source.text, re.MULTILINE)
    tempos = re.findall(r"^Q: *(\d+/\d+) *= *(\d+)", source.text, re.MULTILINE)
    if not meter or len(tempos) != 1:
        raise ContentError(source.path, 1, "a score needs a meter such as M:4/4 and one tempo such as Q:1/4=120")
    bar, beat = Fraction(meter[1]), Fraction(tempos[0][0])
    ticks_per_bar = int.from_bytes(midi[12:14], "big") * 4 * bar
    last_tick = max(map(_last_note_tick, _tracks(midi)))
    bars = math.ceil(last_tick / ticks_per_bar - Fraction(1, 32))
    return float(bars * bar / beat * 60 / int(tempos[0][1]))


def _tracks(midi):
    start = 14
    while start < len(midi):
        end = start + 8 + int.from_bytes(midi[start + 4:start + 8], "big")
        yield iter(midi[start + 8:end])
        start = end


def _quantity(track):
    value = 0
    for byte in track:
        value = value << 7 | byte & 0x7F
        if byte < 0x80:
            return value
    return None


def _last_note_tick(track):
    """Walks a track as abc2midi writes them, with a status byte on every event."""
    tick = last = 0
    while (delta := _quantity(track)) is not None:
        tick += delta
        status = next(track)
        if status == 0xFF:
            next(track)
        for _ in range(_quantity(track) if status >= 0xF0 else 1 if 0xC0 <= status < 0xE0 else 2):
            next(track)
        if status < 0xA0:
            last = tick
    return last
