// Where the waiting events are counted: the telephony core's missed calls and unread chat
// messages, and whether chat is enabled. Read in the core thread only.
#pragma once

class EventCountSource {
public:
	virtual ~EventCountSource() = default;
	virtual int getMissedCallsCount() const = 0;
	virtual int getUnreadChatMessageCount() const = 0;
	virtual bool getStandardChatEnabled() const = 0;
	virtual bool getSecureChatEnabled() const = 0;
};
