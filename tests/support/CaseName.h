#pragma once
// Readable names for the cases of a parameterised test, made from the case's own data, so a
// case keeps its name from build to build and runs alone by it (gtest and ctest names take
// letters, digits and '_' only):
//
//   INSTANTIATE_TEST_SUITE_P(Lines, BadLineTest, ::testing::Values(...),
//                            [](const auto& paramInfo) { return
//                            CaseName::Words(paramInfo.param.error); });

#include <cstdio>
#include <string>
#include <string_view>

namespace CaseName {

inline bool IsAlnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The words of a text joined in camel case: "--levels needs a value" -> "LevelsNeedsAValue".
inline std::string Words(std::string_view text) {
    std::string name;
    bool wordStart = true;
    for (char c : text) {
        if (!IsAlnum(c)) {
            wordStart = true;
            continue;
        }
        name += wordStart && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        wordStart = false;
    }
    return name.empty() ? "Empty" : name;
}

// Every character of a value kept or spelled out, so values that differ only in signs or
// spaces keep different names: "-2" -> "Minus2", " 15" -> "Space15", "en_US.UTF-8" ->
// "en_USDotUTFMinus8", "" -> "Empty".
inline std::string Spelled(std::string_view text) {
    std::string name;
    for (char c : text) {
        switch (c) {
            case '-':
                name += "Minus";
                break;
            case '+':
                name += "Plus";
                break;
            case '.':
                name += "Dot";
                break;
            case ' ':
                name += "Space";
                break;
            case '\t':
                name += "Tab";
                break;
            case '\r':
                name += "Cr";
                break;
            case '\n':
                name += "Lf";
                break;
            case '/':
                name += "Slash";
                break;
            case '@':
                name += "At";
                break;
            default:
                if (IsAlnum(c) || c == '_') {
                    name += c;
                } else {
                    char hex[8];
                    std::snprintf(hex, sizeof hex, "X%02X", static_cast<unsigned char>(c));
                    name += hex;
                }
        }
    }
    return name.empty() ? "Empty" : name;
}

inline std::string Spelled(long long number) {
    return Spelled(std::to_string(number));
}

}  // namespace CaseName
