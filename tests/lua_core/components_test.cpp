/*
 * Runs Lua code against the engine's frames and checks what it leaves behind. The timer tests hand
 * over functions that append letters to a global string, advance frames or seconds, then read and
 * empty that string, so the order of its letters is the order of the calls. The other group ties a
 * component on a game object to a Lua module and follows the module's self table through load,
 * event and destruction.
 */
#include "foundation/config/game_global.h"
#include "lua_core/components/lua_to_variables.h"
#include "lua_core_test.h"
#include "widgets/controls/ui_toggle.h"

using GameMod::GlobalTimer;

namespace {

class Timers : public LuaCoreTest {
protected:
    Timers() {
        StartLua({RegisterQuorril});
        // Note returns a function whose result is chosen here, because a timer's result decides
        // whether it runs again.
        Run("trace = '' function Note(text, result) return function() trace = trace .. text return result end end "
            "Add = Quorril._Internal_CreateTimer");
    }

    static std::string TakeTrace() { return Run("local taken = trace trace = '' return taken"); }
};

TEST_F(Timers, RunNewestFirstInTheirPhaseUntilTheyDecline) {
    // Frame one gives B, A, L: the failing timer is dropped, and N, added during the phase, has to
    // wait. Frame two gives N, A, L. N returned nothing, so frame three gives A, L. A stays
    // because 0 is true in Lua.
    Run("Add(Note('L', true), 'late', 1) Add(Note('A', 0), 'a', 0) Add(error, 'failing', 0) "
        "Add(function() Add(Note('N'), 'new', 0) end, 'adding', 0) Add(Note('B'), 'b', 0)");
    RunFrames(3);
    EXPECT_EQ(TakeTrace(), "BALNALAL");
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("[PCall error]")));

    Run("steps = 0 Add(function() steps = steps + 1 return true end, 'fixed', 2)");
    RunSeconds(1);
    EXPECT_NEAR(Evaluate<int>("steps"), 50, 1);
}

TEST_F(Timers, UnloadStopsEverythingEvenFromInsideATimer) {
    Lua::RgsM("Quorril").FunctionX("Unload", GlobalTimer::Unload);
    // The newest runs first, so the unload comes before A has had a turn.
    Run("Add(Note('A', true), 'a', 0) Add(Quorril.Unload, 'unload', 0)");
    RunFrames();
    Run("Add(Note('B', true), 'b', 0)");
    RunFrames(2);
    EXPECT_EQ(TakeTrace(), "");
    EXPECT_EQ(GlobalTimer::instance->tickUpdate, 1);
}

TEST_F(Timers, ManyHandlesSetTheCollectorGoing) {
    const auto object = GameObject::Create("Pushed");
    for (int i = 0; i < 1000; ++i) SetGlobal("last", object);
    RunFrames(20);
    // A thousand pushes are still tolerated after twenty frames; one more sets the count back to
    // zero.
    EXPECT_EQ(LuaObjectStore::weakPush, 1000);
    SetGlobal("last", object);
    RunFrames(20);
    EXPECT_EQ(LuaObjectStore::weakPush, 0);
}

TEST_F(Timers, ScriptTimersKeepTimeAndEndWithTheirOwner) {
    const auto owner = GameObject::Create("Owner");
    SetGlobal("owner", owner);
    // In 0.7 seconds e falls at 0.2, 0.4 and 0.6, with A between the last two. Every repeats
    // although its function returns nil.
    Run("Timer.Every(0.2, Note('e'), owner) Timer.After(0.5, Note('A')) Timer.After(0.1, Note('x')):Stop()");
    RunSeconds(0.7);
    EXPECT_EQ(TakeTrace(), "eeAe");
    Destroy(owner);
    RunSeconds(1);
    EXPECT_EQ(TakeTrace(), "");
}

TEST_F(Timers, AQueueIsNotCleanedUpWhileTheGameExits) {
    const auto owner = GameObject::Create("Owner");
    SetGlobal("owner", owner);
    Run("Quorril._Internal_GetTimerQueue(owner)[1] = Note('cleaned')");
    // The flag is global, so the object must die at once, while it is set, and the flag must be
    // reset before the next test.
    GameGlobal::IsAppExit = true;
    DestroyImmediate(owner);
    GameGlobal::IsAppExit = false;
    EXPECT_EQ(TakeTrace(), "");
}

class Sheet : public LuaToVariables {
    void OnUnbind() override { Unref("Wogui"); }
};

class Bound : public LuaCoreTest {
protected:
    Bound() {
        AddModule("shop", R"(
            function OnLoad(self) Wogui.Shop = self end
            function OnEvent(self, ...) self.event = table.concat({...}, ' ') end
            function OnDestroy(self) _G.goodbye = tostring(self.gameObject) end)");
        StartLua();
        // OnLoad writes into this table, so it has to exist before a sheet is opened.
        Run("Wogui = {}");
    }

    static Ref<Sheet> Open(std::string module, std::vector<LuaVariable> variables = {}) {
        const auto sheet = GameObject::Create("Shop")->AddComponent<Sheet>();
        sheet->m_addon = std::move(module);
        sheet->m_vars = std::move(variables);
        sheet->Init();
        sheet->CallOnLoadFunction();
        return sheet;
    }
};

TEST_F(Bound, TheModuleSeesItsSelfTableFromLoadToDestroy) {
    const auto child = GameObject::Create("Child");
    const auto toggle = child->AddComponent<UIToggle>();
    // The child has no button, so u_ok stays nil, and the last entry is not set because its name
    // lacks the u_ prefix.
    const auto sheet = Open("shop", {{VexilScriptObject::GameObject, "u_child", child},
                                     {VexilScriptObject::Button, "u_ok", child},
                                     {VexilScriptObject::CheckButton, "u_gift", child},
                                     {VexilScriptObject::GameObject, "child", child}});
    sheet->Init();
    sheet->CallOnEvent("SOLD", LuaArgs{2, "keys"});
    EXPECT_EQ(Run("local self = Wogui.Shop return self.event, self.u_ok, self.child"), "SOLD 2 keys, nil, nil");
    EXPECT_EQ(Evaluate<Ref<GameObject>>("Wogui.Shop.u_child"), child);
    EXPECT_EQ(Evaluate<LuaValue>("Wogui.Shop.u_gift"), LuaValue(toggle));
    EXPECT_EQ(Evaluate<Ref<Sheet>>("Wogui.Shop.Component"), sheet);
    DestroyImmediate(sheet->gameObject());
    EXPECT_EQ(Run("return goodbye:sub(1, 4), Wogui.Shop"), "Shop, nil");
}

TEST_F(Bound, AnOldFrameLeavesItsSuccessorsEntryAlone) {
    // Destroy takes effect later, so the old sheet is still alive when its successor takes over
    // Wogui.Shop.
    Destroy(Open("shop")->gameObject());
    const auto successor = Open("shop");
    RunFrames();
    EXPECT_EQ(Evaluate<Ref<Sheet>>("Wogui.Shop.Component"), successor);
}

TEST_F(Bound, AMissingModuleIsReported) {
    DestroyImmediate(Open("")->gameObject());
    const auto sheet = Open("mall");
    // A second Init and an event add no further report; only the destruction does.
    sheet->Init();
    sheet->CallOnEvent("SOLD");
    DestroyImmediate(sheet->gameObject());
    EXPECT_THAT(TakeErrors(),
                ElementsAre("failed init module [mall] by [Shop]", "failed OnDestroy module [mall] by [Shop]"));
}

}  // namespace
