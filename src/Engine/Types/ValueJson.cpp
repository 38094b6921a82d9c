/*
 * Converts described values to and from JSON by visiting the shape in their TypeInfo. Reading
 * fills the memory that a Value points at, and Writing builds JSON from it. Lists and records go
 * back through ValueReader::Read or WriteValue for each part, so nested data takes the same path
 * as the root. A failure part way through leaves the fields and elements read before it changed.
 */
#include "Engine/Types/ValueJson.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"

namespace {

void Expect(bool holds, std::string_view expected, const Json& json) {
    // The precision cuts the quoted JSON to 60 characters, so a large object does not flood the
    // message.
    if (!holds) throw DataError(fmt::format("expected {}, found {:.60}", expected, ToText(json)));
}

double ReadNumber(const Json& json, double max) {
    // The type is tested first, because get<double>() throws the library's own exception for other
    // kinds. The limit stops overflow on narrowing: 1e39 is a valid double but lies above the
    // largest float, about 3.4e38, and is refused.
    Expect(json.is_number() && std::abs(json.get<double>()) <= max, "a number", json);
    return json.get<double>();
}

float ReadFloat(const Json& json) {
    return static_cast<float>(ReadNumber(json, std::numeric_limits<float>::max()));
}

struct Reading {
    const ValueReader& reader;
    Value value;
    const Json& json;

    void operator()(TypeShape::Bool) const {
        Expect(json.is_boolean(), "true or false", json);
        value.As<bool>() = json.get<bool>();
    }

    void operator()(TypeShape::String) const {
        Expect(json.is_string(), "a text", json);
        value.As<std::string>() = json.get<std::string>();
    }

    void operator()(TypeShape::Color) const {
        // JSON that is no string becomes an empty optional, so it fails the same check as text
        // that cannot be parsed.
        const auto color = json.is_string() ? Color::Parse(json.get<std::string>()) : std::nullopt;
        Expect(color.has_value(), "a colour such as \"#FF8000\"", json);
        value.As<Color>() = *color;
    }

    /// One number turns about z.
    void operator()(TypeShape::Rotation) const {
        Expect(json.is_number() || (json.is_array() && json.size() == 3), "one angle or three", json);
        value.As<Quat>() =
            FromEuler(json.is_number() ? Vec3(0, 0, ReadFloat(json))
                                       : Vec3(ReadFloat(json[0]), ReadFloat(json[1]), ReadFloat(json[2])));
    }

    void operator()(const TypeShape::Integer& shape) const {
        // A plain integer has no enumerators and skips this loop. A string that matches none falls
        // through and is refused below, as it is not a number.
        for (const auto& [name, number] : shape.enumerators) {
            if (json.is_string() && json.get_ref<const std::string&>() == name) return shape.set(value.address, number);
        }
        // Unsigned numbers are compared as unsigned, because the library would cast them to signed
        // beside a signed bound, and 18446744073709551615 would pass as -1. They need no lower
        // test, since no integer type has a minimum above 0. A number written as 3.0 is a float
        // and is refused.
        const bool fits = json.is_number_unsigned()
                              ? json.get<std::uint64_t>() <= static_cast<std::uint64_t>(shape.max)
                              : json.is_number_integer() && json >= shape.min && json <= shape.max;
        Expect(fits, shape.enumerators.empty() ? "a whole number" : "a value of " + value.type->name, json);
        shape.set(value.address, json.get<std::int64_t>());
    }

    void operator()(const TypeShape::Real& shape) const { shape.set(value.address, ReadNumber(json, shape.max)); }

    /// One number stands for all of them, and the third of three may be left out.
    void operator()(const TypeShape::Floats& shape) const {
        // A lone number claims the full count and is then repeated: 2 fills a three-part vector
        // with 2, 2, 2. Given [1, 2], the same vector changes its first two parts and keeps the
        // third.
        const int given = json.is_array() ? static_cast<int>(json.size()) : shape.count;
        Expect(given == shape.count || (given == 2 && shape.count == 3), fmt::format("{} numbers", shape.count), json);
        for (int i = 0; i < given; ++i) shape.at(value.address, i) = ReadFloat(json.is_array() ? json[i] : json);
    }

    void operator()(const TypeShape::List& shape) const {
        Expect(json.is_array(), "a list", json);
        // Drops the old elements, so a list is replaced and not merged. It must come before the
        // loop, as Element throws for an index beyond the size.
        shape.resize(value.address, json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            DataError::At(fmt::format("element {}", i), [&] { reader.Read(value.Element(i), json[i]); });
        }
    }

    void operator()(const TypeShape::Record& shape) const {
        Expect(json.is_object(), "an object", json);
        // Walks the JSON and not the description, which is why absent fields stay untouched. If
        // both "x" and "_x" lead to the field _x, the later one wins.
        for (const auto& member : json.items()) {
            DataError::At("field " + member.key(), [&] {
                if (const FieldInfo* field = shape.FindField(member.key())) {
                    reader.Read(value.Field(*field), member.value());
                } else if (reader.unknownFields == ValueReader::UnknownFields::Refuse) {
                    throw DataError(value.type->name + " has no such field");
                }
            });
        }
    }

    void operator()(const TypeShape::Reference&) const { Link(); }
    void operator()(const TypeShape::Signal&) const { Link(); }

    void Link() const {
        // Reached only for members present in the JSON, so a record with handles can be read
        // without a link as long as the JSON leaves them out.
        if (!reader.link) throw DataError("references cannot be read here");
        reader.link(value, json);
    }
};

struct Writing {
    Value value;

    Json operator()(TypeShape::Bool) const { return value.As<bool>(); }
    Json operator()(TypeShape::String) const { return value.As<std::string>(); }
    Json operator()(const TypeShape::Integer& shape) const { return shape.get(value.address); }
    Json operator()(const TypeShape::Real& shape) const { return shape.get(value.address); }

    Json operator()(TypeShape::Color) const {
        const Color& color = value.As<Color>();
        // Clamping keeps each channel to two digits: 0.5 becomes 128, or 80, while an unclamped
        // 1.5 would become 383, or 17F.
        const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.f, 1.f) * 255); };
        return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
    }

    Json operator()(TypeShape::Rotation) const {
        const Vec3 angles = ToEuler(value.As<Quat>());
        return {angles.x, angles.y, angles.z};
    }

    Json operator()(const TypeShape::Floats& shape) const {
        Json numbers = Json::array();
        for (int i = 0; i < shape.count; ++i) numbers.push_back(shape.at(value.address, i));
        return numbers;
    }

    Json operator()(const TypeShape::List& shape) const {
        // Starts as an array, so that an empty list is written as [] and not as null, which
        // Reading would refuse.
        Json elements = Json::array();
        for (std::size_t i = 0; i < shape.size(value.address); ++i) elements.push_back(WriteValue(value.Element(i)));
        return elements;
    }

    Json operator()(const TypeShape::Record& shape) const {
        Json members = Json::object();
        // The key is the full field name, underscore included, which FindField matches exactly
        // when it is read back.
        for (const FieldInfo& field : shape.fields) members[std::string(field.name)] = WriteValue(value.Field(field));
        return members;
    }

    // The exception ends the whole WriteValue call, so a record with a handle or an event among
    // its fields cannot be written at all.
    Json operator()(const TypeShape::Reference&) const { throw NotSupportedError("A reference is no plain value."); }
    Json operator()(const TypeShape::Signal&) const { throw NotSupportedError("An event is no plain value."); }
};

}  // namespace

void ValueReader::Read(Value value, const Json& json) const {
    std::visit(Reading{*this, value, json}, value.type->shape);
}

Json WriteValue(Value value) {
    return std::visit(Writing{value}, value.type->shape);
}
