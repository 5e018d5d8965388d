/*
 * Turns live telephony objects into the plain values that the notifier's rules work on. An
 * incoming call or a batch of received messages is read at once, in the core thread, into strings,
 * flags and optionals, so judging them later needs no telephony object. Account rules are read the
 * same way for both, from the account that the To address belongs to. What cannot be copied as a
 * value, transferring the call or making a core object for a window, travels along as a function
 * holding a weak pointer.
 */
#include "NotifierValues.h"

#include "app/App.h"
#include "app/utils/Utils.h"
#include "core/call/CallCore.h"
#include "core/chat/ChatCore.h"
#include "model/account/AccountModel.h"
#include "model/setting/SettingsModel.h"
#include "model/tool/ToolModel.h"
#include "tool/thread/ThreadHandoff.h"

#include <kestrova/account.h>
#include <kestrova/address.h>
#include <kestrova/call.h>
#include <kestrova/chat_message.h>
#include <kestrova/chat_room.h>
#include <kestrova/conference.h>
#include <kestrova/content.h>
#include <kestrova/core.h>
#include <kestrova/factory.h>

namespace {
// What the window tells of a message's contents, in order, the parts of a multipart included.
void readContents(const std::list<std::shared_ptr<kestrova::Content>> &contents, Notifier::ReceivedMessage &read) {
	// Parts are read into the same result by recursion, so nested texts keep their place: text
	// "a", a multipart of text "b" and a file, then text "c" give the texts a, b, c and
	// hasFileTransfer true. The flags are only ever raised here, never cleared.
	for (const auto &content : contents) {
		if (!content) continue;
		if (content->isMultipart()) {
			readContents(content->getParts(), read);
			continue;
		}
		if (content->isText()) read.texts << Utils::coreStringToAppString(content->getUtf8Text());
		if (content->isFile() || content->isFileTransfer()) read.hasFileTransfer = true;
		if (content->isVoiceRecording()) read.isVoiceRecording = true;
		// The invitation's line is made from its first iCalendar content.
		if (content->isIcalendar() && !read.hasConferenceInvitation) {
			read.hasConferenceInvitation = true;
			read.invitationText = ToolModel::getMessageFromContent(content);
		}
	}
}
} // namespace

std::optional<Notifier::AccountRules> NotifierValues::accountRules(const std::shared_ptr<kestrova::Account> &account) {
	// No account must stay distinct from default rules, since a default AccountRules allows
	// notifications.
	if (!account) return std::nullopt;
	const auto model = Utils::makeQObject_ptr<AccountModel>(account);
	Notifier::AccountRules rules;
	rules.notificationsAllowed = model->getNotificationsAllowed();
	rules.forwardToVoiceMailInDndPresence = model->forwardToVoiceMailInDndPresence();
	rules.voicemailAddress = model->getVoicemailAddress();
	return rules;
}

Notifier::IncomingCall NotifierValues::incomingCall(const std::shared_ptr<kestrova::Call> &call) {
	Notifier::IncomingCall values;
	values.account = accountRules(ToolModel::findAccount(call->getToAddress()));
	const auto log = call->getCallLog();
	// The subject stays unset without a call log or conference info; being set at all is what
	// tells a meeting from a plain call.
	if (const auto meeting = log ? log->getConferenceInfo() : nullptr)
		values.conferenceSubject = Utils::coreStringToAppString(meeting->getSubject());
	values.remoteDisplayName = ToolModel::getPartyName(call->getRemoteAddress());
	values.remoteClaimedName = ToolModel::getClaimedName(call->getRemoteAddress());
	values.remoteAddress = ToolModel::uriOnly(call->getRemoteAddress());
	const auto settings = SettingsModel::getInstance();
	values.hideSipAddresses = settings && settings->getHideSipAddresses();
	// Both functions may outlive the call, and a shared pointer in them would keep it alive. Once
	// the call is gone, transferTo does nothing and createCallCore returns null.
	const std::weak_ptr<kestrova::Call> weakCall = call;
	values.transferTo = [weakCall](const QString &voicemailAddress) {
		const auto target = kestrova::Factory::get()->createAddress(Utils::appStringToCoreString(voicemailAddress));
		if (const auto current = weakCall.lock(); current && target) current->transferTo(target);
	};
	values.createCallCore = [weakCall]() -> QSharedPointer<CallCore> {
		const auto current = weakCall.lock();
		return current ? CallCore::create(current) : nullptr;
	};
	return values;
}

Notifier::ReceivedMessages
NotifierValues::receivedMessages(const std::shared_ptr<kestrova::ChatRoom> &room,
                                 const std::list<std::shared_ptr<kestrova::ChatMessage>> &messages) {
	Notifier::ReceivedMessages values;
	values.roomMuted = room && room->getMuted();
	values.roomId = room ? Utils::coreStringToAppString(room->getIdentifier()) : QString();
	for (const auto &message : messages) {
		Notifier::ReceivedMessage read;
		read.read = message->isRead();
		read.senderName = ToolModel::getDisplayName(message->getFromAddress());
		read.senderAddress = ToolModel::uriOnly(message->getFromAddress());
		// This assignment has to come before readContents, which can only raise the flag; placed
		// after it, it could overwrite a file found inside a multipart.
		read.hasFileTransfer = message->hasFileContent();
		readContents(message->getContents(), read);
		values.messages << read;
	}
	// front() is undefined on an empty list. Without messages, receiver stays unset and
	// senderIsCurrentAccount false.
	if (!messages.empty()) {
		const auto &first = messages.front();
		values.receiver = accountRules(ToolModel::findAccount(first->getToAddress()));
		const auto sender = ToolModel::findAccount(first->getFromAddress());
		const auto core = room ? room->getCore() : nullptr;
		const auto defaultAccount = core ? core->getDefaultAccount() : nullptr;
		const auto senderContact = sender ? sender->getContactAddress() : nullptr;
		const auto defaultContact = defaultAccount ? defaultAccount->getContactAddress() : nullptr;
		// A missing room, account or contact address leaves a null pointer in this chain and so
		// gives false; two unknown contacts never count as equal.
		values.senderIsCurrentAccount = senderContact && defaultContact && senderContact->weakEqual(defaultContact);
	}
	// Without settings, content display keeps its default of true and dndEnabled stays unset,
	// which is not the same as off.
	if (const auto settings = SettingsModel::getInstance()) {
		values.displayNotificationContent = settings->getDisplayNotificationContent();
		values.dndEnabled = settings->dndEnabled();
	}
	const std::weak_ptr<kestrova::ChatRoom> weakRoom = room;
	values.createChatCore = [weakRoom]() -> QSharedPointer<ChatCore> {
		const auto current = weakRoom.lock();
		if (!current) return nullptr;
		return ChatCore::create(current);
	};
	return values;
}
