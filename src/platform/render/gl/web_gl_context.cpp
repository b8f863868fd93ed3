// The browser has no context without a page: everything is drawn on the page's canvas (through
// WindowGlContext), and offscreen contexts, for headless screenshots, are not there.
#include "platform/render/gl/gl_context.h"

namespace sw::render {

struct HeadlessGlContext::Handles {};

HeadlessGlContext::HeadlessGlContext(std::unique_ptr<Handles> handles, std::string description)
    : handles_(std::move(handles)), description_(std::move(description)) {}

HeadlessGlContext::~HeadlessGlContext() = default;

std::unique_ptr<HeadlessGlContext> HeadlessGlContext::create() {
    throw GlContextError("the browser build has no offscreen OpenGL; it draws only on the page");
}

void HeadlessGlContext::makeCurrent() {}
void HeadlessGlContext::finish() {}

} // namespace sw::render
