-- The words and the placing of the tutorial overlay. The controller decides when a step is due, and moves the finger.

local boosters = Import("puzzle.boosters")
local kit = Import("ui.kit")

local OVERLAY = "Tutorial"
local WINDOW = "Tutorial/Place/Window"

-- The card keeps clear of what it explains: below the shooter while the aim is shown, and otherwise above it.
local BELOW, ABOVE = -314, 90
local LESSONS = {
    {text = "puzzle.TEACH-AIM", y = BELOW},
    {text = "puzzle.TEACH-BOUNCE", y = BELOW},
    {text = "puzzle.TEACH-SWAP", y = ABOVE},
}

function Show(screen, level, step)
    local booster = boosters.With("level", level)
    local lesson = booster and {text = "puzzle.ABOUT-" .. booster.name, y = ABOVE} or LESSONS[level]
    kit.SetActive(screen, OVERLAY, true)
    kit.SetText(screen, WINDOW .. "/Message", lesson.text)
    kit.SetText(screen, WINDOW .. "/Hint", booster and "puzzle.TAP-TO-TRY" or "puzzle.TAP-TO-BEGIN")
    kit.Find(screen, "Tutorial/Place"):GO_SetPosition(0, lesson.y)
    -- There is no room for the hand below the boosters.
    kit.Find(screen, "Tutorial/finger/Wrist"):GO_SetScale(1, booster and -1 or 1)
    BubblePuzzle.StartTuto(kit.Find(screen, OVERLAY), step)
end

function Hide(screen)
    kit.SetActive(screen, OVERLAY, false)
end
