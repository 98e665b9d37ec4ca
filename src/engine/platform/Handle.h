// Ownership of what a C library hands out: `Handle<sqlite3, sqlite3_close> database;`
#pragma once

#include <memory>

namespace fennimore {

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

template <class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

}  // namespace fennimore
