-- Getting about: scenes, the stack of popups over a scene, and the Escape key.
--
-- A popup is a module with TEMPLATE and, if it likes, OnOpen(self, ...), OnClose(self) and OnBack(self). Escape and
-- the close button call OnBack; without one they close the popup.

local kit = Import("ui.kit")

local BACK_KEY_HELD = "ZANDROVE_GAMEQUIT"
local HEAD = "Window/Head"
local CLOSE_BUTTON = HEAD .. "/Close"
local PANELS_PER_POPUP = 10
-- Frames that every scene has, since only frames hear events.
local LISTENERS = {"addons/ui/Navigator", "addons/store/Cashier", "addons/store/AdBroker"}

local stack = {}
local sceneBack
local lastHeld = 0
-- The scene's arguments are the module's own, so that the scene that comes up again after its scripts have been run
-- once more finds them.
openedWith = openedWith or {}

local function createFrame(template)
    local frame
    Quorril.LoadAsset(template, function(prefab)
        frame = Wogui.CreateFrame(template:match("[^/]+$"), prefab)
    end)
    return frame or error("no frame " .. template, 3)
end

-- Only the top popup shows its ribbon and title, or a wider one beneath would show behind it.
local function showHead(popup, shown)
    local head = popup and popup.frame.gameObject:GO_Find(HEAD)
    if head then
        head.GO_active = shown
    end
end

local function indexOf(frame)
    for index, popup in ipairs(stack) do
        if popup.frame == frame then
            return index
        end
    end
end

-- Leaves for another scene, whose screen finds the table `sceneArguments` in Arguments().
function GoTo(scene, sceneArguments)
    if Quorril.SceneLoad_IsLoading() then
        return
    end
    openedWith, sceneBack = sceneArguments or {}, nil
    Quorril.LoadScene(scene, true)
end

function Arguments()
    return openedWith
end

-- A scene's screen calls this once it is up. Escape calls `onBack` while no popup is open.
function Enter(onBack)
    stack, sceneBack = {}, onBack
    -- A key that is still down from the last scene is no new press.
    lastHeld = Quorril.GetUpdateTickCount()
    for _, listener in ipairs(LISTENERS) do
        createFrame(listener).Component:Show()
    end
end

-- Opens a popup over all others and returns its frame. One that is open already stays as it is.
function Open(moduleName, ...)
    local module = Import(moduleName)
    local frame = createFrame(module.TEMPLATE)
    if indexOf(frame) then
        return frame
    end
    local level = #stack > 0 and stack[#stack].level + PANELS_PER_POPUP or 0
    showHead(stack[#stack], false)
    stack[#stack + 1] = {frame = frame, module = module, level = level}
    frame.Component:SetFrameStrata("DIALOG")
    frame.Component:SetFrameLevel(level)
    frame.Component:Show()
    if frame.gameObject:GO_Find(CLOSE_BUTTON) then
        kit.OnClick(frame, CLOSE_BUTTON, Back, true)
    end
    VexilPopup.AnimateShowPopup(frame.gameObject)
    if module.OnOpen then
        module.OnOpen(frame, ...)
    end
    return frame
end

function Close(frame)
    local index = indexOf(frame)
    if not index then
        return
    end
    local module = table.remove(stack, index).module
    kit.Shut(frame)
    showHead(stack[#stack], true)
    Quorril.Game_PlaySound(kit.SOUND.CLOSE)
    Wogui.DestroyFrame(frame.Component:GetName())
    if module.OnClose then
        module.OnClose(frame)
    end
end

function HasPopup()
    return #stack > 0
end

function Back()
    local top = stack[#stack]
    if top then
        return (top.module.OnBack or Close)(top.frame)
    end
    if sceneBack then
        sceneBack()
    end
end

function OnLoad(self)
    self.Component:RegisterEvent(BACK_KEY_HELD)
end

-- The event comes in every frame while the key is down, so a press is an event that follows a frame without one.
function OnEvent()
    local now = Quorril.GetUpdateTickCount()
    local pressed = now - lastHeld > 1
    lastHeld = now
    if pressed and not Quorril.SceneLoad_IsLoading() then
        Back()
    end
end
