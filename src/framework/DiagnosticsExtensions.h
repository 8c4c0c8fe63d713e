#pragma once
// Who called: the name of the class whose code called the caller.

#include <string>

namespace Extensions {

// This build has no call-stack inspection, so the name is always empty.
std::string NameOfCallingClass();

}  // namespace Extensions
