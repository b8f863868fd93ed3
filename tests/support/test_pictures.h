#pragma once
// PNG and gzip bytes made in memory, for serving and fuzzing pictures and feeds.
#include <cstddef>
#include <string>

namespace sw::test {

// A width x height PNG of one colour.
std::string pngBytes(int width, int height);
// `bytes` compressed with gzip, as a server sends a body with Content-Encoding: gzip.
std::string gzipBytes(const std::string& bytes);

} // namespace sw::test
