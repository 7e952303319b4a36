/*
 * Turns a JSON document into a data asset, when it has a "type", or else into a template of game
 * objects. JsonSource presents a JSON value to the field loaders, which call back into it for
 * numbers, texts, references and other assets. TemplateBuilder makes the tree of nodes first and
 * hands the component fields to the same loaders afterwards. Assets named in a document are
 * fetched through the caller's resolver, which may load further documents; gLoading records that
 * nesting and so exposes cycles. Failures travel as exceptions that gather the path to the faulty
 * place on their way out.
 */
#include "platform/engine/assets/document.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/engine/assets/material.h"
#include "platform/engine/scene.h"
#include "platform/engine/system/json_read.h"

namespace {

using Json = nlohmann::ordered_json;

// The documents that are being loaded, outermost first.
std::vector<std::string> gLoading;

// The name is tried as written first, then with the engine's prefix, so "Mesh" is enough for an
// engine type.
const TypeInfo& TypeNamed(const std::string& name) {
    const TypeInfo* type = TypeInfo::Find(name);
    if (!type) type = TypeInfo::Find("Kestrix." + name);
    if (!type) FieldSource::Refuse("unknown type \"" + name + "\"");
    return *type;
}

// Runs the step, and adds the place to the text of its failure.
template <class Step>
void Within(std::string_view place, Step step) {
    try {
        step();
    } catch (const std::exception& failure) {
        // Outer steps put their place in front of inner ones: a bad tag in the child "Title" of
        // "ui/panel" is reported as "ui/panel: Title: tag: " and the reason.
        throw DocumentError(fmt::format("{}: {}", place, failure.what()));
    }
}

// What all values of one document share. `root` stays empty for a data asset and is set by
// TemplateBuilder once the root node exists.
struct Context {
    const AssetResolver& resolve;
    Ref<GameObject> root;

    // Never returns null: a missing asset is refused like a cycle. The cycle check comes first, so
    // a document in progress is not asked for again under the same name.
    Hold<Object> Resolve(const std::string& name) const {
        if (std::ranges::count(gLoading, name) > 0) FieldSource::Refuse("\"" + name + "\" is part of a cycle");
        const Hold<Object> found = resolve ? resolve(name) : nullptr;
        if (!found) FieldSource::Refuse("no asset \"" + name + "\"");
        return found;
    }
};

// Keeps references to the JSON value and the context, so it must not outlive either. The sources
// given to visitors are temporaries, good only during the call.
class JsonSource final : public FieldSource {
public:
    JsonSource(const Json& value, const Context& context) : mValue(value), mContext(context) {}

    bool IsNull() const override { return mValue.is_null(); }
    bool IsText() const override { return mValue.is_string(); }
    bool AsBool() const override { return Expect(mValue.is_boolean(), "true or false").get<bool>(); }
    double AsNumber() const override { return Expect(mValue.is_number(), "a number").get<double>(); }
    const std::string& AsText() const override { return Expect(IsText(), "a text").get_ref<const std::string&>(); }

    void ForEachItem(const std::function<void(const FieldSource&)>& visit) const override {
        for (const Json& item : Expect(mValue.is_array(), "a list")) visit(JsonSource(item, mContext));
    }

    void ForEachMember(const std::function<void(const std::string&, const FieldSource&)>& visit) const override {
        for (const auto& [key, value] : Expect(mValue.is_object(), "an object").items()) {
            // A member called "note" is skipped at this level, so documents can carry remarks
            // without the field loaders seeing them.
            if (key != "note") Within(key, [&] { visit(key, JsonSource(value, mContext)); });
        }
    }

    // The text is a path from the template's root, with an optional type behind a colon:
    // "Panel/Title:Label" looks for a Label on the node Panel/Title. The first candidate that the
    // field accepts and that fits the named type is taken; without a type the field alone decides.
    // A data asset has no root, so there only null gets through.
    Ref<Object> AsReference(Accepts accepts) const override {
        if (IsNull()) return {};
        const std::string& text = AsText();
        const std::size_t colon = text.find(':');
        const std::string path = text.substr(0, colon);
        const Ref<Transform> node = mContext.root ? mContext.root->transform()->Find(path == "." ? "" : path) : nullptr;
        if (!node) Refuse("no object \"" + path + "\"");

        const TypeInfo* wanted = colon == std::string::npos ? nullptr : &TypeNamed(text.substr(colon + 1));
        std::vector<Ref<Object>> candidates{node->gameObject()};
        node->gameObject()->GetComponents(candidates);
        for (const Ref<Object>& candidate : candidates) {
            if (accepts(*candidate) && (!wanted || wanted->IsInstance(*candidate))) return candidate;
        }
        Refuse("\"" + text + "\" has no component of the field's type");
    }

    // A text names an asset, and any other value except null is a data asset written in place.
    // That one takes the field's type unless it names its own, and is called after the innermost
    // document being loaded. A Shader field tries Shader::Find first and treats the text as an
    // asset name only if that finds nothing.
    Hold<Object> AsAsset(const std::type_info& type, Accepts accepts) const override {
        if (IsNull()) return {};
        Hold<Object> asset;
        if (!IsText()) {
            asset = AsDataAsset(TypeInfo::Find(type), gLoading.back());
        } else {
            if (type == typeid(Shader)) asset = Shader::Find(AsText());
            if (!asset) asset = mContext.Resolve(AsText());
        }
        if (!accepts(*asset)) Refuse("\"" + asset->name() + "\" is an asset of another type");
        return asset;
    }

    // The asset belongs to the object table as soon as it is created, so a failure has to destroy
    // it explicitly. OnLoaded comes last, when all the fields are set, and may still refuse the
    // document by throwing.
    Hold<Asset> AsDataAsset(const TypeInfo* type, std::string name) const {
        if (mValue.contains("type")) type = &TypeNamed(JsonSource(mValue.at("type"), mContext).AsText());
        if (!type) Refuse("the asset needs a \"type\"");
        const Hold<Asset> asset = Assets::Create(*type);
        try {
            asset->SetName(std::move(name));
            LoadFields(*asset, "type");
            asset->OnLoaded();
        } catch (const std::exception&) {
            DestroyImmediate(asset);
            throw;
        }
        return asset;
    }

    // `except` names a member that is no field, such as the "type" of a data asset. Any other
    // unknown key is refused, so a misspelt field does not go unnoticed.
    void LoadFields(Object& object, std::optional<std::string_view> except = {}) const {
        ForEachMember([&](const std::string& key, const FieldSource& value) {
            if (key == except) return;
            const FieldInfo<Object>* field = object.GetType().FindField(key);
            if (!field) Refuse("unknown field");
            field->load(object, value);
        });
    }

private:
    const Json& Expect(bool holds, const char* what) const {
        if (!holds) Refuse(std::string("expected ") + what);
        return mValue;
    }

    const Json& mValue;
    const Context& mContext;
};

}  // namespace

// Builds the whole tree first and sets the fields afterwards, so that a reference may point anywhere in it.
class TemplateBuilder {
public:
    explicit TemplateBuilder(Context& context) : mContext(context) {}

    // The root must be in the context before any field is read, because references are searched
    // from it. It is held from the start, so a sweep during the build does not take the unfinished
    // template for an unused one. On failure the root is destroyed.
    Hold<GameObject> Build(const Json& node, const std::string& name) {
        const Hold<GameObject> root = MakeNode(node, name, nullptr);
        mContext.root = root;
        try {
            Apply(node, *root);
            for (const auto& [component, fields] : mPending) {
                // A later entry may have removed the component again, for example "Label#1": null
                // after "Label".
                if (!component) continue;
                Within(component->name() + ": " + component->GetType().name(),
                       [&] { Read(*fields).LoadFields(*component); });
            }
        } catch (const std::exception&) {
            DestroyImmediate(root);
            throw;
        }
        return root;
    }

private:
    JsonSource Read(const Json& value) const { return {value, mContext}; }

    // With "extends", the node starts as a copy of another template and takes its own name; its
    // remaining members are applied on top by Apply. The base goes through the context, so
    // templates that extend each other are refused as a cycle.
    Ref<GameObject> MakeNode(const Json& node, const std::string& name, Transform* parent) const {
        if (!node.contains("extends")) return GameObject::Make(name, parent, true);
        const std::string baseName = Read(node.at("extends")).AsText();
        const Hold<GameObject> base = mContext.Resolve(baseName).As<GameObject>();
        if (!base) FieldSource::Refuse("\"" + baseName + "\" is no template");
        GameObject* object = GameObject::Copy(*base, parent, true);
        object->SetName(name);
        return object;
    }

    // The node's own members come first, then components, then children, whatever their order in
    // the document. ForEachMember also refuses a node that is no object before the later steps
    // look into it.
    void Apply(const Json& node, GameObject& object) {
        Read(node).ForEachMember(
            [&](const std::string& key, const FieldSource& value) { ApplyMember(key, node.at(key), value, object); });
        if (node.contains("components")) ApplyComponents(node.at("components"), object);
        if (node.contains("children")) ApplyChildren(node.at("children"), object);
    }

    static void ApplyMember(const std::string& key, const Json& json, const FieldSource& value, GameObject& object) {
        const Ref<Transform> place = object.transform();
        const auto number = [&] { return static_cast<float>(value.AsNumber()); };
        if (key == "name") {
            object.SetName(value.AsText());
        } else if (key == "active") {
            object.SetActive(value.AsBool());
        } else if (key == "layer") {
            object.SetLayer(static_cast<int>(value.AsInteger(0, 31)));
        } else if (key == "tag") {
            object.SetTag(value.AsText());
        } else if (key == "position") {
            place->SetLocalPosition(value.AsVector(3));
        } else if (key == "rotation") {
            // A single number turns the object about z: 90 means (0, 0, 90).
            place->SetLocalEulerAngles(json.is_number() ? Vector3(0, 0, number()) : Vector3(value.AsVector(3)));
        } else if (key == "scale") {
            Vector3 scale = json.is_number() ? Vector3(number()) : Vector3(value.AsVector(3));
            // A flat list keeps the depth unscaled: [2, 3] ends up with z = 1.
            if (json.is_array() && json.size() < 3) scale.z = 1;
            place->SetLocalScale(scale);
        } else if (key == "components") {
            // Only the shape is checked here, for components as for children; Apply handles their
            // contents once all plain members are set.
            if (!json.is_object()) FieldSource::Refuse("expected an object");
        } else if (key == "children") {
            if (!json.is_array()) FieldSource::Refuse("expected a list");
        } else if (key != "extends") {
            FieldSource::Refuse("unknown member");
        }
    }

    // "Type" is the object's first component of just that type, "Type#2" its second.
    static Ref<Component> FindComponent(const GameObject& object, const TypeInfo& type, int ordinal) {
        for (Component* component : object.mComponents) {
            // The count goes down only on a matching type. For "Label#2" the first Label takes it
            // from 2 to 1, and the second to 0, which is the one returned.
            if (&component->GetType() == &type && --ordinal == 0) return component;
        }
        return {};
    }

    // A key that finds a component changes it, and one that finds none adds a new one, so "Label"
    // and "Label#2" on an empty object add two. Null removes the component instead. Only structure
    // changes here: the fields wait in mPending as pointers into the document, which must
    // therefore live until Build ends.
    void ApplyComponents(const Json& components, GameObject& object) {
        for (const auto& [key, fields] : components.items()) {
            const std::size_t mark = key.find('#');
            const TypeInfo& type = TypeNamed(key.substr(0, mark));
            const Ref<Component> inherited =
                FindComponent(object, type, mark == std::string::npos ? 1 : std::stoi(key.substr(mark + 1)));
            if (!fields.is_null()) {
                mPending.emplace_back(inherited ? inherited : object.AddComponent(type), &fields);
            } else if (inherited) {
                DestroyImmediate(inherited);
            } else {
                FieldSource::Refuse("no component \"" + key + "\" to remove");
            }
        }
    }

    // Nodes are matched by name with the children that were there before this call. Each of those
    // is used at most once: with one inherited "Item", a first node of that name edits it and a
    // second makes a new child. "remove" destroys the match, and "extends" replaces it by a fresh
    // copy of the named template.
    void ApplyChildren(const Json& children, const GameObject& parent) {
        std::vector<Ref<Transform>> inherited = parent.transform()->children();
        for (const Json& node : children) {
            if (!node.contains("name")) FieldSource::Refuse("a child needs a \"name\"");
            const std::string name = Read(node.at("name")).AsText();
            const auto match =
                std::ranges::find_if(inherited, [&](const auto& child) { return child && child->name() == name; });
            Ref<GameObject> child = match == inherited.end() ? nullptr : std::exchange(*match, {})->gameObject();
            Within(name, [&] {
                const bool removed = node.contains("remove");
                if (removed && !child) FieldSource::Refuse("no such child to remove");
                if (removed || node.contains("extends")) DestroyImmediate(child);
                // Relies on `child` having become empty if it was just destroyed, so that a
                // replaced child is made anew.
                if (!removed) Apply(node, child ? *child : *MakeNode(node, name, parent.mTransform));
            });
        }
    }

    Context& mContext;
    std::vector<std::pair<Ref<Component>, const Json*>> mPending;
};

// The mark is set after the cycle check, which would otherwise find the document itself, and its
// destructor takes it off again when loading throws. The parsed JSON and the context stay alive
// until the result is complete, as the sources and the builder refer to them.
Hold<Object> LoadDocument(const std::string& name, std::string_view json, const AssetResolver& resolve) {
    struct LoadingMark {
        explicit LoadingMark(const std::string& document) { gLoading.push_back(document); }
        ~LoadingMark() { gLoading.pop_back(); }
    };
    Hold<Object> loaded;
    Within(name, [&] {
        if (std::ranges::count(gLoading, name) > 0) FieldSource::Refuse("is part of a cycle");
        const LoadingMark mark(name);
        const Json document = ReadJson<Json>(json);
        // "ui/panel" gives "panel". Without a slash, npos + 1 wraps to 0 and the whole name is
        // kept.
        const std::string shortName = name.substr(name.rfind('/') + 1);
        Context context{.resolve = resolve};
        if (document.contains("type")) {
            loaded = JsonSource(document, context).AsDataAsset(nullptr, shortName);
        } else {
            loaded = TemplateBuilder(context).Build(document, shortName);
        }
    });
    return loaded;
}
