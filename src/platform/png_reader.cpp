#include "platform/png_reader.h"
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <png.h>

namespace vaprix {

namespace {
constexpr int kLargestSide = 1 << 14;

// As in the writer: the frame with setjmp holds only plain data. The row
// buffer is set after setjmp, so it is volatile: a jump out of reading a
// damaged row must still see it to free it.
bool readGrey(std::FILE* file, MonoPicture& picture, char* why, std::size_t whySize) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) {
        std::snprintf(why, whySize, "out of memory");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    png_bytep volatile row = nullptr;
    if (!info || setjmp(png_jmpbuf(png))) {
        png_free(png, row);
        png_destroy_read_struct(&png, &info, nullptr);
        std::snprintf(why, whySize, "not a readable PNG file");
        return false;
    }
    png_init_io(png, file);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) png_error(png, "size");
    // every colour type becomes 8-bit grey without alpha
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_strip_alpha(png);
    png_set_rgb_to_gray_fixed(png, 1, -1, -1);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != width) png_error(png, "layout");
    row = static_cast<png_bytep>(png_malloc(png, width));
    picture.width = static_cast<int>(width);
    picture.height = static_cast<int>(height);
    picture.lit.assign(static_cast<std::size_t>(width) * height, 0);
    for (png_uint_32 q = 0; q < height; ++q) {
        png_read_row(png, row, nullptr);
        for (png_uint_32 x = 0; x < width; ++x) picture.lit[q * width + x] = row[x] >= 128 ? 1 : 0;
    }
    png_free(png, row);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}
} // namespace

bool readMonoPng(const std::string& path, MonoPicture& picture, std::string& why) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        why = std::strerror(errno);
        return false;
    }
    char text[128] = "";
    const bool ok = readGrey(file, picture, text, sizeof text);
    std::fclose(file);
    if (!ok) why = text;
    return ok;
}

} // namespace vaprix
