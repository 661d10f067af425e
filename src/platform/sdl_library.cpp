/*
 * Resolves the SDL functions at run time into a local table, which replaces the caller's only when
 * none is missing.
 */
#include "platform/sdl_library.h"

#include <dlfcn.h>

namespace vaprix {

std::string loadSdlLibrary(const std::string& name, SdlLibrary& library) {
    // RTLD_NOW makes unresolved symbols fail here, with a message, not at a later call.
    void* handle = ::dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* error = ::dlerror();
        return error ? error : name + ": cannot be loaded";
    }
    SdlLibrary found;
// For VideoInit this stores the address of "SDL_VideoInit" in found.VideoInit; the first name not
// found returns from loadSdlLibrary itself.
#define VAPRIX_SDL_FIND(function)                                                                          \
    found.function = reinterpret_cast<decltype(&SDL_##function)>(::dlsym(handle, "SDL_" #function));       \
    if (!found.function) return name + " lacks SDL_" #function;
    VAPRIX_SDL_FUNCTIONS(VAPRIX_SDL_FIND)
#undef VAPRIX_SDL_FIND
    library = found;
    return {};
}

} // namespace vaprix
