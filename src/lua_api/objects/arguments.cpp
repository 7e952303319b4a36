/*
 * Finds the object that a script's call means, from its own object and an argument slot. A child
 * that is missing gives null in PickChild.
 */
#include "lua_api/objects/arguments.h"

#include "foundation/log/debug_util.h"

Ref<GameObject> ChildAt(Ref<GameObject> object, int index) {
    const Ref<Transform> node = object->transform();
    // Counts from 0: of three children, 2 is the last and 3 gives null.
    return index >= 0 && index < node->childCount() ? node->GetChild(index)->gameObject() : nullptr;
}

Ref<GameObject> PickChild(Ref<GameObject> object, LuaSlot child) {
    const Ref<Transform> node = object->transform();
    // The exact type is asked, since lua_isnumber would also take the string "2", which is a path
    // here.
    const int kind = lua_type(LuaToAddonMgr::m_L, child.index);
    if (kind == LUA_TNUMBER) return ChildAt(object, Lua::Get<int>(child.index));
    if (kind != LUA_TSTRING) return object;
    const Ref<Transform> found = node->Find(Lua::Get<std::string_view>(child.index));
    return found ? found->gameObject() : nullptr;
}

Ref<GameObject> SelfOrNamedChild(Ref<GameObject> object, LuaSlot name) {
    if (!Lua::IsArg(name.index)) return object;
    const std::string_view path = Lua::Get<std::string_view>(name.index);
    if (path.empty()) FWDebugUtil::LogError("bad arg {0}, need child name.", name.index);
    return object->transform()->Find(path)->gameObject();
}
