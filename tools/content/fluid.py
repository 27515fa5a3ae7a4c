"""Plays MIDI into samples with FluidSynth's library. Debian's package of the program would also enable a daemon."""

import ctypes
import functools
import threading
from ctypes import c_char_p, c_double, c_int, c_size_t, c_void_p

SOUND_FONT = b"/usr/share/sounds/sf2/TimGM6mb.sf2"
# The library's one-time set-up and its cache of samples are shared between synthesisers.
_set_up = threading.Lock()


@functools.cache
def _library():
    library = ctypes.CDLL("libfluidsynth.so.3")
    for name, result, *arguments in (
        ("new_fluid_settings", c_void_p),
        ("fluid_settings_setnum", c_int, c_void_p, c_char_p, c_double),
        ("new_fluid_synth", c_void_p, c_void_p),
        ("fluid_synth_sfload", c_int, c_void_p, c_char_p, c_int),
        ("new_fluid_player", c_void_p, c_void_p),
        ("fluid_player_add_mem", c_int, c_void_p, c_char_p, c_size_t),
        ("fluid_player_play", c_int, c_void_p),
        ("fluid_synth_write_float", c_int, c_void_p, c_int, c_void_p, c_int, c_int, c_void_p, c_int, c_int),
        ("delete_fluid_player", None, c_void_p),
        ("delete_fluid_synth", None, c_void_p),
        ("delete_fluid_settings", None, c_void_p),
    ):
        function = getattr(library, name)
        function.restype, function.argtypes = result, arguments
    return library


def play(midi, frames, rate):
    """Returns the first `frames` stereo frames of the piece."""
    import numpy as np

    with _set_up:
        library = _library()
        settings = library.new_fluid_settings()
        library.fluid_settings_setnum(settings, b"synth.sample-rate", rate)
        library.fluid_settings_setnum(settings, b"synth.reverb.room-size", 0.6)
        synth = library.new_fluid_synth(settings)
        if library.fluid_synth_sfload(synth, SOUND_FONT, 1) < 0:
            raise OSError(f"cannot load {SOUND_FONT.decode()}")
    player = library.new_fluid_player(synth)
    library.fluid_player_add_mem(player, midi, len(midi))
    library.fluid_player_play(player)
    samples = np.zeros((frames, 2), np.float32)
    library.fluid_synth_write_float(synth, frames, samples.ctypes.data, 0, 2, samples.ctypes.data, 1, 2)
    with _set_up:
        library.delete_fluid_player(player)
        library.delete_fluid_synth(synth)
        library.delete_fluid_settings(settings)
    return samples
