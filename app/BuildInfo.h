#pragma once
// App::BuildInfo: which build this is, for --version, the first log line and bug reports.
//
// The description is git's for the checkout the program was built from, taken at every build: the latest
// tag, the commits since it and the short hash ("v0.1.0-12-g1a2b3c4"), or only the hash when there is no
// tag, with "-dirty" when the checkout had uncommitted changes; outside a git checkout it is the project's
// version. The build type is CMake's (Release, Debug, ...).
#include <string>
#include <string_view>

namespace App::BuildInfo {

[[nodiscard]] std::string_view Description();
[[nodiscard]] std::string_view BuildType();
// "v0.1.0-12-g1a2b3c4 (Release)"
[[nodiscard]] inline std::string Summary() {
  return std::string(Description()) + " (" + std::string(BuildType()) + ")";
}

}  // namespace App::BuildInfo
