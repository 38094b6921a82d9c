#pragma once

// A class lists the fields that scenes, template copies, save records and queries reach, and the methods that scenes
// may bind events to:
//
//     BOOST_DESCRIBE_CLASS(Lamp, (Component), (public members), (protected members), (private members))
//
// A plain record uses BOOST_DESCRIBE_STRUCT, and an enumeration BOOST_DEFINE_ENUM_CLASS or BOOST_DESCRIBE_ENUM.

#include <string>

#include <boost/describe.hpp>

/// The name of an enumerator, or its number when it has none.
template <class Enum>
std::string EnumName(Enum value) {
    const char* name = boost::describe::enum_to_string(value, nullptr);
    return name ? name : std::to_string(static_cast<long long>(value));
}
