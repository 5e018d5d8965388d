// What the QML engine may fetch from the network (images, and whatever else a page would load):
// the service's own hosts (https on its domain) and the origins of the address books whose
// contact photos are shown (ContactPhoto). A request for any other address, or of a scheme that
// leaves the computer otherwise, is refused unsent with an error reply, so that an avatar shows
// the initials instead; local files, the resources and "data:" pictures are read as they are.
// The engine makes one network access manager per thread that asks for one: create() and
// allowed() are thread-safe.
#pragma once

#include "service/Tovik7Endpoints.h"

#include <QQmlNetworkAccessManagerFactory>
#include <QUrl>

class QmlNetworkAccess : public QQmlNetworkAccessManagerFactory {
public:
	explicit QmlNetworkAccess(Tovik7Endpoints endpoints);

	QNetworkAccessManager *create(QObject *parent) override;
	bool allowed(const QUrl &url) const;

private:
	const Tovik7Endpoints mEndpoints;
};
