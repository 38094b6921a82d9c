#pragma once

#include "Engine/Types/Json.h"
#include "Engine/Types/TypeInfo.h"

namespace Framework::SheetCells {

/// Fills a list of records from an array of rows. A cell's text is converted to its field's number, truth value or
/// enumerator; a column without a field is skipped. Throws DataError, which names the row as the sheet counts it
/// (the header is row 1) and the column.
void Read(Value list, const Json& rows);

}  // namespace Framework::SheetCells
