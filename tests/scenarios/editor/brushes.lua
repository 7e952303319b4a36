-- options: --edit
-- The brush keys, the group keys, the preset shapes and the view.
local check = Drive.import("check")
local editor = Drive.import("editor")

editor.await()
editor.click("Toolbar/New")

local function drawn()
    return editor.describe(editor.save().bubbles)
end

local function wipe()
    editor.cell(0, 0, editor.RIGHT, "x")
    editor.cell(0, 0, editor.RIGHT, "x")
end

for _, case in ipairs({
    {"Red", "c", "0/0"}, {"Blue", "f", "0/22"}, {"Blue", "fff", "0/62"}, {"Cyan", "ffc", "0/40"},
    {"Blue Wing", "c", "23/3"}, {"Red Ghost", "a", "21/0"}, {"SpikeDisable", "a", "30/0"}, {"Pink", "b", "14/4"},
    {"Pink", "bb", "0/4"}, {"IceCube", "vvvvvg", "1/1"}, {"Wood", "ggggv", "10/4"}, {"Yellow Paint", "", "60/3"},
}) do
    for brush in case[1]:gmatch("%a+") do
        editor.click("Click" .. brush)
    end
    for key in case[2]:gmatch(".") do
        editor.hit(key)
    end
    editor.cell(0, 0)
    check.equal(drawn(), "0,0:" .. case[3], case[1] .. " " .. case[2])
    editor.cell(0, 0, editor.RIGHT)
end
check.equal(editor.label("Brush/Name"), "Paint")

-- A group leaves the green bubble in its middle alone. Erasing the ring does too.
for _, case in ipairs({
    {"q", "0,1 1,1 2,1 3,1 4,1 5,1 6,1 7,1 8,1", ""}, {"w", "4,0 5,0 3,1 4,1 5,1 4,2 5,2", "4,1:0/1"},
    {"e", "5,0 4,1 4,2", ""}, {"r", "4,0 4,1 5,2", ""},
}) do
    editor.draw("Green", 4, 1)
    editor.click("ClickRed")
    editor.cell(4, 1, editor.LEFT, case[1])
    check.equal(drawn(), (case[2]:gsub("%S+", function(cell)
        return cell .. (cell == "4,1" and ":0/1" or ":0/0")
    end)), case[1])
    editor.cell(4, 1, editor.RIGHT, case[1])
    check.equal(drawn(), case[3], case[1])
    wipe()
end

Drive.key("LeftControl", true)
Drive.frames(1)
editor.hit("1")
Drive.key("LeftControl", false)
check.equal(drawn(), "", "Control was down before the digit")

-- Each preset's lowest row, and the first column and length of every row.
for digit, case in ipairs({
    {2, "3+5 2+6 2+7 1+8 1+9 1+8 2+7 2+6 3+5"},
    {3, "1+8 1+9 1+8 2+7 2+6 3+5 3+4 4+3 4+2"},
    {1, "4+2 4+3 1+8 1+9 1+8 2+7 1+8 1+9 1+8 4+3 4+2"},
    {2, "4+3 2+6 2+7 1+8 2+7 1+8 2+7 2+6 4+3"},
    {0, "5+1 4+2 4+3 3+4 3+5 2+6 2+7 2+6 3+5 3+4 4+3 4+2 5+1"},
    {3, "3+6 3+7 2+7 2+7 1+7 1+7 0+7"},
    {2, "1+9 1+8 1+9 1+8 1+9 1+8 1+9 1+8 1+9"},
}) do
    editor.hit("LeftControl", tostring(digit))
    local expected, row = {}, case[1]
    for first, count in case[2]:gmatch("(%d)%+(%d)") do
        for x = first, first + count - 1 do
            expected[#expected + 1] = {x = x, y = row, t = 0, c = 99}
        end
        row = row + 1
    end
    check.equal(drawn(), editor.describe(expected), "preset " .. digit)
end

local function hold(key, frames)
    Drive.key(key, true)
    Drive.frames(frames)
    Drive.key(key, false)
    Drive.frames(1)
end

local function halfWidth()
    return Drive.screenPoint(Drive.find("Board/Side")) - Drive.screenPoint(Drive.find("TopSticker/Board/Bubbles"))
end

editor.click("Toolbar/New")
local full = halfWidth()
hold("LeftArrow", 9)
check.near(halfWidth(), full / 2, 0.01)
hold("RightArrow", 9)
check.near(halfWidth(), full, 0.01)
-- While an input has the keyboard, the keys wait.
editor.click("RemainInput")
hold("LeftArrow", 9)
Drive.text("\n")
Drive.frames(1)
check.near(halfWidth(), full, 0.01, "the zoom while the moves input had the keyboard")

-- At the top, a group stops at the last row, and a row that has scrolled under the palette is out of reach.
hold("DownArrow", 760)
editor.cell(4, 99, editor.LEFT, "e")
editor.cell(4, 100)
editor.cell(4, 87)
check.equal(drawn(), "5,98:0/0 4,99:0/0")

-- Inserting rows pushes the highest two off the board.
editor.draw("Blue", 0, 97)
editor.cell(0, 97, editor.LEFT, "x")
check.equal(drawn(), "0,99:0/2")

-- A group key also widens the clearing that goes with a row move, so only the row's last cover arrives.
editor.draw("Red", 0, 96, 9, 96)
editor.draw("Rope", 0, 96, 9, 96)
Drive.key("q", true)
editor.cell(0, 96, editor.LEFT, "x")
Drive.key("q", false)
check.equal(drawn(), "0,98:0/0 9,98:0/0")
check.equal(editor.describe(editor.save().covers), "9,98:16/0")
