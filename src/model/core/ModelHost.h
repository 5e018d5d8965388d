// What the core-thread models hand over to the application's user interface: the desktop
// notifications of calls and messages, the presence that follows calls, the view of an
// auto-answered call and spoken announcements. The application installs itself when it starts
// and takes itself out as it goes; null before, after, and in a process without one.
#pragma once

#include "tool/HostSlot.h"

#include <QString>
#include <list>
#include <memory>

namespace kestrova {
class Call;
class ChatMessage;
class ChatRoom;
} // namespace kestrova

class ModelHost : public HostSlot<ModelHost> {
public:
	virtual ~ModelHost() = default;

	// Core thread: an incoming call to ring for, messages received in a room.
	virtual void notifyIncomingCall(const std::shared_ptr<kestrova::Call> &call) = 0;
	virtual void notifyReceivedMessages(const std::shared_ptr<kestrova::ChatRoom> &room,
	                                    const std::list<std::shared_ptr<kestrova::ChatMessage>> &messages) = 0;
	// UI thread: every account publishes Busy while a call exists, Online otherwise.
	virtual void publishCallPresence(int callCount) = 0;
	// UI thread: shows the calls window on a call answered without the user, once it is listed.
	virtual void openAutoAnsweredCallView(const QString &callId) = 0;
	// UI thread: a message read out to assistive technologies.
	virtual void announceMessage(const QString &message) = 0;
};
