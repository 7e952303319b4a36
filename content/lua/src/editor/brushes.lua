-- What the editor says about a brush.

local texts = Import("game.texts")

local PLAIN, RANDOM, FIRST_TWO_COLOR = 0, 99, 10

-- By bubble type: the id of its name and, if keys act on it, that of its hint.
local TYPES = {
    [1] = {"ICE", "ICE"}, [2] = {"COPY"}, [3] = {"SPIKE"}, [4] = {"MORPH", "COLOR"}, [5] = {"LIGHTNING"},
    [6] = {"GOLD-KEY"}, [7] = {"BOMB"}, [8] = {"RAINBOW"}, [9] = {"CLOUD"}, [10] = {"WOOD", "WOOD"}, [11] = {"FUSION"},
    [12] = {"ROCKET"}, [13] = {"COIN"},
    [14] = {"BALLOON", "BALLOON"}, [15] = {"PINATA"}, [16] = {"ROPE", "COVER"}, [17] = {"BOTTLE"},
    [18] = {"MINE", "COLOR"}, [19] = {"LEAVES", "COVER"}, [20] = {"GHOST", "PHASE"}, [21] = {"FADED-GHOST", "PHASE"},
    [22] = {"WATER-BOMB"}, [23] = {"WINGS", "COLOR"}, [24] = {"SILVER-KEY"}, [25] = {"WHEEL", "COVER"},
    [26] = {"BEE", "COVER"}, [27] = {"LADYBIRD", "COVER"}, [30] = {"AWAKE-SPIKE", "PHASE"},
    [31] = {"SLEEPY-SPIKE", "PHASE"}, [32] = {"WATER-BALLOON"}, [33] = {"BOMB"}, [34] = {"ROCKET"}, [35] = {"RAINBOW"},
    [60] = {"PAINT"}, [2000] = {"CAT"}, [2001] = {"DOG"}, [2002] = {"WORM", "ROWS"}, [2003] = {"SPARROW"},
    [2004] = {"TREE", "RING"}, [2005] = {"OWL", "RING"}, [2006] = {"FIREFLY"}, [2007] = {"SNAKE", "RING"},
    [2008] = {"SPIDER"},
}

local function idsOf(kind, color)
    if kind ~= PLAIN then
        return TYPES[kind] or {"OTHER"}
    elseif color == RANDOM then
        return {"RANDOM"}
    end
    return color >= FIRST_TWO_COLOR and {"TWO-COLORS", "TWO-COLORS"} or {"PLAIN", "PLAIN"}
end

-- Returns the name and the hint.
function Describe(kind, color)
    local name, hint = unpack(idsOf(kind, color))
    return texts.Get("editor.BRUSH-" .. name, kind), hint and texts.Get("editor.HINT-" .. hint) or ""
end
