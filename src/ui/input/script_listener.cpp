/*
 * On destruction, clears the listener first and its script functions after.
 */
#include "ui/input/script_listener.h"

REGISTER_TYPE(VexilScriptListener, UIEventListener, "VexilScriptListener") {}

void VexilScriptListener::OnDestroy() {
    Clear();
    ClearScriptFunc();
}
