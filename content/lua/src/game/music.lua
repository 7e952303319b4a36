-- The one tune, which plays on from scene to scene.

local handle

-- Does nothing while it plays.
function Play()
    handle = handle or Quorril.Game_PlayMusic("garden_theme", true)
end

function Stop()
    if handle then
        Quorril.Game_StopMusic(handle)
        handle = nil
    end
end
