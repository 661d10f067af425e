#pragma once
// The diagrams of a run as the program draws them: through the drawing
// layer on the screen or the printer page, and the strip chart through the
// report channel. Made for one run; a diagram still open when the run ends
// early (it stopped half-way through a pass) is closed unseen.
#include "diagrams/diagram_context.h"
#include "run/run_diagrams.h"

namespace vaprix {

class GraphicDiagrams : public RunDiagrams {
public:
    GraphicDiagrams(GraphicsLayer& graphics, ReportChannel& channel, MessageTable& messages,
                    const Settings& settings);
    ~GraphicDiagrams() override;
    GraphicDiagrams(const GraphicDiagrams&) = delete;
    GraphicDiagrams& operator=(const GraphicDiagrams&) = delete;

    void drawProfileDiagram(const RunView& run, int y, int p, int s) override;
    void drawProfilePanel(const RunView& run, int y, int p, int s) override;
    void startHistoryDiagram(const RunView& run) override;
    void drawHistoryStep(const RunView& run, double startDays, double endDays) override;
    void finishHistoryDiagram(const RunView& run) override;
    void drawMoistureBars(const RunView& run) override;
    void printStripLine(const RunView& run, int y, int p, int s, double elapsedDays) override;

private:
    DiagramContext context_;
};

} // namespace vaprix
