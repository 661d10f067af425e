#include "installer/directory_dialogue.h"
#include "installer/directory_editor.h"
#include "installer/installer_text.h"
#include "platform/files.h"
#include "platform/name_text.h"
#include "platform/visible_text.h"
#include <fstream>

namespace vaprix::installer {

std::string withSeparator(const std::string& directory) {
    if (directory.empty() || directory.back() == '/' || directory.back() == '\\') return directory;
    return directory + "/";
}

bool dataFilePresent(const std::string& directory, const std::string& dataFile) {
    std::string path = resolvePath(directory, dataFile);
    if (!isRegularFile(path)) return false;
    std::ifstream file(path, std::ios::binary);
    return file.is_open();
}

void runDirectoryDialogue(Console& console, int k, InstallParameters& p) {
    const std::string dataFile = kDataDirectories[k - 1].dataFile;
    std::string& directory = p.D[k - 1];

    console.clearScreen();
    console.writeLine(kInstallerHeadline);
    console.writeLine(" " + rightAligned(k + 5, 2) + ". in order to set the default " + dataFile + " directory");
    // A long directory would run on into the next line and push the prompt
    // under the editor; the editor below shows it whole. A line of all 80
    // columns takes the cursor on to the next line by itself.
    // The directory is the file system's bytes, shown as typed; one read from
    // the parameter file shows its control characters as ^X.
    const std::string label = "  Current " + dataFile + " directory is ";
    const std::string shown = directory.empty() ? std::string("current directory") : visibleText(directory);
    const int room = kScreenColumns - static_cast<int>(label.size());
    console.write(label);
    if (nameWidth(shown) < room) {
        console.writeName(shown);
        console.writeLine();
    } else {
        console.writeName(nameWithinCells(shown, room));
        if (console.whereX() != 1) console.writeLine();   // a wide letter did not fit the last column
    }
    console.writeLine("  Enter the name of the directory (max 64 characters)");

    for (;;) {
        editDirectory(console, directory);
        directory = withSeparator(directory);
        if (dataFilePresent(directory, dataFile)) return;
        console.writeLine();
        console.writeLine(dataFile + " is not present at the given directory");
        console.writeLine("or the given directory does not exist");
        console.writeLine("type CTRL Break if you want to stop this program");
        console.writeLine("please give another directory");
    }
}

} // namespace vaprix::installer
