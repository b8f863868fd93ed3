#pragma once
// PNG files for screenshots and for comparing pictures in tests.
#include "platform/render/image.h"

#include <stdexcept>
#include <string>

namespace sw::render {

class PngError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Both throw PngError naming the file and the reason.
void writePng(const std::string& path, const Image& image);
Image readPng(const std::string& path);

} // namespace sw::render
