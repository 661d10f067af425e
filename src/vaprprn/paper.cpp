/*
 * Turns the reader's print position and dot blocks into marks on separate sheets, in ticks from
 * each sheet's own top edge. Positions arrive measured from the top of the current form;
 * characters and dots alike are mapped to a sheet, charged against the memory limits and only then
 * stored. Reaching the sheet limit or the overall memory limit sets the full state with its
 * reason, while a single sheet at its limit only leaves a notice. The sheets are handed over once,
 * at the end.
 */
#include "vaprprn/paper.h"
#include <algorithm>
#include <utility>

namespace vaprix::vaprprn {

namespace {

constexpr std::size_t kMegabyte = std::size_t{1} << 20;

std::size_t bytesOf(const DotBlock& b) { return sizeof(DotBlock) + b.bits.size(); }

std::string sizeText(std::size_t bytes) {
    // Whole units, rounded down: 1048576 bytes read as "1 MB", 1048575 as "1023 kB".
    return bytes >= kMegabyte ? std::to_string(bytes / kMegabyte) + " MB" : std::to_string(bytes / 1024) + " kB";
}

// The block cut to its first `width` columns.
void narrow(DotBlock& b, int width) {
    // stride() follows width, so the old stride has to be read before the width changes.
    const std::size_t from = b.stride();
    b.width = width;
    const std::size_t to = b.stride();
    std::vector<std::uint8_t> bits(to * static_cast<std::size_t>(b.height));
    for (int r = 0; r < b.height; ++r)
        std::copy_n(b.bits.begin() + static_cast<std::ptrdiff_t>(r * from), to,
                    bits.begin() + static_cast<std::ptrdiff_t>(r * to));
    // Clears the padding bits, which still hold dots of the columns cut off. For width 13, 0xFF00
    // >> 5 ends in 0xF8, keeping the five leftmost bits of the last byte.
    if (width % 8 != 0)
        for (int r = 0; r < b.height; ++r)
            bits[static_cast<std::size_t>(r) * to + to - 1] &= static_cast<std::uint8_t>(0xFF00 >> (width % 8));
    b.bits = std::move(bits);
}

} // namespace

Paper::Paper(Ticks textBaseline, SheetSize sheet, PaperLimits limits)
    : textBaseline_(textBaseline), sheet_(sheet), limits_(limits), y_(textBaseline) {}

// No command moves the paper back, so every position lies at or below the
// top of form: the sheet is the one the form began on, plus whole sheets.
std::size_t Paper::sheetIndexOf(Ticks fromTopOfForm) const {
    const auto sheets = static_cast<std::size_t>((kTopMargin + fromTopOfForm) / sheet_.height);
    // Saturates at kMaxSheets, which stands for "past the end". The subtraction cannot wrap,
    // because formFeed() keeps formSheet_ below kMaxSheets.
    return sheets >= kMaxSheets - formSheet_ ? kMaxSheets : formSheet_ + sheets;
}

PrintedPage* Paper::sheetAt(Ticks fromTopOfForm, Ticks& onSheet, std::size_t& index) {
    index = sheetIndexOf(fromTopOfForm);
    if (index >= kMaxSheets) {
        full_ = true;
        why_ = "the stream runs on past " + std::to_string(kMaxSheets) + " sheets; the rest is not shown";
        return nullptr;
    }
    onSheet = (kTopMargin + fromTopOfForm) % sheet_.height;
    // Growing the vector may move the sheets, so a pointer returned earlier must not be used after
    // another call.
    if (sheets_.size() <= index) sheets_.resize(index + 1);
    return &sheets_[index];
}

// Charges nothing unless both limits allow it, so a refused mark leaves the counts as they were
// and a smaller one may still fit.
bool Paper::keep(std::size_t index, std::size_t bytes) {
    if (kept_ + bytes > limits_.onAllSheets) {
        full_ = true;
        why_ = "the sheets hold more than " + sizeText(limits_.onAllSheets) +
               " of characters and dots; the rest is not shown";
        return false;
    }
    if (sheetKept_.size() <= index) {
        sheetKept_.resize(index + 1, 0);
        sheetFullTold_.resize(index + 1, false);
    }
    if (sheetKept_[index] + bytes > limits_.onASheet) {
        if (!sheetFullTold_[index]) {
            sheetFullTold_[index] = true;
            notice_ = "sheet " + std::to_string(index + 1) + " holds more than " + sizeText(limits_.onASheet) +
                      " of characters and dots; the rest of what is printed on it is not shown";
        }
        return false;
    }
    sheetKept_[index] += bytes;
    kept_ += bytes;
    return true;
}

void Paper::formFeed() {
    const std::size_t current = sheetIndexOf(y_ - textBaseline_);
    // The last permitted sheet cannot be ejected, as the next form would have no sheet to begin
    // on.
    if (current + 1 >= kMaxSheets) {
        full_ = true;
        why_ = "the stream runs on past " + std::to_string(kMaxSheets) + " sheets; the rest is not shown";
        return;
    }
    ejected_ = std::max(ejected_, current + 1);
    formSheet_ = current + 1;
    x_ = 0;
    y_ = textBaseline_;
}

void Paper::printCharacter(std::uint8_t code) {
    Ticks top = 0;
    std::size_t index = 0;
    const Ticks left = kLeftMargin + x_;
    // The position moves on even for a character that is not kept, so later ones stay in their
    // columns.
    x_ += kColumnPitch;
    if (left >= sheet_.width) return;
    const Ticks fromTopOfForm = y_ - textBaseline_;
    PrintedPage* sheet = sheetAt(fromTopOfForm, top, index);
    if (!sheet) return;
    if (keep(index, sizeof(PrintedText))) sheet->text.push_back({left, top, code});
    // A line across the perforation is printed on both sheets, each showing
    // its part; else the line would be on neither where it does not fit.
    const Ticks below = top + kSixLinesPerInch - sheet_.height;
    // On A4 a cell at top 250000 reaches 1033 ticks past the edge; its second mark gets y = 250000
    // - 252567 = -2567, leaving just that lower part on the next sheet.
    if (below <= 0) return;
    Ticks nextTop = 0;
    std::size_t next = 0;
    if (PrintedPage* lower = sheetAt(fromTopOfForm + (sheet_.height - top), nextTop, next))
        if (keep(next, sizeof(PrintedText))) lower->text.push_back({left, top - sheet_.height, code});
}

void Paper::printDots(DotBlock block) {
    if (block.width <= 0 || block.height <= 0) return;
    block.left += kLeftMargin;
    if (block.left >= sheet_.width) return;
    // Rounded up, so a column partly on the sheet stays: on A4 from the left margin at pitch 360,
    // 173183 ticks give 482 columns.
    const Ticks visible = (sheet_.width - block.left + block.pitchX - 1) / block.pitchX;
    if (block.width > visible) narrow(block, static_cast<int>(visible));
    // The common case: the whole block on one sheet.
    const Ticks bottom = block.top + (block.height - 1) * block.pitchY;
    if (sheetIndexOf(block.top) == sheetIndexOf(bottom)) return storeDots(std::move(block));
    // Across a perforation: one piece per sheet, each of whole rows.
    const std::size_t stride = block.stride();
    int first = 0;
    while (first < block.height && !full_) {
        const std::size_t index = sheetIndexOf(block.top + first * block.pitchY);
        // A row belongs to the sheet its top lies on; starting at first + 1 makes every piece at
        // least one row.
        int end = first + 1;
        while (end < block.height && sheetIndexOf(block.top + end * block.pitchY) == index) ++end;
        DotBlock piece = block;
        piece.top = block.top + first * block.pitchY;
        piece.height = end - first;
        piece.bits.assign(block.bits.begin() + static_cast<std::ptrdiff_t>(first * stride),
                          block.bits.begin() + static_cast<std::ptrdiff_t>(end * stride));
        storeDots(std::move(piece));
        first = end;
    }
}

// A block on one sheet, its top from the top of form.
void Paper::storeDots(DotBlock block) {
    Ticks top = 0;
    std::size_t index = 0;
    if (PrintedPage* sheet = sheetAt(block.top, top, index)) {
        if (!keep(index, bytesOf(block))) return;
        block.top = top;
        sheet->dots.push_back(std::move(block));
    }
}

std::vector<PrintedPage> Paper::takeSheets() {
    // Adds blank sheets for those ejected without print, and one for an empty stream.
    sheets_.resize(std::max<std::size_t>({sheets_.size(), ejected_, 1}));
    for (PrintedPage& sheet : sheets_) sheet.sheet = sheet_;
    return std::move(sheets_);
}

} // namespace vaprix::vaprprn
