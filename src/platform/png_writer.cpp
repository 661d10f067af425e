/*
 * Turns packed one-bit rows into a greyscale PNG held in a string, then passes the finished bytes
 * to SafeFileWriter and commits them. Bad dimensions or a libpng failure throw before the writer
 * for the path is made.
 */
#include "platform/png_writer.h"
#include "platform/files.h"
#include "platform/io_error.h"
#include <png.h>

namespace vaprix {

namespace {

void append(png_structp png, png_bytep data, png_size_t size) {
    auto* bytes = static_cast<std::string*>(png_get_io_ptr(png));
    bytes->append(reinterpret_cast<const char*>(data), size);
}
// A string has nothing to flush, but libpng given a null flush function would use its default,
// which treats the io pointer as a FILE*.
void noFlush(png_structp) {}

// The file's bytes, made in memory. libpng reports errors by longjmp;
// nothing with a destructor lives in the frame that calls setjmp, so the
// jump leaves nothing behind. Returns false when libpng fails.
bool encode(std::string& bytes, int width, int height, const std::uint8_t* rows, std::size_t rowBytes) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // A null info skips setjmp and shares the cleanup that a later libpng error jumps to.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &bytes, append, noFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 1,
                 PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Widened before multiplying, so the row offset is not computed in int.
    for (int q = 0; q < height; ++q) png_write_row(png, rows + static_cast<std::size_t>(q) * rowBytes);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

void writeMonoPng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rows) {
    // Rounded up to whole bytes: width 640 gives 80, 641 gives 81.
    const std::size_t rowBytes = static_cast<std::size_t>(width + 7) / 8;
    // Surplus bytes in rows are accepted and ignored.
    if (width <= 0 || height <= 0 || rows.size() < rowBytes * static_cast<std::size_t>(height))
        throw IoError(101, path, "the picture is empty");
    std::string bytes;
    if (!encode(bytes, width, height, rows.data(), rowBytes)) throw IoError(101, path, "libpng could not make it");
    SafeFileWriter file(path, SafeFileWriter::ExactName{});
    file.write(bytes);
    file.commit();
}

} // namespace vaprix
