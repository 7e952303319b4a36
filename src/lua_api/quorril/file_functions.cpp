// Quorril's functions for data files. A name lies in the data folder unless a flag says that it is a path as it stands.
#include <filesystem>

#include "foundation/config/asset_bundle_uri.h"
#include "foundation/log/debug_util.h"
#include "foundation/toolbox/ciphers.h"
#include "lua_api/quorril/quorril.h"
#include "lua_core/lua_rgs_helper.h"
#include "platform/pack/files.h"

namespace {

namespace fs = std::filesystem;
using Ostrel::AssetBundleUri;
using Ostrel::Encrypt;

// Without the flag, "a/b.txt" becomes the data folder followed by "/a/b.txt". Nothing else in the
// name is changed.
std::string PathOf(const std::string& name, bool absolute = false) {
    return absolute ? name : AssetBundleUri::persistentDataPath() + '/' + name;
}

bool IsA(fs::file_type type, const std::string& path) {
    // With an error code, status does not throw for a missing or unreachable path. The type then
    // matches neither a file nor a folder, and the answer is false.
    std::error_code unreachable;
    return fs::status(path, unreachable).type() == type;
}

bool IsFile(const std::string& path) {
    return IsA(fs::file_type::regular, path);
}

// An empty text may be saved, but a missing one may not.
void CheckSave(const std::string& name, const std::optional<std::string>& text) {
    Lua::Require(!name.empty(), "bad file name");
    Lua::Require(text.has_value(), "param is not a text");
}

// A generation that could not be kept is logged; the file is saved all the same.
bool Save(const std::string& path, std::string_view bytes, const std::string& earlier = {}) {
    try {
        // The folder is seen to before the write, since the file may be the first one in it.
        AssetBundleUri::VerifyFileDir(path);
        if (const auto lost = ReplaceFile(path, bytes, earlier)) FWDebugUtil::LogError(*lost);
        return true;
    } catch (const std::system_error& failure) {
        // The script sees file system errors as a LuaError that names the path, so a save that
        // returns at all returns true.
        throw LuaError(Format("fail save file {0} : {1}", path, failure));
    }
}

// The second argument only words the error. Plain loads report the name the script gave, encrypted
// ones the full path.
std::string Load(const std::string& path, const std::string& reportedAs) {
    try {
        return ReadStoredFile(path);
    } catch (const std::system_error& failure) {
        throw LuaError(Format("fail load file {0} : {1}", reportedAs, failure));
    }
}

bool SaveDataText(const std::string& name, const std::optional<std::string>& text, bool absolute) {
    CheckSave(name, text);
    return Save(PathOf(name, absolute), *text);
}

// With `earlier`, the file as it was stays under that name too.
bool SaveEncryptDataText(const std::string& name, const std::optional<std::string>& text,
                         const std::optional<std::string>& earlier) {
    CheckSave(name, text);
    // Leaving the name out is allowed, but an empty one is refused: PathOf would turn it into the
    // data folder's own path.
    Lua::Require(!earlier || !earlier->empty(), "bad file name");
    return Save(PathOf(name), Encrypt::EncryptString(*text), earlier ? PathOf(*earlier) : "");
}

LuaValue LoadDataText(const std::string& name, bool absolute) {
    Lua::Require(!name.empty(), "bad file name ");
    const std::string path = PathOf(name, absolute);
    // A missing file gives false and no error, while an empty file gives an empty text, so scripts
    // can tell the two apart.
    if (!IsFile(path)) return false;
    return Load(path, name);
}

LuaValue LoadEncryptDataText(const std::string& name, bool absolute) {
    Lua::Require(!name.empty(), "bad file name");
    const std::string path = PathOf(name, absolute);
    if (!IsFile(path)) return false;
    const std::string text = Encrypt::DecryptString(Load(path, path), path);
    // Here an empty result also reads as false, so a saved empty text looks the same as a missing
    // file.
    if (text.empty()) return false;
    return text;
}

// Unlike a file, the result always has its header byte.
std::string EncryptString(std::string_view text) {
    return text.empty() ? std::string(1, '\0') : Encrypt::EncryptString(text);
}

bool DeleteFile(const std::string& name, bool absolute) {
    Lua::Require(!name.empty(), "bad file name");
    const std::string path = PathOf(name, absolute);
    try {
        // The check for a regular file matters, because remove would delete an empty folder too. A
        // missing file gives false.
        return IsFile(path) && fs::remove(path);
    } catch (const fs::filesystem_error& failure) {
        FWDebugUtil::Exception(failure);
        return false;
    }
}

bool DeleteFileByType(const std::string& folder, const std::string& ending, bool absolute) {
    Lua::Require(!folder.empty(), "bad directory name");
    Lua::Require(!ending.empty(), "bad file type");
    const std::string path = PathOf(folder, absolute);
    std::error_code notMade;
    // Creating the folder first lets a missing one count as empty, so the call returns true. Only
    // a folder that cannot be made raises an error.
    fs::create_directories(path, notMade);
    Lua::Require(!notMade, "bad directory");
    try {
        for (const fs::directory_entry& entry : fs::directory_iterator(path)) {
            const std::string file = entry.path();
            // Folders are skipped and not searched. The ending is compared with the plain text of
            // the path, so "txt" matches "a.txt" and also "notxt".
            if (entry.is_directory() || !file.ends_with(ending)) continue;
            FWDebugUtil::Log("DeleteFileByType:{0}", file);
            fs::remove(file);
        }
        return true;
    } catch (const fs::filesystem_error& failure) {
        // Files removed before the failure stay removed, although the result is false.
        FWDebugUtil::Exception(failure);
        return false;
    }
}

// The path is used as it stands, without the data folder in front. True means that the image was
// handed over, not that it has arrived.
bool SaveImageToGallery(const std::string& path) {
    Lua::Require(!path.empty(), "bad file name ");
    if (!IsFile(path)) return false;
    AssetBundleUri::SaveImg2Gallery(path);
    return true;
}

}  // namespace

void GameMod::AddFileFunctions(LuaScope& quorril) {
    using Text = const std::string&;
    // These queries answer false to an empty name and do not raise an error. Without that test
    // IsDir would look at the data folder itself. The two Verify functions take a path as it
    // stands.
    quorril.FunctionX("IsDir", [](Text name) { return !name.empty() && IsA(fs::file_type::directory, PathOf(name)); })
        .FunctionX("IsFileExists", [](Text name) { return !name.empty() && IsFile(PathOf(name)); })
        .FunctionX("VerifyFileDir", [](Text path) { return !path.empty() && AssetBundleUri::VerifyFileDir(path); })
        .FunctionX("VerifyDir", [](Text path) { return !path.empty() && AssetBundleUri::VerifyDir(path); })
        .FunctionX("SaveDataText", SaveDataText)
        .FunctionX("LoadDataText", LoadDataText)
        .FunctionX("LoadEncryptDataText", LoadEncryptDataText)
        .FunctionX("SaveEncryptDataText", SaveEncryptDataText)
        .FunctionX("DeleteFile", DeleteFile)
        .FunctionX("DeleteFileByType", DeleteFileByType)
        .FunctionX("Game_EncryptString", EncryptString)
        .FunctionX("Game_iOSSaveImg2Photo", SaveImageToGallery);
}
