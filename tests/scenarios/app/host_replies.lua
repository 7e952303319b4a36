local check = Drive.import("check")

local device = Quorril.GetDeviceID()
Drive.frames(5)

for _, case in ipairs({
    {"buy_rst a ORDER1 b c", event = {"IAP_RST_OK", "ORDER1", "a ORDER1 b c"},
     log = {"IAP rst:ORDER1", '[LUA]the order "ORDER1" cannot be delivered'}},
    {"buy_rst a ORDER2 b", event = {"IAP_RST_OK", "", "a ORDER2 b"}},
    {"buy_err no  money", event = {"IAP_RST_ERR", "no  money"}, log = {"IAP err:no  money"}},
    {"buy_err", event = {"IAP_RST_ERR", ""}},
    {"eea 0", log = {"eea 0"}},
    {"eea 1", event = {"ZANDROVE_FLUSH_EEA"}, log = {"eea 1"}},
    {"uuid null", log = {"uuid rst:null", "**** final device_id:[" .. device .. "]"}},
    {"uuid 42"},
    {"head fail", log = {"head fail!!!"}},
    {"prompt anything", log = {}},
    {"EEA 1", log = {"unknown rst:EEA 1"}},
    {"share_rst 1", log = {"share_rst 1"}},
}) do
    Drive.events()
    Drive.logs()
    Drive.hostReply(case[1])
    check.equal(Drive.events(), {case.event}, case[1])
    if case.log then
        check.equal(Drive.logs(), case.log, case[1])
    end
end
check.equal({Quorril.GetDeviceID(), Quorril.CONST.GetIsEEA()}, {"42", 1})
check.equal({Quorril.IsFileExists("bill/ORDER1"), Quorril.IsFileExists("bill/ORDER2")}, {true, false})
