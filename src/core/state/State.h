// The whole saved state, for screens that touch many sides of it. Accessors take the item first and
// the stage last, read the store anew each time, and flush what they write.
#pragma once

#include "core/Globals.h"
#include "core/state/Absence.h"
#include "core/state/Achievements.h"
#include "core/state/Amounts.h"
#include "core/state/BoosterStock.h"
#include "core/state/Cars.h"
#include "core/state/Challenges.h"
#include "core/state/Configuration.h"
#include "core/state/Countdown.h"
#include "core/state/Counters.h"
#include "core/state/Days.h"
#include "core/state/Keys.h"
#include "core/state/Lanes.h"
#include "core/state/Lot.h"
#include "core/state/Progress.h"
#include "core/state/Terms.h"
#include "core/state/Wallet.h"
#include "engine/platform/Store.h"
