"""Pixels painted in Python, wrapped as SVG so that the content build takes them as it takes any drawing."""

import base64
import io

from PIL import Image


def embedded(name, pixels, mode):
    """A sprite of the sheet, one SVG unit to a pixel: `pixels` is an array of (height, width, channels)."""
    height, width = pixels.shape[:2]
    png = io.BytesIO()
    Image.fromarray(pixels, mode).save(png, "PNG", compress_level=6)
    data = base64.b64encode(png.getvalue()).decode()
    return (f'<svg id="{name}" viewBox="0 0 {width} {height}" data-density="1">'
            f'<image width="{width}" height="{height}" preserveAspectRatio="none" '
            f'xlink:href="data:image/png;base64,{data}"/></svg>')


def sheet(sprites):
    return ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink">' + "".join(sprites)
            + "</svg>")
