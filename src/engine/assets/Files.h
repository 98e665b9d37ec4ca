// Finds and reads the app's assets along a list of search paths.
#pragma once

#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Service.h"

namespace fennimore {

/// A file that cannot be used; the message is "<file>: <what is wrong>".
class FileError : public std::runtime_error {
public:
    FileError(std::string_view file, std::string_view problem);
};

class Files : public Service<Files> {
public:
    /// `assetRoot` is searched last, whatever the search paths are.
    explicit Files(std::string assetRoot) : assetRoot_(std::move(assetRoot)) {}

    const std::vector<std::string>& searchPaths() const { return searchPaths_; }
    void setSearchPaths(std::vector<std::string> paths) { searchPaths_ = std::move(paths); }

    /// An absolute name stands for itself.
    std::optional<std::string> fullPath(std::string_view name) const;
    /// Nothing when there is no such file, which is reported.
    std::optional<std::string> read(std::string_view name);

    /// Logs "missing asset: <name>", once a name.
    void reportMissing(std::string_view name);

private:
    std::string assetRoot_;
    std::vector<std::string> searchPaths_;
    std::set<std::string, std::less<>> reported_;
};

inline Files& files() {
    return Files::current();
}

}  // namespace fennimore
