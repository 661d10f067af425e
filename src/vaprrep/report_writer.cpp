/*
 * Draws a finished report through cairo into files, either as one PDF of its pages or as one SVG
 * for each figure. Cairo hands its output to a sink in front of a SafeFileWriter, and a target
 * file is committed only after drawing, finishing the surface and the checks have succeeded. An
 * exception on the way therefore skips the commit. Writer, sink, surface and context are created
 * in that order, because each one uses the one before it.
 */
#include "vaprrep/report_writer.h"

#include "platform/files.h"
#include "vaprprn/cairo_sink.h"
#include "platform/io_error.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <memory>
#include <optional>

namespace vaprix::vaprrep {

namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Finishing makes cairo send its remaining output through the sink, so the check has to come after
// it to see a failure in those last bytes.
void finish(cairo_surface_t* surface, vaprprn::CairoSink& sink, const std::string& path) {
    cairo_surface_finish(surface);
    vaprprn::checkSurface(surface, sink, path);
}

// Both "out" and "out/" with "a.svg" give "out/a.svg"; an empty directory gives the bare name.
std::string inDirectory(const std::string& directory, const std::string& name) {
    return directory.empty() || directory.back() == '/' ? directory + name : directory + "/" + name;
}

} // namespace

void writeReportPdf(const Report& report, const Paper& paper, const std::string& path) {
    SafeFileWriter file(path, SafeFileWriter::ExactName{});
    vaprprn::CairoSink sink{file, std::nullopt};
    {
        Surface surface(cairo_pdf_surface_create_for_stream(vaprprn::writeToSink, &sink, paper.width, paper.height),
                        cairo_surface_destroy);
        cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "vaprrep");
        cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, "Moisture report of a VAPRIX run");
        Context cr(cairo_create(surface.get()), cairo_destroy);
        // A recorded sink failure ends the loop early, as further pages could not be stored
        // either.
        for (std::size_t i = 0; i < report.pages().size() && !sink.failure; ++i) {
            report.drawPage(cr.get(), i);
            cairo_show_page(cr.get());
        }
        // a drawing that failed half-way is no report
        if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS)
            throw IoError(101, path, cairo_status_to_string(cairo_status(cr.get())));
        // The context lets go of the surface before the surface is finished.
        cr.reset();
        finish(surface.get(), sink, path);
    }
    file.commit();
}

void writeFigureSvgs(const Report& report, const Results& results, const std::string& directory) {
    makeDirectory(directory);
    // all written first, then all put in place
    std::vector<std::unique_ptr<SafeFileWriter>> files;
    // The writers are held by pointer, so `file` stays valid while the vector grows.
    for (const Figure& f : report.figures()) {
        const std::string path = inDirectory(directory, f.name + ".svg");
        auto& file = *files.emplace_back(std::make_unique<SafeFileWriter>(path, SafeFileWriter::ExactName{}));
        vaprprn::CairoSink sink{file, std::nullopt};
        Surface surface(cairo_svg_surface_create_for_stream(vaprprn::writeToSink, &sink, f.width, f.height),
                        cairo_surface_destroy);
        {
            Context cr(cairo_create(surface.get()), cairo_destroy);
            // SVG has no background of its own; without this paint the figure would be
            // transparent.
            cairo_set_source_rgb(cr.get(), 1, 1, 1);
            cairo_paint(cr.get());
            f.draw(cr.get(), results, f);
            if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS)
                throw IoError(101, path, cairo_status_to_string(cairo_status(cr.get())));
        }
        finish(surface.get(), sink, path);
        file.finish();
    }
    // Reached only when no figure has thrown, so one bad drawing leaves the whole set uncommitted.
    for (auto& file : files) file->commit();
}

// Call it last: cairo's static data may be reset only when no cairo objects are in use any more.
void releaseDrawingCaches() {
    cairo_debug_reset_static_data();
    FcFini();
}

} // namespace vaprix::vaprrep
