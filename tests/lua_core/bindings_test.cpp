/*
 * Registers a few small C++ types and a table of echo functions with the Lua binding layer, then
 * runs snippets against them to check conversions, member lookup, error texts and lifetimes. The
 * fixture starts Lua first and then publishes one Lamp and its game object as globals, since a
 * global needs a running state. An echo function returns the argument it was given, so a snippet's
 * result shows the conversion in both directions. Expectations pair a snippet with its joined
 * results or with its error. Registrations belong to a Lua state, so a test that starts another
 * one passes Register again.
 */
#include "lua_core/binding/event_delegate.h"
#include "lua_core_test.h"

namespace {

// The values leave a gap and can be combined: 'Warm, Bright' gives 1 + 4 = 5, which has no name
// and so comes back as a number.
enum class Glow { Off = 0, Warm = 1, Bright = 4 };
EnumTable<Glow> EnumNames(Glow) {
    return {{"Off", Glow::Off}, {"Warm", Glow::Warm}, {"Bright", Glow::Bright}};
}

class Lamp : public Component {
public:
    // Returns the new power, not the old one: with power at 2, Brighten(3) gives 5.
    int Brighten(int by) { return power += by; }

    int power = 0;
    EventDelegateList onChange;
};

// Known to neither the engine's registry nor Lua.
class DeskLamp : public Lamp {};

// Its own members are methods only, and its base gains a property after it is registered.
class Switch : public Component {
public:
    // Returns the state after the flip, so a new switch answers true first and false next.
    bool Toggle() { return on = !on; }

    bool on = false;
};

// Not a component: Lua holds it through a shared_ptr, which lets a test watch when the last owner
// lets go.
struct Parcel {
    std::string label = "fragile";
};

// Its one member can only be written.
struct Bell {
    int rings = 0;
};

// Parameter and result share the one type T, so the binding has to convert from Lua on the way in
// and back to Lua on the way out.
template <class T>
auto Echo() {
    return [](T value) { return value; };
}

}  // namespace

// Enters the full name in the engine's registry. A type is looked up by exactly this name:
// 'Garden.Lamp' is found, plain 'Lamp' is a bad type name.
REGISTER_TYPE(Lamp, Component, "Garden.Lamp") {}

namespace {

class Bindings : public LuaCoreTest {
protected:
    Bindings() {
        StartLua({Register});
        mLamp = GameObject::Create("Porch")->AddComponent<Lamp>();
        SetGlobal("lamp", mLamp);
        SetGlobal("porch", mLamp->gameObject());
    }

    static void Register() {
        // ReportAs shortens the name in messages, which say Lamp:Brighten although the class lives
        // at Garden.Lamp. The 2 given to Brighten counts the lamp itself as well as the number.
        // OnChange has no getter, so reading it yields nil.
        Lua::RgsClass<Lamp, Component>("Garden.Lamp")
            .ClassType()
            .ReportAs("Lamp")
            .Method("Brighten", &Lamp::Brighten, 2, "Usage: Brighten(by)")
            .FunctionX("Set", &Lamp::Brighten, {.invalid = "no number", .accepts = Lua::CheckTypes<Ref<Lamp>, int>})
            .FunctionX("Kind", [] { return "lamp"; })
            .Property("power", &Lamp::power, &Lamp::power)
            .Property("OnChange", nullptr,
                      [](Ref<Lamp> lamp, LuaFunctionRef function) { EventDelegate_Set(lamp->onChange, function); });
        Lua::RgsClass<Parcel>("Parcel").Property("label", &Parcel::label);
        Lua::RgsClass<Bell>("Bell").Property("rings", nullptr, &Bell::rings);
        Lua::RgsClass<Switch, Component>("Switch").Method("Toggle", &Switch::Toggle);
        // Lamp's own Kind hides this one, while Switch has none and answers 'part'.
        Lua::RgsClass<Component, Object>("Part")
            .FunctionX("Kind", [] { return "part"; })
            .Property("name", &Object::name);
        Lua::RgsM("echo")
            .FunctionX("int", Echo<int>())
            .FunctionX("uint", Echo<std::uint32_t>())
            .FunctionX("byte", Echo<std::uint8_t>())
            .FunctionX("sbyte", Echo<std::int8_t>())
            .FunctionX("long", Echo<LuaInt64>())
            .FunctionX("bool", Echo<bool>())
            .FunctionX("text", Echo<std::optional<std::string>>())
            .FunctionX("maybe", Echo<std::optional<float>>())
            .FunctionX("glow", Echo<Glow>())
            .FunctionX("vector", Echo<Vector3>())
            .FunctionX("color", Echo<Color>())
            .FunctionX("any", Echo<LuaValue>())
            .FunctionX("callback", Echo<std::function<void(int)>>())
            .FunctionX("object", Echo<Ref<GameObject>>())
            .FunctionX("lamp", Echo<Ref<Lamp>>())
            .FunctionX("parcel", Echo<std::shared_ptr<Parcel>>())
            .FunctionX("type", [](const TypeInfo& type) { return type.name(); })
            .FunctionX("through", [](lua_State* L) {
                const LuaStackGuard guard(L);
                // The call consumes the function it finds on top of the stack, so a copy of the
                // argument is pushed for it. An error raised in that function has to cross this
                // C++ frame on its way to the script's pcall.
                lua_pushvalue(L, 1);
                Lua::CallThrough(0, 0);
                return 0;
            });
    }

    Ref<Lamp> mLamp;
};

TEST_F(Bindings, ValuesAreReadLeniently) {
    // Fractions are cut toward zero, so -3.9 gives -3, and an int stops at its maximum for 3e10. A
    // byte wraps instead: 300 - 256 = 44, and 200 as an sbyte is 200 - 256 = -56. A long travels
    // as a string; its parser skips the blank in '1 2x3' and stops at the x, and twenty nines wrap
    // modulo 2^64. An enum name must match in case, whereas a numeric string such as '1' is taken
    // by value.
    Expect({
        {"local f = echo.int return f(3.9), f(-3.9), f('12'), f({}), f(3e10), f(0 / 0)", "3, -3, 12, 0, 2147483647, 0"},
        {"return echo.uint(-1), echo.uint(5e9), echo.byte(300), echo.byte(-1), echo.sbyte(200)",
         "4294967295, 4294967295, 44, 255, -56"},
        {"local f = echo.long return f(-1), f('-1'), f('1 2x3'), f(('9'):rep(20)), type(f(0))",
         "18446744073709551615, 0, 12, 7766279631452241919, string"},
        {"return echo.bool(), echo.bool(0), echo.maybe('x'), echo.maybe('0.5')", "false, true, nil, 0.5"},
        {R"(return echo.text(true), #echo.text('a\0b'), echo.text(1 / 3), echo.text(1e100))",
         "nil, 3, 0.33333333333333, 1e+100"},
        {"return echo.glow(1.9), echo.glow('Bright'), echo.glow('Warm, Bright'), echo.glow('1')",
         "Warm, Bright, 5, Warm"},
        {"echo.glow('warm')", SAFE_CALL},
        {"echo.glow()", SAFE_CALL},
        {"local a, b = echo.vector{x = 1, z = 3}, echo.vector{4, 5, 6} return a.x, a.y, a.z, b.y", "1, 0, 3, 5"},
        {"local c = echo.color{r = 0.5} return c.r, c.g, c.a", "0.5, 0, 1"},
        {"return echo.any({}), echo.any(false), echo.any(print) == print, echo.any(lamp).name",
         "nil, false, true, Porch"},
        {"return echo.callback(print) == print, echo.callback(nil)", "true, nil"},
        {"echo.callback()", "error: Converter : bad function"},
        {"return echo.lamp(porch).name, echo.lamp(5), tostring(echo.object(lamp)) == tostring(porch)",
         "Porch, nil, true"},
        {"return echo.parcel(5)", "nil"},
        {"echo.parcel(lamp)", SAFE_CALL},
        {"return echo.type(Garden.Lamp.GetClassType()), echo.type('Garden.Lamp')", "Garden.Lamp, Garden.Lamp"},
        {"echo.type('Lamp')", "error: bad type name : Lamp"},
        {"echo.type(lamp)", "error: need Type, got Lamp"},
        {"echo.type()", "error: null type"},
    });
}

TEST_F(Bindings, ClassesFindMembersAlongTheirBasesAndCheckTheirArguments) {
    // DeskLamp is not registered, so its handle has to behave as its nearest registered base,
    // Lamp. The transform has only the members of Part.
    SetGlobal("desk", GameObject::Create("Desk")->AddComponent<DeskLamp>());
    SetGlobal("node", mLamp->transform());
    SetGlobal("switch", mLamp->gameObject()->AddComponent<Switch>());
    SetGlobal("bell", std::make_shared<Bell>());
    // The number of arguments is checked before their types: lamp.Brighten(porch) gets the usage
    // text, and lamp.Brighten(porch, 1) the complaint about its arguments. A game object does not
    // pass for its Lamp as the receiver, although echo.lamp(porch) accepts it. Reading an unknown
    // or write-only member yields nil, but assigning to a member without a setter is an error.
    // Kind takes no receiver and so can be called on the class table, where the property power
    // cannot be read.
    Expect({
        {"lamp.power = 2 return lamp:Brighten(3), lamp.power, lamp.missing, lamp.OnChange", "5, 5, nil, nil"},
        {"return lamp:Kind(), desk:Kind(), node:Kind(), Garden.Lamp.Kind(), desk.name", "lamp, lamp, part, lamp, Desk"},
        {"return switch:Toggle(), switch:Kind(), switch.name, switch.missing, Switch.Toggle(switch)",
         "true, part, Porch, nil, false"},
        {"switch.Toggle(lamp)", "error: invalid arguments to method: Switch:Toggle"},
        {"bell.rings = 2 return bell.rings, bell.missing", "nil, nil"},
        {"lamp:Brighten()", "error: Usage: Brighten(by)"},
        {"lamp.Brighten(porch, 1)", "error: invalid arguments to method: Lamp:Brighten"},
        {"lamp.Brighten(porch)", "error: Usage: Brighten(by)"},
        {"return desk:Brighten(0), Garden.Lamp.Brighten(desk, 0)", "0, 0"},
        {"Garden.Lamp.power = 1", "error: invalid arguments to method: Lamp.power"},
        {"return getmetatable(desk).__index(), getmetatable(desk).__index(desk)", "nil, nil"},
        {"return Garden.Lamp.power", "error: invalid arguments to method: Lamp.power"},
        {"lamp:Set('much')", "error: no number"},
        {"lamp.name = 'x'", "error: no writable property 'name'"},
        {"Part.New = function(a) return a, 2 end return Part(1)", "1, 2"},
        {R"(return tostring(lamp):match('^Porch %(Garden.Lamp%): ' .. ('[0-9A-F]'):rep(8) .. '$') ~= nil)", "true"},
    });
}

TEST_F(Bindings, ABlockedModulePathThrowsAndLeavesTheStackLevel) {
    Lua::RgsM("a.b").Constant("first", 1);
    // Opening the same path again must extend the module, not replace it, or first would be gone.
    Lua::RgsM("a.b").Constant("second", "two");
    EXPECT_EQ(Run("return a.b.first, a.b.second"), "1, two");
    // a.b.first already holds the number 1, so no module can be opened beneath it.
    EXPECT_THAT([] { Lua::RgsM("a.b.first.c"); },
                testing::ThrowsMessage<std::exception>(testing::StrEq("Bad module name a.b.first.c")));
}

TEST_F(Bindings, AScriptsErrorPassesThroughABindingUnchanged) {
    Lua::RgsM("echo").FunctionX("member", [](lua_State* L) {
        const LuaStackGuard guard(L);
        // Reading the field can run an __index function, so the script's error starts inside this
        // API call, with the guard still in scope.
        lua_getfield(L, 1, "member");
        return 0;
    });
    // The first snippet compares the caught error by identity, so a table thrown as an error must
    // not become a string on the way. The second enters the binding with a coroutine's function
    // and then checks that echo still works. Level 0 in error('mine', 0) leaves out the position,
    // so the message must arrive bare.
    Expect({
        {"local e = {} return select(2, pcall(echo.through, function() error(e) end)) == e", "true"},
        {"echo.through(coroutine.wrap(function() assert(echo.int(7) == 7) end)) return echo.int(8)", "8"},
        {"echo.member(setmetatable({}, {__index = function() error('mine', 0) end}))", "error: mine"},
    });
}

TEST_F(Bindings, AHandleOfADestroyedObjectStaysDead) {
    // Pushing the same lamp again makes a second handle, and == tells the two apart.
    SetGlobal("again", mLamp);
    EXPECT_EQ(Run("return lamp == again"), "false");
    DestroyImmediate(mLamp->gameObject());
    EXPECT_EQ(Run("return echo.lamp(lamp)"), "nil");
    SetGlobal("other", GameObject::Create("Other")->AddComponent<Lamp>());
    // The 5000 new handles can take over slots of the store, yet the two dead handles must go on
    // reading as nil and never turn into the other lamp.
    Expect({
        {"kept = {} for i = 1, 5000 do kept[i] = echo.lamp(other) end collectgarbage() "
         "return echo.lamp(lamp), echo.lamp(again), tostring(lamp)",
         "nil, nil, (bad type)"},
        {"lamp:Brighten(1)", "error: invalid arguments to method: Lamp:Brighten"},
    });
    // Collecting the dead handles must not release those that have taken their slots.
    EXPECT_EQ(Run("lamp, again = nil collectgarbage() for _, h in ipairs(kept) do assert(echo.lamp(h)) end"), "");
    // These globals hold the last handles, so the count can reach zero only once they are gone and
    // a collection has run.
    Run("kept, other, porch = nil collectgarbage()");
    EXPECT_EQ(LuaObjectStore::handleCount(), 0u);
}

TEST_F(Bindings, ADatumWithAHandlesBytesIsNoHandle) {
    lua_State* L = LuaToAddonMgr::m_L;
    const auto guard = LuaToAddonMgr::MakeGuard();
    Lua::Put(mLamp);
    // Pushes a second datum with the same handle value. The one made by Put is now at -2 and the
    // copy at -1, and only the first may be recognised, so equal contents are not enough.
    LuaRaw::PushHandle(L, LuaRaw::ToHandle(L, -1));
    EXPECT_EQ(Lua::Get<Ref<Lamp>>(-2), mLamp);
    EXPECT_FALSE(Lua::Get<Ref<Lamp>>(-1));
    EXPECT_EQ(LuaRaw::ToHandle(L, -1), LuaRaw::NO_HANDLE);
}

TEST_F(Bindings, FinalizersMayPushHandlesWhileOneIsBeingMade) {
    // Each proxy is garbage by the next round, and its finalizer pushes a lamp handle, possibly
    // while echo.object is making one of its own. The final collection runs the finalizers still
    // due, so kept must hold one handle for each of the 3000 proxies, all still readable.
    Expect({{R"(
        local kept = {}
        for _ = 1, 3000 do
            local proxy = newproxy(true)
            getmetatable(proxy).__gc = function() table.insert(kept, echo.lamp(lamp)) end
            assert(echo.object(porch))
        end
        collectgarbage()
        for _, handle in ipairs(kept) do assert(handle.name == 'Porch') end
        return #kept)",
             "3000"}});
}

TEST_F(Bindings, OtherObjectsLiveAsLongAsTheirHandle) {
    auto parcel = std::make_shared<Parcel>();
    const std::weak_ptr<Parcel> watched = parcel;
    // The exchange empties the local pointer, which leaves Lua as the only owner; otherwise the
    // parcel could not expire below.
    SetGlobal("parcel", std::exchange(parcel, nullptr));
    EXPECT_EQ(Run("collectgarbage() return parcel.label, echo.parcel(parcel) == parcel"), "fragile, true");
    Run("parcel = nil collectgarbage()");
    EXPECT_TRUE(watched.expired());
}

TEST_F(Bindings, ArraysAreIndexedFromZero) {
    SetGlobal("names", std::vector<std::string>{"a", "b"});
    // An index is cut to a whole number, so 1.9 reads element 1. The error names the index and
    // then the length. A key that is no number yields nil, and __index refuses a receiver that is
    // not an array.
    Expect({
        {"return names.Length, names[0], names[1.9], names.foo", "2, a, b, nil"},
        {"return names[2]", "error: array index out of bounds: 2 2"},
        {"return names[-1]", "error: array index out of bounds: -1 2"},
        {"getmetatable(names).__index(lamp, 0)", "error: Trying to index an invalid Array reference"},
    });
}

TEST_F(Bindings, CallbacksLogOrThrowAndOutliveTheirCoroutine) {
    LuaFunctionRef kept;
    // The binding holds a reference to the local kept, so it must not be called once this test has
    // returned.
    Lua::RgsM("echo").FunctionX("keep", [&](LuaFunctionRef function) { kept = function; });
    // The function is created in a coroutine that may be collected right afterwards; the reference
    // must still be callable from the main state.
    RunInCoroutine("echo.keep(function(lamp, ...) seen = lamp.name .. ' ' .. table.concat({...}, ' ') end)");
    Run("collectgarbage()");
    // The Vector2 arrives as two separate numbers, which is why the script can join them from its
    // varargs.
    Lua::MakeDelegateV<Ref<Lamp>, Vector2>(kept)(mLamp, {1, 2});
    EXPECT_EQ(Run("return seen"), "Porch 1 2");

    // The number 1 has no name to read, so the script fails; a delegate with arguments logs that.
    // RCall also logs and returns false, and a table thrown as the error has no text, hence the
    // unknown error.
    Lua::MakeDelegateV<int>(kept)(1);
    EXPECT_FALSE(Lua::RCall<bool>(Evaluate<LuaFunctionRef>("function() error({}) end")));
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(StartsWith("[PCall error]chunk:1:"), HasSubstr("stack traceback")),
                                          "[PCall error]Unknown Lua Error"));
    // A delegate without arguments throws the failure to its caller instead of logging it. A null
    // function gives an empty delegate.
    EXPECT_THROW(Lua::MakeDelegateV(kept)(), LuaScriptFailure);
    EXPECT_FALSE(Lua::MakeDelegateV(nullptr));
}

TEST_F(Bindings, AWidgetEventHasOneLuaEntry) {
    int own = 0;
    mLamp->onChange.Add([&] { ++own; });
    // The second assignment replaces the first, so 'a' is never added. The function then removes
    // itself while the event is running.
    Run("calls = '' lamp.OnChange = function() calls = calls .. 'a' end "
        "lamp.OnChange = function() calls = calls .. 'b' lamp.OnChange = nil end");
    EXPECT_EQ(ErrorOf("lamp.OnChange = 5"), "Converter : bad function");
    // The rejected assignment of 5 has left the earlier entry in place. The first run calls it and
    // it removes itself; the second reaches only the C++ listener, so own ends at 2.
    mLamp->onChange.Execute();
    mLamp->onChange.Execute();
    EXPECT_EQ(Run("return calls"), "b");
    EXPECT_EQ(own, 2);
}

TEST_F(Bindings, ReferencesAreFreedAtOnceOrWithTheNextFrame) {
    // held refers to its values weakly, so an entry vanishes in a collection as soon as nothing
    // else keeps the table.
    Run("held = setmetatable({}, {__mode = 'v'}) function Make(name) local t = {[1] = 'x', k = 2} held[name] = t "
        "return t end");
    const auto disposed = Evaluate<LuaTableRef>("Make('disposed')");
    auto dropped = Evaluate<LuaTableRef>("Make('dropped')");
    // Keys are read as strings here, so the numeric key 1 becomes "1".
    EXPECT_THAT((dropped->ToList<std::string, LuaValue>()),
                testing::UnorderedElementsAre(testing::Pair("1", LuaValue("x")), testing::Pair("k", LuaValue(2))));
    // Disposing frees the table at once, and a second call has to be harmless.
    disposed->Dispose();
    disposed->Dispose();
    // Dropping the last pointer does not free the table yet; that happens in RunFrames(), so the
    // table survives the first collection.
    dropped.reset();
    const std::string alive = "collectgarbage() return held.disposed ~= nil, held.dropped ~= nil";
    EXPECT_EQ(Run(alive), "false, true");
    RunFrames();
    EXPECT_EQ(Run(alive), "false, false");
    // The C++ object outlives its disposal, but using it has to throw.
    EXPECT_THAT([&] { (void)disposed->MakeGuard(); },
                testing::ThrowsMessage<std::exception>(testing::StrEq("[LuaRgsTableX] null data")));
}

TEST_F(Bindings, AReferenceDoesNotReachIntoALaterState) {
    const auto old = Evaluate<LuaFunctionRef>("print");
    // Closes the state while old still refers to a function in it.
    RestartAssets();
    EXPECT_EQ(LuaToAddonMgr::m_L, nullptr);
    StartLua({Register});
    SetGlobal("old", old);
    // The stale reference must arrive as nil instead of picking up some value of the new state,
    // whose bindings work as usual.
    EXPECT_EQ(Run("return old, echo.int(1)"), "nil, 1");
}

}  // namespace
