#pragma once
// An editor on an in-memory console in a fresh project folder, with the
// delivered message file and material database, the field tables as
// start-up fills them and a printer that keeps its bytes.
#include "forms/editor_context.h"
#include "kit_fixture.h"
#include "platform/printer_port.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

#include <filesystem>
#include <utility>
#include <vector>

namespace vaprix::test {

class KeptPrinter : public PrinterPort {
public:
    bool open() override { return true; }
    bool write(std::string_view b) override { bytes += b; return true; }
    std::string bytes;
};

// The highlighted cells of lines 1-18 of a snapshot, as (column, line) of
// the first character of each.
inline std::vector<std::pair<int, int>> highlightedCells(const ScreenBuffer& s) {
    std::vector<std::pair<int, int>> found;
    for (int line = 1; line <= 18; ++line)
        for (int column = 1; column <= 80; ++column)
            if (s.cell(column, line).bg == Colour::LightGrey &&
                (column == 1 || s.cell(column - 1, line).bg != Colour::LightGrey))
                found.emplace_back(column, line);
    return found;
}

struct EditorTest : ::testing::Test {
    TempDir temp;   // first: the project folder is the current directory
    RecordingConsole console;
    MessageTable messages;
    SoftKeyBar softKeys{console};
    Settings settings;
    FieldTables tables;
    MaterialCatalogue catalogue;
    KeptPrinter printer;
    ReportChannel channel{console, printer, settings};
    EditorContext ctx{console, messages, softKeys, settings, tables, catalogue, channel};

    EditorTest() {
        EXPECT_TRUE(loadMessages(messages, TempDir::source("data/vaprmess.txt").string()));
        initFieldTables(tables);
        loadMaterialCatalogue(TempDir::source("data/").string(), catalogue);
        completeMaterials(catalogue);
        softKeys.setLabels(messages, 144);   // the main menu's, as the editors find them
    }

    // the first screen on which line 19 began with message n, as the user saw it
    const ScreenBuffer& screenAsking(int message) const {
        const std::string& prompt = messages[message];
        for (const auto& s : console.seen)
            if (s.lineText(19).compare(0, prompt.size(), prompt) == 0) return s;
        ADD_FAILURE() << "message " << message << " was never asked";
        return console.seen.at(0);
    }

    std::vector<std::string> errorsSeen() const { return errorsSeenOn(console); }

    static void copyExample(const std::string& relative, const std::string& as) {
        std::filesystem::copy_file(TempDir::source(relative), as);
    }
};

} // namespace vaprix::test
