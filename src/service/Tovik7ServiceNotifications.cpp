// Chat notifications of the signed-in identity and where their clicks lead.
#include "Tovik7Service.h"

#include "service/Tovik7LiveChatService.h"
#include "service/platform/OrvelleMacNotifications.h"
#include "tool/UtilsBase.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QPointer>
#include <QQuickWindow>

QString Tovik7Service::notificationScope() const {
	if (!mSignedIn || mCurrentUserId.isEmpty() || mLineIdentity.isEmpty()) return {};
	QJsonValue api = mSession.value("crm").toObject().value("api_base_url");
	if (api.isUndefined()) api = QJsonValue::Null;
	const QJsonObject scope{{"api", api}, {"user", mCurrentUserId}, {"identity", mLineIdentity}};
	return QString::fromLatin1(
	    QCryptographicHash::hash(QJsonDocument(scope).toJson(QJsonDocument::Compact), QCryptographicHash::Sha256)
	        .toHex());
}

void Tovik7Service::showChatNotification(const QString &channel, const QString &target, const QString &title,
                                         const QString &key) {
	if (!mSignedIn) return;
	// Said, not dropped: a message from a party that cannot be shown as it is (a sender name
	// holding a bidirectional control) has no conversation to name or open. Its sender stays out
	// of the log.
	if (target.isEmpty()) {
		qWarning().noquote() << log()
		                            .arg("A message of the channel \"%1\" is not announced: it names no conversation "
		                                 "that can be shown as it is (message \"%2\")")
		                            .arg(channel.left(16), key.left(64));
		return;
	}
	ensureTrayNotifications();
	OrvelleMacNotifications::instance()->show(
	    {notificationScope(), channel, target, title.left(OrvelleNotificationRoute::TitleLimit)}, key);
}

void Tovik7Service::ensureTrayNotifications() {
	if (mTrayNotificationsReady) return;
	mTrayNotificationsReady = true;
	const QPointer<Tovik7Service> self(this);
	OrvelleMacNotifications::instance()->handler([self](const OrvelleNotificationRoute &route) {
		if (self) self->openNotificationRoute(route);
	});
}

void Tovik7Service::openNotificationRoute(const OrvelleNotificationRoute &route) {
	if (!mSignedIn || route.scope != notificationScope()) return;
	if (route.channel == u"live") {
		mLiveChat->openThread(route.target);
		emit openLiveChatRequested();
	} else if (route.channel == u"sms") {
		// The route's target is a party's own key (its check), one the service sent: a sender name
		// opens too while the directory does not list it yet.
		openSmsParty(route.target);
		emit openMessagingRequested(true);
	} else {
		openRoom(route.target, route.title);
		emit openMessagingRequested(false);
	}
	if (QQuickWindow *window = UtilsBase::getMainWindow()) {
		window->showNormal();
		window->raise();
		window->requestActivate();
	}
}
