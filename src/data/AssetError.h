#pragma once
// The error of a loader that meets bad designer data, and the list in which a designer's check
// keeps every fault instead of stopping at the first.

#include <stdexcept>
#include <string>
#include <vector>

class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Faults a loader met; a loader given such a list keeps each fault there and reads on with the
// next field (a designer's check sees them all), while without one the first fault throws.
using AssetFaults = std::vector<AssetError>;

// Runs `read`; true when it threw no AssetError. With `faults` the error is kept there, else
// it propagates.
template <class Read>
bool ReadChecked(AssetFaults* faults, Read&& read) {
    if (!faults) {
        read();
        return true;
    }
    try {
        read();
        return true;
    } catch (const AssetError& fault) {
        faults->push_back(fault);
        return false;
    }
}
