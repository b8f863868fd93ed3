#include "platform/render/gl/stream_buffer.h"

#include <algorithm>

#include <epoxy/gl.h>

namespace sw::render {

StreamBuffer::StreamBuffer(Kind kind) : target_(kind == Kind::Vertices ? GL_ARRAY_BUFFER : GL_ELEMENT_ARRAY_BUFFER) {
    glGenBuffers(1, &buffer_);
}

StreamBuffer::~StreamBuffer() {
    glDeleteBuffers(1, &buffer_);
}

void StreamBuffer::bind() const {
    glBindBuffer(target_, buffer_);
}

void StreamBuffer::upload(const void* data, std::size_t bytes) {
    bind();
    if (bytes > capacity_) {
        capacity_ = std::max(bytes, capacity_ * 2);
    }
    // Orphaning the old storage lets the driver keep drawing from it while we refill.
    glBufferData(target_, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
    if (bytes > 0) {
        glBufferSubData(target_, 0, static_cast<GLsizeiptr>(bytes), data);
    }
}

} // namespace sw::render
