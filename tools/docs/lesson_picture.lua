-- The pictures of the docs' lesson and win: bubble-drive --size 720x1280 lesson_picture.lua, with DIR in the
-- environment. DIR/lesson.png is the lesson of level 2 as it banks off the left wall, DIR/win.png the popup of
-- level 6, or of level WIN, won by shots that each join the largest group of their colour that they can reach.
local play = Drive.import("play")

local dir = assert(os.getenv("DIR"), "DIR") .. "/"

local function neighbours(x, y)
    local list = {{x - 1, y}, {x + 1, y}}
    local left = y % 2 == 0 and x - 1 or x
    for _, row in ipairs({y - 1, y + 1}) do
        list[#list + 1] = {left, row}
        list[#list + 1] = {left + 1, row}
    end
    return list
end

-- The size of the group of that colour that a bubble landing in the cell would join.
local function group(cells, x, y, color)
    local seen, todo, count = {[x .. "," .. y] = true}, {{x, y}}, 0
    while #todo > 0 do
        local cell = table.remove(todo)
        count = count + 1
        for _, next in ipairs(neighbours(cell[1], cell[2])) do
            local key = next[1] .. "," .. next[2]
            local other = cells[key]
            if not seen[key] and other and other.c == color and other.t == 0 then
                seen[key] = true
                todo[#todo + 1] = next
            end
        end
    end
    return count
end

-- The largest group that a bubble of that colour can join, lower rows first, and the angle that lands it there.
local function best(color)
    local cells = {}
    for _, widget in ipairs(Drive.board()) do
        if widget.layer == "bubble" then cells[widget.x .. "," .. widget.y] = widget end
    end
    local top, angle = 0, 90
    for _, landing in ipairs(Drive.landings()) do
        local size = group(cells, landing.x, landing.y, color) + landing.y / 100
        if size > top then top, angle = size, landing.degrees end
    end
    return top, angle
end

play.start(2)
Drive.seconds(0.5)
Drive.screenshot(dir .. "lesson.png")

play.start(tonumber(os.getenv("WIN") or 6))
Drive.seconds(1)
while Drive.puzzle().state == "PLAY" do
    local size, angle = best(Drive.puzzle().current.c)
    if best(Drive.puzzle().next.c) > size + 1 then
        Drive.tap("Stand/Swap")
        Drive.seconds(0.5)
        angle = select(2, best(Drive.puzzle().current.c))
    end
    Drive.shoot(angle)
    Drive.seconds(0.3)
end
play.popup("WinPopup")
Drive.seconds(3)
Drive.screenshot(dir .. "win.png")
