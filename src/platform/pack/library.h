// The pack library: plain functions, handed out by number, that open packs and read their files.
// All may be called from any thread and none throws. A closed or unknown handle fails like a missing file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/pack/region.h"

// The address of a Pack::Function, to be cast to its type below; null for any other number.
extern "C" void* getPkgFunction(std::int32_t index);

namespace Pack {

enum class Function : std::int32_t {
    InitPkgSystem = 0,
    OpenPkg = 1,
    OpenPkgInAssets = 2,
    ClosePkg = 3,
    GetAllFileInfo = 5,
    GetFileContent = 6,
    GetRawFileInfo = 10,
    DestroyBuffer = 11,
    ReleaseAllPkg = 12,
    CountOfFileOpened = 13,
};

// Null for none; never reused.
using Handle = void*;

// Names the installed package. It may be called again; open packs stay open.
using InitPkgSystem = void (*)(const char* dataPath);
// Opens a file of the update folder, which must be signed (signature.h). `offset` is where the pack begins in it.
using OpenPkg = Handle (*)(const char* pkgPath, std::int32_t* offset);
// Opens a member of the installed package. `offset` is where the pack begins in the package file.
using OpenPkgInAssets = Handle (*)(const char* pkgPath, std::int32_t* offset);
using ClosePkg = void (*)(Handle pack);
// The index buffer (docs/formats.md), to be given to DestroyBuffer. A stale handle gives one without records.
using GetAllFileInfo = void* (*)(Handle pack);
// The file's size, and its bytes in a new writable buffer for DestroyBuffer; -1 and a null buffer on failure.
using GetFileContent = std::int32_t (*)(Handle pack, std::int32_t fileIndex, void** buffer);
// Where a stored bundle begins, counted from the start of the pack; -1 for any other file.
using GetRawFileInfo = std::int32_t (*)(Handle pack, std::int32_t fileIndex);
using DestroyBuffer = void (*)(void* buffer);
using ReleaseAllPkg = void (*)();
// How many packs are open.
using CountOfFileOpened = std::int32_t (*)();

// Why this thread's last open gave no handle.
std::string LastOpenError();

// What an open pack holds from this position of its file on. A bundle stored in a pack is read through this, so
// that its bytes are those that were checked even if the file has been replaced since.
std::optional<Region> FindInOpenPack(const std::string& path, std::uint64_t position);

}  // namespace Pack
