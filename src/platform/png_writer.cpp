/*
 * Writes packed one-bit rows as a greyscale PNG. The outer function checks the sizes and owns the
 * file, the inner one runs libpng and turns its errors into a text. An empty result means success;
 * any failure after the file is opened removes it, so no partial picture stays behind.
 */
#include "platform/png_writer.h"
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <png.h>

namespace vaprix {

namespace {
// libpng reports errors by longjmp; nothing with a destructor lives in the
// frame that calls setjmp, so the jump leaves nothing behind.
bool writeRows(std::FILE* file, int width, int height, const std::uint8_t* rows, std::size_t rowBytes,
               char* why, std::size_t whySize) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) {
        std::snprintf(why, whySize, "out of memory");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    // A libpng error in any call below comes back here with setjmp nonzero. Both pointers are set
    // before setjmp and not changed until the cleanup, so they still hold their values after the
    // jump.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::snprintf(why, whySize, "libpng could not write it");
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 1,
                 PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int q = 0; q < height; ++q) png_write_row(png, rows + static_cast<std::size_t>(q) * rowBytes);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}
} // namespace

std::string writeMonoPng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rows) {
    // Rows are padded to whole bytes: a width of 10 takes 17 / 8 = 2 bytes.
    const std::size_t rowBytes = static_cast<std::size_t>(width + 7) / 8;
    if (width <= 0 || height <= 0 || rows.size() < rowBytes * static_cast<std::size_t>(height))
        return "the picture is empty";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return std::strerror(errno);
    char why[128] = "";
    bool ok = writeRows(file, width, height, rows.data(), rowBytes, why, sizeof why);
    // Closing flushes buffered bytes, so a full disk may show only here; an earlier libpng reason
    // is kept.
    if (std::fclose(file) != 0 && ok) {
        ok = false;
        std::snprintf(why, sizeof why, "%s", std::strerror(errno));
    }
    if (!ok) std::remove(path.c_str());
    return ok ? std::string() : std::string(why);
}

} // namespace vaprix
