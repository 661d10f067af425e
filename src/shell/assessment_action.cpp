#include "shell/assessment_action.h"

#include "assess/assessment.h"
#include "diagrams/diagram_context.h"
#include "diagrams/glaser_diagram.h"
#include "forms/assessment_editor.h"
#include "reports/assessment_reports.h"
#include "run/run_check.h"
#include "shell/editor_actions.h"
#include "shell/menu_loop.h"
#include "shell/program.h"
#include "shell/run_action.h"

namespace vaprix {

namespace {

void drawGlaserDiagrams(Program& program, const Settings& settings, const AssessmentResults& results) {
    GraphicsLayer& layer = program.graphics.layer();
    DiagramContext context{layer, program.reportChannel, program.messages, settings};
    try {
        drawGlaserDiagrams(context, program.project, results);
    } catch (const PrintoutAbandoned&) {
        // Esc at the printer message: the page that was being drawn is given up
        if (layer.state(layer.currentDevice()).open) layer.DiscardGraphics();
        throw;
    }
}

bool profileDiagramSelected(const Settings& settings) {
    return settings.reports.screen[kProfileDiagramReport] || settings.reports.printer[kProfileDiagramReport];
}

} // namespace

void openAssessment(Program& program) {
    EditorContext ctx = editorContext(program);
    AssessmentScreenChoice& choice = program.assessmentChoice;
    editAssessmentInputs(ctx, program.project, choice);
    program.settings.constructionFile = program.project.construction.fileName;
    noteUnsaved(program, ctx);
    // a save given up goes straight back to the menu, as from F1
    if (ctx.saveGivenUp || !choice.assessments.any()) return;

    Console& console = program.console;
    // diffusion only: the moisture values are no business of the assessments
    std::string refusal = runRefusal(program.project, true);
    if (refusal.empty()) refusal = assessmentRefusal(program.project.construction);
    if (!refusal.empty()) {
        // as a refused run from F8: under the status block that names the file
        showTitleScreen(program);
        showRefusalAndWait(console, refusal);
        return;
    }
    console.clearScreen();
    const AssessmentResults results = assessProject(program.project, loadStandardsData(), choice.assessments);
    ReportContext out{program.reportChannel, program.messages, program.settings};
    try {
        for (int dest : assessmentDestinations(program.settings))
            writeAssessmentReports(out, program.project, results, dest);
        if (!choice.diagrams) return;
        // asked for on this screen: shown even where the selection has no profile diagram
        Settings shown = program.settings;
        if (!profileDiagramSelected(shown)) shown.reports.screen[kProfileDiagramReport] = true;
        drawGlaserDiagrams(program, shown, results);
    } catch (const PrintoutAbandoned&) {
        program.reportChannel.selectReportOutput(kScreenDevice);
    }
}

void drawBatchGlaserDiagrams(Program& program, const AssessmentResults& results) {
    if (profileDiagramSelected(program.settings)) drawGlaserDiagrams(program, program.settings, results);
}

} // namespace vaprix
