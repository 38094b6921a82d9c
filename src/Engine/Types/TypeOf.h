/*
 * Builds the run-time description of a C++ type. TypeOf<T>() keeps one static TypeInfo, which
 * Build makes from the ShapeOf overload that fits a null T*. The shapes hold plain functions that
 * cast a void* back to the type they were made for, so a caller must pass the address of exactly
 * that type. Field, element and base types are stored as TypeOf functions and are not called
 * during the build, so a class can hold a list of itself without re-entering its own static
 * initialization.
 */
#pragma once

#include <limits>
#include <tuple>
#include <type_traits>

#include <boost/mp11.hpp>

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"
#include "Engine/Types/Describe.h"
#include "Engine/Types/TypeInfo.h"

template <class T>
const TypeInfo& TypeOf();

namespace TypeBuilding {

namespace bd = boost::describe;

template <class T, class Stored = T>
TypeShape::Integer IntegerShape() {
    using Limits = std::numeric_limits<Stored>;
    constexpr auto kLargest = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    // The bounds come from Stored: an unsigned 8-bit type gives 0 to 255. The largest unsigned
    // 64-bit value does not fit the signed field and would turn into -1, so it is capped at the
    // signed maximum.
    return {Limits::min(), static_cast<std::int64_t>(std::min<std::uint64_t>(Limits::max(), kLargest)),
            [](const void* value) { return static_cast<std::int64_t>(*static_cast<const T*>(value)); },
            [](void* value, std::int64_t number) { *static_cast<T*>(value) = static_cast<T>(number); }};
}

template <class T, class... Enumerators>
TypeShape::Integer EnumShape(boost::mp11::mp_list<Enumerators...>) {
    // std::numeric_limits is not specialized for enumerations, so the bounds come from the
    // underlying type, while get and set still cast through T itself.
    TypeShape::Integer shape = IntegerShape<T, std::underlying_type_t<T>>();
    shape.enumerators = {{Enumerators::name, static_cast<std::int64_t>(Enumerators::value)}...};
    return shape;
}

template <class T, class Field>
FieldInfo FieldOf() {
    using FieldType = std::remove_reference_t<decltype(std::declval<T&>().*Field::pointer)>;
    // The owner must be the address of a T even when the field is inherited. Applying the member
    // pointer through T finds the right base part.
    return {Field::name, &TypeOf<FieldType>,
            [](void* owner) -> void* { return &(static_cast<T*>(owner)->*Field::pointer); },
            (Field::modifiers & bd::mod_public) != 0};
}

template <class Method, class Owner, class... Parameters>
MethodInfo MethodOf(void (Owner::*)(Parameters...)) {
    static_assert(sizeof...(Parameters) <= 1, "An event passes one argument at most.");
    // The closing null keeps the array from being empty: without parameters the first entry is
    // null, otherwise it is the type of the only parameter. typeid drops references and outer
    // const, so const std::string& is listed as std::string.
    const std::type_info* parameters[] = {&typeid(Parameters)..., nullptr};
    // The argument must point to a value of the listed parameter type, since it is cast unchecked.
    // Without parameters the pack expands to nothing and the pointer is not touched. An object
    // that is not an Owner makes the cast throw std::bad_cast.
    return {Method::name, parameters[0], [](Object& owner, [[maybe_unused]] const void* argument) {
                (dynamic_cast<Owner&>(owner).*
                 Method::pointer)(*static_cast<const std::remove_cvref_t<Parameters>*>(argument)...);
            }};
}

template <class T, class... Bases, class... Fields, class... Methods>
TypeShape::Record RecordShape(boost::mp11::mp_list<Bases...>, boost::mp11::mp_list<Fields...>,
                              boost::mp11::mp_list<Methods...>) {
    TypeShape::Record shape{
        {&TypeOf<typename Bases::type>...}, {FieldOf<T, Fields>()...}, {MethodOf<Methods>(Methods::pointer)...}};
    shape.isAbstract = std::is_abstract_v<T>;
    if constexpr (std::derived_from<T, Object>) {
        // The Object part need not lie at the start of a T, so the cast must happen before the
        // address becomes a void*.
        shape.cast = [](Object& object) -> void* { return dynamic_cast<T*>(&object); };
        // An abstract class is not default constructible, so its create stays null.
        if constexpr (std::is_default_constructible_v<T>) {
            shape.create = []() -> std::unique_ptr<Object> { return std::unique_ptr<Object>(new T()); };
        }
    }
    return shape;
}

template <class List>
using AsList = boost::mp11::mp_rename<List, boost::mp11::mp_list>;

// The general case, for enumerations, numbers and described classes. The overloads below for bool,
// strings, vectors, handles and others are better matches and win, which is why bool does not end
// up as an integer here.
template <class T>
auto ShapeOf(T*) {
    if constexpr (std::is_enum_v<T>) {
        return EnumShape<T>(AsList<bd::describe_enumerators<T>>());
    } else if constexpr (std::is_integral_v<T>) {
        return IntegerShape<T>();
    } else if constexpr (std::is_floating_point_v<T>) {
        return TypeShape::Real{std::numeric_limits<T>::max(),
                               [](const void* value) -> double { return *static_cast<const T*>(value); },
                               [](void* value, double number) { *static_cast<T*>(value) = static_cast<T>(number); }};
    } else {
        static_assert(bd::has_describe_members<T>::value, "This type has no description; see Describe.h.");
        // Inherited members are included, so a record's own list is enough to reach every
        // described field without a walk through its bases.
        constexpr unsigned kAll = bd::mod_any_access | bd::mod_inherited;
        return RecordShape<T>(AsList<bd::describe_bases<T, bd::mod_any_access>>(),
                              AsList<bd::describe_members<T, kAll>>(),
                              AsList<bd::describe_members<T, kAll | bd::mod_function>>());
    }
}

inline TypeShape::Bool ShapeOf(bool*) {
    return {};
}

inline TypeShape::String ShapeOf(std::string*) {
    return {};
}

inline TypeShape::Color ShapeOf(Color*) {
    return {};
}

inline TypeShape::Rotation ShapeOf(Quat*) {
    return {};
}

inline TypeShape::Floats ShapeOf(Rect*) {
    return {4, [](void* value, int index) -> float& {
                // Fixes the order in which a rectangle's four numbers are read and written,
                // whatever the layout of Rect in memory.
                static constexpr float Rect::*kParts[] = {&Rect::x, &Rect::y, &Rect::width, &Rect::height};
                return static_cast<Rect*>(value)->*kParts[index];
            }};
}

/// Column by column.
inline TypeShape::Floats ShapeOf(Mat4*) {
    // Index 13 is column 13 / 4 = 3 and row 13 % 4 = 1.
    return {16, [](void* value, int index) -> float& { return (*static_cast<Mat4*>(value))[index / 4][index % 4]; }};
}

template <int Count>
TypeShape::Floats ShapeOf(glm::vec<Count, float>*) {
    return {Count,
            [](void* value, int index) -> float& { return (*static_cast<glm::vec<Count, float>*>(value))[index]; }};
}

template <class Element>
TypeShape::List ShapeOf(std::vector<Element>*) {
    using List = std::vector<Element>;
    return {&TypeOf<Element>, [](const void* list) { return static_cast<const List*>(list)->size(); },
            [](void* list, std::size_t size) { *static_cast<List*>(list) = List(size); },
            [](void* list, std::size_t index) -> void* { return &(*static_cast<List*>(list))[index]; }};
}

template <class Target, class Stored>
TypeShape::Reference ReferenceShape() {
    return {&typeid(Target), std::derived_from<Target, Asset>,
            [](const void* handle) -> Object* { return static_cast<const Stored*>(handle)->Get(); },
            [](void* handle, Object* object) {
                // The cast gives null for a null object and for one of another class, and that
                // null is assigned in both cases. The comparison tells them apart: null equals
                // null and succeeds, while a wrong object differs from the null target and fails.
                auto* target = dynamic_cast<Target*>(object);
                *static_cast<Stored*>(handle) = target;
                return target == object;
            },
            std::same_as<Stored, OptionalHandle<Target>>};
}

template <class Target>
TypeShape::Reference ShapeOf(Handle<Target>*) {
    return ReferenceShape<Target, Handle<Target>>();
}

template <class Target>
TypeShape::Reference ShapeOf(OptionalHandle<Target>*) {
    return ReferenceShape<Target, OptionalHandle<Target>>();
}

template <class... Args>
TypeShape::Signal ShapeOf(Event<Args...>*) {
    const std::type_info* arguments[] = {&typeid(Args)..., nullptr};
    // The cast names the exact event type first, and the conversion to EventBindings follows from
    // there, because a void* carries no base offset.
    return {arguments[0], [](void* event) -> EventBindings& { return *static_cast<Event<Args...>*>(event); }};
}

template <class T>
TypeInfo Build() {
    using Shape = decltype(ShapeOf(static_cast<T*>(nullptr)));
    using Composites =
        boost::mp11::mp_list<TypeShape::List, TypeShape::Record, TypeShape::Reference, TypeShape::Signal>;
    TypeInfo type{&typeid(T), TypeName(typeid(T)), ShapeOf(static_cast<T*>(nullptr))};
    // The assignment is not even compiled for composite shapes, so a class that cannot be copied
    // can still be described.
    if constexpr (!boost::mp11::mp_contains<Composites, Shape>::value) {
        type.assign = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
    }
    return type;
}

}  // namespace TypeBuilding

/// The run-time description of a plain type, a vector, a handle, an event or a described class or enumeration.
template <class T>
const TypeInfo& TypeOf() {
    // Built once, on first use, and kept until the program ends. Pointers to it therefore stay
    // valid in the registry and in every Value.
    static const TypeInfo type = TypeBuilding::Build<T>();
    return type;
}

// Describes the declared type: a Button passed as a Component& is described as a Component.
// TypeRegistry::Describe goes by the actual class instead. The result points at the value and does
// not keep it alive.
template <class T>
Value ValueOf(T& value) {
    return {&TypeOf<T>(), &value};
}
