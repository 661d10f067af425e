#include "shell/startup.h"
#include "graphics/presenter_choice.h"
#include "platform/files.h"
#include "shell/menu_loop.h"
#include "shell/program.h"
#include "ui/screen_helpers.h"
#include "shell/startup_data.h"

namespace vaprix {

void buildHeadingLines(Program& program) {
    MessageTable& m = program.messages;
    trimRight(m.at(97));
    auto& lines = program.project.heading.lines;
    lines[1] = (m[95] + m[96] + m[97]).substr(0, kHeadingLength);
    // The banner's 41 characters and the 35 of kUserLine make 76, so both fit into 80.
    lines[2] = (std::string(kBanner) + program.userLine).substr(0, kHeadingLength);
}

void startUp(Program& program) {
    // The platform services (console, printer port) came with the program.
    // Reports go to the screen until a printed one asks for the printer.
    program.reportChannel.selectReportOutput(kScreenDevice);
    program.console.normalColours();
    program.console.clearScreen();
    // the printed-diagram counter starts at 0 with the report channel
    program.quit = false;
    program.userLine = kUserLine;
    // The texts before anything that shows one; a message file that cannot
    // be read leaves them empty and says so.
    const bool messagesRead = loadMessages(program.messages, findProgramFile(kMessageFileName));
    if (!messagesRead)
        program.notes.push_back(std::string(kMessageFileName) + " cannot be read: the texts are empty");
    buildHeadingLines(program);
    // The installation, then what the command line sets over it.
    for (auto& note : readSettings(program.settings, findProgramFile(kParameterFileName)))
        program.notes.push_back(std::move(note));
    applyCommandLine(program.settings, program.args);
    if (std::string note = graphicsSettingNote(); !note.empty()) program.notes.push_back(std::move(note));
    // The field tables before any project file, whose values they bound.
    initFieldTables(program.fieldTables);
    loadProjectData(program);
    if (!program.settings.BatchMode) {
        loadMaterialData(program);
        if (messagesRead) {
            std::string older = olderMessageFileNote(program.messages);
            if (!older.empty()) program.notes.push_back(older);
        }
    }
}

} // namespace vaprix
