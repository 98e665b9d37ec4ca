// A walk past every screen and popup of the game, for `tools/tour` to photograph and the tests to check.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fennimore {

class Driver;

struct TourLanguage {
    std::string_view name;  ///< of its file in assets/text/
    int column;
};

inline constexpr auto kTourLanguages = std::to_array<TourLanguage>({{"english", 13},
                                                                    {"german", 19},
                                                                    {"french", 10},
                                                                    {"portuguese", 34},
                                                                    {"spanish", 54},
                                                                    {"italian", 25},
                                                                    {"turkish", 24},
                                                                    {"russian", 29}});

struct TourStop {
    std::string name;
    /// Brings the screen up in a game that is well under way, and lets its entrance finish.
    std::function<void(Driver&)> bringUp;
    bool coversAList = false;  ///< which is then not paged through
};

/// Also the screens that nothing in the game opens. A new screen needs a stop here.
std::vector<TourStop> tourStops();

/// Launches a fresh game in a language (its column of the text table) and calls `look` at every stop.
/// A long list is looked at page by page: "shop-cars", "shop-cars+1" and so on.
void takeTour(Driver& game, int language, const std::function<void(const std::string& name)>& look);

}  // namespace fennimore
