#pragma once
// facesculpt's command line: the shared flags and the game's own, read afresh into `options`.

#include <optional>
#include <string>
#include <vector>

#include "app/facesculpt/FacesculptFlags.h"
#include "app/host/CommandLine.h"

namespace app_testing {

inline std::optional<app::CommandLine> ParseFacesculpt(const std::vector<std::string>& args,
                                                       app::FacesculptOptions& options,
                                                       std::string& error) {
    options = {};
    return app::ParseCommandLine(args, error, app::FacesculptFlags(options));
}

}  // namespace app_testing
