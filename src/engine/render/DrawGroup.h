#pragma once

#include "engine/render/Drawable.h"

/// A drawable that takes one place in the drawing order for everything on and below its object: the renderer skips
/// those drawables (unless they sort alone), and the group's Draw calls theirs. Canvases and rigs are groups.
class DrawGroup : public Drawable {};
