/*
 * Lists what is on screen by walking each scene from its root, carrying along the transform and
 * the clipping window. The entries come out in drawing order, then are sorted by global z, so the
 * last match for a name is the frontmost. The lookups by name filter that list. Entries point at
 * live nodes without owning them, so they must not outlive the nodes.
 */
#include "driver/ScreenTree.h"

#include <cxxabi.h>
#include <fmt/core.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdlib>
#include <map>
#include <typeindex>

#include "engine/platform/Handle.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/Label.h"

namespace fennimore {
namespace {

const std::string& classOf(const Node& node) {
    static std::map<std::type_index, std::string> names;
    std::string& name = names[typeid(node)];
    if (name.empty()) {
        const Handle<char, std::free> full(
            abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr));
        name = full.get();
        // Drops the namespaces: a::Box<b::C> becomes Box<b::C>. The search for a colon starts at
        // the first angle bracket, so colons in template arguments are left alone. With no colon,
        // npos + 1 wraps to 0 and nothing is erased.
        name.erase(0, name.rfind(':', name.find('<')) + 1);
    }
    return name;
}

void gather(Node& node, const Transform& parentToScreen, Rect clip, std::vector<Shown>& found) {
    // A hidden or collapsed node takes its whole subtree with it.
    if (!node.isVisible()) return;
    const Transform toScreen = parentToScreen * node.toParent();
    if (toScreen.collapsed()) return;
    const Rect box = toScreen(node.bounds());
    // Tested before the node's own window narrows the clip, which therefore applies to its
    // children only. A node outside the clip still has its children visited, as they may reach
    // into view.
    const bool shows = !clip.empty() && clip.intersects(box);
    if (const auto window = node.clip()) clip = clip.intersection(toScreen(*window));

    auto child = node.children().begin();
    const auto end = node.children().end();
    // Children with a negative z order are drawn behind their parent, so they are listed before
    // it. This relies on the children being sorted by z order.
    for (; child != end && (*child)->zOrder() < 0; ++child) gather(**child, toScreen, clip, found);
    if (shows) {
        const auto* label = dynamic_cast<const Label*>(&node);
        found.push_back({&node, classOf(node), std::string(node.pictureName()),
                         label ? std::optional(label->text()) : std::nullopt, box});
    }
    for (; child != end; ++child) gather(**child, toScreen, clip, found);
}

std::string jsonString(const std::string& text) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer>(buffer).String(text.data(),
                                                              static_cast<rapidjson::SizeType>(text.size()));
    return buffer.GetString();
}

}  // namespace

std::string Shown::json() const {
    // Picture is left out when empty, and text when the node is no label; a label with empty text
    // still gets the field.
    return fmt::format(R"({{"class":{}{}{},"tag":{},"opacity":{},"x":{:.1f},"y":{:.1f}}})",
                       jsonString(className), picture.empty() ? "" : R"(,"picture":)" + jsonString(picture),
                       text ? R"(,"text":)" + jsonString(*text) : "", node->tag(), node->opacity(),
                       centre().x, centre().y);
}

std::vector<Shown> screenTree() {
    std::vector<Shown> found;
    for (Scene* scene : scenes().onScreen()) gather(*scene, {}, kWindowRect, found);
    // The sort has to be stable, so that nodes with the same global z keep their drawing order.
    std::ranges::stable_sort(found, {}, [](const Shown& shown) { return shown.node->globalZOrder(); });
    return found;
}

std::vector<Shown> allShown(std::string_view name) {
    std::vector<Shown> found = screenTree();
    std::erase_if(found, [name](const Shown& each) {
        // A name may be a picture, a label's text or a class. Nodes without text never match by
        // text.
        return each.picture != name && each.text != name && each.className != name;
    });
    return found;
}

Shown shown(std::string_view name) {
    const std::vector<Shown> found = allShown(name);
    if (found.empty()) throw std::runtime_error(fmt::format("\"{}\" is not on screen", name));
    return found.back();
}

}  // namespace fennimore
