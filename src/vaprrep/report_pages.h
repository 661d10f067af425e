#pragma once
// The report's pages: its blocks (title, tables, figures, texts) laid out on
// pages first, so that every page can say "page N of M", then drawn.
#include "vaprrep/figures.h"
#include "vaprrep/results.h"

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace vaprix::vaprrep {

struct Paper {
    double width = 595, height = 842;   // points; A4
};

struct Block {
    double height = 0;
    bool keepWithNext = false;          // a heading stays with what follows it
    std::function<void(cairo_t*, double width)> draw;   // from its top-left corner
};

struct PlacedBlock {
    const Block* block;
    double top;
};
using Page = std::vector<PlacedBlock>;

class Report {
public:
    // periods: the Glaser diagrams' periods (the one of most condensation first)
    Report(const Results& r, const Paper& paper, const std::vector<int>& periods);
    const std::vector<Page>& pages() const { return pages_; }
    const std::vector<Figure>& figures() const { return figures_; }
    // One page, with the report's first heading line on top and "page N of M" below.
    void drawPage(cairo_t* cr, std::size_t index) const;
    double contentWidth() const { return paper_.width - 2 * kMargin; }

    static constexpr double kMargin = 50;
private:
    void build(const std::vector<int>& periods);
    void layOut();
    void add(Block b) { blocks_.push_back(std::move(b)); }
    void heading(const std::string& text);
    void paragraph(const std::string& text, double size = 9);
    void figure(const Figure& f);

    const Results& results_;
    Paper paper_;
    std::vector<Block> blocks_;
    std::vector<Figure> figures_;
    std::vector<Page> pages_;
};

// The summary's conclusion about the water held, in words.
std::string conclusionText(const Results& r);

} // namespace vaprix::vaprrep
