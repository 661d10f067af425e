/*
 * Stops the dialogues by exception as soon as key code 3 arrives.
 */
#include "installer/installer_keys.h"

namespace vaprix::installer {

int readInstallerKey(Console& console) {
    int key = console.readKey();
    if (key == kKeyCtrlC) throw InstallationStopped();
    return key;
}

} // namespace vaprix::installer
