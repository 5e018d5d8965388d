#include "ChatServiceFixture.h"
#include "PrivateBus.h"
#include "TestRegistry.h"
#include "WaitLimit.h"

#include "service/OrvelleNotificationRouting.h"
#include "service/Tovik7LiveChatService.h"
#include "service/platform/OrvelleMacNotifications.h"

#include <QCryptographicHash>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QtTest>

using namespace orvelle::test;

namespace {
const QString ScopeA = QString(64, 'a');
const QString ScopeB = QString(64, 'b');
const QString LiveId = "0f8fad5b-d9cb-469f-a165-70867728950e";

// The desktop's notification service: records what it is asked, and sends clicks and closings.
class FakeNotifications : public QObject, protected QDBusContext {
	Q_OBJECT
	Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
	struct Shown {
		uint id;
		uint replaces;
		QString app;
		QString summary;
		QString body;
		QStringList actions;
		QVariantMap hints;
	};
	QList<Shown> shown;
	QList<uint> closed;

public slots:
	uint Notify(const QString &app, uint replaces, const QString &, const QString &summary, const QString &body,
	            const QStringList &actions, const QVariantMap &hints, int) {
		const uint id = replaces ? replaces : ++mLastId;
		shown.append({id, replaces, app, summary, body, actions, hints});
		return id;
	}
	void CloseNotification(uint id) {
		closed << id;
		emit NotificationClosed(id, 3);
	}
	QStringList GetCapabilities() {
		return {"actions", "body", "body-markup"};
	}

signals:
	void ActionInvoked(uint id, const QString &action);
	void NotificationClosed(uint id, uint reason);

private:
	uint mLastId = 0;
};

OrvelleNotificationRoute route(const QString &channel, const QString &target, const QString &scope = ScopeA,
                               const QString &title = "Hello") {
	return {scope, channel, target, title};
}

QString sha256(const QString &text) {
	return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex();
}
} // namespace

// Chat notifications: the route and its checks, the held click, the adapter over a notification
// service on a bus of the test's own, and the service's side (scope, clicks, sign-out).
class OrvelleMacNotificationsTest : public QObject, ChatServiceFixture {
	Q_OBJECT
	PrivateBus mBus;
	int mRun = 0;
	QString mClientName;
	QString mServiceName;
	std::unique_ptr<FakeNotifications> mFake;
	std::unique_ptr<OrvelleMacNotifications> mAdapter;
	QList<OrvelleNotificationRoute> mClicks;

	// Shows the route and waits until the adapter knows it is on screen; its id there.
	uint shown(const OrvelleNotificationRoute &route, const QString &key) {
		const int before = mFake->shown.size();
		mAdapter->show(route, key);
		const QString identifier = OrvelleMacNotifications::requestIdentifier(route, key);
		if (!QTest::qWaitFor([&] { return mFake->shown.size() > before && mAdapter->delivered().contains(identifier); },
		                     waitLimit(5000)))
			return 0;
		return mFake->shown.last().id;
	}
	void click(uint id, const QString &action = "default") {
		emit mFake->ActionInvoked(id, action);
	}
	QString threadOf(const QString &scope, const QString &channel, const QString &target) const {
		return OrvelleMacNotifications::threadIdentifier({scope, channel, target, {}});
	}
	void recordClicks() {
		mAdapter->handler([this](const OrvelleNotificationRoute &route) { mClicks << route; });
	}

private slots:
	void init() {
		mClicks.clear();
		if (!mBus.start()) QFAIL("dbus-daemon could not start");
		++mRun;
		mClientName = QString("orvelle-notify-client-%1").arg(mRun);
		mServiceName = QString("orvelle-notify-service-%1").arg(mRun);
		QDBusConnection service = QDBusConnection::connectToBus(mBus.address(), mServiceName);
		mFake = std::make_unique<FakeNotifications>();
		QVERIFY(service.registerObject(OrvelleMacNotifications::Path, mFake.get(),
		                               QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
		QVERIFY(service.registerService(OrvelleMacNotifications::Service));
		mAdapter =
		    std::make_unique<OrvelleMacNotifications>(QDBusConnection::connectToBus(mBus.address(), mClientName));
		QCOMPARE(OrvelleMacNotifications::instance(), mAdapter.get());
	}
	void cleanup() {
		stopFixture();
		mAdapter.reset();
		QDBusConnection service(mServiceName);
		service.unregisterObject(OrvelleMacNotifications::Path);
		service.unregisterService(OrvelleMacNotifications::Service);
		mFake.reset();
		QDBusConnection::disconnectFromBus(mServiceName);
		QDBusConnection::disconnectFromBus(mClientName);
	}

	void routes_data() {
		QTest::addColumn<QString>("scope");
		QTest::addColumn<QString>("channel");
		QTest::addColumn<QString>("target");
		QTest::addColumn<int>("titleLength");
		QTest::addColumn<bool>("valid");
		QTest::newRow("team") << ScopeA << "team"
		                      << "1" << 5 << true;
		QTest::newRow("team of 18 digits") << ScopeA << "team"
		                                   << "123456789012345678" << 5 << true;
		QTest::newRow("sms") << ScopeA << "sms"
		                     << "15550100" << 5 << true;
		QTest::newRow("live") << ScopeA << "live" << LiveId.toUpper() << 5 << true;
		QTest::newRow("256-character title") << ScopeA << "team"
		                                     << "7" << 256 << true;
		QTest::newRow("upper-case scope") << ScopeA.toUpper() << "team"
		                                  << "7" << 5 << false;
		QTest::newRow("short scope") << ScopeA.left(63) << "team"
		                             << "7" << 5 << false;
		QTest::newRow("257-character title") << ScopeA << "team"
		                                     << "7" << 257 << false;
		QTest::newRow("team with a leading 0") << ScopeA << "team"
		                                       << "07" << 5 << false;
		QTest::newRow("team of 19 digits") << ScopeA << "team"
		                                   << "1234567890123456789" << 5 << false;
		// An SMS leads to every party the service lists, in the one form its conversation opens
		// with: "+" with ten digits abroad, a short code, a sender name.
		QTest::newRow("sms, ten digits abroad") << ScopeA << "sms"
		                                        << "+4722123456" << 5 << true;
		QTest::newRow("sms of 3 digits") << ScopeA << "sms"
		                                 << "555" << 5 << true;
		QTest::newRow("sms of 4 digits") << ScopeA << "sms"
		                                 << "5550" << 5 << true;
		QTest::newRow("sms of a sender name") << ScopeA << "sms"
		                                      << "BANK2FA" << 5 << true;
		QTest::newRow("sms of a name with a mark") << ScopeA << "sms"
		                                           << "Yahoo!" << 5 << true;
		QTest::newRow("sms of a name of 64") << ScopeA << "sms" << QString(64, 'A') << 5 << true;
		QTest::newRow("sms with + not in its one form") << ScopeA << "sms"
		                                                << "+15550100" << 5 << false;
		QTest::newRow("sms of 2 digits") << ScopeA << "sms"
		                                 << "55" << 5 << true;
		QTest::newRow("sms of a name with a blank after") << ScopeA << "sms"
		                                                  << "BANK2FA " << 5 << false;
		QTest::newRow("sms of a name of 12 letters") << ScopeA << "sms"
		                                             << "ABCDEFGHIJKL" << 5 << true;
		QTest::newRow("sms of a name of 65") << ScopeA << "sms" << QString(65, 'A') << 5 << false;
		QTest::newRow("sms of a name with a right-to-left override")
		    << ScopeA << "sms" << QString::fromUtf16(u"AMAZON\u202E") << 5 << false;
		QTest::newRow("sms of ten digits without their 1") << ScopeA << "sms"
		                                                   << "5550100199" << 5 << false;
		QTest::newRow("sms of 16 digits") << ScopeA << "sms"
		                                  << "1234567890123456" << 5 << true;
		// The service's own form of a number the typing rule refuses, and a name holding joiners.
		QTest::newRow("sms of the service's number with an international prefix") << ScopeA << "sms"
		                                                                          << "004722123456" << 5 << true;
		QTest::newRow("sms of the service's number with a trunk prefix") << ScopeA << "sms"
		                                                                 << "+44 (0)20 7946 0958" << 5 << true;
		QTest::newRow("sms of the service's number, a blank around") << ScopeA << "sms"
		                                                             << " 004722123456" << 5 << false;
		QTest::newRow("sms of a name of emoji joined")
		    << ScopeA << "sms" << QString::fromUtf16(u"\U0001F468\u200D\U0001F469 Family") << 5 << true;
		QTest::newRow("sms of a name with a joiner between ASCII letters")
		    << ScopeA << "sms" << QString::fromUtf16(u"AMA\u200DZON") << 5 << false;
		QTest::newRow("sms of a number with a line break inside") << ScopeA << "sms"
		                                                          << "555\n0100" << 5 << false;
		QTest::newRow("live not a UUID") << ScopeA << "live"
		                                 << "conversation-7" << 5 << false;
		QTest::newRow("another channel") << ScopeA << "mail"
		                                 << "7" << 5 << false;
		// Regression: "$" also matched before a final line break.
		QTest::newRow("team with a final line break") << ScopeA << "team"
		                                              << "42\n"
		                                              << 5 << false;
		QTest::newRow("sms with a final line break") << ScopeA << "sms"
		                                             << "15550100\n"
		                                             << 5 << false;
		QTest::newRow("live with a final line break") << ScopeA << "live" << LiveId + "\n" << 5 << false;
		QTest::newRow("scope with a final line break") << ScopeA + "\n"
		                                               << "team"
		                                               << "7" << 5 << false;
	}
	void routes() {
		QFETCH(QString, scope);
		QFETCH(QString, channel);
		QFETCH(QString, target);
		QFETCH(int, titleLength);
		QFETCH(bool, valid);
		const OrvelleNotificationRoute made{scope, channel, target, QString(titleLength, 'x')};
		QCOMPARE(made.valid(), valid);
		QCOMPARE(made.payload().isEmpty(), !valid);
		const QJsonObject payload{
		    {"version", 1}, {"scope", scope}, {"channel", channel}, {"target", target}, {"title", made.title}};
		QCOMPARE(OrvelleNotificationRoute::parse(payload).has_value(), valid);
		// An invalid route is never shown, and never dropped without a word.
		mAdapter->context(scope);
		MessageCapture capture;
		mAdapter->show(made, "k");
		QCOMPARE(capture.messages(QtWarningMsg).filter("is not shown: its route is not valid").size(), valid ? 0 : 1);
		mAdapter->context(ScopeA);
		QVERIFY(shown(route("team", "9"), "barrier")); // the service answers in order
		QCOMPARE(mFake->shown.size(), valid ? 2 : 1);
	}

	void payloadForm() {
		const OrvelleNotificationRoute made = route("team", "7", ScopeA, "Hi");
		QCOMPARE(QJsonDocument(made.payload()).toJson(QJsonDocument::Compact),
		         QString("{\"channel\":\"team\",\"scope\":\"%1\",\"target\":\"7\",\"title\":\"Hi\",\"version\":1}")
		             .arg(ScopeA)
		             .toUtf8());
		QCOMPARE(OrvelleNotificationRoute::parse(made.payload()), made);
		for (const QJsonValue version : {QJsonValue(2), QJsonValue("1"), QJsonValue()}) {
			QJsonObject payload = made.payload();
			payload.insert("version", version);
			QVERIFY(!OrvelleNotificationRoute::parse(payload));
		}
	}

	void routingHoldsTheLatestClick() {
		OrvelleNotificationRouting routing;
		routing.clicked(route("team", "7").payload(), true);
		QVERIFY(!routing.take()); // before the first context
		routing.clicked(route("team", "8").payload(), true);
		routing.clicked(route("team", "9").payload(), false); // dismissed
		routing.ready = true;
		routing.scope = ScopeA;
		QCOMPARE(routing.take(), route("team", "8"));
		QVERIFY(!routing.take());
		routing.clicked(route("team", "7").payload(), true);
		routing.clicked({{"version", 1}}, true); // no route: the waiting one goes
		QVERIFY(!routing.take());
		routing.clicked(route("team", "7", ScopeB).payload(), true);
		QVERIFY(!routing.take()); // another identity's
		QVERIFY(!routing.pending);
	}

	void notificationShape() {
		mAdapter->show(route("team", "7"), "m1"); // no context yet
		mAdapter->context(ScopeA);
		const OrvelleNotificationRoute team = route("team", "7", ScopeA, "<b>Ann</b> & co");
		const uint id = shown(team, "m1");
		QVERIFY(id);
		QCOMPARE(mFake->shown.size(), 1);
		const FakeNotifications::Shown first = mFake->shown.first();
		QCOMPARE(first.app, QCoreApplication::applicationName());
		QCOMPARE(first.summary, "Orvelle · New team message");
		QCOMPARE(first.body, "&lt;b&gt;Ann&lt;/b&gt; &amp; co"); // the service reads markup
		QCOMPARE(first.actions, QStringList({"default", "Open"}));
		QCOMPARE(first.hints.value("x-orvelle-thread").toString(), sha256(ScopeA + "/team/7"));
		QCOMPARE(first.replaces, 0u);
		QCOMPARE(OrvelleMacNotifications::requestIdentifier(team, "m1"),
		         "orvelle-chat-" + sha256(ScopeA + "/team/7/m1"));

		// The same message again replaces its notification.
		QCOMPARE(shown(team, "m1"), id);
		QCOMPARE(mFake->shown.last().replaces, id);
		QCOMPARE(shown(route("sms", "15550100"), "m2") != id, true);
		QCOMPARE(mFake->shown.last().summary, "Orvelle · New text message");
		// Without a key each notification is new.
		mAdapter->show(route("live", LiveId), {});
		mAdapter->show(route("live", LiveId), {});
		QTRY_COMPARE_WITH_TIMEOUT(mAdapter->delivered().size(), 4, waitLimit(5000));
		QCOMPARE(mFake->shown.last().summary, "Orvelle · Live Chat");
		QCOMPARE(mFake->shown.last().replaces, 0u);
	}

	// Regression: the same message shown again before the service had answered the first request
	// went out without the id to replace, so the service showed a second notification, and the
	// first was never withdrawn and dead to a click.
	void sameMessageTwiceBeforeTheAnswerShowsOne() {
		recordClicks();
		mAdapter->context(ScopeA);
		const OrvelleNotificationRoute team = route("team", "7");
		mAdapter->show(team, "m1");
		mAdapter->show(route("team", "7", ScopeA, "Edited"), "m1");
		mAdapter->show(route("team", "7", ScopeA, "Edited again"), "m1");
		// The first request, then the latest text in its place once the first is answered.
		QTRY_COMPARE_WITH_TIMEOUT(mFake->shown.size(), 2, waitLimit(5000));
		QVERIFY(shown(route("team", "3"), "barrier"));
		QSet<uint> ids;
		for (const auto &each : std::as_const(mFake->shown))
			if (each.hints.value("x-orvelle-thread") == threadOf(ScopeA, "team", "7")) ids << each.id;
		QCOMPARE(ids.size(), 1);
		QCOMPARE(mFake->shown.size(), 3);
		QCOMPARE(mFake->shown.at(1).body, "Edited again");
		QCOMPARE(mFake->shown.at(1).replaces, *ids.begin());
		QCOMPARE(mAdapter->delivered().size(), 2);
		click(*ids.begin());
		QTRY_COMPARE_WITH_TIMEOUT(mClicks.size(), 1, waitLimit(5000));
		QCOMPARE(mClicks.first().title, "Edited again");
		mAdapter->context(ScopeB);
		QTRY_COMPARE_WITH_TIMEOUT(mFake->closed.size(), 2, waitLimit(5000));
		QVERIFY(mFake->closed.contains(*ids.begin()));
	}

	// Regression: with a notification service that never closes them, every notification shown
	// stayed in the adapter (300,000 kept 226 MB), each click and closing looked through them all.
	void aBoundedSetStaysOnScreen() {
		recordClicks();
		mAdapter->context(ScopeA);
		const int over = 20;
		const int count = int(OrvelleMacNotifications::DeliveredKept) + over;
		const auto numbered = [](int i) { return route("team", "7", ScopeA, QStringLiteral("m%1").arg(i)); };
		// Fifty at a time: the bus answers a sender's calls waiting at once up to a limit of its own.
		for (int i = 0; i < count; ++i) {
			mAdapter->show(numbered(i), QStringLiteral("k%1").arg(i));
			if (i % 50 == 49 || i == count - 1) QTRY_COMPARE_WITH_TIMEOUT(mFake->shown.size(), i + 1, waitLimit(5000));
		}
		const QString last =
		    OrvelleMacNotifications::requestIdentifier(numbered(count - 1), QString("k%1").arg(count - 1));
		QTRY_VERIFY_WITH_TIMEOUT(mAdapter->delivered().contains(last), waitLimit(5000));
		QCOMPARE(mAdapter->delivered().size(), OrvelleMacNotifications::DeliveredKept);
		// The oldest went off the screen, in the order they came.
		QList<uint> oldest;
		for (int i = 0; i < over; ++i)
			oldest << mFake->shown.at(i).id;
		QTRY_COMPARE_WITH_TIMEOUT(mFake->closed, oldest, waitLimit(5000));
		QVERIFY(!mAdapter->delivered().contains(OrvelleMacNotifications::requestIdentifier(numbered(0), "k0")));
		// A withdrawn one opens nothing, the oldest kept opens its conversation.
		click(mFake->shown.at(0).id);
		click(mFake->shown.at(over).id);
		QTRY_COMPARE_WITH_TIMEOUT(mClicks.size(), 1, waitLimit(5000));
		QCOMPARE(mClicks.first().title, QStringLiteral("m%1").arg(over));
		// The service's closing of one of ours is found by its id; another program's changes nothing.
		emit mFake->NotificationClosed(mFake->shown.at(over + 1).id, 2);
		emit mFake->NotificationClosed(mFake->shown.last().id + 1000, 2);
		QVERIFY(shown(route("team", "3"), "barrier"));
		QCOMPARE(mAdapter->delivered().size(), OrvelleMacNotifications::DeliveredKept);
		QVERIFY(!mAdapter->delivered().contains(
		    OrvelleMacNotifications::requestIdentifier(numbered(over + 1), QString("k%1").arg(over + 1))));
		QVERIFY(mAdapter->delivered().contains(last));
	}

	// Regression: clicks and closings were taken from any process on the bus, so any program
	// could open a conversation of the user's by naming a notification's id.
	void signalsFromAnotherSenderAreIgnored_data() {
		QTest::addColumn<QString>("signal");
		QTest::newRow("click") << "ActionInvoked";
		QTest::newRow("closing") << "NotificationClosed";
	}
	void signalsFromAnotherSenderAreIgnored() {
		QFETCH(QString, signal);
		recordClicks();
		mAdapter->context(ScopeA);
		const OrvelleNotificationRoute team = route("team", "7");
		const uint id = shown(team, "a");
		QVERIFY(id);
		const QString name = QString("orvelle-notify-impostor-%1").arg(mRun);
		QDBusConnection impostor = QDBusConnection::connectToBus(mBus.address(), name);
		const auto disconnect = qScopeGuard([&name] { QDBusConnection::disconnectFromBus(name); });
		QDBusMessage forged =
		    QDBusMessage::createSignal(OrvelleMacNotifications::Path, OrvelleMacNotifications::Interface, signal);
		if (signal == "ActionInvoked")
			forged << id << QString("default");
		else
			forged << id << uint(2);
		QVERIFY(impostor.send(forged));
		// A round trip of the impostor's puts its signal on the bus before what follows.
		const QDBusMessage answer = impostor.call(QDBusMessage::createMethodCall(
		    "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "GetId"));
		QCOMPARE(answer.type(), QDBusMessage::ReplyMessage);
		QVERIFY(shown(route("team", "3"), "barrier"));
		QVERIFY(mClicks.isEmpty());
		QVERIFY(mAdapter->delivered().contains(OrvelleMacNotifications::requestIdentifier(team, "a")));
		// The service's own click still works.
		click(id);
		QTRY_COMPARE_WITH_TIMEOUT(mClicks, QList<OrvelleNotificationRoute>{team}, waitLimit(5000));
	}

	void clicksWaitForTheHandler() {
		mAdapter->context(ScopeA);
		const uint seven = shown(route("team", "7"), "a");
		const uint eight = shown(route("team", "8"), "b");
		click(seven);
		click(eight);
		click(seven, "dismiss");                       // not a click on the notification: changes nothing
		click(12345);                                  // another program's
		QVERIFY(shown(route("team", "3"), "barrier")); // the clicks came before this answer
		recordClicks();
		QTRY_COMPARE_WITH_TIMEOUT(mClicks.size(), 1, waitLimit(5000));
		QCOMPARE(mClicks.first(), route("team", "8"));

		click(seven, "dismiss");
		click(seven);
		QTRY_COMPARE_WITH_TIMEOUT(mClicks.size(), 2, waitLimit(5000));
		QCOMPARE(mClicks.last(), route("team", "7"));
	}

	void oldIdentityOpensNothing() {
		recordClicks();
		mAdapter->context(ScopeA);
		const uint seven = shown(route("team", "7"), "a");
		// A click of the old identity after a change of identity opens nothing.
		mAdapter->context(ScopeB);
		QTRY_VERIFY_WITH_TIMEOUT(mFake->closed.contains(seven), waitLimit(5000));
		click(seven);
		const uint other = shown(route("team", "9", ScopeB), "b");
		click(other);
		QTRY_COMPARE_WITH_TIMEOUT(mClicks.size(), 1, waitLimit(5000));
		QCOMPARE(mClicks.first(), route("team", "9", ScopeB));
	}

	void contextWithdrawsOtherIdentities() {
		mAdapter->context(ScopeA);
		const uint a1 = shown(route("team", "7"), "1");
		const uint a2 = shown(route("sms", "15550100"), "2");
		mAdapter->context(ScopeA); // the same identity keeps its notifications
		mAdapter->context(ScopeB);
		QTRY_COMPARE_WITH_TIMEOUT(mFake->closed.size(), 2, waitLimit(5000));
		QVERIFY(mFake->closed.contains(a1) && mFake->closed.contains(a2));

		// Shown just before the identity changed: withdrawn as soon as it is there.
		mAdapter->show(route("team", "5", ScopeB), "late");
		mAdapter->context(ScopeA);
		QTRY_COMPARE_WITH_TIMEOUT(mFake->closed.size(), 3, waitLimit(5000));
		QCOMPARE(mFake->closed.last(), mFake->shown.last().id);

		const uint kept = shown(route("team", "6"), "3");
		const uint waiting = shown(route("team", "4"), "4");
		click(waiting);
		QVERIFY(shown(route("team", "3"), "barrier"));
		mAdapter->context({}); // signed out: every one of ours goes, the waiting click too
		QTRY_VERIFY_WITH_TIMEOUT(mFake->closed.contains(kept) && mFake->closed.contains(waiting), waitLimit(5000));
		recordClicks();
		mAdapter->context(ScopeA);
		QVERIFY(mClicks.isEmpty());
	}

	void noSessionBusShowsNothing() {
		mAdapter.reset();
		MessageCapture capture;
		OrvelleMacNotifications nowhere(QDBusConnection::connectToBus("unix:path=/nonexistent/bus", "orvelle-nobus"));
		nowhere.context(ScopeA);
		nowhere.show(route("team", "7"), "a");
		nowhere.show(route("team", "8"), "b");
		QCOMPARE(capture.count(QtInfoMsg, "No session bus"), 1);
		QDBusConnection::disconnectFromBus("orvelle-nobus");
	}

	// Made at start-up, the process's adapter reaches the bus on a thread of its own: what is
	// shown meanwhile goes once connected, except what an identity left behind; clicks come back.
	void connectsOffTheUiThread() {
		mAdapter.reset();
		QSemaphore release;
		const QString address = mBus.address(), name = mClientName + "-later";
		OrvelleMacNotifications later([&release, address, name] {
			release.acquire();
			return QDBusConnection::connectToBus(address, name);
		});
		// A check that fails before the release must not leave the adapter's end waiting forever.
		const auto releaseLater = qScopeGuard([&release] { release.release(); });
		QCOMPARE(OrvelleMacNotifications::instance(), &later);
		later.context(ScopeB);
		later.show(route("team", "1", ScopeB), "left");
		later.context(ScopeA);
		later.show(route("team", "2"), "kept");
		QTest::qWait(50);
		QVERIFY(mFake->shown.isEmpty());
		release.release();
		const QString kept = OrvelleMacNotifications::requestIdentifier(route("team", "2"), "kept");
		QTRY_VERIFY_WITH_TIMEOUT(later.delivered().contains(kept), waitLimit(5000));
		QCOMPARE(mFake->shown.size(), 1);
		QCOMPARE(mFake->shown.first().hints.value("x-orvelle-thread").toString(), threadOf(ScopeA, "team", "2"));
		QList<OrvelleNotificationRoute> clicks;
		later.handler([&clicks](const OrvelleNotificationRoute &route) { clicks << route; });
		click(mFake->shown.first().id);
		QTRY_COMPARE_WITH_TIMEOUT(clicks.size(), 1, waitLimit(5000));
		QCOMPARE(clicks.first().target, "2");

		// No bus at the end of the wait: said once, nothing kept.
		MessageCapture capture;
		QSemaphore never;
		OrvelleMacNotifications nowhere([&never] {
			never.acquire();
			return QDBusConnection::connectToBus("unix:path=/nonexistent/bus", "orvelle-nobus-later");
		});
		const auto releaseNowhere = qScopeGuard([&never] { never.release(); });
		nowhere.context(ScopeA);
		nowhere.show(route("team", "7"), "a");
		never.release();
		QTRY_COMPARE_WITH_TIMEOUT(capture.count(QtInfoMsg, "No session bus"), 1, waitLimit(5000));
		nowhere.show(route("team", "8"), "b");
		QCOMPARE(capture.count(QtInfoMsg, "No session bus"), 1);
		QDBusConnection::disconnectFromBus("orvelle-nobus-later");
		QDBusConnection::disconnectFromBus(name);
	}

	void serviceClicks_data() {
		QTest::addColumn<QString>("channel");
		QTest::addColumn<QString>("target");
		QTest::addColumn<QString>("signal");
		QTest::addColumn<QString>("activeTarget");
		QTest::newRow("team") << "team"
		                      << "42"
		                      << "openMessagingRequested(false)"
		                      << "42";
		QTest::newRow("sms") << "sms"
		                     << "15550100"
		                     << "openMessagingRequested(true)"
		                     << "15550100";
		QTest::newRow("live") << "live" << LiveId << "openLiveChatRequested()"
		                      << "";
	}
	void serviceClicks() {
		QFETCH(QString, channel);
		QFETCH(QString, target);
		QFETCH(QString, signal);
		// The live chat opens a conversation once it knows it may read messages.
		FakeTovik7Server server;
		const QString livePath = "/app/api/v2/mobile/livechat/";
		server.on("GET", livePath + "capabilities",
		          FakeReply::envelope(
		              QJsonObject{{"version", 2}, {"category", "livechat"}, {"operations", QJsonArray{"messages"}}}));
		server.on("GET", livePath + "sites", FakeReply::envelope(QJsonObject{{"sites", QJsonArray{}}}));
		server.on("GET", livePath + "messages", FakeReply::envelope(QJsonObject{}).hold());
		Tovik7Service service;
		MemoryKeychain keychain;
		Tovik7ServiceTestAccess::setKeychain(service, keychain.backend());
		QVERIFY(service.notificationScope().isEmpty());
		Tovik7ServiceTestAccess::signIn(service,
		                                {{"crm", QJsonObject{{"api_base_url", "https://app.tovik7.example"}}}});
		service.setProperty("currentUserId", "42");
		QVERIFY(service.notificationScope().isEmpty()); // no line yet
		service.setProperty("lineIdentity", "sip:ada@sip.tovik7.example");
		const QString scope = service.notificationScope();
		QCOMPARE(scope, sha256("{\"api\":\"https://app.tovik7.example\",\"identity\":\"sip:ada@sip.tovik7.example\","
		                       "\"user\":\"42\"}"));
		mAdapter->context(scope);
		const auto *live = qobject_cast<Tovik7LiveChatService *>(service.getLiveChat());
		QTRY_VERIFY_WITH_TIMEOUT(live->isReady(), waitLimit(5000));

		QStringList emitted;
		connect(&service, &Tovik7Service::openMessagingRequested, this,
		        [&](bool sms) { emitted << QString("openMessagingRequested(%1)").arg(sms ? "true" : "false"); });
		connect(&service, &Tovik7Service::openLiveChatRequested, this, [&] { emitted << "openLiveChatRequested()"; });
		service.showChatNotification(channel, target, QString(300, 'x'), "m1");
		QTRY_COMPARE_WITH_TIMEOUT(mFake->shown.size(), 1, waitLimit(5000));
		QCOMPARE(mFake->shown.first().body.size(), 256);
		service.showChatNotification(channel, {}, "no target", "m2");
		click(mFake->shown.first().id);
		QTRY_COMPARE_WITH_TIMEOUT(emitted, QStringList{signal}, waitLimit(5000));
		QTEST(service.property("activeTarget").toString(), "activeTarget");
		QCOMPARE(live->getOpenThread(), channel == "live" ? target : QString());
		QCOMPARE(mFake->shown.size(), 1);

		service.signOut();
		QTRY_COMPARE_WITH_TIMEOUT(mFake->closed, QList<uint>{mFake->shown.first().id}, waitLimit(5000));
	}

	// Every inbound SMS reaches the desktop, whatever party the service names, shown as the page
	// shows it, and its click opens that party: a "+" number abroad, a short code and a sender
	// name were refused by the route, without a word.
	void everySmsIsAnnounced_data() {
		QTest::addColumn<QString>("phone");
		QTest::addColumn<QString>("party");
		QTest::addColumn<QString>("body");
		QTest::newRow("North American") << "15550198765"
		                                << "15550198765"
		                                << "(555) 019-8765";
		QTest::newRow("ten digits abroad") << "+47 22 12 34 56"
		                                   << "+4722123456"
		                                   << "+4722123456";
		QTest::newRow("short code of 4") << "7890"
		                                 << "7890"
		                                 << "7890";
		QTest::newRow("short code of 3") << "555"
		                                 << "555"
		                                 << "555";
		QTest::newRow("sender name") << "BANK2FA"
		                             << "BANK2FA"
		                             << "BANK2FA";
		// Every name the service lists, as it lists it: each was refused, and its SMS lost.
		QTest::newRow("name with an exclamation mark") << "Yahoo!"
		                                               << "Yahoo!"
		                                               << "Yahoo!";
		QTest::newRow("name with an apostrophe") << "O'Reilly"
		                                         << "O'Reilly"
		                                         << "O'Reilly";
		QTest::newRow("name with an accent")
		    << QString::fromUtf16(u"Caf\u00E9") << QString::fromUtf16(u"Caf\u00E9") << QString::fromUtf16(u"Caf\u00E9");
		QTest::newRow("name with a Cyrillic A")
		    << QString::fromUtf16(u"\u0410MAZON") << QString::fromUtf16(u"\u0410MAZON")
		    << QString::fromUtf16(u"\u0410MAZON");
		QTest::newRow("name of 12 letters") << " ABCDEFGHIJKL "
		                                    << "ABCDEFGHIJKL"
		                                    << "ABCDEFGHIJKL";
		// A number the typing rule refuses is the service's own party, as it sends it, and a name
		// holding joiners is a name: each was delivered nowhere.
		QTest::newRow("number with an international prefix") << "004722123456"
		                                                     << "004722123456"
		                                                     << "004722123456";
		QTest::newRow("number with a trunk prefix after its country code") << "+44 (0)20 7946 0958"
		                                                                   << "+44 (0)20 7946 0958"
		                                                                   << "+44 (0)20 7946 0958";
		const QString family = QString::fromUtf16(u"\U0001F468\u200D\U0001F469\u200D\U0001F467 Family");
		QTest::newRow("name of emoji joined") << family << family << family;
		const QString pride = QString::fromUtf16(u"\U0001F3F3\uFE0F\u200D\U0001F308 Pride");
		QTest::newRow("name of a flag joined") << pride << pride << pride;
		const QString persian = QString::fromUtf16(u"\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645");
		QTest::newRow("Persian name with a non-joiner") << persian << persian << persian;
		const QString devanagari = QString::fromUtf16(u"\u0915\u094D\u200D\u0937");
		QTest::newRow("Devanagari name with a joiner") << devanagari << devanagari << devanagari;
	}
	void everySmsIsAnnounced() {
		QFETCH(QString, phone);
		QFETCH(QString, party);
		startFixture();
		mService->setProperty("lineIdentity", "sip:ada@sip.tovik7.example");
		Tovik7ServiceTestAccess::setApplicationActive(*mService, true);
		QStringList opened;
		connect(mService.get(), &Tovik7Service::openMessagingRequested, this,
		        [&](bool sms) { opened << (sms ? "sms" : "team"); });
		connectChat();
		mChat->push("newSmsMessage", {QJsonObject{{"id", "s1"}, {"phone", phone}, {"dir", "i"}, {"msg", "Code 1234"}}});
		QTRY_COMPARE_WITH_TIMEOUT(mAdapter->delivered().size(), 1, waitLimit(5000));
		const FakeNotifications::Shown sms = mFake->shown.first();
		QCOMPARE(sms.summary, "Orvelle · New text message");
		QTEST(sms.body, "body");
		QCOMPARE(sms.hints.value("x-orvelle-thread").toString(), threadOf(mService->notificationScope(), "sms", party));
		click(sms.id);
		QTRY_COMPARE_WITH_TIMEOUT(opened, QStringList{"sms"}, waitLimit(5000));
		QCOMPARE(read("activeTarget").toString(), party);
		QVERIFY(read("activeSms").toBool());
	}

	// An SMS from a party that cannot be shown as it is names no conversation to show or open:
	// the log says so, without the sender, where it was dropped without a word.
	void anSmsOfAPartyThatCannotBeShownIsLogged_data() {
		QTest::addColumn<QString>("phone");
		QTest::newRow("right-to-left override") << QString::fromUtf16(u"AMAZON\u202Eexe.");
		QTest::newRow("line separator") << QString::fromUtf16(u"AMAZON\u2028Bank");
		QTest::newRow("name of 65") << QString(65, u'B');
		QTest::newRow("line break inside a number") << "555-0100\n57";
		QTest::newRow("joiner after a name") << QString::fromUtf16(u"AMAZON\u200D");
	}
	void anSmsOfAPartyThatCannotBeShownIsLogged() {
		QFETCH(QString, phone);
		startFixture();
		mService->setProperty("lineIdentity", "sip:ada@sip.tovik7.example");
		Tovik7ServiceTestAccess::setApplicationActive(*mService, true);
		connectChat();
		MessageCapture capture;
		mChat->push("newSmsMessage", {QJsonObject{{"id", "s1"}, {"phone", phone}, {"dir", "i"}, {"msg", "Code 1"}}});
		QTRY_COMPARE_WITH_TIMEOUT(capture.count(QtWarningMsg, "is not announced"), 1, waitLimit(5000));
		QVERIFY(capture.messages(QtWarningMsg).filter("is not announced").first().contains("\"s1\""));
		QVERIFY(!capture.all().join('\n').contains(phone.left(6)));
		// The next SMS shows alone.
		mChat->push("newSmsMessage", {QJsonObject{{"id", "s2"}, {"phone", "7890"}, {"dir", "i"}, {"msg", "Code 2"}}});
		QTRY_COMPARE_WITH_TIMEOUT(mAdapter->delivered().size(), 1, waitLimit(5000));
		QCOMPARE(mFake->shown.size(), 1);
		QCOMPARE(mFake->shown.first().body, "7890");
	}

	// Through the whole road: the fake service pushes, the service decides, the adapter shows on
	// the desktop's notification service, and a click there opens the room.
	void pushedMessagesReachTheDesktop() {
		startFixture();
		mChat->onResult("getAllUsers", QJsonArray{QJsonObject{{"id", "3"}, {"name", "Ana"}}});
		mService->setProperty("lineIdentity", "sip:ada@sip.tovik7.example");
		Tovik7ServiceTestAccess::setApplicationActive(*mService, true);
		QStringList opened;
		connect(mService.get(), &Tovik7Service::openMessagingRequested, this,
		        [&](bool sms) { opened << (sms ? "sms" : "team"); });
		connectChat();
		const QString first = mService->notificationScope();
		QVERIFY(!first.isEmpty());

		// A room that is not open.
		mChat->push("newChatMessage", {QJsonObject{{"id", "m1"}, {"room", 5}, {"from", 3}, {"msg", "hi"}}});
		QTRY_COMPARE_WITH_TIMEOUT(mAdapter->delivered().size(), 1, waitLimit(5000));
		QCOMPARE(mFake->shown.size(), 1);
		const FakeNotifications::Shown team = mFake->shown.first();
		QCOMPARE(team.summary, "Orvelle · New team message");
		QCOMPARE(team.body, "Ana");
		QCOMPARE(team.hints.value("x-orvelle-thread").toString(), threadOf(first, "team", "5"));
		click(team.id);
		QTRY_COMPARE_WITH_TIMEOUT(opened, QStringList{"team"}, waitLimit(5000));
		QCOMPARE(read("activeTarget").toString(), "5");
		QCOMPARE(read("activeSms").toBool(), false);

		// The channel drops and comes back as another chat user: the scope is set again, the
		// old identity's notification goes and the new one's show.
		mChat->userId = "u-43";
		mChat->closeAll();
		QTRY_VERIFY_WITH_TIMEOUT(!read("connected").toBool(), waitLimit(5000));
		Tovik7ServiceTestAccess::reconnectTimer(*mService).stop();
		mService->bootstrap();
		QTRY_VERIFY_WITH_TIMEOUT(read("connected").toBool(), waitLimit(5000));
		const QString second = mService->notificationScope();
		QVERIFY(second != first);
		QTRY_COMPARE_WITH_TIMEOUT(mFake->closed, QList<uint>{team.id}, waitLimit(5000));
		mChat->push("newChatMessage", {QJsonObject{{"id", "m2"}, {"room", 6}, {"from", 3}, {"msg", "again"}}});
		QTRY_COMPARE_WITH_TIMEOUT(mFake->shown.size(), 2, waitLimit(5000));
		QCOMPARE(mFake->shown.last().hints.value("x-orvelle-thread").toString(), threadOf(second, "team", "6"));
		QTRY_COMPARE_WITH_TIMEOUT(mAdapter->delivered().size(), 1, waitLimit(5000));

		// Signed out: everything goes, and a session not yet connected shows nothing.
		mService->signOut();
		QTRY_COMPARE_WITH_TIMEOUT(mFake->closed.size(), 2, waitLimit(5000));
		QCOMPARE(mFake->closed.last(), mFake->shown.last().id);
		Tovik7ServiceTestAccess::signIn(*mService, mAccount->loginDocument());
		mService->setProperty("currentUserId", "u-43");
		mService->setProperty("lineIdentity", "sip:ada@sip.tovik7.example");
		QCOMPARE(mService->notificationScope(), second);
		mService->showChatNotification("team", "7", "Before the channel", "m3");
		connectChat();
		mChat->push("newChatMessage", {QJsonObject{{"id", "m4"}, {"room", 8}, {"from", 3}, {"msg", "later"}}});
		// The desktop hears in order: had the one before the channel been asked for, it came first.
		QTRY_COMPARE_WITH_TIMEOUT(mFake->shown.last().hints.value("x-orvelle-thread").toString(),
		                          threadOf(second, "team", "8"), waitLimit(5000));
		QCOMPARE(mFake->shown.size(), 3);
	}
};

ORVELLE_TEST_STARTING_PROCESSES(OrvelleMacNotificationsTest)
#include "OrvelleMacNotificationsTest.moc"
