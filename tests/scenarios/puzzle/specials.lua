-- What each kind of bubble, cover, creator and booster does to a small board. The shot is red and goes straight up:
-- under a full long row it lands between columns 4 and 5.
local check = Drive.import("check")
local levels = Drive.import("levels")

local YELLOW, GREEN = "Y Y Y Y Y Y Y Y Y Y", " G G G G G G G G G"
local SHOT = " . . . . R"

local CASES = {
    {"a pair is no match", {"Y Y Y Y R Y"}, {"Y Y Y Y R Y", SHOT}, score = 0},
    {"what hung from a group drops", {"Y . . . R", SHOT, ". . . . R G B"}, {"Y"}, score = 80},
    {"two colours lose the matched one", {"Y . . . RG R"}, {"Y . . . G"}},
    {"a copy takes the group's colour", {"Y . . copy R R"}, {"Y . . R"}},
    {"a morph bubble matches", {"Y . . . morph:R R"}, {"Y"}},
    {"lightning clears its row", {YELLOW, GREEN, "R GB wood:1 B bolt B spike B B B"}, {YELLOW, GREEN}},
    {"a water bomb spares wood", {"R Y Y G water wood:1"}, {"R Y Y . . wood:1"}},
    {"a water bomb leaves two colours whole", {"R Y Y G water GB"}, {"R Y Y . . GB"}},
    {"specials chain", {YELLOW, " G G G bolt G G G G G", "R B B B water B"}, {YELLOW}},
    {"a mine takes its colour", {"G R Y G mine:G Y G+leaves Y GB"}, {". R Y . . Y G+leaves Y B", SHOT}},
    {"a bottle dyes the top row", {"R G Y G bottle Y G spike Y"}, {"R R R R . R R spike R", SHOT}},
    {"the next shot of its colour takes what it joins", {"R G Y G bottle Y G spike Y"}, {"R R R R . . . spike R"},
     shots = 2},
    {"a spike destroys a miss", {"R Y Y Y spike Y"}, {"R Y Y Y spike Y"}, score = 0},
    {"a spike spares a match", {"Y . . . spike R R"}, {"Y . . . spike"}, score = 30},
    {"spikes and ghosts switch", {"R awake ghost Y asleep Y"}, {"R asleep unghost Y awake Y", SHOT}},
    {"a shot replaces a faded ghost", {YELLOW, " G G G G unghost", "R"}, {YELLOW, " G G G G R", "R"}},
    {"a ghost outlives a match", {"Y Y Y Y R R", " G G G G unghost", "B"}, {"Y Y Y Y", " G G G G ghost", "B"}},
    {"clouds make way, and go when lonely", {"cloud R Y Y cloud cloud . . . cloud"}, {"cloud R Y Y R"}},
    {"ice stands two hits", {"R Y Y Y ice spike"}, {"R Y Y Y ice spike"}, shots = 2},
    {"ice breaks at the third", {"R Y Y Y ice spike"}, {"R Y Y Y . spike"}, shots = 3, score = 50},
    {"a balloon pops with its fillers", {"Y", " . . . . balloon:R", ". . . R"}, {"Y"}, score = 70},
    {"a rope holds what would drop", {"Y . . . R", SHOT, ". . . . R G+rope B"}, {"Y", "", ". . . . . G+rope B"}},
    {"a rope goes with its bubble", {"Y . . . R+rope R"}, {"Y"}},
    {"a rope stays on what is left of two colours", {"Y . . B RG+rope R"}, {"Y . . B G+rope"}},
    {"a rope stays on a copy", {"Y . B copy+rope R R"}, {"Y . B R+rope"}},
    {"a rope with nothing around it gives way", {"Y . . . RG+rope R"}, {"Y"}},
    {"a coin's rope goes with it", {YELLOW, " G G G G coin+rope", "R"}, {YELLOW, " G G G G R", "R"}},
    {"leaves keep a bubble from its group", {"Y . . R+leaves R R"}, {"Y . . R"}},
    {"fog lifts at a touch", {"R Y Y Y G+fog Y"}, {"R Y Y Y G Y", SHOT}},
    {"a coin is collected in passing", {YELLOW, " G G G G coin", "R"}, {YELLOW, " G G G G R", "R"},
     event = "ZANDROVE_ADD_COINS"},
    {"a loose booster is collected, without its bee", {"Y . . . R", SHOT, ". . . . R G bomb+bee"}, {"Y"},
     event = "ZANDROVE_ADDITEM_BOMB"},
    {"so is a silver key", {YELLOW, " G G G G silver", "R"}, {YELLOW, " G G G G R", "R"},
     event = "ZANDROVE_ADD_SILVERKEY"},
    {"a water balloon bursts in passing", {YELLOW, " G G G G drop", "R"}, {YELLOW, " G G G G R", "R"}},
    {"a pinata breaks, and takes a miss along", {"R Y Y Y pinata Y"}, {"R Y Y Y . Y"}},
    {"large ice is hit through its fillers", {"R", " . . . . ice:3", "", " . . . . . spike", ""}, {"R"}, shots = 3},
    {"a bottle dyes a balloon", {"R . . Y Y Y", " . balloon:G . Y Y Y", "B . . Y bottle Y"},
     {"R . . Y Y Y", " . balloon:R . Y Y Y", "R . . R . R", SHOT}},
    {"a bee recolours and moves on", {"R . . . . . . . G+bee B"}, {"R . . . R . . . R B+bee"}},
    {"a ladybird leaves leaves", {"R . . . . . . . G+ladybird B"}, {"R . . . R . . . G+leaves B+ladybird"}},
    {"a creator goes with its bubble", {"Y . . . R+bee R"}, {"Y"}},
    {"a bomb clears two rings", {YELLOW, GREEN, "R B B spike B B wood:2 . B B"},
     {YELLOW, " G G G . . . G G G", "R B B . . . . . B B"}, booster = "Bomb"},
    {"a rainbow takes every group that it touches", {"Y G G G G B B R"}, {"Y . . . . . . R"}, booster = "Rainbow"},
    {"a rainbow pops two colours whole, and a copy", {"Y Y G G GB copy B R"}, {"Y Y . . . . B R"}, booster = "Rainbow"},
    {"a rocket clears its line", {YELLOW, GREEN, "R B B B wood:1 B B B B B"},
     {"Y Y Y Y . . Y Y Y Y", " G G G G . G G G G", "R B B B . . B B B B"}, booster = "Rocket"},
}

for _, case in ipairs(CASES) do
    local what, before, after = unpack(case)
    levels.play(before, {shots = "RRRRR", index = 40, bombs = 1, rockets = 1, rainbows = 1})
    Drive.events()
    if case.booster then
        check.equal(BubblePuzzle["ClickUse" .. case.booster](), 0, what)
    end
    for _ = 1, case.shots or 1 do
        Drive.shoot(90)
    end
    levels.expect(after, what)
    levels.expectNoStrays(what)
    check.equal(Drive.puzzle().moves, 20 - (case.shots or 1), what)
    if case.score then
        check.equal(Drive.puzzle().score, case.score, what)
    end
    if case.event then
        Drive.await(case.event, 3)
    end
    if case.booster then
        check.equal(Drive.await("ZANDROVE_USEITEM", 0), case.booster:upper(), what)
    end
end

-- The second drop in a row earns four times its score on top, once it has landed.
levels.play({"Y . . . B", " . . . . B", ". . . . B G", SHOT, ". . . . R G"}, {shots = "RBY"})
Drive.shoot(90)
Drive.seconds(3)
check.equal(Drive.puzzle().score, 30 + 20)
Drive.shoot(90)
Drive.seconds(3)
check.equal(Drive.puzzle().score, 50 + 40 + 20 + 4 * 20, "a drop combo")

-- Each cell of a balloon pops once, also those that the group reaches after the anchor.
levels.play({"Y", " . . . . balloon:R", ". . . R"}, {shots = "R"})
Drive.shoot(90)
check.equal(Drive.find("Effects").GO_childCount, 2 + 7, "bursts")

-- A balloon that a bottle has reached, and then lightning, leaves no filler behind.
levels.play({"Y . . Y Y Y", " . balloon:G . Y Y Y", "R . . Y bottle bolt Y"}, {shots = "R"})
Drive.shoot(90)
for _, widget in ipairs(Drive.board()) do
    check.equal(widget.t, 0)
end

-- What the start popup says of them: a golden key goes when a bubble of any colour lands beside it, or when it falls,
-- and not when a group pops beside it; a giant bubble counts as one bubble of its colour.
local KEY_BESIDE = {YELLOW, " G G G G key R R G G", ". . . . . . . . . ."}
for _, case in ipairs({
    {"a blue beside the key frees it", KEY_BESIDE, "B", {5, 2}, 0},
    {"a group beside the key leaves it", KEY_BESIDE, "R", {6, 2}, 1},
    {"a falling key is free", {"Y . . . R R . . . Y", " . . . key", ". . . . . . . . . ."}, "R", {5, 1}, 0},
}) do
    local what, picture, shot, cell, keys = unpack(case)
    levels.play(picture, {shots = shot .. shot})
    Drive.shoot(levels.landing(cell[1], cell[2]))
    Drive.seconds(2)
    local left = 0
    for _, widget in ipairs(Drive.board()) do
        left = left + (widget.t == 6 and 1 or 0)
    end
    check.equal({left, Drive.puzzle().state}, {keys, keys == 0 and "FINAL" or "PLAY"}, what)
end
levels.play({"Y", " . . . . balloon:R"}, {shots = "RR"})
Drive.shoot(90)
check.equal(Drive.puzzle().score, 0, "one red against a giant red")

-- A morph bubble that a bee recolours in mid-change keeps the bee's colour.
levels.play({"Y . . . . . . . morph:G+bee B"}, {shots = "Y"})
Drive.shoot(90)
Drive.seconds(0.5)
levels.expect({"Y . . . Y . . . R B+bee"}, "a bee on a morph bubble")

-- A level holds no more silver keys than the player has room for.
levels.play({"R silver silver silver"})
BubbleGlobal.SetSilverKeyNum(4)
BubblePuzzle.LoadLevel(1)
Drive.frames(2)
levels.expect({"R silver silver"}, "room for two keys")

-- A wing flies to a free cell, once.
levels.play({"Y . . . R", SHOT, ". . . . R wing:G"}, {shots = "RY"})
Drive.shoot(90)
check.equal(#Drive.board(), 2)
check.contains(Drive.sounds(), "684")
Drive.seconds(1)
Drive.shoot(60)
check.equal(table.concat(Drive.sounds(), " "):find("684"), nil)

-- A wheel turns its ring clockwise with the covers, also where the ring is cut by the wall.
levels.play({YELLOW, " G G G G G G G G G", "R B+wheel P+rope . . . . . O C+wheel"})
Drive.seconds(3)
levels.expect({YELLOW, " R G G G G G G G O", ". B+wheel G . . . . . . C+wheel", " . P+rope . . . . . . G"}, "a turn")
