-- options: --language zh_CN
assert(Quorril.GetLang() == "zh")
assert(loadfile(Drive.sourceDir .. "tests/scenarios/puzzle/score_text.lua"))()
