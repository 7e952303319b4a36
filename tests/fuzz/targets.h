// The fuzz targets: each hands bytes from outside to the code that reads them, inside a running FuzzGame.
// A refusal is no fault. A crash, a hang, a sanitizer's report and an exception that leaves the target are.
#pragma once

#include <string_view>

// file_targets.cpp
void FuzzArchive(std::string_view input);
void FuzzPackage(std::string_view input);
void FuzzTexture(std::string_view input);
void FuzzRecords(std::string_view input);
void FuzzDiagnostics(std::string_view input);

// text_targets.cpp
void FuzzTable(std::string_view input);
void FuzzLocalisation(std::string_view input);
void FuzzConstants(std::string_view input);
void FuzzFormat(std::string_view input);

// game_targets.cpp
void FuzzTemplate(std::string_view input);
void FuzzLevel(std::string_view input);
void FuzzHostReply(std::string_view input);

struct FuzzTarget {
    // Also that of its folder in corpus/.
    std::string_view name;
    void (*run)(std::string_view input);
    bool readsJson = false;
};

inline constexpr FuzzTarget FUZZ_TARGETS[] = {
    {"archive", FuzzArchive},           {"package", FuzzPackage},         {"texture", FuzzTexture},
    {"records", FuzzRecords},           {"diagnostics", FuzzDiagnostics}, {"table", FuzzTable},
    {"localisation", FuzzLocalisation}, {"constants", FuzzConstants},     {"format", FuzzFormat},
    {"template", FuzzTemplate, true},   {"level", FuzzLevel, true},       {"host_reply", FuzzHostReply},
};
