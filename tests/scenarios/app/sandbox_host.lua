-- options: --host sandbox
local check = Drive.import("check")

Quorril.BuyItem("gold")
Quorril.BuyItem("gold")
local first, record = Drive.await("IAP_RST_OK")
local second = Drive.await("IAP_RST_OK")
check.equal(record:match("^%S+"), "gold")
assert(first ~= second and Quorril.IsFileExists("bill/" .. first) and Quorril.IsFileExists("bill/" .. second))

Quorril.FBLogin()
assert(Drive.await("FB_LOGIN") ~= "")
Drive.hostReply("share_rst 2")
Drive.frames(1)
check.contains(Drive.logs(), "FB share ok.")
