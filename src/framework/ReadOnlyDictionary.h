/*
 * Forwards lookups, counting and iteration to a map held by pointer, and sends the mutating
 * methods to one function that throws. Keys, Values and CopyTo produce copies that later changes
 * to the map do not touch, while the indexer and the iterators refer straight into it.
 */
#pragma once
// A read-only view of a dictionary: the dictionary is not copied, so later changes to it show
// through. Every mutation throws NotSupportedError("This dictionary is read-only") and changes
// nothing. The dictionary must outlive the view.

#include <span>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "src/framework/NotSupportedError.h"

// Map can be another container with the same lookup interface, such as std::map, and iteration
// then follows that container's order.
template <class TKey, class TValue, class Map = std::unordered_map<TKey, TValue>>
class ReadOnlyDictionary {
public:
    using Pair = std::pair<TKey, TValue>;
    using const_iterator = typename Map::const_iterator;

    // Stores only the address, so copies of the view share one dictionary, and a temporary passed
    // here would leave the pointer dangling.
    explicit ReadOnlyDictionary(const Map& dictionary) : dictionary_(&dictionary) {}

    bool ContainsKey(const TKey& key) const { return dictionary_->contains(key); }
    // Copies the value out on a hit; when the key is absent, `value` keeps what it held.
    bool TryGetValue(const TKey& key, TValue& value) const {
        auto found = dictionary_->find(key);
        if (found == dictionary_->end()) {
            return false;
        }
        value = found->second;
        return true;
    }
    // Throws std::out_of_range when the key is absent.
    const TValue& operator[](const TKey& key) const { return dictionary_->at(key); }
    // Follows the map's iteration order, as Values does, so with no change between the calls the
    // two results match index by index.
    std::vector<TKey> Keys() const {
        std::vector<TKey> keys;
        keys.reserve(dictionary_->size());
        for (const auto& entry : *dictionary_) {
            keys.push_back(entry.first);
        }
        return keys;
    }
    std::vector<TValue> Values() const {
        std::vector<TValue> values;
        values.reserve(dictionary_->size());
        for (const auto& entry : *dictionary_) {
            values.push_back(entry.second);
        }
        return values;
    }
    int Count() const { return static_cast<int>(dictionary_->size()); }
    // Needs both the key and its value to match. The end test comes first, as the end iterator
    // must not be dereferenced.
    bool Contains(const Pair& item) const {
        auto found = dictionary_->find(item.first);
        return found != dictionary_->end() && found->second == item.second;
    }
    // Copies every pair into `array` from `arrayIndex` on; throws std::out_of_range when they
    // do not fit.
    void CopyTo(std::span<Pair> array, int arrayIndex) const {
        // The index is checked before the subtraction, which is unsigned and would wrap to a huge
        // number for an index past the end. With 5 slots and index 3, 2 remain, so 3 pairs are
        // refused. An empty dictionary fits even when the index equals the array size.
        if (arrayIndex < 0 || static_cast<size_t>(arrayIndex) > array.size() ||
            array.size() - static_cast<size_t>(arrayIndex) < dictionary_->size()) {
            // Thrown before the first pair is written, so a refused call leaves `array` unchanged.
            throw std::out_of_range("CopyTo: " + std::to_string(dictionary_->size()) +
                                    " pairs do not fit an array of " +
                                    std::to_string(array.size()) + " from index " +
                                    std::to_string(arrayIndex));
        }
        size_t at = static_cast<size_t>(arrayIndex);
        for (const auto& entry : *dictionary_) {
            array[at++] = Pair(entry.first, entry.second);
        }
    }
    // These are the map's own iterators, so a change to the dictionary invalidates them by that
    // container's rules.
    const_iterator begin() const { return dictionary_->begin(); }
    const_iterator end() const { return dictionary_->end(); }

    bool IsReadOnly() const { return true; }

    [[noreturn]] void Add(const TKey&, const TValue&) { Refuse(); }
    [[noreturn]] void Add(const Pair&) { Refuse(); }
    [[noreturn]] void Set(const TKey&, const TValue&) { Refuse(); }  // the indexer's set
    // The bool result is never produced, since Refuse always throws.
    [[noreturn]] bool Remove(const TKey&) { Refuse(); }
    [[noreturn]] bool Remove(const Pair&) { Refuse(); }
    [[noreturn]] void Clear() { Refuse(); }

private:
    [[noreturn]] static void Refuse() { throw NotSupportedError("This dictionary is read-only"); }

    // Never null, since it is taken from a reference; being a pointer, it lets one view be
    // assigned to another.
    const Map* dictionary_;
};
