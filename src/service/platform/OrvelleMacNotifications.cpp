#include "OrvelleMacNotifications.h"

#include "tool/thread/ThreadHandoff.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QDebug>
#include <QJsonDocument>
#include <QPointer>
#include <QUuid>
#include <utility>

DEFINE_ABSTRACT_OBJECT(OrvelleMacNotifications)

namespace {
QPointer<OrvelleMacNotifications> gInstance;

QString sha256(const QString &text) {
	return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

// The payload a click brings back: a JSON object in at most PayloadLimit characters, else nothing.
QJsonObject payloadOf(const QString &text) {
	if (text.size() > OrvelleMacNotifications::PayloadLimit) return {};
	return QJsonDocument::fromJson(text.toUtf8()).object();
}
} // namespace

OrvelleMacNotifications *OrvelleMacNotifications::instance() {
	if (!gInstance)
		gInstance =
		    new OrvelleMacNotifications([] { return QDBusConnection::sessionBus(); }, QCoreApplication::instance());
	return gInstance;
}

OrvelleMacNotifications::OrvelleMacNotifications(const QDBusConnection &connection, QObject *parent)
    : QObject(parent), mConnection(connection) {
	gInstance = this;
	attach(connection);
}

OrvelleMacNotifications::OrvelleMacNotifications(BusConnector connector, QObject *parent)
    : QObject(parent), mConnection(QString()), mConnecting(true) {
	gInstance = this;
	mConnectorThread.setMaxThreadCount(1);
	mConnectorThread.start([this, connector = std::move(connector)] {
		const QDBusConnection connection = connector();
		// The destructor waits for this run: the adapter is still there to receive the post.
		ThreadHandoff::post(
		    this, [this, connection] { attach(connection); }, Qt::QueuedConnection);
	});
}

void OrvelleMacNotifications::attach(const QDBusConnection &connection) {
	mConnection = connection;
	mConnecting = false;
	const QList<Waiting> waiting = std::exchange(mWaiting, {});
	if (!mConnection.isConnected()) {
		if (!waiting.isEmpty()) tellNoBus();
		return;
	}
	// From the notification service only: any other program on the bus may send signals of that
	// name, and a click it made up would open a conversation. The bus follows the name to
	// whichever process owns it.
	mConnection.connect(Service, Path, Interface, "ActionInvoked", this, SLOT(onActionInvoked(uint, QString)));
	mConnection.connect(Service, Path, Interface, "NotificationClosed", this, SLOT(onNotificationClosed(uint, uint)));
	mConnection.callWithCallback(QDBusMessage::createMethodCall(Service, Path, Interface, "GetCapabilities"), this,
	                             SLOT(onCapabilities(QStringList)));
	for (const Waiting &each : waiting)
		submit(each.route, each.key, each.generation);
}

OrvelleMacNotifications::~OrvelleMacNotifications() {
	mConnectorThread.waitForDone();
	if (!mConnection.isConnected()) return;
	mConnection.disconnect(Service, Path, Interface, "ActionInvoked", this, SLOT(onActionInvoked(uint, QString)));
	mConnection.disconnect(Service, Path, Interface, "NotificationClosed", this,
	                       SLOT(onNotificationClosed(uint, uint)));
}

QString OrvelleMacNotifications::requestIdentifier(const OrvelleNotificationRoute &route, const QString &key) {
	return IdentifierPrefix + sha256(route.scope + '/' + route.channel + '/' + route.target + '/' + key);
}

QString OrvelleMacNotifications::threadIdentifier(const OrvelleNotificationRoute &route) {
	return sha256(route.scope + '/' + route.channel + '/' + route.target);
}

QString OrvelleMacNotifications::title(const QString &channel) {
	if (channel == u"sms") return QStringLiteral("Orvelle · New text message");
	if (channel == u"team") return QStringLiteral("Orvelle · New team message");
	return QStringLiteral("Orvelle · Live Chat");
}

void OrvelleMacNotifications::context(const QString &scope) {
	if (scope != mScope) ++mGeneration;
	mScope = scope;
	mRouting.scope = scope;
	if (scope.isEmpty()) mRouting.pending.reset();
	mRouting.ready = true;
	drain();

	QStringList withdrawn;
	mDelivered.forEach([&withdrawn, &scope](const QString &identifier, const Delivered &delivered) {
		const auto route = OrvelleNotificationRoute::parse(payloadOf(delivered.payload));
		if (scope.isEmpty() || !route || route->scope != scope) withdrawn << identifier;
	});
	for (const QString &identifier : withdrawn)
		close(identifier);
}

QStringList OrvelleMacNotifications::delivered() const {
	QStringList identifiers;
	mDelivered.forEach([&identifiers](const QString &identifier, const Delivered &) { identifiers << identifier; });
	return identifiers;
}

void OrvelleMacNotifications::handler(ClickHandler fn) {
	mClickHandler = std::move(fn);
	drain();
}

void OrvelleMacNotifications::drain() {
	if (!mClickHandler) return;
	if (const auto route = mRouting.take()) mClickHandler(*route);
}

void OrvelleMacNotifications::show(const OrvelleNotificationRoute &route, QString key) {
	// Said, not dropped: a message whose announcement is lost shows only at the next reload. The
	// target (a number, a room) stays out of the log.
	if (!route.valid()) {
		qWarning().noquote() << log()
		                            .arg("A chat notification of the channel \"%1\" is not shown: its route is not "
		                                 "valid")
		                            .arg(route.channel.left(16));
		return;
	}
	if (route.scope != mScope) {
		qInfo().noquote() << log().arg("A chat notification is not shown: it belongs to no signed-in identity");
		return;
	}
	if (key.isEmpty()) key = QUuid::createUuid().toString(QUuid::WithoutBraces);
	if (mConnecting) {
		mWaiting.append({route, key, mGeneration});
		return;
	}
	if (!mConnection.isConnected()) {
		tellNoBus();
		return;
	}
	submit(route, key, mGeneration);
}

void OrvelleMacNotifications::tellNoBus() {
	if (!mToldNoBus) qInfo().noquote() << log().arg("No session bus: chat notifications are not shown");
	mToldNoBus = true;
}

void OrvelleMacNotifications::submit(const OrvelleNotificationRoute &route, const QString &key, quint64 generation) {
	if (generation != mGeneration || route.scope != mScope) return;
	const QString identifier = requestIdentifier(route, key);
	// The same message while the service has not yet answered for it: sent once the answer gives
	// the id to replace, or the service would show a second notification and the first would be
	// left without an owner (never withdrawn, dead to a click). The latest one wins.
	if (const auto waiting = mInFlight.find(identifier); waiting != mInFlight.end()) {
		*waiting = Waiting{route, key, generation};
		return;
	}
	mInFlight.insert(identifier, std::nullopt);
	const QString payload = QString::fromUtf8(QJsonDocument(route.payload()).toJson(QJsonDocument::Compact));
	// Text from other people is shown as typed, never as the service's markup.
	const QString body = mBodyMarkup ? route.title.toHtmlEscaped() : route.title;
	const QVariantMap hints{{"category", "im.received"},
	                        {"desktop-entry", QCoreApplication::applicationName().toLower()},
	                        {"sound-name", "message-new-instant"},
	                        {"x-orvelle-thread", threadIdentifier(route)}};
	QDBusMessage notify = QDBusMessage::createMethodCall(Service, Path, Interface, "Notify");
	// The same message again replaces its notification instead of adding one.
	notify << QCoreApplication::applicationName() << mDelivered.value(identifier).id << QString("orvelle")
	       << title(route.channel) << body << QStringList{"default", "Open"} << hints << qint32(-1);
	auto *watcher = new QDBusPendingCallWatcher(mConnection.asyncCall(notify), this);
	connect(watcher, &QDBusPendingCallWatcher::finished, this,
	        [this, identifier, payload, generation](QDBusPendingCallWatcher *call) {
		        call->deleteLater();
		        const std::optional<Waiting> next = mInFlight.take(identifier);
		        const QDBusPendingReply<uint> reply = *call;
		        if (reply.isError()) {
			        qWarning().noquote() << "Orvelle notification could not be delivered:" << int(reply.error().type())
			                             << reply.error().name();
		        } else {
			        remember(identifier, {reply.value(), payload});
			        // The identity changed while it was on its way: it goes at once.
			        if (generation != mGeneration) close(identifier);
		        }
		        if (next) submit(next->route, next->key, next->generation);
	        });
}

void OrvelleMacNotifications::remember(const QString &identifier, const Delivered &delivered) {
	if (const Delivered *before = mDelivered.find(identifier)) mIdentifierOf.remove(before->id);
	mIdentifierOf.insert(delivered.id, identifier);
	const auto gone = mDelivered.insert(identifier, delivered);
	if (!gone) return;
	mIdentifierOf.remove(gone->second.id);
	withdraw(gone->second.id);
}

void OrvelleMacNotifications::close(const QString &identifier) {
	const Delivered delivered = mDelivered.value(identifier);
	if (!mDelivered.remove(identifier)) return;
	mIdentifierOf.remove(delivered.id);
	withdraw(delivered.id);
}

void OrvelleMacNotifications::withdraw(uint id) {
	if (id == 0) return;
	QDBusMessage message = QDBusMessage::createMethodCall(Service, Path, Interface, "CloseNotification");
	message << id;
	mConnection.asyncCall(message);
}

const OrvelleMacNotifications::Delivered *OrvelleMacNotifications::byId(uint id) const {
	const auto identifier = mIdentifierOf.constFind(id);
	return identifier == mIdentifierOf.cend() ? nullptr : mDelivered.find(*identifier);
}

void OrvelleMacNotifications::onActionInvoked(uint id, const QString &action) {
	// Not ours: another program's notification.
	const Delivered *delivered = byId(id);
	if (!delivered) return;
	mRouting.clicked(payloadOf(delivered->payload), action == u"default");
	drain();
}

void OrvelleMacNotifications::onNotificationClosed(uint id, uint) {
	const auto identifier = mIdentifierOf.constFind(id);
	if (identifier == mIdentifierOf.cend()) return;
	mDelivered.remove(*identifier);
	mIdentifierOf.erase(identifier);
}

void OrvelleMacNotifications::onCapabilities(const QStringList &capabilities) {
	mBodyMarkup = capabilities.contains("body-markup");
}
