local check = Drive.import("check")
local play = Drive.import("play")
local screens = Drive.import("screens")
local nav = Import("ui.nav")
local save = Import("game.save")

local SOUND_DENIED = 503

local function onScreen(object)
    local _, y = Drive.screenPoint(object)
    return Drive.shown(object) and y > 180 and y < 1170
end

local function radioOf(level)
    local list = Drive.find("Garden/View/List")
    for index = 0, list.GO_childCount - 1 do
        local slot = list:GO_GetChild(index)
        if slot.GO_self.Component.GO_index == math.ceil(level / 8) then
            return slot:GO_Find("Line/RADIO-" .. (level - 1) % 8 + 1)
        end
    end
end

local function tap(object)
    Drive.press(Drive.screenPoint(object))
    Drive.frames(1)
    Drive.release()
    Drive.frames(2)
end

local function go(scene)
    Drive.events()
    nav.GoTo(scene)
    check.equal(Drive.await("SCENE_LOAD_FINISHED"), scene)
    Drive.seconds(1)
end

Drive.seconds(0.5)
assert(onScreen(Drive.find("Start/Ground")) and onScreen(radioOf(1)), "a new player sees the logo and level 1")

-- One notch of the wheel is enough to scroll.
local _, restingY = Drive.screenPoint(radioOf(1))
Drive.mouse(60, 700)
Drive.mouseWheel(1)
Drive.seconds(1)
assert(select(2, Drive.screenPoint(radioOf(1))) < restingY - 50, "the wheel scrolls")

-- The map opens at the next level, wherever that is.
play.useTwoRowLevels(64, 5)
BubbleGlobal.LoadPackage("NOVICE")
for _, current in ipairs({8, 9, 35, 40, 41, 64}) do
    while save.Level() < current do
        save.Win(save.Level(), 2, 100)
    end
    go("map")
    assert(onScreen(radioOf(current)), "level " .. current .. " is in view")
    check.equal({Drive.find("Here"):GO_GetPosition()}, {radioOf(current):GO_GetPosition()}, "the pin")
    assert(radioOf(current - 1):GO_Find("STAR-3").GO_active and not radioOf(current):GO_Find("STAR-3").GO_active)
    if current == 35 then
        assert(radioOf(35):GO_Find("SPEC/bubble") and radioOf(36):GO_Find("TEXT").GO_active, "the introduced sparrow")
        Drive.sounds()
        tap(radioOf(36))
        Drive.waitFor(function() return Drive.sounds()[1] == SOUND_DENIED end, "the refusal of a locked level")
        assert(not Quorril.SceneLoad_IsLoading())
    end
end
assert(onScreen(Drive.find("End/Label")), "the clouds follow the last level")
screens.drag(60, 1000, -700)
assert(onScreen(radioOf(64)), "the list ends with the clouds")

-- Once every level is won, the pin stays on the last one, which the play button names, and the clouds say so.
save.Win(64, 3, 100)
go("map")
local pin = Drive.find("Here")
assert(Drive.shown(pin) and onScreen(radioOf(64)), "the pin of a finished map")
check.equal({pin:GO_GetPosition()}, {radioOf(64):GO_GetPosition()}, "the pin on the last level")
check.equal(Drive.look(Drive.find("Bottom/Play/Label")).text, "Level 64")
check.equal(Drive.look(Drive.find("End/Label")).text, "Every level won!\nMore coming soon!")

-- A drag that begins on a level scrolls, and all the way down the recycled slots show the first levels again.
local x, y = Drive.screenPoint(radioOf(60))
screens.drag(x, y, 300)
for _ = 1, 5 do
    screens.drag(360, 250, 800)
end
assert(onScreen(Drive.find("Start/Ground")) and onScreen(radioOf(3)))
assert(radioOf(3):GO_Find("TEXT").GO_active and not radioOf(3):GO_Find("SPEC/bubble"))
Drive.events()
tap(radioOf(3))
check.equal({Drive.await("SCENE_LOAD_FINISHED"), nav.Arguments().level}, {"puzzle", 3})

-- Escape acts once per press: held across a change of scene or a popup's closing, it does not quit.
Drive.seconds(1)
nav.GoTo("map")
Drive.key("Escape", true)
Drive.await("SCENE_LOAD_FINISHED")
play.escape(30)
screens.open("Top/Settings", "SettingsPopup")
play.escape(30)
check.equal({nav.HasPopup(), Drive.quitting()}, {false, false})

-- Escape on the map asks first, and "Quit" quits.
play.escape()
play.popup("MessagePopup")
Drive.tap("MessagePopup/Window/Pair/Other")
Drive.waitFor(Drive.quitting, "the quit by the button", 0.1)
