// Templates and data assets, read from JSON documents.
//
// A template is a tree of nodes:
//
//     {"extends": "other/Template",      start from a copy of that template; the rest changes the copy
//      "name": "Lamp", "active": true, "layer": 5, "tag": "Untagged", "note": "for the reader",
//      "position": [x, y, z], "rotation": degrees about z or [x, y, z], "scale": factor or [x, y, z],
//      "components": {"Garden.Lamp": {"enabled": true, "kBulb": "Bulb"},    fields: see core/fields.h
//                     "Garden.Lamp#2": {},                                   a second one of that type
//                     "Inherited": null},                                    removes it
//      "children": [node, {"name": "Inherited", "remove": true}]}
//
// A child named like an inherited one changes that one. A new child starts on its parent's layer. The root is
// named after the file unless it has a "name". "Kestrix." may be left off the engine's own type names.
//
// A document with a "type" is a data asset of that registered type, and its other members are the fields.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/engine/core/object.h"

// Its text names the file and what is wrong in it.
class DocumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Gives the asset or template that a document names, or nothing. It may itself load documents.
using AssetResolver = std::function<Hold<Object>(const std::string& name)>;

// A fresh template (a GameObject) or data asset. Throws DocumentError and then leaves nothing behind.
Hold<Object> LoadDocument(const std::string& name, std::string_view json, const AssetResolver& resolve = {});
