local check = Drive.import("check")

assert(not Drive.find("SandboxNotice"))
Drive.hostCalls()

-- Before the scripts have set the ads up.
Quorril.AdMobRequestBanner()
Quorril.AdMobSetStatus(7, 1)
check.equal({Quorril.AdMobStatic(), Drive.hostCalls()}, {1, {}})
check.contains(tostring(Quorril.AdMobGetInstance()), "GoogleAdMobMgr")
Drive.hostReply("admob_inters onAdLoaded")
check.contains(Drive.logs(), "admob_inters notfoundobj")

-- The test mode of AdMobReset chooses the application's id, and TestADS the units.
for _, case in ipairs({
    {reset = 1, units = 0, ids = {"test-app", "b", "i", "r"}},
    {reset = 0, units = 1, ids = {"a", "test-banner", "test-interstitial", "test-reward"}},
}) do
    Quorril.CONST.SetTestADS(case.units)
    Quorril.AdMobReset("a", "b", "i", "r", case.reset)
    Quorril.AdMobRequestBanner()
    Quorril.AdMobRequestInterstitial()
    Quorril.AdMobRequestRewardBasedVideo()
    local npa = {"cmd_google", "npa", ""}
    check.equal(Drive.hostCalls(), {
        {"AdmobInit", case.ids[1], "3"}, npa, {"AdmobRequestBanner", case.ids[2], "0"},
        npa, {"AdmobRequestInters", case.ids[3], "0"}, npa, {"AdmobRequestReward", case.ids[4], "0"},
    })
end

-- Offline every load fails, and nothing can be shown.
Quorril.AdMobInstall(error)
Drive.events()
Quorril.AdMobShowRewardBasedVideo()
Drive.seconds(4)
check.contains(Drive.logs(), "VideoFailedToLoad event received with message: this device has no ad network")
check.equal(Drive.events(), {})

-- A callback may install another, and none may be installed.
local told = {}
Quorril.AdMobInstall(function(kind)
    Quorril.AdMobInstall(function(nextKind)
        told[#told + 1] = "second " .. nextKind
        Quorril.AdMobInstall()
    end)
    collectgarbage()
    told[#told + 1] = "first " .. kind
end)
for kind = 0, 2 do
    Quorril.AdMobSetStatus(kind, 5)
end
Drive.frames(2)
check.equal(told, {"first 0", "second 1"})
check.raises("[SafeCall] : exception \n", Quorril.AdMobSetStatus, 3, 0)
check.raises("[SafeCall] : exception \n", Quorril.AdMobSetStatus, -1, 0)

-- A banner counts as showing until the host says otherwise.
Drive.hostCalls()
Drive.hostReply("admob_banner onAdLoaded")
Quorril.AdMobCloseBanner()
for _, event in ipairs({"onAdLoaded", "onAdClosed", "onAdLoaded"}) do
    Drive.hostReply("admob_banner " .. event)
end
check.equal(Drive.hostCalls(), {{"AdmobShowBanner"}, {"AdmobCloseBanner"}, {"AdmobCloseBanner"}, {"AdmobShowBanner"}})

for _, reply in ipairs({
    "admob_banner onAdLeftApplication", "admob_inters onAdLeftApplication",
    "admob_reward onRewardedVideoAdLeftApplication", "admob_reward onRewarded", "admob_reward onOther x",
}) do
    Drive.hostReply(reply)
end
check.equal(Drive.events(), {{"ADMOB_BANNER_ADCLICK"}, {"ADMOB_INTERS_ADCLICK"}, {"ADMOB_REWARD_ADCLICK"}})
check.contains(Drive.logs(), "admob_reward unknown onOther")
