local check = Drive.import("check")
local screens = Drive.import("screens")
local save = Import("game.save")

check.equal(screens.belongings(), {gold = 1300, keys = 1, bomb = 4, rocket = 4, rainbow = 4})
check.equal({save.Level(), save.Best(1)}, {2, 2, 1500})
check.equal({Quorril.Game_GetSoundEnable(), Quorril.Game_GetMusicEnable()}, {true, false})
check.equal(Import("game.texts").Get("map.LEVEL", 2), "第 2 关")
