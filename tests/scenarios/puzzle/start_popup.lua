-- The popup before a level shows that level's colours and goal, and names what the level is the first to bring.
local check = Drive.import("check")
local levels = Drive.import("levels")
local nav = Import("ui.nav")

local function shownSprites(path, count)
    local sprites = {}
    for place = 1, count do
        local ball = Drive.find(path .. "/" .. place)
        sprites[place] = Drive.shown(ball) and Drive.look(ball).sprite or false
    end
    return sprites
end

local cases = {
    {index = 4, colors = "[0,2,3]", new = "BBL-WATERBOMB", novelty = "New here: Water bomb!",
     balls = {"BBL-RED", "BBL-BLUE", "BBL-YELLOW", false}},
    {index = 51, colors = "[0,1,6]", new = "BBL-RED", half = "FUSION-GREEN", novelty = "New here: Two colours!",
     balls = {"BBL-RED", "BBL-GREEN", "BBL-CYAN", false}},
    {index = 12, colors = "[1,4,5,6]", balls = {"BBL-GREEN", "BBL-PINK", "BBL-ORANGE", "BBL-CYAN"}},
}
for _, case in ipairs(cases) do
    local package = levels.package({"R G B Y"}, {moves = 21}):gsub('"color":%b[]', '"color":' .. case.colors)
    Drive.level(package, {index = case.index})
    local popup = nav.Open("puzzle.start", case.index, function() end)
    Drive.seconds(0.5)

    local what = "level " .. case.index
    check.equal(shownSprites("StartPopup/Window/Colors", 4), case.balls, what)
    check.equal(Drive.look("StartPopup/Window/Goal").text, "Pop all the bubbles!", what)
    check.equal(Drive.look("StartPopup/Window/Moves").text, "Moves: 21", what)
    local new, novelty = Drive.find("StartPopup/Window/New"), Drive.find("StartPopup/Window/Novelty")
    check.equal(Drive.shown(new) and Drive.look(new).sprite, case.new or false, what)
    check.equal(Drive.shown(novelty) and Drive.look(novelty).text, case.novelty or false, what)
    local half = Drive.find("StartPopup/Window/New/Half")
    check.equal(Drive.shown(half) and Drive.look(half).sprite, case.half or false, what)
    nav.Close(popup)
    Drive.seconds(0.5)
end
