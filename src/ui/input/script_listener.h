// The event listener to which scripts attach their callbacks. It owns their Lua functions.
#pragma once

#include "ui/script_functions.h"
#include "widgets/events/ui_event_listener.h"

class VexilScriptListener final : public UIEventListener, public ScriptFunctions {
public:
    // The object's listener, added when it has none.
    static Ref<VexilScriptListener> GetScript(Ref<GameObject> go) {
        return go->GetOrAddComponent<VexilScriptListener>();
    }

private:
    void OnDestroy() override;
};
