/*
 * Resolves an asset name to the first regular file among the search paths and then the asset root,
 * reads it whole, and logs a name that cannot be read once.
 */
#include "engine/assets/Files.h"

#include <filesystem>
#include <fstream>

#include "engine/platform/Log.h"

namespace fennimore {

FileError::FileError(std::string_view file, std::string_view problem)
    : std::runtime_error(fmt::format("{}: {}", file, problem)) {}

std::optional<std::string> Files::fullPath(std::string_view name) const {
    const auto in = [name](const std::filesystem::path& folder) -> std::optional<std::string> {
        const auto path = folder / name;
        // Takes the error in place of an exception, so a folder that cannot be examined counts as
        // not having the file.
        std::error_code unreadable;
        if (!is_regular_file(path, unreadable)) return std::nullopt;
        return path.string();
    };
    for (const auto& folder : searchPaths_) {
        if (auto path = in(folder)) return path;
    }
    return in(assetRoot_);
}

std::optional<std::string> Files::read(std::string_view name) {
    if (const auto path = fullPath(name)) {
        // Opened at its end, so that tellg gives the size to allocate before seeking back.
        if (std::ifstream file{*path, std::ios::binary | std::ios::ate}) {
            std::string bytes(static_cast<size_t>(file.tellg()), '\0');
            if (file.seekg(0).read(bytes.data(), std::ssize(bytes))) return bytes;
        }
    }
    reportMissing(name);
    return std::nullopt;
}

void Files::reportMissing(std::string_view name) {
    if (reported_.emplace(name).second) logWarning("missing asset: {}", name);
}

}  // namespace fennimore
