/*
 * Tests the store that keeps a player's progress in an SQLite file shared with a host. Values set
 * are held in memory; flush() or save() sends them to the file, and inside a frame or transaction
 * the commit waits for the outermost one to end. The tests look at the file through a second
 * connection, host(), which sees just what has been committed. An empty frame takes in what the
 * host wrote and retries what is pending. Several tests damage, lock or block the file and check
 * what is kept, reported or thrown.
 */
#include "engine/platform/Store.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <limits>

#include "driver/TempFolder.h"
#include "engine/platform/Handle.h"

namespace fennimore {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

constexpr Key<int> kCoins{"coins"};
constexpr Key<int> kCars{"cars"};

/// While one lives, no file of this process can be written to.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &limit_);
        // Just the soft limit is lowered; the hard one stays, as an unprivileged process could not
        // raise it again.
        const rlimit none{.rlim_cur = 0, .rlim_max = limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &limit_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit limit_{};
    // Initialised before the constructor's body sets the limit, so the signal is already ignored:
    // a write over the limit then fails instead of killing the process.
    void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class StoreTest : public testing::Test {
protected:
    Store open() {
        return Store(path_, [this](const std::string& message) { reports_.push_back(message); });
    }

    /// Runs SQL on a connection of its own, as the host does, and gives the last value it yields.
    std::string host(const char* sql) {
        // Opened on first use and then kept, so a test that changes path_ or replaces the file has
        // to reset host_ first.
        if (!host_) {
            sqlite3* database = nullptr;
            sqlite3_open(path_.c_str(), &database);
            host_.reset(database);
        }
        const auto keep = [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) = values[0] ? values[0] : "";
            return 0;
        };
        std::string answer;
        EXPECT_EQ(sqlite3_exec(host_.get(), sql, keep, &answer, nullptr), SQLITE_OK) << sql;
        return answer;
    }

    std::string committed() { return host("SELECT group_concat(key || '=' || value, ' ') FROM store"); }

    // Goes through store(), which reaches the open game's store, so it also serves tests that hold
    // theirs as const.
    static void emptyFrame() {
        store().beginFrame();
        store().endFrame();
    }

    TempFolder folder_;
    std::string path_ = folder_ / "save.db";
    std::vector<std::string> reports_;
    Handle<sqlite3, sqlite3_close> host_;
};

TEST_F(StoreTest, EveryTypeSurvivesARestart) {
    path_ = folder_ / "new/folder/save.db";
    // Quotes and SQL in a key must be stored as plain text, and its %d must do no harm.
    const Key<std::string> hostile{"%d'); DROP TABLE store;--"};
    {
        Store first = open();
        EXPECT_EQ(first.setAsideAs(), "");
        first.set(Key<bool>("flag"), true);
        first.set(Key<int>("Stage%dCar%d", 2, -50), std::numeric_limits<int>::min());
        first.set(Key<float>("factor"), 1.1f);
        // Two to the 63rd, one more than a signed 64-bit integer holds, yet its text must come out
        // whole.
        first.set(Key<double>("purse"), 0x1p63);
        first.save(hostile, "007");
    }
    const Store second = open();
    EXPECT_TRUE(second.get(Key<bool>("flag")));
    EXPECT_EQ(second.get(Key<int>("Stage2Car-50")), std::numeric_limits<int>::min());
    EXPECT_EQ(second.get(Key<float>("factor")), 1.1f);
    EXPECT_EQ(second.get(hostile), "007");
    EXPECT_EQ(second.get(kCoins), 0);

    EXPECT_EQ(second.text("flag"), "true");
    EXPECT_EQ(second.text("factor"), "1.1");
    EXPECT_EQ(second.text("purse"), "9223372036854775808");
    EXPECT_EQ(second.text("coins"), "");
    EXPECT_THAT(reports_, IsEmpty());
}

TEST_F(StoreTest, FlushesCommitWhenTheOutermostGroupEnds) {
    Store game = open();
    game.set(kCoins, 500);
    emptyFrame();
    EXPECT_EQ(committed(), "");
    game.flush();
    EXPECT_EQ(committed(), "coins=500");

    game.beginFrame();
    {
        const Store::Transaction purchase;
        game.save(kCoins, 400);
    }
    // The purchase has ended, but the frame around it has not: the game reads 400 while the file
    // still says 500.
    game.save(kCars, 1);
    EXPECT_EQ(game.get(kCoins), 400);
    EXPECT_EQ(committed(), "coins=500");
    game.endFrame();
    EXPECT_EQ(committed(), "cars=1 coins=400");
}

TEST_F(StoreTest, AKillLeavesTheLastWholeFrameAndNoLock) {
    const auto dieWhileBuying = [this] {
        Store game = open();
        game.beginFrame();
        game.save(kCoins, 500);
        game.endFrame();
        game.beginFrame();
        game.save(kCoins, 400);
        std::raise(SIGKILL);
    };
    // Runs in a child process, so the kill spares the test. The first frame's 500 was committed;
    // the 400 dies with its open frame, and the lock with the process, or open() would throw.
    EXPECT_EXIT(dieWhileBuying(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(open().get(kCoins), 500);
}

TEST_F(StoreTest, TheNextFrameSeesTheHostsWritesAndKeepsItsOwn) {
    Store game = open();
    game.save(Key<int>("gone"), 1);
    // Not saved yet, so it must win over the 1 that the host writes for the same key.
    game.set(kCoins, 400);
    host("INSERT INTO store VALUES('cars', 3), ('coins', 1); DELETE FROM store WHERE key = 'gone'");
    emptyFrame();
    EXPECT_EQ(game.get(kCars), 3);
    EXPECT_EQ(game.get(kCoins), 400);
    EXPECT_FALSE(game.contains(KeyName("gone")));
}

TEST_F(StoreTest, ReadsWhateverTypeTheHostWrote) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // Fractions are cut toward zero, numbers beyond int stop at its maximum, 'true' counts as 1,
    // and 'false', other words, NULL and an empty blob as 0.
    const std::pair<std::string, int> cases[] = {
        {"'12'", 12},  {"-2.9", -2}, {"1e300", kMost}, {"5000000000", kMost}, {"'true'", 1}, {"'false'", 0},
        {"'soup'", 0}, {"NULL", 0},  {"x''", 0},
    };
    const Store game = open();
    for (const auto& [literal, number] : cases) {
        host(("REPLACE INTO store VALUES('coins', " + literal + ")").c_str());
        emptyFrame();
        EXPECT_EQ(game.get(kCoins), number) << literal;
        EXPECT_EQ(game.get(Key<bool>("coins")), number != 0) << literal;
    }
}

TEST_F(StoreTest, AFailedCommitIsReportedOnceAndTriedAgain) {
    Store game = open();
    game.save(kCoins, 500);
    {
        const FullDisk fullDisk;
        // Nothing here reaches the disk, and there is one report for all of it. The values stay in
        // memory, and the first frame after the disk recovers commits them.
        game.save(kCoins, 400);
        game.save(kCars, 1);
        emptyFrame();
    }
    EXPECT_THAT(reports_,
                ElementsAre("Your progress could not be saved just now. The game will keep trying."));
    EXPECT_EQ(game.get(kCoins), 400);
    EXPECT_EQ(committed(), "coins=500");
    emptyFrame();
    EXPECT_EQ(committed(), "cars=1 coins=400");
}

TEST_F(StoreTest, AHostThatIsWritingOnlyDelaysTheCommit) {
    Store game = open();
    // Takes SQLite's write lock and holds it, so the game's commit can't go through until the
    // host's COMMIT.
    host("BEGIN IMMEDIATE; INSERT INTO store VALUES('cars', 3)");
    game.beginFrame();
    game.save(kCoins, 400);
    game.endFrame();
    host("COMMIT");
    emptyFrame();
    EXPECT_EQ(committed(), "cars=3 coins=400");
    EXPECT_THAT(reports_, IsEmpty());
}

TEST_F(StoreTest, AHostThatNeverStopsWritingIsReportedOnce) {
    Store game = open();
    host("BEGIN IMMEDIATE");
    // Enough frames under the lock for the wait to count as a failure; the last of the 400 values
    // is the one written.
    for (int coins = 1; coins <= 400; ++coins) {
        game.beginFrame();
        game.save(kCoins, coins);
        game.endFrame();
    }
    EXPECT_THAT(reports_, ElementsAre(HasSubstr("could not be saved")));
    host("COMMIT");
    emptyFrame();
    EXPECT_EQ(committed(), "coins=400");
}

TEST_F(StoreTest, FilesThatCannotBeUsedAreSetAsideUnchanged) {
    // Long enough to fill several pages of 4096 bytes, so that half the file, or one page of it,
    // can be spoilt.
    open().save(Key<std::string>("long"), std::string(20'000, 'x'));
    const std::string whole = folder_.read("save.db");
    std::string foreign;
    {
        const TempFolder elsewhere;
        path_ = elsewhere / "other.db";
        host("CREATE TABLE scores(name, points); INSERT INTO scores VALUES('ada', 3)");
        host_.reset();
        foreign = elsewhere.read("other.db");
        path_ = folder_ / "save.db";
    }
    // In turn: noise, a file cut in half, one with its second page overwritten, an empty one, and
    // a valid database with an unrelated table. Each is kept under the next number.
    const std::pair<std::string, std::string> cases[] = {
        {"save.db.damaged", std::string(5000, '?')},
        {"save.db.damaged-2", whole.substr(0, whole.size() / 2)},
        {"save.db.damaged-3", std::string(whole).replace(4096, 4096, 4096, '\xff')},
        {"save.db.damaged-4", ""},
        {"save.db.damaged-5", foreign},
    };
    for (const auto& [keptAs, content] : cases) {
        SCOPED_TRACE(keptAs);
        folder_.write("save.db", content);
        Store game = open();
        EXPECT_EQ(game.setAsideAs(), folder_ / keptAs);
        game.save(kCoins, 500);
        EXPECT_EQ(committed(), "coins=500");
        host_.reset();
    }
    // Nothing is said: the game tells the player, in their language.
    EXPECT_THAT(reports_, IsEmpty());
    for (const auto& [keptAs, content] : cases) EXPECT_TRUE(folder_.read(keptAs) == content) << keptAs;
    EXPECT_EQ(open().setAsideAs(), "");
}

TEST_F(StoreTest, ANewFileIsMadeWholeOrNotAtAll) {
    // What a kill in the making of a file leaves behind.
    folder_.write("save.db.new", "");
    folder_.write("save.db.new-wal", std::string(100, '?'));
    Store game = open();
    EXPECT_EQ(game.setAsideAs(), "");
    game.save(kCoins, 500);
    EXPECT_EQ(committed(), "coins=500");
    // Leftovers don't count as a damaged save: nothing was set aside, and both are gone once the
    // file is made.
    EXPECT_FALSE(std::filesystem::exists(folder_ / "save.db.new"));
    EXPECT_FALSE(std::filesystem::exists(folder_ / "save.db.new-wal"));
}

TEST_F(StoreTest, WhatCanStillBeReadIsSalvagedFromAFileSetAside) {
    {
        Store game = open();
        game.set(kCoins, 500);
        game.save(Key<std::string>("long"), std::string(20'000, 'x'));
    }
    EXPECT_EQ(open().salvage(kCoins), std::nullopt) << "a whole file was set aside";
    const std::string whole = folder_.read("save.db");
    // The long value runs over later pages; the key's own page stays readable.
    folder_.write("save.db", std::string(whole).replace(3 * 4096, 4096, 4096, '\xff'));
    {
        Store game = open();
        ASSERT_NE(game.setAsideAs(), "");
        // Salvage reads the file set aside; the game's own values aren't filled from it, and a key
        // the old file lacked gives nullopt.
        EXPECT_EQ(game.salvage(kCoins), 500);
        EXPECT_EQ(game.salvage(kCars), std::nullopt);
        EXPECT_EQ(game.get(kCoins), 0) << "the new game starts empty";
    }
    folder_.write("save.db", std::string(5000, '?'));
    EXPECT_EQ(open().salvage(kCoins), std::nullopt);
}

TEST_F(StoreTest, ASecondGameIsRefusedByWhateverPathItComes) {
    Store first = open();
    // A link names the same file by another path, so the refusal must go by the file and not by
    // its name.
    std::filesystem::create_symlink(path_, folder_ / "link.db");
    for (const auto& path : {path_, folder_ / "link.db"}) {
        EXPECT_THAT([&] { Store second(path); },
                    ThrowsMessage<StoreError>(AllOf(HasSubstr(path), HasSubstr("already running"))));
    }
    // The refused stores must not have taken the first one's place behind store().
    store().save(kCoins, 500);
    EXPECT_EQ(committed(), "coins=500");
}

TEST_F(StoreTest, APathThatCannotBeOpenedIsAnErrorAndStaysPut) {
    // A directory can't be opened as a database; unlike a damaged file, it is reported by throwing
    // and is not moved.
    std::filesystem::create_directory(path_);
    EXPECT_THAT([&] { open(); }, ThrowsMessage<StoreError>(HasSubstr("save.db")));
    EXPECT_TRUE(std::filesystem::is_directory(path_));
}

}  // namespace
}  // namespace fennimore
