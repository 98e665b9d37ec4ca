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

/// A text written on a picture, such as a button's caption, and how far its letters keep from the edges of
/// what shows of that picture: what lies over it, such as a close button, is not the picture.
struct Caption {
    /// Letters this share of their size from the edge look crammed against it.
    static constexpr float kLeastRoom = 0.25f;

    std::string text;
    std::string picture;
    float room;  ///< in points, on its tighter side; below 0 when the letters run past the picture
    float size;  ///< of its letters on the screen, in points

    /// At a stop of the tour: a few captions are held to what their layout leaves them (`kLayoutRooms`).
    bool isCramped(std::string_view stop) const;
};

/// A caption whose layout leaves its letters less room than `Caption::kLeastRoom`, however it is worded.
struct LayoutRoom {
    std::string_view stop;
    /// As translated, with "{}" for the number that it shows; or a mark, as it stands.
    std::string_view english;
    float room;  ///< in points, the least that the caption must still keep
};

inline constexpr auto kLayoutRooms = std::to_array<LayoutRoom>({
    // A slot's day is written 17 points below the top of its picture, at a size of 30.
    {.stop = "daily-gift", .english = "Day {}", .room = 3},
    // The next car's silhouette bears its mark at its centre, and stage 2's kart, a low open frame, is lower
    // than the mark: it stands over the kart.
    {.stop = "new-car-2", .english = "?", .room = -3},
});

/// A text shown on the screen, and how far its letters keep from the nearest edge of the screen.
struct TextOnScreen {
    /// In points: nearer, letters look cut off by the edge of a phone's screen.
    static constexpr float kLeastRoom = 12;

    std::string text;
    float room;  ///< in points; below 0 when the letters run off the screen

    bool isCramped() const { return room < kLeastRoom; }
};

/// The texts shown whole and uncovered, apart from a tutorial's hand.
std::vector<TextOnScreen> textsOnScreen();

/// The texts shown on the pictures that they are children of, whole and uncovered, apart from a tutorial's
/// hand. Draws the screen four times over to tell what shows of the pictures.
std::vector<Caption> captionsOnPictures(Driver& game);

/// Launches a fresh game in a language (its column of the text table) and calls `look` at every stop.
/// A long list is looked at page by page: "shop-cars", "shop-cars+1" and so on.
void takeTour(Driver& game, int language, const std::function<void(const std::string& name)>& look);

}  // namespace fennimore
