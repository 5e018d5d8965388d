/*
 * Sets up the service's sub-services, timers and signal connections, and watches the telephony
 * core once it runs. Much hangs on the changed signal: it hands the session's state to the
 * sub-services and, when a list was replaced, leads to directoryChanged. The websocket is made on
 * first use, together with its keep-alive, so isConnected also answers before there is one. Calls
 * and registrations are watched from startCoreWatch on, which then restores the saved session.
 */
#include "Tovik7Service.h"

#include "model/core/CoreModel.h"
#include "service/OrvelleSessionStore.h"
#include "service/OrvelleSupervisor.h"
#include "service/Tovik7Assistant.h"
#include "service/Tovik7LiveChatService.h"
#include "service/Tovik7SocialService.h"
#include "tool/Paths.h"
#include "tool/UtilsBase.h"
#include "tool/thread/ThreadHandoff.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QMetaProperty>
#include <QPointer>
#include <QSettings>
#include <QUuid>
#include <kestrova/kestrova.h>

DEFINE_ABSTRACT_OBJECT(Tovik7Service)

namespace {
constexpr int LineNumberIntervalMs = 60000;
constexpr int CountdownTickMs = 1000;
} // namespace

Tovik7Service::Tovik7Service(QObject *parent)
    : QObject(parent), mNow([] { return QDateTime::currentMSecsSinceEpoch(); }) {
	// Before the window's own connections: it hears how the open list changed first.
	connect(this, &Tovik7Service::changed, this, &Tovik7Service::tellMessages);
	mSessionStore = new OrvelleSessionStore(this);
	mSocial = new Tovik7SocialService(this);
	// What the caches held in a run that never stopped is nobody's now.
	Tovik7SocialService::removeLeftovers(Paths::getAppLocalDirPath() + Tovik7SocialService::StorageFolderName);
	Tovik7LiveChatService::removeLeftovers(Paths::getAppLocalDirPath() + Tovik7LiveChatService::StorageFolderName);
	removePreviewLeftovers();
	mLiveChat = new Tovik7LiveChatService(this);
	mSupervisor = new OrvelleSupervisor(this);
	mSupervisor->setVoiceTicketProvider([this](const QJsonObject &body, OrvelleSupervisor::TicketDone done) {
		supervisorVoiceTicket(body, std::move(done), true);
	});
	mSupervisor->setMediaFolder(Paths::getAppLocalDirPath() + "assistant-media");
	connect(this, &Tovik7Service::changed, this, &Tovik7Service::syncSupervisorContext);
	// The lists are kept while they do not change (ListView), so that an unchanged one is the
	// same list.
	connect(this, &Tovik7Service::changed, this, [this] {
		const QVariantList users = this->users(), rooms = this->rooms(), parties = smsParties();
		// isSharedWith compares the lists' storage, not their entries, which keeps this cheap at
		// every change however large the team is. The copies kept below hold the old storage
		// alive, so a new list cannot turn up at the same address and pass for the old one.
		if (users.isSharedWith(mToldUsers) && rooms.isSharedWith(mToldRooms) && parties.isSharedWith(mToldParties))
			return;
		mToldUsers = users;
		mToldRooms = rooms;
		mToldParties = parties;
		emit directoryChanged();
	});
	mAssistant = new Tovik7Assistant(this);
	// Both are needed: the channel may drop while the user stays signed in.
	connect(this, &Tovik7Service::changed, this, [this] { mAssistant->setOnline(mSignedIn && isConnected()); });
	mAssistant->setPassProvider([this](Tovik7Assistant::PassDone done) { requestAssistantPass(std::move(done)); },
	                            [this] { endAssistantPass(); });
	connect(mLiveChat, &Tovik7LiveChatService::notification, this,
	        [this](const QString &conversation, const QString &title, const QString &messageId) {
		        showChatNotification("live", conversation, title, messageId);
	        });
	ensureTrayNotifications();
	connect(this, &Tovik7Service::changed, this, &Tovik7Service::syncSocialContext);

	mLineNumberTimer.setInterval(LineNumberIntervalMs);
	// The minute timer first starts with a provisioned line, and a later sign-in starts its minute
	// afresh.
	connect(this, &Tovik7Service::authenticated, this, [this] {
		refreshLineNumber();
		mLineNumberTimer.start();
	});
	connect(&mLineNumberTimer, &QTimer::timeout, this, [this] {
		// Ticks are passed over while the application is in the background; the handler below
		// catches up as soon as it is active again.
		if (QGuiApplication::applicationState() == Qt::ApplicationActive) refreshLineNumber();
	});
	connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
		if (state == Qt::ApplicationActive) refreshLineNumber();
	});

	mDeviceId = readDeviceId();

	mRestoreTimer.setSingleShot(true);
	mRestoreTimer.setInterval(RestoreRetryMs);
	connect(&mRestoreTimer, &QTimer::timeout, this, &Tovik7Service::restoreProvisioning);

	// No interval is set here, since the wait varies between ReconnectFirstMs and ReconnectMaxMs.
	mReconnectTimer.setSingleShot(true);
	mReconnectSettleTimer.setSingleShot(true);
	mReconnectSettleTimer.setInterval(ReconnectSettleMs);
	// A connection that lasted the whole 30000 ms brings the next wait back to 2000 ms; one that
	// dropped earlier leaves the longer wait in place.
	connect(&mReconnectSettleTimer, &QTimer::timeout, this, [this] { mReconnectDelay = ReconnectFirstMs; });
	mCountdownTimer.setInterval(CountdownTickMs);
	connect(&mCountdownTimer, &QTimer::timeout, this, &Tovik7Service::countdownTick);

	mDirectoryPollTimer.setInterval(PollMs);
	connect(&mDirectoryPollTimer, &QTimer::timeout, this, [this] {
		// The light reading, without members and senders, is enough for a regular poll.
		if (isConnected()) directory(true);
	});
	mDirectoryPollTimer.start();
	connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
		if (state != Qt::ApplicationActive || !isConnected()) return;
		// mSocketHealth needs no test of its own: socket() makes it along with mSocket, so it
		// exists whenever isConnected holds. The probe looks into a channel that may have died
		// unnoticed while the application was in the background.
		mSocketHealth->probe();
		directory(true);
	});
	mDirectoryTimer.setSingleShot(true);
	// Starting a running timer begins its 250 ms again, so a burst of starts ends in one reading
	// of the directory.
	mDirectoryTimer.setInterval(RefreshDebounceMs);
	// The open conversation takes its events row by row: only the directory is read again.
	connect(&mDirectoryTimer, &QTimer::timeout, this, [this] {
		if (isConnected()) directory(false);
	});
	connect(&mReconnectTimer, &QTimer::timeout, this, &Tovik7Service::bootstrap);
	mTypingTimer.setInterval(TypingSweepMs);
	connect(&mTypingTimer, &QTimer::timeout, this, &Tovik7Service::sweepTyping);
	mTypingTimer.start();
	// Only the interval is set here; unlike the directory poll and the typing sweep, this timer is
	// not started in the constructor.
	mPresenceTimer.setInterval(PollMs);
	connect(&mPresenceTimer, &QTimer::timeout, this, &Tovik7Service::refreshPresence);

	// Before the engine and this service go, with the channel still open.
	connect(qApp, &QCoreApplication::aboutToQuit, this, &Tovik7Service::settleReadMarks);

	// The application object announces when its telephony core runs ("coreStarted"): the watch
	// of calls and registration starts then.
	QObject *app = QCoreApplication::instance();
	// An application object without the property gives an invalid QMetaProperty, and then neither
	// branch below is taken.
	const QMetaObject *meta = app ? app->metaObject() : nullptr;
	const QMetaProperty started = meta ? meta->property(meta->indexOfProperty("coreStarted")) : QMetaProperty();
	// The core may be running already, in which case no notification is to be waited for. The zero
	// timer puts the start off to the event loop, after this constructor has returned.
	if (started.isValid() && started.read(app).toBool()) {
		QTimer::singleShot(0, this, &Tovik7Service::startCoreWatch);
	} else if (started.hasNotifySignal()) {
		// The signal is known only at run time, so the slot is looked up by its text as well:
		// onCoreStartedChanged must stay a declared slot of that exact name, as a rename would
		// compile and break the connection only when the program runs.
		connect(app, started.notifySignal(), this,
		        metaObject()->method(metaObject()->indexOfMethod("onCoreStartedChanged()")), Qt::SingleShotConnection);
	}
}

void Tovik7Service::onCoreStartedChanged() {
	const QObject *app = QCoreApplication::instance();
	if (app && app->property("coreStarted").toBool()) startCoreWatch();
}

Tovik7Service::~Tovik7Service() {
	// Steps still posted to the core thread find another epoch and do nothing.
	mEpoch->fetch_add(1, std::memory_order_acq_rel);
	// The socket closes as it goes: its handlers must not run on a half-destroyed service.
	if (mSocket) disconnect(mSocket.get(), nullptr, this, nullptr);
}

QString Tovik7Service::readDeviceId() {
	QSettings settings;
	QString id = settings.value(DeviceIdKey).toString();
	// Made once and written at once, so that later starts read the same identifier; an empty
	// stored value counts as none.
	if (id.isEmpty()) {
		id = QUuid::createUuid().toString(QUuid::WithoutBraces);
		settings.setValue(DeviceIdKey, id);
	}
	return id;
}

int Tovik7Service::currentEpoch() const {
	// The acquire pairs with the release in the destructor's fetch_add: a thread that reads the
	// raised value also sees what was written before it.
	return mEpoch->load(std::memory_order_acquire);
}

// Both members are set before the signal, so whoever listens to changed reads the error and the
// end of the busy state together.
void Tovik7Service::fail(const QString &text) {
	mError = text;
	mBusy = false;
	emit changed();
}

bool Tovik7Service::isConnected() const {
	return mSocket && mSocket->state() == QAbstractSocket::ConnectedState;
}

QWebSocket &Tovik7Service::socket() {
	if (mSocket) return *mSocket;
	mSocket = std::make_unique<QWebSocket>(QString(), QWebSocketProtocol::Version13);
	// Qt would assemble a message of up to about 2 GiB before handing it over: past the limit the
	// socket closes the channel itself (code 1009) while the message comes, and it reconnects.
	mSocket->setMaxAllowedIncomingMessageSize(FrameLimit);
	// Both limits are needed, as a message may come in several frames: five of 1048576 bytes each
	// stay under the frame limit, yet their 5242880 bytes together exceed the 4194304 of a
	// message.
	mSocket->setMaxAllowedIncomingFrameSize(FrameLimit);
	// The header declares mSocketHealth after mSocket, so it is destroyed before the socket it was
	// given; keep that order.
	mSocketHealth = std::make_unique<OrvelleChatSocketHealth>(*mSocket, this, SocketIdleMs, SocketPongMs);
	connect(mSocket.get(), &QWebSocket::connected, this, &Tovik7Service::onSocketConnected);
	connect(mSocket.get(), &QWebSocket::textMessageReceived, this, &Tovik7Service::socketFrame);
	connect(mSocket.get(), &QWebSocket::disconnected, this, &Tovik7Service::onSocketDisconnected);
	// Qt 6.4 names the signal "error" (errorOccurred from 6.5).
	connect(mSocket.get(), QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), this,
	        &Tovik7Service::onSocketError);
	return *mSocket;
}

QObject *Tovik7Service::getConversationBatch() {
	return &mConversationBatch;
}
QObject *Tovik7Service::getSocial() const {
	return mSocial;
}
QObject *Tovik7Service::getLiveChat() const {
	return mLiveChat;
}
QObject *Tovik7Service::getSupervisor() const {
	return mSupervisor;
}
QObject *Tovik7Service::getAssistant() const {
	return mAssistant;
}

// Core watching -----------------------------------------------------------------------------

void Tovik7Service::startCoreWatch() {
	// Keeps the connections and the restore below to a single run, however often the start is
	// announced.
	if (mCoreWatched) return;
	const auto driver = CoreModel::getInstance();
	if (!driver) return;
	// Set only once there is a CoreModel, so that a call that came too early can be repeated.
	mCoreWatched = true;
	// With the service as the receiver, the handlers run in its own thread, whichever thread the
	// core's signals come from.
	connect(driver.get(), &CoreModel::callStateChanged, this, &Tovik7Service::onCallStateChanged);
	connect(driver.get(), &CoreModel::accountRegistrationStateChanged, this,
	        [this](const auto &, const auto &account, kestrova::RegistrationState state, const auto &) {
		        onRegistrationStateChanged(account, state);
	        });
	// Comes after the connections, so that the registration states of the restored line already
	// reach the status text.
	restore();
}

// The Assistant gives way to telephone calls: it learns whether any call runs.
void Tovik7Service::onCallStateChanged() {
	// Only the pointer travels through the core thread. It is tested and used back in the UI
	// thread, where the service lives, since the service may be gone by the time the count
	// arrives.
	const QPointer<Tovik7Service> self(this);
	ThreadHandoff::post(CoreModel::getInstance().get(), [self] {
		const auto driver = CoreModel::getInstance();
		const auto core = driver ? driver->getCore() : nullptr;
		// The calls are counted instead of judged by the state that changed: when one of two calls
		// ends, the count is 1 and the Assistant still gives way. Without a core it is 0.
		const int count = core ? core->getCallsNb() : 0;
		ThreadHandoff::post(
		    QCoreApplication::instance(),
		    [self, count] {
			    if (self) self->mSupervisor->setCallActive(count > 0);
		    },
		    Qt::QueuedConnection);
	});
}

// Only the provisioned line drives the status line.
void Tovik7Service::onRegistrationStateChanged(const std::shared_ptr<kestrova::Account> &account,
                                               kestrova::RegistrationState state) {
	if (!account) return;
	const auto identity = account->getParams()->getIdentityAddress();
	// Other accounts in the core, such as the user's own, stop here and leave the status text
	// alone.
	if (!identity || UtilsBase::coreStringToAppString(identity->asStringUriOnly()) != mLineIdentity) return;
	switch (state) {
	case kestrova::RegistrationState::Progress:
		mCallStatus = QStringLiteral("Registering…");
		break;
	case kestrova::RegistrationState::Ok:
		mCallStatus = QStringLiteral("Registered");
		break;
	case kestrova::RegistrationState::Failed:
		mCallStatus = QStringLiteral("Registration failed");
		break;
	// Every state but the three above reads as the text the service starts with.
	default:
		mCallStatus = QStringLiteral("Offline");
		break;
	}
	emit changed();
}
