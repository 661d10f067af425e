#include "shell/startup.h"
#include "graphics/presenter_choice.h"
#include "platform/files.h"
#include "shell/program.h"
#include "ui/screen_helpers.h"
#include "shell/startup_data.h"

namespace vaprix {

void buildHeadingLines(Program& program) {
    MessageTable& m = program.messages;
    trimRight(m.at(97));
    auto& lines = program.project.heading.lines;
    lines[1] = (m[95] + m[96] + m[97]).substr(0, kHeadingLength);
    lines[2] = (std::string(kBanner) + program.userLine).substr(0, kHeadingLength);
}

void startUp(Program& program) {
    // 1 (platform services) happened when main made the console and printer port.
    // 2
    program.reportChannel.selectReportOutput(kScreenDevice);
    // 3
    program.console.normalColours();
    program.console.clearScreen();
    // 4, 5 (the printed-diagram counter starts at 0 with the report channel)
    program.quit = false;
    program.userLine = kUserLine;
    // 6
    if (!loadMessages(program.messages, findProgramFile(kMessageFileName)))
        program.notes.push_back(std::string(kMessageFileName) + " cannot be read: the texts are empty");
    // 7
    buildHeadingLines(program);
    // 8, 9
    for (auto& note : readSettings(program.settings, findProgramFile(kParameterFileName)))
        program.notes.push_back(std::move(note));
    applyCommandLine(program.settings, program.args);
    if (std::string note = graphicsSettingNote(); !note.empty()) program.notes.push_back(std::move(note));
    // 10
    initFieldTables(program.fieldTables);
    // 11 to 14
    loadProjectData(program);
    if (!program.settings.BatchMode) loadMaterialData(program);
}

} // namespace vaprix
