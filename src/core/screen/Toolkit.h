// What nearly every screen's source file needs.
#pragma once

#include <fmt/core.h>

#include "core/Globals.h"
#include "core/Text.h"
#include "core/screen/Factories.h"
#include "core/screen/Hosts.h"
#include "core/screen/Screen.h"
#include "core/screen/effects/Effects.h"
#include "core/screen/effects/Sounds.h"
#include "core/state/State.h"
#include "engine/actions/Actions.h"
