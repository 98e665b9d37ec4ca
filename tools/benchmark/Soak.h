#pragma once

namespace fennimore {

/// Prints the growth of memory over hours of a game left idle in the lot, hour by hour.
void measureSoak();

}  // namespace fennimore
