local check = Drive.import("check")
local screens = Drive.import("screens")
local save = Import("game.save")

local expected = cjson.decode(Quorril.LoadDataText("expected.json"))
check.equal({screens.belongings(), {save.Best(1)}, {save.Best(2)}}, expected)
check.equal(save.Level(), 6)
check.equal({Quorril.Game_GetSoundEnable(), Quorril.Game_GetMusicEnable()}, {true, false})
check.equal(Import("game.texts").Get("map.LEVEL", 2), "第 2 关")
