#pragma once
// Dictionary look-up with a default, and random picks from any indexable list (size() and
// operator[]) through the world's random source. The random picks need a non-empty list and
// fail with std::invalid_argument otherwise.

#include <algorithm>
#include <concepts>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"

namespace Extensions {

template <class C>
concept IndexableList = requires(const C& c, size_t i) {
    c.size();
    c[i];
};

template <IndexableList C>
using ElementOf = std::remove_cvref_t<decltype(std::declval<const C&>()[0])>;

// The value under `key`, or a value-initialised one (0, empty) when absent.
template <class Map>
typename Map::mapped_type Get(const Map& dict, const typename Map::key_type& key) {
    auto found = dict.find(key);
    return found == dict.end() ? typename Map::mapped_type{} : found->second;
}

namespace collection_detail {
inline int CheckedCount(size_t size, const char* function) {
    if (size == 0) {
        throw std::invalid_argument(std::string(function) + " needs a non-empty collection");
    }
    return static_cast<int>(size);
}
}  // namespace collection_detail

// A random index in [0, count) and the element there.
template <IndexableList C>
std::pair<int, ElementOf<C>> GetRandom(const C& collection) {
    int index = engine::GetRandom().Range(
        0, collection_detail::CheckedCount(collection.size(), "GetRandom"));
    return {index, collection[index]};
}

// The element at a random index.
template <IndexableList C>
decltype(auto) GetRandomValue(const C& collection) {
    return collection[engine::GetRandom().Range(
        0, collection_detail::CheckedCount(collection.size(), "GetRandomValue"))];
}

// A random index not among `exclusive`: a single draw when nothing is excluded, otherwise
// draws until one is not excluded. Fails with std::invalid_argument when every index is.
template <IndexableList C, std::convertible_to<int>... Excluded>
int GetRandomIndex(const C& collection, Excluded... exclusive) {
    const int count = collection_detail::CheckedCount(collection.size(), "GetRandomIndex");
    if constexpr (sizeof...(exclusive) == 0) {
        return engine::GetRandom().Range(0, count);
    } else {
        const int excluded[] = {static_cast<int>(exclusive)...};
        auto isExcluded = [&excluded](int index) {
            for (int e : excluded) {
                if (e == index) {
                    return true;
                }
            }
            return false;
        };
        if (sizeof...(exclusive) >= static_cast<size_t>(count)) {
            bool anyFree = false;
            for (int index = 0; index < count && !anyFree; ++index) {
                anyFree = !isExcluded(index);
            }
            if (!anyFree) {
                throw std::invalid_argument(
                    "GetRandomIndex: every index of the collection is "
                    "excluded");
            }
        }
        int index;
        do {
            index = engine::GetRandom().Range(0, count);
        } while (isExcluded(index));
        return index;
    }
}

// min(count, size) distinct elements with their indices, in draw order.
template <IndexableList C>
std::vector<std::pair<int, ElementOf<C>>> GetRandomCollection(const C& collection, int count) {
    std::vector<int> candidates(collection.size());
    for (size_t i = 0; i < candidates.size(); ++i) {
        candidates[i] = static_cast<int>(i);
    }
    const size_t taken = count > 0 ? std::min(static_cast<size_t>(count), candidates.size()) : 0;
    std::vector<std::pair<int, ElementOf<C>>> result;
    result.reserve(taken);
    for (size_t i = 0; i < taken; ++i) {
        auto position = engine::GetRandom().Range(0, static_cast<int>(candidates.size()));
        int index = candidates[position];
        result.emplace_back(index, collection[index]);
        candidates.erase(candidates.begin() + position);
    }
    return result;
}

}  // namespace Extensions
