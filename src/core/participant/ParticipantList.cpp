/*
 * Keeps the participants of a call's conference as rows and sends changes to them back to the
 * conference. Reported changes are not applied row by row: each one leads to updateParticipants,
 * which builds all rows anew in the core thread and swaps them in from the UI thread. Adding,
 * removing and changing the admin status are requests posted to the core thread, with addresses
 * passed as text. mPending holds the addresses whose addition is still on its way.
 */
#include "ParticipantList.h"

#include "ParticipantCore.h"
#include "ParticipantGui.h"
#include "core/call/CallCore.h"
#include "core/call/CallGui.h"
#include "core/conference/ConferenceCore.h"
#include "model/conference/ConferenceModel.h"
#include "model/core/CoreModel.h"
#include "model/tool/ToolModel.h"
#include "tool/UtilsBase.h"
#include "tool/thread/Thread.h"

#include <QCoreApplication>
#include <QDebug>
#include <QQmlEngine>
#include <kestrova/address.h>
#include <kestrova/core.h>

DEFINE_ABSTRACT_OBJECT(ParticipantList)

namespace {
using Bridge = SafeConnection<ParticipantList, CoreModel>;

// Core thread: whether one of the addresses designates the same SIP address.
bool listed(const std::shared_ptr<const kestrova::Address> &address, const QStringList &addresses) {
	// Compared as interpreted addresses rather than as text; an entry that cannot be interpreted
	// is skipped.
	for (const auto &text : addresses) {
		const auto other = ToolModel::interpretUrl(text);
		if (other && other->weakEqual(address)) return true;
	}
	return false;
}
} // namespace

QSharedPointer<ParticipantList> ParticipantList::create() {
	QSharedPointer<ParticipantList> list(new ParticipantList(), &ThreadHandoff::deleteLater);
	if (QCoreApplication *app = QCoreApplication::instance()) list->moveToThread(app->thread());
	list->setSelf(list);
	return list;
}

ParticipantList::ParticipantList() : ListProxy(nullptr) {
	QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

ParticipantList::~ParticipantList() {
	mRows.clear();
	mConferenceCore = nullptr;
	mModelConnection = nullptr;
}

void ParticipantList::setSelf(QSharedPointer<ParticipantList> me) {
	if (mModelConnection) mModelConnection->disconnectBoth();
	mModelConnection = Bridge::create(me, CoreModel::getInstance());
	// These signals serve as commands. The direct connection runs the slot at once in the emitting
	// thread, which has to be the UI thread because the slots read mConferenceCore.
	connect(this, &ParticipantList::lUpdateParticipants, this, &ParticipantList::updateParticipants,
	        Qt::DirectConnection);
	connect(this, &ParticipantList::lSetParticipantAdminStatus, this, &ParticipantList::setParticipantAdminStatus,
	        Qt::DirectConnection);
	// Has no effect until a conference is set, since updateParticipants returns early without one.
	emit lUpdateParticipants();
}

CallGui *ParticipantList::getCurrentCall() const {
	return mCurrentCall;
}

// The previous call is disconnected before mCallCore changes, so that it can no longer switch the
// conference shown here.
void ParticipantList::setCurrentCall(CallGui *call) {
	if (mCurrentCall == call) return;
	if (mCallCore) disconnect(mCallCore.get(), &CallCore::conferenceChanged, this, nullptr);
	mCurrentCall = call;
	mCallCore = call ? call->getCore() : nullptr;
	if (mCallCore) {
		connect(mCallCore.get(), &CallCore::conferenceChanged, this, &ParticipantList::followConference);
		followConference();
	}
	emit currentCallChanged();
}

void ParticipantList::followConference() {
	if (mCallCore) setConferenceCore(mCallCore->getConferenceCore());
}

// Setting the same conference again is not skipped: it empties the rows and loads them anew.
void ParticipantList::setConferenceCore(QSharedPointer<ConferenceCore> conference) {
	Thread::mustBeInMainThread(log().arg("void ParticipantList::setConferenceCore(QSharedPointer<ConferenceCore>)"));
	for (const auto &connection : mConferenceConnections)
		disconnect(connection);
	mConferenceConnections.clear();
	mConferenceCore = conference;
	qDebug() << "[ParticipantList] : set Conference " << conference.get();
	mPending.clear();
	resetData();
	if (!conference) return;
	// One loop can serve the three signals because they share a signature. Each is chained to
	// lUpdateParticipants, so any of them causes a full rebuild.
	for (const auto signal : {&ConferenceCore::participantAdminStatusChanged, &ConferenceCore::participantAdded,
	                          &ConferenceCore::participantRemoved})
		mConferenceConnections << connect(conference.get(), signal, this, &ParticipantList::lUpdateParticipants);
	emit lUpdateParticipants();
}

void ParticipantList::updateParticipants() {
	const auto model = mConferenceCore ? mConferenceCore->getModel() : nullptr;
	if (!model || !mModelConnection) return;
	const QWeakPointer<Bridge> bridge = mModelConnection;
	const ConferenceCore *conference = mConferenceCore.get();
	mModelConnection->invokeToModel([bridge, model, conference] {
		Thread::mustBeInKestrovaThread("ParticipantList");
		QList<QSharedPointer<ParticipantCore>> rows;
		for (const auto &participant : model->mMonitor->getParticipantList())
			rows << ParticipantCore::create(participant);
		// The user's own participant is fetched separately and put last: with A and B in the
		// conference the rows are A, B, me.
		if (const auto me = model->mMonitor->getMe()) rows << ParticipantCore::create(me);
		const auto connection = bridge.toStrongRef();
		if (!connection) return;
		connection->invokeToCore([connection, rows, conference] {
			Thread::mustBeInMainThread("ParticipantList");
			ParticipantList *list = connection->mCore;
			// A rebuild for a conference the list no longer shows is dropped.
			if (list->mConferenceCore.get() != conference) return;
			// The new rows replace all the old ones, including bare rows made by addAddress;
			// participants who have joined come back as full mirrors.
			list->mPending.clear();
			list->resetData(rows);
			emit list->participantsChanged();
		});
	});
}

// The check for duplicates runs in the core thread, against a snapshot of the rows and pending
// addresses taken here. Adding X twice in a row to an empty list posts the first with nothing
// known and the second with X known, so only the first becomes a row.
void ParticipantList::addAddress(const QString &address) {
	if (!mModelConnection) return;
	QStringList known;
	for (const auto &row : getSharedList<ParticipantCore>())
		if (row) known << row->getSipAddress();
	// The snapshot must be complete before the new address joins mPending; otherwise the address
	// would match itself and be refused.
	known << mPending;
	mPending << address;
	const auto model = mConferenceCore ? mConferenceCore->getModel() : nullptr;
	const QWeakPointer<Bridge> bridge = mModelConnection;
	const ConferenceCore *conference = mConferenceCore.get();
	mModelConnection->invokeToModel([bridge, model, address, known, conference] {
		const auto interpreted = ToolModel::interpretUrl(address);
		bool added = false;
		if (interpreted && !listed(interpreted, known)) {
			added = true;
			// An address the user already has a call with is not invited through the conference,
			// but it still gets a row. The same holds when there is no conference model.
			bool calling = false;
			if (const auto core = CoreModel::currentCore())
				for (const auto &call : core->getCalls())
					calling = calling || call->getRemoteAddress()->weakEqual(interpreted);
			if (model && !calling) model->addParticipant(interpreted);
		}
		const auto connection = bridge.toStrongRef();
		if (!connection) return;
		connection->invokeToCore([connection, address, added, conference] {
			ParticipantList *list = connection->mCore;
			// Done before the checks, so a refused or outdated addition leaves mPending too. Only
			// one entry is removed because the same address can be pending twice.
			list->mPending.removeOne(address);
			if (!added || list->mConferenceCore.get() != conference) return;
			// A bare row until the conference reports the participant.
			QSharedPointer<ParticipantCore> row(new ParticipantCore(nullptr), &ThreadHandoff::deleteLater);
			// Connected before the invitation starts, so an expiry finds its receiver and is
			// handled like a removal by hand.
			connect(row.get(), &ParticipantCore::invitationTimeout, list, &ParticipantList::remove);
			row->setSipAddress(address);
			list->add(row);
			// The countdown needs a conference to invite into; without one the row just stays in
			// the list.
			if (list->mConferenceCore && list->mConferenceCore->getModel())
				emit row->lStartInvitation(list->mInvitationSeconds);
			emit list->countChanged();
		});
	});
}

// Only asks the conference to remove the participant; the rows change when it reports the removal
// and the list is rebuilt. The row is looked up by address, so a mirror from before a rebuild
// still matches. Without a conference nothing happens.
void ParticipantList::remove(ParticipantCore *participant) {
	if (!participant) return;
	const QString sipAddress = participant->getSipAddress();
	bool found = false;
	for (const auto &row : getSharedList<ParticipantCore>())
		found = found || (row && row->getSipAddress() == sipAddress);
	const auto model = mConferenceCore ? mConferenceCore->getModel() : nullptr;
	if (!found || !model || !mModelConnection) return;
	mModelConnection->invokeToModel(
	    [model, sipAddress] { model->removeParticipant(ToolModel::interpretUrl(sipAddress)); });
}

// The mirror belongs to the UI thread, so only its address crosses over, and the participant is
// found again there by its URI text. If none matches, nothing changes. The new status shows up
// through the rebuild that participantAdminStatusChanged triggers.
void ParticipantList::setParticipantAdminStatus(ParticipantCore *participant, bool status) {
	if (!participant) return;
	const QString sipAddress = participant->getSipAddress();
	const auto model = mConferenceCore ? mConferenceCore->getModel() : nullptr;
	if (!model || !mModelConnection) return;
	mModelConnection->invokeToModel([model, sipAddress, status] {
		for (const auto &candidate : model->mMonitor->getParticipantList()) {
			const auto address = candidate->getAddress();
			if (!address || UtilsBase::coreStringToAppString(address->asStringUriOnly()) != sipAddress) continue;
			model->setParticipantAdminStatus(candidate, status);
			return;
		}
	});
}

// Applies to invitations started from now on; the value is handed over when each one starts.
void ParticipantList::setInvitationSeconds(int seconds) {
	mInvitationSeconds = seconds;
}

// Follows the same rules as the device list: role 0 only, and a new handle on the row's mirror for
// each call.
QVariant ParticipantList::data(const QModelIndex &index, int role) const {
	const int row = index.row();
	if (!index.isValid() || row < 0 || index.column() < 0 || row >= rowCount() || role != 0) return {};
	return QVariant::fromValue(new ParticipantGui(getAt<ParticipantCore>(row)));
}
