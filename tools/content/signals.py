"""Signal processing that effects, music and voices share. Signals are numpy arrays of floats within -1 to 1."""

import io
import wave

import numpy as np

import programs

RATE = 44100
FRAME = 1024
HOP = FRAME // 4
# Every effect is brought to this loudness, which leaves room for many at once.
STANDARD_LOUDNESS_DB = -17
CEILING = 0.89


def gain_of(decibels):
    return 10 ** (decibels / 20)


def glide(points, count):
    """Runs through positive values, evenly spaced in time and by ratio, as the ear hears pitch."""
    return np.exp(np.interp(np.linspace(0, len(points) - 1, count), np.arange(len(points)), np.log(points)))


def _response(kind, frequencies, cutoff):
    ratio = np.maximum(frequencies, 1) / cutoff
    if kind == "lowpass":
        return 1 / np.sqrt(1 + ratio**6)
    if kind == "highpass":
        return 1 / np.sqrt(1 + ratio**-6)
    return 1 / np.sqrt(1 + (3 * (ratio - 1 / ratio)) ** 2)


def filtered(signal, kind, cutoffs):
    """Applies a "lowpass", "highpass" or "bandpass" whose cutoff glides through `cutoffs`."""
    padded = np.pad(signal, (FRAME, FRAME + -len(signal) % HOP))
    window = np.hanning(FRAME + 1)[:-1]
    frames = np.lib.stride_tricks.sliding_window_view(padded, FRAME)[::HOP] * window
    response = _response(kind, np.fft.rfftfreq(FRAME, 1 / RATE), glide(cutoffs, len(frames))[:, None])
    frames = np.fft.irfft(np.fft.rfft(frames) * response) * window
    result = np.zeros(len(padded))
    for index, frame in enumerate(frames):
        result[index * HOP:index * HOP + FRAME] += frame
    return result[FRAME:FRAME + len(signal)] / (np.sum(window**2) / HOP)


def mixed(pieces):
    """Sums (start in seconds, signal) pairs."""
    placed = [(round(start * RATE), signal) for start, signal in pieces]
    total = np.zeros(max(start + len(signal) for start, signal in placed))
    for start, signal in placed:
        total[start:start + len(signal)] += signal
    return total


def convolved(signal, kernel):
    length = len(signal) + len(kernel) - 1
    size = 1 << length.bit_length()
    return np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(kernel, size))[:length]


def folded(signal, length):
    """Lays whatever rings on past `length` over the start, so that the result loops without a seam."""
    padding = [(0, -len(signal) % length)] + [(0, 0)] * (signal.ndim - 1)
    return np.pad(signal, padding).reshape(-1, length, *signal.shape[1:]).sum(axis=0)


def normalized(signal):
    return signal / max(np.abs(signal).max(), 1e-9)


def under_ceiling(signal):
    """Rounds off the peaks, and leaves all that is quieter as it is."""
    knee = CEILING * 0.6
    over = np.maximum(np.abs(signal) - knee, 0)
    return np.sign(signal) * (np.abs(signal) - over + (CEILING - knee) * np.tanh(over / (CEILING - knee)))


def level_matched(signal, decibels=0):
    """Scales a sound so that its loudest fifth of a second is as loud to the ear as any other sound's."""
    frequencies = np.fft.rfftfreq(len(signal), 1 / RATE)
    hearing = (frequencies / (frequencies + 70)) * (1 + 0.6 * frequencies / (frequencies + 2000))
    heard = np.fft.irfft(np.fft.rfft(signal) * hearing, len(signal))
    window = RATE // 5
    loudness = np.sqrt(convolved(heard**2, np.ones(window)).max() / window)
    return under_ceiling(signal * gain_of(STANDARD_LOUDNESS_DB + decibels) / max(loudness, 1e-9))


def to_wav(signal):
    output = io.BytesIO()
    with wave.open(output, "wb") as file:
        file.setparams((signal.shape[1] if signal.ndim > 1 else 1, 2, RATE, 0, "NONE", ""))
        file.writeframes(np.round(signal * 32767).astype("<i2").tobytes())
    return output.getvalue()


def to_ogg(signal, quality, blamed_path):
    # A fixed serial number makes the bytes the same on every run.
    return programs.run(["oggenc", "-Q", "-q", quality, "--serial", 1, "-"], blamed_path, data=to_wav(signal))
