#include "Tovik7LiveChatService.h"

Tovik7LiveChatService::Tovik7LiveChatService(QObject *parent) : QObject(parent) {
}

void Tovik7LiveChatService::setContext(const QString &scopeKey, const QUrl &base, const QString &deviceId,
                                       const QString &folder, Tovik7Transport transport) {
	mTransport = std::move(transport);
	if (scopeKey == mScopeKey) return;
	mScopeKey = scopeKey;
	mBase = base.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
	mDeviceId = deviceId;
	mFolder = folder;
	mPresenceSent.clear();
	mOpenThread.clear();
	mLeaving = false;
	emit contextChanged();
}

void Tovik7LiveChatService::leave() {
	if (mScopeKey.isEmpty() || !mTransport || mPresenceSent != "available") return;
	mLeaving = true;
	mTransport("presence", {}, {{"deviceId", mDeviceId}, {"status", "away"}}, true, [](int, const QJsonObject &) {});
	mPresenceSent = QStringLiteral("away");
}

void Tovik7LiveChatService::openThread(const QString &conversation) {
	mOpenThread = conversation;
}

void Tovik7LiveChatService::setPresenceSent(const QString &presence) {
	mPresenceSent = presence;
}
