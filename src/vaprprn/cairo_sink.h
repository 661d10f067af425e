#pragma once
// cairo's output into a file that is put in place only when complete: the
// PDF, PNG and SVG writers of the printout viewer and of the client's report.
#include "platform/files.h"
#include "platform/io_error.h"

#include <cairo.h>

#include <optional>
#include <string>

namespace vaprix::vaprprn {

// cairo writes through this into the file; an IoError cannot pass through
// cairo, so it waits here and is thrown again afterwards.
struct CairoSink {
    SafeFileWriter& file;
    std::optional<IoError> failure;
};

// The write function to hand cairo, with a CairoSink as its closure.
cairo_status_t writeToSink(void* closure, const unsigned char* data, unsigned int length);

// After cairo is done with the surface: the write error that waited in the
// sink, else a surface in error as run-time error 101 of `path`.
void checkSurface(cairo_surface_t* surface, CairoSink& sink, const std::string& path);

} // namespace vaprix::vaprprn
