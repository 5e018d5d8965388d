// Umbrella header of the telephony core stand-in.
#pragma once

#include "kestrova/address.h"
#include "kestrova/base.h"
#include "kestrova/chat_room.h"
#include "kestrova/config.h"
#include "kestrova/content.h"
#include "kestrova/core.h"
#include "kestrova/enums.h"
#include "kestrova/factory.h"
#include "kestrova/friend.h"
#include "kestrova/participant.h"
