#include "vaprrep/report_writer.h"

#include "platform/files.h"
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

// cairo writes through this into the file; an IoError waits here and is
// thrown again once cairo is done.
struct Sink {
    SafeFileWriter& file;
    std::optional<IoError> failure;
};

cairo_status_t writeToSink(void* closure, const unsigned char* data, unsigned int length) {
    auto& sink = *static_cast<Sink*>(closure);
    if (sink.failure) return CAIRO_STATUS_WRITE_ERROR;
    try {
        sink.file.write(std::string_view(reinterpret_cast<const char*>(data), length));
    } catch (const IoError& e) {
        sink.failure = e;
        return CAIRO_STATUS_WRITE_ERROR;
    }
    return CAIRO_STATUS_SUCCESS;
}

void finish(cairo_surface_t* surface, Sink& sink, const std::string& path) {
    cairo_surface_finish(surface);
    if (sink.failure) throw *sink.failure;
    const cairo_status_t status = cairo_surface_status(surface);
    if (status != CAIRO_STATUS_SUCCESS) throw IoError(101, path, cairo_status_to_string(status));
}

std::string inDirectory(const std::string& directory, const std::string& name) {
    return directory.empty() || directory.back() == '/' ? directory + name : directory + "/" + name;
}

} // namespace

void writeReportPdf(const Report& report, const Paper& paper, const std::string& path) {
    SafeFileWriter file(path, SafeFileWriter::ExactName{});
    Sink sink{file, std::nullopt};
    {
        Surface surface(cairo_pdf_surface_create_for_stream(writeToSink, &sink, paper.width, paper.height),
                        cairo_surface_destroy);
        cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "vaprrep");
        cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, "Moisture report of a VAPRIX run");
        Context cr(cairo_create(surface.get()), cairo_destroy);
        for (std::size_t i = 0; i < report.pages().size() && !sink.failure; ++i) {
            report.drawPage(cr.get(), i);
            cairo_show_page(cr.get());
        }
        // a drawing that failed half-way is no report
        if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS)
            throw IoError(101, path, cairo_status_to_string(cairo_status(cr.get())));
        cr.reset();
        finish(surface.get(), sink, path);
    }
    file.commit();
}

void writeFigureSvgs(const Report& report, const Results& results, const std::string& directory) {
    makeDirectory(directory);
    // all written first, then all put in place
    std::vector<std::unique_ptr<SafeFileWriter>> files;
    for (const Figure& f : report.figures()) {
        const std::string path = inDirectory(directory, f.name + ".svg");
        auto& file = *files.emplace_back(std::make_unique<SafeFileWriter>(path, SafeFileWriter::ExactName{}));
        Sink sink{file, std::nullopt};
        Surface surface(cairo_svg_surface_create_for_stream(writeToSink, &sink, f.width, f.height),
                        cairo_surface_destroy);
        {
            Context cr(cairo_create(surface.get()), cairo_destroy);
            cairo_set_source_rgb(cr.get(), 1, 1, 1);
            cairo_paint(cr.get());
            f.draw(cr.get(), results, f);
            if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS)
                throw IoError(101, path, cairo_status_to_string(cairo_status(cr.get())));
        }
        finish(surface.get(), sink, path);
        file.finish();
    }
    for (auto& file : files) file->commit();
}

void releaseDrawingCaches() {
    cairo_debug_reset_static_data();
    FcFini();
}

} // namespace vaprix::vaprrep
