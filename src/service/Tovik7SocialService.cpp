#include "Tovik7SocialService.h"

Tovik7SocialService::Tovik7SocialService(QObject *parent) : QObject(parent) {
}

void Tovik7SocialService::setContext(const QString &scopeKey, const QString &cacheFolder, Tovik7Transport transport) {
	mTransport = std::move(transport);
	if (scopeKey == mScopeKey) return;
	mScopeKey = scopeKey;
	mCacheFolder = cacheFolder;
	emit contextChanged();
}
