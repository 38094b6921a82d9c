/*
 * Converts bytes to Base64 text and back, using a small bit buffer in which count tells how many
 * low bits are still waiting.
 */
#include "_Game/Scripts/Data/Base64.h"

#include "Engine/Core/Errors.h"

namespace Base64 {
namespace {

constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string Encode(std::string_view bytes) {
    std::string text;
    unsigned bits = 0;
    int count = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        // Bits already written stay above the waiting ones until they shift out, and the mask with
        // 63 hides them.
        for (count += 8; count >= 6; count -= 6) text += kDigits[bits >> (count - 6) & 63];
    }
    // Fills the last digit with zero bits: the single byte M, 77, gives T from its top six bits,
    // then Q from the other two, and padding makes it TQ==.
    if (count > 0) text += kDigits[bits << (6 - count) & 63];
    return text.append((4 - text.size() % 4) % 4, '=');
}

std::string Decode(std::string_view text) {
    if (text.size() % 4 != 0) throw DataError("the Base64 text is cut short");
    // At most two signs are padding. A third stays in the text and is refused as a digit.
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);
    std::string bytes;
    unsigned bits = 0;
    int count = 0;
    for (const char digit : text) {
        const auto value = kDigits.find(digit);
        if (value == kDigits.npos) throw DataError("the text is not Base64");
        bits = bits << 6 | static_cast<unsigned>(value);
        // For TQ the buffer holds 1232 after twelve bits; shifting by 4 gives 77, which is M. The
        // four bits left over are dropped.
        if (count += 6; count >= 8) bytes += static_cast<char>(bits >> (count -= 8) & 255);
    }
    return bytes;
}

}  // namespace Base64
