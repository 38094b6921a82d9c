#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>
#include <vector>

#include "Engine/Core/Event.h"

struct TypeInfo;

/// Types refer to each other through functions, so that a description can mention itself.
using TypeGetter = const TypeInfo& (*)();

struct FieldInfo {
    std::string_view name;
    TypeGetter type;
    void* (*address)(void* owner);
    bool isPublic;
};

/// A method without a result that takes one argument at most.
struct MethodInfo {
    std::string_view name;
    const std::type_info* parameter;  ///< Null when it takes none.
    void (*call)(Object& owner, const void* argument);
};

/// The shapes that a described type can have.
namespace TypeShape {

struct Bool {};
struct String {};
struct Color {};
/// Written as three Euler angles.
struct Rotation {};

struct Integer {
    std::int64_t min;
    std::int64_t max;
    std::int64_t (*get)(const void* value);
    void (*set)(void* value, std::int64_t number);
    /// Empty unless the type is an enumeration.
    std::vector<std::pair<std::string_view, std::int64_t>> enumerators;
};

struct Real {
    double max;
    double (*get)(const void* value);
    void (*set)(void* value, double number);
};

/// A vector or a rectangle: a fixed number of floats.
struct Floats {
    int count;
    float& (*at)(void* value, int index);
};

struct List {
    TypeGetter element;
    std::size_t (*size)(const void* list);
    void (*resize)(void* list, std::size_t size);
    void* (*at)(void* list, std::size_t index);
};

/// A described class, with the members it inherits listed first.
struct Record {
    std::vector<TypeGetter> bases;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    bool isAbstract = false;
    /// For a class derived from Object: the object as this class, or null.
    void* (*cast)(Object& object) = nullptr;
    /// For a class derived from Object that can be constructed.
    std::unique_ptr<Object> (*create)() = nullptr;

    /// A private field is found without its leading underscore too.
    const FieldInfo* FindField(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;
};

/// A Handle.
struct Reference {
    const std::type_info* target;
    bool isAsset;
    Object* (*get)(const void* handle);
    /// False when the object is not of the target's class.
    bool (*set)(void* handle, Object* object);
    /// An OptionalHandle, which a file may leave empty.
    bool mayBeEmpty = false;
};

/// An Event that scenes can bind methods to.
struct Signal {
    const std::type_info* argument;  ///< Null when it carries none.
    EventBindings& (*bindings)(void* event);
};

}  // namespace TypeShape

/// What the engine knows of a type at run time. TypeOf<T>() builds it.
struct TypeInfo {
    const std::type_info* id;
    std::string name;
    std::variant<TypeShape::Bool, TypeShape::Integer, TypeShape::Real, TypeShape::String, TypeShape::Color,
                 TypeShape::Rotation, TypeShape::Floats, TypeShape::List, TypeShape::Record, TypeShape::Reference,
                 TypeShape::Signal>
        shape;
    /// Plain assignment; null for lists, records, references and events, which are copied piece by piece.
    void (*assign)(void* to, const void* from) = nullptr;

    template <class Shape>
    const Shape* As() const {
        return std::get_if<Shape>(&shape);
    }
};

/// A value somewhere in memory, with its description.
struct Value {
    const TypeInfo* type;
    void* address;

    template <class T>
    T& As() const {
        return *static_cast<T*>(address);
    }
    Value Field(const FieldInfo& field) const { return {&field.type(), field.address(address)}; }
    /// An element of a value that is a list.
    Value Element(std::size_t index) const;
};
