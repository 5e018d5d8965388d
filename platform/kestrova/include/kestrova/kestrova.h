// Umbrella header of the telephony core stand-in.
#pragma once

#include "kestrova/base.h"
#include "kestrova/call.h"
#include "kestrova/chat_message.h"
#include "kestrova/chat_room.h"
#include "kestrova/conference.h"
#include "kestrova/config.h"
#include "kestrova/core.h"
#include "kestrova/enums.h"
#include "kestrova/event_log.h"
#include "kestrova/factory.h"
#include "kestrova/friend.h"
#include "kestrova/logging.h"
#include "kestrova/magic_search.h"
#include "kestrova/recorder.h"
#include "kestrova/tunnel.h"
