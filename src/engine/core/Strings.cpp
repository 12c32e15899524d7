/*
 * Converts between UTF-8 and code points, and splits text into views. The pieces from `Split`
 * point into the caller's text, which must outlive them.
 */
#include "engine/core/Strings.h"

#include <bit>

namespace hearthside {

std::u32string DecodeUtf8(std::string_view text) {
    constexpr char32_t kReplacement = 0xfffd;
    std::u32string codes;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        const int ones = std::countl_one(lead);
        // The count of leading ones gives both the mask and the length: 0xE3 has three, so its low
        // four bits stay and two more bytes are due.
        char32_t code = lead & (0x7f >> ones);
        int missing = ones == 0 ? 0 : ones - 1;
        // Stops before a byte that continues nothing, so that it is read as a lead itself: E3 41
        // gives U+FFFD and then "A".
        for (; missing > 0 && at < text.size() && (text[at] & 0xc0) == 0x80; --missing)
            code = code << 6 | (text[at++] & 0x3f);
        codes += missing > 0 || ones == 1 || ones > 4 || code > 0x10ffff ? kReplacement : code;
    }
    return codes;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t code : text) {
        const int tails = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        // The shifted constant supplies the length marker in its low byte: U+3042 has two tails,
        // so 0xE0 joins 3 to make 0xE3.
        bytes += static_cast<char>(tails == 0 ? code : 0xff80 >> tails | code >> 6 * tails);
        for (int tail = tails - 1; tail >= 0; --tail)
            bytes += static_cast<char>(0x80 | (code >> 6 * tail & 0x3f));
    }
    return bytes;
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (auto start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        const auto end = text.find_first_of(separators, start);
        pieces.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

}  // namespace hearthside
