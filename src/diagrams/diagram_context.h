#pragma once
// What the diagrams of a run draw with and what they read. The diagrams
// draw through the drawing layer on the screen or the printer page, write
// the strip chart and their notes through the report channel, and take
// their titles from the message table (some titles are cut or trimmed in
// it for the rest of the program run).
#include "engine/working_state.h"
#include "graphics/drawing_layer.h"
#include "model/project.h"
#include "reports/channel.h"
#include "ui/messages.h"
#include "ui/settings.h"

#include <array>

namespace vaprix {

struct DiagramContext {
    GraphicsLayer& graphics;
    ReportChannel& channel;
    MessageTable& messages;
    const Settings& settings;   // the report flags, AD, PR, FF

    // Kept for one run: the diagram whose device is open between calls (the
    // sheet of profiles, the moisture map; 0 for none), and the reports
    // that have said once why they draw nothing.
    int openReport = 0;
    std::array<bool, kReportCount + 1> refusalShown{};
};

// The run as a diagram sees it at the moment it is called; nothing in it is
// changed by a diagram.
struct DiagramRun {
    const Project& project;
    const RunState& state;
    double pressureAxisMax;     // Ptop, top of the pressure scale [Pa]
    long long historySteps;     // steps the history holds (at most 2000)
};

} // namespace vaprix
