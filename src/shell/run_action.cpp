#include "shell/run_action.h"

#include "assess/assessment.h"
#include "reports/assessment_reports.h"
#include "reports/report_context.h"
#include "run/assessment_csv.h"
#include "run/csv_results.h"
#include "run/graphic_diagrams.h"
#include "run/run_start.h"
#include "shell/assessment_action.h"
#include "shell/program.h"
#include "ui/screen_helpers.h"

#include <cstdio>
#include <memory>

namespace vaprix {

namespace {

// Where a refused run says why, under the title screen's status block: one
// line, or two when the reason needs them.
constexpr int kRefusalFirstLine = 17, kRefusalLine = 18, kRefusalPromptLine = 19;
constexpr std::string_view kReturnPrompt = "Press any key to return to the menu.";

RunResult performRun(Program& program, RunRecorder* recorder = nullptr) {
    GraphicDiagrams diagrams(program.graphics.layer(), program.reportChannel, program.messages, program.settings);
    return performRun(RunInputs{program.reportChannel, program.messages, program.settings,
                                program.project, program.reportChannel.printer(), diagrams, recorder});
}

// A reason longer than a line is broken at its last blank within the line.
void showRefusal(Console& console, std::string_view text) {
    const std::vector<std::string_view> lines = brokenLines(text, kScreenColumns);
    if (lines.size() == 1) {
        console.gotoXY(1, kRefusalLine);
        console.write(text);
        return;
    }
    console.gotoXY(1, kRefusalFirstLine);
    console.write(lines[0]);
    console.gotoXY(1, kRefusalLine);
    console.write(lines[1]);
}

} // namespace

void showRefusalAndWait(Console& console, std::string_view text) {
    clearLines(console, kRefusalFirstLine, kRefusalPromptLine);
    showRefusal(console, text);
    console.gotoXY(1, kRefusalPromptLine);
    console.write(kReturnPrompt);
    waitForKey(console);
}

void runFromMenu(Program& program, int runKind) {
    program.settings.RunKind = runKind;
    const RunResult result = performRun(program);
    Console& console = program.console;
    switch (result.end) {
    case RunEnd::Refused:
        showRefusalAndWait(console, result.text);
        break;
    case RunEnd::TooManyLayers:
        // The text is on the screen; the program ends once it has been read.
        waitForKey(console);
        program.quit = true;
        break;
    case RunEnd::Completed:
    case RunEnd::Stopped:
        break;
    }
}

int runBatch(Program& program) {
    // --assess: the assessments read the project, not the run, so they are
    // made before it; what they cannot take is refused before any output.
    const Settings& settings = program.settings;
    AssessmentResults assessments;
    std::vector<std::string> assessmentRows;
    if (settings.assess.any()) {
        const std::string refusal = assessmentRefusal(program.project.construction);
        if (!refusal.empty()) {
            std::fprintf(stderr, "VAPRIX: assessment refused: %s\n", refusal.c_str());
            return 1;
        }
        assessments = assessProject(program.project, loadStandardsData(), settings.assess);
        assessmentRows = assessmentCsvRows(assessments);
    }
    // --csv: the files are made before the run, so that a directory that
    // cannot take them ends the program before anything is computed.
    std::unique_ptr<CsvResults> csv;
    if (!settings.csvDirectory.empty())
        csv = std::make_unique<CsvResults>(settings.csvDirectory, settings,
                                           settings.assess.any() ? &assessmentRows : nullptr);
    const RunResult result = performRun(program, csv.get());
    switch (result.end) {
    case RunEnd::Refused:
        std::fprintf(stderr, "VAPRIX: run refused: %s\n", result.text.c_str());
        return 1;
    case RunEnd::TooManyLayers:
        // A run that stopped half-way is no success for a calling script,
        // which also gets the reason beside the status.
        std::fprintf(stderr, "VAPRIX: %s\n", result.text.c_str());
        return 1;
    case RunEnd::Stopped:
        return 0;
    case RunEnd::Completed:
        break;
    }
    if (settings.assess.any()) {
        ReportContext out{program.reportChannel, program.messages, settings};
        // the heading once on each destination: the run wrote it to the printer, or else to the screen
        for (int dest : assessmentDestinations(settings)) {
            const bool headed = dest == kPrinterDevice ? settings.PI != 0 : settings.PI == 0 && settings.SI != 0;
            writeAssessmentReports(out, program.project, assessments, dest, !headed);
        }
        drawBatchGlaserDiagrams(program, assessments);
    }
    return 0;
}

} // namespace vaprix
