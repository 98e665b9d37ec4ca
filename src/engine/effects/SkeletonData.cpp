/*
 * Loads a skeleton from a JSON file and a text atlas. readAtlas() cuts the atlas picture into
 * named regions, and Reader turns the JSON into SkeletonData, replacing names by indices and
 * pictures as it goes. Bones must therefore be read before slots, and both before the animations
 * that refer to them. A failed check throws FileError, which load() logs before it falls back to
 * an empty skeleton.
 */
#include "engine/effects/SkeletonData.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <map>
#include <sstream>

#include "engine/assets/Files.h"
#include "engine/platform/Log.h"
#include "engine/render/Texture.h"

namespace fennimore {
namespace {

using Atlas = std::map<std::string, Picture, std::less<>>;
using Json = rapidjson::Value;

// The first line names the picture; each line after it holds a region's name, x, y, width and
// height in pixels, and blank lines are skipped.
Atlas readAtlas(std::string_view file, const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    std::getline(lines, line);
    const auto texture = filePicture(line)->texture;
    // Regions are measured in pixels but drawn in points: if a picture of 1024 pixels is 512
    // points wide, the factor is 0.5 and a region of 100 pixels becomes 50 points.
    const float pointsPerPixel = texture->sizeInPoints().width / texture->box().width();

    Atlas atlas{{"", nullptr}};
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string name;
        int x = 0, y = 0, width = 0, height = 0;
        if (!(words >> name)) continue;
        words >> x >> y >> width >> height;
        const Rect pixels = Rect::at({x, y}, {width, height});
        // The stream has failed if a number is absent or unreadable, so this one test covers bad
        // lines as well as regions that are empty or reach outside the picture.
        if (!words || pixels.empty() || !texture->box().contains(pixels)) {
            throw FileError(file, fmt::format("the region {} is not in the picture", name));
        }
        const Size size{pixels.width() * pointsPerPixel, pixels.height() * pointsPerPixel};
        atlas[name] =
            std::make_shared<PictureData>(PictureData{name, texture, texture->region(pixels), size});
    }
    return atlas;
}

class Reader {
public:
    // Keeps only a view of the file name, for error messages, so the name must outlive the reader.
    Reader(std::string_view file, Atlas atlas) : file_(file), atlas_(std::move(atlas)) {}

    SkeletonData read(const std::string& json) {
        rapidjson::Document root;
        // The iterative parser keeps deeply nested input from using up the call stack.
        if (root.Parse<rapidjson::kParseIterativeFlag>(json.data(), json.size()).HasParseError()) {
            throw FileError(file_, rapidjson::GetParseError_En(root.GetParseError()));
        }
        const Json& bounds = member(root, "bounds");
        data_.bounds =
            Rect::at({number(bounds, 0), number(bounds, 1)}, {number(bounds, 2), number(bounds, 3)});
        for (const Json& bone : list(member(root, "bones"))) {
            const Json& parent = member(bone, "parent");
            // Looks only among the bones read so far, so a parent must be listed before its
            // children and a bone cannot be its own ancestor. Skeleton::pose() relies on this
            // order.
            data_.bones.push_back({text(member(bone, "name")),
                                   parent.IsNull() ? SkeletonData::kNoBone : indexOf(data_.bones, parent),
                                   pose(bone)});
        }
        for (const Json& slot : list(member(root, "slots"))) {
            data_.slots.push_back({text(member(slot, "name")), indexOf(data_.bones, member(slot, "bone")),
                                   pose(slot), region(member(slot, "region"))});
        }
        for (const Json& each : list(member(root, "animations"))) data_.animations.push_back(animation(each));
        // Moves the result out, so a reader serves for one read() only.
        return std::move(data_);
    }

private:
    void expect(bool holds, std::string_view what) const {
        if (!holds) throw FileError(file_, fmt::format("expected {}", what));
    }

    /// Null when it is absent.
    const Json& member(const Json& object, const char* name) const {
        // Static, because a reference to it is returned. An absent member and an explicit null
        // look the same to callers.
        static const Json kNull;
        expect(object.IsObject(), fmt::format("an object with \"{}\"", name));
        const auto found = object.FindMember(name);
        return found == object.MemberEnd() ? kNull : found->value;
    }

    Json::ConstArray list(const Json& value) const {
        // The returned view does not own its elements, so the empty list it may refer to has to
        // outlive the call.
        static const Json kEmpty(rapidjson::kArrayType);
        expect(value.IsArray() || value.IsNull(), "a list");
        return (value.IsNull() ? kEmpty : value).GetArray();
    }

    Json::ConstObject entries(const Json& value) const {
        static const Json kEmpty(rapidjson::kObjectType);
        expect(value.IsObject() || value.IsNull(), "an object");
        return (value.IsNull() ? kEmpty : value).GetObject();
    }

    const Json& element(const Json& value, unsigned index) const {
        // list() also rejects a value that is no list, before it is indexed.
        expect(index < list(value).Size(), "a longer list");
        return value[index];
    }

    float number(const Json& value) const {
        // The bound keeps the conversion to float in range and positions to a sensible size.
        expect(value.IsNumber() && std::abs(value.GetDouble()) < 1e6, "a number");
        return value.GetFloat();
    }
    float number(const Json& value, unsigned index) const { return number(element(value, index)); }

    std::string text(const Json& value) const {
        expect(value.IsString(), "a name");
        return value.GetString();
    }

    // The index is the place in order of declaration, and Skeleton uses it for its own parallel
    // vectors as well. If a name occurs twice, the first one counts.
    template <class Named>
    int indexOf(const std::vector<Named>& all, const Json& name) const {
        const auto found = std::ranges::find(all, text(name), &Named::name);
        expect(found != all.end(), fmt::format("\"{}\" to have been declared", text(name)));
        return static_cast<int>(found - all.begin());
    }

    Picture region(const Json& name) const {
        const auto found = atlas_.find(text(name));
        expect(found != atlas_.end(), fmt::format("\"{}\" to be in the atlas", text(name)));
        return found->second;
    }

    // Bones and slots share this form. An absent scale has to be 1, since 0 would shrink the part
    // to nothing.
    SkeletonData::Pose pose(const Json& object) const {
        const auto optional = [&](const char* name, float otherwise) {
            return member(object, name).IsNull() ? otherwise : number(member(object, name));
        };
        return {{optional("x", 0), optional("y", 0)},
                optional("rotation", 0),
                {optional("scaleX", 1), optional("scaleY", 1)}};
    }

    // A key is a list of the time and then the values, and `values` is the index of the last one.
    // With 2, [0.5, 3, 4] gives (3, 4) at 0.5 s; with 1, [0.5, 90] gives (90, 90), of which
    // Skeleton::apply() uses x for the rotation.
    SkeletonData::Curve curve(const Json& keys, unsigned values) const {
        SkeletonData::Curve result;
        for (const Json& key : list(keys))
            result.push_back({number(key, 0), {number(key, 1), number(key, values)}});
        // The binary search in Skeleton's sample() depends on this order. Keys at equal times are
        // allowed and make a jump.
        expect(std::ranges::is_sorted(result, {}, &SkeletonData::Key<Vec2>::time), "keys in order of time");
        return result;
    }

    SkeletonData::Animation animation(const Json& object) const {
        SkeletonData::Animation result{text(member(object, "name")), number(member(object, "duration"))};
        // Skeleton::Track::advance() takes a remainder by the duration, which has no meaning for
        // 0.
        expect(result.duration > 0, "a duration above 0");
        for (const auto& [bone, curves] : entries(member(object, "bones"))) {
            result.bones.push_back({indexOf(data_.bones, bone), curve(member(curves, "rotate"), 1),
                                    curve(member(curves, "move"), 2), curve(member(curves, "scale"), 2)});
        }
        for (const auto& [slot, keys] : entries(member(object, "slots"))) {
            auto& motion = result.slots.emplace_back(SkeletonData::SlotMotion{indexOf(data_.slots, slot)});
            // Keeps the order of the file, in which Skeleton::apply() goes through the keys and
            // lets the last one due win.
            for (const Json& key : list(keys))
                motion.pictures.push_back({number(key, 0), region(element(key, 1))});
        }
        return result;
    }

    std::string_view file_;
    Atlas atlas_;
    SkeletonData data_;
};

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::load(std::string_view jsonFile,
                                                       std::string_view atlasFile) {
    const auto json = files().read(jsonFile);
    const auto atlas = files().read(atlasFile);
    try {
        if (json && atlas)
            return std::make_shared<SkeletonData>(Reader(jsonFile, readAtlas(atlasFile, *atlas)).read(*json));
    } catch (const FileError& error) {
        logError("{}", error.what());
    }
    // Never null, so Skeleton can use the data unchecked: without bones and slots it draws
    // nothing, and each animation asked for is reported as unknown.
    return std::make_shared<SkeletonData>();
}

// The pointer leads into the vector and lasts as long as this object does; Skeleton holds the data
// by shared_ptr while its tracks keep such pointers.
const SkeletonData::Animation* SkeletonData::animation(std::string_view name) const {
    const auto found = std::ranges::find(animations, name, &Animation::name);
    return found == animations.end() ? nullptr : &*found;
}

}  // namespace fennimore
