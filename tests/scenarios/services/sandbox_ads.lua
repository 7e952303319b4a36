-- options: --host sandbox
local check = Drive.import("check")

local BANNER, INTERSTITIAL, VIDEO = 0, 1, 2
local reports = {}

-- The status reports and the events that follow a call.
local function after(call, seconds)
    reports = {}
    Drive.events()
    call()
    Drive.seconds(seconds or 0.1)
    local events = {}
    for index, event in ipairs(Drive.events()) do
        events[index] = event[1]
    end
    return {reports, events}
end

assert(Drive.shown(Drive.find("SandboxNotice")))
Quorril.AdMobInstall(function(...)
    reports[#reports + 1] = {...}
end)

check.equal(after(Quorril.AdMobRequestBanner), {{{BANNER, 2, 0}}, {}})
assert(Drive.shown(Drive.find("TestBanner")))
check.equal(after(Quorril.AdMobCloseBanner), {{{BANNER, 0, 0}}, {}})
assert(not Drive.shown(Drive.find("TestBanner")))

check.equal(after(Quorril.AdMobShowInterstitial, 4), {{}, {}}, "nothing is loaded")
check.equal(after(Quorril.AdMobRequestInterstitial), {{{INTERSTITIAL, 2, 0}}, {}})
check.equal(after(Quorril.AdMobShowInterstitial, 4),
            {{{INTERSTITIAL, 0, 0}}, {"SCENE_VIDEOMUSIC_VERBOSE", "ADMOB_INTERS_CLOSED"}})

check.equal(after(Quorril.AdMobRequestRewardBasedVideo), {{{VIDEO, 2, 0}}, {}})
after(Quorril.AdMobShowRewardBasedVideo, 1)
check.equal(after(function()
    Drive.tap("TestAd/Skip")
end, 4), {{}, {"SCENE_VIDEOMUSIC_VERBOSE"}}, "a skipped video")

Quorril.AdMobRequestRewardBasedVideo()
check.equal(after(Quorril.AdMobShowRewardBasedVideo, 4), {{}, {"SCENE_VIDEOMUSIC_VERBOSE", "ADMOB_REWARD_GET"}})
check.equal(after(function()
    Quorril.AdMobSetStatus(VIDEO, 1)
    Quorril.AdMobSetStatus(VIDEO, 0)
end), {{{VIDEO, 0, 10}}, {}}, "the later of two changes, with the reward still there")

Quorril.AdMobClearReward()
check.equal(after(function()
    Drive.hostReply("admob_reward onRewardedVideoAdClosed")
end), {{}, {"SCENE_VIDEOMUSIC_VERBOSE"}})
