// XML property lists. A lookup never fails: what is not there reads as empty text and as 0.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fennimore {

class Property {
public:
    enum class Kind { Missing, String, Number, Boolean, Array, Dictionary };

    /// The root dictionary of an asset; Missing when there is no such file. Throws FileError when it
    /// is malformed.
    static Property load(std::string_view file);
    static Property parse(std::string_view xml, std::string_view file);

    Kind kind() const { return kind_; }
    bool exists() const { return kind_ != Kind::Missing; }

    const Property& operator[](std::string_view key) const;
    const Property& at(size_t index) const;
    /// The elements of an array, or the values of a dictionary in the order of their keys.
    const std::vector<Property>& items() const { return items_; }
    /// The key under which a dictionary holds this value.
    const std::string& key() const { return key_; }

    const std::string& text() const { return text_; }
    /// Leading blanks, one sign, then digits up to the first other character; saturating.
    std::int64_t toInt64() const;
    int toInt() const;
    float toFloat(float whenMissing = 0) const;
    bool toBool() const { return text_ == "true"; }

private:
    friend class PropertyReader;

    Kind kind_ = Kind::Missing;
    std::string key_;
    std::string text_;
    std::vector<Property> items_;
};

}  // namespace fennimore
