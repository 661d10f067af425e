#pragma once
// The graphics library of the diagram window, loaded the first time a window
// is asked for. A run that never opens one does not load it, nor the X,
// Wayland, sound and bus libraries it brings, so a batch run starts in a
// fraction of the time. Only the window includes this header.
#include <SDL.h>

#include <string>

namespace vaprix {

// The library's functions the window calls; where someone calls a new one,
// add it to this list.
#define VAPRIX_SDL_FUNCTIONS(F)                                                                        \
    F(VideoInit) F(VideoQuit) F(GetNumVideoDrivers) F(GetVideoDriver) F(GetCurrentVideoDriver)          \
    F(GetError) F(SetHint) F(GetDisplayUsableBounds) F(CreateWindow) F(DestroyWindow) F(SetWindowTitle) \
    F(ShowWindow) F(HideWindow) F(RaiseWindow) F(CreateRenderer) F(DestroyRenderer) F(CreateTexture)   \
    F(DestroyTexture) F(UpdateTexture) F(RenderClear) F(RenderCopy) F(RenderPresent) F(StartTextInput) \
    F(StopTextInput) F(PollEvent) F(WaitEventTimeout)

struct SdlLibrary {
#define VAPRIX_SDL_POINTER(name) decltype(&SDL_##name) name = nullptr;
    VAPRIX_SDL_FUNCTIONS(VAPRIX_SDL_POINTER)
#undef VAPRIX_SDL_POINTER
};

// Loads the library named and finds every function of the list. Returns an
// empty text, or why it cannot be used (not installed, or lacking one of
// them). The library stays loaded to the end of the process, as the video
// part it starts does; loading it again gives the same functions.
std::string loadSdlLibrary(const std::string& name, SdlLibrary& library);

} // namespace vaprix
