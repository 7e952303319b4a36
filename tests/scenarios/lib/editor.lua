-- Works the level editor with the mouse and keys, at the default screen size, and reads the file that it saves.

local editor = {FILE = Drive.dataDir .. "res/bubble-package/novice_package.json", LEFT = 0, RIGHT = 1}

local MIDDLE, PITCH = 270, 50
local ROW_HEIGHT = PITCH * 0.866

function editor.label(path)
    return Drive.look(path).text
end

function editor.await()
    Drive.waitFor(function()
        return not Quorril.SceneLoad_IsLoading() and Drive.find("EmptyBoard") and Drive.find("Toolbar/Level")
            and editor.label("Toolbar/Level") ~= ""
    end, "the editor")
    Drive.seconds(1)
end

local function clickAt(x, y, button)
    Drive.mouse(x, y)
    Drive.mouseButton(button or editor.LEFT, true)
    Drive.frames(3)
    Drive.mouseButton(button or editor.LEFT, false)
    Drive.frames(1)
end

function editor.click(path)
    clickAt(Drive.screenPoint(Drive.find(path) or error("there is no object " .. path, 2)))
end

-- Clicks a button of the popup that is opening.
function editor.answer(button)
    Drive.seconds(1)
    editor.click("MessagePopup/Window/" .. button)
end

-- Clicks a cell while the key, if any, is held.
function editor.cell(x, y, button, key)
    local _, bottom = Drive.screenPoint(Drive.find("Board/Side"))
    if key then
        Drive.key(key, true)
    end
    clickAt(MIDDLE + (x - 4.5 + y % 2 / 2) * PITCH, bottom + y * ROW_HEIGHT, button)
    if key then
        Drive.key(key, false)
    end
end

-- Picks the brush, and draws cells given as x, y, x, y...
function editor.draw(brush, ...)
    editor.click("Click" .. brush)
    local cells = {...}
    for index = 1, #cells, 2 do
        editor.cell(cells[index], cells[index + 1])
    end
end

-- The keys go down in one frame.
function editor.hit(...)
    for _, down in ipairs({true, false}) do
        for _, key in ipairs({...}) do
            Drive.key(key, down)
        end
        Drive.frames(1)
    end
end

function editor.fill(input, text)
    editor.click(input)
    Drive.text(("\b"):rep(11) .. text .. "\n")
    Drive.frames(1)
end

function editor.fileText()
    return assert(Quorril.LoadDataText(editor.FILE, true))
end

function editor.levels()
    return cjson.decode(editor.fileText()).target
end

-- Saves, and returns the open level as the file has it.
function editor.save()
    editor.click("Toolbar/Save")
    return editor.levels()[tonumber(editor.label("Toolbar/Level"):match("%d+"))]
end

-- Records as "x,y:t/c", in their order.
function editor.describe(records)
    local cells = {}
    for index, record in ipairs(records) do
        cells[index] = ("%d,%d:%d/%d"):format(record.x, record.y, record.t, record.c)
    end
    return table.concat(cells, " ")
end

return editor
