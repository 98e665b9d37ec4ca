#include "engine/platform/Store.h"

#include <sys/file.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <utility>

#include "engine/platform/Handle.h"
#include "engine/platform/Log.h"
#include "engine/platform/SaveFile.h"

namespace fennimore {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Cause = SaveFile::Error::Cause;
using FileLock = Handle<std::FILE, std::fclose>;

// How long a commit waits for another writer. A frame has a next one to try again in; the step into
// the background may be the last thing the process does.
constexpr auto kFramePatience = 2ms;
constexpr auto kLastChancePatience = 1000ms;
/// A writer that has been in the way for so many frames is worth telling the player about.
constexpr int kMostDelays = 300;

/// The lock is on a file of its own, since closing any descriptor of the database would drop SQLite's
/// locks. The system releases it however the process ends.
FileLock lockSave(const std::string& path) {
    FileLock lock(std::fopen((path + ".lock").c_str(), "ae"));
    if (!lock) throw std::runtime_error(std::strerror(errno));
    if (flock(fileno(lock.get()), LOCK_EX | LOCK_NB) != 0) {
        throw std::runtime_error(errno == EWOULDBLOCK ? "another game is already running on it"
                                                      : std::strerror(errno));
    }
    return lock;
}

/// Moves a save and its log to the first free name, which it returns.
std::string setAside(const std::string& path) {
    std::string name = path + ".damaged";
    for (int n = 2; fs::exists(name); ++n) name = fmt::format("{}.damaged-{}", path, n);
    for (const char* suffix : {"-wal", "-shm", ""}) {
        if (fs::exists(path + suffix)) fs::rename(path + suffix, name + suffix);
    }
    return name;
}

/// Made under another name and moved into place whole, since an empty file left by a kill would be
/// taken for one cut to nothing.
void create(const std::string& path) {
    const std::string fresh = path + ".new";
    for (const char* suffix : {"-wal", "-shm", "-journal", ""}) fs::remove(fresh + suffix);
    {
        const SaveFile made(fresh);  // closed before the move, which folds its log into it
    }
    fs::rename(fresh, path);
}

}  // namespace

struct Store::State {
    Reporter reporter;
    std::string path;
    FileLock lock;
    std::optional<SaveFile> file;
    std::string setAsideAs;

    SaveFile::Values values;
    std::set<std::string> unsaved;
    std::function<void()> upkeep;
    std::string lookupName;  // kept, so that a read allocates nothing
    int openGroups = 0;
    int delays = 0;
    bool commitDue = false;
    bool readsFail = false;
    bool commitsFail = false;

    void open(const std::string& givenPath) {
        path = fs::weakly_canonical(fs::absolute(givenPath));  // one lock, by whatever link it is reached
        fs::create_directories(fs::path(path).parent_path());
        lock = lockSave(path);
        if (!fs::exists(path)) create(path);
        try {
            values = file.emplace(path).read();
        } catch (const SaveFile::Error& error) {
            if (error.cause != Cause::Damaged) throw;
            file.reset();
            setAsideAs = setAside(path);
            create(path);
            values = file.emplace(path).read();
            logError("The saved game {} cannot be used ({}). It was kept as {}, and a new game begins.", path,
                     error.what(), setAsideAs);
        }
    }

    void beginGroup() {
        if (openGroups++ == 0) refresh();
    }

    void endGroup(std::chrono::milliseconds patience) {
        if (--openGroups == 0) commit(patience);
    }

    void refresh() {
        try {
            if (!file->hasChanged()) return;
            auto fresh = file->read();
            for (const auto& name : unsaved) fresh[name] = values.at(name);
            values = std::move(fresh);
            readsFail = false;
        } catch (const SaveFile::Error& error) {
            if (!std::exchange(readsFail, true)) logWarning("Cannot read {}: {}", path, error.what());
        }
    }

    void commit(std::chrono::milliseconds patience) {
        if (!commitDue) return;
        try {
            file->write(values, unsaved, patience);
            unsaved.clear();
            commitDue = false;
            delays = 0;
            if (std::exchange(commitsFail, false)) logInfo("Saving to {} works again", path);
        } catch (const SaveFile::Error& error) {
            const bool onlyDelayed =
                error.cause == Cause::Busy && patience == kFramePatience && ++delays < kMostDelays;
            if (onlyDelayed || std::exchange(commitsFail, true)) return;
            // The reason is for the log; the player is told in plain words.
            logError("Progress could not be saved to {}: {}", path, error.what());
            if (reporter) reporter("Your progress could not be saved just now. The game will keep trying.");
        }
    }
};

Store::Store(const std::string& path, Reporter reporter) : state_(std::make_unique<State>()) {
    state_->reporter = std::move(reporter);
    try {
        state_->open(path);
    } catch (const std::runtime_error& error) {
        throw StoreError(fmt::format("Cannot open the saved game {}: {}.", path, error.what()));
    }
}

Store::~Store() {
    state_->reporter = nullptr;  // whoever listened may be gone by now
    if (state_->openGroups == 0) state_->commit(kLastChancePatience);
}

const std::string& Store::setAsideAs() const {
    return state_->setAsideAs;
}

std::optional<StoredValue> Store::salvageValue(const KeyName& key) const {
    if (state_->setAsideAs.empty()) return std::nullopt;
    key.spell(state_->lookupName);
    return SaveFile::salvage(state_->setAsideAs, state_->lookupName);
}

const StoredValue* Store::find(const KeyName& key) const {
    key.spell(state_->lookupName);
    const auto found = state_->values.find(state_->lookupName);
    return found != state_->values.end() ? &found->second : nullptr;
}

std::vector<std::string> Store::names() const {
    std::vector<std::string> names;
    names.reserve(state_->values.size());
    for (const auto& [name, value] : state_->values) names.push_back(name);
    return names;
}

void Store::put(const KeyName& key, StoredValue value) {
    key.spell(state_->lookupName);
    state_->values.insert_or_assign(state_->lookupName, std::move(value));
    state_->unsaved.insert(state_->lookupName);
}

void Store::flush() {
    state_->commitDue = !state_->unsaved.empty();
    if (state_->openGroups == 0) state_->commit(kLastChancePatience);
}

void Store::beginFrame() {
    state_->beginGroup();
    if (state_->upkeep) state_->upkeep();
}

void Store::keepUpToDate(std::function<void()> step) {
    state_->upkeep = std::move(step);
    const Transaction now;
    state_->upkeep();
}

void Store::endFrame() {
    state_->endGroup(kFramePatience);
}

Store::Transaction::Transaction() {
    store().state_->beginGroup();
}

Store::Transaction::~Transaction() {
    store().state_->endGroup(kLastChancePatience);
}

}  // namespace fennimore
