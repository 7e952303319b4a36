-- options: --fixture app
local check = Drive.import("check")

local FRAME = "Backstage.glue"

-- The start.
check.equal(Import("appload").seen, {posted = 2, postedNothing = 0, waitForMore = false, pools = true})
check.contains(Drive.logs(), "AppLoad start time : ")
check.equal(#check.named(Drive.events(), "SCENE_ACCOUNT_LOGIN"), 1)
assert(Drive.shown(Drive.find(FRAME)))
assert(Quorril.Check(Quorril.AppLoad_GetInstance()))
check.equal({Quorril.AppLoad_PostRequest({"fixture/dot"}), Quorril.AppLoad_WaitRequest(9)}, {0, true}, "afterwards")

-- A glue mode holds until another is given.
for _, case in ipairs({{mode = 2, logins = 0}, {logins = 0}, {mode = 11000, logins = 1}}) do
    Quorril.SceneLoad_Preload("fixture/dot")
    Quorril.SceneLoad_PreloadClear()
    Quorril.LoadScene("glue", false, case.mode)
    check.equal({Quorril.SceneLoad_IsLoading(), Quorril.SceneLoad_GetProgress()}, {true, 0})
    check.equal(Drive.await("SCENE_LOAD_FINISHED"), "glue")
    check.equal(#check.named(Drive.events(), "SCENE_ACCOUNT_LOGIN"), case.logins)
    check.equal(Drive.find(FRAME) ~= nil, case.logins == 1)
end

-- A fade waits for its delay and then takes 0.2 s.
local began, ended = Drive.clock(), nil
Quorril.CameraFade_StartAlphaFade(0, 1, 0.5, function() ended = Drive.clock() end)
Drive.waitFor(function() return ended end)
check.near(ended - began, 0.7, 0.04)
check.equal({Drive.pixel(10, 10)}, {0, 0, 0})

-- Assets.
check.raises("invalid arguments to method: LoadAsset", Quorril.LoadAsset, "fixture/dot")
local dot
Quorril.LoadAsset("fixture/dot", function(asset) dot = asset end)
assert(Quorril.Check(dot))
Quorril.UnloadAsset("fixture/dot")
Drive.frames(1)
check.equal(Quorril.Check(dot), false, "unloaded")
Drive.expectError("fixture/none")
check.equal(Quorril.CacheAsset("fixture/none"), nil)
dot = Quorril.CacheAsset("fixture/dot")
Quorril.LoadScene("glue", false)
Drive.await("SCENE_LOAD_FINISHED")
assert(Quorril.Check(dot), "a cached asset outlives a scene load")

-- A frame that stays hidden is collected.
Drive.find(FRAME):GO_GetComponent("LuaCSFrame"):Hide()
Drive.seconds(14)
assert(Drive.find(FRAME))
Drive.seconds(3)
check.equal(Drive.find(FRAME), nil)

-- The quit event repeats while its key is held.
Drive.key("Escape", true)
Drive.frames(10)
Drive.key("Escape", false)
Drive.frames(5)
check.equal(#check.named(Drive.events(), "ZANDROVE_GAMEQUIT"), 10)
