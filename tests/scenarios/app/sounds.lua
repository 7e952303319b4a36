local check = Drive.import("check")

local COINS = 516

local function start(handle)
    Drive.waitFor(function() return Quorril.Game_IsSoundPlaying(handle) end, "the sound")
    return handle
end

local coins = Quorril.Game_PlaySound(COINS)
check.equal(Drive.sounds(), {COINS}, "it counts from the call, however long its clip takes to load")
start(coins)
Quorril.Game_StopSound(coins)
check.equal(Quorril.Game_IsSoundPlaying(coins), false)
start(Quorril.Game_PlaySound("click"))
check.equal({Quorril.Game_PlaySound({}), Quorril.Game_PlayMusic({}), Quorril.Game_PlayMusic(-1)}, {0, 0, 0})

for _, music in ipairs({COINS, "click"}) do
    Quorril.CONST.SetSwitchMusic(0)
    check.equal(Quorril.Game_PlayMusic(music, true), 0)
    Quorril.CONST.SetSwitchMusic(1)
    local handle = Quorril.Game_PlayMusic(music, true)
    assert(handle ~= 0)
    Quorril.Game_SetMuteMusic(handle)
    Quorril.Game_StopMusic(handle)
    Quorril.Game_SetMuteMusic(handle, false)
end

Quorril.Game_SetSoundEnable(false)
check.equal({Quorril.Game_GetSoundEnable(), Quorril.Game_GetMusicEnable()}, {false, true})
Quorril.Game_SetMusicEnable(false)
check.equal(Quorril.Game_GetMusicEnable(), false)
Quorril.Game_SetMusicVolume(0.259)
Quorril.Game_SetSoundVolume(0.5)
check.equal({Quorril.Game_GetMusicVolume(), Quorril.Game_GetSoundVolume()}, {0.25, 0.5})
