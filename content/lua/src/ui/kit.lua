-- Filling and wiring the parts of a frame. `self` is the frame's table, and a path starts at its object.

local texts = Import("game.texts")

SOUND = {CLICK = 501, CLOSE = 502, DENIED = 503, COINS = 516}
TURN_EVERY_FRAME = 4

function Find(self, path)
    return self.gameObject:GO_Find(path) or error("no object " .. path, 2)
end

function SetActive(self, path, active)
    Find(self, path).GO_active = active and true or false
end

-- Shows a value as it is.
function SetValue(self, path, value)
    Find(self, path):GO_GetFontString().text = tostring(value)
end

-- Shows a text in the player's language.
function SetText(self, path, id, ...)
    SetValue(self, path, texts.Get(id, ...))
end

-- Takes {[path] = id}.
function SetTexts(self, ids)
    for path, id in pairs(ids) do
        SetText(self, path, id)
    end
end

function SetSprite(self, path, name)
    Find(self, path):GO_GetVexilTexture():SetTexture(name)
end

function SetSwitch(self, path, on)
    SetSprite(self, path .. "/Look", on and "SWITCH-ON" or "SWITCH-OFF")
end

-- Keeps an object turning; 0 stops it.
function Spin(self, path, degreesPerSecond)
    Find(self, path):GO_TweenVexilRotate(TURN_EVERY_FRAME, degreesPerSecond)
end

-- For a scene's OnLoad: calls `action` once the stickers have laid the scene out, which takes its first frame.
function AfterLayout(self, action)
    local frames = 0
    Timer.EveryFrame(function()
        frames = frames + 1
        if frames < 2 then
            return true
        end
        action()
        return false
    end, self.gameObject)
end

-- The game acts on the first click of a frame only, and on none of a frame that is shut or while it leaves its scene:
-- two fingers that let go together, or one that lets go after another has closed the popup or left the level, never
-- buy, retry or leave twice.
local clickedIn

local function acts(self)
    local frame = Quorril.GetUpdateTickCount()
    if self.shut or clickedIn == frame or Quorril.SceneLoad_IsLoading() then
        return false
    end
    clickedIn = frame
    return true
end

-- For a frame that is closed: its buttons act no more, also in the frame in which it goes.
function Shut(self)
    self.shut = true
end

-- Calls `action(self)` with a click sound; `silent` for an action that has a sound of its own.
function OnClick(self, path, action, silent)
    Find(self, path):GO_SetScript("OnClick", function()
        if not acts(self) then
            return
        end
        if not silent then
            Quorril.Game_PlaySound(SOUND.CLICK)
        end
        action(self)
    end)
end
