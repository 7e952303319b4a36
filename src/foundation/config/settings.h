// What differs from one build or installation of the game to the next: content/settings.json, with single
// keys overridden from a file.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

struct Settings {
    // Those in force; the defaults below until Install. Install before any thread starts.
    static const Settings& Get();
    static void Install(Settings settings);

    // Both throw, and change nothing, unless the text is a JSON object of known keys with sound values.
    // The keys that it leaves out stay as they are.
    void Apply(std::string_view json);
    // Reads a regular file or a pipe, as ReadGivenFile does, and answers the text, since a pipe is read only once.
    std::string ApplyFile(const std::filesystem::path& file);
    // The text of that file, once more; a complaint names it.
    void ApplyFrom(const std::filesystem::path& file, std::string_view json);

    std::string appVersion = "1.0.0.0";
    // "offline" or "sandbox".
    std::string host = "offline";
    // Enciphers the purchase and account records. Never empty, and never to be logged.
    std::string cipherKey = "q7Rm2xVb9Ld";
    // Hexadecimal. While it is empty no update is accepted.
    std::string updatePublicKey;
    std::string optionsHost = "options.bubble-puzzle.invalid";
    // The diagnostics server's IPv4 address, where the developers run one; empty for none.
    std::string diagnosticsAddress;
    // The ids for test ads: the application's, and a unit for each kind.
    std::map<std::string, std::string> adUnits = {{"app", "test-app"},
                                                  {"banner", "test-banner"},
                                                  {"interstitial", "test-interstitial"},
                                                  {"reward", "test-reward"}};
};
