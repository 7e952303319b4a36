// A script's function as one entry of a widget's event list.
#pragma once

#include "lua_core/binding/callbacks.h"
#include "widgets/event_delegate.h"

class LuaEventDelegate : public EventDelegate {
public:
    LuaEventDelegate();
    LuaEventDelegate(const LuaEventDelegate&) = delete;
    LuaEventDelegate& operator=(const LuaEventDelegate&) = delete;

    ConvertionDelegateV<> luaDelegate;
};

// The list's one Lua entry, appended when there is none.
std::shared_ptr<LuaEventDelegate> EventDelegate_Get(EventDelegateList& list);
// The setter of an event property: gives the Lua entry this function, or removes the entry for none.
//
//     .Property("OnChange", nullptr, [](Ref<UISlider> s, LuaFunctionRef f) { EventDelegate_Set(s->onChange, f); })
void EventDelegate_Set(EventDelegateList& list, LuaFunctionRef function);
