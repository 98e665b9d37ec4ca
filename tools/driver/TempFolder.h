// A fresh folder that is removed, with all in it, at the end of its scope.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace fennimore {

class TempFolder {
public:
    TempFolder() {
        // mkdtemp writes the name it chose over the six X's inside path_ itself, so path_ names
        // the real folder from here on.
        if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
    }
    ~TempFolder() {
        // The overload with an error code does not throw on a failed removal; an exception leaving
        // a destructor would end the program.
        std::error_code leftBehind;
        std::filesystem::remove_all(path_, leftBehind);
    }
    // A copy would remove the folder while the other object still used it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(std::string_view name) const { return std::filesystem::path(path_) / name; }

    void write(std::string_view name, std::string_view content) const {
        std::ofstream(*this / name, std::ios::binary) << content;
    }
    std::string read(std::string_view name) const {
        std::ostringstream content;
        // A missing file reads as an empty string.
        content << std::ifstream(*this / name, std::ios::binary).rdbuf();
        return content.str();
    }

private:
    std::string path_ = std::filesystem::temp_directory_path() / "fennimore-XXXXXX";
};

}  // namespace fennimore
