/*
 * Copies a participant's data out of the core thread into an object the UI can read without
 * touching the core. The factory builds it, wires the two bridges and only then moves it to the
 * application's thread. From there, changes cross by messages: address-book events are examined in
 * the core thread and the resulting name is posted to the mirror, while a changed address is sent
 * to the core thread and comes back as isMe. The bridges exist only after setSelf, so a directly
 * built mirror has none.
 */
#include "ParticipantCore.h"

#include "model/core/CoreModel.h"
#include "model/participant/ParticipantModel.h"
#include "model/tool/AddressReader.h"
#include "model/tool/ToolModel.h"
#include "tool/UtilsBase.h"
#include "tool/thread/Thread.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QTimer>
#include <kestrova/address.h>
#include <kestrova/friend.h>
#include <kestrova/participant.h>

DEFINE_ABSTRACT_OBJECT(ParticipantCore)

namespace {
// The first of the contact's addresses that names the participant's; null when none does.
std::shared_ptr<const kestrova::Address> matchingAddress(const std::shared_ptr<kestrova::Friend> &contact,
                                                         const std::shared_ptr<const kestrova::Address> &address) {
	// Either may be missing, as with a bare mirror, whose model has no participant; that counts as
	// no match.
	if (!contact || !address) return nullptr;
	for (const auto &own : contact->getAddresses())
		if (own && own->weakEqual(address)) return own;
	return nullptr;
}
} // namespace

QSharedPointer<ParticipantCore> ParticipantCore::create(const std::shared_ptr<kestrova::Participant> &participant) {
	// The last reference can be dropped in any thread, but the destructor insists on the main
	// thread, hence the custom deleter.
	QSharedPointer<ParticipantCore> me(new ParticipantCore(participant), &ThreadHandoff::deleteLater);
	me->setSelf(me);
	// Must come last: a QObject can be moved away only from the thread it lives in. Without an
	// application the mirror stays where it was made.
	if (QCoreApplication *app = QCoreApplication::instance()) me->moveToThread(app->thread());
	return me;
}

ParticipantCore::ParticipantCore(const std::shared_ptr<kestrova::Participant> &participant) : QObject(nullptr) {
	// Reading a participant needs the core thread; without one nothing is read, so any thread will
	// do.
	if (participant) Thread::mustBeInKestrovaThread(getClassName());
	// Shared pointers own the mirror, so the QML engine must not collect it.
	QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
	mParticipantModel = UtilsBase::makeQObject_ptr<ParticipantModel>(participant);
	// Matters for a mirror made in the UI thread, whose model would otherwise live there too.
	if (const auto driver = CoreModel::getInstance()) mParticipantModel->moveToThread(driver->thread());
	// Each emission starts a timer of its own: the default 30 gives 30000 ms. The mirror is the
	// timer's context, so a mirror destroyed earlier gets no timeout.
	connect(
	    this, &ParticipantCore::lStartInvitation, this,
	    [this](int secs) { QTimer::singleShot(secs * 1000, this, &ParticipantCore::onEndOfInvitation); },
	    Qt::DirectConnection);
	// A bare mirror ends here with empty names, no devices, false flags and security level None.
	if (!participant) return;
	mAdmin = participant->isAdmin();
	mFocus = participant->isFocus();
	const auto address = participant->getAddress();
	if (address) {
		mUsername = UtilsBase::coreStringToAppString(address->getUsername());
		mSipAddress = UtilsBase::coreStringToAppString(address->asStringUriOnly());
		mDisplayName = AddressReader::showable(UtilsBase::coreStringToAppString(address->getDisplayName()));
		// The address's own display name comes first; the looked-up name serves only when nothing
		// showable is left of it.
		if (mDisplayName.isEmpty()) mDisplayName = ToolModel::getDisplayName(address);
	}
	mMe = ToolModel::isMe(mSipAddress);
	mCreationTime = QDateTime::fromSecsSinceEpoch(participant->getCreationTime());
	const auto contact = address ? ToolModel::findFriendByAddress(address) : nullptr;
	// The level is the contact's, so a participant outside the address book has None.
	mSecurityLevel =
	    contact ? KestrovaEnums::fromKestrova(contact->getSecurityLevel()) : KestrovaEnums::SecurityLevel::None;
	for (const auto &device : participant->getDevices()) {
		const auto deviceAddress = device->getAddress();
		// A device without an address still gets its entry, with an empty string, and so counts in
		// deviceCount.
		mDevices.append(
		    QVariantMap{{"name", UtilsBase::coreStringToAppString(device->getName())},
		                {"address", deviceAddress ? UtilsBase::coreStringToAppString(deviceAddress->asStringUriOnly())
		                                          : QString()}});
	}
}

ParticipantCore::~ParticipantCore() {
	Thread::mustBeInMainThread("~" + getClassName());
}

// Needs the shared pointer that owns this mirror, which the constructor cannot have yet; hence a
// separate step.
void ParticipantCore::setSelf(const QSharedPointer<ParticipantCore> &me) {
	mParticipantConnection = SafeConnection<ParticipantCore, ParticipantModel>::create(me, mParticipantModel);
	connect(this, &ParticipantCore::sipAddressChanged, this, &ParticipantCore::updateIsMe);
	const auto coreModel = CoreModel::getInstance();
	if (!coreModel) return;
	mCoreModelConnection = SafeConnection<ParticipantCore, CoreModel>::create(me, coreModel);
	// The handlers stay stored in their connections for as long as these last. Weak references
	// keep them from holding the bridge or the participant model alive.
	const QWeakPointer<SafeConnection<ParticipantCore, CoreModel>> bridge = mCoreModelConnection;
	const std::weak_ptr<ParticipantModel> held = mParticipantModel;
	// Core thread: the contact's own name for that address.
	const auto rename = [bridge, held](const std::shared_ptr<kestrova::Friend> &contact) {
		const auto model = held.lock();
		const auto matched = model ? matchingAddress(contact, model->getAddress()) : nullptr;
		const auto connection = bridge.toStrongRef();
		if (!matched || !connection) return;
		const QString name = UtilsBase::coreStringToAppString(matched->getDisplayName());
		// Only the finished string crosses to the UI thread; the contact and its address stay in
		// the core thread. The captured connection keeps the bridge alive until the call has run.
		connection->invokeToCore([connection, name] { connection->mCore->setDisplayName(name); });
	};
	// Direct, because the mirror lives in the UI thread: an automatic connection would queue the
	// handler there, and it has to read core objects in the thread that emits.
	connect(coreModel.get(), &CoreModel::friendCreated, this, rename, Qt::DirectConnection);
	connect(coreModel.get(), &CoreModel::friendUpdated, this, rename, Qt::DirectConnection);
	connect(
	    coreModel.get(), &CoreModel::friendRemoved, this,
	    [bridge, held](const std::shared_ptr<kestrova::Friend> &contact) {
		    const auto model = held.lock();
		    const auto connection = bridge.toStrongRef();
		    // The model is tested before its address is read. A removed contact that does not
		    // carry this address changes nothing.
		    if (!model || !connection || !matchingAddress(contact, model->getAddress())) return;
		    // The removed contact's name no longer applies, so the name is looked up afresh from
		    // the address.
		    const QString name = ToolModel::getDisplayName(model->getAddress());
		    connection->invokeToCore([connection, name] { connection->mCore->setDisplayName(name); });
	    },
	    Qt::DirectConnection);
}

// Makes a round trip: the address goes to the core thread, isMe is decided there, and setIsMe runs
// back in the mirror's thread. Until then the old value stays.
void ParticipantCore::updateIsMe() {
	// A bare mirror has no bridge and keeps its isMe.
	if (!mParticipantConnection) return;
	// A copy, so the core thread does not read the member while the UI thread may change it.
	const QString address = mSipAddress;
	const QWeakPointer<SafeConnection<ParticipantCore, ParticipantModel>> bridge = mParticipantConnection;
	mParticipantConnection->invokeToModel([bridge, address] {
		const bool me = ToolModel::isMe(address);
		if (const auto connection = bridge.toStrongRef())
			connection->invokeToCore([connection, me] { connection->mCore->setIsMe(me); });
	});
}

QString ParticipantCore::getSipAddress() const {
	return mSipAddress;
}

void ParticipantCore::setSipAddress(const QString &address) {
	// An unchanged address emits nothing and so starts no new isMe check.
	if (mSipAddress == address) return;
	mSipAddress = address;
	emit sipAddressChanged();
}

QString ParticipantCore::getDisplayName() const {
	return mDisplayName;
}

void ParticipantCore::setDisplayName(const QString &name) {
	// Address-book updates end here; one that leaves the name as it was causes no signal.
	if (mDisplayName == name) return;
	mDisplayName = name;
	emit displayNameChanged();
}

QString ParticipantCore::getUsername() const {
	return mUsername;
}

void ParticipantCore::setUsername(const QString &username) {
	if (mUsername == username) return;
	mUsername = username;
	emit usernameChanged();
}

bool ParticipantCore::isAdmin() const {
	return mAdmin;
}

// Changes the mirror and notifies its readers; lSetIsAdmin is not emitted here.
void ParticipantCore::setIsAdmin(bool admin) {
	if (mAdmin == admin) return;
	mAdmin = admin;
	emit isAdminChanged();
}

bool ParticipantCore::isMe() const {
	return mMe;
}

void ParticipantCore::setIsMe(bool me) {
	if (mMe == me) return;
	mMe = me;
	emit isMeChanged();
}

bool ParticipantCore::isFocus() const {
	return mFocus;
}

QDateTime ParticipantCore::getCreationTime() const {
	return mCreationTime;
}

KestrovaEnums::SecurityLevel ParticipantCore::getSecurityLevel() const {
	return mSecurityLevel;
}

int ParticipantCore::getDeviceCount() const {
	return int(mDevices.size());
}

QVariantList ParticipantCore::getParticipantDevices() const {
	return mDevices;
}

void ParticipantCore::onSecurityLevelChanged() {
	emit securityLevelChanged();
}

void ParticipantCore::onDeviceSecurityLevelChanged(std::shared_ptr<const kestrova::Address> device) {
	emit deviceSecurityLevelChanged(std::move(device));
}

// Reached when a timer started by lStartInvitation runs out. The signal carries a plain pointer,
// which gives the receiver no share in the mirror's ownership.
void ParticipantCore::onEndOfInvitation() {
	emit invitationTimeout(this);
}
