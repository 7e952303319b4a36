-- options: --size 1280x720
assert(loadfile(Drive.sourceDir .. "tests/scenarios/puzzle/popups.lua"))()
