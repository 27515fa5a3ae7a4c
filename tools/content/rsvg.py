"""Draws SVG with librsvg inside this process: starting rsvg-convert costs many times what drawing an icon does."""

import ctypes
import functools
from ctypes import POINTER, byref, c_char_p, c_double, c_int, c_size_t, c_uint32, c_void_p

CAIRO_FORMAT_ARGB32 = 0


class DrawingError(Exception):
    pass


class _GError(ctypes.Structure):
    _fields_ = [("domain", c_uint32), ("code", c_int), ("message", c_char_p)]


@functools.cache
def _library():
    library = ctypes.CDLL("librsvg-2.so.2")  # Cairo and GObject come with it.
    for name, result, *arguments in (
        ("rsvg_handle_new_from_data", c_void_p, c_char_p, c_size_t, c_void_p),
        ("rsvg_handle_render_document", c_int, c_void_p, c_void_p, c_void_p, c_void_p),
        ("cairo_image_surface_create_for_data", c_void_p, c_void_p, c_int, c_int, c_int, c_int),
        ("cairo_create", c_void_p, c_void_p),
        ("cairo_destroy", None, c_void_p),
        ("cairo_surface_destroy", None, c_void_p),
        ("g_object_unref", None, c_void_p),
    ):
        function = getattr(library, name)
        function.restype, function.argtypes = result, arguments
    return library


def draw(document, width, height):
    """Returns the document as a PIL image with straight alpha."""
    from PIL import Image

    library = _library()
    error = POINTER(_GError)()
    handle = library.rsvg_handle_new_from_data(document, len(document), byref(error))
    if not handle:
        raise DrawingError(error.contents.message.decode())
    pixels = ctypes.create_string_buffer(width * height * 4)
    surface = library.cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, width, height, width * 4)
    canvas = library.cairo_create(surface)
    drawn = library.rsvg_handle_render_document(handle, canvas, (c_double * 4)(0, 0, width, height), byref(error))
    library.cairo_destroy(canvas)
    library.cairo_surface_destroy(surface)
    library.g_object_unref(handle)
    if not drawn:
        raise DrawingError(error.contents.message.decode())
    return Image.frombytes("RGBA", (width, height), pixels.raw, "raw", "BGRa")
