local check = Drive.import("check")

local link = Quorril.CONST.GetPrivacyUrl("share_Android")
check.equal(#check.named(Drive.hostCalls(), "ActivateApp"), 1)
Drive.events()

for _, case in ipairs({
    {"BuyItem", "gold", call = {"cmd_google", "buy", "gold 0 0"}, answer = "IAP_RST_ERR"},
    {"Restore", call = {"cmd_google", "restore", ""}, answer = "IAP_RST_ERR"},
    {"FBLogin", call = {"LogInWithReadPermissions", "public_profile", "email"}, answer = "FB_LOGIN"},
    {"MyShare", call = {"ShareText", Quorril.LoadLangFile("text_app")["SHARE-TITLE"], link}},
    {"OpenUrl", link, call = {"OpenUrl", link}},
    {"OpenUrl", ""},
    {"OpenGDPR", call = {"ShowGDPR"}},
}) do
    Quorril[case[1]](case[2])
    check.equal(Drive.events(), {}, "nothing answers inside the call")
    Drive.frames(1)
    check.equal((Drive.events()[1] or {})[1], case.answer, case[1])
    check.equal(Drive.hostCalls(), {case.call}, case[1])
end

Quorril.FBLogin()
check.equal(Drive.await("FB_LOGIN"), "")
Drive.hostReply("share_rst 2")
Drive.frames(1)
check.contains(Drive.logs(), "FB share fail: ")

Drive.expectError("openUrl parameters error")
Quorril.OpenUrl(nil)
check.contains(Drive.logs(), "openUrl parameters error")
Quorril.FlushGold()
Drive.await("ZANDROVE_FLUSH_GOLD", 0)

check.equal(Quorril.NetGetPing("127.0.0.1:1", 20), -1, "nobody answers")
