// The game's only way into the pack library.
#pragma once

#include <memory>

#include "platform/pack/library.h"

namespace Ostrel::PkgTools {

struct PkgFunctions {
    // Resolves all of them on first use. May be called from any thread.
    static const PkgFunctions& Get();

    Pack::InitPkgSystem initPkgSystem;
    Pack::OpenPkg openPkg;
    Pack::OpenPkgInAssets openPkgInAssets;
    Pack::ClosePkg closePkg;
    Pack::GetAllFileInfo getAllFileInfo;
    Pack::GetFileContent getFileContent;
    Pack::GetRawFileInfo getRawFileInfo;
    Pack::DestroyBuffer destroyBuffer;
    Pack::ReleaseAllPkg releaseAllPkg;
    Pack::CountOfFileOpened countOfFileOpened;
};

struct BufferDeleter {
    void operator()(char* buffer) const { PkgFunctions::Get().destroyBuffer(buffer); }
};
// A buffer that the library has handed out.
using Buffer = std::unique_ptr<char, BufferDeleter>;

}  // namespace Ostrel::PkgTools
