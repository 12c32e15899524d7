#pragma once

#include <string>
#include <string_view>

namespace hearthside {

/// The name under which the bake stores a resource path on disk. A byte outside ASCII, and "%" itself,
/// becomes "%" and two hex digits: archive and packaging tools that convert names through the user's
/// locale lose a file whose name they cannot convert, and the game's paths keep their own letters.
inline std::string StoredName(std::string_view path) {
    static constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string stored;
    for (const char letter : path) {
        const auto byte = static_cast<unsigned char>(letter);
        if (byte < 0x80 && letter != '%') {
            stored += letter;
        } else {
            stored += '%';
            stored += kDigits[byte >> 4];
            stored += kDigits[byte & 0xF];
        }
    }
    return stored;
}

/// The resource path of a stored name. A "%" without two hex digits after it stays as it is.
inline std::string ResourceName(std::string_view stored) {
    const auto value = [](char letter) {
        if (letter >= '0' && letter <= '9')
            return letter - '0';
        return letter >= 'A' && letter <= 'F' ? letter - 'A' + 10 : -1;
    };
    std::string path;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        const int high = i + 2 < stored.size() && stored[i] == '%' ? value(stored[i + 1]) : -1;
        const int low = high >= 0 ? value(stored[i + 2]) : -1;
        if (low >= 0) {
            path += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            path += stored[i];
        }
    }
    return path;
}

}  // namespace hearthside
