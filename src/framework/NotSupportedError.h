#pragma once
// Raised by an operation that a type refuses by design, such as a write to a read-only view.

#include <stdexcept>

class NotSupportedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};
