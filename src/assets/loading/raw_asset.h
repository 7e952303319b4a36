// The result of loading a file that is only bytes: a table, a script, a text.
#pragma once

#include "assets/loading/raw_data.h"
#include "platform/engine/assets/asset.h"

namespace Ostrel {

// Its name is the file's, without folders. Its receiver disposes it; a forgotten one goes with the unused assets.
class RawAsset final : public Asset {
public:
    RawAsset(std::string_view file, RawData data) : mData(std::move(data)) {
        SetName(std::string(file.substr(file.rfind('/') + 1)));
    }

    std::string_view bytes() const { return mData.bytes(); }
    // Writable; null when there are no bytes.
    char* bytep() const { return mData.bytep(); }
    int byteCount() const { return static_cast<int>(bytes().size()); }

    // Frees the bytes; the next load of the name reads the file again. May be repeated.
    void Dispose() { mData.Dispose(); }
    bool isDisposed() const { return !mData.valid(); }

private:
    RawData mData;
};

}  // namespace Ostrel
