#include <map>

#include "foundation/config/asset_bundle_uri.h"
#include "foundation/services.h"
#include "foundation/text/strings.h"
#include "foundation/toolbox/gameware.h"
#include "platform/engine/system/application.h"

namespace {

std::string AskHost(std::string (HostBridge::*question)()) {
    HostBridge* host = Service<HostBridge>::Find();
    return host ? (host->*question)() : std::string();
}

int CommandHost(const std::string& command, const std::string& parameter) {
    HostBridge* host = Service<HostBridge>::Find();
    return host ? host->do_cmd(command, parameter) : 0;
}

// What stands before the first separator and what after it, which may be nothing.
std::pair<std::string, std::string> SplitInTwo(std::string_view text, std::string_view separator) {
    auto parts = SplitText(text, separator, 2);
    parts.resize(2);
    return {parts[0], parts[1]};
}

}  // namespace

const std::string& qn_gameware::dataPath() {
    return Ostrel::AssetBundleUri::mAppDataPath();
}

std::string qn_gameware::GetDeviceID() {
    return AskHost(&HostBridge::deviceId);
}

std::string qn_gameware::DeviceIdForAdmob() {
    return AskHost(&HostBridge::GetUniquePsuedoID);
}

std::string qn_gameware::DeviceIMEI() {
    const std::string advertisingId = AskHost(&HostBridge::GetGAID);
    return advertisingId.empty() ? "3-" + DeviceIdForAdmob() : "1-" + advertisingId;
}

std::string qn_gameware::GetSystemLanguage() {
    return Application::systemLanguage();
}

std::string qn_gameware::GetCurLang() {
    static const std::map<std::string_view, const char*> CODES = {
        {"ar", "ara"}, {"cs", "cs"}, {"da", "dan"}, {"nl", "nl"},  {"fi", "fin"}, {"fr", "fra"}, {"de", "de"},
        {"el", "el"},  {"hu", "hu"}, {"it", "it"},  {"ja", "jp"},  {"ko", "kor"}, {"pl", "pl"},  {"pt", "pt"},
        {"ro", "rom"}, {"ru", "ru"}, {"es", "spa"}, {"sv", "swe"}, {"th", "th"}};
    std::string language = GetSystemLanguage();
    language = language.substr(0, language.find_first_of("_-"));
    if (language == "zh") return CommandHost("isCN", "") != 0 ? "zh" : "cht";
    const auto found = CODES.find(language);
    return found == CODES.end() ? "en" : found->second;
}

void qn_gameware::SendMessage(std::string_view objectName, std::string_view method, const std::string& data) {
    if (const auto object = GameObject::Find(objectName)) object->SendMessage(method, data);
}

void qn_gameware::doStrCmd(std::string_view command) {
    const auto [word, argument] = SplitInTwo(command, " ");
    if (word == "url" || word == "qrl") {
        Application::OpenUrl(argument);
        if (word == "qrl") Application::Quit();
    } else if (word == "cmd") {
        const auto parts = SplitText(argument, ",", 3);
        if (parts.size() >= 2) SendMessage(parts[0], parts[1], parts.size() == 3 ? parts[2] : "");
    } else if (word == "apicmd") {
        const auto [hostCommand, parameter] = SplitInTwo(argument, ",");
        CommandHost(hostCommand, parameter);
    }
}
