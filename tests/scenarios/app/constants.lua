-- options: --fixture app --language zh_TW --size 600x900
local check = Drive.import("check")
local CONST = Quorril.CONST

check.equal({CONST.dataPath, CONST.ScreenWidth, CONST.ScreenHeight}, {Drive.dataDir, 600, 900})
check.equal({CONST.GameUseful, CONST.GetIsEditor(), Quorril.IsIOS(), type(CONST.ScreenDpi)}, {"Pro", 0, 0, "string"})
check.equal({Quorril.IsCN(), Quorril.IsJP(), Quorril.GetLang()}, {true, false, "cht"})
check.equal(Quorril.GetIMEI(), "3-" .. Quorril.GetDeviceID())

local settings = {NoADS = 2, TestADS = 3, FPS = 4, SwitchMusic = 5, DragForce = 6, OptIP = "host.invalid"}
for name, value in pairs(settings) do
    CONST["Set" .. name](value)
end
for name, value in pairs(settings) do
    check.equal(CONST["Get" .. name](), value, name)
end

check.contains(CONST.GetPrivacyUrl("share_Android"), "https://")
check.raises("[SafeCall] : exception \n", CONST.GetPrivacyUrl, "missing")

-- Texts.
CONST.SetL10nName("zh_cn")
check.equal(Quorril.LoadLangFile("text_app").OK, "确定")
CONST.SetL10nName("en_us")
check.equal(Quorril.LoadLangFile("text_app").OK, "OK")
Drive.expectError("failed load ui lua text file ")
check.equal(select("#", Quorril.LoadLangFile("missing")), 0)
check.equal(Quorril.MakeLangAssetUri("fixture/dot"), "fixture/dot")
check.equal(Quorril.GetPwdMD5("abc"), "900150983cd24fb0d6963f7d28e17f72")
check.equal(Quorril.StringUncompress(Quorril.StringCompress("泡泡")), "泡泡")
assert(Quorril.GetRandomName(true) ~= Quorril.GetRandomName(false))

-- A properties object.
local failure = {}
local object = setmetatable({}, {
    __index = CONST.__index,
    __newindex = CONST.__newindex,
    edition = "Pro",
    fps = {function() return "first", CONST.GetFPS() end, function(_, _, value) CONST.SetFPS(value) end},
    broken = {function() error(failure) end},
})
object.fps = 30
check.equal({object.fps, next(object), object.edition, object.unknown}, {30})
assert(select(2, pcall(function() return object.broken end)) == failure)

Drive.expectError("Quorril")
Drive.logs()
object.edition, object.unknown = 1, 2
check.equal(CONST.__index({}, "fps"), nil)
local lines = Drive.logs()
check.contains(lines, "write to Quorril constant : edition")
check.contains(lines, "bad Quorril property name : unknown")
check.contains(lines, "failed get Quorril metatable")
