/*
 * Keeps the call mirrors as rows of a list in the UI thread, with the current call and two flags:
 * whether a call exists, and whether one is in a conference the local participant does not
 * administer. Calls are mirrored in the core thread and handed over the bridge: lUpdate replaces
 * the rows, callCreated appends one. After that, the stateChanged signal of these mirrors drives
 * onStateChanged, which picks the current call and removes released rows. The list has to be made
 * through create(), since the wiring needs a shared pointer to it.
 */
#include "CallList.h"

#include "CallGui.h"
#include "core/conference/ConferenceCore.h"
#include "core/participant/ParticipantCore.h"
#include "model/core/CoreModel.h"
#include "model/tool/ToolModel.h"
#include "tool/ToolHost.h"
#include "tool/TranslatedText.h"
#include "tool/UtilsBase.h"
#include "tool/thread/Thread.h"
#include "tool/thread/ThreadHandoff.h"

#include <QCoreApplication>
#include <QDebug>
#include <kestrova/account.h>
#include <kestrova/call.h>
#include <kestrova/conference.h>
#include <kestrova/core.h>

DEFINE_ABSTRACT_OBJECT(CallList)

namespace {
const TranslatedText RemoteGroupCall{QT_TRANSLATE_NOOP("CallList", "remote_group_call"), "Remote group call",
                                     "CallList"};
const TranslatedText LocalGroupCall{QT_TRANSLATE_NOOP("CallList", "local_group_call"), "Local group call", "CallList"};
const TranslatedText ErrorTitle{QT_TRANSLATE_NOOP("CallList", "info_popup_error_title"), "Error", "CallList"};
const TranslatedText MergeFailed{QT_TRANSLATE_NOOP("CallList", "info_popup_merge_calls_failed_message"),
                                 "Failed to merge calls !", "CallList"};

// The call's conference when the local participant administers it, else null.
std::shared_ptr<kestrova::Conference> adminConference(const std::shared_ptr<kestrova::Call> &call) {
	const auto conference = call->getConference();
	const auto me = conference ? conference->getMe() : nullptr;
	return me && me->isAdmin() ? conference : nullptr;
}

// Not the negation of adminConference: a call without a conference, or a conference without a
// local participant, gives false here and null there.
bool inNonAdminConference(const std::shared_ptr<kestrova::Call> &call) {
	const auto conference = call->getConference();
	const auto me = conference ? conference->getMe() : nullptr;
	return me && !me->isAdmin();
}
} // namespace

CallGui::~CallGui() {
	Thread::mustBeInMainThread("~CallGui");
}

QSharedPointer<CallList> CallList::create() {
	// The deleter hands destruction to ThreadHandoff, as the last reference may be dropped outside
	// the UI thread, where the destructor must run. setSelf comes last because the bridge is built
	// from this shared pointer.
	QSharedPointer<CallList> list(new CallList(), &ThreadHandoff::deleteLater);
	if (QCoreApplication *app = QCoreApplication::instance()) list->moveToThread(app->thread());
	list->setSelf(list);
	return list;
}

CallList::CallList(QObject *parent) : ListProxy(parent) {
	// Without explicit C++ ownership the QML engine could take the list for its own and delete it
	// while shared pointers still hold it.
	Thread::mustBeInMainThread(getClassName());
	QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

CallList::~CallList() {
	Thread::mustBeInMainThread("~" + getClassName());
	// The connection is null when setSelf found no CoreModel.
	if (mModelConnection) mModelConnection->disconnectBoth();
}

// Both paths that mirror a call, reload and callCreated, go through here, so their rows report
// state changes to onStateChanged. Mirrors given to setCalls are not connected by it.
QSharedPointer<CallCore> CallList::createCallCore(const std::shared_ptr<kestrova::Call> &call) {
	auto core = CallCore::create(call);
	connect(core.get(), &CallCore::stateChanged, this, &CallList::onStateChanged);
	return core;
}

void CallList::setSelf(const QSharedPointer<CallList> &me) {
	const auto model = CoreModel::getInstance();
	if (!model) return;
	mModelConnection = SafeConnection<CallList, CoreModel>::create(me, model);
	const QWeakPointer<SafeConnection<CallList, CoreModel>> bridge = mModelConnection;

	connect(this, &CallList::lUpdate, this, [bridge] {
		const auto connection = bridge.toStrongRef();
		if (!connection) return;
		connection->invokeToModel([connection] {
			Thread::mustBeInKestrovaThread("CallList: reload");
			const auto core = connection->mModel->getCore();
			if (!core) return;
			const auto current = core->getCurrentCall();
			QList<QSharedPointer<CallCore>> calls;
			QSharedPointer<CallCore> currentCore;
			bool nonAdmin = false;
			for (const auto &call : core->getCalls()) {
				auto mirror = connection->mCore->createCallCore(call);
				// The current mirror is the same object as its row. onStateChanged and getNextCall
				// compare these pointers, so a second mirror of the same call would not match.
				if (call == current) currentCore = mirror;
				if (inNonAdminConference(call)) nonAdmin = true;
				calls.append(mirror);
			}
			connection->invokeToCore([connection, calls, currentCore, nonAdmin] {
				Thread::mustBeInMainThread("CallList: reloaded");
				CallList *list = connection->mCore;
				list->ListProxy::resetData<CallCore>(calls);
				list->setHaveCall(!calls.isEmpty());
				list->setHaveNonAdminMeeting(nonAdmin);
				list->setCurrentCallCore(currentCore);
			});
		});
	});
	connect(this, &CallList::lMergeAll, this, [bridge] {
		const auto connection = bridge.toStrongRef();
		if (!connection) return;
		connection->invokeToModel([connection] {
			const auto core = connection->mModel->getCore();
			if (!core) return;
			const auto calls = core->getCalls();
			std::shared_ptr<kestrova::Conference> conference;
			// The first administered conference wins, and the variable stays null if there is
			// none. If only the second of three calls is in such a conference, that one is reused
			// and a new one is not created.
			for (const auto &call : calls)
				if ((conference = adminConference(call))) break;
			if (!conference) {
				const auto account = core->getDefaultAccount();
				const auto params = account ? account->getParams() : nullptr;
				// A conference factory address on the default account selects the remote title; no
				// account, no params or no address selects the local one.
				const bool remote = params && params->getAudioVideoConferenceFactoryAddress();
				conference =
				    ToolModel::createConference((remote ? RemoteGroupCall : LocalGroupCall).translated(), nullptr);
			}
			if (conference) {
				conference->addParticipants(calls);
				return;
			}
			qWarning().noquote() << connection->mCore->log().arg("Failed to merge calls");
			connection->invokeToCore([connection] { connection->mCore->onMergeFailed(); });
		});
	});
	connect(
	    model.get(), &CoreModel::lastCallEnded, this,
	    [bridge] {
		    if (const auto connection = bridge.toStrongRef())
			    connection->invokeToCore([connection] { connection->mCore->onLastCallEnded(); });
	    },
	    Qt::DirectConnection);
	connect(
	    model.get(), &CoreModel::callCreated, this,
	    [bridge](const std::shared_ptr<kestrova::Call> &call) {
		    const auto connection = bridge.toStrongRef();
		    // This runs in the core thread and uses the list directly, so the bridge is locked
		    // while createCallCore connects to it. If the lock is refused, no mirror is made.
		    if (!connection || !connection->tryLock()) return;
		    const auto mirror = connection->mCore->createCallCore(call);
		    connection->unlock();
		    connection->invokeToCore([connection, mirror] { connection->mCore->onCallCreated(mirror); });
	    },
	    Qt::DirectConnection);
	// Emitted after the connections exist, so calls already running are loaded too.
	emit lUpdate();
}

void CallList::setCalls(const QList<QSharedPointer<CallCore>> &calls) {
	ListProxy::resetData<CallCore>(calls);
	setHaveCall(!calls.isEmpty());
}

void CallList::onCallCreated(const QSharedPointer<CallCore> &call) {
	// Tested before the row is added, so the first call becomes current at once. A second one
	// leaves it alone until its state reaches OutgoingProgress, StreamsRunning or Resuming.
	if (rowCount() == 0) setCurrentCallCore(call);
	setHaveCall(true);
	updateHaveNonAdminMeeting();
	add<CallCore>(call);
}

// Rows are not removed here; they go one by one when their state reaches Released.
void CallList::onLastCallEnded() {
	setHaveCall(false);
	setHaveNonAdminMeeting(false);
	setCurrentCall(nullptr);
}

void CallList::onMergeFailed() {
	UtilsBase::showInformationPopup(ErrorTitle.translated(), MergeFailed.translated(), false,
	                                ToolHost::get() ? ToolHost::get()->getCallsWindow() : nullptr);
}

void CallList::onStateChanged() {
	// sender() is set only while a signal is being delivered, so this slot does nothing when
	// called directly.
	auto *sender = qobject_cast<CallCore *>(QObject::sender());
	if (!sender) return;
	using State = KestrovaEnums::CallState;
	const auto row = get(sender).objectCast<CallCore>();
	switch (sender->getState()) {
	case State::OutgoingProgress:
	case State::StreamsRunning:
	case State::Resuming:
		setCurrentCallCore(row);
		break;
	case State::Released:
		if (!row) break;
		disconnect(sender, nullptr, this, nullptr);
		if (row == mCurrentCall) {
			// Chosen while the released call is still current, because getNextCall skips
			// mCurrentCall. With rows A, B, C and A released, B is resumed and becomes current;
			// with A alone, the current call becomes null.
			const auto next = getNextCall();
			if (next) emit next->lSetPaused(false);
			setCurrentCallCore(next);
		}
		// The local shared pointer keeps the mirror alive until this slot returns, even when the
		// list held the last other reference.
		remove(row);
		break;
	default:
		break;
	}
}

QSharedPointer<CallCore> CallList::getCurrentCallCore() const {
	return mCurrentCall;
}

CallGui *CallList::getCurrentCall() const {
	// A new handle is made at each read, so two reads differ as pointers; compare their cores
	// instead.
	return mCurrentCall ? new CallGui(mCurrentCall) : nullptr;
}

void CallList::setCurrentCall(CallGui *call) {
	setCurrentCallCore(call ? call->getCore() : nullptr);
}

void CallList::setCurrentCallCore(const QSharedPointer<CallCore> &call) {
	if (mCurrentCall == call) return;
	mCurrentCall = call;
	emit currentCallChanged();
}

bool CallList::getHaveCall() const {
	return mHaveCall;
}

void CallList::setHaveCall(bool haveCall) {
	if (mHaveCall == haveCall) return;
	mHaveCall = haveCall;
	emit haveCallChanged();
}

bool CallList::getHaveNonAdminMeeting() const {
	return mHaveNonAdminMeeting;
}

void CallList::setHaveNonAdminMeeting(bool have) {
	if (mHaveNonAdminMeeting == have) return;
	mHaveNonAdminMeeting = have;
	emit haveNonAdminMeetingChanged();
}

void CallList::updateHaveNonAdminMeeting() {
	bool nonAdmin = false;
	for (const auto &call : getSharedList<CallCore>()) {
		const auto conference = call->getConferenceCore();
		if (!conference) continue;
		const auto me = conference->getMe();
		qDebug().noquote() << "call is conference, me admin :" << me.get() << (me && me->isAdmin() ? "true" : "false");
		// A conference whose local participant is not known yet does not count as non-admin.
		if (me && !me->isAdmin()) nonAdmin = true;
	}
	setHaveNonAdminMeeting(nonAdmin);
}

QSharedPointer<CallCore> CallList::getNextCall() const {
	for (const auto &call : getSharedList<CallCore>())
		if (call != mCurrentCall) return call;
	return {};
}

QSharedPointer<CallCore> CallList::getFirstIncommingPendingCall() const {
	for (const auto &call : getSharedList<CallCore>())
		if (call->getState() == KestrovaEnums::CallState::IncomingReceived) return call;
	return {};
}

QSharedPointer<CallCore> CallList::findCallByCallId(const QString &callId) const {
	for (const auto &call : getSharedList<CallCore>())
		if (call->getCallId() == callId) return call;
	return {};
}

QVariant CallList::data(const QModelIndex &index, int role) const {
	const int row = index.row();
	// Rows are exposed under DisplayRole alone; another role or a row out of range gives an
	// invalid QVariant, and no handle is allocated.
	if (!index.isValid() || row < 0 || row >= rowCount() || role != Qt::DisplayRole) return {};
	return QVariant::fromValue(new CallGui(getAt<CallCore>(row)));
}
