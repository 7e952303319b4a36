#include "widgets/event_delegate.h"

#include <fmt/format.h>

void EventDelegate::Describe(RecordFields<EventDelegate>& fields) {
    fields.Field("target", &EventDelegate::target)
        .Field("method", &EventDelegate::method)
        .Field("argument", &EventDelegate::argument);
}

void EventDelegate::Execute() const {
    if (const Callback copy = callback) return copy();
    if (target && !target->SendMessage(method, argument)) {
        throw std::invalid_argument(fmt::format("no component of \"{}\" has a method \"{}\"", target->name(), method));
    }
}

void EventDelegateList::Add(EventDelegate::Callback callback, bool oneShot) {
    entries.emplace_back(std::make_shared<EventDelegate>(std::move(callback)))->oneShot = oneShot;
}

void EventDelegateList::Set(EventDelegate::Callback callback, bool oneShot) {
    Clear();
    Add(std::move(callback), oneShot);
}

void EventDelegateList::Execute() {
    for (const auto& entry : std::vector(entries)) {
        const auto place = std::ranges::find(entries, entry);
        if (place == entries.end() || !entry->isValid()) continue;
        if (entry->oneShot) entries.erase(place);
        Guarded("widget callback", [&] { entry->Execute(); });
    }
}

void FieldCodec<EventDelegateList>::Load(EventDelegateList& list, const FieldSource& source) {
    list.Clear();
    source.ForEachItem([&](const FieldSource& item) {
        EventDelegate& entry = *list.entries.emplace_back(std::make_shared<EventDelegate>());
        FieldCodec<EventDelegate>::Load(entry, item);
        if (!entry.target || entry.method.empty()) FieldSource::Refuse("a binding needs a target and a method");
    });
}

void FieldCodec<EventDelegateList>::Remap(EventDelegateList& list, const CloneMap& clones) {
    std::erase_if(list.entries, [](const auto& entry) { return entry->callback != nullptr; });
    for (auto& entry : list.entries) {
        entry = std::make_shared<EventDelegate>(*entry);
        FieldCodec<EventDelegate>::Remap(*entry, clones);
    }
}
