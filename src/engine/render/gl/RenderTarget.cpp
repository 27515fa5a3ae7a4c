/*
 * Lets a texture be drawn into and then sampled: Bind makes the GL objects at first use and gives
 * the texture new storage when the size changes, and BindAsSource binds it for reading.
 */
#include "engine/render/gl/RenderTarget.h"

#include <GLES3/gl3.h>

RenderTarget::~RenderTarget() {
    // GL ignores the name 0, so a target never bound is no special case.
    glDeleteFramebuffers(1, &m_Framebuffer);
    glDeleteTextures(1, &m_Texture);
}

void RenderTarget::Bind(glm::ivec2 size) {
    if (m_Framebuffer == 0) {
        glGenFramebuffers(1, &m_Framebuffer);
        glGenTextures(1, &m_Texture);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_SCISSOR_TEST);
    // Storage and attachment persist, so the same size keeps the picture.
    if (size == m_Size) {
        return;
    }

    m_Size = size;
    glBindTexture(GL_TEXTURE_2D, m_Texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Texture, 0);
}

void RenderTarget::BindAsSource() const {
    glBindTexture(GL_TEXTURE_2D, m_Texture);
}
