#pragma once
// Compile-time type names, taken from the compiler's function signature: no run-time
// demangling, and the same text on every build.

#include <string_view>

namespace engine {

namespace detail {
template <class T>
constexpr std::string_view RawTypeName() {
    return __PRETTY_FUNCTION__;
}

constexpr std::string_view ExtractTypeName(std::string_view raw) {
    // GCC: "... [with T = ns::Name; ...]", Clang: "... [T = ns::Name]".
    constexpr std::string_view marker = "T = ";
    size_t start = raw.find(marker);
    if (start == std::string_view::npos) {
        return raw;
    }
    start += marker.size();
    size_t end = raw.find_first_of(";]", start);
    return raw.substr(start, end - start);
}
}  // namespace detail

// The qualified C++ name, e.g. "Menus::GUIManager".
template <class T>
constexpr std::string_view TypeName() {
    return detail::ExtractTypeName(detail::RawTypeName<T>());
}

// The name without namespaces, e.g. "GUIManager".
template <class T>
constexpr std::string_view ShortTypeName() {
    std::string_view full = TypeName<T>();
    size_t colon = full.rfind("::");
    return colon == std::string_view::npos ? full : full.substr(colon + 2);
}

}  // namespace engine
