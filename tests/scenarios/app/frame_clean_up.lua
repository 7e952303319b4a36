-- The root lets go of a frame that has been hidden for 15 s, but only while the game counts as started.
local check = Drive.import("check")

Wogui.CreateFrame("Idle", Quorril.CacheAsset("addons/glue/GlueScreen"))
Quorril.AppLoad_SetStarted(false)
Drive.seconds(17)
assert(Wogui.Idle)

Quorril.AppLoad_SetStarted(true)
Drive.seconds(0.7)
check.equal(Wogui.Idle, nil)
assert(Wogui.Navigator, "a frame that is shown stays")
