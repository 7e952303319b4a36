// Assets: shared data that the engine owns until it is destroyed or swept as unused. Keep one in a Hold.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/engine/core/object.h"

class Asset : public Object {
public:
    // Runs after a document has set the fields; throwing refuses the document.
    virtual void OnLoaded() {}
};

class Assets {
public:
    template <std::derived_from<Asset> T, class... Arguments>
    static Hold<T> Create(Arguments&&... arguments) {
        return Adopt(std::make_unique<T>(std::forward<Arguments>(arguments)...)).template As<T>();
    }
    static Hold<Asset> Create(const TypeInfo& type);

    // Destroys every asset and template that nothing holds, and what only those held. Returns how many.
    static int UnloadUnused();

private:
    static Ref<Asset> Adopt(std::unique_ptr<Asset> asset);
};

// The bytes of a file.
class TextAsset final : public Asset {
public:
    explicit TextAsset(std::string bytes) : mBytes(std::move(bytes)) {}

    const std::string& bytes() const { return mBytes; }

private:
    std::string mBytes;
};
