#pragma once
// The cells of the assessment screen (main-menu key F9) and where they
// stand. Cursor rows: 1 the choices (the three assessments and the Glaser
// diagrams), 2 the indoor side (IN), 3 the element's kind (EK), 3 + i
// layer i with its ventilated flag (VL), absorbing (CA), wood (WOOD) and
// dry density (RHO). Twelve layers are shown at a time, from `firstShown`.
#include "assess/assessment.h"
#include "model/project.h"
#include "platform/console.h"
#include "ui/messages.h"

#include <string>

namespace vaprix {

// What the screen lets the user choose besides the file's values: which
// assessments to make and whether their Glaser diagrams are drawn. Kept
// for the rest of the program run.
struct AssessmentScreenChoice {
    AssessmentChoice assessments{true, true, true};
    bool diagrams = true;
};

inline constexpr int kChoiceRow = 1, kIndoorRow = 2, kKindRow = 3;
inline constexpr int kFirstLayerCursorRow = 4;   // layer i in cursor row 3 + i
inline constexpr int kChoiceColumns = 4;         // DIN 4108-3, EN ISO 13788, DIN 4108-2, diagrams
inline constexpr int kLayerCellColumns = 4;      // VL, CA, WOOD, RHO
inline constexpr int kLayerColumnVL = 1, kLayerColumnCA = 2, kLayerColumnWood = 3, kLayerColumnRHO = 4;

// Screen lines: the file name, the choices, IN, EK, the column heads, the
// layers, the line that says what a layer's marks mean.
inline constexpr int kAssessFileLine = 1, kAssessChoiceLine = 2, kAssessIndoorLine = 3, kAssessKindLine = 4;
inline constexpr int kAssessHeadLine = 5, kAssessFirstLayerLine = 6, kAssessLegendLine = 18;
inline constexpr int kAssessShownLayers = kAssessLegendLine - kAssessFirstLayerLine;   // 12

struct AssessmentCursor {
    int row = kChoiceRow;
    int column = 1;
    bool operator==(const AssessmentCursor&) const = default;
};

// The screen's state as the cells are drawn from it.
struct AssessmentView {
    const Project& project;
    const AssessmentScreenChoice& choice;
    int firstShown = 1;   // the layer on the first layer line
};

int cellColumns(int row, int layers);
// The cursor after an extended key; keys without a move leave it.
AssessmentCursor moveAssessmentCursor(AssessmentCursor cursor, int scanCode, int layers);
// The first layer shown so that the cursor's layer is on the screen.
int firstShownFor(const AssessmentCursor& cursor, int firstShown, int layers);

// Where a cell stands on the screen and what it shows ("yes", "(no)",
// "solid", "  450"); a cell of a layer that is not shown has no line (0).
struct CellPlace {
    int line = 0;
    int column = 0;
    std::string text;
};
CellPlace assessmentCell(const AssessmentView& view, const AssessmentCursor& cell);

// The layers the assessments leave out: the first ventilated layer seen
// from the indoor side and every layer beyond it. The indoor side is IN,
// or as the assessments take it; none when it cannot be told.
struct LeftOut {
    int first = 0;   // the ventilated layer; 0 none
    int side = 0;    // the indoor side it is seen from
    bool contains(int layer) const {
        return first != 0 && (side == 1 ? layer >= first : layer <= first);
    }
};
LeftOut leftOutLayers(const Project& project);

// The whole screen on lines 1-18, and one cell again.
void drawAssessmentScreen(Console& console, MessageTable& messages, const AssessmentView& view);
void drawAssessmentCell(Console& console, const AssessmentView& view, const AssessmentCursor& cell,
                        bool highlighted);
// Only the column heads, the layer lines and the legend (after scrolling,
// or a change that moves what is left out).
void drawAssessmentLayers(Console& console, const AssessmentView& view);

} // namespace vaprix
