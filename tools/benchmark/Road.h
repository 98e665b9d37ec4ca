// The main road as a player drives it: the splash, the title, Play, the lot, the shop opened and closed,
// the back key to the title and Play again, every frame drawn and its GL work finished.
#pragma once

namespace fennimore {

/// Prints the longest frame, with where it came, beside the median and the 99th percentile.
void measureRoad();

}  // namespace fennimore
