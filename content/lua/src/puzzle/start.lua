-- The popup before a level: its goal, over the board that has just been built.

local kit = Import("ui.kit")
local nav = Import("ui.nav")
local screen = Import("puzzle.screen")
local texts = Import("game.texts")

TEMPLATE = "addons/puzzle/StartPopup"

local NONE, PLAIN, FIRST_CREATURE, FIRST_TWO_COLORS = -1, 0, 2000, 10
local COLOR_NAMES = {[0] = "RED", "GREEN", "BLUE", "YELLOW", "PINK", "ORANGE", "CYAN"}
-- How a bubble that a level brings is drawn: its sprite, or a plain bubble of its colour with a part laid over it.
local NEW_LOOKS = {
    [1] = {nil, "ICE-SINGLE"}, [2] = {"BBL-COPY"}, [3] = {"BBL-SPIKE-PINK"}, [4] = {nil, "BBL-MORPH"},
    [5] = {"BBL-LIGHTNING"}, [7] = {"BBL-ITEM-BOMB"}, [8] = {"BBL-ITEM-RAINBOW"}, [9] = {"BBL-CLOUD"},
    [10] = {"WOOD-BLOCK"}, [12] = {"BBL-ITEM-ROCKET"}, [13] = {"BBL-WATERBALLOON", "coin_01"}, [16] = {nil, "BBL-ROPE"},
    [17] = {"BBL-COLORBOTTLE"}, [19] = {"BBL-LEAVES"}, [20] = {"BBL-GHOST"}, [22] = {"BBL-WATERBOMB"},
    [23] = {nil, "wing_01"}, [24] = {"BBL-WATERBALLOON", "silverkey_01"}, [25] = {nil, "BBL-ROTARY"},
    [26] = {nil, "BEE"}, [27] = {nil, "LADYBIRD"}, [30] = {"BBL-SPIKE-AWAKE"}, [32] = {"BBL-WATERBALLOON"},
    [60] = {"BBL-PAINT"}, [70] = {nil, "FOG"},
}
-- By type, the texts that name what a level brings (puzzle.KIND-*) and say what it does (puzzle.ABOUT-*). A plain
-- novelty is a bubble of two colours.
local KINDS = {
    [1] = "ICE", [2] = "COPY", [3] = "PINK-SPIKE", [4] = "MORPH", [5] = "LIGHTNING", [6] = "GOLDEN-KEY", [7] = "BOMB",
    [8] = "RAINBOW", [9] = "CLOUD", [10] = "STONE", [12] = "ROCKET", [13] = "COIN", [14] = "BALLOON", [16] = "ROPE",
    [17] = "BOTTLE", [18] = "MINE", [19] = "LEAVES", [20] = "GHOST", [21] = "GHOST", [22] = "WATER-BOMB",
    [23] = "WINGS", [24] = "SILVER-KEY", [25] = "WHEEL", [26] = "BEE", [27] = "LADYBIRD", [30] = "SPIKES",
    [31] = "SPIKES", [32] = "WATER-BALLOON", [33] = "BOMB", [34] = "ROCKET", [35] = "RAINBOW", [60] = "PAINT",
    [70] = "FOG", [2000] = "CAT", [2001] = "DOG", [2002] = "WORM", [2003] = "SPARROW", [2004] = "TREE", [2005] = "OWL",
    [2006] = "FIREFLY", [2007] = "SNAKE", [2008] = "SPIDER",
}
-- Ball sizes, and the gap between balls, for the colours alone and below a picture.
local LARGE, SMALL, GAP = {100, 84, 64}, 50, 8
local LARGE_Y, SMALL_Y = 120, 80
local GOAL_Y, GOAL_BELOW_ABOUT_Y = -40, -70
local MOST_COLORS = 7

local function goalText(keys, guardians)
    if keys > 0 and guardians > 0 then
        return "puzzle.GOAL-GUARDED-KEYS"
    elseif keys > 0 then
        return keys == 1 and "puzzle.GOAL-KEY" or "puzzle.GOAL-KEYS", keys
    elseif guardians > 0 then
        return guardians == 1 and "puzzle.GOAL-GUARDIAN" or "puzzle.GOAL-GUARDIANS", guardians
    end
    return "puzzle.GOAL-BUBBLES"
end

-- The id of the texts about a novelty; nil for a plain bubble of one colour, which needs no words.
local function kindOf(kind, color)
    if kind == PLAIN then
        return color >= FIRST_TWO_COLORS and "TWO-COLORS" or nil
    end
    return KINDS[kind]
end

local function bubbleName(color)
    return "BBL-" .. (COLOR_NAMES[color] or COLOR_NAMES[0])
end

-- Shows the bubble that the level brings, unless it is a creature, whose face shows. Returns whether it did.
local function showNew(self, kind, color)
    local shown = kind ~= NONE and kind < FIRST_CREATURE
    kit.SetActive(self, "Window/New", shown)
    if not shown then
        return false
    end
    local sprite, over
    if kind == PLAIN and color >= 10 then
        sprite, over = bubbleName(math.floor(color / 10) - 1), "FUSION-" .. COLOR_NAMES[color % 10]
    elseif kind == 18 then
        sprite = "COLOR-MINE-" .. (COLOR_NAMES[color] or COLOR_NAMES[0])
    else
        local look = NEW_LOOKS[kind] or {}
        sprite, over = look[1] or bubbleName(color), look[2]
    end
    kit.SetSprite(self, "Window/New", sprite)
    kit.SetActive(self, "Window/New/Half", over ~= nil)
    if over then
        kit.SetSprite(self, "Window/New/Half", over)
    end
    return true
end

-- Lays the level's colours out in a row: large when nothing else is shown, else small below the picture.
local function showColors(self, colors, belowPicture)
    local count = math.min(colors.Length, MOST_COLORS)
    local size = belowPicture and SMALL or LARGE[count <= 3 and 1 or count <= 5 and 2 or 3]
    local scale = size / LARGE[1]
    kit.Find(self, "Window/Colors"):GO_SetPosition(0, belowPicture and SMALL_Y or LARGE_Y)
    for place = 1, MOST_COLORS do
        local ball = kit.Find(self, "Window/Colors/" .. place)
        ball.GO_active = place <= count
        if place <= count then
            kit.SetSprite(self, "Window/Colors/" .. place, bubbleName(colors[place - 1]))
            ball:GO_SetPosition((place - (count + 1) / 2) * (size + GAP), 0)
            ball:GO_SetScale(scale, scale)
        end
    end
end

-- The balls that fly in with the rabbit wear the level's colours, so that they say the same as the row below.
local INTRO_BALLS = {"Red", "Green", "Blue", "Yellow", "Pink", "Orange", "Cyan"}

local function paintIntro(self, colors)
    local count = colors.Length
    if count == 0 then
        return
    end
    for place, name in ipairs(INTRO_BALLS) do
        kit.SetSprite(self, "Intro/" .. name, bubbleName(colors[(place - 1) % count]))
    end
end

function OnOpen(self, level, begin)
    local moves, keys, guardians, colors, newKind, newColor = BubblePuzzle.GetGoal()
    local hasCreatures = BubblePuzzle.GetBossAICount() > 0
    local showsNew = showNew(self, (hasCreatures or keys > 0) and NONE or newKind, newColor)
    showColors(self, colors, hasCreatures or keys > 0 or showsNew)
    paintIntro(self, colors)
    local novelty = kindOf(newKind, newColor)
    kit.SetActive(self, "Window/Novelty", novelty ~= nil)
    kit.SetActive(self, "Window/About", novelty ~= nil)
    if novelty then
        kit.SetText(self, "Window/Novelty", "puzzle.NEW", texts.Get("puzzle.KIND-" .. novelty))
        kit.SetText(self, "Window/About", "puzzle.ABOUT-" .. novelty)
    end
    kit.Find(self, "Window/Goal"):GO_SetPosition(0, novelty and GOAL_BELOW_ABOUT_Y or GOAL_Y)
    kit.SetText(self, "Window/Head/Title", "puzzle.LEVEL", level)
    kit.SetText(self, "Window/Goal", goalText(keys, guardians))
    kit.SetText(self, "Window/Moves", "puzzle.MOVES", moves)
    kit.SetText(self, "Window/Play/Label", "puzzle.PLAY")
    kit.SetActive(self, "Window/Key", not hasCreatures and keys > 0)
    BubblePuzzle.ClickBossFace(kit.Find(self, "Window/Faces"))
    kit.OnClick(self, "Window/Play", function()
        nav.Close(self)
        begin()
    end)
end

OnBack = screen.Leave
