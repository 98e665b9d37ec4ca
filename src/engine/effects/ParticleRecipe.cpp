/*
 * Turns particle files into recipes and keeps one for each file name. recipe() reads a file the
 * first time it is asked for and answers from the map afterwards. read() fills in defaults for
 * absent entries and throws FileError for a missing picture name or a bad colour; the map then
 * keeps a default recipe, with no picture, burst or rate.
 */
#include "engine/effects/ParticleRecipe.h"

#include <charconv>

#include "engine/assets/Files.h"
#include "engine/assets/PropertyList.h"
#include "engine/platform/Log.h"

namespace fennimore {
namespace {

using Range = ParticleRecipe::Range;

Range range(const Property& value, Range whenMissing = {}) {
    // A list gives least and most; a single number stands for both, so 40 becomes 40 to 40.
    if (value.kind() == Property::Kind::Array) return {value.at(0).toFloat(), value.at(1).toFloat()};
    return value.exists() ? Range{value.toFloat(), value.toFloat()} : whenMissing;
}

Vec2 pair(const Property& value) {
    return {value.at(0).toFloat(), value.at(1).toFloat()};
}

/// "#rrggbb" or "#rrggbbaa"
Color color(std::string_view file, const std::string& text) {
    std::uint32_t digits = 0;
    const char* const end = text.data() + text.size();
    // Comparing with the end rejects text that is only partly hexadecimal, where from_chars stops
    // early without an error.
    if ((text.size() != 7 && text.size() != 9) ||
        std::from_chars(text.data() + 1, end, digits, 16).ptr != end) {
        throw FileError(file, fmt::format("\"{}\" is no colour", text));
    }
    if (text.size() == 7) return Color::hex(digits);
    // The last two digits are the opacity: "#ff800080" gives the colour 0xff8000 at 128 / 255,
    // about 0.5.
    return Color::hex(digits >> 8).faded(static_cast<float>(digits & 0xff) / 255);
}

ParticleRecipe read(std::string_view file) {
    const Property source = Property::load(file);
    if (!source.exists()) return {};
    // fadeFrom stops short of 1 because ParticleSystem::draw() divides by 1 - fadeFrom.
    ParticleRecipe recipe{.picture = source["picture"].text(),
                          .additive = source["additive"].toBool(),
                          .duration = source["duration"].toFloat(),
                          .rate = source["rate"].toFloat(),
                          .burst = source["burst"].toInt(),
                          .life = range(source["life"], {1, 1}),
                          .spread = pair(source["spread"]),
                          .angle = range(source["angle"], {0, 360}),
                          .speed = range(source["speed"]),
                          .gravity = pair(source["gravity"]),
                          .drag = source["drag"].toFloat(),
                          .startSize = range(source["startSize"], {16, 16}),
                          .rotation = range(source["rotation"]),
                          .spin = range(source["spin"]),
                          .fadeFrom = std::clamp(source["fadeFrom"].toFloat(0.5f), 0.f, 0.999f)};
    if (recipe.picture.empty()) throw FileError(file, "names no picture");
    if (source["endSize"].exists()) recipe.endSize = range(source["endSize"]);
    if (source["endColor"].exists()) recipe.endColor = color(file, source["endColor"].text());
    // White gives way only to a list that has entries, so colors is never empty and newParticle()
    // can divide by its size.
    if (!source["colors"].items().empty()) recipe.colors.clear();
    for (const Property& each : source["colors"].items()) recipe.colors.push_back(color(file, each.text()));
    return recipe;
}

}  // namespace

const ParticleRecipe& ParticleRecipes::recipe(std::string_view file) {
    // The entry is made before the file is read, so a file that fails is not tried or reported
    // again. ParticleSystem keeps a reference to the result, which stays valid because a std::map
    // does not move its entries and none is erased.
    const auto [entry, isNew] = recipes_.try_emplace(std::string(file));
    try {
        if (isNew) entry->second = read(file);
    } catch (const FileError& error) {
        logError("{}", error.what());
    }
    return entry->second;
}

}  // namespace fennimore
