#include "shell/menu_loop.h"
#include "forms/save_message.h"
#include "shell/assessment_action.h"
#include "shell/editor_actions.h"
#include "shell/program.h"
#include "shell/run_action.h"
#include "shell/startup.h"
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

// Right-aligned to three places: 5 gives two blanks and a 5, while 1023 takes four places.
std::string mask(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%3d", value);
    return text;
}

// RunKind stays in the settings after the run, so each of the two run keys writes its own value
// first.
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

// The main menu, one row a key. A key is on when it has an action here; its
// label is its message, or the label built in below where the message file
// has only blanks there (a file older than the program). Adding a key is a
// row here, with its action (shell/editor_actions.h, shell/run_action.h,
// shell/assessment_action.h), its label in a line of data/vaprmess.txt that
// nothing uses yet, the same line in docs/messages.md, the keys the quit
// question names (message 32) when the new key is past them, and the key in
// the README's list of the menu.
struct MenuKey {
    int key;              // F1..F10
    int message;          // its label
    const char* label;    // built in, cut or filled out to 28 characters
    MenuAction action;
};

constexpr MenuKey kMenuKeys[] = {
    {1, 144, "Con-   struc- tion   editor", openConstructionEditor},
    {2, 145, "Bound- ary    condi- tions", openBoundaryEditor},
    {3, 146, "Report heading", openHeadingEditor},
    {4, 147, "Report selec- tion", openReportSelection},
    {5, 148, "Climategene-  rator", openClimateGenerator},
    {7, 150, "Run    diffu- sion   only", runPlainDiffusion},
    {8, 151, "Run    as     entered", runAsEntered},
    {9, 91, "Assess-ment bystand- ards", openAssessment},   // 152 is the editors' key without a function
    {10, 153, "End", quitConfirmation},
};

bool blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

std::string fullLabel(std::string text) {
    text.resize(kLabelLength, ' ');
    return text;
}

const MenuKey* menuKey(int key) {
    for (const MenuKey& k : kMenuKeys)
        if (k.key == key) return &k;
    return nullptr;
}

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
    if (!program.unsavedFile.empty()) showUnsavedNote(con, program.unsavedFile);
    program.unsavedFile.clear();
}

bool confirmQuit(Program& program) {
    Console& con = program.console;
    con.clearScreen();
    writeAt(con, 1, 1, program.messages[32]);
    // Any other key the bar returns cancels; the loop then draws the title screen over the
    // question.
    if (program.softKeys.chooseSoftKey() != 10) return false;
    program.quit = true;
    con.clearScreen();
    writeAt(con, 1, 1, program.messages[33]);
    con.flush();
    return true;
}

void setMenuLabels(SoftKeyBar& bar, const MessageTable& messages) {
    for (int key = 1; key <= kSoftKeyCount; ++key) {
        const MenuKey* k = menuKey(key);
        if (!k) bar.setLabel(key, std::string(kLabelLength, ' '));   // no action: off
        else if (blank(messages[k->message])) bar.setLabel(key, fullLabel(k->label));
        else bar.setLabel(key, messages[k->message]);
    }
}

std::string olderMessageFileNote(const MessageTable& messages) {
    std::string keys;
    for (const MenuKey& k : kMenuKeys)
        if (blank(messages[k.message])) keys += " F" + std::to_string(k.key);
    if (keys.empty()) return {};
    return std::string(kMessageFileName) + " is older than VAPRIX, built-in labels:" + keys;
}

void runMainLoop(Program& program) {
    while (!program.quit) {
        showTitleScreen(program);
        setMenuLabels(program.softKeys, program.messages);
        int key = program.softKeys.chooseSoftKey();
        if (const MenuKey* k = menuKey(key)) k->action(program);
    }
}

} // namespace vaprix
