// The waiting events as the telephony core and the settings model count them: the core's missed
// calls and unread messages of its accounts' rooms, and whether chat is enabled. Reads the
// process-wide driver at each call, so it follows a restarted core. Core thread.
#pragma once

#include "app/event-count/EventCountSource.h"

class CoreEventCountSource : public EventCountSource {
public:
	int getMissedCallsCount() const override;
	int getUnreadChatMessageCount() const override;
	bool getStandardChatEnabled() const override;
	bool getSecureChatEnabled() const override;
};
