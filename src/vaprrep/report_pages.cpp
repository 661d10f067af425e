/*
 * Turns the results of a run into pages in two passes. build() appends blocks in reading order,
 * each a height with a function that draws it, and layOut() then stacks them onto pages by their
 * heights alone. Nothing is painted until drawPage() moves the origin to a block and calls its
 * function. The functions therefore run long after build() has returned and carry copies of the
 * text they need. Pages point into the list of blocks, so no block may be added after the layout.
 */
#include "vaprrep/report_pages.h"

#include "vaprrep/drawing.h"
#include "vaprrep/results.h"
#include "platform/version.h"
#include "engine/moisture_balance.h"
#include "engine/working_state.h"
#include "platform/cp437.h"
#include "reports/run_assessment.h"
#include "ui/text_helpers.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace vaprix::vaprrep {

namespace {

// Serves both as the height of a row's block and as the place of the rule under it, so that rows
// follow each other without gaps.
constexpr double kRowHeight = 11;
constexpr double kTableFace = 7.5;

// Widths are fixed, in points. A change to one moves the columns to its right and the end of the
// rule; those of the layer table add up to 495.
struct Column {
    std::string title;
    double width;
    Align align;
};

std::string utf8(std::string cp437) {
    trimBoth(cp437);
    return cp437ToUtf8(cp437);
}

// A face-sized context for measuring text while laying out.
struct Measure {
    // One pixel is enough, since text is only measured. The surface is declared before the context
    // because members are initialised in that order and the context is made from it.
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface{
        cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1), cairo_surface_destroy};
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr{cairo_create(surface.get()), cairo_destroy};
};

// Fills each line with as many words as fit. Runs of spaces count as one, a word wider than the
// line stands alone uncut, and an empty text gives no lines. Going byte by byte does not split a
// character, as a space byte never occurs inside a longer UTF-8 character.
std::vector<std::string> wrapped(const std::string& text, double size, double width) {
    Measure m;
    setFace(m.cr.get(), size);
    std::vector<std::string> lines;
    std::string line, word;
    auto flush = [&] {
        if (word.empty()) return;
        const std::string longer = line.empty() ? word : line + " " + word;
        // The test for an empty line keeps a first word that is too wide from pushing out a blank
        // line before it.
        if (!line.empty() && textWidth(m.cr.get(), longer) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
        word.clear();
    };
    for (char c : text) {
        if (c == ' ') flush();
        else word += c;
    }
    // The last word has no space after it, so it is still waiting here.
    flush();
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// Numbers of the tables: a count of decimals by unit.
int decimalsOf(const std::string& unit) {
    if (unit == "kg/m2") return 4;
    if (unit == "C") return 2;
    if (unit == "d") return 0;
    return 3;
}

bool isNumber(const std::string& s) {
    if (s.empty()) return false;
    char* end = nullptr;
    std::strtod(s.c_str(), &end);
    // The whole text must be used up: "12" is a number, "12 mm" is not. An empty text has to be
    // turned away earlier, since it would pass this test.
    return *end == '\0';
}

// For display only. decimalsOf() compares the plain spelling, so it must be given the unit before
// this conversion.
std::string unitText(const std::string& unit) {
    if (unit == "C") return "°C";
    if (unit == "kg/m2") return "kg/m²";
    if (unit == "W/m2K") return "W/(m²K)";
    if (unit == "m2K/W") return "m²K/W";
    return unit;
}

// A figure at the decimals of its unit; a whole number without a unit (an
// edition, a side) and a text as they stand.
std::string shownValue(const AssessmentRow& a) {
    if (!isNumber(a.value)) return a.value;
    // Without a unit "2" stays "2", while "0.75" has a point and becomes "0.750"; "2" with the
    // unit C becomes "2.00".
    if (a.unit.empty() && a.value.find_first_of(".eE") == std::string::npos) return a.value;
    return fixed(std::strtod(a.value.c_str(), nullptr), decimalsOf(a.unit));
}

} // namespace

// Puts the summary rows through a RunAssessment in their order and words what it finds: the
// largest amounts with their places, the state at the end of the last year and the comparison from
// year to year.
std::string conclusionText(const Results& r) {
    RunState state;
    // The comparison needs the water held before the first step, which comes from the construction
    // and not from the summary.
    initRunState(state, r.construction);
    RunAssessment a;
    a.start({state.totalW, state.totalWi});
    const int periods = r.boundary.P, steps = r.boundary.NS;
    // The fourth argument marks the end of a year, the last step of the last period: with 12
    // periods of 10 steps that is period 12, step 10.
    for (const SummaryRow& s : r.summary)
        a.record(s.year, s.period, s.step, s.period == periods && s.step == steps, {s.W, s.Wi});
    std::string text;
    auto at = [&](const StepPlace& p) {
        // The range is tested before the look-up, so a place without a valid period gets an empty
        // name instead of reading outside the array.
        const std::string name = p.period >= 1 && p.period <= kMaxPeriods ? utf8(r.boundary.periods[p.period].name) : "";
        return "year " + std::to_string(p.year) + ", period " + std::to_string(p.period) + " " + name + ", step " +
               std::to_string(p.step);
    };
    if (a.largestW() <= 0 && a.largestWi() <= 0) {
        text = "No water is held at any step of the run. ";
    } else {
        text = "The most water held in the layers is W = " + fixed(a.largestW(), 4) + " kg/m²";
        // A place is named only for an amount above zero; a largest value of zero was not reached
        // at a step worth naming.
        if (a.largestW() > 0) text += " (" + at(a.largestWAt()) + ")";
        text += "; on the interfaces Wi = " + fixed(a.largestWi(), 4) + " kg/m²";
        if (a.largestWi() > 0) text += " (" + at(a.largestWiAt()) + ")";
        text += ". ";
    }
    text += "At the end of the last year W = " + fixed(a.endOfLastYear().W, 4) + " kg/m² and Wi = " +
            fixed(a.endOfLastYear().Wi, 4) + " kg/m². ";
    switch (a.yearToYear()) {
    case YearToYear::DriesOut:
        text += "Conclusion: the construction dries out each year, no water is left from one year to the next.";
        break;
    case YearToYear::HeldAllYear:
        text += "Conclusion: water is held all year, but it does not build up from one year to the next.";
        break;
    case YearToYear::Accumulates:
        text += "Conclusion: water accumulates from year to year; the construction does not dry out.";
        break;
    case YearToYear::OneYearCannotTell:
        text += "Conclusion: the run ends wetter than it started; a run of two or more years tells whether water "
                "accumulates.";
        break;
    }
    return text;
}

Report::Report(const Results& r, const Paper& paper, const std::vector<int>& periods) : results_(r), paper_(paper) {
    // The order is fixed: layOut() takes the addresses of blocks, and one more added afterwards
    // could move them all.
    build(periods);
    layOut();
}

void Report::heading(const std::string& text) {
    // The flag keeps the heading on the page of the block that follows it. The text is copied into
    // the function, as the caller's string may be gone when the page is drawn.
    add({24, true, [text](cairo_t* cr, double) {
             setFace(cr, 13, true);
             cairo_set_source_rgb(cr, 0, 0, 0);
             showText(cr, 0, 16, text);
         }});
}

void Report::paragraph(const std::string& text, double size) {
    // Each line is a block of its own, so a paragraph can run over to the next page. At size 10 a
    // line takes 14 points.
    for (const std::string& line : wrapped(text, size, contentWidth()))
        add({size * 1.4, false, [line, size](cairo_t* cr, double) {
                 setFace(cr, size);
                 cairo_set_source_rgb(cr, 0, 0, 0);
                 showText(cr, 0, size, line);
             }});
    // An empty block as the gap after the paragraph.
    add({4, false, [](cairo_t*, double) {}});
}

void Report::figure(const Figure& f) {
    figures_.push_back(f);
    const Results& r = results_;
    // The 8 points are the gap below the figure. The figure is copied, since callers pass a
    // temporary, but the results are held by reference and must live as long as the blocks.
    add({f.height + 8, false, [f, &r](cairo_t* cr, double) {
             cairo_save(cr);
             f.draw(cr, r, f);
             cairo_restore(cr);
         }});
}

namespace {

// A table: its head row and its rows, one block each so that a long table
// goes on over pages.
void table(std::vector<Block>& out, const std::vector<Column>& columns, const std::vector<std::vector<std::string>>& rows) {
    // Returns the function that draws one row. Columns and cells are copied into it, because the
    // vectors in build() no longer exist when it runs.
    auto row = [columns](std::vector<std::string> cells, bool head) {
        return [columns, cells, head](cairo_t* cr, double) {
            setFace(cr, kTableFace, head);
            cairo_set_source_rgb(cr, 0, 0, 0);
            double x = 0;
            // Stops at the shorter of the two lists, so a row with too few cells is drawn as far
            // as it goes, and the rule ends there as well.
            for (std::size_t i = 0; i < columns.size() && i < cells.size(); ++i) {
                const Column& c = columns[i];
                // Right-aligned text ends 4 points before the column's edge, so that it does not
                // touch the next column: a column of 42 starting at 110 ends its text at 148.
                const double at = c.align == Align::Left ? x : c.align == Align::Right ? x + c.width - 4 : x + c.width / 2;
                showText(cr, at, kRowHeight - 3, cells[i], c.align);
                x += c.width;
            }
            setStroke(cr, Stroke::Solid, head ? 0.6 : 0.2);
            cairo_move_to(cr, 0, kRowHeight);
            cairo_line_to(cr, x, kRowHeight);
            cairo_stroke(cr);
        };
    };
    std::vector<std::string> titles;
    for (const Column& c : columns) titles.push_back(c.title);
    // The head row stays with the first row below it. It is a single block, so a table that goes
    // on over a page does not repeat it.
    out.push_back({kRowHeight, true, row(titles, true)});
    for (const auto& cells : rows) out.push_back({kRowHeight, false, row(cells, false)});
    out.push_back({6, false, [](cairo_t*, double) {}});
}

} // namespace

void Report::build(const std::vector<int>& periods) {
    const Results& r = results_;
    const Construction& c = r.construction;
    const BoundaryConditions& b = r.boundary;

    // the title block
    add({30, false, [](cairo_t* cr, double) {
             setFace(cr, 18, true);
             cairo_set_source_rgb(cr, 0, 0, 0);
             showText(cr, 0, 20, "Moisture report of a VAPRIX run");
         }});
    // Heading lines left blank are skipped and leave no gap.
    for (int line = 1; line <= 6; ++line) {
        const std::string& text = r.input("heading_" + std::to_string(line));
        if (!text.empty()) paragraph(text, 10);
    }
    std::vector<std::vector<std::string>> files{
        {"Construction", r.input("construction_file"), r.input("construction_comment")},
        {"Boundary conditions", r.input("boundary_file"), r.input("boundary_comment")},
        {"Report heading", r.input("heading_file"), ""},
        {"Results folder", r.folder, ""},
        {"Run", r.runDate, r.input("years") + " year(s), " + r.input("periods") + " periods, " +
                               r.input("steps_per_period") + " steps a period, " + r.input("steps") + " steps, " +
                               r.input("run_kind")},
        {"Program", "VAPRIX " + std::string(kVersion), "report by vaprrep"}};
    table(blocks_, {{"", 95, Align::Left}, {"file", 150, Align::Left}, {"comment", 250, Align::Left}}, files);

    // the construction
    heading("Construction");
    std::vector<std::vector<std::string>> layers;
    // The two surfaces enclose the layers as the first and last rows. They have only an sd and a
    // resistance; the empty cells keep these under the right titles.
    layers.push_back({"", utf8(c.left.name) + " surface", "", "", "", fixed(c.left.MD, 4), fixed(c.left.Rs, 3), ""});
    for (int i = 1; i <= c.N; ++i) {
        const Layer& l = c.layers[i];
        std::string capillary = l.CP > 0.5 ? "yes" : "no";
        // WC and WM are shown together as soon as one of them is given. A storing layer with WC
        // 150, WM 400 and WA 2 reads "yes, WC 150, WM 400, WA 2.0".
        if (l.CP > 0.5 && (l.WC != NOT_GIVEN || l.WM != NOT_GIVEN))
            capillary += ", WC " + fixed(l.WC, 0) + ", WM " + fixed(l.WM, 0);
        if (l.CP > 0.5 && l.WA > 0) capillary += ", WA " + fixed(l.WA, 1);
        layers.push_back({std::to_string(i), utf8(c.layerNames[i]), fixed(l.DI, 3), fixed(l.LA, 3), fixed(l.MU, 1),
                          fixed(l.MD, 3), fixed(l.RE, 3), capillary});
    }
    layers.push_back({"", utf8(c.right.name) + " surface", "", "", "", fixed(c.right.MD, 4), fixed(c.right.Rs, 3), ""});
    table(blocks_,
          {{"No", 20, Align::Left},
           {"layer", 90, Align::Left},
           {"d [m]", 42, Align::Right},
           {"λ [W/(m·K)]", 55, Align::Right},
           {"μ [-]", 48, Align::Right},
           {"sd = μ·d [m]", 60, Align::Right},
           {"R [m²K/W]", 55, Align::Right},
           {"capillary, WC WM WA [kg/m³]", 125, Align::Left}},
          layers);
    // A total resistance of 2.5 gives 0.4; without any resistance 0 is shown instead of dividing
    // by zero.
    const double U = c.RT > 0 ? 1 / c.RT : 0;
    // Dividing by the vapour factor turns the summed resistances into an sd in metres, as the x
    // axis of the Glaser diagram does.
    paragraph("Thickness " + fixed(c.sumD, 3) + " m. Thermal resistance of the layers R = " + fixed(c.sumR, 3) +
              " m²K/W; with both surfaces RT = " + fixed(c.RT, 3) + " m²K/W, U = 1/RT = " + fixed(U, 3) +
              " W/(m²K). Total sd of the layers " + fixed(c.sumZ / kVapourFactor, 3) + " m; with both surfaces " +
              fixed(c.ZT / kVapourFactor, 3) + " m. Hatched: a layer that stores condensate as moisture.");
    figure(sectionFigure(contentWidth()));

    // the climate
    heading("Climate");
    std::vector<std::vector<std::string>> climate;
    for (int p = 1; p <= b.P; ++p) {
        const Period& q = b.periods[p];
        climate.push_back({std::to_string(p), utf8(q.name), fixed(q.D, 1), fixed(q.t1, 1), fixed(q.phi1, 0),
                           fixed(q.p1, 0), fixed(q.t2, 1), fixed(q.phi2, 0), fixed(q.p2, 0)});
    }
    const std::string left = utf8(c.left.name), right = utf8(c.right.name);
    table(blocks_,
          {{"No", 20, Align::Left},
           {"period", 80, Align::Left},
           {"days", 35, Align::Right},
           {left + " θ [°C]", 70, Align::Right},
           {"φ [%]", 40, Align::Right},
           {"p [Pa]", 45, Align::Right},
           {right + " θ [°C]", 70, Align::Right},
           {"φ [%]", 40, Align::Right},
           {"p [Pa]", 45, Align::Right}},
          climate);
    figure(climateFigure(contentWidth()));

    // the Glaser diagrams
    const int most = periodOfMostCondensation(r);
    for (const int p : periods) {
        const Profile* q = profileOfPeriod(r, p);
        // Left out before its heading is added, so that no heading stands without a diagram.
        if (!q) continue;
        heading("Glaser diagram: period " + std::to_string(p) + " " + utf8(b.periods[p].name));
        paragraph(std::string(p == most ? "The period with the most condensation. " : "The period asked for. ") +
                  "The profile of year " + std::to_string(q->year) + ", step " + std::to_string(q->step) +
                  ", before the step's condensation is booked; condensation on its interfaces " +
                  fixed(q->condensation(), 4) + " kg/m².");
        figure(glaserFigure(contentWidth(), p));
        figure(temperatureFigure(contentWidth(), p));
        std::vector<std::vector<std::string>> rows;
        // One row for each point of the profile. The position is shown in millimetres, while
        // sdAt() takes it in metres.
        for (const ProfilePoint& point : q->points)
            rows.push_back({std::to_string(point.interface), point.leftName + " | " + point.rightName,
                            fixed(point.position * 1000, 1), fixed(sdAt(c, point.position), 3), fixed(point.theta, 2),
                            fixed(point.ps, 1), fixed(point.p, 1), fixed(point.condensation, 4)});
        table(blocks_,
              {{"IF", 20, Align::Left},
               {"between", 140, Align::Left},
               {"x [mm]", 45, Align::Right},
               {"sd [m]", 45, Align::Right},
               {"θ [°C]", 45, Align::Right},
               {"ps [Pa]", 55, Align::Right},
               {"p [Pa]", 55, Align::Right},
               {"condensate [kg/m²]", 90, Align::Right}},
              rows);
    }

    // the moisture history
    heading("Moisture history");
    figure(historyFigure(contentWidth()));
    paragraph(conclusionText(r));

    // the assessments
    heading("Assessments");
    if (!r.assessed) {
        paragraph("The run was made without --assess: no assessment against the standards.");
        // The assessments are the last section, so the report is complete at this point.
        return;
    }
    std::vector<std::vector<std::string>> verdicts;
    std::vector<std::string> reasons;
    for (const AssessmentRow& a : r.assessment)
        if (a.item == "verdict") {
            std::string reason;
            // Looks for the reason given for the same standard and part; if there are several, the
            // last one counts. The row b hides the boundary conditions of the same name inside
            // this loop.
            for (const AssessmentRow& b : r.assessment)
                if (b.standard == a.standard && b.part == a.part && b.item == "reason") reason = b.value;
            verdicts.push_back({a.standard, a.part, a.value});
            if (!reason.empty()) reasons.push_back(a.standard + ", " + a.part + ": " + reason + ".");
        }
    table(blocks_, {{"standard", 140, Align::Left}, {"part", 110, Align::Left}, {"verdict", 120, Align::Left}},
          verdicts);
    // Printed after the table, because a paragraph between its rows would break it up.
    for (const std::string& reason : reasons) paragraph(reason, 8);
    std::string standard, part;
    std::vector<std::vector<std::string>> rows;
    // Writes the rows gathered so far as one table under the name of their standard and part. It
    // must run before those two names change, and does nothing while no rows are waiting.
    auto flush = [&] {
        if (rows.empty()) return;
        // The names are copied at this moment; they hold the next part's by the time the title is
        // drawn.
        add({18, true, [standard, part](cairo_t* cr, double) {
                 setFace(cr, 10, true);
                 cairo_set_source_rgb(cr, 0, 0, 0);
                 showText(cr, 0, 13, standard + ", " + part);
             }});
        table(blocks_, {{"item", 140, Align::Left}, {"where", 200, Align::Left}, {"value", 80, Align::Right},
                        {"unit", 60, Align::Left}},
              rows);
        if (part == "condensation" || part == "interstitial")
            paragraph("Its Glaser diagram over sd for the standard's own climate is in VAPRIX's own printout "
                      "(--assess with the diagrams): the results folder holds the condensation planes only, not "
                      "the standard's profile.",
                      8);
        rows.clear();
    };
    for (const AssessmentRow& a : r.assessment) {
        // A new table starts wherever the standard or part changes from one row to the next, so
        // the rows of a part must follow each other to share a table. The first row always gets
        // here, with nothing to write yet.
        if (a.standard != standard || a.part != part) {
            flush();
            standard = a.standard;
            part = a.part;
        }
        rows.push_back({a.item, a.where, shownValue(a), unitText(a.unit)});
    }
    // No change of part follows the last group, so it is written here.
    flush();
}

void Report::layOut() {
    // The blocks start 20 points below the rule that drawPage() draws at 6 above the margin.
    const double top = kMargin + 14, bottom = paper_.height - kMargin;
    Page page;
    double y = top;
    for (std::size_t i = 0; i < blocks_.size(); ++i) {
        // a heading goes with the block after it
        double need = blocks_[i].height;
        // Adds up the whole chain of blocks that must stay together, up to and including the first
        // without the flag. A heading of 24 before a table needs 24 + 11 + 11 = 46: itself, the
        // head row and the first row.
        for (std::size_t j = i; j + 1 < blocks_.size() && blocks_[j].keepWithNext; ++j) need += blocks_[j + 1].height;
        // A block taller than a page still goes onto an empty one; without the second test a blank
        // page would be put before it.
        if (y + need > bottom && !page.empty()) {
            pages_.push_back(std::move(page));
            // Brings the moved-from vector back to a known empty state before it is filled again.
            page.clear();
            y = top;
        }
        page.push_back({&blocks_[i], y});
        y += blocks_[i].height;
    }
    // The last page is not pushed in the loop, which does so only when a next block does not fit.
    if (!page.empty()) pages_.push_back(std::move(page));
}

void Report::drawPage(cairo_t* cr, std::size_t index) const {
    cairo_set_source_rgb(cr, 0, 0, 0);
    setFace(cr, 7.5);
    showText(cr, kMargin, kMargin - 10, results_.input("heading_1"));
    showText(cr, paper_.width - kMargin, kMargin - 10, results_.runDate, Align::Right);
    setStroke(cr, Stroke::Solid, 0.4);
    cairo_move_to(cr, kMargin, kMargin - 6);
    cairo_line_to(cr, paper_.width - kMargin, kMargin - 6);
    cairo_stroke(cr);
    setFace(cr, 7.5);
    // The index counts from 0 and the printed number from 1. The total is known because the layout
    // is finished in the constructor.
    showText(cr, paper_.width / 2, paper_.height - kMargin + 24,
             "page " + std::to_string(index + 1) + " of " + std::to_string(pages_.size()), Align::Centre);
    for (const PlacedBlock& b : pages_[index]) {
        // Each block draws from its own (0, 0). The restore takes back the shift and any change of
        // colour, face or line, so the next block does not inherit them.
        cairo_save(cr);
        cairo_translate(cr, kMargin, b.top);
        b.block->draw(cr, contentWidth());
        cairo_restore(cr);
    }
}

} // namespace vaprix::vaprrep
