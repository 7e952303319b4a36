-- options: --host sandbox --language zh_CN
-- A Chinese player reads the sandbox's notice and its test ads in Chinese, on the top edge, clear of the boosters, and
-- the store's prices in the local form.
local check = Drive.import("check")
local levels = Drive.import("levels")
local screens = Drive.import("screens")
local nav = Import("ui.nav")

local function overlap(a, b)
    return a[1] < b[3] and b[1] < a[3] and a[2] < b[4] and b[2] < a[4]
end

local texts = {}
for _, path in ipairs({"Edges/SandboxNotice", "TestAd/Caption", "TestAd/RewardHint", "TestAd/Skip/Caption"}) do
    texts[#texts + 1] = Drive.look(path).text
end
check.equal(texts, {"沙盒：广告和购买都是测试", "测试广告", "看完广告即可领取奖励", "跳过"})

screens.open("Bottom/Store", "StorePopup")
Drive.seconds(1)
check.equal(Drive.look("$0.99/Button/Label").text, "US$0.99")
nav.Close(Wogui.StorePopup)

levels.play({"R G B Y"}, {moves = 21})
local notice = {Drive.screenBox(Drive.find("Edges/SandboxNotice"))}
for _, booster in ipairs({"Rainbow", "Bomb", "Rocket"}) do
    local button = {Drive.screenBox(Drive.find("Shooter/Controls/Boosters/" .. booster))}
    assert(not overlap(notice, button), "the notice covers the " .. booster)
end
assert(notice[2] > Quorril.CONST.ScreenHeight - 30, "the notice keeps to the top edge")
