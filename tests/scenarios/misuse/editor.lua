-- options: --sealed --size 36x64 --edit
local editor = Drive.import("editor")
local levels = Drive.import("levels")
local misuse = Drive.import("misuse")

-- Its functions take no more, and each call may add a level to the package.
misuse.mostArguments = 1
misuse.run(misuse.named("BubbleCreator."), function()
    -- One small level, since every save writes the whole package.
    Quorril.SaveDataText(editor.FILE, levels.package(levels.THREE_ROWS), true)
    Drive.waitFor(function() return not Quorril.SceneLoad_IsLoading() end)
    Import("ui.nav").GoTo("editor")
    editor.await()
    return {Drive.find("EmptyBoard")}
end)
