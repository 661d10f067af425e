/*
 * Carries a write failure across cairo's C code: the sink keeps the first IoError, later writes
 * are turned away, and checkSurface throws it once cairo has finished.
 */
#include "vaprprn/cairo_sink.h"

#include <string_view>

namespace vaprix::vaprprn {

cairo_status_t writeToSink(void* closure, const unsigned char* data, unsigned int length) {
    auto& sink = *static_cast<CairoSink*>(closure);
    if (sink.failure) return CAIRO_STATUS_WRITE_ERROR;
    try {
        sink.file.write(std::string_view(reinterpret_cast<const char*>(data), length));
    } catch (const IoError& e) {
        sink.failure = e;
        return CAIRO_STATUS_WRITE_ERROR;
    }
    return CAIRO_STATUS_SUCCESS;
}

void checkSurface(cairo_surface_t* surface, CairoSink& sink, const std::string& path) {
    // Thrown first, because cairo's status would tell only that a write failed.
    if (sink.failure) throw *sink.failure;
    const cairo_status_t status = cairo_surface_status(surface);
    if (status != CAIRO_STATUS_SUCCESS) throw IoError(101, path, cairo_status_to_string(status));
}

} // namespace vaprix::vaprprn
