#include "vaprprn/page_writer.h"
#include "vaprprn/cairo_sink.h"
#include "vaprprn/ink_areas.h"
#include "platform/cp437.h"
#include "platform/files.h"
#include "platform/io_error.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

namespace vaprix::vaprprn {

namespace {

constexpr double kCellHeight = static_cast<double>(kSixLinesPerInch);
// The baseline of a character cell: three quarters of a sixth of an inch down.
constexpr double kBaselineTicks = kCellHeight * 3 / 4;

double points(Ticks t) { return static_cast<double>(t) / kPointTicks; }

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// The face at the width that makes each character exactly one column wide,
// and a sixth lower than the face is drawn: a capital then stands about a
// tenth of an inch high, as on the printers, so that lines at 8 or 9 per inch
// (the strip chart) do not run into each other.
void selectTextFace(cairo_t* cr) {
    cairo_select_font_face(cr, "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 12);
    cairo_text_extents_t e;
    cairo_text_extents(cr, "0", &e);
    const double width = e.x_advance > 0 ? 12 * points(kColumnPitch) / e.x_advance : 12;
    cairo_matrix_t m;
    cairo_matrix_init_scale(&m, width, width * 5 / 6);
    cairo_set_font_matrix(cr, &m);
}

void drawDots(cairo_t* cr, const PrintedPage& page) {
    for (const InkArea& a : inkAreas(page))
        cairo_rectangle(cr, points(a.left), points(a.top), points(a.right - a.left), points(a.bottom - a.top));
    cairo_fill(cr);
}

// On a picture the dots' edges are set on the nearest pixel edges, and a dot
// narrower than a pixel still gets one: no dot is lost at a resolution below
// the printer's own, and none is blurred grey.
void drawDotsInPixels(cairo_t* cr, const PrintedPage& page, int dotsPerInch) {
    auto pixel = [dotsPerInch](Ticks t) { return std::round(static_cast<double>(t) * dotsPerInch / kTicksPerInch); };
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    for (const InkArea& a : inkAreas(page)) {
        const double x = pixel(a.left), y = pixel(a.top);
        cairo_rectangle(cr, x, y, std::max(pixel(a.right) - x, 1.0), std::max(pixel(a.bottom) - y, 1.0));
    }
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawText(cairo_t* cr, const std::vector<PrintedText>& text, const SheetSize& sheet) {
    for (const PrintedText& t : text) {
        if (t.code == ' ' || t.x >= sheet.width || t.y >= sheet.height || t.y + kSixLinesPerInch <= 0) continue;
        const char raw = static_cast<char>(t.code);
        const std::string glyph = cp437ToUtf8(std::string_view(&raw, 1));
        cairo_move_to(cr, points(t.x), (static_cast<double>(t.y) + kBaselineTicks) / kPointTicks);
        cairo_show_text(cr, glyph.c_str());
    }
}

// One sheet in points from its top-left corner, ink black; a picture
// (dotsPerInch > 0) has its dots set in whole pixels.
void drawSheet(cairo_t* cr, const PrintedPage& page, int dotsPerInch) {
    cairo_set_source_rgb(cr, 0, 0, 0);
    if (dotsPerInch > 0)
        drawDotsInPixels(cr, page, dotsPerInch);
    else
        drawDots(cr, page);
    drawText(cr, page.text, page.sheet);
}

} // namespace

void writePdf(const std::vector<PrintedPage>& pages, const std::string& path) {
    SafeFileWriter file(path, SafeFileWriter::ExactName{});
    CairoSink sink{file, std::nullopt};
    {
        const SheetSize first = pages.empty() ? kA4Sheet : pages.front().sheet;
        Surface surface(cairo_pdf_surface_create_for_stream(writeToSink, &sink, points(first.width), points(first.height)),
                        cairo_surface_destroy);
        cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "vaprprn");
        Context cr(cairo_create(surface.get()), cairo_destroy);
        selectTextFace(cr.get());
        for (const PrintedPage& page : pages) {
            cairo_pdf_surface_set_size(surface.get(), points(page.sheet.width), points(page.sheet.height));
            drawSheet(cr.get(), page, 0);
            cairo_show_page(cr.get());
            if (sink.failure) break;
        }
        cr.reset();
        cairo_surface_finish(surface.get());
        checkSurface(surface.get(), sink, path);
    }
    file.commit();
}

std::string pngPageName(const std::string& path, std::size_t n) {
    std::string stem = path;
    if (stem.size() > 4) {
        std::string ext = stem.substr(stem.size() - 4);
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (ext == ".png") stem.resize(stem.size() - 4);
    }
    char number[32];
    std::snprintf(number, sizeof number, "-%03zu.png", n);
    return stem + number;
}

void writePngPages(const std::vector<PrintedPage>& pages, const std::string& path, int dotsPerInch) {
    const double scale = dotsPerInch / 72.0;
    // every picture is written out before any old one is replaced, so that a
    // run that fails on a later sheet leaves all the old pictures as they were
    std::vector<std::unique_ptr<SafeFileWriter>> files;
    for (std::size_t n = 0; n < pages.size(); ++n) {
        const std::string name = pngPageName(path, n + 1);
        const int width = static_cast<int>(points(pages[n].sheet.width) * scale + 0.5);
        const int height = static_cast<int>(points(pages[n].sheet.height) * scale + 0.5);
        Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height), cairo_surface_destroy);
        if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
            throw IoError(101, name, cairo_status_to_string(cairo_surface_status(surface.get())));
        {
            Context cr(cairo_create(surface.get()), cairo_destroy);
            cairo_set_source_rgb(cr.get(), 1, 1, 1);
            cairo_paint(cr.get());
            cairo_scale(cr.get(), scale, scale);
            selectTextFace(cr.get());
            drawSheet(cr.get(), pages[n], dotsPerInch);
        }
        auto& file = *files.emplace_back(std::make_unique<SafeFileWriter>(name, SafeFileWriter::ExactName{}));
        CairoSink sink{file, std::nullopt};
        const cairo_status_t status = cairo_surface_write_to_png_stream(surface.get(), writeToSink, &sink);
        if (sink.failure) throw *sink.failure;
        if (status != CAIRO_STATUS_SUCCESS) throw IoError(101, name, cairo_status_to_string(status));
        file.finish();
    }
    for (auto& file : files) file->commit();
    // Only now do the pictures of an earlier, longer printout go, so that a
    // failed run leaves them all.
    for (const std::string& old : stalePngPages(path, pages.size()))
        if (std::remove(old.c_str()) != 0 && errno != ENOENT)
            throw IoError(101, old, std::string("an old picture cannot be removed: ") + std::strerror(errno));
}

std::vector<std::string> stalePngPages(const std::string& path, std::size_t written) {
    // the pictures' common start, "dir/run-", from the name of the first one
    const std::string first = pngPageName(path, 1);
    const std::size_t slash = first.find_last_of('/');
    const std::string directory = slash == std::string::npos ? std::string() : first.substr(0, slash + 1);
    const std::string start = first.substr(directory.size(), first.size() - directory.size() - 7);
    std::vector<std::string> stale;
    for (const std::string& name : listFiles(directory, "png")) {
        if (name.size() <= start.size() + 4 || name.compare(0, start.size(), start) != 0) continue;
        const std::string digits = name.substr(start.size(), name.size() - start.size() - 4);
        if (digits.size() > 9 || !std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); }))
            continue;
        const std::size_t n = std::stoul(digits);
        // exactly the name this writer gives sheet n: not "run-0004.png", nor ".PNG"
        if (n > written && pngPageName(path, n) == directory + name) stale.push_back(directory + name);
    }
    return stale;
}

void releaseDrawingCaches() {
    cairo_debug_reset_static_data();
    FcFini();
}

} // namespace vaprix::vaprprn
