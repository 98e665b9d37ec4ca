// The whole game in a desktop window, from the launch to the last save.
#pragma once

#include <string>

namespace fennimore {

class AppDelegate;

/// Needs a `Host`. False when the launch failed; throws when there is no display or no usable save.
bool playInWindow(AppDelegate& app, const std::string& assetRoot, const std::string& saveFile);

}  // namespace fennimore
