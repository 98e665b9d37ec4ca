// Damaged files against the whole game. What each reader makes of them is tested beside it.
#include <sqlite3.h>

#include <cstring>
#include <filesystem>

#include "engine/assets/Files.h"
#include "engine/platform/SaveFile.h"
#include "monkey/Dice.h"
#include "playarea/traffic/TrackPath.h"
#include "support/GameTest.h"

namespace fennimore {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::Ge;
using testing::HasSubstr;
using testing::Lt;

// Runs the whole game on shipped files and saves that were cut short, scrambled or filled with
// extreme numbers, and checks what the player is told and which progress remains. The Damage tests
// restart one game on one save and put a damaged copy of an asset in the search path. The
// DamagedSave tests write the damaged save first and only then make a Driver on it, since the
// damage has to be there when the save is opened. One Dice serves all the rounds of a test, so
// each round goes on from the draws of the last.
auto saying(std::string_view text) {
    return Field(&RecordingShell::Message::text, HasSubstr(std::string(text)));
}

// Overwrites one to twenty bytes and keeps the length. A place can be drawn twice, or a byte
// replaced by itself, so fewer may change. The text must not be empty, or there is no place to
// draw.
std::string withNoise(std::string bytes, Dice& dice) {
    for (int count = dice.between(1, 20); count > 0; --count)
        bytes[dice.between(0, static_cast<int>(bytes.size()) - 1)] = static_cast<char>(dice.between(0, 255));
    return bytes;
}

/// Still well formed, so that the nonsense gets past the parser.
std::string withWildNumbers(std::string text, Dice& dice) {
    // The ends of int, a number too large for 64 bits, and one that a float can still hold.
    constexpr std::array kNumbers{"0", "-1", "2147483647", "-2147483648", "99999999999999999999", "1e38"};
    // The search begins at index 1, so there is a character before each digit it finds.
    for (size_t at = 0; (at = text.find_first_of("0123456789", at + 1)) != text.npos;) {
        // Only a digit straight after one of these characters begins a number: the 0 of Pack-0 and
        // the 5 of 25 are passed over. About one in eight of the rest is replaced.
        if (!std::strchr(">[, ", text[at - 1]) || !dice.oneIn(8)) continue;
        // Digits and dots go together, so 12.5 can become -1 in one step. The search then goes on
        // inside the new number, whose later digits follow a digit, a minus or an e and so are not
        // replaced again.
        text.replace(at, text.find_first_not_of("0123456789.", at) - at, dice.pick(kNumbers));
    }
    return text;
}

class Damage : public GameTest {
protected:
    /// Starts again on the same save, and finds this in place of a shipped file.
    void restartWith(const std::string& file, const std::function<std::string(std::string)>& damage) {
        restart();
        // The file is read before the new folder joins the search paths, so the damage starts from
        // what the restarted game finds and not from its own result.
        overrides_.emplace().write(file, damage(files().read(file).value()));
        files().setSearchPaths({overrides_->path()});
    }

    /// Through the splash, the title, the lot with a delivery, and the shop.
    void playAWhile() {
        toPlayArea();
        wait(10);
        game().engine().compose();
        tap({525, 154});
        wait(0.5);
        game().engine().compose();
    }

private:
    // A member, as the game goes on reading from the folder after restartWith has returned.
    std::optional<TempFolder> overrides_;
};

TEST_F(Damage, ACutFileIsNamedAndCostsNoProgress) {
    toTitle();
    setDEfDiamond(77);
    const struct {
        std::string file;
        const char* playerIsTold = nullptr;
    } cases[] = {
        {"DuvessaPack-0.plist", "(DuvessaPack-0)"},
        {"DuvessaPack-3.tex", "(DuvessaPack-3)"},
        {"Multilanguage.plist"},
        {"CarParkingBoxOpen.plist"},
        {"Duvessa Girl.json"},
    };
    for (const auto& [file, playerIsTold] : cases) {
        SCOPED_TRACE(file);
        restartWith(file, [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); });
        playAWhile();
        EXPECT_THAT(takeComplaints(), Contains(HasSubstr(file + ": ")));
        // The other three files only have to be named in the complaints.
        if (playerIsTold) {
            EXPECT_THAT(game().desktop().takeMessages(), ElementsAre(saying(playerIsTold)));
        }
        // One save serves all five rounds, so the 77 diamonds must outlast each restart.
        EXPECT_EQ(getDiamond(), 77);
        EXPECT_EQ(getCarNumberAtParkingBlock(1, 1), 1);
    }
}

TEST_F(Damage, NonsenseInAFileStopsTheLaunchOrIsPlayedThrough) {
    Dice dice(1);
    for (const char* file :
         {"DuvessaConfig.plist", "DuvessaPack-0.plist", "Multilanguage.plist", "CarParkingBoxOpen.plist",
          "Ms_CarSmoke.plist", "Duvessa Girl.json", "Duvessa Girl.atlas"}) {
        // The second withWildNumbers draws on from the same dice, so it is no repeat of the first.
        for (const auto damage : {withNoise, withWildNumbers, withWildNumbers}) {
            SCOPED_TRACE(file);
            restartWith(file, [&](std::string bytes) { return damage(std::move(bytes), dice); });
            if (game().launch()) {
                wait(10.1);
                playAWhile();
                EXPECT_TRUE(shows("ShopPopup"));
            } else {
                EXPECT_THAT(game().desktop().takeMessages(), ElementsAre(saying(file)));
            }
        }
    }
    // Complaints are expected here and vary with the damage, so they are taken without a check.
    takeComplaints();
}

TEST_F(Damage, AbsurdSavedNumbersAreReadWithinBoundsAndLeftAsTheyAre) {
    toTitle();
    constexpr int kMost = std::numeric_limits<int>::max();
    const std::array absurd{keys::inventedCars(1), keys::openBlocks(1),   keys::carInBlock(1, 1),
                            keys::boxCarLevel(1),  keys::openLanes(1),    keys::playerLevel(1),
                            keys::carSpeed(50, 1), keys::currentTrack(1), keys::awayDay};
    // The lowest int is written as -kMost - 1 because negating kMost alone gives -2147483647.
    for (const int value : {kMost, -kMost - 1}) {
        restart();
        for (const Key<int>& key : absurd) store().save(key, value);
        store().save(keys::lanePosition(1, 1), value);
        store().save(keys::spineResetData, value);
        // This one is in range: it puts the car of block 1 on lane 1, which the check of its
        // position below relies on.
        store().save(keys::laneOfBlock(1, 1), 1);
        store().save(keys::boxInterval(1), 0);
        store().save(keys::trackShopPrepared(1), true);
        // NaN is unequal even to itself, so the balance is not among the values compared
        // afterwards.
        store().save(keys::coins(1), std::numeric_limits<double>::quiet_NaN());
        store().save(keys::wentToBackground, true);
        playAWhile();
        // The highest int in carInBlock is shown as the car of level 50, the lowest as no such
        // car.
        EXPECT_EQ(shows("Stage1_TopCar50.png"), value > 0);
        // A car on the track saves where it stands as it runs; without one the number is left as it is.
        const int place = store().get(keys::lanePosition(1, 1));
        if (value > 0) {
            EXPECT_THAT(place, AllOf(Ge(0), Lt(TrackPath(circuitOf(1).vertices).size())));
        } else {
            EXPECT_EQ(place, value);
        }
        for (const Key<int>& key : absurd) EXPECT_EQ(store().get(key), value) << key.name();
    }
}

/// What a damaged save shows, in the two languages that its game may speak.
constexpr std::string_view kToldInEnglish = "Your saved game could not be read, so a new game begins.";
constexpr std::string_view kToldInGerman =
    "Dein Spielstand konnte nicht gelesen werden, darum beginnt ein neues Spiel.";
constexpr int kGerman = 19;

/// Launches on the save, plays into the lot, and gives the language of the game.
int playsIntoTheLot(Driver& game) {
    // The launch must succeed even on a damaged save. Block 1 holds a car of level 1 in a new game
    // and in the saved one alike, so that check serves both.
    EXPECT_TRUE(game.launch());
    game.wait(16);
    game.tap({512, 563});
    game.wait(3);
    EXPECT_THAT(screenTree(), Contains(Field(&Shown::className, "Common_CarParkingView")));
    EXPECT_EQ(getCarNumberAtParkingBlock(1, 1), 1);
    return store().get(keys::language);
}

class DamagedSave : public testing::Test {
protected:
    /// A German game with every car of its first stage.
    static void SetUpTestSuite() {
        const TempFolder original;
        {
            // The inner block ends the game before its save is read, so that the copy is taken
            // from a file no longer in use.
            Driver game(original / "save.db");
            game.launch();
            game.wait(10.1);
            inventUpTo(kCarLevelCount);
            store().save(keys::language, kGerman);
        }
        whole_ = original.read("save.db");
    }

    // Made once for the suite; the tests damage copies and leave this one whole.
    static std::string whole_;
};

std::string DamagedSave::whole_;

TEST_F(DamagedSave, IsKeptAsideAndToldInTheLanguageThatCanStillBeRead) {
    Dice dice(1);
    int toldInGerman = 0;
    for (int round = 0; round < 20; ++round) {
        const bool cut = round % 2 == 0;
        // Even rounds cut, odd rounds add noise. A cut keeps at least one byte and loses at least
        // one; the empty file has its own test below.
        const std::string damaged =
            cut ? whole_.substr(0, dice.between(1, static_cast<int>(whole_.size()) - 1))
                : withNoise(whole_, dice);
        SCOPED_TRACE(fmt::format("round {}: {} of {} bytes", round, damaged.size(), whole_.size()));
        const TempFolder folder;
        folder.write("save.db", damaged);

        Driver game(folder / "save.db");
        const bool setAside = std::filesystem::exists(folder / "save.db.damaged");
        if (setAside) {
            // Compared inside EXPECT_TRUE, so a failure does not print two whole binary files.
            EXPECT_TRUE(folder.read("save.db.damaged") == damaged);
        } else {
            EXPECT_FALSE(cut) << "only noise inside a key or a value can go unnoticed";
        }
        const int language = playsIntoTheLot(game);
        if (!setAside) {
            EXPECT_THAT(game.desktop().takeMessages(), testing::IsEmpty());
            continue;
        }
        // The original save had every car invented, so a 1 here can only come from a fresh start.
        EXPECT_EQ(store().get(keys::inventedCars(1)), 1) << "a new game begins";
        // The new game speaks as the message did.
        toldInGerman += language == kGerman;
        const std::string keptAs = fmt::format("{}/\nsave.db.damaged", folder.path());
        EXPECT_THAT(
            game.desktop().takeMessages(),
            ElementsAre(AllOf(saying(language == kGerman ? kToldInGerman : kToldInEnglish), saying(keptAs))));
    }
    // If no round found the language again, the German message would have gone untested.
    EXPECT_GT(toldInGerman, 0);
}

TEST_F(DamagedSave, AnEmptyOrForeignFileIsToldOfAndKeptAsideAndAMissingOneIsNot) {
    std::string foreign;
    {
        const TempFolder elsewhere;
        sqlite3* database = nullptr;
        sqlite3_open((elsewhere / "notes.db").c_str(), &database);
        sqlite3_exec(database, "CREATE TABLE notes(text); INSERT INTO notes VALUES('milk')", nullptr, nullptr,
                     nullptr);
        sqlite3_close(database);
        foreign = elsewhere.read("notes.db");
    }
    // The results of the SQLite calls above are not looked at, so this header shows that a real
    // database was written.
    ASSERT_THAT(foreign, HasSubstr("SQLite format 3"));
    const struct {
        const char* name;
        // An empty string makes a file of no bytes; nullopt makes no file at all.
        std::optional<std::string> content;
    } cases[] = {{"empty", ""}, {"foreign", foreign}, {"missing", std::nullopt}};
    for (const auto& [name, content] : cases) {
        SCOPED_TRACE(name);
        const TempFolder folder;
        if (content) folder.write("save.db", *content);

        Driver game(folder / "save.db");
        EXPECT_EQ(playsIntoTheLot(game), kEnglish);
        EXPECT_EQ(store().get(keys::inventedCars(1)), 1);
        const auto told = game.desktop().takeMessages();
        if (content) {
            EXPECT_TRUE(folder.read("save.db.damaged") == *content);
            EXPECT_THAT(told, ElementsAre(AllOf(saying(kToldInEnglish),
                                                saying(fmt::format("{}/\nsave.db.damaged", folder.path())))));
        } else {
            EXPECT_FALSE(std::filesystem::exists(folder / "save.db.damaged"));
            EXPECT_THAT(told, testing::IsEmpty());
        }
        // In all three cases the new game must have left a readable save under the usual name.
        EXPECT_TRUE(SaveFile(folder / "save.db").read().contains(std::string(keys::installed.name())));
    }
}

}  // namespace
}  // namespace fennimore
