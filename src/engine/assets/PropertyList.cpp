/*
 * Turns the XML of a property list into a tree of Property values and answers lookups in it.
 * Loading reads the file, lets pugixml parse it, and has PropertyReader copy the elements
 * recursively, so the tree does not depend on the XML document afterwards. Scalars stay as text
 * and are converted when asked for. Malformed structure throws FileError while reading; lookups
 * afterwards do not throw.
 */
#include "engine/assets/PropertyList.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <pugixml.hpp>

#include "engine/assets/Files.h"

namespace fennimore {
namespace {

constexpr int kDeepestNesting = 32;
// Lookups return references, so a failed one needs an object that outlives the call. It is itself
// Missing, which lets chains such as list["a"].at(0) go on failing quietly.
const Property kMissing;

}  // namespace

class PropertyReader {
public:
    explicit PropertyReader(std::string_view file) : file_(file) {}

    Property read(pugi::xml_node element, int depth) const {
        // Bounds the recursion, so that a deeply nested file ends in an error and not in a stack
        // overflow. The root has depth 0.
        if (depth > kDeepestNesting) throw FileError(file_, "nested too deeply");
        const std::string_view tag = element.name();
        Property value;
        if (tag == "dict") {
            value.kind_ = Property::Kind::Dictionary;
            value.items_ = readEntries(element, depth);
        } else if (tag == "array") {
            value.kind_ = Property::Kind::Array;
            for (const auto child : element) {
                if (isElement(child)) value.items_.push_back(read(child, depth + 1));
            }
        } else if (tag == "true" || tag == "false") {
            value.kind_ = Property::Kind::Boolean;
            value.text_ = tag;
        } else if (tag == "string" || tag == "integer" || tag == "real") {
            value.kind_ = tag == "string" ? Property::Kind::String : Property::Kind::Number;
            value.text_ = element.child_value();
        } else {
            throw FileError(file_, fmt::format("<{}> where a value should be", tag));
        }
        return value;
    }

private:
    static bool isElement(pugi::xml_node node) { return node.type() == pugi::node_element; }

    std::vector<Property> readEntries(pugi::xml_node dictionary, int depth) const {
        std::vector<Property> entries;
        // Keys and values alternate, so two siblings on is the next key. This relies on the parse
        // options, which drop blanks between elements but keep a text that is nothing but blanks.
        // A last key without a value makes read throw on the null node.
        for (auto key = dictionary.find_child(isElement); key; key = key.next_sibling().next_sibling()) {
            if (std::string_view(key.name()) != "key") throw FileError(file_, "a value without a key");
            entries.push_back(read(key.next_sibling(), depth + 1));
            entries.back().key_ = key.child_value();
        }
        // The binary search in operator[] needs this order. Being stable, it leaves duplicate keys
        // in file order, and the lookup finds the first.
        std::ranges::stable_sort(entries, {}, &Property::key);
        return entries;
    }

    std::string_view file_;
};

Property Property::load(std::string_view file) {
    const auto xml = files().read(file);
    return xml ? parse(*xml, file) : Property{};
}

Property Property::parse(std::string_view xml, std::string_view file) {
    pugi::xml_document document;
    const auto result =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!result) throw FileError(file, fmt::format("{} at byte {}", result.description(), result.offset));
    const auto root = document.child("plist").child("dict");
    if (!root) throw FileError(file, "not a property list of a dictionary");
    return PropertyReader(file).read(root, 0);
}

const Property& Property::operator[](std::string_view key) const {
    if (kind_ != Kind::Dictionary) return kMissing;
    const auto found = std::ranges::lower_bound(items_, key, std::less<>{}, &Property::key);
    return found != items_.end() && found->key_ == key ? *found : kMissing;
}

const Property& Property::at(size_t index) const {
    return kind_ == Kind::Array && index < items_.size() ? items_[index] : kMissing;
}

std::int64_t Property::toInt64() const {
    return std::strtoll(text_.c_str(), nullptr, 10);
}

int Property::toInt() const {
    using Limits = std::numeric_limits<int>;
    // Clamped, since a plain cast would wrap: with a 32-bit int, 3000000000 gives 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(toInt64(), Limits::min(), Limits::max()));
}

float Property::toFloat(float whenMissing) const {
    if (!exists()) return whenMissing;
    float value = 0;  // from_chars, since the host may have set a locale with a decimal comma
    std::from_chars(text_.data(), text_.data() + text_.size(), value);
    // Text that is no number leaves the 0 in place, and the "inf" and "nan" that from_chars
    // accepts become 0 too.
    return std::isfinite(value) ? value : 0;
}

}  // namespace fennimore
