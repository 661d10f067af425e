#pragma once
// The sheets drawn with cairo: one PDF of a page per sheet, or one PNG
// picture per sheet. Dots are filled cells of their pitch; characters are
// set in a monospaced face at 10 per inch. A file replaces an old one only
// when it is complete.
#include "vaprprn/printed_page.h"
#include <string>
#include <vector>

namespace vaprix::vaprprn {

inline constexpr int kDefaultPngResolution = 300;
inline constexpr int kLowestPngResolution = 50;
inline constexpr int kHighestPngResolution = 600;

// Throws IoError when the file cannot be written.
void writePdf(const std::vector<PrintedPage>& pages, const std::string& path);

// The file of sheet n (1-based): the path with "-001", "-002", ... before
// its ".png" (added when the path has none).
std::string pngPageName(const std::string& path, std::size_t n);
// Writes every sheet at the given resolution; the old pictures are replaced
// only when all the new ones are complete. Then the pictures of an earlier,
// longer printout under the same name (the sheets past the last one written)
// are removed, so that the folder holds this printout alone. Throws IoError.
void writePngPages(const std::vector<PrintedPage>& pages, const std::string& path, int dotsPerInch);
// The pictures under the name of sheets above `written` that are there.
std::vector<std::string> stalePngPages(const std::string& path, std::size_t written);

// Gives back the font caches cairo keeps for the whole process, so that a
// leak checker at its end sees nothing left over. Call after the last drawing.
void releaseDrawingCaches();

} // namespace vaprix::vaprprn
