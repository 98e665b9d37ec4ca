/*
 * A monkey plays the game through a Driver, and the tests look at what that leaves behind. Long
 * play from each kind of save must throw nothing and pass certain screens, and the script recorded
 * in one game must bring a second game to an equal save. The last test needs no monkey: it spoils
 * one stored value at a time and expects the invariant check to throw.
 */
#include "monkey/Monkey.h"

#include <sstream>

#include "driver/Script.h"
#include "engine/platform/SaveFile.h"
#include "support/GameTest.h"

namespace fennimore {
namespace {

class MonkeyPlays : public testing::TestWithParam<int> {};

TEST_P(MonkeyPlays, AndNothingBreaks) {
    Driver game;
    Monkey monkey(game, static_cast<Save>(GetParam()), 1);
    EXPECT_NO_THROW(monkey.play(2000)) << "For tools/drive:\n" << monkey.script();
    for (const char* screen : {"Common_CarParkingView", "ShopPopup", "AchivementPopup", "Popup_Menu"})
        EXPECT_TRUE(monkey.visits().contains(screen)) << screen;
}

INSTANTIATE_TEST_SUITE_P(FromEachSave, MonkeyPlays, testing::Range<int>(0, kSaveNames.size()),
                         [](const auto& save) { return kSaveNames[save.param]; });

TEST(Monkey, ItsScriptRepeatsItsGame) {
    std::stringstream script;
    SaveFile::Values saved;
    {
        Driver game;
        Monkey monkey(game, Save::Middle, 2);
        monkey.play(600);
        script << monkey.script();
        saved = SaveFile(game.saveFile()).read();
    }
    Driver replay;
    for (std::string line; std::getline(script, line);) runCommand(replay, line);
    EXPECT_EQ(SaveFile(replay.saveFile()).read(), saved);
}

using MonkeysChecks = GameTest;

TEST_F(MonkeysChecks, NoticeASaveThatDisagreesWithTheScreen) {
    toPlayArea();
    const std::pair<std::string, const char*> faults[] = {
        {keys::diamonds.name(), "-1"},        {keys::coins(2).name(), "-0.5"},
        {keys::inventedCars(3).name(), "51"}, {keys::carInBlock(1, 1).name(), "0"},
        {keys::carInBlock(7, 1).name(), "1"}, {keys::laneOfBlock(1, 1).name(), "1"},
        {keys::runningCars(1).name(), "1"},   {keys::earningPerSecond(1).name(), "4"},
    };
    for (const auto& [name, value] : faults) {
        // A key of plain text fits all the faults, whatever type the value has elsewhere. The
        // check has to pass before each fault, which shows that the one before was undone and that
        // the throw comes from this value alone.
        const Key<std::string> key(name);
        const std::string sound = store().get(key);
        EXPECT_NO_THROW(Invariants().check());
        store().save(key, value);
        EXPECT_THROW(Invariants().check(), BrokenPromise) << name;
        store().save(key, sound);
    }
}

}  // namespace
}  // namespace fennimore
