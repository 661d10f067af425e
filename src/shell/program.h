#pragma once
// Everything the program holds for the whole run, created by main and passed
// by reference: settings, messages, soft keys, the console, the printer port,
// the report channel, the field tables, the project data and the graphics
// devices. A test builds a fresh program in one line:
//     VirtualConsole con; Program program(con);
#include "forms/assessment_cells.h"
#include "forms/field_tables.h"
#include "graphics/graphics_devices.h"
#include "model/material_catalogue.h"
#include "model/project.h"
#include "platform/console.h"
#include "platform/printer_port.h"
#include "reports/channel.h"
#include "ui/messages.h"
#include "ui/settings.h"
#include "ui/soft_key_bar.h"

#include <memory>
#include <string>
#include <vector>

namespace vaprix {

// The installation user line of the title screen and report heading line 2.
inline constexpr const char* kUserLine = "VAPRIX project, open installation  ";
// The banner in front of it on heading line 2 (41 characters).
inline constexpr const char* kBanner = "VAPRIX 3.0  heat and vapour diffusion    ";

inline constexpr const char* kFontFileName = "8x8.fon";

struct Program {
    // printer: the LPT1 sink; by default the one VAPRIX_PRINTER names.
    // presenter: how screen diagrams are shown; by default as the
    // environment says (VAPRIX_GRAPHICS).
    explicit Program(Console& console, std::vector<std::string> args = {},
                     std::unique_ptr<PrinterPort> printer = nullptr,
                     std::unique_ptr<ScreenPresenter> presenter = nullptr);

    // The text console; while a screen diagram is shown, its key waits show
    // the diagram and read the diagram window's keys too.
    DiagramKeyConsole diagramConsole;
    Console& console;
    std::unique_ptr<PrinterPort> printerPort;   // opened on first use
    std::vector<std::string> args;              // command line without the program name
    Settings settings;
    MessageTable messages;
    SoftKeyBar softKeys;
    ReportChannel reportChannel;                // on the screen except while printing
    FieldTables fieldTables;
    Project project;
    MaterialCatalogue catalogue;                // interactive mode only
    // Screen and printer devices for AD and PR as the settings hold them
    // when a diagram opens; the font is read at the first diagram.
    GraphicsDevices graphics;

    // What the assessment screen (F9) chose, for the rest of the program run.
    AssessmentScreenChoice assessmentChoice;

    bool quit = false;
    std::string userLine;
    // What start-up could not read (message file, parameter file lines); shown once.
    std::vector<std::string> notes;
    // The file an editor left with its changes not saved (Esc at the name to
    // save under); the next title screen says so on line 19, once.
    std::string unsavedFile;
};

// Start-up in its fixed order, then either the one batch run or the main
// loop. Returns the exit status (0 after an orderly end).
int runProgram(Program& program);

} // namespace vaprix
