/*
 * Reads, changes and saves whole numbers, stopping at the ends of `int`. The functions that take a
 * name build a key from it for the call and share `increase` and `decrease` with the catalogued
 * counters.
 */
#include "core/state/Counters.h"

#include <algorithm>

#include "core/state/Amounts.h"

namespace fennimore {
namespace {

std::string numberedName(std::string_view name, int number) {
    // "abc" with 3 gives "abc3"; with 0 it stays "abc", the key that the functions without a
    // number use.
    return std::string(name) + (number != 0 ? std::to_string(number) : "");
}

}  // namespace

int readWithin(const Key<int>& key, int least, int most) {
    return std::clamp(store().get(key), least, most);
}

void increase(const Key<int>& key, int amount) {
    store().save(key, saturatingAdd(store().get(key), amount));
}

void decrease(const Key<int>& key, int amount) {
    store().save(key, saturatingSubtract(store().get(key), amount));
}

int GETValueOfUserDef(std::string_view name, int number) {
    return GetValueForKey(numberedName(name, number));
}

void INCValueOfUserDef(std::string_view name, int amount, int number) {
    increase(Key<int>(numberedName(name, number)), amount);
}

int GetValueForKey(std::string_view name) {
    return store().get(Key<int>(name));
}

void IncrementItem(std::string_view name) {
    increase(Key<int>(name));
}

void DecrementItem(std::string_view name) {
    decrease(Key<int>(name));
}

}  // namespace fennimore
