-- options: --sealed --size 36x64
local levels = Drive.import("levels")
local misuse = Drive.import("misuse")

misuse.run(misuse.named("BubblePuzzle.", "BubbleGlobal.", "RABBIT."), function()
    BubblePuzzle.ClickPixelConst(false)
    levels.play(levels.THREE_ROWS, {bombs = 1, rockets = 1, rainbows = 1})
    Drive.shoot(80, false)
    return {assert(Drive.find("Tutorial")), assert(Drive.find("Hud"))}
end)
