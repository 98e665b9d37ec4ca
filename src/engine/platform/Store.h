// The saved state: typed values by key. Reads come from memory, and all that a frame flushes reaches
// the file as one transaction, so a kill at any instant leaves the state of a whole frame.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Service.h"
#include "engine/platform/Key.h"
#include "engine/platform/StoredValue.h"

namespace fennimore {

/// The save cannot be used at all; the message names the file and is fit for the player.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Store : public Service<Store> {
public:
    /// Hears of trouble that the player should know of. It is logged in any case.
    using Reporter = std::function<void(const std::string& message)>;

    /// Creates the file and its folder when missing, and sets aside a file that is damaged, empty or
    /// holds no saved game, to begin anew. Throws StoreError when the file cannot be opened or another
    /// game has it open.
    explicit Store(const std::string& path, Reporter reporter = {});
    ~Store();

    /// Where the file that could not be used was kept, empty when it was whole or new. Telling the player
    /// is left to the game, which knows their language.
    const std::string& setAsideAs() const;

    /// A value from the file that was set aside, where it can still be read.
    template <class T>
    std::optional<T> salvage(const Key<T>& key) const {
        const std::optional<StoredValue> value = salvageValue(key);
        return value ? std::optional<T>(decodeValue<T>(*value)) : std::nullopt;
    }

    /// An absent key reads as false, 0 or empty.
    template <class T>
    T get(const Key<T>& key) const {
        const StoredValue* value = find(key);
        return value ? decodeValue<T>(*value) : T{};
    }

    /// Readable at once, saved by the next flush.
    template <class T>
    void set(const Key<T>& key, const std::type_identity_t<T>& value) {
        put(key, encodeValue<T>(value));
    }

    /// Commits what was set: at the end of the frame or Transaction, or at once outside of both.
    void flush();

    template <class T>
    void save(const Key<T>& key, const std::type_identity_t<T>& value) {
        set(key, value);
        flush();
    }

    bool contains(const KeyName& key) const { return find(key) != nullptr; }
    /// The keys of all that it holds, in no order.
    std::vector<std::string> names() const;
    /// Any value as text: "true" or "false", every digit of a number, empty when absent.
    std::string text(std::string_view name) const { return get(Key<std::string>(name)); }

    /// Picks up what other connections have written, then runs the step that keeps the saved state
    /// up to date.
    void beginFrame();
    /// For what must hold of the saved state before any frame, touch or key reads it, such as what the
    /// date alone decides. It runs now, and at the start of each of them.
    void keepUpToDate(std::function<void()> step);
    /// Commits what was flushed. A commit that failed is tried again here.
    void endFrame();

    /// Groups flushes outside a frame as a frame does. Transactions nest, also within a frame.
    class Transaction {
    public:
        Transaction();
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
    };

private:
    const StoredValue* find(const KeyName& key) const;
    std::optional<StoredValue> salvageValue(const KeyName& key) const;
    void put(const KeyName& key, StoredValue value);

    struct State;
    std::unique_ptr<State> state_;
};

inline Store& store() {
    return Store::current();
}

}  // namespace fennimore
