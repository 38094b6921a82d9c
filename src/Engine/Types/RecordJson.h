#pragma once

#include <string>
#include <string_view>

#include "Engine/Types/TypeOf.h"
#include "Engine/Types/ValueJson.h"

/// Described records as compact JSON text.
namespace RecordJson {

template <class Record>
std::string Write(Record record) {
    return ToText(WriteValue(ValueOf(record)));
}

/// Absent members keep their defaults and unknown ones are ignored. Anything else that is wrong throws DataError.
template <class Record>
Record Read(std::string_view text) {
    Record record{};
    ValueReader{ValueReader::UnknownFields::Ignore}.Read(ValueOf(record), ParseJson(text));
    return record;
}

}  // namespace RecordJson
