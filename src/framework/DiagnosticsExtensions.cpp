/*
 * Gives each caller the same empty string, so the result cannot tell callers apart.
 */
#include "src/framework/DiagnosticsExtensions.h"

namespace Extensions {

std::string NameOfCallingClass() {
    return {};
}

}  // namespace Extensions
