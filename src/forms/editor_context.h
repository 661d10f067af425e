#pragma once
// What an editor works with besides the project data it edits: the question
// kit on the console, the soft-key bar, the settings (directories), the
// field tables (two of their bounds move as moisture values are confirmed),
// the material catalogue and the report channel its tables are drawn with.
#include "forms/field_tables.h"
#include "forms/input_kit.h"
#include "model/material_catalogue.h"
#include "reports/report_context.h"
#include "ui/soft_key_bar.h"

#include <string>

namespace vaprix {

struct EditorContext {
    EditorContext(Console& console, MessageTable& messages, SoftKeyBar& softKeys,
                  const Settings& settings, FieldTables& fieldTables,
                  const MaterialCatalogue& catalogue, ReportChannel& channel)
        : kit(console, messages), softKeys(softKeys), settings(settings),
          fieldTables(fieldTables), catalogue(catalogue), report{channel, messages, settings} {}

    Console& console() { return kit.console; }
    MessageTable& messages() { return report.messages; }

    InputKit kit;
    SoftKeyBar& softKeys;
    const Settings& settings;
    FieldTables& fieldTables;
    const MaterialCatalogue& catalogue;
    ReportContext report;
    // Esc at the name to save under on leaving; with changes, the file they
    // were not saved to, for the note the menu shows (empty otherwise)
    bool saveGivenUp = false;
    std::string unsavedFile;
};

} // namespace vaprix
