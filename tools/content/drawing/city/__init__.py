"""Draws a whole city from a `plan.City`; `scenery.files` is the way in."""
