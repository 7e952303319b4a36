// The bytes of one loaded file, handed to its reader without a copy.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "assets/catalogue/pkg_functions.h"

namespace Ostrel {

// Owns its bytes, which the reader may change in place. They stay where they are when the record is moved.
class RawData {
public:
    // Not loaded.
    RawData() = default;
    explicit RawData(std::string bytes) : mData(std::make_unique<std::string>(std::move(bytes))) {}
    RawData(PkgTools::Buffer buffer, std::size_t size) : mRaw(std::move(buffer)), mRawSize(size) {}

    bool valid() const { return mData || mRaw; }
    // -1 when nothing is loaded.
    int byteCount() const { return valid() ? static_cast<int>(bytes().size()) : -1; }
    std::string_view bytes() const { return {View().data(), View().size()}; }
    // Null for an empty file too.
    char* bytep() const { return View().empty() ? nullptr : View().data(); }
    // False for a developer override and a built-in resource.
    bool isFromPack() const { return mRaw != nullptr; }

    // Leaves the record not loaded.
    void Dispose() { *this = {}; }

private:
    std::span<char> View() const {
        if (mData) return *mData;
        return {mRaw.get(), mRaw ? mRawSize : 0};
    }

    std::unique_ptr<std::string> mData;
    PkgTools::Buffer mRaw;
    std::size_t mRawSize = 0;
};

}  // namespace Ostrel
