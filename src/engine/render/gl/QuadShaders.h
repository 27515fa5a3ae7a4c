#pragma once

#include <string>

#include "engine/render/DrawBatch.h"

std::string QuadVertexShader();
/// Each kind of batch has a shader of its own, because software GL pays for every branch of a shared one.
std::string QuadFragmentShader(DrawBatch::Kind kind);
