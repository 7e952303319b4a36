// The owner of the game's Lua state and of its script modules, and the way C++ calls into a module.
//
//     LuaToAddonMgr::Call("appload", "Load");
//
//     if (LuaToAddonMgr::CallCheck(*mLuaModule, LuaToAddonMgr::m_ref_OnScrollChanged)) {
//         PushSelf();
//         LuaToAddonMgr::CallFunction(1 + LuaRgsHelper::Put(offset), 0);
//     }
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lua_core/binding/lua_type.h"
#include "lua_core/binding/object_store.h"
#include "lua_core/lua_error.h"
#include "lua_core/lua_value.h"
#include "platform/engine/core/time.h"

class LuaScriptMgr;

class LuaToAddonMgr {
public:
    using Weak = LuaObjectStore;
    using GuardStack = LuaStackGuard;
    // Adds one folder's modules or classes to the state.
    using Registration = std::function<void()>;

    // A module: files that run in a table of their own when it is first asked for.
    struct AddonStruct {
        enum class State { None, Loaded, Failed };

        // The path of its table from the globals, such as "ui.shop".
        std::string m_Name;
        std::vector<std::string> m_Files;
        // Negative until the table is made.
        int m_Ref_Module = LUA_NOREF;
        // Its place in load order, from 1.
        int m_Index = 0;
        // When its files last began to run.
        Clock::Calendar m_Time;
        State m_LoadState = State::None;
        // Once its files have been run again from the installed copies, which then stand.
        bool m_Reinstalled = false;
    };

    // What Init runs, in order; the launcher sets it. LuaToCString::Register belongs in the list too.
    static void SetRegistrations(std::vector<Registration> registrations);
    // Once per engine: makes the state, runs the registrations, reads the module list, adds the timer component
    // to the application root and loads "lua_core". Does nothing without a root, or in the browse mode.
    // The state closes when the engine shuts down, after every component.
    static void Init();
    // AppRoot::GetTickCount.
    static int GetTickCount();

    // Loads the module on first use. Null when it is not listed or its path is blocked by a value that is no table.
    static std::shared_ptr<AddonStruct> GetModule(std::string_view name);
    // The record, without loading it.
    static std::shared_ptr<AddonStruct> FindModule(std::string_view name);
    // Runs the files, again if need be, in the module's table. Their failures are logged.
    static void LoadModuleScript(AddonStruct& module);
    // Both leave the compiled chunk on the stack, or log why not.
    static bool LoadRawFile(const std::string& file, const std::string& extension);
    // When files of the module come from an update, puts those update files aside, saying why, and runs the module's
    // files again from the installed copies. False when none does, or when they have been run again already.
    static bool ReloadInstalled(AddonStruct& module, std::string_view reason);
    // Does that now for the modules of an update whose scripts have failed since the last time; true when one did.
    static bool ReinstallFailing();
    static bool LoadBuffer(std::string_view bytes, const std::string& chunkName);
    // The bytes behind `require`.
    static std::optional<std::string> ReadLuaFile(std::string_view name);

    // References that last as long as the state. The first pops the value on top.
    static int GetRefGlobal();
    static int GetRefString(std::string_view text);

    // Null for an unknown name.
    static const LuaType* GetType(std::string_view name);
    static void AddType(const LuaType& type);

    [[nodiscard]] static GuardStack MakeGuard() { return GuardStack(m_L); }
    // The handler of every call into the scripts. See OnScriptError.
    static void PushTraceback();
    static void PushObject(const Ref<Object>& object) { Weak::Push(object); }

    // When true, the traceback handler and the function are on the stack: push the arguments, then CallFunction.
    // This form takes a table and a key off the stack.
    static bool CallCheck();
    static bool CallCheck(const AddonStruct& module, int nameReference);
    // Logs what is missing.
    static bool CallCheck(std::string_view module, std::string_view function);
    // Pushes the arguments and returns their count.
    static int ReadyCall(std::span<const LuaValue> arguments);
    // Leaves only the results on the stack. A failure is logged and leaves nothing.
    static bool CallFunction(int argumentCount, int resultCount);
    static bool CallFunction(std::span<const LuaValue> arguments, int resultCount);
    static void Call(std::string_view module, std::string_view function, const LuaArgs& arguments = {});
    // Calls name(self) if the module has it.
    // False when the function is there and fails.
    static bool CallModuleFunction(const AddonStruct& module, int selfReference, int nameReference);
    // The script frames that are running, at most nine lines.
    static std::string GetTraceback();
    // The "__index" of arrays.
    static int IndexArray(lua_State* L);

    // The Lua thread that is calling, the root state outside a binding; null while there is no state.
    static inline lua_State* m_L = nullptr;
    static inline LuaScriptMgr* mScriptMgr = nullptr;
    // Told the name of a module after its files have run.
    static inline std::function<void(std::string)> AddonLoadedCallback;

    // Member names kept in the registry, so that a call makes no string.
    static inline int m_ref_gameObject = LUA_NOREF;
    static inline int m_ref_Component = LUA_NOREF;
    static inline int m_ref_OnLoad = LUA_NOREF;
    static inline int m_ref_OnEvent = LUA_NOREF;
    static inline int m_ref_OnDestroy = LUA_NOREF;
    static inline int m_ref_OnScrollChanged = LUA_NOREF;
    static inline int m_ref_OnScrollNearest = LUA_NOREF;

private:
    static void InitStep_basic();
    static void InjectLibToLua();
    static void LoadCoreModule();
    static void Shutdown();
    // Turns the new table on top into a module's: what it lacks is read from the globals.
    static void MakeModuleTable(lua_State* L);
    // The traceback, and a note of the update's module whose script failed, which gives way to its installed copy at
    // the end of the frame.
    static int OnScriptError(lua_State* L);
    // The module, not yet run again from the installed copies, of the innermost update's script on the stack of L
    // from this level out, the coroutines that it resumes included.
    static std::shared_ptr<AddonStruct> FailingUpdateModule(lua_State* L, int level);
    static void GiveWayToInstalled();
    // Once the scene's work is kept, or the scene has gone: the installed scripts, and the scene again on them.
    static void BringSceneUpAgain();
    static bool HasUnkeptWork();

    static inline std::map<std::string, std::shared_ptr<AddonStruct>, std::less<>> mAddons;
    // Modules of an update whose scripts failed in this frame.
    static inline std::set<std::string, std::less<>> mFailingUpdates;
    // How many modules have their table.
    static inline int mRefAddonIndex = 0;
    static inline int m_ref_G_metatable = LUA_NOREF;
    // Types by name. Remembers the unknown names too.
    static inline std::map<std::string, const LuaType*, std::less<>> mDummyTypes;
};
