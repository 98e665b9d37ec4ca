/*
 * Runs one line of text as a command on the game. runCommand takes the first word as a name and
 * looks it up in two tables: questions return lines, orders return nothing. The handler then reads
 * its own arguments from the same Arguments stream, strictly left to right, so the order of its
 * reads is the syntax of the command. Whatever fails a require, from a malformed word to an
 * unknown name, leaves as an exception carrying the message.
 */
#include "driver/Script.h"

#include <cctype>
#include <map>
#include <sstream>

#include "driver/Driver.h"
#include "driver/Staging.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"
#include "engine/platform/Store.h"
#include "engine/scene/SceneManager.h"

namespace fennimore {
namespace {

using Lines = std::vector<std::string>;

void require(bool holds, const std::string& problem) {
    if (!holds) throw std::runtime_error(problem);
}

class Arguments {
public:
    explicit Arguments(const std::string& line) : words_(line) {}

    template <class T>
    T next() {
        T value = read<T>();
        // The value must end at a blank or at the end of the line: "1.5" read as an int yields 1
        // and stops at the point, which is rejected here instead of being left for the next
        // argument.
        const int following = words_.peek();
        require(following == EOF || std::isspace(following), kMalformed);
        return value;
    }
    /// A number, and the separator after it.
    int numberBefore(char separator) {
        // Uses read, since next would reject the separator that follows the number directly.
        const int number = read<int>();
        require(read<char>() == separator, fmt::format("expected '{}'", separator));
        return number;
    }
    Vec2 point() { return {next<float>(), next<float>()}; }
    /// Blanks included.
    std::string rest() {
        // Stays empty when nothing is left on the line; unlike next, this does not throw.
        std::string text;
        std::getline(words_ >> std::ws, text);
        return text;
    }

private:
    static constexpr const char* kMalformed = "an argument is missing or malformed";

    template <class T>
    T read() {
        T value{};
        // With boolalpha a bool is written "true" or "false"; "1" counts as malformed.
        require(!(words_ >> std::boolalpha >> value).fail(), kMalformed);
        return value;
    }

    std::istringstream words_;
};

void setClock(Arguments& words) {
    // The braces guarantee evaluation from left to right, which the parentheses of a function call
    // would not. "2026-3-14 10:30:0" gives 2026, 3 and 14, then 10, 30 and 0.
    const LocalTime time{words.numberBefore('-'), words.numberBefore('-'), words.next<int>(),
                         words.numberBefore(':'), words.numberBefore(':'), words.next<int>()};
    wallClock().set(time);
}

void setKey(Arguments& words) {
    const auto type = words.next<std::string>();
    const auto name = words.next<std::string>();
    // The value is parsed before save is called, so a malformed one stores nothing. Strings take
    // the rest of the line and may hold blanks.
    if (type == "bool") return store().save(Key<bool>(name), words.next<bool>());
    if (type == "int") return store().save(Key<int>(name), words.next<int>());
    if (type == "float") return store().save(Key<float>(name), words.next<float>());
    if (type == "double") return store().save(Key<double>(name), words.next<double>());
    require(type == "string", "unknown type " + type);
    store().save(Key<std::string>(name), words.rest());
}

void launch(Driver& game, Arguments&) {
    require(!scenes().running(), "the game is already launched");
    require(game.launch(), "the launch failed");
}

void drag(Driver& game, Arguments& words) {
    // Read in a statement of its own: as two arguments of one call, the points could be read in
    // either order.
    const Vec2 from = words.point();
    game.drag(from, words.point());
}

void callback(Driver& game, Arguments& words) {
    const auto name = words.next<std::string>();
    require(game.callback(name, words.rest()), "unknown callback " + name);
}

void answer(Driver& game, Arguments& words) {
    const auto method = words.next<std::string>();
    game.host().answer(method, words.next<bool>());
}

template <void (*Shortcut)(int count, int stage)>
void skipAhead(Driver&, Arguments& words) {
    // Called through the template parameter, a shortcut loses its default stage, so the line must
    // give both numbers, as in "lanes 6 2". The transaction lasts until the shortcut has returned.
    const int count = words.next<int>();
    const Store::Transaction together;
    Shortcut(count, words.next<int>());
}

Lines tree(Driver&, Arguments&) {
    Lines lines;
    for (const Shown& shown : screenTree()) lines.push_back(shown.json());
    return lines;
}

const std::map<std::string, void (*)(Driver&, Arguments&)> kOrders{
    {"clock", [](Driver&, Arguments& words) { setClock(words); }},
    {"seed", [](Driver&, Arguments& words) { rng().seed(words.next<std::uint32_t>()); }},
    {"launch", launch},
    {"wait", [](Driver& game, Arguments& words) { game.wait(words.next<double>()); }},
    {"down", [](Driver& game, Arguments& words) { game.down(words.point()); }},
    {"move", [](Driver& game, Arguments& words) { game.move(words.point()); }},
    {"up", [](Driver& game, Arguments& words) { game.up(words.point()); }},
    {"tap", [](Driver& game, Arguments& words) { game.tap(words.point()); }},
    {"drag", drag},
    {"back", [](Driver& game, Arguments&) { game.back(); }},
    {"background", [](Driver& game, Arguments&) { game.background(); }},
    {"foreground", [](Driver& game, Arguments&) { game.foreground(); }},
    {"restart", [](Driver& game, Arguments&) { game.restart(); }},
    {"callback", callback},
    {"answer", answer},
    {"invent", skipAhead<inventUpTo>},
    {"lanes", skipAhead<openLanes>},
    {"boosters", skipAhead<stockBoosters>},
    {"compose", [](Driver& game, Arguments&) { game.engine().compose(); }},
    {"set", [](Driver&, Arguments& words) { setKey(words); }},
    {"shot", [](Driver& game, Arguments& words) { game.screenshot().savePng(words.rest()); }},
};

const std::map<std::string, Lines (*)(Driver&, Arguments&)> kQuestions{
    {"get", [](Driver&, Arguments& words) { return Lines{store().text(words.next<std::string>())}; }},
    {"calls", [](Driver& game, Arguments&) { return game.host().takeCalls(); }},
    {"sounds", [](Driver& game, Arguments&) { return game.sound().takePlayed(); }},
    {"tree", tree},
};

}  // namespace

Lines runCommand(Driver& game, const std::string& line) {
    Arguments words(line);
    const auto name = words.next<std::string>();
    if (const auto question = kQuestions.find(name); question != kQuestions.end())
        return question->second(game, words);
    // Checked first, so that an unknown name is reported by name and at always finds its entry.
    require(kOrders.contains(name), "unknown command " + name);
    kOrders.at(name)(game, words);
    return {};
}

}  // namespace fennimore
