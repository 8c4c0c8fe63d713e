#pragma once
// A value bound to a key of the world's preference store: loaded on the first read, written
// through on every assignment, and observable through GetObservable().
//
// Storage by type: int, float and std::string as themselves; bool as the integer 1 or 0 (read
// back true only for exactly 1). Any other type is held in memory only. Main thread only.
//
// An int may carry a range, set by its owner for a counter or an index: a stored value outside
// it is a loading warning and reads as the default (see Prefs::GetIntInRange).

#include <climits>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "src/framework/ValueObservable.h"

// The values an int may load, both ends included.
struct PrefsRange {
    int min = INT_MIN;
    int max = INT_MAX;
    // Counters and indexes: 0 and up.
    static constexpr PrefsRange NonNegative() { return {0, INT_MAX}; }
};

template <class T>
class PrefsValue {
public:
    // Does not touch the store.
    PrefsValue(std::string key, T defaultValue)
        : key_(std::move(key)), defaultValue_(defaultValue), value_(std::move(defaultValue)) {}
    // An int that loads only values inside `range`.
    PrefsValue(std::string key, T defaultValue, PrefsRange range) requires std::is_same_v<T, int>
        : PrefsValue(std::move(key), defaultValue) {
        range_ = range;
    }

    // The first read loads the stored value (or the default) and assigns it, which notifies
    // the observers; the loaded flag is set first, so an observer reading Value() does not
    // load again.
    const T& Value() {
        if (!isLoaded_) {
            isLoaded_ = true;
            value_.SetValue(Load());
        }
        return value_.Value();
    }

    // Notifies the observers, then writes the store. Leaves the loaded flag as it was.
    void SetValue(const T& value) {
        value_.SetValue(value);
        Store(value);
    }

    ValueObservable<T>& GetObservable() { return value_; }

    // Makes room for the key in the store (Prefs::Reserve) without loading, so the first
    // write of a number allocates nothing; its owner calls it while the scene is built.
    void ReserveKey() const {
        if constexpr (kIsBool || kIsInt || kIsFloat || kIsString) {
            engine::GetPrefs().Reserve(key_);
        }
    }

    // `count` values keyed name_0, name_1, ...; none for a count of 0 or less.
    static std::vector<PrefsValue> CreateArray(const std::string& name, const T& defaultValue,
                                               int count) {
        std::vector<PrefsValue> values;
        for (int i = 0; i < count; ++i) {
            values.emplace_back(name + "_" + std::to_string(i), defaultValue);
        }
        return values;
    }

private:
    static constexpr bool kIsBool = std::is_same_v<T, bool>;
    static constexpr bool kIsInt = std::is_same_v<T, int>;
    static constexpr bool kIsFloat = std::is_same_v<T, float>;
    static constexpr bool kIsString = std::is_same_v<T, std::string>;

    T Load() const {
        if constexpr (kIsBool) {
            return engine::GetPrefs().GetInt(key_, defaultValue_ ? 1 : 0) == 1;
        } else if constexpr (kIsInt) {
            return range_ ? engine::GetPrefs().GetIntInRange(key_, range_->min, range_->max,
                                                             defaultValue_)
                          : engine::GetPrefs().GetInt(key_, defaultValue_);
        } else if constexpr (kIsFloat) {
            return engine::GetPrefs().GetFloat(key_, defaultValue_);
        } else if constexpr (kIsString) {
            return engine::GetPrefs().GetString(key_, defaultValue_);
        } else {
            return value_.Value();
        }
    }

    void Store(const T& value) const {
        if constexpr (kIsBool) {
            engine::GetPrefs().SetInt(key_, value ? 1 : 0);
        } else if constexpr (kIsInt) {
            engine::GetPrefs().SetInt(key_, value);
        } else if constexpr (kIsFloat) {
            engine::GetPrefs().SetFloat(key_, value);
        } else if constexpr (kIsString) {
            engine::GetPrefs().SetString(key_, value);
        }
    }

    std::string key_;
    bool isLoaded_ = false;
    std::optional<PrefsRange> range_;  // ints only
    T defaultValue_;
    ValueObservable<T> value_;
};
