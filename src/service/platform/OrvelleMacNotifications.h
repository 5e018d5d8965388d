// The process's chat notifications on the desktop's notification service
// (org.freedesktop.Notifications over D-Bus): shows them for the signed-in identity only, brings
// their clicks back to one handler, and withdraws those of any other identity. The service keeps
// no list of what it shows, so the adapter keeps its own: request identifier → the service's id
// and the route payload, until the service reports the notification closed, and at most
// DeliveredKept of them (the one shown longest ago is withdrawn for a new one).
#pragma once

#include "service/OrvelleNotificationRouting.h"
#include "service/Tovik7BoundedStore.h"
#include "tool/AbstractObject.h"

#include <QDBusConnection>
#include <QHash>
#include <QList>
#include <QObject>
#include <QThreadPool>
#include <functional>
#include <optional>

class OrvelleMacNotifications : public QObject, public AbstractObject {
	Q_OBJECT
public:
	using ClickHandler = std::function<void(const OrvelleNotificationRoute &route)>;
	// Makes the bus connection; run on a thread of the adapter's own.
	using BusConnector = std::function<QDBusConnection()>;

	static constexpr char Service[] = "org.freedesktop.Notifications";
	static constexpr char Path[] = "/org/freedesktop/Notifications";
	static constexpr char Interface[] = "org.freedesktop.Notifications";
	// Every request identifier of ours begins with it.
	static constexpr char IdentifierPrefix[] = "orvelle-chat-";
	// Longest route payload a click may bring back.
	static constexpr int PayloadLimit = 4096;
	// Notifications kept on screen: a service that never closes them keeps no more.
	static constexpr qsizetype DeliveredKept = 500;

	// The process-wide adapter, made at the first call (owned by the application object), on the
	// session bus once connected.
	static OrvelleMacNotifications *instance();
	// While it lives, the latest adapter made is the one instance() gives.
	explicit OrvelleMacNotifications(const QDBusConnection &connection, QObject *parent = nullptr);
	// Connects through connector on another thread: reaching the bus takes a round trip (or a
	// failed auto-launch where none runs) that the program's start does not wait for. What is
	// shown meanwhile is sent once connected.
	explicit OrvelleMacNotifications(BusConnector connector, QObject *parent = nullptr);
	~OrvelleMacNotifications() override;

	// The identity in force: a waiting click is released, notifications of any other identity
	// are withdrawn (all of ours with an empty scope).
	void context(const QString &scope);
	// Installs or replaces the click handler, then releases a waiting click to it.
	void handler(ClickHandler fn);
	// Shows the route's notification when it is valid and of the scope in force; an empty key
	// takes a fresh one. Returns at once.
	void show(const OrvelleNotificationRoute &route, QString key);
	// Hands a waiting click to the handler when both exist.
	void drain();
	// Request identifiers of the notifications on screen now.
	QStringList delivered() const;

	// "orvelle-chat-" + sha256(scope/channel/target/key): the same message gives the same one.
	static QString requestIdentifier(const OrvelleNotificationRoute &route, const QString &key);
	// One group per conversation: sha256(scope/channel/target).
	static QString threadIdentifier(const OrvelleNotificationRoute &route);
	static QString title(const QString &channel);

private slots:
	void onActionInvoked(uint id, const QString &action);
	void onNotificationClosed(uint id, uint reason);
	void onCapabilities(const QStringList &capabilities);

private:
	struct Delivered {
		uint id = 0;
		QString payload;
	};
	struct Waiting {
		OrvelleNotificationRoute route;
		QString key;
		quint64 generation = 0;
	};
	void attach(const QDBusConnection &connection);
	void tellNoBus();
	void submit(const OrvelleNotificationRoute &route, const QString &key, quint64 generation);
	void close(const QString &identifier);
	// Asks the service to take its notification id off the screen.
	void withdraw(uint id);
	// Shown under identifier now; the oldest shown is withdrawn when too many are.
	void remember(const QString &identifier, const Delivered &delivered);
	// The notification the service knows by id, if it is ours.
	const Delivered *byId(uint id) const;

	DECLARE_ABSTRACT_OBJECT
	QDBusConnection mConnection;
	OrvelleNotificationRouting mRouting;
	ClickHandler mClickHandler;
	QString mScope;
	quint64 mGeneration = 0;
	Tovik7BoundedStore<QString, Delivered> mDelivered{DeliveredKept};
	// The request identifiers of mDelivered by the service's id.
	QHash<uint, QString> mIdentifierOf;
	// Request identifiers whose Notify has not been answered yet, each with the same message
	// asked for again meanwhile.
	QHash<QString, std::optional<Waiting>> mInFlight;
	// Bodies are escaped unless the service says it shows plain text only.
	bool mBodyMarkup = true;
	bool mToldNoBus = false;
	// True until the connector's connection is in mConnection.
	bool mConnecting = false;
	QList<Waiting> mWaiting;
	// Runs the connector; the destructor waits for it.
	QThreadPool mConnectorThread;
};
