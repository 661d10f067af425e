#include "graphics/diagram_console.h"

namespace vaprix {

bool DiagramKeyConsole::keyPressed() {
    if (pendingFrom_) return true;
    if (view_ && view_->diagramShown()) {
        view_->beforeKeyPoll();
        if (KeySource* keys = view_->diagramKeys()) return keys->keyPressed();
    }
    return text_.keyPressed();
}

int DiagramKeyConsole::readKey() {
    if (KeySource* from = pendingFrom_) {
        pendingFrom_ = nullptr;
        return from->readKey();
    }
    if (view_ && view_->diagramShown()) {
        view_->beforeKeyWait();
        if (KeySource* keys = view_->diagramKeys()) {
            const int key = keys->readKey();
            if (key == 0) pendingFrom_ = keys;
            return key;
        }
    }
    return text_.readKey();
}

} // namespace vaprix
