// What the process holds, as the system tells it.
#pragma once

#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace fennimore {

/// A line of /proc/self/status, such as "VmRSS:" for what is held now or "VmHWM:" for the most ever.
inline double megabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    throw std::runtime_error("the system does not tell the memory in use");
}

}  // namespace fennimore
