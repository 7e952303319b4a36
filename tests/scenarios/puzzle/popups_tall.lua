-- options: --size 720x1600
assert(loadfile(Drive.sourceDir .. "tests/scenarios/puzzle/popups.lua"))()
