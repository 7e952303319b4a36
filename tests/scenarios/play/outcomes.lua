-- Fail, retry, continue, win and next, and what each leaves in the save.

local check = Drive.import("check")
local play = Drive.import("play")
local save = Import("game.save")

local function lose()
    Drive.shoot(90)
    play.popup("FailPopup")
end

play.useTwoRowLevels(5, 1)
play.start(4)
lose()
Drive.tap("FailPopup/Window/Retry")
play.pressPlay()
check.equal({#Drive.board(), Drive.puzzle().moves, Drive.puzzle().score}, {19, 1, 0}, "after a retry")

lose()
save.Spend("gold", save.Count("gold") - 99)
Drive.tap("FailPopup/Window/Buy")
play.popup("StorePopup")
check.equal({Drive.puzzle().state, save.Count("gold")}, {"OVER", 99}, "too little gold")
play.escape()
save.Add("gold", 11)
Drive.tap("FailPopup/Window/Buy")
Drive.frames(3)
check.equal({Drive.puzzle().state, Drive.puzzle().moves, save.Count("gold")}, {"PLAY", 5, 10}, "after a continue")

Drive.shoot(90, false)
Drive.await("ZANDROVE_PUZZLE_CLEARSTART")
play.escape()
check.equal(play.shown("PausePopup"), false, "no menu during the bonus")
play.popup("WinPopup")
local score = Drive.puzzle().score
assert(score > 2000, "four moves were left over")
check.equal({save.Level(), save.Best(4)}, {5, 2, score}, "the win is saved")
Drive.seconds(2)
local sounds = " " .. table.concat(Drive.sounds(), " ")
check.equal({sounds:find(" 665") ~= nil, sounds:find(" 666") ~= nil}, {true, false}, "two stars land")

Drive.tap("WinPopup/Window/Next")
play.pressPlay()
lose()
Drive.events()
Drive.tap("FailPopup/Window/Leave")
check.equal(Drive.await("SCENE_LOAD_FINISHED"), "map")
check.equal(save.Level(), 5, "a loss unlocks nothing")

-- The close button of the fail popup closes it at once, with its sound, and leaves as well.
play.start(5)
lose()
Drive.events()
Drive.sounds()
Drive.tap("FailPopup/Window/Head/Close")
Drive.frames(2)
check.equal({play.shown("FailPopup"), Drive.sounds()[1]}, {false, 502})
check.equal(Drive.await("SCENE_LOAD_FINISHED"), "map")
