// The construction and boundary-conditions tables of the examples as the user
// sees them, kept byte for byte: every screen of a walk over every cell of the
// editor's table, a few edits with what follows from them, the report shown on
// leaving, and reports 1 and 2 as the printer gets them. The tables are drawn
// from one description of their columns by the list writer and by the editors'
// cells alike, so a change to one of them shows here.
#include "editor_fixture.h"
#include "forms/boundary_editor.h"
#include "forms/construction_editor.h"
#include "model/boundary_file.h"
#include "model/construction_file.h"
#include "model/derive.h"
#include "reports/input_reports.h"
#include "support/reference_text.h"

#include <cstdio>
#include <functional>

namespace vaprix::test {
namespace {

bool sameScreen(const ScreenBuffer& a, const ScreenBuffer& b) {
    if (a.cursorColumn() != b.cursorColumn() || a.cursorLine() != b.cursorLine()) return false;
    for (int line = 1; line <= kScreenLines; ++line)
        for (int column = 1; column <= kScreenColumns; ++column)
            if (!(a.cell(column, line) == b.cell(column, line))) return false;
    return true;
}

bool sameLine(const ScreenBuffer& a, const ScreenBuffer& b, int line) {
    for (int column = 1; column <= kScreenColumns; ++column)
        if (!(a.cell(column, line) == b.cell(column, line))) return false;
    return true;
}

// The colours of a line: ^ for black on light grey (the cursor cell and the
// bar), * for any other pair than the normal one; empty when all are normal.
std::string colourMarks(const ScreenBuffer& s, int line) {
    std::string marks(kScreenColumns, ' ');
    bool any = false;
    for (int column = 1; column <= kScreenColumns; ++column) {
        const Cell& c = s.cell(column, line);
        if (c.fg == Colour::LightGrey && c.bg == Colour::Black) continue;
        marks[static_cast<std::size_t>(column - 1)] =
            c.fg == Colour::Black && c.bg == Colour::LightGrey ? '^' : '*';
        any = true;
    }
    if (!any) return {};
    marks.erase(marks.find_last_not_of(' ') + 1);
    return marks;
}

// Each screen the user saw while a key was read, as far as it differs from
// the one before: its cursor, then the lines that changed with their colours.
std::string screenLog(const std::vector<ScreenBuffer>& seen) {
    std::string log;
    const ScreenBuffer blank;
    const ScreenBuffer* before = &blank;
    for (std::size_t k = 0; k < seen.size(); ++k) {
        const ScreenBuffer& s = seen[k];
        if (sameScreen(s, *before)) continue;
        char head[64];
        std::snprintf(head, sizeof head, "-- key %zu, cursor %d,%d\n", k, s.cursorColumn(), s.cursorLine());
        log += head;
        for (int line = 1; line <= kScreenLines; ++line) {
            if (sameLine(s, *before, line)) continue;
            char number[8];
            std::snprintf(number, sizeof number, "%02d|", line);
            log += number + s.lineUtf8(line) + "\n";
            const std::string marks = colourMarks(s, line);
            if (!marks.empty()) log += "  |" + marks + "\n";
        }
        before = &s;
    }
    return log;
}

std::string times(const std::string& keys, int n) {
    std::string all;
    for (int i = 0; i < n; ++i) all += keys;
    return all;
}

// The prefilled answer taken away, then the new one.
std::string answer(const std::string& text) { return "{Enter}" + times("{Del}", 20) + text + "{Enter}"; }

struct Example {
    const char* name;          // of the reference files
    const char* construction;  // in the source tree
    const char* boundary;
};

const Example kExamples[] = {
    {"demo", "examples/demo/VAPRWORK.WAL", "examples/demo/VAPRWORK.BOC"},
    {"capillary-wall", "examples/capillary-wall/CAPWALL.WAL", "examples/capillary-wall/CAPWALL.BOC"},
    {"flat-roof", "examples/flat-roof/FLATROOF.WAL", "examples/flat-roof/FLATROOF.BOC"},
    {"twelve-layers", "bench/twelve-layers/TWELVE.WAL", "bench/twelve-layers/TWELVE.BOC"},
};

std::string fileNameOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

struct TableScreens : EditorTest, ::testing::WithParamInterface<Example> {
    // Report 1 and report 2 as the printer gets them, with form feeds on.
    std::string printedReports(const Construction& c, const BoundaryConditions& b) {
        settings.FF = 1;
        printer.bytes.clear();
        writeConstructionReport(ctx.report, c, kPrinterDevice);
        writeBoundaryReport(ctx.report, b, kPrinterDevice);
        return printer.bytes;
    }
};

// The walk: rows 1 and 2, the left surface round its four cells and onto the
// first layer's mu*d and R, every layer round its ten cells, the right
// surface likewise and back onto the last layer, the wrap to row 1, End,
// Home. Then edits whose derived values redraw other cells, a moisture cell
// that takes no Enter, a layer inserted from the catalogue and deleted.
std::string constructionKeys(int layers) {
    std::string keys = "{Enter}";   // the file, chosen in the grid
    keys += "{Up}{Down}{Down}" + times("{Right}", 4) + "{Left}{Down}{Up}{Left}{Down}{Up}";
    keys += "{Right}";
    for (int i = 1; i <= layers; ++i) keys += "{Down}" + times("{Right}", 10);
    keys += "{Down}" + times("{Right}", 4) + "{Left}{Up}{Down}{Left}{Up}{Down}";
    keys += "{Down}{End}{Home}{Up}{Left}";
    keys += "{Home}{Down}{Down}{Right}" + answer("25");                       // alpha: Rs follows
    keys += "{Down}" + answer("0.25") + "{Right}" + answer("0.5");     // d and lambda: R, mu*d
    keys += "{Right}{Right}{Right}" + answer("3");                           // mu*d: mu
    keys += "{Right}" + answer("0") + "{Right}{Enter}";                      // CP off: WC takes no Enter
    keys += "{End}" + answer("0.01");                                        // the right surface's mu*d
    if (layers < kEditorLayers)
        keys += "{Home}{Down}{Down}{Down}{F3}{Enter}Brick 1800{Enter}0.24{Enter}{Del}{Enter}";
    keys += "{Esc}{Enter} ";   // leave: the same name, report 1 read
    return keys;
}

// The walk: rows 1 to 4, every period round its eight cells, the wrap to
// row 1, End, Home; edits of t1 (p1 follows), phi2 (p2) and p1 (phi1); a
// period inserted after the first and deleted.
std::string boundaryKeys(int periods) {
    std::string keys = "{Enter}{Up}{Down}{Down}{Down}";
    for (int p = 1; p <= periods; ++p) keys += "{Down}" + times("{Right}", 8);
    keys += "{Down}{Up}{End}{Home}";
    keys += "{Down}{Down}{Down}{Down}{Down}{Left}{Left}{Left}{Left}{Left}" + answer("3");   // t1
    keys += "{Right}{Right}{Right}{Right}" + answer("55");                                      // phi2
    keys += "{Left}{Left}" + answer("600");                                                     // p1
    keys += "{F3}{Enter}Spring{Enter}20{Enter}5{Enter}80{Enter}20{Enter}50{Enter}{Del}{Enter}";
    keys += "{Esc}{Enter}";
    return keys;
}

// The editor opened on a copy of the example's file, walked with the keys
// its rows call for; every screen compared with the reference.
template <class Data>
void expectEditorScreens(TableScreens& t, const std::string& source, const std::string& reference,
                         void (*read)(const std::string&, const std::string&, Data&), void (*fresh)(Data&),
                         const std::function<std::string(const Data&)>& keys,
                         const std::function<void(Data&)>& edit) {
    Data data;
    fresh(data);
    data.fileName = fileNameOf(source);
    t.copyExample(source, data.fileName);
    Data onFile = data;
    read("", data.fileName, onFile);
    script(t.console, keys(onFile));
    edit(data);
    EXPECT_EQ(t.console.keysLeft(), 0u);
    expectSameAsReference("tests/forms/reference/" + reference, screenLog(t.console.seen));
}

TEST_P(TableScreens, ConstructionTableOfTheEditorAndReportOne) {
    const Example& e = GetParam();
    expectEditorScreens<Construction>(
        *this, e.construction, std::string(e.name) + "-construction.screens", readConstruction,
        [](Construction&) {}, [](const Construction& c) { return constructionKeys(c.N); },
        [&](Construction& c) {
            newConstruction(c, messages);   // the file name stays
            editConstruction(ctx, c);
        });

    Construction c;
    c.fileName = fileNameOf(e.construction);
    readConstruction("", c.fileName, c);
    recomputeAfterLoad(c);
    BoundaryConditions b;
    b.fileName = fileNameOf(e.boundary);
    copyExample(e.boundary, b.fileName);
    readBoundaryConditions("", b.fileName, b);
    recomputeHumidityAfterLoad(b);
    expectSameAsReference(std::string("tests/forms/reference/") + e.name + "-reports.prn", printedReports(c, b));
}

TEST_P(TableScreens, BoundaryTableOfTheEditor) {
    const Example& e = GetParam();
    expectEditorScreens<BoundaryConditions>(
        *this, e.boundary, std::string(e.name) + "-boundary.screens", readBoundaryConditions, newBoundaryConditions,
        [](const BoundaryConditions& b) { return boundaryKeys(b.P); },
        [&](BoundaryConditions& b) { editBoundaryConditions(ctx, b); });
}

INSTANTIATE_TEST_SUITE_P(Examples, TableScreens, ::testing::ValuesIn(kExamples),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (ch == '-') ch = '_';
                             return n;
                         });

} // namespace
} // namespace vaprix::test
