// What the notifier's rules need of a call or of received messages, read in the core thread
// where the telephony objects live; the notifier takes it over as plain values.
#pragma once

#include "app/notifier/Notifier.h"

#include <list>
#include <memory>
#include <optional>

namespace kestrova {
class Account;
class Call;
class ChatMessage;
class ChatRoom;
} // namespace kestrova

class NotifierValues {
public:
	// Core thread.
	static std::optional<Notifier::AccountRules> accountRules(const std::shared_ptr<kestrova::Account> &account);
	static Notifier::IncomingCall incomingCall(const std::shared_ptr<kestrova::Call> &call);
	static Notifier::ReceivedMessages
	receivedMessages(const std::shared_ptr<kestrova::ChatRoom> &room,
	                 const std::list<std::shared_ptr<kestrova::ChatMessage>> &messages);
};
