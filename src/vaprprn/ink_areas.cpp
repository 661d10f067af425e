/*
 * Cuts each dot row into horizontal runs, sorts them so that runs with equal edges follow one
 * another downwards, then merges neighbours in one pass into tall rectangles.
 */
#include "vaprprn/ink_areas.h"
#include <algorithm>
#include <tuple>

namespace vaprix::vaprprn {

namespace {

struct Run {
    InkArea area;
    Ticks pitchY;
};

void addRuns(const DotBlock& block, const SheetSize& sheet, std::vector<Run>& runs) {
    for (int r = 0; r < block.height; ++r) {
        const Ticks top = block.top + r * block.pitchY;
        if (top >= sheet.height || top + block.pitchY <= 0) continue;
        int c = 0;
        while (c < block.width) {
            if (!block.dot(c, r)) {
                ++c;
                continue;
            }
            const int from = c;
            while (c < block.width && block.dot(c, r)) ++c;
            const Ticks left = block.left + from * block.pitchX;
            // Later runs of the row start further right still, so the row is done.
            if (left >= sheet.width) break;
            const Ticks right = std::min(block.left + c * block.pitchX, sheet.width);
            runs.push_back({{left, top, right, top + block.pitchY}, block.pitchY});
        }
    }
}

} // namespace

std::vector<InkArea> inkAreas(const PrintedPage& page) {
    std::vector<Run> runs;
    for (const DotBlock& block : page.dots) addRuns(block, page.sheet, runs);
    // Without this order the pass below, which compares a run only with the last area, would miss
    // joins.
    std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) {
        return std::tie(a.area.left, a.area.right, a.area.top) < std::tie(b.area.left, b.area.right, b.area.top);
    });
    std::vector<InkArea> areas;
    Ticks lastPitch = 0;
    for (const Run& run : runs) {
        if (!areas.empty()) {
            InkArea& last = areas.back();
            // With pitches 80 and 40 a gap of up to 5 is bridged.
            const Ticks join = std::min(lastPitch, run.pitchY) / 8;
            if (last.left == run.area.left && last.right == run.area.right && run.area.top <= last.bottom + join) {
                // The maximum keeps an overlapping, shorter run from shrinking the area.
                last.bottom = std::max(last.bottom, run.area.bottom);
                continue;
            }
        }
        areas.push_back(run.area);
        lastPitch = run.pitchY;
    }
    return areas;
}

} // namespace vaprix::vaprprn
