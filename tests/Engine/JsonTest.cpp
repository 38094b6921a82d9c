#include <string>

#include <gtest/gtest.h>

#include "Engine/Core/Errors.h"
#include "Engine/Types/Json.h"

namespace {

std::string Nested(int depth, const std::string& inside = "") {
    return std::string(depth, '[') + inside + std::string(depth, ']');
}

TEST(JsonText, IsRefusedOnlyWhenItsBracketsNestTooDeeply) {
    EXPECT_NO_THROW(ParseJson(Nested(64, "0")));
    EXPECT_NO_THROW(ParseJson(Nested(2, R"("[[[[{{{{\"[[[[",)" + Nested(62))));
    EXPECT_THROW(ParseJson(Nested(65)), DataError);
    EXPECT_THROW(ParseJson(Nested(65, R"("\\")")), DataError);
}

// A list of fifty thousand rows must not be scanned again for each of them.
TEST(JsonText, ALongListIsReadInOnePass) {
    std::string text = "[{}";
    for (int row = 1; row < 50'000; ++row) text += R"(,{"a":[1]})";
    EXPECT_EQ(ParseJson(text + "]").size(), 50'000u);
}

}  // namespace
