// The event bus: the core's callbacks as the driver's signals, with the few rules the driver
// applies on the way (default account, missed calls, configuring status, message gating, friend
// lists). The incoming-call policy and the authentication requests have files of their own.
#include "CoreModel.h"

#include "ModelHost.h"
#include "model/account/AccountModel.h"
#include "model/setting/SettingsModel.h"
#include "model/tool/ToolModel.h"
#include "tool/UtilsBase.h"

#include <QDebug>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <kestrova/account.h>
#include <kestrova/chat_message.h>
#include <kestrova/friend.h>

namespace {
constexpr int FriendListAnnounceDelayMs = 500;

// With the chat feature off, nothing of the chat reaches the program.
bool chatDisabled() {
	const auto settings = SettingsModel::getInstance();
	return settings && settings->getDisableChatFeature();
}

bool registered(const std::shared_ptr<kestrova::Account> &account) {
	return account && account->getState() == kestrova::RegistrationState::Ok;
}

void notifyMessages(const std::shared_ptr<kestrova::ChatRoom> &room,
                    const std::list<std::shared_ptr<kestrova::ChatMessage>> &messages) {
	if (ModelHost *host = ModelHost::get()) host->notifyReceivedMessages(room, messages);
}
} // namespace

// Accounts ------------------------------------------------------------------------------------

void CoreModel::onAccountAdded(const CorePtr &core, const std::shared_ptr<kestrova::Account> &account) {
	emit accountAdded(core, account);
}

void CoreModel::onAccountRemoved(const CorePtr &core, const std::shared_ptr<kestrova::Account> &account) {
	// Calls go on leaving through an account of the user's own while one is left; the service's
	// line takes the default only when nothing else remains.
	if (!core->getDefaultAccount()) {
		const auto accounts = core->getAccountList();
		const auto own = std::find_if(accounts.cbegin(), accounts.cend(), [](const auto &candidate) {
			return !AccountModel::isMarkedServiceLine(*candidate);
		});
		if (own != accounts.cend()) core->setDefaultAccount(*own);
		else if (!accounts.empty()) core->setDefaultAccount(accounts.front());
	}
	emit accountRemoved(core, account);
}

void CoreModel::onAccountRegistrationStateChanged(const CorePtr &core,
                                                  const std::shared_ptr<kestrova::Account> &account,
                                                  kestrova::RegistrationState state, const std::string &message) {
	emit accountRegistrationStateChanged(core, account, state, message);
}

void CoreModel::onDefaultAccountChanged(const CorePtr &core, const std::shared_ptr<kestrova::Account> &account) {
	emit defaultAccountChanged(core, account);
}

// Calls ---------------------------------------------------------------------------------------

void CoreModel::onCallEncryptionChanged(const CorePtr &core, const std::shared_ptr<kestrova::Call> &call, bool on,
                                        const std::string &authenticationToken) {
	emit callEncryptionChanged(core, call, on, authenticationToken);
}

void CoreModel::onCallLogUpdated(const CorePtr &core, const std::shared_ptr<kestrova::CallLog> &callLog) {
	if (callLog->getStatus() == kestrova::Call::Status::Missed) emit unreadNotificationsChanged();
	emit callLogUpdated(core, callLog);
}

void CoreModel::onCallStatsUpdated(const CorePtr &core, const std::shared_ptr<kestrova::Call> &call,
                                   const std::shared_ptr<const kestrova::CallStats> &stats) {
	emit callStatsUpdated(core, call, stats);
}

void CoreModel::onCallCreated(const CorePtr &, const std::shared_ptr<kestrova::Call> &call) {
	emit callCreated(call);
}

void CoreModel::onDtmfReceived(const CorePtr &lc, const std::shared_ptr<kestrova::Call> &call, int dtmf) {
	emit dtmfReceived(lc, call, dtmf);
}

void CoreModel::onFirstCallStarted(const CorePtr &) {
	emit firstCallStarted();
}

void CoreModel::onLastCallEnded(const CorePtr &) {
	emit lastCallEnded();
}

void CoreModel::onTransferStateChanged(const CorePtr &core, const std::shared_ptr<kestrova::Call> &call,
                                       kestrova::Call::State state) {
	emit transferStateChanged(core, call, state);
}

// Chat ----------------------------------------------------------------------------------------

void CoreModel::onChatRoomRead(const CorePtr &core, const std::shared_ptr<kestrova::ChatRoom> &chatRoom) {
	emit chatRoomRead(core, chatRoom);
}

void CoreModel::onChatRoomStateChanged(const CorePtr &core, const std::shared_ptr<kestrova::ChatRoom> &chatRoom,
                                       kestrova::ChatRoom::State state) {
	emit chatRoomStateChanged(core, chatRoom, state);
}

void CoreModel::onIsComposingReceived(const CorePtr &core, const std::shared_ptr<kestrova::ChatRoom> &room) {
	emit isComposingReceived(core, room);
}

void CoreModel::onMessageReceived(const CorePtr &core, const std::shared_ptr<kestrova::ChatRoom> &room,
                                  const std::shared_ptr<kestrova::ChatMessage> &message) {
	if (chatDisabled()) return;
	if (!registered(ToolModel::findAccount(message->getToAddress()))) {
		qInfo().noquote() << log().arg("Account not registered, do not display message notification.");
		return;
	}
	if (message->isOutgoing()) return;
	emit unreadNotificationsChanged();
	notifyMessages(room, {message});
	emit messageReceived(core, room, message);
}

void CoreModel::onMessagesReceived(const CorePtr &core, const std::shared_ptr<kestrova::ChatRoom> &room,
                                   const std::list<std::shared_ptr<kestrova::ChatMessage>> &messages) {
	if (chatDisabled()) return;
	std::list<std::shared_ptr<kestrova::ChatMessage>> incoming;
	for (const auto &message : messages)
		if (!message->isOutgoing()) incoming.push_back(message);
	if (!incoming.empty()) {
		if (!registered(ToolModel::findAccount(incoming.front()->getToAddress()))) {
			qInfo().noquote() << log().arg("Account not registered, do not display messages notification.");
			return;
		}
		emit unreadNotificationsChanged();
		emit messagesReceived(core, room, incoming);
	}
	notifyMessages(room, incoming);
}

void CoreModel::onNewMessageReaction(const CorePtr &core, const std::shared_ptr<kestrova::ChatRoom> &chatRoom,
                                     const std::shared_ptr<kestrova::ChatMessage> &message,
                                     const std::shared_ptr<const kestrova::ChatMessageReaction> &reaction) {
	if (!chatDisabled()) emit newMessageReaction(core, chatRoom, message, reaction);
}

void CoreModel::onReactionRemoved(const CorePtr &core, const std::shared_ptr<kestrova::ChatRoom> &chatRoom,
                                  const std::shared_ptr<kestrova::ChatMessage> &message,
                                  const std::shared_ptr<const kestrova::Address> &address) {
	if (!chatDisabled()) emit reactionRemoved(core, chatRoom, message, address);
}

// Conferences ---------------------------------------------------------------------------------

void CoreModel::onConferenceInfoReceived(const CorePtr &core,
                                         const std::shared_ptr<const kestrova::ConferenceInfo> &conferenceInfo) {
	emit conferenceInfoReceived(core, conferenceInfo);
}

void CoreModel::onConferenceStateChanged(const CorePtr &core, const std::shared_ptr<kestrova::Conference> &conference,
                                         kestrova::Conference::State state) {
	emit conferenceStateChanged(core, conference, state);
}

// Core and logs -------------------------------------------------------------------------------

void CoreModel::onConfiguringStatus(const CorePtr &core, kestrova::ConfiguringState status,
                                    const std::string &message) {
	mConfigStatus = status;
	mConfigMessage = UtilsBase::coreStringToAppString(message);
	emit configuringStatus(core, status, message);
}

void CoreModel::onEcCalibrationResult(const CorePtr &core, kestrova::EcCalibratorStatus status, int delayMs) {
	emit ecCalibrationResult(core, status, delayMs);
}

void CoreModel::onGlobalStateChanged(const CorePtr &core, kestrova::GlobalState state, const std::string &message) {
	emit globalStateChanged(core, state, message);
}

void CoreModel::onLogCollectionUploadStateChanged(const CorePtr &core, kestrova::Core::LogCollectionUploadState state,
                                                  const std::string &info) {
	emit logCollectionUploadStateChanged(core, state, info);
}

void CoreModel::onLogCollectionUploadProgressIndication(const CorePtr &lc, size_t offset, size_t total) {
	emit logCollectionUploadProgressIndication(lc, offset, total);
}

void CoreModel::onQrcodeFound(const CorePtr &core, const std::string &result) {
	emit qrcodeFound(core, result);
}

void CoreModel::onVersionUpdateCheckResultReceived(const CorePtr &core, kestrova::VersionUpdateCheckResult result,
                                                   const std::string &version, const std::string &url) {
	emit versionUpdateCheckResultReceived(core, result, version, url, mCheckVersionRequestedByUser);
}

// Contacts and presence -----------------------------------------------------------------------

void CoreModel::onNotifyPresenceReceivedForUriOrTel(
    const CorePtr &core, const std::shared_ptr<kestrova::Friend> &contact, const std::string &uriOrTel,
    const std::shared_ptr<const kestrova::PresenceModel> &presenceModel) {
	emit notifyPresenceReceivedForUriOrTel(core, contact, uriOrTel, presenceModel);
}

void CoreModel::onNotifyPresenceReceived(const CorePtr &core, const std::shared_ptr<kestrova::Friend> &contact) {
	emit notifyPresenceReceived(core, contact);
}

void CoreModel::onFriendListRemoved(const CorePtr &core, const std::shared_ptr<kestrova::FriendList> &friendList) {
	announceFriendList(core, friendList, false);
}

void CoreModel::onFriendListCreated(const CorePtr &core, const std::shared_ptr<kestrova::FriendList> &friendList) {
	announceFriendList(core, friendList, true);
}

void CoreModel::announceFriendList(const CorePtr &core, const std::shared_ptr<kestrova::FriendList> &friendList,
                                   bool created) {
	// Precise: the announcement must not come before its time.
	QTimer::singleShot(FriendListAnnounceDelayMs, Qt::PreciseTimer, this, [this, core, friendList, created] {
		if (created)
			emit friendListCreated(core, friendList);
		else
			emit friendListRemoved(core, friendList);
		for (const auto &contact : friendList->getFriends()) {
			if (created)
				emit friendCreated(contact);
			else
				emit friendRemoved(contact);
		}
	});
}

// Devices -------------------------------------------------------------------------------------

void CoreModel::onAudioDevicesListUpdated(const CorePtr &core) {
	emit audioDevicesListUpdated(core);
}

void CoreModel::onAudioDeviceChanged(const CorePtr &core, const std::shared_ptr<kestrova::AudioDevice> &device) {
	emit audioDeviceChanged(core, device);
}

// Files of the data folder ----------------------------------------------------------------------

namespace {
// The sentence for a store not read, for what made it fail: %1 is the path of the file as it is kept.
QString storeNotReadText(kestrova::StoreKind store, kestrova::StoreReadFault fault, bool setAside) {
	using Fault = kestrova::StoreReadFault;
	switch (store) {
	case kestrova::StoreKind::Contacts:
		//: "Your contacts could not be read; they were kept in %1." (%1: the file they were set aside as)
		if (setAside) return CoreModel::tr("store_contacts_set_aside");
		//: "Your contacts could not be read: %1 is damaged, and it could not be set aside because its
		//: folder cannot be written. It was left as it is, and changes to your contacts are not kept
		//: until Orvelle starts again."
		if (fault == Fault::Damaged) return CoreModel::tr("store_contacts_damaged_left");
		//: "Your contacts could not be read: %1 is not a file (a folder or a device has its name). It was
		//: left as it is, and changes to your contacts are not kept until Orvelle starts again."
		if (fault == Fault::NotAFile) return CoreModel::tr("store_contacts_not_a_file");
		//: "Your contacts could not be read: %1 is a link to another file, which Orvelle neither reads nor
		//: writes. It was left as it is, and changes to your contacts are not kept until Orvelle starts again."
		if (fault == Fault::Link) return CoreModel::tr("store_contacts_link");
		//: "Your contacts could not be read: %1 is in use or cannot be read now. It was left as it is, and
		//: changes to your contacts are not kept until Orvelle starts again."
		return CoreModel::tr("store_contacts_left");
	case kestrova::StoreKind::CallHistory:
		//: "Your call history could not be read; it was kept in %1."
		if (setAside) return CoreModel::tr("store_call_history_set_aside");
		//: "Your call history could not be read: %1 is damaged, and it could not be set aside because its
		//: folder cannot be written. It was left as it is, and new calls are not kept in it until Orvelle
		//: starts again."
		if (fault == Fault::Damaged) return CoreModel::tr("store_call_history_damaged_left");
		//: "Your call history could not be read: %1 is not a file (a folder or a device has its name). It
		//: was left as it is, and new calls are not kept in it until Orvelle starts again."
		if (fault == Fault::NotAFile) return CoreModel::tr("store_call_history_not_a_file");
		//: "Your call history could not be read: %1 is a link to another file, which Orvelle neither reads
		//: nor writes. It was left as it is, and new calls are not kept in it until Orvelle starts again."
		if (fault == Fault::Link) return CoreModel::tr("store_call_history_link");
		//: "Your call history could not be read: %1 is in use or cannot be read now. It was left as it is,
		//: and new calls are not kept in it until Orvelle starts again."
		return CoreModel::tr("store_call_history_left");
	case kestrova::StoreKind::ChatRooms:
		//: "Your conversations could not be read; they were kept in %1."
		if (setAside) return CoreModel::tr("store_conversations_set_aside");
		//: "Your conversations could not be read: %1 is damaged, and it could not be set aside because
		//: its folder cannot be written. It was left as it is, and new messages are not kept in it until
		//: Orvelle starts again."
		if (fault == Fault::Damaged) return CoreModel::tr("store_conversations_damaged_left");
		//: "Your conversations could not be read: %1 is not a file (a folder or a device has its name). It
		//: was left as it is, and new messages are not kept in it until Orvelle starts again."
		if (fault == Fault::NotAFile) return CoreModel::tr("store_conversations_not_a_file");
		//: "Your conversations could not be read: %1 is a link to another file, which Orvelle neither reads
		//: nor writes. It was left as it is, and new messages are not kept in it until Orvelle starts again."
		if (fault == Fault::Link) return CoreModel::tr("store_conversations_link");
		//: "Your conversations could not be read: %1 is in use or cannot be read now. It was left as it
		//: is, and new messages are not kept in it until Orvelle starts again."
		return CoreModel::tr("store_conversations_left");
	case kestrova::StoreKind::Configuration:
		//: "Your settings and accounts could not be read: %1 is not a file (a folder or a device has its
		//: name). It was left as it is, and changes to your settings and accounts are not kept until
		//: Orvelle starts again."
		if (fault == Fault::NotAFile) return CoreModel::tr("store_configuration_not_a_file");
		//: "Your settings and accounts could not be read: %1 cannot be read. It was left as it is, and
		//: changes to your settings and accounts are not kept until Orvelle starts again."
		return CoreModel::tr("store_configuration_left");
	case kestrova::StoreKind::Meetings:
		break;
	}
	//: "Your meetings could not be read; they were kept in %1."
	if (setAside) return CoreModel::tr("store_meetings_set_aside");
	//: "Your meetings could not be read: %1 is damaged, and it could not be set aside because its folder
	//: cannot be written. It was left as it is, and changes to your meetings are not kept until Orvelle
	//: starts again."
	if (fault == Fault::Damaged) return CoreModel::tr("store_meetings_damaged_left");
	//: "Your meetings could not be read: %1 is not a file (a folder or a device has its name). It was left
	//: as it is, and changes to your meetings are not kept until Orvelle starts again."
	if (fault == Fault::NotAFile) return CoreModel::tr("store_meetings_not_a_file");
	//: "Your meetings could not be read: %1 is a link to another file, which Orvelle neither reads nor
	//: writes. It was left as it is, and changes to your meetings are not kept until Orvelle starts again."
	if (fault == Fault::Link) return CoreModel::tr("store_meetings_link");
	//: "Your meetings could not be read: %1 is in use or cannot be read now. It was left as it is, and
	//: changes to your meetings are not kept until Orvelle starts again."
	return CoreModel::tr("store_meetings_left");
}
} // namespace

void CoreModel::onStoreReadFailed(const CorePtr &, kestrova::StoreKind store, const std::string &file,
                                  const std::string &keptAs, kestrova::StoreReadFault fault) {
	const bool setAside = !keptAs.empty();
	const QString name = UtilsBase::coreStringToAppString(setAside ? keptAs : file);
	qWarning().noquote() << log()
	                            .arg("%1 could not be read at the start%2")
	                            .arg(UtilsBase::coreStringToAppString(file),
	                                 setAside ? QStringLiteral(": set aside as ") + name : QString());
	emit storeNotRead(storeNotReadText(store, fault, setAside).arg(name));
}

namespace {
// The sentence for a store that could not be written: %1 is its path; none for the configuration,
// whose writes answer their callers.
QString storeNotWrittenText(kestrova::StoreKind store) {
	switch (store) {
	case kestrova::StoreKind::Contacts:
		//: "Your contacts could not be saved: %1 cannot be written (is the disk full?). Changes to your
		//: contacts are kept only until Orvelle closes."
		return CoreModel::tr("store_contacts_not_written");
	case kestrova::StoreKind::CallHistory:
		//: "Your call history could not be saved: %1 cannot be written (is the disk full?). New calls are
		//: kept in it only until Orvelle closes."
		return CoreModel::tr("store_call_history_not_written");
	case kestrova::StoreKind::ChatRooms:
		//: "Your conversations could not be saved: %1 cannot be written (is the disk full?). New messages
		//: are kept only until Orvelle closes."
		return CoreModel::tr("store_conversations_not_written");
	case kestrova::StoreKind::Configuration:
		return QString();
	case kestrova::StoreKind::Meetings:
		break;
	}
	//: "Your meetings could not be saved: %1 cannot be written (is the disk full?). Changes to your
	//: meetings are kept only until Orvelle closes."
	return CoreModel::tr("store_meetings_not_written");
}
} // namespace

void CoreModel::onStoreWriteFailed(const CorePtr &, kestrova::StoreKind store, const std::string &file) {
	const QString text = storeNotWrittenText(store);
	if (!text.isEmpty()) emit storeNotWritten(text.arg(UtilsBase::coreStringToAppString(file)));
}
