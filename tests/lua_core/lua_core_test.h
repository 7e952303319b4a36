// What the tests of the Lua core share.
#pragma once

#include <gmock/gmock.h>

#include "lua_core/components/global_timer.h"
#include "support/lua_test.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class LuaCoreTest : public LuaTest {
protected:
    struct Case {
        std::string chunk;
        // As Run gives it; one that ends in "..." is only the beginning.
        std::string outcome;
    };

    static inline const std::string SAFE_CALL = "error: " + std::string(SAFE_CALL_ERROR) + "...";

    // Each on the main thread and inside a coroutine.
    static void Expect(std::initializer_list<Case> cases) {
        lua_State* root = LuaToAddonMgr::m_L;
        for (const auto& [chunk, outcome] : cases) {
            for (const std::string& actual : {Run(chunk), RunInCoroutine(chunk)}) {
                if (outcome.ends_with("...")) {
                    EXPECT_THAT(actual, StartsWith(outcome.substr(0, outcome.size() - 3))) << chunk;
                } else {
                    EXPECT_EQ(actual, outcome) << chunk;
                }
            }
            EXPECT_EQ(LuaToAddonMgr::m_L, root) << chunk;
        }
    }

    // The few game functions that the core script stands on.
    static void RegisterQuorril() {
        Lua::RgsM("Quorril")
            .FunctionX("GetTickCount", LuaToAddonMgr::GetTickCount)
            .FunctionX("LoadModule", [](std::string_view name) { return LuaToAddonMgr::GetModule(name) != nullptr; })
            .FunctionX("_Internal_CreateTimer",
                       [](LuaFunctionRef function, std::string name, int kind) {
                           GameMod::GlobalTimer::instance->CreateTimer(function, name, kind);
                       })
            .FunctionX("_Internal_GetTimerQueue",
                       [](Ref<GameObject> owner) { return owner->GetOrAddComponent<GameMod::LuaTimerQueue>()->table; });
    }
};
