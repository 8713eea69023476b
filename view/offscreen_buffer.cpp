// Framebuffer objects are the one thing used that is newer than OpenGL 1.1. A platform whose
// library does not export their functions has to look them up here.
#define GL_GLEXT_PROTOTYPES

#include "view/offscreen_buffer.h"

#include "view/opengl.h"

namespace {

void attach(GLuint renderbuffer, GLenum attachment, GLenum format, const wxSize& size) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

}  // namespace

bool OffscreenBuffer::bind(const wxSize& size) {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largest);
    if (size.x > largest || size.y > largest)
        return false;

    if (!framebuffer) {
        glGenFramebuffers(1, &framebuffer);
        glGenRenderbuffers(1, &colour);
        glGenRenderbuffers(1, &depth);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (size != allocated) {
        attach(colour, GL_COLOR_ATTACHMENT0, GL_RGB8, size);
        attach(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size);
        allocated = size;
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE)
        return true;
    unbind();
    return false;
}

void OffscreenBuffer::unbind() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}
