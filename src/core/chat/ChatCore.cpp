/*
 * Takes a snapshot of a room in the core thread, then serves and updates it in the UI thread. The
 * constructor reads the room and create() joins the bridges before the object moves; after that
 * the static functions here read the room in the core thread and touch no member. updateInfo()
 * shows the way back: it works out a title there and posts it through the bridge to the setters,
 * which emit the signals for QML. Two signals also feed the mirror itself: a zero unread count
 * requests mark-as-read, and a new participant list renews the secured flag.
 */
#include "ChatCore.h"

#include "core/chat/event/EventLogCore.h"
#include "core/chat/message/ChatMessageCore.h"
#include "core/chat/message/ChatMessageGui.h"
#include "core/chat/message/content/ChatMessageContentCore.h"
#include "core/participant/ParticipantCore.h"
#include "core/participant/ParticipantGui.h"
#include "model/chat/ChatMessageModel.h"
#include "model/chat/ChatModel.h"
#include "model/core/CoreModel.h"
#include "model/tool/ToolModel.h"
#include "tool/UtilsBase.h"
#include "tool/ValueChange.h"
#include "tool/thread/Thread.h"

#include <QCoreApplication>
#include <QDebug>
#include <QQmlEngine>
#include <kestrova/account.h>
#include <kestrova/address.h>
#include <kestrova/chat_room.h>
#include <kestrova/participant.h>

DEFINE_ABSTRACT_OBJECT(ChatCore)

QSharedPointer<ChatCore> ChatCore::create(const RoomPtr &chatRoom) {
	// The last reference may be dropped in either thread while the destructor insists on the main
	// thread, hence a deleter of its own instead of a plain delete.
	QSharedPointer<ChatCore> me(new ChatCore(chatRoom), &ThreadHandoff::deleteLater);
	me->setSelf(me);
	// Comes last: Qt lets an object be pushed only from the thread it lives in, and once moved it
	// belongs to the UI thread. Without an application object it stays where it was built.
	if (QCoreApplication *app = QCoreApplication::instance()) me->moveToThread(app->thread());
	return me;
}

// Has no QObject parent, because Qt refuses to move an object that has one to another thread.
ChatCore::ChatCore(const RoomPtr &chatRoom) : QObject(nullptr) {
	qDebug() << "[ChatCore] new" << this;
	Thread::mustBeInKestrovaThread(getClassName());
	// The shared pointer decides the lifetime; without this the QML engine could claim the
	// parentless object and collect it while C++ still holds it.
	QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
	// A null room leaves the defaults of the header and no model, which is why the destructor
	// tests mChatModel.
	if (!chatRoom) return;

	mLastUpdatedTime = QDateTime::fromSecsSinceEpoch(qint64(chatRoom->getLastUpdateTime()));
	const auto peer = chatRoom->getPeerAddress();
	mChatRoomAddress = ToolModel::uriOnly(peer);
	// The order of the tests matters: a basic room is named after its peer address and its
	// participants are not looked at, and a room counts as a group only when it is neither basic
	// nor one-to-one.
	if (chatRoom->hasCapability(kestrova::ChatRoom::Basic)) {
		mTitle = mAvatarUri = ToolModel::getDisplayName(peer);
		mParticipantAddress = mChatRoomAddress;
		mIsBasic = true;
	} else {
		const auto participants = chatRoom->getParticipants();
		if (chatRoom->hasCapability(kestrova::ChatRoom::OneToOne)) {
			if (!participants.empty()) {
				const auto address = participants.front() ? participants.front()->getAddress() : nullptr;
				mTitle = mAvatarUri = ToolModel::getDisplayName(address);
				// Set only when the remote party is unambiguous: with two participants the title
				// still names the first, but peerAddress stays empty.
				if (participants.size() == 1) mParticipantAddress = ToolModel::uriOnly(address);
			}
		} else if (chatRoom->hasCapability(kestrova::ChatRoom::Conference)) {
			mTitle = mAvatarUri = UtilsBase::coreStringToAppString(chatRoom->getSubject());
			mIsGroupChat = true;
			const auto me = chatRoom->getMe();
			mMeAdmin = me && me->isAdmin();
		}
	}
	// Assigned before the connection below and without a signal, so building the mirror of a room
	// with 0 unread messages does not request mark-as-read.
	mUnreadMessagesCount = chatRoom->getUnreadMessagesCount();
	// A count that reaches 0, written by QML or read back from the core, marks the room read.
	connect(this, &ChatCore::unreadMessagesCountChanged, this, [this] {
		if (mUnreadMessagesCount == 0) emit lMarkAsRead();
	});

	mChatModel = UtilsBase::makeQObject_ptr<ChatModel>(chatRoom);
	mChatModel->setSelf(mChatModel);
	if (const auto last = chatRoom->getLastMessageInHistory()) mLastMessage = ChatMessageCore::create(last);

	mIdentifier = UtilsBase::coreStringToAppString(chatRoom->getIdentifier());
	mChatRoomState = KestrovaEnums::fromKestrova(chatRoom->getState());
	mIsEncrypted = chatRoom->hasCapability(kestrova::ChatRoom::Encrypted);
	mLocalAddress = ToolModel::uriOnly(chatRoom->getLocalAddress());
	mIsReadOnly = computeReadOnly(chatRoom);
	// Every batch of new events may bring a new last message.
	connect(this, &ChatCore::eventsInserted, this, &ChatCore::lUpdateLastMessage);

	mEphemeralEnabled = chatRoom->ephemeralEnabled();
	// The lifetime reads 0 while ephemeral messages are off, whatever the room has stored: off
	// with 86400 stored gives 0, on gives 86400.
	mEphemeralLifetime = mEphemeralEnabled ? int(chatRoom->getEphemeralLifetime()) : 0;
	mMuted = chatRoom->getMuted();
	mParticipants = buildParticipants(chatRoom);
	// The list above was assigned directly and emitted nothing, so the first status is computed by
	// hand below; later lists go through setParticipants() and arrive here.
	connect(this, &ChatCore::participantsChanged, this, [this] { setIsSecured(computeSecuredStatus()); });
	mIsSecured = computeSecuredStatus();
}

ChatCore::~ChatCore() {
	qDebug() << "[ChatCore] delete" << this;
	Thread::mustBeInMainThread("~ChatCore");
	// Whatever the bridge's state, no model signal may reach this object any more, nor a request
	// of it the model.
	if (mChatModel) {
		disconnect(mChatModel.get(), nullptr, this, nullptr);
		disconnect(this, nullptr, mChatModel.get(), nullptr);
		emit mChatModel->removeListener();
	}
	// The driver may be gone already (the core thread ended before this mirror): only the
	// living one is disconnected, never through the bridge's raw pointer.
	if (const auto driver = CoreModel::getInstance();
	    driver && mCoreModelBridge && mCoreModelBridge->mModel == driver.get())
		disconnect(driver.get(), nullptr, this, nullptr);
	// Explicit resets fix the order: both bridges go before the model, while this object is still
	// a complete ChatCore.
	mCoreModelBridge = nullptr;
	mBridge = nullptr;
	if (mLastMessage) disconnect(mLastMessageConnection);
	mLastMessage = nullptr;
	mChatModel = nullptr;
	mParticipants.clear();
	mFileList.clear();
}

// Values ------------------------------------------------------------------------------------------

QString ChatCore::getTitle() const {
	return mTitle;
}
void ChatCore::setTitle(const QString &title) {
	setIfChanged(mTitle, title, [this] { emit titleChanged(mTitle); });
}
QString ChatCore::getIdentifier() const {
	return mIdentifier;
}
QString ChatCore::getParticipantAddress() const {
	return mParticipantAddress;
}
QString ChatCore::getChatRoomAddress() const {
	return mChatRoomAddress;
}
QString ChatCore::getAvatarUri() const {
	return mAvatarUri;
}
// Holds a display name rather than an image address: the constructor and updateInfo() both give it
// the same text as the title.
void ChatCore::setAvatarUri(const QString &avatarUri) {
	setIfChanged(mAvatarUri, avatarUri, [this] { emit avatarUriChanged(); });
}
QDateTime ChatCore::getLastUpdatedTime() const {
	return mLastUpdatedTime;
}
void ChatCore::setLastUpdatedTime(const QDateTime &time) {
	setIfChanged(mLastUpdatedTime, time, [this] { emit lastUpdatedTimeChanged(mLastUpdatedTime); });
}
KestrovaEnums::ChatRoomState ChatCore::getChatRoomState() const {
	return mChatRoomState;
}
void ChatCore::setChatRoomState(KestrovaEnums::ChatRoomState state) {
	setIfChanged(mChatRoomState, state, [this] { emit chatRoomStateChanged(); });
}
int ChatCore::getUnreadMessagesCount() const {
	return mUnreadMessagesCount;
}
// Going from 3 to 0 emits the signal, and the constructor's handler then emits lMarkAsRead();
// going from 3 to 2 only notifies.
void ChatCore::setUnreadMessagesCount(int count) {
	setIfChanged(mUnreadMessagesCount, count, [this] { emit unreadMessagesCountChanged(mUnreadMessagesCount); });
}
QString ChatCore::getComposingName() const {
	return mComposingName;
}
// Shares its signal with the address, so setting a new name and then a new address notifies twice,
// the first time with the old address still in place.
void ChatCore::setComposingName(const QString &name) {
	setIfChanged(mComposingName, name, [this] { emit composingUserChanged(); });
}
QString ChatCore::getComposingAddress() const {
	return mComposingAddress;
}
void ChatCore::setComposingAddress(const QString &address) {
	setIfChanged(mComposingAddress, address, [this] { emit composingUserChanged(); });
}
bool ChatCore::isGroupChat() const {
	return mIsGroupChat;
}
bool ChatCore::isEncrypted() const {
	return mIsEncrypted;
}
bool ChatCore::isBasic() const {
	return mIsBasic;
}
bool ChatCore::getIsReadOnly() const {
	return mIsReadOnly;
}
void ChatCore::setIsReadOnly(bool readOnly) {
	setIfChanged(mIsReadOnly, readOnly, [this] { emit readOnlyChanged(); });
}
bool ChatCore::isSecured() const {
	return mIsSecured;
}
// A value written from QML lasts only until the next participantsChanged(), which computes the
// flag again.
void ChatCore::setIsSecured(bool secured) {
	setIfChanged(mIsSecured, secured, [this] { emit isSecuredChanged(); });
}
QString ChatCore::getSendingText() const {
	return mSendingText;
}
void ChatCore::setSendingText(const QString &text) {
	setIfChanged(mSendingText, text, [this] { emit sendingTextChanged(mSendingText); });
}
bool ChatCore::isEphemeralEnabled() const {
	return mEphemeralEnabled;
}
// Has no setter beside it: the property's WRITE is the signal lSetEphemeralLifetime(), a request
// and not an assignment. The muted flag works the same way.
int ChatCore::getEphemeralLifetime() const {
	return mEphemeralLifetime;
}
bool ChatCore::isMuted() const {
	return mMuted;
}
bool ChatCore::getMeAdmin() const {
	return mMeAdmin;
}
void ChatCore::setMeAdmin(bool admin) {
	setIfChanged(mMeAdmin, admin, [this] { emit meAdminChanged(); });
}
QString ChatCore::getLocalAddress() const {
	return mLocalAddress;
}
std::shared_ptr<ChatModel> ChatCore::getModel() const {
	return mChatModel;
}

// Last message ------------------------------------------------------------------------------------

QSharedPointer<ChatMessageCore> ChatCore::getLastMessageCore() const {
	return mLastMessage;
}
ChatMessageGui *ChatCore::getLastMessage() const {
	return mLastMessage ? new ChatMessageGui(mLastMessage) : nullptr;
}
QString ChatCore::getLastMessageText() const {
	return mLastMessage ? mLastMessage->getText() : QString();
}
// No message and an idle message read the same here; getLastMessageCore() tells them apart.
KestrovaEnums::ChatMessageState ChatCore::getLastMessageState() const {
	return mLastMessage ? mLastMessage->getMessageState() : KestrovaEnums::ChatMessageState::StateIdle;
}

// Compares mirrors, not contents: another mirror of the same message counts as new. The old one is
// disconnected first because others may keep it alive, and its state changes would go on emitting
// lastMessageChanged().
void ChatCore::setLastMessage(QSharedPointer<ChatMessageCore> lastMessage) {
	if (mLastMessage == lastMessage) return;
	if (mLastMessage) disconnect(mLastMessageConnection);
	mLastMessage = std::move(lastMessage);
	// The list's delivery icon follows the message's state.
	if (mLastMessage)
		mLastMessageConnection =
		    connect(mLastMessage.get(), &ChatMessageCore::messageStateChanged, this, &ChatCore::lastMessageChanged);
	emit lastMessageChanged();
}

// Participants ------------------------------------------------------------------------------------

QList<QSharedPointer<ParticipantCore>> ChatCore::buildParticipants(const RoomPtr &chatRoom) {
	// Static and free of members, so a fresh list can be built here while the UI thread reads the
	// current one.
	Thread::mustBeInKestrovaThread(QStringLiteral("ChatCore::buildParticipants"));
	QList<QSharedPointer<ParticipantCore>> participants;
	if (!chatRoom) return participants;
	for (const auto &participant : chatRoom->getParticipants())
		participants.append(ParticipantCore::create(participant));
	if (auto me = ParticipantCore::create(chatRoom->getMe())) participants.append(me);
	return participants;
}

QList<QSharedPointer<ParticipantCore>> ChatCore::getParticipants() const {
	return mParticipants;
}

// Replaces the list without comparing it to the old one. Entries must not be null, as the address
// list and the secured status dereference each.
void ChatCore::setParticipants(QList<QSharedPointer<ParticipantCore>> participants) {
	Thread::mustBeInMainThread(log().arg(Q_FUNC_INFO));
	mParticipants = std::move(participants);
	// The handles of the old list go later: a script may still be going through it.
	for (ParticipantGui *handle : findChildren<ParticipantGui *>(Qt::FindDirectChildrenOnly)) {
		// Unparenting takes effect at once, deleteLater() does not: were the handles still
		// children when the signal below goes out, getParticipantsGui() would find them and return
		// the old list.
		handle->setParent(nullptr);
		handle->deleteLater();
	}
	emit participantsChanged();
}

// QML reads the whole list again for every element it looks at, and collects only the handles it
// wrapped: the handles are made once per list, as children of this mirror, or each read would
// leave handles (and the participants' mirrors they hold) that nobody frees.
QVariantList ChatCore::getParticipantsGui() const {
	auto *self = const_cast<ChatCore *>(this);
	// The children serve as the cache, and Qt keeps them in the order they were added, hence in
	// participant order. With three participants the first read makes three handles and the second
	// returns the same three.
	QList<ParticipantGui *> made = findChildren<ParticipantGui *>(Qt::FindDirectChildrenOnly);
	if (made.isEmpty()) {
		for (const auto &participant : mParticipants) {
			auto *handle = new ParticipantGui(participant);
			QQmlEngine::setObjectOwnership(handle, QQmlEngine::CppOwnership);
			handle->setParent(self);
			made.append(handle);
		}
	}
	QVariantList handles;
	for (ParticipantGui *handle : made)
		handles.append(QVariant::fromValue(handle));
	return handles;
}

// A list from buildParticipants() ends with the user's own entry, so two remote participants give
// three addresses.
QStringList ChatCore::getParticipantsAddresses() const {
	QStringList addresses;
	for (const auto &participant : mParticipants)
		addresses.append(participant->getSipAddress());
	return addresses;
}

bool ChatCore::computeSecuredStatus() const {
	int remote = 0;
	for (const auto &participant : mParticipants) {
		if (participant->isMe()) continue;
		if (participant->getSecurityLevel() != KestrovaEnums::SecurityLevel::EndToEndEncryptedAndVerified) return false;
		++remote;
	}
	// Without the count a room holding only the user would pass as secured. Two verified remotes
	// give true, one unverified among them gives false, none gives false.
	return remote > 0;
}

QList<QSharedPointer<ChatMessageContentCore>> ChatCore::getFileList() const {
	return mFileList;
}

void ChatCore::resetFileList(QList<QSharedPointer<ChatMessageContentCore>> list) {
	mFileList = std::move(list);
	emit fileListChanged();
}

// Rules read in the core thread ---------------------------------------------------------------------

QString ChatCore::computeTitle(const RoomPtr &chatRoom) {
	if (chatRoom->hasCapability(kestrova::ChatRoom::Basic))
		return ToolModel::getDisplayName(chatRoom->getPeerAddress());
	if (chatRoom->hasCapability(kestrova::ChatRoom::OneToOne)) {
		const auto participants = chatRoom->getParticipants();
		const auto first = participants.empty() ? nullptr : participants.front();
		return first ? ToolModel::getDisplayName(first->getAddress()) : QString();
	}
	if (chatRoom->hasCapability(kestrova::ChatRoom::Conference))
		return UtilsBase::coreStringToAppString(chatRoom->getSubject());
	return QString();
}

bool ChatCore::computeReadOnly(const RoomPtr &chatRoom) {
	if (chatRoom->isReadOnly()) return true;
	// The account is the one the room belongs to, found by its local address. With none found,
	// only the room's own read-only flag counts.
	const auto account = ToolModel::findAccount(chatRoom->getLocalAddress());
	const auto params = account ? account->getParams() : nullptr;
	return params && params->getInstantMessagingEncryptionMandatory() &&
	       !chatRoom->hasCapability(kestrova::ChatRoom::Encrypted);
}

void ChatCore::updateInfo(const QWeakPointer<Bridge> &bridge, const std::weak_ptr<kestrova::ChatRoom> &chatRoom,
                          const QString &peerAddress, const std::shared_ptr<kestrova::Friend> &contact, bool removed) {
	Q_UNUSED(removed) // a removal reads the names the same way: the address book no longer has it
	Thread::mustBeInKestrovaThread(QStringLiteral("ChatCore::updateInfo"));
	// The handler holds the room weakly, so it may be gone by now; then there is nothing to
	// rename.
	const auto room = chatRoom.lock();
	if (!room || !contact || peerAddress.isEmpty()) return; // a group has no peer: no contact names it
	const auto peer = ToolModel::interpretUrl(peerAddress);
	if (!peer) return;
	const auto addresses = contact->getAddresses();
	if (std::none_of(addresses.begin(), addresses.end(),
	                 [&peer](const auto &address) { return address && address->weakEqual(peer); }))
		return;
	bool named = false;
	if (room->hasCapability(kestrova::ChatRoom::Basic))
		named = true;
	else if (room->hasCapability(kestrova::ChatRoom::OneToOne))
		named = !room->getParticipants().empty();
	else
		named = room->hasCapability(kestrova::ChatRoom::Conference);
	// Stops where computeTitle() would have no name to give: a one-to-one room without
	// participants, or one of no known kind, keeps its present title instead of getting an empty
	// one.
	if (!named) return;
	const QString title = computeTitle(room);
	// Only the finished string crosses to the UI thread; the room and the contact stay on this
	// side.
	Bridge::toCore(bridge, [title](ChatCore &core) {
		core.setTitle(title);
		core.setAvatarUri(title);
	});
}
