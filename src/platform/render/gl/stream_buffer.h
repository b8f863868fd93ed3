#pragma once
// A vertex or index buffer refilled every frame. It grows as needed and never shrinks, so a
// steady scene stops allocating after its first frames.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sw::render {

class StreamBuffer {
public:
    enum class Kind { Vertices, Indices };

    explicit StreamBuffer(Kind kind = Kind::Vertices);
    ~StreamBuffer();
    StreamBuffer(const StreamBuffer&) = delete;
    StreamBuffer& operator=(const StreamBuffer&) = delete;

    // Replaces the contents and leaves the buffer bound. Bind an index buffer's vertex array
    // first: the binding belongs to it.
    void upload(const void* data, std::size_t bytes);
    template <class T>
    void upload(const std::vector<T>& items) {
        upload(items.data(), items.size() * sizeof(T));
    }
    void bind() const;
    std::uint32_t name() const { return buffer_; }

private:
    unsigned target_;
    std::uint32_t buffer_ = 0;
    std::size_t capacity_ = 0;
};

} // namespace sw::render
