// The social inbox: direct messages of the connected social accounts. Keeps the context the
// service hands it; its inbox arrives with the social inbox itself.
#pragma once

#include "service/Tovik7Transport.h"

#include <QObject>

class Tovik7SocialService : public QObject {
	Q_OBJECT
public:
	explicit Tovik7SocialService(QObject *parent = nullptr);

	// With the scope key it has, only the transport is replaced; another key starts the inbox
	// afresh. An empty key with no transport leaves it without a context.
	void setContext(const QString &scopeKey, const QString &cacheFolder, Tovik7Transport transport);

	QString getScopeKey() const {
		return mScopeKey;
	}
	QString getCacheFolder() const {
		return mCacheFolder;
	}
	const Tovik7Transport &getTransport() const {
		return mTransport;
	}

signals:
	// The scope changed: what was shown belongs to nobody now.
	void contextChanged();

private:
	QString mScopeKey;
	QString mCacheFolder;
	Tovik7Transport mTransport;
};
