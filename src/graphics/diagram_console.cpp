/*
 * Merges the keys of the diagram window and the text console into one stream. An extended key
 * comes as a 0 and then its scan code, so after a 0 pending_ notes which source owes the second
 * half and the next read goes straight there. Without that, a key from the other source could be
 * taken for the scan code.
 */
#include "graphics/diagram_console.h"

namespace vaprix {

KeySource* DiagramKeyConsole::windowKeys() {
    return view_ && view_->diagramShown() ? view_->diagramKeys() : nullptr;
}

bool DiagramKeyConsole::keyPressed() {
    // The second half of a key counts as waiting, so a caller that polls between the two reads
    // does go on to fetch it.
    if (pending_ != Pending::None) return true;
    if (view_ && view_->diagramShown()) view_->beforeKeyPoll();
    if (KeySource* window = windowKeys(); window && window->keyPressed()) return true;
    return text_.keyPressed();
}

int DiagramKeyConsole::readKey() {
    const Pending pending = pending_;
    // Cleared before the read, so a scan code is passed on as it is and never starts another pair.
    pending_ = Pending::None;
    if (pending == Pending::Window) return pendingWindow_->readKey();
    if (pending == Pending::Text) return text_.readKey();
    if (view_ && view_->diagramShown()) view_->beforeKeyWait();
    KeySource* window = windowKeys();
    // A wait that the text console would not make is not made in the window
    // either: a scripted run goes straight on.
    if (!window || !text_.keysCanCome()) return text_.readKey();
    for (;;) {
        if (window->keyPressed()) {
            const int key = window->readKey();
            if (key == 0) {
                pending_ = Pending::Window;
                // The source itself is kept, because windowKeys() gives nothing once the diagram
                // is no longer shown.
                pendingWindow_ = window;
            }
            return key;
        }
        if (text_.keyPressed()) {
            const int key = text_.readKey();
            if (key == 0) pending_ = Pending::Text;
            return key;
        }
        text_.delay(kPollMilliseconds);
    }
}

} // namespace vaprix
