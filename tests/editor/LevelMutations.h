#pragma once

#include <string>
#include <vector>

namespace hearthside {

/// Level files made from a good one by cutting it short at `cuts` places, and by changing each of its
/// numbers in turn into another number, one out of range, one that is not whole, or something else.
inline std::vector<std::string> LevelMutations(const std::string& text, std::size_t cuts) {
    std::vector<std::string> files;
    for (std::size_t cut = 0; cut < text.size(); cut += text.size() / cuts + 1)
        files.push_back(text.substr(0, cut));
    const char* replacements[] = {"-1", "42",  "0",     "-2147483649", "99999999999",
                                  "3",  "1.5", "\"7\"", "null",        "[]"};
    constexpr std::string_view kDigits = "0123456789";
    int replaced = 0;
    for (std::size_t at = text.find_first_of(kDigits); at != std::string::npos;
         at = text.find_first_of(kDigits, text.find_first_not_of(kDigits, at))) {
        std::string file = text;
        file.replace(at, text.find_first_not_of(kDigits, at) - at,
                     replacements[replaced++ % std::size(replacements)]);
        files.push_back(std::move(file));
    }
    return files;
}

}  // namespace hearthside
