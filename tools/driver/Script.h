// The driver's command language; docs/driver.md lists the commands.
#pragma once

#include <string>
#include <vector>

namespace fennimore {

class Driver;

/// Carries out one line and returns the lines of its answer. Throws std::exception with what went wrong.
std::vector<std::string> runCommand(Driver& game, const std::string& line);

}  // namespace fennimore
