#include "forms/material_pick.h"
#include "ui/screen_helpers.h"
#include "forms/questions.h"
#include "model/types.h"

namespace vaprix {

namespace {

constexpr int kPerPage = 30, kPerRow = 5, kEntryWidth = 16;
constexpr int kListFirstLine = 20, kListLastLine = 25;

// Entries are numbered from 1 in catalogue order.
class PickList {
public:
    PickList(InputKit& kit, const std::vector<std::string>& names) : kit_(kit), names_(names) {}

    std::string run() {
        showPrompt(kit_, kMsgPickListPrompt);
        showPage();
        for (;;) {
            showEntry(current_, true);
            KeyPair key = readKeyPair(kit_.console);
            // A key pair of two zeros ends the list without a choice. The result is then empty, as
            // it is for Enter on an empty list.
            if (key.character == 0 && key.extended == 0) return finish({});
            if (key.character == kKeyEnter)
                return finish(count() > 0 ? names_[current_ - 1].substr(0, kNameLength) : std::string());
            if (key.character == 0 && count() > 0) {
                // The highlight is taken off first, because move() changes current_ and may draw
                // another page; the top of the loop highlights the new entry.
                showEntry(current_, false);
                move(key.extended);
            }
        }
    }

private:
    int count() const { return static_cast<int>(names_.size()); }
    int firstOfPage() const { return (page_ - 1) * kPerPage + 1; }
    // With 65 names page 3 ends at 65, not 90. With no names this gives 0, and showPage() draws
    // nothing.
    int lastOfPage() const { return std::min(page_ * kPerPage, count()); }

    void move(int code) {
        switch (code) {
        case scan::Left: if (current_ > firstOfPage()) --current_; break;
        case scan::Right: if (current_ < lastOfPage()) ++current_; break;
        case scan::Up: if (current_ - kPerRow >= firstOfPage()) current_ -= kPerRow; break;
        case scan::Down: if (current_ + kPerRow <= lastOfPage()) current_ += kPerRow; break;
        case scan::Home: current_ = firstOfPage(); break;
        case scan::End: current_ = lastOfPage(); break;
        case scan::PgUp:
            // A page before the current one is full, so the cursor keeps its place without a limit
            // check.
            if (page_ > 1) { --page_; current_ -= kPerPage; showPage(); }
            break;
        case scan::PgDn:
            if (count() > page_ * kPerPage) {
                ++page_;
                // The last page may be short: with 65 names, PgDn from entry 50 would reach 80 and
                // stops at 65.
                current_ = std::min(current_ + kPerPage, count());
                showPage();
            }
            break;
        default: break;
        }
    }

    void showPage() {
        clearLines(kit_.console, kListFirstLine, kListLastLine);
        for (int i = firstOfPage(); i <= lastOfPage(); ++i) showEntry(i, false);
    }

    void showEntry(int i, bool highlighted) {
        // current_ starts at 1 even when there are no names; this keeps run() and finish() from
        // reading past an empty list.
        if (i < 1 || i > count()) return;
        int k = (i - 1) % kPerPage;
        kit_.console.gotoXY(1 + kEntryWidth * (k % kPerRow), kListFirstLine + k / kPerRow);
        if (highlighted) kit_.console.highlightColours();
        kit_.console.write(std::string_view(names_[i - 1]).substr(0, kNameLength));
        kit_.console.normalColours();
    }

    std::string finish(std::string name) {
        showEntry(current_, false);
        clearLines(kit_.console, kPromptLine, kListLastLine);
        return name;
    }

    InputKit& kit_;
    const std::vector<std::string>& names_;
    int page_ = 1, current_ = 1;
};

} // namespace

std::string pickMaterialName(InputKit& kit, const std::vector<std::string>& names, SoftKeyBar& softKeys) {
    std::string name = PickList(kit, names).run();
    softKeys.showSoftKeys();
    return name;
}

} // namespace vaprix
