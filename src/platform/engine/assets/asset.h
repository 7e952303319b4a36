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

// A sweep of unused assets that has been asked for.
class UnloadOperation {
public:
    bool isDone() const { return mDone; }
    // How many it destroyed.
    int swept() const { return mSwept; }

private:
    friend class Assets;

    bool mDone = false;
    int mSwept = 0;
};

class Assets {
public:
    template <std::derived_from<Asset> T, class... Arguments>
    static Hold<T> Create(Arguments&&... arguments) {
        return Adopt(std::make_unique<T>(std::forward<Arguments>(arguments)...)).template As<T>();
    }
    static Hold<Asset> Create(const TypeInfo& type);

    // Destroys every asset and template that nothing holds, and what only those held: at once between frames,
    // else at the frame's next safe point, where deferred destroys run, so that nothing is freed under a running
    // hook. The operation is done once the sweep has run.
    static std::shared_ptr<const UnloadOperation> UnloadUnused();

private:
    friend class Engine;

    static Ref<Asset> Adopt(std::unique_ptr<Asset> asset);
    // At a safe point: runs the sweep that was asked for, if any.
    static void SweepAskedFor();
    static int Sweep();
};

// The bytes of a file.
class TextAsset final : public Asset {
public:
    explicit TextAsset(std::string bytes) : mBytes(std::move(bytes)) {}

    const std::string& bytes() const { return mBytes; }

private:
    std::string mBytes;
};
