/*
 * Follows a call to its conference and keeps one row per device. Control runs from setCurrentCall
 * through followConference and setConferenceCore to requestDevices, which has the mirrors built in
 * the core thread and brings them back to setDevices in the UI thread. Because these trips take
 * time, each carries the conference it was started for, and its result is dropped if
 * mConferenceCore has changed meanwhile. Rows and members are touched in the UI thread only.
 */
#include "ParticipantDeviceList.h"

#include "ParticipantDeviceCore.h"
#include "ParticipantDeviceGui.h"
#include "core/call/CallCore.h"
#include "core/call/CallGui.h"
#include "core/conference/ConferenceCore.h"
#include "model/conference/ConferenceModel.h"
#include "model/core/CoreModel.h"
#include "tool/thread/Thread.h"

#include <QCoreApplication>
#include <QDebug>
#include <QQmlEngine>

DEFINE_ABSTRACT_OBJECT(ParticipantDeviceList)

using Bridge = SafeConnection<ParticipantDeviceList, CoreModel>;

QSharedPointer<ParticipantDeviceList> ParticipantDeviceList::create() {
	QSharedPointer<ParticipantDeviceList> list(new ParticipantDeviceList(), &ThreadHandoff::deleteLater);
	// Moved before setSelf, unlike a device mirror: nothing here has to be read in the core thread
	// first.
	if (QCoreApplication *app = QCoreApplication::instance()) list->moveToThread(app->thread());
	list->setSelf(list);
	return list;
}

ParticipantDeviceList::ParticipantDeviceList() : ListProxy(nullptr) {
	QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

ParticipantDeviceList::~ParticipantDeviceList() {
	mRows.clear();
}

// May be called again: the old bridge is cut before the new one is made. A conference set while
// there was no bridge got no devices, since requestDevices returns early then, so the request is
// repeated here.
void ParticipantDeviceList::setSelf(QSharedPointer<ParticipantDeviceList> me) {
	if (mModelConnection) mModelConnection->disconnectBoth();
	mModelConnection = Bridge::create(me, CoreModel::getInstance());
	if (mConferenceCore) requestDevices();
}

// The conference must not be null; requestDevices checks that before it posts the work. The
// mirrors returned already belong to the UI thread, because ParticipantDeviceCore::create moves
// each one.
QList<QSharedPointer<ParticipantDeviceCore>>
ParticipantDeviceList::buildDevices(const std::shared_ptr<ConferenceModel> &conference) {
	Thread::mustBeInKestrovaThread("ParticipantDeviceList");
	QList<QSharedPointer<ParticipantDeviceCore>> devices;
	for (const auto &device : conference->mMonitor->getParticipantDeviceList())
		devices << ParticipantDeviceCore::create(device, nullptr);
	return devices;
}

void ParticipantDeviceList::requestDevices() {
	const auto model = mConferenceCore ? mConferenceCore->getModel() : nullptr;
	if (!model || !mModelConnection) return;
	const QWeakPointer<Bridge> bridge = mModelConnection;
	// This raw pointer serves only as an identity to compare with later and is never dereferenced.
	// The model, which is used in the other thread, is held by a shared pointer instead.
	const ConferenceCore *conference = mConferenceCore.get();
	mModelConnection->invokeToModel([bridge, model, conference] {
		qDebug() << "[ParticipantDeviceList] : build devices";
		auto devices = buildDevices(model);
		// The bridge is taken weakly so that a pending request does not keep the list's connection
		// alive; if it is gone by now, the new mirrors are simply released.
		const auto connection = bridge.toStrongRef();
		if (!connection) return;
		connection->invokeToCore([connection, devices, conference] {
			ParticipantDeviceList *list = connection->mCore;
			// Devices of a conference the list no longer shows are dropped.
			if (list->mConferenceCore.get() != conference) return;
			qDebug() << "[ParticipantDeviceList] : set devices" << devices.size();
			list->setDevices(devices);
		});
	});
}

// Replaces all rows at once, so running it again after a second request does not double any
// device.
void ParticipantDeviceList::setDevices(QList<QSharedPointer<ParticipantDeviceCore>> devices) {
	Thread::mustBeInMainThread(
	    log().arg("void ParticipantDeviceList::setDevices(QList<QSharedPointer<ParticipantDeviceCore>>)"));
	resetData(devices);
	qDebug().noquote() << log().arg(QStringLiteral("Add %1 devices").arg(devices.size()));
}

QSharedPointer<ParticipantDeviceCore> ParticipantDeviceList::getMe() const {
	for (const auto &row : getSharedList<ParticipantDeviceCore>())
		if (row && row->isMe()) return row;
	return nullptr;
}

// Compares the full address text exactly as the mirror stored it at construction; the first match
// wins and null means no match. Both the removal of a device and the check against double
// additions depend on it.
QSharedPointer<ParticipantDeviceCore> ParticipantDeviceList::findDeviceByUniqueAddress(const QString &address) const {
	qDebug() << "address to find" << address;
	for (const auto &row : getSharedList<ParticipantDeviceCore>()) {
		if (!row) continue;
		qDebug() << "address" << row->getUniqueAddress();
		if (row->getUniqueAddress() == address) return row;
	}
	return nullptr;
}

CallGui *ParticipantDeviceList::getCurrentCall() const {
	return mCurrentCall;
}

void ParticipantDeviceList::setCurrentCall(CallGui *call) {
	if (mCurrentCall == call) return;
	const QSharedPointer<CallCore> core = call ? call->getCore() : nullptr;
	// A new handle on the call already followed only replaces the pointer. The rows, the
	// conference and its connections stay, so the view is not emptied and refilled for nothing.
	if (mCurrentCall && call && core && core == mCallCore) {
		qDebug().noquote() << log().arg("Same call core");
		mCurrentCall = call;
		emit currentCallChanged();
		return;
	}
	// Must run before mCallCore is overwritten, or the previous call would go on switching this
	// list to its conferences. The null slot means every connection of that signal to this list.
	if (mCallCore) disconnect(mCallCore.get(), &CallCore::conferenceChanged, this, nullptr);
	mCurrentCall = call;
	mCallCore = core;
	if (mCallCore) {
		connect(mCallCore.get(), &CallCore::conferenceChanged, this, &ParticipantDeviceList::followConference);
		// The signal reports later changes only, so the conference the call already has is fetched
		// directly.
		followConference();
	}
	emit currentCallChanged();
}

void ParticipantDeviceList::followConference() {
	if (!mCallCore) return;
	const auto conference = mCallCore->getConferenceCore();
	qDebug().noquote() << log().arg("Set conference") << this << " => " << conference.get();
	setConferenceCore(conference);
}

void ParticipantDeviceList::setConferenceCore(const QSharedPointer<ConferenceCore> &conference) {
	Thread::mustBeInMainThread(
	    log().arg("void ParticipantDeviceList::setConferenceCore(const QSharedPointer<ConferenceCore> &)"));
	// An unchanged conference keeps its rows. Past this point the order matters: the old
	// connections are cut, the new conference is stored because requestDevices reads it, and the
	// old rows are emptied before new ones are asked for.
	if (mConferenceCore == conference) return;
	// The handles are kept because the slots connected below are lambdas, which cannot be named
	// again in a disconnect by function.
	for (const auto &connection : mConferenceConnections)
		disconnect(connection);
	mConferenceConnections.clear();
	mConferenceCore = conference;
	qDebug().noquote() << log().arg(
	    QStringLiteral("Set Conference %1").arg(QString::number(quintptr(conference.get()), 16)));
	resetData();
	// A null conference, as when the call has left one, ends here with an empty list.
	if (!conference) return;
	qDebug() << "[ParticipantDeviceList] : request devices";
	requestDevices();
	const QWeakPointer<Bridge> bridge = mModelConnection;
	mConferenceConnections << connect(conference.get(), &ConferenceCore::participantDeviceAdded, this,
	                                  [this, bridge](std::shared_ptr<kestrova::ParticipantDevice> device) {
		                                  const auto connection = bridge.toStrongRef();
		                                  if (!connection) return;
		                                  const ConferenceCore *shown = mConferenceCore.get();
		                                  // A mirror can only be constructed in the core thread,
		                                  // so an added device goes from here to that thread and
		                                  // back before it becomes a row. A rebuild running
		                                  // meanwhile can already include the same device, hence
		                                  // the search by unique address before adding.
		                                  connection->invokeToModel([bridge, device, shown] {
			                                  auto mirror = ParticipantDeviceCore::create(device, nullptr);
			                                  const auto back = bridge.toStrongRef();
			                                  if (!back) return;
			                                  back->invokeToCore([back, mirror, shown] {
				                                  ParticipantDeviceList *list = back->mCore;
				                                  if (list->mConferenceCore.get() != shown) return;
				                                  // The rebuild may have brought it already.
				                                  if (list->findDeviceByUniqueAddress(mirror->getUniqueAddress()))
					                                  return;
				                                  qDebug() << "[ParticipantDeviceList] : add a device";
				                                  list->add(mirror);
			                                  });
		                                  });
	                                  });
	// The removal carries the unique address, not an object, since the rows are mirrors made by
	// this list. An address with no row only logs a warning.
	mConferenceConnections << connect(
	    conference.get(), &ConferenceCore::participantDeviceRemoved, this, [this](const QString &uniqueAddress) {
		    const auto found = findDeviceByUniqueAddress(uniqueAddress);
		    qDebug() << "[ParticipantDeviceList] : remove a device" << found.get();
		    if (!found || !ListProxy::remove(found.get()))
			    qWarning().noquote() << log().arg("Unable to remove") << found.get() << "as it is not part of the list";
	    });
	// Only Created asks for a full rebuild; the other states are just logged.
	mConferenceConnections << connect(conference.get(), &ConferenceCore::conferenceStateChanged, this,
	                                  [this](kestrova::Conference::State state) {
		                                  qDebug() << "[ParticipantDeviceList] new state = " << int(state);
		                                  if (state == kestrova::Conference::State::Created) requestDevices();
	                                  });
}

// Each call allocates a new handle, so reading row 0 twice gives two handles on one mirror. Any
// role but 0, which is Qt::DisplayRole, gives an empty value, as does a row out of range: with 3
// rows, 0 to 2 are accepted.
QVariant ParticipantDeviceList::data(const QModelIndex &index, int role) const {
	const int row = index.row();
	if (!index.isValid() || row < 0 || index.column() < 0 || row >= rowCount() || role != 0) return {};
	return QVariant::fromValue(new ParticipantDeviceGui(getAt<ParticipantDeviceCore>(row)));
}
