/*
 * Owns the engine's objects in a table of slots and decides when they die. Constructing an object
 * takes a slot, and Own then stores its pointer there. Destroy only queues; RunDeferredDestroys
 * passes the queue to DestroyImmediate, and Dismantle runs the hooks, moves the object to the
 * destroyed list and raises the slot's generation, which turns its references false. The memory
 * goes later, in FreeDestroyed.
 */
#include "platform/engine/core/object.h"

#include "platform/engine/core/object_table.h"
#include "platform/engine/scene.h"

namespace {

struct Table {
    std::vector<std::uint32_t> generations;
    std::vector<std::unique_ptr<Object>> objects;
    std::vector<std::uint32_t> freeSlots;
    std::vector<Ref<Object>> doomed;
    std::vector<std::unique_ptr<Object>> destroyed;
    int nextInstanceId = 1'000'000'000;
};

// Never destroyed: static references are tested while the process exits.
Table& TheTable() {
    static auto* const table = new Table;
    return *table;
}

}  // namespace

Object::Object() : mId(ObjectTable::Enter()), mInstanceId(TheTable().nextInstanceId++) {}

Object::~Object() {
    // A dismantled object has already left, and its slot may have a new occupant, whose references
    // a second Leave would turn false.
    if (mId.IsAlive()) ObjectTable::Leave(mId);
}

const TypeInfo& Object::GetType() const {
    const TypeInfo* type = TypeInfo::Find(typeid(*this));
    return type ? *type : *TypeInfo::Find(typeid(Object));
}

REGISTER_TYPE(Object, Object, "Kestrix.Object") {}

void ThrowNullReference() {
    throw NullReference("null reference: the object is missing or has been destroyed");
}

void Destroy(Ref<Object> object) {
    if (object) TheTable().doomed.push_back(object);
}

void DestroyImmediate(Ref<Object> object) {
    if (object.As<Transform>()) return EngineLog::Warning("a transform is destroyed only with its object");
    if (object) ObjectTable::Dismantle(*object);
}

ObjectId ObjectTable::Enter() {
    Table& table = TheTable();
    if (table.freeSlots.empty()) {
        table.freeSlots.push_back(static_cast<std::uint32_t>(table.objects.size()));
        table.objects.emplace_back();
        table.generations.push_back(1);
        // Growing the vector may move its storage, and IsAlive reads through this pointer.
        ObjectId::sGenerations = table.generations.data();
    }
    const std::uint32_t slot = table.freeSlots.back();
    table.freeSlots.pop_back();
    return {slot, table.generations[slot]};
}

void ObjectTable::Leave(ObjectId id) {
    Table& table = TheTable();
    // A slot whose generations have run out is retired.
    if (++table.generations[id.slot] != 0) table.freeSlots.push_back(id.slot);
}

void ObjectTable::Own(std::unique_ptr<Object> object) {
    const std::uint32_t slot = object->mId.slot;
    TheTable().objects[slot] = std::move(object);
}

void ObjectTable::Dismantle(Object& object) {
    // A hook may destroy its own object again; that inner call returns here and the outer one
    // finishes the work.
    if (std::exchange(object.mDismantling, true)) return;
    object.Dismantle();
    TheTable().destroyed.push_back(std::move(TheTable().objects[object.mId.slot]));
    Leave(object.mId);
}

std::vector<Ref<Object>> ObjectTable::All() {
    std::vector<Ref<Object>> all;
    for (const auto& object : TheTable().objects) {
        if (object) all.emplace_back(object.get());
    }
    // Slots are reused, so their order says nothing about age; instance ids only rise.
    std::ranges::sort(all, {}, [](const Ref<Object>& object) { return object->GetInstanceID(); });
    return all;
}

// The loop goes by index because a hook's Destroy can reallocate the list. An object queued twice
// is dead by its second turn, and DestroyImmediate ignores it.
void ObjectTable::RunDeferredDestroys() {
    auto& doomed = TheTable().doomed;
    // Destroy hooks may doom more.
    for (std::size_t i = 0; i < doomed.size(); ++i) DestroyImmediate(doomed[i]);
    doomed.clear();
}

void ObjectTable::FreeDestroyed(std::size_t keep) {
    auto& destroyed = TheTable().destroyed;
    // Frees from the newest end: with five waiting and keep at 3, the last two go. What a
    // destructor adds is freed by the same loop.
    while (destroyed.size() > keep) {
        // Off the list first: a destructor may destroy something else.
        const std::unique_ptr<Object> last = std::move(destroyed.back());
        destroyed.pop_back();
    }
}

std::size_t ObjectTable::DestroyedCount() {
    return TheTable().destroyed.size();
}
