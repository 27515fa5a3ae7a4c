#include "engine/render/Texture.h"

namespace {
std::uint64_t g_LastId = 0;
}

Texture::Texture() : m_Id(++g_LastId) {}
