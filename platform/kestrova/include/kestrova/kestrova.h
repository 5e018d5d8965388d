// Umbrella header of the telephony core stand-in.
#pragma once

#include "kestrova/base.h"
#include "kestrova/content.h"
#include "kestrova/core.h"
#include "kestrova/enums.h"
#include "kestrova/factory.h"
