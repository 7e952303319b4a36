// Lists of callbacks that code appends to and that templates bind to methods.
//
// In a template a list is written
//
//     "onClick": [{"target": ".", "method": "Close"}, {"target": "Dialog", "method": "Say", "argument": "hi"}]
//
// where the method is a registered one of any component of the target. A clone keeps only such entries.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/scene.h"

class EventDelegate {
public:
    using Callback = std::function<void()>;

    EventDelegate() = default;
    explicit EventDelegate(Callback itsCallback) : callback(std::move(itsCallback)) {}
    virtual ~EventDelegate() = default;

    static void Describe(RecordFields<EventDelegate>& fields);

    bool isValid() const { return callback || target; }
    void Execute() const;

    Callback callback;
    // Leaves its list when it has run.
    bool oneShot = false;

    // Used when there is no callback.
    Ref<GameObject> target;
    std::string method;
    std::string argument;
};

class EventDelegateList {
public:
    void Add(EventDelegate::Callback callback, bool oneShot = false);
    // Replaces every entry.
    void Set(EventDelegate::Callback callback, bool oneShot = false);
    void Clear() { entries.clear(); }
    // Runs the valid entries in order. One that fails is logged and the rest still run; one that an earlier
    // entry added or removed does not.
    void Execute();

    std::vector<std::shared_ptr<EventDelegate>> entries;
};

template <>
struct FieldCodec<EventDelegateList> {
    static void Load(EventDelegateList& list, const FieldSource& source);
    static void Remap(EventDelegateList& list, const CloneMap& clones);
};
