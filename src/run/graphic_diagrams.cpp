/*
 * Forwards each diagram call of a run to the free drawing function of the same name, passing the
 * one context_ that lives as long as this object and a DiagramRun built afresh from the RunView.
 */
#include "run/graphic_diagrams.h"

#include "diagrams/moisture_bars.h"
#include "diagrams/moisture_map.h"
#include "diagrams/profile_diagrams.h"
#include "diagrams/strip_chart.h"

namespace vaprix {

namespace {

DiagramRun diagramRun(const RunView& view) {
    return {view.project, view.state, view.pressureAxisMax, view.historySteps};
}

} // namespace

GraphicDiagrams::GraphicDiagrams(GraphicsLayer& graphics, ReportChannel& channel, MessageTable& messages,
                                 const Settings& settings)
    : context_{graphics, channel, messages, settings} {}

GraphicDiagrams::~GraphicDiagrams() {
    // A nonzero openReport means a diagram was begun and not finished, so its graphics are dropped
    // instead of being left open in the layer, which outlives this object.
    if (context_.openReport != 0) context_.graphics.DiscardGraphics();
}

void GraphicDiagrams::drawProfileDiagram(const RunView& run, int y, int p, int s) {
    // The vaprix:: is needed here and in the methods below: inside the class the plain name finds
    // the member, which hides the free function.
    vaprix::drawProfileDiagram(context_, diagramRun(run), y, p, s);
}

void GraphicDiagrams::drawProfilePanel(const RunView& run, int y, int p, int s) {
    vaprix::drawProfilePanel(context_, diagramRun(run), y, p, s);
}

void GraphicDiagrams::startHistoryDiagram(const RunView& run) {
    vaprix::startHistoryDiagram(context_, diagramRun(run));
}

void GraphicDiagrams::drawHistoryStep(const RunView& run, double startDays, double endDays) {
    vaprix::drawHistoryStep(context_, diagramRun(run), startDays, endDays);
}

void GraphicDiagrams::finishHistoryDiagram(const RunView& run) {
    vaprix::finishHistoryDiagram(context_, diagramRun(run));
}

void GraphicDiagrams::drawMoistureBars(const RunView& run) {
    vaprix::drawMoistureBars(context_, diagramRun(run));
}

void GraphicDiagrams::printStripLine(const RunView& run, int y, int p, int s, double elapsedDays) {
    vaprix::printStripLine(context_, diagramRun(run), y, p, s, elapsedDays);
}

} // namespace vaprix
