"""Synthesises one effect from its recipe: layers of oscillators and noise, shaped, filtered and set in a room."""

import re
import zlib
from dataclasses import dataclass, fields

import numpy as np

import signals
from signals import RATE

SEMITONES_FROM_A = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
BELL_PARTIALS = ((1, 1), (2.01, 0.45), (2.76, 0.35), (4.07, 0.2), (5.4, 0.12))
RELEASE_SECONDS = 0.008
SILENCE = 0.002
VARIANT_SEMITONES = (0, 0.9, -0.8, 1.7, -1.6)


@dataclass
class Layer:
    """The keys of a layer, with their defaults. docs/content.md explains them."""

    wave: str
    length: float = 0.2
    pitch: object = 440
    notes: str = ""
    repeat: int = 1
    step: float = 0.08
    at: float = 0
    attack: float = 0.002
    decay: float = 4
    gain: float = 1
    lowpass: object = None
    highpass: object = None
    bandpass: object = None
    vibrato: list = None
    tremolo: list = None
    fm: list = None
    drive: float = 0


@dataclass
class Recipe:
    layers: list
    level: float = 0
    room: float = 0
    echo: list = None
    loop: float = 0
    variants: int = 1


def read(kind, table):
    known = [field.name for field in fields(kind)]
    for key in table:
        if key not in known:
            raise ValueError(f'unknown key "{key}" (known: {", ".join(known)})')
    if known[0] not in table:
        raise ValueError(f'"{known[0]}" is missing')
    return kind(**table)


def _hertz(value):
    if not isinstance(value, str):
        if value <= 0:
            raise ValueError("a frequency must be above zero")
        return value
    note = re.fullmatch(r"([A-G])([#b]?)(\d)", value)
    if not note:
        raise ValueError(f'"{value}" is not a note such as C5 or F#3')
    semitones = SEMITONES_FROM_A[note[1]] + {"#": 1, "b": -1, "": 0}[note[2]] + 12 * (int(note[3]) - 4)
    return 440 * 2 ** (semitones / 12)


def _frequencies(value, detune):
    return [_hertz(point) * detune for point in (value if isinstance(value, list) else [value])]


def _saw(phase, advance):
    """A saw whose jump is smoothed over two samples, so that high notes do not alias."""
    position = phase % 1
    after, before = np.minimum(position / advance, 1), np.minimum((1 - position) / advance, 1)
    return 2 * position - 1 + (1 - after) ** 2 - (1 - before) ** 2


def _oscillate(wave, phase, advance, random):
    progress = np.linspace(0, 1, len(phase))
    match wave:
        case "sine":
            return np.sin(2 * np.pi * phase)
        case "triangle":
            return 4 * np.abs((phase + 0.75) % 1 - 0.5) - 1
        case "saw":
            return _saw(phase, advance)
        case "square":
            return _saw(phase, advance) - _saw(phase + 0.5, advance)
        case "bell":
            return sum(gain * np.sin(2 * np.pi * phase * ratio) * np.exp(-progress * 2 * (ratio - 1))
                       * (advance * ratio < 0.45) for ratio, gain in BELL_PARTIALS)
        case "noise":
            return random.standard_normal(len(phase))
        case "crackle":
            pops = random.standard_normal(len(phase)) * (random.random_sample(len(phase)) < advance)
            burst = random.standard_normal(200) * np.exp(-np.arange(200) / 40)
            return signals.convolved(pops, burst)[:len(phase)]
    raise ValueError(f'unknown wave "{wave}" (known: sine, triangle, saw, square, bell, noise, crackle)')


def _tone(layer, pitch, detune, random):
    time = np.arange(max(2, round(layer.length * RATE))) / RATE
    advance = signals.glide(_frequencies(pitch, detune), len(time)) / RATE
    if layer.vibrato:
        speed, semitones = layer.vibrato
        advance *= 2 ** (semitones / 12 * np.sin(2 * np.pi * speed * time))
    phase = np.cumsum(advance)
    if layer.fm:
        ratio, depth = layer.fm
        phase += depth / (2 * np.pi) * np.sin(2 * np.pi * phase * ratio)
    tone = _oscillate(layer.wave, phase, advance, random)
    if layer.drive:
        tone = np.tanh(signals.normalized(tone) * (1 + layer.drive))
    for kind in ("lowpass", "highpass", "bandpass"):
        if getattr(layer, kind):
            tone = signals.filtered(tone, kind, _frequencies(getattr(layer, kind), detune))
    return signals.normalized(tone * _envelope(layer, time)) * layer.gain


def _envelope(layer, time):
    fall = np.maximum(time - layer.attack, 0) / max(layer.length - layer.attack, 1e-6)
    envelope = np.minimum(time / max(layer.attack, 1e-6), 1)
    if layer.decay:
        envelope *= np.exp(-layer.decay * fall) * (1 - fall**4)
    if layer.tremolo:
        speed, depth = layer.tremolo
        envelope *= 1 - depth * (0.5 - 0.5 * np.cos(2 * np.pi * speed * time))
    return envelope * np.minimum((time[-1] - time) / RELEASE_SECONDS, 1)


def _strikes(layer, detune, random):
    pitches = (layer.notes.split() or [layer.pitch]) * layer.repeat
    return [(layer.at + index * layer.step, _tone(layer, pitch, detune, random))
            for index, pitch in enumerate(pitches) if pitch != "-"]


def _in_room(signal, amount, random):
    time = np.linspace(0, 1, round((0.3 + 1.5 * amount) * RATE))
    tail = signals.filtered(random.standard_normal(len(time)), "lowpass", [7000, 900]) * np.exp(-6 * time)
    wet = signals.convolved(signal, tail / np.sqrt(np.sum(tail**2)))
    return signals.mixed([(0, signal), (0.015, wet * amount)])


def render(name, recipe, variant):
    random = np.random.RandomState(zlib.crc32(f"{name} {variant}".encode()))
    detune = 2 ** (VARIANT_SEMITONES[variant % len(VARIANT_SEMITONES)] / 12)
    layers = [read(Layer, table) for table in recipe.layers]
    signal = signals.mixed([strike for layer in layers for strike in _strikes(layer, detune, random)])
    if recipe.echo:
        delay, feedback = recipe.echo
        signal = signals.mixed([(delay * count, signal * feedback**count) for count in range(5)])
    if recipe.room:
        signal = _in_room(signal, recipe.room, random)
    if recipe.loop:
        return signals.level_matched(signals.folded(signal, round(recipe.loop * RATE)), recipe.level)
    audible = np.flatnonzero(np.abs(signals.normalized(signal)) > SILENCE)
    if not len(audible):
        raise ValueError("the sound is silent")
    return signals.level_matched(signal[:audible[-1] + 1], recipe.level)
