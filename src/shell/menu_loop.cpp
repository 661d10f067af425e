#include "shell/menu_loop.h"
#include "shell/assessment_action.h"
#include "shell/editor_actions.h"
#include "shell/program.h"
#include "shell/run_action.h"
#include "shell/usage.h"
#include "ui/screen_helpers.h"

#include <array>
#include <cstdio>
#include <string>

namespace vaprix {

namespace {

constexpr int kTitleColumn = 25;
constexpr int kLabelColumn = 15, kValueColumn = 50;
constexpr int kNoteFirstLine = 18, kNoteLastLine = 21;

constexpr const char* kMakerLines[4] = {
    "Copyright (c) the VAPRIX project",
    "Written by the VAPRIX project team",
    "Steady heat and vapour diffusion",
    "through multi-layer constructions",
};

void writeAt(Console& con, int column, int line, std::string_view text) {
    con.gotoXY(column, line);
    con.write(text);
}

std::string mask(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%3d", value);
    return text;
}

void noAction(Program&) {}

void runPlainDiffusion(Program& program) {
    program.settings.RunKind = 1;
    runFromMenu(program, 1);
}

void runAsEntered(Program& program) {
    program.settings.RunKind = 0;
    runFromMenu(program, 0);
}

void quitConfirmation(Program& program) { confirmQuit(program); }

using MenuAction = void (*)(Program&);
// Index = function key; F6 has no action.
constexpr std::array<MenuAction, 11> kMenuActions = {
    nullptr,
    openConstructionEditor,   // F1
    openBoundaryEditor,       // F2
    openHeadingEditor,        // F3
    openReportSelection,      // F4
    openClimateGenerator,     // F5
    noAction,                 // F6
    runPlainDiffusion,        // F7
    runAsEntered,             // F8
    openAssessment,           // F9
    quitConfirmation,         // F10
};

// F9's label does not follow the others' numbering (message 152 is the
// editors' key without a function): message 91, or the label built in here
// where a message file older than the key has only blanks there.
constexpr int kAssessmentLabel = 91;
constexpr const char* kAssessmentBuiltInLabel = "Assess-ment bystand- ards";

bool blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

} // namespace

void showTitleScreen(Program& program) {
    Console& con = program.console;
    const MessageTable& m = program.messages;
    const Settings& s = program.settings;
    con.normalColours();
    con.clearScreen();
    writeAt(con, kTitleColumn, 2, "          VAPRIX");
    writeAt(con, kTitleColumn, 3, std::string("        version ") + kVersion);
    for (int i = 0; i < 4; ++i) writeAt(con, kTitleColumn, 4 + i, kMakerLines[i]);
    writeAt(con, kTitleColumn, 9, m[112]);
    writeAt(con, kTitleColumn, 10, program.userLine);

    struct StatusRow { int line, message; std::string value; bool name; };
    const StatusRow rows[] = {
        {12, 58, s.constructionFile, true}, {13, 59, s.boundaryFile, true}, {14, 84, s.headingFile, true},
        {15, 60, mask(s.SI), false}, {16, 61, mask(s.PI), false},
    };
    for (const auto& r : rows) {
        writeAt(con, kLabelColumn, r.line, m[r.message]);
        con.gotoXY(kValueColumn, r.line);
        // a file name is the file system's bytes, shown as typed
        if (r.name) con.writeName(r.value);
        else con.write(r.value);
    }

    // Told once: what start-up could not read. When there is more than the
    // free lines hold, the last of them counts the rest, so none goes untold.
    const auto& notes = program.notes;
    int line = kNoteFirstLine;
    for (size_t i = 0; i < notes.size(); ++i, ++line) {
        size_t left = notes.size() - i;
        if (line == kNoteLastLine && left > 1) {
            writeAt(con, 1, line, "... and " + std::to_string(left) + " more lines ignored");
            break;
        }
        writeAt(con, 1, line, notes[i].substr(0, kScreenColumns - 1));
    }
    program.notes.clear();
}

bool confirmQuit(Program& program) {
    Console& con = program.console;
    con.clearScreen();
    writeAt(con, 1, 1, program.messages[32]);
    if (program.softKeys.chooseSoftKey() != 10) return false;
    program.quit = true;
    con.clearScreen();
    writeAt(con, 1, 1, program.messages[33]);
    con.flush();
    return true;
}

void runMainLoop(Program& program) {
    while (!program.quit) {
        showTitleScreen(program);
        program.softKeys.setLabels(program.messages, kMenuFirstLabel);
        const std::string& label = program.messages[kAssessmentLabel];
        program.softKeys.setLabel(9, blank(label) ? kAssessmentBuiltInLabel : label);
        int key = program.softKeys.chooseSoftKey();
        kMenuActions[static_cast<size_t>(key)](program);
    }
}

} // namespace vaprix
