// The headless context: EGL with no surface, so it runs with no display server at all.
#include "platform/render/gl/gl_context.h"

#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <dlfcn.h>
#include <link.h>

#include <epoxy/egl.h>
#include <epoxy/gl.h>

namespace sw::render {

// Owns the EGL objects of one attempt and releases them in its destructor. makeContextOn stores
// the context and the surface here as it makes them, so an early return after a later failure
// needs no cleanup of its own.
struct HeadlessGlContext::Handles {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
    EGLSurface surface = EGL_NO_SURFACE; // only when the display can't go surfaceless

    // The display stays initialised: EGL hands every caller the same display for a platform, so
    // terminating it here would pull the driver from under any other context on it.
    ~Handles() {
        if (display == EGL_NO_DISPLAY) {
            return;
        }
        // EGL puts off destroying a context or surface that is still current, so the thread lets
        // go of them before the destroy calls.
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (surface != EGL_NO_SURFACE) {
            eglDestroySurface(display, surface);
        }
        if (context != EGL_NO_CONTEXT) {
            eglDestroyContext(display, context);
        }
    }
};

namespace {

// Looks for name as a whole word in a space-separated list; a null list counts as empty. A bare
// strstr would also accept a prefix: "EGL_EXT_platform" is found inside "EGL_EXT_platform_device",
// but the next character is '_', so endsWord is false and the search goes on.
bool hasExtension(const char* list, const char* name) {
    if (list == nullptr) {
        return false;
    }
    const std::size_t length = std::strlen(name);
    for (const char* p = list; (p = std::strstr(p, name)) != nullptr; p += length) {
        const bool startsWord = p == list || p[-1] == ' ';
        const bool endsWord = p[length] == '\0' || p[length] == ' ';
        if (startsWord && endsWord) {
            return true;
        }
    }
    return false;
}

// eglGetError reports on the thread's latest EGL call and then resets, so this has to run before
// another EGL call is made.
std::string eglErrorText() {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "EGL error 0x%04x", static_cast<unsigned>(eglGetError()));
    return buffer;
}

// Brings a display up to a current 3.3 core context; returns the reason when it can't.
std::string makeContextOn(HeadlessGlContext::Handles& handles) {
    EGLint major = 0;
    EGLint minor = 0;
    if (!eglInitialize(handles.display, &major, &minor)) {
        return "eglInitialize failed (" + eglErrorText() + ")";
    }
    // EGL starts out bound to OpenGL ES, and eglCreateContext follows the bound API, so this has
    // to come before it.
    if (!eglBindAPI(EGL_OPENGL_API)) {
        return "desktop OpenGL is not offered (" + eglErrorText() + ")";
    }
    // Pbuffer support is asked for up front because the fallback surface below is made from this
    // same config.
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_SURFACE_TYPE,
                                       EGL_PBUFFER_BIT,     EGL_RED_SIZE,    8,
                                       EGL_GREEN_SIZE,      8,               EGL_BLUE_SIZE,
                                       8,                   EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configCount = 0;
    // eglChooseConfig can succeed and still match nothing, so the count is checked too.
    if (!eglChooseConfig(handles.display, configAttributes, &config, 1, &configCount) || configCount == 0) {
        return "no OpenGL config (" + eglErrorText() + ")";
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION,
                                        3,
                                        EGL_CONTEXT_MINOR_VERSION,
                                        3,
                                        EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                        EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                        EGL_NONE};
    handles.context = eglCreateContext(handles.display, config, EGL_NO_CONTEXT, contextAttributes);
    if (handles.context == EGL_NO_CONTEXT) {
        return "no OpenGL 3.3 core context (" + eglErrorText() + ")";
    }
    const char* extensions = eglQueryString(handles.display, EGL_EXTENSIONS);
    // Without this extension a context can't be made current with no surface, so a 1x1 pbuffer
    // fills the gap; pictures are drawn into an OffscreenTarget, not into it.
    if (!hasExtension(extensions, "EGL_KHR_surfaceless_context")) {
        const EGLint pbufferAttributes[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
        handles.surface = eglCreatePbufferSurface(handles.display, config, pbufferAttributes);
        if (handles.surface == EGL_NO_SURFACE) {
            return "no pbuffer surface (" + eglErrorText() + ")";
        }
    }
    if (!eglMakeCurrent(handles.display, handles.surface, handles.surface, handles.context)) {
        return "eglMakeCurrent failed (" + eglErrorText() + ")";
    }
    // epoxy reports major * 10 + minor, so 3.3 gives 33 and 3.1 gives 31, which is refused. It
    // asks the current context, so the check has to follow eglMakeCurrent.
    if (epoxy_gl_version() < 33) {
        return "the driver offers OpenGL " + std::to_string(epoxy_gl_version()) + ", 33 is needed";
    }
    return {};
}

// Mesa unloads its driver at exit while the thread-local and global state it handed out still
// point into it, and leak checkers then abort the run. Keeping the driver loaded for the life of
// the process costs nothing.
void keepDriverLoaded() {
    std::vector<std::string> drivers;
    // dl_iterate_phdr takes a plain function pointer, so the lambda captures nothing and gets the
    // vector through the void pointer. Returning 0 keeps the walk going.
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* found) {
            const std::string_view path = info->dlpi_name;
            if (path.ends_with("_dri.so")) {
                static_cast<std::vector<std::string>*>(found)->emplace_back(path);
            }
            return 0;
        },
        &drivers);
    // Done after the walk, so the loader is not re-entered from its own callback.
    for (const std::string& driver : drivers) {
        dlopen(driver.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE); // adds a reference, never dropped
    }
}

struct DisplayAttempt {
    std::string name;
    std::function<EGLDisplay()> open;
};

// Lists the displays in order of preference without opening them: create() calls open on one at a
// time and stops at the first that works. The default display is added unconditionally, so the
// list is never empty.
std::vector<DisplayAttempt> displayAttempts() {
    // With no display given, EGL returns its client extensions, or null if it can't list them;
    // then only the default display is tried.
    const char* client = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    std::vector<DisplayAttempt> attempts;
    if (hasExtension(client, "EGL_MESA_platform_surfaceless")) {
        attempts.push_back({"surfaceless", [] {
                                return eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA,
                                                                EGL_DEFAULT_DISPLAY, nullptr);
                            }});
    }
    if (hasExtension(client, "EGL_EXT_platform_device")) {
        EGLint deviceCount = 0;
        eglQueryDevicesEXT(0, nullptr, &deviceCount);
        std::vector<EGLDeviceEXT> devices(static_cast<std::size_t>(deviceCount));
        eglQueryDevicesEXT(deviceCount, devices.data(), &deviceCount);
        for (EGLint i = 0; i < deviceCount; ++i) {
            EGLDeviceEXT device = devices[static_cast<std::size_t>(i)];
            // The device is captured by value because the loop variable is gone by the time open
            // runs.
            attempts.push_back({"device " + std::to_string(i), [device] {
                                    return eglGetPlatformDisplayEXT(EGL_PLATFORM_DEVICE_EXT, device, nullptr);
                                }});
        }
    }
    attempts.push_back({"default display", [] { return eglGetDisplay(EGL_DEFAULT_DISPLAY); }});
    return attempts;
}

} // namespace

std::unique_ptr<HeadlessGlContext> HeadlessGlContext::create() {
    std::string failures;
    for (const DisplayAttempt& attempt : displayAttempts()) {
        // Fresh handles for each attempt: a failed one is destroyed at the end of its iteration,
        // before the next display is tried.
        auto handles = std::make_unique<Handles>();
        handles->display = attempt.open();
        std::string failure = handles->display == EGL_NO_DISPLAY ? "no display (" + eglErrorText() + ")"
                                                                 : makeContextOn(*handles);
        if (failure.empty()) {
            // Runs once a context works, as only libraries that are already loaded can be found.
            keepDriverLoaded();
            std::string description = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
            description += ", OpenGL ";
            description += reinterpret_cast<const char*>(glGetString(GL_VERSION));
            description += ", EGL " + attempt.name;
            return std::unique_ptr<HeadlessGlContext>(
                new HeadlessGlContext(std::move(handles), std::move(description)));
        }
        failures += (failures.empty() ? "" : "; ") + attempt.name + ": " + failure;
    }
    throw GlContextError("cannot create a headless OpenGL 3.3 context: " + failures);
}

HeadlessGlContext::HeadlessGlContext(std::unique_ptr<Handles> handles, std::string description)
    : handles_(std::move(handles)), description_(std::move(description)) {}

// Defined here because unique_ptr needs the complete Handles type to delete it, and the header
// only declares it.
HeadlessGlContext::~HeadlessGlContext() = default;

// glFinish acts on the thread's current context, so this one must be current for the wait to cover
// its commands.
void HeadlessGlContext::finish() {
    glFinish();
}

void HeadlessGlContext::makeCurrent() {
    eglMakeCurrent(handles_->display, handles_->surface, handles_->surface, handles_->context);
}

} // namespace sw::render
