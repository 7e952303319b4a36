local check = Drive.import("check")

local function bytesOf(name)
    local file = assert(io.open(Drive.dataDir .. name, "rb"))
    local bytes = file:read("*a")
    file:close()
    return bytes
end

check.equal(Quorril.SaveDataText("a/b.txt", "x\0y"), true)
check.equal({bytesOf("a/b.txt"), Quorril.LoadDataText("a/b.txt")}, {"x\0y", "x\0y"})
Quorril.SaveDataText(Drive.dataDir .. "a/c.txt", 12, true)
check.equal(Quorril.LoadDataText(Drive.dataDir .. "a/c.txt", true), "12")

-- The old file is replaced, never cut short: a reader that has it open still gets all of it.
local old = assert(io.open(Drive.dataDir .. "a/c.txt"))
Quorril.SaveDataText("a/c.txt", "new")
check.equal({old:read("*a"), bytesOf("a/c.txt")}, {"12", "new"})
old:close()

Quorril.SaveEncryptDataText("secret", "金 coins")
assert(not bytesOf("secret"):find("coins"))
Quorril.SaveEncryptDataText("empty", "")
Quorril.SaveDataText("by-hand", Quorril.Game_EncryptString("text"))
for _, name in ipairs({"cache/x.tmp", "cache/x.txt", "cache/sub.tmp/y.tmp"}) do
    Quorril.SaveDataText(name, "")
end

-- The function, its result, its arguments.
for index, case in ipairs({
    {"LoadEncryptDataText", "金 coins", Drive.dataDir .. "secret", true},
    {"LoadEncryptDataText", "text", "by-hand"},
    {"LoadEncryptDataText", false, "empty"},
    {"LoadEncryptDataText", false, "missing"},
    {"LoadDataText", "", "empty"},
    {"LoadDataText", false, "a"},
    {"Game_EncryptString", "\0", ""},
    {"VerifyDir", true, Drive.dataDir .. "d/e"},
    {"VerifyFileDir", true, Drive.dataDir .. "f/g"},
    {"VerifyDir", false, ""},
    {"IsDir", true, "d/e"},
    {"IsDir", true, "f"},
    {"IsDir", false, "f/g"},
    {"IsDir", false, ""},
    {"IsFileExists", false, "a"},
    {"Game_iOSSaveImg2Photo", true, Drive.dataDir .. "a/b.txt"},
    {"Game_iOSSaveImg2Photo", false, Drive.dataDir .. "missing"},
    {"IsFileExists", true, "gallery/b.txt"},
    {"DeleteFile", true, "a/b.txt"},
    {"DeleteFile", false, "a/b.txt"},
    {"DeleteFile", false, "f"},
    {"DeleteFileByType", true, "cache", ".tmp"},
    {"IsFileExists", false, "cache/x.tmp"},
    {"IsFileExists", true, "cache/x.txt"},
    {"IsFileExists", true, "cache/sub.tmp/y.tmp"},
}) do
    check.equal(Quorril[case[1]](unpack(case, 3)), case[2], case[1] .. ", case " .. index)
end

for _, case in ipairs({
    {"SaveDataText", "bad file name", "", "text"},
    {"SaveEncryptDataText", "param is not a text", "name", {}},
    {"LoadDataText", "bad file name ", ""},
    {"LoadEncryptDataText", "bad file name"},
    {"Game_iOSSaveImg2Photo", "bad file name "},
    {"DeleteFile", "bad file name"},
    {"DeleteFileByType", "bad directory name", "", ".tmp"},
    {"DeleteFileByType", "bad file type", "cache"},
    {"DeleteFileByType", "bad directory", "secret/below", ".tmp"},
}) do
    check.equal({pcall(Quorril[case[1]], unpack(case, 3))}, {false, case[2]}, case[1])
end
check.raises("fail save file " .. Drive.dataDir .. "cache : ", Quorril.SaveDataText, "cache", "text")
check.raises("fail save file " .. Drive.dataDir .. "secret/x : ", Quorril.SaveEncryptDataText, "secret/x", "text")
