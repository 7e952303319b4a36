// Binds a scene object to a script module. The object gets a self table with its exported widgets, which the
// module's OnLoad, OnEvent and OnDestroy receive first.
//
// In a template: "m_addon": "ui.shop", "m_vars": [{"script": "Button", "m_name": "u_buy", "m_object": "Buy"}]
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lua_core/lua_to_addon_mgr.h"
#include "platform/engine/scene.h"

// What a variable exports of its object.
enum class VexilScriptObject : std::uint8_t {
    None = 0,
    Button = 1,
    InputField = 2,
    Slider = 3,
    FontString = 4,
    CheckButton = 6,
    VexilTexture = 9,
    GameObject = 10,
};
EnumTable<VexilScriptObject> EnumNames(VexilScriptObject);

struct LuaVariable {
    static void Describe(RecordFields<LuaVariable>& fields);

    VexilScriptObject script = VexilScriptObject::None;
    // Exported only when it starts with "u_".
    std::string m_name;
    Ref<GameObject> m_object;
};

// A subclass calls Init and CallOnLoadFunction when it wakes.
class LuaToVariables : public Component {
public:
    // Loads the module and builds the self table, once. A missing module is logged.
    void Init();
    void CallOnLoadFunction();
    void CallOnEvent(std::string_view eventName, std::span<const LuaValue> arguments = {});
    // Nil while there is no self table.
    void PushSelf() const;

    std::string m_addon;
    std::vector<LuaVariable> m_vars;
    // Null until bound, and when binding failed.
    std::shared_ptr<LuaToAddonMgr::AddonStruct> mLuaModule;
    // Negative while there is no self table.
    int m_ref_self = LUA_NOREF;

protected:
    // An override calls this one.
    void OnDestroy() override;
    // Runs after the module's OnDestroy, while the self table is still there.
    virtual void OnUnbind() {}
    // For a frame's OnUnbind: erases the entry under the object's name in a global table such as "Wogui", unless
    // a newer frame of that name has taken it.
    void Unref(const char* directory) const;

private:
    void ToLua();
    // False when the module's OnEvent fails.
    bool TakeEvent(std::string_view eventName, std::span<const LuaValue> arguments);

    bool m_ref_IsInit = false;
};
