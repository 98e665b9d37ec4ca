// The way back to the title and the switches between stages, in a real window on a virtual display.
#pragma once

namespace fennimore {

/// Prints the longest frame of each way, and the median and 99th percentile of the frames after the
/// splash; on standard error, every frame over 33 ms with the named work that ran long in it.
void measureWays();

}  // namespace fennimore
