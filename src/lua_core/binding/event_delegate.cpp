#include "lua_core/binding/event_delegate.h"

#include <algorithm>

namespace {

auto FindLuaEntry(EventDelegateList& list) {
    return std::ranges::find_if(list.entries,
                                [](const auto& entry) { return dynamic_cast<LuaEventDelegate*>(entry.get()); });
}

}  // namespace

LuaEventDelegate::LuaEventDelegate() : EventDelegate([this] { luaDelegate(); }) {}

std::shared_ptr<LuaEventDelegate> EventDelegate_Get(EventDelegateList& list) {
    auto entry = FindLuaEntry(list);
    if (entry == list.entries.end()) entry = list.entries.insert(entry, std::make_shared<LuaEventDelegate>());
    return std::static_pointer_cast<LuaEventDelegate>(*entry);
}

void EventDelegate_Set(EventDelegateList& list, LuaFunctionRef function) {
    if (function) {
        EventDelegate_Get(list)->luaDelegate.m_function = std::move(function);
    } else if (const auto entry = FindLuaEntry(list); entry != list.entries.end()) {
        list.entries.erase(entry);
    }
}
