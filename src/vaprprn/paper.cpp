#include "vaprprn/paper.h"
#include <algorithm>
#include <utility>

namespace vaprix::vaprprn {

Paper::Paper(Ticks textBaseline) : textBaseline_(textBaseline), y_(textBaseline) {}

// No command moves the paper back, so every position lies at or below the
// top of form: the sheet is the one the form began on, plus whole sheets.
std::size_t Paper::sheetIndexOf(Ticks fromTopOfForm) const {
    const auto sheets = static_cast<std::size_t>((kTopMargin + fromTopOfForm) / kSheetHeight);
    return sheets >= kMaxSheets - formSheet_ ? kMaxSheets : formSheet_ + sheets;
}

PrintedPage* Paper::sheetAt(Ticks fromTopOfForm, Ticks& onSheet) {
    const std::size_t index = sheetIndexOf(fromTopOfForm);
    if (index >= kMaxSheets) {
        full_ = true;
        return nullptr;
    }
    onSheet = (kTopMargin + fromTopOfForm) % kSheetHeight;
    if (sheets_.size() <= index) sheets_.resize(index + 1);
    return &sheets_[index];
}

void Paper::formFeed() {
    const std::size_t current = sheetIndexOf(y_ - textBaseline_);
    if (current + 1 >= kMaxSheets) {
        full_ = true;
        return;
    }
    ejected_ = std::max(ejected_, current + 1);
    formSheet_ = current + 1;
    x_ = 0;
    y_ = textBaseline_;
}

void Paper::printCharacter(std::uint8_t code) {
    Ticks top = 0;
    if (PrintedPage* sheet = sheetAt(y_ - textBaseline_, top)) sheet->text.push_back({kLeftMargin + x_, top, code});
    x_ += kColumnPitch;
}

void Paper::printDots(DotBlock block) {
    if (block.width <= 0 || block.height <= 0) return;
    block.left += kLeftMargin;
    // The common case: the whole block on one sheet.
    Ticks top = 0;
    const Ticks bottom = block.top + (block.height - 1) * block.pitchY;
    if (sheetIndexOf(block.top) == sheetIndexOf(bottom)) {
        if (PrintedPage* sheet = sheetAt(block.top, top)) {
            block.top = top;
            sheet->dots.push_back(std::move(block));
        }
        return;
    }
    // Across a perforation: one piece per sheet, each of whole rows.
    const std::size_t stride = block.stride();
    int first = 0;
    while (first < block.height) {
        const std::size_t index = sheetIndexOf(block.top + first * block.pitchY);
        int end = first + 1;
        while (end < block.height && sheetIndexOf(block.top + end * block.pitchY) == index) ++end;
        if (PrintedPage* sheet = sheetAt(block.top + first * block.pitchY, top)) {
            DotBlock piece = block;
            piece.top = top;
            piece.height = end - first;
            piece.bits.assign(block.bits.begin() + static_cast<std::ptrdiff_t>(first * stride),
                              block.bits.begin() + static_cast<std::ptrdiff_t>(end * stride));
            sheet->dots.push_back(std::move(piece));
        }
        first = end;
    }
}

std::vector<PrintedPage> Paper::takeSheets() {
    sheets_.resize(std::max<std::size_t>({sheets_.size(), ejected_, 1}));
    return std::move(sheets_);
}

} // namespace vaprix::vaprprn
