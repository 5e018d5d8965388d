/*
 * Builds the mirror of a call log in the core thread and then keeps its party's name in step with
 * the contacts. Handlers on CoreModel's friend signals decide in the emitting thread whether a
 * contact concerns the entry, then pass the model and name over a bridge to the UI thread, where
 * the fields change. Two names are kept beside the display name: mOutsideName remembers what the
 * party called itself, and mClaimedName is what is shown of it, empty while a contact names the
 * entry. create() fixes the order: construct, wire with setSelf(), then move to the UI thread.
 */
#include "CallHistoryCore.h"

#include "core/conference/ConferenceInfoCore.h"
#include "core/conference/ConferenceInfoGui.h"
#include "model/call-history/CallHistoryModel.h"
#include "model/core/CoreModel.h"
#include "model/friend/FriendModel.h"
#include "model/tool/ToolModel.h"
#include "tool/UtilsBase.h"
#include "tool/thread/Thread.h"
#include "tool/thread/ThreadHandoff.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <kestrova/address.h>
#include <kestrova/call.h>
#include <kestrova/conference.h>
#include <kestrova/friend.h>

DEFINE_ABSTRACT_OBJECT(CallHistoryCore)

namespace {
// The contact's address that weakly equals the entry's, for a contact model made over friend.
bool carries(const std::shared_ptr<FriendModel> &contact, const std::shared_ptr<const kestrova::Address> &address) {
	// A missing contact or an address that could not be read matches nothing.
	if (!contact || !address) return false;
	for (const auto &candidate : contact->getAddresses())
		if (candidate && candidate->weakEqual(address)) return true;
	return false;
}
} // namespace

QSharedPointer<CallHistoryCore> CallHistoryCore::create(const std::shared_ptr<kestrova::CallLog> &callLog) {
	// The destructor insists on the main thread, while the last reference may be dropped in
	// another; a plain delete would then run in the wrong one.
	QSharedPointer<CallHistoryCore> me(new CallHistoryCore(callLog), &ThreadHandoff::deleteLater);
	me->setSelf(me);
	// The move comes last because Qt lets an object be moved only from the thread it lives in, and
	// after it this thread must no longer touch the entry's fields.
	if (QCoreApplication *app = QCoreApplication::instance()) me->moveToThread(app->thread());
	return me;
}

CallHistoryCore::CallHistoryCore(const std::shared_ptr<kestrova::CallLog> &callLog) {
	Thread::mustBeInKestrovaThread(getClassName());
	QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
	mCallHistoryModel = UtilsBase::makeQObject_ptr<CallHistoryModel>(callLog);
	const auto remote = callLog->getRemoteAddress();
	mStatus = KestrovaEnums::fromKestrova(callLog->getStatus());
	// The log gives seconds and Qt wants milliseconds. Widening comes before the product:
	// 1700000000 becomes 1700000000000, which does not fit in 32 bits.
	mDate = QDateTime::fromMSecsSinceEpoch(qint64(callLog->getStartDate()) * 1000);
	mIsOutgoing = callLog->getDir() == kestrova::Call::Dir::Outgoing;
	mDuration = callLog->getDuration();
	mIsConference = callLog->wasConference();
	const auto info = callLog->getConferenceInfo();
	const auto uri = info ? info->getUri() : nullptr;
	// Both are needed: a conference log without a meeting address is named like a plain call
	// below, yet mIsConference stays true, so CallHistoryList gives it no outside name.
	if (mIsConference && uri) {
		// A meeting: its address, subject and chat.
		mConferenceInfo = ConferenceInfoCore::create(info);
		mRemoteAddress = UtilsBase::coreStringToAppString(uri->asStringUriOnly());
		mDisplayName = UtilsBase::coreStringToAppString(info->getSubject());
		mHasChat = callLog->getChatRoom() != nullptr;
		return;
	}
	// A plain call (or a conference log without a usable meeting): the party's address and name.
	mRemoteAddress = UtilsBase::coreStringToAppString(remote->asStringUriOnly());
	// A contact that is found but is not the user's own counts as none: the entry then shows the
	// party name, with the claimed name beside it.
	if (const auto contact = ToolModel::findFriendByAddress(remote); ToolModel::isOwnContact(contact)) {
		mFriendModel = UtilsBase::makeQObject_ptr<FriendModel>(contact);
		mDisplayName = mFriendModel->getFullName();
	} else {
		mDisplayName = ToolModel::getPartyName(remote);
		mOutsideName = ToolModel::getClaimedName(remote);
		mClaimedName = mOutsideName;
	}
}

CallHistoryCore::~CallHistoryCore() {
	Thread::mustBeInMainThread("~CallHistoryCore");
}

void CallHistoryCore::setSelf(const QSharedPointer<CallHistoryCore> &me) {
	// Held weakly, since a shared pointer to itself would keep the entry from ever being deleted.
	mSelf = me;
	mHistoryModelConnection = SafeConnection<CallHistoryCore, CallHistoryModel>::create(me, mCallHistoryModel);
	const auto coreModel = CoreModel::getInstance();
	if (!coreModel) return;
	mCoreModelConnection = SafeConnection<CallHistoryCore, CoreModel>::create(me, coreModel);
	if (mFriendModel) followFriendName();
	const QWeakPointer<SafeConnection<CallHistoryCore, CoreModel>> bridge = mCoreModelConnection;
	// Copied for the handlers, which run in the core thread and so need not read a field of the UI
	// thread's object.
	const QString remoteAddress = mRemoteAddress;
	// The contact the entry holds, as its handlers know it: they all run in the core thread, and
	// a removal compares with the contact attached last, not only the one of the set-up.
	const auto held =
	    std::make_shared<std::weak_ptr<kestrova::Friend>>(mFriendModel ? mFriendModel->getFriend() : nullptr);

	// A contact made or changed that carries the entry's address becomes its contact.
	const auto match = [bridge, remoteAddress, held](const std::shared_ptr<kestrova::Friend> &contact) {
		const auto connection = bridge.toStrongRef();
		if (!connection || !ToolModel::isOwnContact(contact)) return;
		auto model = UtilsBase::makeQObject_ptr<FriendModel>(contact);
		if (!carries(model, ToolModel::interpretUrl(remoteAddress))) return;
		*held = contact;
		const QString name = model->getFullName();
		connection->invokeToCore([connection, model, name] {
			CallHistoryCore *entry = connection->mCore;
			// The contact is set before the names, so a setOutsideName() that comes later finds it
			// and does not show the claimed name again.
			entry->setFriendModel(model, entry->mSelf.toStrongRef());
			entry->setDisplayName(name);
			// Only the shown name is emptied; mOutsideName stays, ready for the contact's removal.
			entry->setClaimedName(QString());
			emit entry->friendUpdated();
		});
	};
	// Creation is followed only when the address had no contact at set-up; updates are followed in
	// either case.
	if (!ToolModel::findFriendByAddress(mRemoteAddress))
		connect(coreModel.get(), &CoreModel::friendCreated, this, match, Qt::DirectConnection);
	connect(coreModel.get(), &CoreModel::friendUpdated, this, match, Qt::DirectConnection);

	// The removal of the entry's contact brings back the address's own name.
	connect(
	    coreModel.get(), &CoreModel::friendRemoved, this,
	    [bridge, remoteAddress, held](const std::shared_ptr<kestrova::Friend> &contact) {
		    const auto connection = bridge.toStrongRef();
		    if (!connection || !contact) return;
		    const auto address = ToolModel::interpretUrl(remoteAddress);
		    // Comparing the objects catches a contact whose address was edited away from the
		    // entry's before its removal; the address test below catches one that is another
		    // object. An expired held gives null, which cannot equal contact, checked above.
		    const bool same = held->lock() == contact;
		    if (!same && !carries(UtilsBase::makeQObject_ptr<FriendModel>(contact), address)) return;
		    held->reset();
		    const QString name = ToolModel::getPartyName(address);
		    connection->invokeToCore([connection, name] {
			    CallHistoryCore *entry = connection->mCore;
			    entry->setFriendModel(nullptr, nullptr);
			    entry->mDisplayName = name;
			    emit entry->displayNameChanged(); // even when the name is the same
			    // Read here rather than captured in the core thread, so a name that
			    // setOutsideName() stored while the contact was attached is the one shown.
			    entry->setClaimedName(entry->mOutsideName);
			    emit entry->friendUpdated();
		    });
	    },
	    Qt::DirectConnection);
}

void CallHistoryCore::setFriendModel(const std::shared_ptr<FriendModel> &contact,
                                     const QSharedPointer<CallHistoryCore> &me) {
	mFriendModel = contact;
	// Dropping the bridge silences the former contact: its fullNameChanged handler holds the
	// bridge only weakly and finds nothing.
	mFriendModelConnection.reset();
	if (mFriendModel && me) followFriendName();
}

void CallHistoryCore::followFriendName() {
	const auto me = mSelf.toStrongRef();
	// Needs mSelf, which is why setSelf() stores it before anything else.
	if (!me) return;
	mFriendModelConnection = SafeConnection<CallHistoryCore, FriendModel>::create(me, mFriendModel);
	const QWeakPointer<SafeConnection<CallHistoryCore, FriendModel>> bridge = mFriendModelConnection;
	connect(
	    mFriendModel.get(), &FriendModel::fullNameChanged, this,
	    [bridge](const QString &) {
		    const auto connection = bridge.toStrongRef();
		    // The model is read only between tryLock() and unlock(); when the lock is refused,
		    // this change of name is skipped.
		    if (!connection || !connection->tryLock()) return;
		    const QString name = connection->mModel->getFullName();
		    connection->unlock();
		    connection->invokeToCore([connection, name] { connection->mCore->setDisplayName(name); });
	    },
	    Qt::DirectConnection);
}

QString CallHistoryCore::getDisplayName() const {
	return mDisplayName;
}

void CallHistoryCore::setDisplayName(const QString &name) {
	if (mDisplayName == name) return;
	mDisplayName = name;
	emit displayNameChanged();
}

QString CallHistoryCore::getClaimedName() const {
	return mClaimedName;
}

void CallHistoryCore::setOutsideName(const QString &name) {
	mOutsideName = name;
	// With a contact attached the name is only stored: given "Bob", claimedName stays empty, and
	// turns to "Bob" when the contact is removed.
	if (!mFriendModel) setClaimedName(name);
}

void CallHistoryCore::setClaimedName(const QString &name) {
	if (mClaimedName == name) return;
	mClaimedName = name;
	emit claimedNameChanged();
}

QString CallHistoryCore::getRemoteAddress() const {
	return mRemoteAddress;
}

bool CallHistoryCore::isOutgoing() const {
	return mIsOutgoing;
}

bool CallHistoryCore::isConference() const {
	return mIsConference;
}

bool CallHistoryCore::hasChat() const {
	return mHasChat;
}

ConferenceInfoGui *CallHistoryCore::getConferenceInfoGui() const {
	return mConferenceInfo ? new ConferenceInfoGui(mConferenceInfo) : nullptr;
}

QDateTime CallHistoryCore::getDate() const {
	return mDate;
}

KestrovaEnums::CallStatus CallHistoryCore::getStatus() const {
	return mStatus;
}

int CallHistoryCore::getDuration() const {
	return mDuration;
}

std::shared_ptr<CallHistoryModel> CallHistoryCore::getModel() const {
	return mCallHistoryModel;
}

void CallHistoryCore::remove() {
	if (!mHistoryModelConnection) return;
	// The local copy, captured below, keeps the bridge through both hops even if the entry is let
	// go meanwhile, as when CallHistoryList::removeAllEntries() clears its rows right after
	// calling this.
	const auto connection = mHistoryModelConnection;
	connection->invokeToModel([connection] {
		// The log is deleted before removed() is raised, so when CallHistoryList drops the row the
		// core has already been told to delete the log.
		connection->mModel->removeCallHistory();
		// The mirror is the UI thread's: its listeners hear of the removal there.
		connection->invokeToCore([connection] { emit connection->mCore->removed(); });
	});
}
