// Calls asked for while the default account is not registered. Each waits for the first
// registration change (or change of default account) that finds the default account registered
// and is then placed once, through the account that was the default when it was asked for (any,
// when there was none): a default that changed meanwhile is not the user's choice for it. One
// that is still waiting after WaitingTimeMs is dropped with a warning and an error toast. A
// second request to an address that already waits joins it, under the default of then, instead
// of making a second call. Core thread; owned by the driver.
#pragma once

#include "model/tool/AddressReader.h"
#include "tool/AbstractObject.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariantMap>
#include <kestrova/enums.h>
#include <memory>

class CoreModel;
namespace kestrova {
class Account;
}

class DeferredCallQueue : public QObject, public AbstractObject {
	Q_OBJECT
public:
	// How long a call may wait for the registration.
	static constexpr int WaitingTimeMs = 30000;
	// How often waiting calls are checked against their time.
	static constexpr int ExpiryCheckIntervalMs = 1000;

	struct Request {
		AddressReading address; // as read when the call was asked for: it is placed there
		QVariantMap options;
		QString transferAddress;
		QHash<QString, QString> headers;
		kestrova::MediaEncryption encryption = kestrova::MediaEncryption::None;
	};

	// Milliseconds of a monotonic clock. Tests give the telephony simulation's clock; null
	// restores the steady clock.
	using Clock = long long (*)();
	static void setClock(Clock clock);

	explicit DeferredCallQueue(CoreModel *driver);

	// Queues the request under key, the URI-only form of its interpreted address (so that "bob"
	// and its full address are one call); false (and nothing queued) when a call under that key
	// already waits.
	bool add(const Request &request, const QString &key);
	int count() const;
	// Forgets the call waiting under key: it was asked for again and placed at once.
	void placedAgain(const QString &key);
	// Places every waiting call when the default account is registered.
	void placeWhenRegistered();
	// Drops the calls that waited WaitingTimeMs or more.
	void expire();

private:
	struct Waiting {
		Request request;
		QString key;
		long long deadline = 0;
		// The default account when it was asked for; empty when there was none.
		std::weak_ptr<kestrova::Account> account;
		bool anyAccount = true;
	};

	CoreModel *mDriver = nullptr;
	QList<Waiting> mWaiting;
	QTimer *mExpiryTimer = nullptr; // a child: it follows the queue to the core thread
	DECLARE_ABSTRACT_OBJECT
};
