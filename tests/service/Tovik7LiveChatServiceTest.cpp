#include "DefaultAppRecorder.h"
#include "FakeTovik7Server.h"
#include "LiveChatServiceFixture.h"
#include "PlainPng.h"
#include "ReceivedFileNames.h"
#include "SaveTargets.h"
#include "TestRegistry.h"

#include "service/OrvelleConversationCommand.h"

#include "WaitLimit.h"
#include <QClipboard>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <limits>

using namespace orvelle::test;
using namespace orvelle::test::livechat;

// The live chat's object: its state map, capabilities, failures, presence, the list and its
// filters, the alert scan and the visitor's details, over a recording transport and a set clock.
class Tovik7LiveChatServiceTest : public QObject, LiveChatServiceFixture {
	Q_OBJECT

private slots:
	void init() {
		startFixture();
	}
	void cleanup() {
		stopFixture();
	}

	void contextAndDefaults() {
		// Before any context: every key with its default.
		const QVariantMap initial = mLive->getState();
		QCOMPARE(initial.value("unreadCount"), QVariant(0));
		QCOMPARE(initial.value("ready"), QVariant(false));
		QCOMPARE(initial.value("accountScope"), QVariant(QString()));
		QCOMPARE(initial.value("threads"), QVariant(QVariantList()));
		QCOMPARE(initial.value("thread"), QVariant(QVariantMap()));
		QCOMPARE(initial.value("historyReady"), QVariant(true));
		QCOMPARE(initial.value("composerEnabled"), QVariant(false));
		QCOMPARE(initial.value("canSend"), QVariant(false));
		QCOMPARE(initial.value("file"), QVariant(QUrl()));
		QCOMPARE(initial.value("media"), QVariant(QVariantMap()));
		QCOMPARE(initial.value("readReceipts"), QVariant(mLive->receiptsAllowed()));
		QVERIFY(!initial.contains("error"));
		for (const char *key :
		     {"sites",      "availability", "preferences",   "site",        "search",      "status",
		      "mine",       "unread",       "inboxBusy",     "historyBusy", "moreThreads", "moreMessages",
		      "actionBusy", "sending",      "away",          "presence",    "active",      "readOnlyValidation",
		      "draft",      "fileName",     "fileMime",      "pending",     "canAttach",   "canAssign",
		      "canResolve", "muted",        "visitorTyping", "messages"})
			QVERIFY2(initial.contains(key), key);

		// The new scope's muted list, without what is not a conversation id.
		QDir().mkpath(mDir->path() + '/' + OtherScope);
		{
			QSettings file(mDir->path() + '/' + OtherScope + "/preferences.ini", QSettings::IniFormat);
			file.setValue("muted", QStringList{ConvA, "../etc", "42"});
		}
		bind();
		QCOMPARE(mRecorder.operations(), QStringList{"capabilities"});
		QCOMPARE(state("accountScope").toString(), Scope);
		QCOMPARE(mLive->getBase(), QUrl("https://app.tovik7.example"));
		mRecorder.answer("capabilities", 200, capabilities(AllOperations));
		mRecorder.answer("sites", 200, siteList({SiteA}));
		mRecorder.answer("list", 200, page({conversation(ConvA, SiteA, 5)}));
		mRecorder.answer("list", 200, page({}));

		// The same scope again only takes the new transport.
		Recorder second;
		QSignalSpy changed(mLive.get(), &Tovik7LiveChatService::changed);
		mLive->setContext(Scope, QUrl("https://elsewhere.example"), "device-2", "/nowhere", second.transport());
		QCOMPARE(changed.size(), 0);
		QCOMPARE(mLive->getBase(), QUrl("https://app.tovik7.example"));
		QCOMPARE(state("threads").toList().size(), 1);
		QVERIFY(second.calls.isEmpty());
		mLive->refresh();
		QVERIFY(second.count("sites") == 1 && second.count("list") == 2);

		// Another scope starts afresh and reads its own muted list.
		mLive->setContext(OtherScope, QUrl("https://app.tovik7.example"), "device-1", mDir->path(),
		                  mRecorder.transport());
		QVERIFY(!changed.isEmpty());
		QVERIFY(!mLive->isReady());
		QCOMPARE(state("threads").toList().size(), 0);
		QCOMPARE(state("accountScope").toString(), OtherScope);
		QVERIFY(!mLive->getState().contains("error"));
		mRecorder.answer("capabilities", 200, capabilities(AllOperations));
		mLive->openThread(ConvA.toUpper());
		QVERIFY(state("muted").toBool());
		mLive->openThread(ConvB);
		QVERIFY(!state("muted").toBool());

		// Signed out: unbound, and every operation answers 401 at once.
		mLive->setContext({}, {}, {}, {}, {});
		QVERIFY(state("accountScope").toString().isEmpty());
		QVERIFY(!mLive->isReady());
		const int before = mRecorder.calls.size();
		mLive->refresh();
		QCOMPARE(mRecorder.calls.size(), before);
	}

	void discovery_data() {
		QTest::addColumn<QJsonObject>("data");
		QTest::addColumn<bool>("accepted");
		QTest::newRow("version 1") << capabilities(AllOperations, 1) << false;
		QTest::newRow("version 2") << capabilities(AllOperations, 2) << true;
		QTest::newRow("version 5") << capabilities(AllOperations, 5) << true;
		QTest::newRow("version 6") << capabilities(AllOperations, 6) << false;
		QTest::newRow("version as text") << capabilities(AllOperations, "3") << false;
		QTest::newRow("version 2.5") << capabilities(AllOperations, 2.5) << false;
		QTest::newRow("category other") << capabilities(AllOperations, 2, "other") << false;
		QTest::newRow("operations missing") << capabilities({}) << true;
	}
	void discovery() {
		QFETCH(QJsonObject, data);
		QFETCH(bool, accepted);
		bind();
		QVERIFY(mRecorder.answer("capabilities", 200, data));
		QCOMPARE(mLive->isReady(), accepted);
		const bool listed = data.contains("operations");
		QCOMPARE(mLive->permits("list"), accepted && listed);
		QVERIFY(!mLive->permits("unknown"));
		if (!accepted) {
			QCOMPARE(state("error").toString(), "Could not connect to Live Chat. Your draft is still saved.");
			QCOMPARE(mLive->backoff(), 10000);
			QCOMPARE(mRecorder.operations(), QStringList{"capabilities"});
			QVERIFY(!mLive->pollTimer().isActive() && !mLive->heartbeatTimer().isActive());
			// Nothing retries by itself; a refresh asks again.
			mLive->refresh();
			QCOMPARE(mRecorder.count("capabilities"), 2);
			QVERIFY(state("error").toString().isEmpty());
			return;
		}
		// Accepted: the sites, the first page, the scan and a presence (each when listed); the
		// timers run, the first poll in five seconds.
		const QStringList expected = listed ? QStringList{"capabilities", "sites", "list", "list", "presence"}
		                                    : QStringList{"capabilities", "sites"};
		QCOMPARE(mRecorder.operations(), expected);
		QCOMPARE(mLive->backoff(), 0);
		QVERIFY(mLive->pollTimer().isActive() && mLive->pollTimer().isSingleShot());
		QCOMPARE(mLive->pollTimer().interval(), 5000);
		QCOMPARE(mLive->heartbeatTimer().interval(), 30000);
		QVERIFY(mLive->heartbeatTimer().isActive() && mLive->tickTimer().isActive());
	}

	void problems_data() {
		QTest::addColumn<int>("status");
		QTest::addColumn<QString>("code");
		QTest::addColumn<bool>("dropThread");
		QTest::addColumn<QString>("error");
		QTest::addColumn<QString>("reaction"); // "backoff", "drop" or "block"
		const QString conflict = "This reply needs review. The saved request was already used with different content.";
		const QString unavailable = "Live Chat access is unavailable for this account.";
		QTest::newRow("500") << 500 << "" << false << "Could not connect to Live Chat. Your draft is still saved."
		                     << "backoff";
		QTest::newRow("network") << 0 << "" << true << "Could not connect to Live Chat. Your draft is still saved."
		                         << "backoff";
		QTest::newRow("429") << 429 << "request_conflict" << false << "Please wait before trying again."
		                     << "backoff";
		QTest::newRow("409 conflict") << 409 << "request_conflict" << false << conflict << "backoff";
		QTest::newRow("403 with the conversation") << 403 << "" << true << unavailable << "drop";
		QTest::newRow("404 with the conversation")
		    << 404 << "" << true << "This website or conversation is no longer available."
		    << "drop";
		QTest::newRow("403 without") << 403 << "" << false << unavailable << "block";
		QTest::newRow("404 without") << 404 << "" << false << "This website or conversation is no longer available."
		                             << "block";
		QTest::newRow("401 even with the conversation")
		    << 401 << "" << true << "Your Tovik7 session expired. Sign in again."
		    << "block";
	}
	void problems() {
		QFETCH(int, status);
		QFETCH(QString, code);
		QFETCH(bool, dropThread);
		QFETCH(QString, reaction);
		ready(AllOperations);
		mLive->inbox(false);
		mRecorder.answer("list", 200, page({conversation(ConvA, SiteA, 5), conversation(ConvB, SiteA, 6)}));
		mLive->openThread(ConvA);
		mRecorder.clear();

		mLive->problem(status, code, dropThread);
		QTEST(state("error").toString(), "error");
		if (reaction == "backoff") {
			QCOMPARE(mLive->backoff(), 10000);
			QCOMPARE(state("thread").toMap().value("id").toString(), ConvA);
			QVERIFY(mLive->permits("list"));
			return;
		}
		QCOMPARE(mLive->backoff(), 0);
		if (reaction == "drop") {
			QVERIFY(state("thread").toMap().isEmpty());
			QCOMPARE(state("threads").toList().size(), 1);
			QVERIFY(mLive->permits("list"));
			// The conversation stays gone: a later page does not bring it back.
			mLive->inbox(false);
			mRecorder.answer("list", 200, page({conversation(ConvA, SiteA, 5), conversation(ConvB, SiteA, 6)}));
			QCOMPARE(state("threads").toList().size(), 1);
			QCOMPARE(state("threads").toList().first().toMap().value("id").toString(), ConvB);
			return;
		}
		// Blocked: lists gone, no timers but the tick, nothing permitted until a refresh discovers again.
		QVERIFY(mLive->isBlocked() && !mLive->isReady());
		QVERIFY(state("threads").toList().isEmpty() && state("sites").toList().isEmpty());
		QVERIFY(state("thread").toMap().isEmpty());
		QVERIFY(!mLive->pollTimer().isActive() && !mLive->heartbeatTimer().isActive() && mLive->tickTimer().isActive());
		QVERIFY(!mLive->permits("list"));
		mLive->pollTick();
		mLive->heartbeat();
		QVERIFY(mRecorder.calls.isEmpty());
		mLive->refresh();
		QCOMPARE(mRecorder.operations(), QStringList{"capabilities"});
		mRecorder.answer("capabilities", 200, capabilities(AllOperations));
		QVERIFY(!mLive->isBlocked() && mLive->permits("list"));
	}

	void backoffAndPoll() {
		ready();
		// The first poll comes five seconds after readiness, whatever the visibility.
		QCOMPARE(mLive->pollTimer().interval(), 5000);
		mLive->pollTick();
		QCOMPARE(mLive->pollTimer().interval(), 30000);                  // not visible
		QCOMPARE(mRecorder.operations(), (QStringList{"list", "list"})); // sites are fresh
		// A tick whose list page and scan both fail waits 20 s; failures grow to a minute.
		mRecorder.answer("list", 500);
		mRecorder.answer("list", 503);
		QCOMPARE(mLive->backoff(), 20000);
		mLive->pollTick();
		QCOMPARE(mLive->pollTimer().interval(), 20000);
		for (int expected : {40000, 60000, 60000}) {
			mLive->problem(500, {}, false);
			QCOMPARE(mLive->backoff(), expected);
		}
		// 401, 403 and 404 leave it as it is; a good list page ends it.
		mLive->problem(403, {}, false);
		QCOMPARE(mLive->backoff(), 60000);
		mRecorder.clear();
		mLive->refresh();
		mRecorder.answer("capabilities", 200, capabilities(AllOperations));
		QCOMPARE(mLive->backoff(), 0);
		mLive->problem(500, {}, false);
		mRecorder.answer("list", 200, page({}));
		QCOMPARE(mLive->backoff(), 0);
		mLive->setVisible(true);
		mRecorder.clear();
		mLive->pollTick();
		QCOMPARE(mLive->pollTimer().interval(), 5000);
		// The sites come again once a minute has passed.
		QCOMPARE(mRecorder.count("sites"), 0);
		mNow += 60000;
		mLive->pollTick();
		QCOMPARE(mRecorder.count("sites"), 1);
	}

	void presence() {
		ready({"presence", "availability", "list"});
		QCOMPARE(state("presence").toString(), "available");
		// "available" again with every heartbeat.
		mLive->heartbeat();
		QCOMPARE(mRecorder.next("presence")->body, QJsonObject({{"deviceId", "device-1"}, {"status", "available"}}));
		QVERIFY(mRecorder.next("presence")->write);
		mRecorder.answer("presence", 200);
		// Away once; the heartbeats then send nothing.
		mLive->setAway(true);
		QCOMPARE(mRecorder.next("presence")->body.value("status").toString(), "away");
		mRecorder.answer("presence", 200);
		QCOMPARE(state("presence").toString(), "away");
		mLive->heartbeat();
		mLive->setAway(true);
		QCOMPARE(mRecorder.count("presence"), 2);
		// A change while a request is under way is sent when it comes back.
		mLive->setAway(false);
		mLive->setAway(true);
		QCOMPARE(mRecorder.count("presence"), 3);
		mRecorder.answer("presence", 200);
		QCOMPARE(mRecorder.next("presence")->body.value("status").toString(), "away");
		// A failure other than 401 or 403 says nothing and keeps the accepted status.
		mRecorder.answer("presence", 500);
		QCOMPARE(state("presence").toString(), "available");
		QVERIFY(state("error").toString().isEmpty());
		QCOMPARE(mLive->backoff(), 0);
		mRecorder.clear();

		// Active again while ready: "available" and the refresh; inactive: "away" only.
		mLive->setAway(false);
		mRecorder.answer("presence", 200);
		mLive->setActive(false);
		QCOMPARE(mRecorder.operations(), (QStringList{"presence", "presence"}));
		QCOMPARE(mRecorder.next("presence")->body.value("status").toString(), "away");
		mRecorder.answer("presence", 200);
		mRecorder.clear();
		mLive->setActive(true);
		QCOMPARE(mRecorder.operations(), (QStringList{"presence", "sites", "list", "list"}));
		// The tick follows the application's own state.
		mRecorder.answer("presence", 200);
		mRecorder.clear();
		mAppState = Qt::ApplicationInactive;
		mLive->secondTick();
		QVERIFY(!state("active").toBool());
		QCOMPARE(mRecorder.operations(), QStringList{"presence"});
	}

	void leave_data() {
		QTest::addColumn<QString>("before");   // what the presence was when leaving
		QTest::addColumn<QStringList>("sent"); // the statuses sent by leave
		QTest::newRow("available accepted") << "available" << QStringList{"away"};
		QTest::newRow("available under way") << "in flight" << QStringList{"away"};
		QTest::newRow("away accepted") << "away" << QStringList{};
		QTest::newRow("presence not permitted") << "none" << QStringList{};
		QTest::newRow("read-only validation") << "read-only" << QStringList{};
	}
	void leave() {
		QFETCH(QString, before);
		QFETCH(QStringList, sent);
		ready(before == "none" ? QJsonArray{"list"} : AllOperations);
		if (before == "away") {
			mLive->setAway(true);
			mRecorder.answer("presence", 200);
		} else if (before == "in flight") {
			mLive->heartbeat();
		} else if (before == "read-only") {
			qputenv("TOVIK7_LIVECHAT_VALIDATE_READ_ONLY", "");
		}
		const int earlier = mRecorder.calls.size();
		mLive->leave();
		QStringList statuses;
		for (qsizetype i = earlier; i < mRecorder.calls.size(); ++i)
			statuses << mRecorder.calls.at(i)->body.value("status").toString();
		QCOMPARE(statuses, sent);
		QVERIFY(state("away").toBool());
		QVERIFY(!mLive->pollTimer().isActive() && !mLive->heartbeatTimer().isActive());
		if (before == "in flight") {
			// The overtaken "available" comes back late; it neither counts nor sends again.
			QVERIFY(mRecorder.calls.first()->body.value("status") == "available");
			mRecorder.calls.first()->answered = true;
			mRecorder.calls.first()->done(200, {{"success", true}});
			QCOMPARE(mRecorder.calls.size(), earlier + 1);
			mRecorder.answer("presence", 200);
			QCOMPARE(state("presence").toString(), "away");
		}
	}

	void preferencesAndMuting() {
		ready(AllOperations, siteList({SiteA}, {QJsonObject{{"siteId", SiteA}, {"push", false}, {"email", true}}}));
		// Muting wants an open conversation.
		mLive->setMuted(true);
		QVERIFY(!QFile::exists(mDir->path() + '/' + Scope + "/preferences.ini"));
		mLive->openThread(ConvA);
		mLive->setMuted(true);
		QVERIFY(state("muted").toBool());
		QSettings file(mDir->path() + '/' + Scope + "/preferences.ini", QSettings::IniFormat);
		QCOMPARE(file.value("muted").toStringList(), QStringList{ConvA});
		// Kept across the same context, read back by another instance of the same scope.
		bind();
		QVERIFY(state("muted").toBool());
		mLive = makeService();
		ready();
		mLive->openThread(ConvA);
		QVERIFY(state("muted").toBool());
		mLive->setMuted(false);
		QVERIFY(!state("muted").toBool());

		// A site's preferences: unknown sites send nothing; a saved one reloads the sites.
		mLive->preferences(SiteB.toUpper(), true, true);
		mLive->preferences("", true, true);
		QCOMPARE(mRecorder.count("preferences"), 0);
		mLive->preferences(SiteA, false, true);
		QCOMPARE(mRecorder.next("preferences")->body,
		         QJsonObject({{"siteId", SiteA}, {"push", false}, {"email", true}}));
		mRecorder.answer("preferences", 200);
		QCOMPARE(mRecorder.count("sites"), 1);
		mLive->preferences(SiteA, true, true);
		mRecorder.answer("preferences", 422);
		QCOMPARE(state("error").toString(), "Could not connect to Live Chat. Your draft is still saved.");
	}

	void listPaging() {
		ready();
		mLive->inbox(false);
		QCOMPARE(mRecorder.next("list")->query.toString(), "limit=50");
		mRecorder.answer("list", 200,
		                 page({conversation(ConvA, SiteA, 1), conversation("not-an-id", SiteA, 2),
		                       conversation(ConvB, SiteA, 3), conversation(ConvA, SiteB, 4)},
		                      "2024-01-01T00:00:00Z", 77));
		QVariantList threads = state("threads").toList();
		QCOMPARE(threads.size(), 2);
		QCOMPARE(threads.first().toMap().value("site_id").toString(), SiteA); // the first occurrence wins
		QVERIFY(state("moreThreads").toBool());
		mLive->moreThreads();
		mLive->moreThreads(); // one page at a time
		QCOMPARE(mRecorder.waiting("list"), 1);
		QCOMPARE(mRecorder.next("list")->query.toString(), "limit=50&before=2024-01-01T00:00:00Z&beforeId=77");
		mRecorder.answer("list", 200, page({conversation(ConvB, SiteA, 3), conversation(ConvC, SiteB, 5)}, "", "x"));
		threads = state("threads").toList();
		QCOMPARE(threads.size(), 3);
		QCOMPARE(threads.last().toMap().value("id").toString(), ConvC);
		QVERIFY(!state("moreThreads").toBool());
		mLive->moreThreads();
		QCOMPARE(mRecorder.waiting("list"), 0);
		// A first page replaces the list.
		mLive->inbox(false);
		mRecorder.answer("list", 200, page({conversation(ConvC, SiteB, 5)}));
		QCOMPARE(state("threads").toList().size(), 1);
	}

	// Regression: a list page or a scan page of any length was taken whole, though 50 and 100
	// were asked for (100,000 entries held the window for seconds).
	void aPageLongerThanAskedIsCut() {
		ready();
		QJsonArray many;
		for (int i = 0; i < 1000; ++i)
			many << conversation(QStringLiteral("c0000000-0000-4000-8000-%1").arg(i, 12, 10, QLatin1Char('0')), SiteA,
			                     i + 1);
		mLive->inbox(false);
		mRecorder.answer("list", 200, page(many, "t1", 9));
		QCOMPARE(state("threads").toList().size(), 50);
		mLive->alerts({}, {});
		mRecorder.answer("list", 200, page(many));
		QCOMPARE(state("unreadCount").toInt(), 100);
	}

	void filters_data() {
		QTest::addColumn<QString>("search");
		QTest::addColumn<QString>("site");
		QTest::addColumn<QString>("status");
		QTest::addColumn<QString>("query"); // the first page's query; empty when nothing changes
		QTest::newRow("all filters") << "  visitor  " << SiteA << "open"
		                             << "limit=50&siteId=" + SiteA +
		                                    "&search=visitor&status=open&assignedToMe=true&unread=true";
		QTest::newRow("long search cut") << QString(250, 'x') << ""
		                                 << "resolved"
		                                 << "limit=50&search=" + QString(200, 'x') +
		                                        "&status=resolved&assignedToMe=true&unread=true";
		QTest::newRow("site not an id") << "x"
		                                << "../sites"
		                                << ""
		                                << "";
		QTest::newRow("unknown status") << "x"
		                                << ""
		                                << "Open"
		                                << "";
	}
	void filters() {
		QFETCH(QString, search);
		QFETCH(QString, site);
		QFETCH(QString, status);
		QFETCH(QString, query);
		ready();
		mLive->openThread(ConvA);
		mRecorder.clear();
		mLive->filters(search, site, status, true, true);
		if (query.isEmpty()) {
			QVERIFY(mRecorder.calls.isEmpty());
			QCOMPARE(state("thread").toMap().value("id").toString(), ConvA);
			QVERIFY(state("search").toString().isEmpty());
			return;
		}
		QVERIFY(state("thread").toMap().isEmpty());
		QCOMPARE(mRecorder.next("list")->query.toString(QUrl::FullyDecoded), query);
		QCOMPARE(state("search").toString(), search.trimmed().left(200));
		// The same values again send nothing.
		mRecorder.clear();
		mLive->filters(search, site, status, true, true);
		QVERIFY(mRecorder.calls.isEmpty());
	}

	void sitesReply() {
		ready();
		mLive->inbox(false);
		mRecorder.answer("list", 200, page({conversation(ConvA, SiteA, 1), conversation(ConvB, SiteB, 2)}));
		mLive->filters("", SiteB, "", false, false);
		mRecorder.answer("list", 200, page({conversation(ConvB, SiteB, 2)}));
		mLive->openThread(ConvB);
		QCOMPARE(mLive->site().value("id").toString(), SiteB);
		mRecorder.clear();
		mLive->refresh();
		QCOMPARE(mRecorder.operations(), (QStringList{"sites", "list", "list"}));
		mRecorder.answer("sites", 200, siteList({SiteA}));
		// The site went: its conversation closes, its entries leave the list, the filter is
		// cleared and the list loads again.
		QVERIFY(state("thread").toMap().isEmpty());
		QVERIFY(state("threads").toList().isEmpty());
		QVERIFY(state("site").toString().isEmpty());
		QCOMPARE(mRecorder.calls.last()->operation, "list");
		QCOMPARE(mRecorder.calls.last()->query.toString(), "limit=50");
		mRecorder.answer("list", 200, page({conversation(ConvB, SiteB, 2)})); // the dropped page
		mRecorder.answer("list", 200, page({}));                              // the scan
		mRecorder.answer("list", 200, page({conversation(ConvA, SiteA, 1)}));
		QCOMPARE(state("threads").toList().size(), 1);
		// An empty site list empties the conversation list.
		mLive->sites();
		mRecorder.answer("sites", 200, siteList({}));
		QVERIFY(state("threads").toList().isEmpty());
	}

	void alerts() {
		bind();
		mRecorder.answer("capabilities", 200, capabilities(AllOperations));
		mRecorder.answer("sites", 200,
		                 siteList({SiteA, SiteB}, {QJsonObject{{"siteId", SiteB}, {"push", false}, {"email", true}}}));
		mRecorder.answer("list", 200, page({})); // the first list page
		QSignalSpy notified(mLive.get(), &Tovik7LiveChatService::notification);
		QJsonArray unread{conversation(ConvA, SiteA, "10"), conversation(ConvB, SiteB, 20),
		                  conversation(ConvC, SiteA, "")};
		// The first complete scan (the one readiness starts) only records what it sees, over two pages.
		QCOMPARE(mRecorder.next("list")->query.toString(), "unread=true&limit=100");
		mRecorder.answer("list", 200, page({unread.at(0)}, "t1", 9));
		QCOMPARE(mRecorder.next("list")->query.toString(), "unread=true&limit=100&before=t1&beforeId=9");
		mRecorder.answer("list", 200, page({unread.at(1), unread.at(2)}));
		QCOMPARE(notified.size(), 0);
		QCOMPARE(state("unreadCount").toInt(), 2); // the empty last message is not counted

		// A changed last message is announced once; a nameless visitor is a website visitor.
		unread[0] = conversation(ConvA, SiteA, 11);
		unread[1] = conversation(ConvB, SiteB, 21); // push off for its site
		QJsonObject counted = unread.at(0).toObject();
		counted.insert("unreadCount", 4);
		for (int round = 0; round < 2; ++round) {
			mLive->alerts({}, {});
			mRecorder.answer("list", 200, page({counted, unread.at(1)}));
		}
		QCOMPARE(notified.size(), 1);
		QCOMPARE(notified.first(), (QVariantList{ConvA, "Website visitor · Shop", "livechat-11"}));
		QCOMPARE(state("unreadCount").toInt(), 5);

		// Muted, or open while looked at: none; open while the application is inactive: one.
		const auto scanWith = [&](const QJsonValue &last, const QString &name = {}) {
			mLive->alerts({}, {});
			mRecorder.answer("list", 200, page({conversation(ConvA, SiteA, last, true, name)}));
		};
		mLive->openThread(ConvA);
		mLive->setMuted(true);
		scanWith(12);
		mLive->setMuted(false);
		mLive->setVisible(true); // a refresh, with a scan that sees nothing new
		mRecorder.answer("sites", 200, siteList({SiteA, SiteB}));
		while (mRecorder.answer("list", 200, page({}))) {
		}
		scanWith(13);
		QCOMPARE(notified.size(), 1);
		mLive->setActive(false);
		scanWith(14, "Ann");
		QCOMPARE(notified.size(), 2);
		QCOMPARE(notified.last().at(1).toString(), "Ann · Shop");

		// A page key that repeats ends the scan without publishing its counts.
		const int total = state("unreadCount").toInt();
		mLive->alerts({}, {});
		mRecorder.answer("list", 200, page({conversation(ConvB, SiteB, 30)}, "t1", 9));
		mRecorder.answer("list", 200, page({conversation(ConvC, SiteA, 31)}, "t1", 9));
		QCOMPARE(mRecorder.waiting("list"), 0);
		QCOMPARE(state("unreadCount").toInt(), total);
		// One cursor missing ends it as well; a new scan may start.
		mLive->alerts({}, {});
		mRecorder.answer("list", 200, page({conversation(ConvB, SiteB, 30)}, "t2", ""));
		QCOMPARE(state("unreadCount").toInt(), total);
		mLive->alerts({}, {});
		QCOMPARE(mRecorder.waiting("list"), 1);
	}

	// Regression: each conversation an alert scan read was compared with every notification
	// preference the sites reply held: with twenty thousand of them, a thousand conversations took
	// ten seconds of the window's thread. The preferences are looked up by site, and the last one
	// of a site still decides.
	void aScanCostsTheSameWithManyPreferences() {
		QJsonArray page;
		for (int i = 0; i < 100; ++i)
			page << conversation(QStringLiteral("c0000000-0000-4000-8000-%1").arg(i, 12, 10, QLatin1Char('0')), SiteA,
			                     i + 1);
		const auto scans = [&](const QJsonArray &preferences) {
			stopFixture();
			startFixture();
			ready(AllOperations, siteList({SiteA, SiteB}, preferences));
			// The best of ten scans: a busy machine stretches some of them, not all.
			qint64 best = std::numeric_limits<qint64>::max();
			for (int round = 0; round < 10; ++round) {
				QElapsedTimer clock;
				clock.start();
				mLive->alerts({}, {});
				mRecorder.answer("list", 200, livechat::page(page));
				best = qMin(best, clock.nsecsElapsed());
			}
			return best;
		};
		const qint64 few = scans({QJsonObject{{"siteId", SiteB}, {"push", false}}});
		QJsonArray many;
		for (int i = 0; i < 20000; ++i)
			many << QJsonObject{
			    {"siteId", QStringLiteral("5a1e0000-0000-4000-8000-1%1").arg(i, 11, 10, QLatin1Char('0'))},
			    {"push", false}};
		many << QJsonObject{{"siteId", SiteA}, {"push", false}} << QJsonObject{{"siteId", SiteA}, {"push", true}};
		const qint64 lots = scans(many);
		QVERIFY2(lots < 20 * few, qPrintable(QStringLiteral("%1 ms against %2 ms").arg(lots / 1e6).arg(few / 1e6)));
		// The first scan records, and the rest see nothing new: one more with news announces it.
		QSignalSpy announced(mLive.get(), &Tovik7LiveChatService::notification);
		page[0] = conversation(page.at(0).toObject().value("id").toString(), SiteA, 500);
		mLive->alerts({}, {});
		mRecorder.answer("list", 200, livechat::page(page));
		QCOMPARE(announced.size(), 1);
	}

	void unreadCountLimit() {
		ready();
		QJsonArray many;
		for (const QString &id : {ConvA, ConvB}) {
			QJsonObject entry = conversation(id, SiteA, 1);
			entry.insert("unreadCount", 2147483647);
			many.append(entry);
		}
		QJsonObject odd = conversation(ConvC, SiteA, 1);
		odd.insert("unreadCount", 2.5);
		many.append(odd);
		mLive->alerts({}, {});
		mRecorder.answer("list", 200, page(many));
		QCOMPARE(state("unreadCount").toInt(), 2147483647);
	}

	void stateMap() {
		ready({"list", "messages", "send", "assign"},
		      QJsonObject{{"sites", QJsonArray{QJsonObject{
		                                {"id", SiteA},
		                                {"capabilities",
		                                 QJsonObject{{"text", true}, {"attachments", QJsonArray{"image/png"}}}}}}}});
		QVERIFY(!state("canAttach").toBool());
		mLive->inbox(false);
		mRecorder.answer("list", 200, page({conversation(ConvA, SiteA, 1)}));
		mLive->openThread(ConvA);
		QCOMPARE(state("thread").toMap().value("site_name").toString(), "Shop");
		QVERIFY(state("canAttach").toBool());
		QVERIFY(state("composerEnabled").toBool());
		QVERIFY(!state("canSend").toBool()); // nothing written
		QVERIFY(state("canAssign").toBool());
		QVERIFY(!state("canResolve").toBool());
		// A failure text survives every later publication.
		mLive->problem(500, {}, false);
		mLive->setMuted(true);
		mLive->setAway(false);
		QCOMPARE(state("error").toString(), "Could not connect to Live Chat. Your draft is still saved.");
		qputenv("TOVIK7_LIVECHAT_VALIDATE_READ_ONLY", "");
		mLive->setAway(false);
		QVERIFY(state("readOnlyValidation").toBool());
	}

	void openingAndHistory() {
		ready();
		mLive->inbox(false);
		mRecorder.answer("list", 200, page({conversation(ConvA, SiteA, 9, true, "Ann")}));
		mRecorder.clear();
		// Refused: not an id, or messages not permitted.
		mLive->openThread("nope");
		QVERIFY(mRecorder.calls.isEmpty());
		// An upper-case id opens the lower-case one, with its list entry at once.
		mLive->openThread(ConvA.toUpper());
		QCOMPARE(state("thread").toMap().value("name").toString(), "Ann");
		QVERIFY(state("historyBusy").toBool() && !state("historyReady").toBool());
		QCOMPARE(mRecorder.next("messages")->query.toString(), "id=" + ConvA);
		mRecorder.answer("messages", 200,
		                 history({message(10), message(9), message("8"), message(0), message(-3), message("x"),
		                          message(7, ConvB), message(57, ConvA, "activity")},
		                         5, true,
		                         {{"id", ConvA}, {"name", "Ann B."}, {"site", QJsonObject{{"name", "Shop"}}}}));
		QCOMPARE(state("thread").toMap().value("name").toString(), "Ann B.");
		QCOMPARE(state("thread").toMap().value("site_name").toString(), "Shop");
		const auto ids = [this] {
			QStringList list;
			for (const QVariant &entry : state("messages").toList())
				list << entry.toMap().value("id").toString();
			return list;
		};
		QCOMPARE(ids(), (QStringList{"8", "9", "10"}));
		QVERIFY(state("moreMessages").toBool());
		// The activity entry is not shown but counts: newer messages start after 56.
		mLive->openThread(ConvA);
		QCOMPARE(mRecorder.next("messages")->query.toString(), "id=" + ConvA + "&after=56");
		QJsonObject edited = message(9);
		edited.insert("content", "edited");
		mRecorder.answer("messages", 200, history({edited, message(58)}, 0, false, {}, {"10"}));
		QCOMPARE(ids(), (QStringList{"8", "9", "58"}));
		QCOMPARE(state("messages").toList().at(1).toMap().value("content").toString(), "edited");
		QVERIFY(state("moreMessages").toBool()); // a newer-messages load keeps the older cursor
		// Older pages on demand, below the last cursor.
		mLive->moreMessages();
		QCOMPARE(mRecorder.next("messages")->query.toString(), "id=" + ConvA + "&before=5");
		mRecorder.answer("messages", 200, history({message(4)}, 0, false));
		QCOMPARE(ids().first(), "4");
		mLive->moreMessages();
		QCOMPARE(mRecorder.waiting("messages"), 0);
		// Another conversation's record is no answer.
		mLive->openThread(ConvA);
		mRecorder.answer("messages", 200, history({}, 0, false, {{"id", ConvB}}));
		QCOMPARE(state("error").toString(), "Could not connect to Live Chat. Your draft is still saved.");
		QCOMPARE(ids().size(), 4);
	}

	void newestPageCursor_data() {
		QTest::addColumn<int>("newest");
		QTest::addColumn<QString>("query");
		QTest::newRow("none") << 0 << "id=" + ConvA;
		QTest::newRow("one") << 1 << "id=" + ConvA;
		QTest::newRow("two") << 2 << "id=" + ConvA + "&after=1";
		QTest::newRow("57") << 57 << "id=" + ConvA + "&after=56";
	}
	void newestPageCursor() {
		QFETCH(int, newest);
		ready();
		mLive->openThread(ConvA);
		mRecorder.answer("messages", 200, history(newest > 0 ? QJsonArray{message(newest)} : QJsonArray{}));
		mLive->refresh();
		QTEST(mRecorder.next("messages")->query.toString(), "query");
	}

	void newerMessagesWalk_data() {
		QTest::addColumn<QJsonArray>("cursors"); // "nextBefore" of each page, hasMore on all but the last
		QTest::addColumn<bool>("merged");
		QTest::newRow("walks down") << QJsonArray{40, 30} << true;
		QTest::newRow("not below its own before") << QJsonArray{40, 40} << false;
		QTest::newRow("not above after") << QJsonArray{20} << false;
	}
	void newerMessagesWalk() {
		QFETCH(QJsonArray, cursors);
		QFETCH(bool, merged);
		ready();
		mLive->openThread(ConvA);
		mRecorder.answer("messages", 200, history({message(21)}));
		mLive->openThread(ConvA); // after 20
		for (qsizetype i = 0; i < cursors.size(); ++i) {
			const auto call = mRecorder.next("messages");
			QVERIFY(call);
			QCOMPARE(call->query.queryItemValue("before"),
			         i == 0 ? QString() : QString::number(cursors.at(i - 1).toInt()));
			mRecorder.answer("messages", 200, history({message(50 - i)}, cursors.at(i), true));
		}
		if (merged) {
			mRecorder.answer("messages", 200, history({message(25)}, 22, false));
			QCOMPARE(state("messages").toList().size(), 4);
			QVERIFY(state("error").toString().isEmpty());
		} else {
			QCOMPARE(state("error").toString(), "Could not connect to Live Chat. Your draft is still saved.");
			QCOMPARE(state("messages").toList().size(), 1);
			QCOMPARE(mRecorder.waiting("messages"), 0);
		}
		QVERIFY(!state("historyBusy").toBool());
	}

	void goneConversation() {
		ready();
		mLive->inbox(false);
		mRecorder.answer("list", 200, page({conversation(ConvA, SiteA, 1), conversation(ConvB, SiteA, 2)}));
		mLive->openThread(ConvA);
		mRecorder.answer("messages", 404);
		QVERIFY(state("thread").toMap().isEmpty());
		QCOMPARE(state("threads").toList().size(), 1);
		QVERIFY(mLive->isReady());
		mRecorder.clear();
		mLive->openThread(ConvA);
		QVERIFY(mRecorder.calls.isEmpty());
		mLive->openThread(ConvB);
		QCOMPARE(mRecorder.count("messages"), 1);
	}

	void readMarks() {
		ready({"list", "messages", "read"});
		mLive->inbox(false);
		mRecorder.answer("list", 200, page({conversation(ConvA, SiteA, 44)}));
		mLive->openThread(ConvA);
		mRecorder.answer("messages", 200,
		                 history({message(41), message(42)}, 0, false, conversation(ConvA, SiteA, 44)));
		mLive->setVisible(true);
		while (mRecorder.answer("list", 200, page({conversation(ConvA, SiteA, 44)}))) {
		}
		mRecorder.answer("messages", 200, history({}, 0, false, conversation(ConvA, SiteA, 44)));
		mRecorder.answer("sites", 200, siteList({SiteA}));
		mRecorder.clear();
		// Not a shown message, or the application inactive: nothing.
		mLive->markDisplayed("43");
		mLive->markDisplayed("forty-two");
		mLive->setActive(false);
		mLive->markDisplayed("42");
		mLive->setActive(true);
		while (mRecorder.answer("list", 200, page({conversation(ConvA, SiteA, 44)}))) {
		}
		mRecorder.answer("messages", 200, history({}, 0, false, conversation(ConvA, SiteA, 44)));
		mRecorder.answer("sites", 200, siteList({SiteA}));
		QCOMPARE(mRecorder.count("read"), 0);
		mRecorder.clear();
		mLive->markDisplayed("42");
		mLive->markDisplayed("42"); // one at a time
		QCOMPARE(mRecorder.count("read"), 1);
		QCOMPARE(mRecorder.next("read")->body, QJsonObject({{"id", ConvA}, {"messageId", 42}}));
		mRecorder.answer("read", 200, QJsonObject{{"read", true}});
		// Below the conversation's last message it stays unread; the list and the scan reload.
		QVERIFY(state("thread").toMap().value("unread").toBool());
		QVERIFY(state("threads").toList().first().toMap().value("unread").toBool());
		QCOMPARE(mRecorder.waiting("list"), 2);
		mLive->markDisplayed("42");
		mLive->markDisplayed("41");
		QCOMPARE(mRecorder.count("read"), 1);
		// A read that is not confirmed moves nothing; the same id may go again.
		mLive->openThread(ConvA);
		mRecorder.answer("messages", 200, history({message(44)}, 0, false, conversation(ConvA, SiteA, 44)));
		mLive->markDisplayed("44");
		mRecorder.answer("read", 200, QJsonObject{{"read", false}});
		mLive->markDisplayed("44");
		QCOMPARE(mRecorder.count("read"), 3);
		mRecorder.answer("read", 200, QJsonObject{{"read", true}});
		QVERIFY(!state("thread").toMap().value("unread").toBool());
		QCOMPARE(state("thread").toMap().value("unreadCount").toInt(), 0);
	}

	// A conversation open on a site that takes text and the given attachment types; the page
	// visible in the active application.
	void composing(const QJsonArray &types = {"image/png", "application/pdf"}) {
		QJsonArray operations = AllOperations;
		operations.append("typing");
		ready(operations,
		      QJsonObject{{"sites", QJsonArray{QJsonObject{
		                                {"id", SiteA},
		                                {"capabilities", QJsonObject{{"text", true}, {"attachments", types}}}}}}});
		mLive->inbox(false);
		mRecorder.answer("list", 200, page({conversation(ConvA, SiteA, 1), conversation(ConvB, SiteA, 2)}));
		mLive->openThread(ConvA);
		mRecorder.answer("messages", 200, history({}, 0, false, conversation(ConvA, SiteA, 1)));
		mLive->setVisible(true);
		mRecorder.clear();
	}
	QUrl file(const QString &name, const QByteArray &bytes) {
		QFile out(mDir->filePath(name));
		out.open(QIODevice::WriteOnly);
		out.write(bytes);
		return QUrl::fromLocalFile(out.fileName());
	}
	QString outbox(const QString &conversation = ConvA) const {
		return mDir->path() + '/' + Scope + "/outbox/" + conversation + ".json";
	}

	void draftAndTyping() {
		composing();
		QString long_ = QString(10001, 'x');
		mLive->draft(long_);
		QCOMPARE(state("draft").toString().size(), 10000);
		// A pair of surrogates is never cut in two.
		mLive->draft(QString(9999, 'x') + QString::fromUtf8("\xF0\x9F\x98\x80") + "y");
		QCOMPARE(state("draft").toString(), QString(9999, 'x'));
		QCOMPARE(mRecorder.count("typing"), 1);
		QCOMPARE(mRecorder.next("typing")->body, QJsonObject({{"id", ConvA}}));
		// Typing every second: one notice per three seconds.
		for (int second = 1; second <= 6; ++second) {
			mNow += 1000;
			mLive->draft(QString("typing %1").arg(second));
		}
		QCOMPARE(mRecorder.count("typing"), 3);
		mNow += 3000;
		mLive->draft("   \n");
		mLive->setVisible(false);
		mLive->draft("hidden");
		mLive->setVisible(true);
		mLive->setActive(false);
		mLive->draft("inactive");
		QCOMPARE(mRecorder.count("typing"), 3);
		QCOMPARE(state("draft").toString(), "inactive");
	}

	void chooseFiles_data() {
		QTest::addColumn<QString>("name");
		QTest::addColumn<QByteArray>("bytes");
		QTest::addColumn<QString>("mime"); // empty: refused
		QTest::addColumn<QString>("error");
		const QByteArray png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
		const QString tooLarge = "Choose a PNG, JPEG, WebP or PDF up to 5 MB.";
		const QString unsupported = "This website does not support that attachment type.";
		QTest::newRow("png named .pdf") << "photo.pdf" << png << "image/png"
		                                << "";
		QTest::newRow("text named .png") << "photo.png" << QByteArray("just some words\n") << "" << unsupported;
		QTest::newRow("jpeg the site does not take")
		    << "a.jpg" << QByteArray("\xFF\xD8\xFF\xE0\0\x10JFIF\0", 11) << "" << unsupported;
		QTest::newRow("5 MB") << "big.png" << png + QByteArray(5242880 - png.size(), 'a') << "image/png"
		                      << "";
		QTest::newRow("one byte more") << "big.png" << png + QByteArray(5242881 - png.size(), 'a') << "" << tooLarge;
		QTest::newRow("empty") << "empty.png" << QByteArray() << "" << tooLarge;
	}
	void chooseFiles() {
		QFETCH(QString, name);
		QFETCH(QByteArray, bytes);
		QFETCH(QString, mime);
		composing();
		mLive->chooseFile(file(name, bytes));
		QTEST(state("error").toString(), "error");
		QCOMPARE(state("fileMime").toString(), mime);
		QCOMPARE(state("canSend").toBool(), !mime.isEmpty());
		if (!mime.isEmpty()) QCOMPARE(state("fileName").toString(), name);
	}

	// A visitor's attachment is previewed and offered for saving under the one rule of received
	// names; the cut kept 180 characters (540 bytes of CJK) and lost the extension, and kept U+202E.
	void safeNames_data() {
		receivedFileNames();
	}
	void safeNames() {
		QFETCH(QString, name);
		QFETCH(QString, safe);
		QFETCH(QString, extension);
		FakeTovik7Server server;
		server.on("GET", "/sms_chat_api/livechat/file/*", FakeReply::raw(200, png(), "image/png"));
		withAttachments({attached("image/png", "/sms_chat_api/livechat/file/1.png", name)});
		QSignalSpy previews(mLive.get(), &Tovik7LiveChatService::previewReady);
		QSignalSpy saves(mLive.get(), &Tovik7LiveChatService::saveReady);
		mLive->attachment("5", 0, "preview");
		QTRY_COMPARE_WITH_TIMEOUT(previews.size(), 1, waitLimit(5000));
		QCOMPARE(previews.first().at(2).toString(), safe);
		mLive->attachment("5", 0, "save");
		QCOMPARE(saves.size(), 1);
		const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
		const QString suggested = saves.first().at(1).toUrl().toLocalFile();
		QCOMPARE(suggested, QDir(downloads).absoluteFilePath(safe));
		verifyReceivedName(QFileInfo(suggested).fileName(), extension);
	}

	// A file of the visitor's name already in the download folder is not proposed for replacing:
	// the proposal is the next free name, and stays that name when offered again (nothing is
	// kept for a proposal).
	void saveProposesAFreeName() {
		FakeTovik7Server server;
		server.on("GET", "/sms_chat_api/livechat/file/*", FakeReply::raw(200, png(), "image/png"));
		withAttachments({attached("image/png", "/sms_chat_api/livechat/file/1.png", "shot.png")});
		const QDir downloads(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
		QVERIFY(downloads.mkpath("."));
		const QStringList kept{downloads.filePath("shot.png"), downloads.filePath("shot (1).png")};
		const auto tidy = qScopeGuard([&kept] {
			for (const QString &path : kept)
				QFile::remove(path);
		});
		for (const QString &path : kept) {
			QFile file(path);
			QVERIFY(file.open(QIODevice::WriteOnly) && file.write("kept") == 4);
		}
		QSignalSpy saves(mLive.get(), &Tovik7LiveChatService::saveReady);
		mLive->attachment("5", 0, "save");
		QTRY_COMPARE_WITH_TIMEOUT(saves.size(), 1, waitLimit(5000));
		const QUrl free = QUrl::fromLocalFile(downloads.absoluteFilePath("shot (2).png"));
		QCOMPARE(saves.first().at(1).toUrl(), free);
		mLive->attachment("5", 0, "save");
		QCOMPARE(saves.size(), 2);
		QCOMPARE(saves.last().at(1).toUrl(), free);
	}

	// Where the user chose: never through a link, and over what is there only when agreed.
	void saveWhereChosen_data() {
		saveTargetRows();
	}
	void saveWhereChosen() {
		const SaveRow row = saveTargetRow();
		FakeTovik7Server server;
		server.on("GET", "/sms_chat_api/livechat/file/*", FakeReply::raw(200, png(), "image/png"));
		withAttachments({attached("image/png", "/sms_chat_api/livechat/file/1.png", "shot.png")});
		QSignalSpy saves(mLive.get(), &Tovik7LiveChatService::saveReady);
		mLive->attachment("5", 0, "save");
		QTRY_COMPARE_WITH_TIMEOUT(saves.size(), 1, waitLimit(5000));
		const SaveTarget target(row.at);
		mLive->saveFile(saves.first().at(0).toUrl(), target.url(), row.replace);
		target.verify(row.saved, png());
		QCOMPARE(state("error").toString(), row.told({}, "Could not save this file."));
	}

	void sendAndRetry() {
		composing();
		const QByteArray png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
		const QUrl picture = file("shot.png", png);
		mLive->draft("Hello there");
		mLive->chooseFile(picture);
		QVERIFY(state("canSend").toBool());
		mLive->send();
		// The outbox file is written before the reply leaves.
		const auto first = mRecorder.next("send");
		QVERIFY(first);
		QFile saved(outbox());
		QVERIFY(saved.open(QIODevice::ReadOnly));
		const QJsonObject record = QJsonDocument::fromJson(saved.readAll()).object();
		QCOMPARE(first->body, record);
		QCOMPARE(record.value("text").toString(), "Hello there");
		QVERIFY(Tovik7LiveChatService::validId(record.value("requestId").toString()));
		QCOMPARE(record.value("file").toObject(),
		         QJsonObject({{"name", "shot.png"}, {"mime", "image/png"}, {"base64", QString(png.toBase64())}}));
		QVERIFY(state("sending").toBool() && state("pending").toBool() && !state("composerEnabled").toBool());
		// Unconfirmed: kept, frozen, and retried with the very same record.
		mRecorder.answer("send", 409);
		QCOMPARE(state("error").toString(),
		         "Delivery is unconfirmed. Retry uses the same saved reply and cannot create a second copy.");
		mLive->draft("changed");
		mLive->removeFile();
		QCOMPARE(state("draft").toString(), "Hello there");
		QVERIFY(!state("canSend").toBool());
		mLive->retrySend();
		QCOMPARE(mRecorder.next("send")->body, record);
		// Rejected: the saved reply goes, the draft stays.
		mRecorder.answer("send", 422);
		QCOMPARE(state("error").toString(),
		         "The reply was rejected. Review the text and attachment before sending again.");
		QVERIFY(!QFile::exists(outbox()));
		QCOMPARE(state("draft").toString(), "Hello there");
		QVERIFY(state("canSend").toBool());
		// Confirmed: the message joins the conversation, the draft is gone.
		mLive->send();
		const QJsonObject sent = mRecorder.next("send")->body;
		QVERIFY(sent.value("requestId") != record.value("requestId"));
		mRecorder.answer(
		    "send", 200,
		    QJsonObject{{"message", QJsonObject{{"id", 90}, {"conversation_id", ConvA}, {"direction", "outgoing"}}}});
		QVERIFY(!QFile::exists(outbox()));
		QVERIFY(state("draft").toString().isEmpty());
		QCOMPARE(state("messages").toList().last().toMap().value("id").toInt(), 90);
		QVERIFY(state("error").toString().isEmpty());
	}

	void fileChangedBeforeSending() {
		composing();
		const QUrl picture = file("shot.png", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
		mLive->chooseFile(picture);
		file("shot.png", "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
		mLive->send();
		QCOMPARE(state("error").toString(), "The file changed. Choose it again.");
		QCOMPARE(mRecorder.count("send"), 0);
		QVERIFY(!QFile::exists(outbox()));
	}

	void lateReplies() {
		composing();
		mLive->draft("to A");
		mLive->send();
		// Another conversation opened meanwhile: a confirmation still settles A's reply.
		mLive->openThread(ConvB);
		mRecorder.answer("send", 200, QJsonObject{{"message", QJsonObject{{"id", "7"}, {"conversation_id", ConvA}}}});
		QVERIFY(!QFile::exists(outbox()));
		QVERIFY(!state("sending").toBool());
		mLive->openThread(ConvA);
		QVERIFY(state("draft").toString().isEmpty());
		// A late failure leaves the saved reply for a retry, shown in the draft when reopened.
		mRecorder.answer("messages", 200, history({}, 0, false, conversation(ConvA, SiteA, 1)));
		mLive->draft("again");
		mLive->send();
		mLive->openThread(ConvB);
		mRecorder.answer("send", 500);
		QVERIFY(QFile::exists(outbox()));
		QVERIFY(state("error").toString().isEmpty());
		mLive->openThread(ConvA);
		QVERIFY(state("pending").toBool());
		QCOMPARE(state("draft").toString(), "again");
	}

	void outboxFiles() {
		composing();
		const QString folder = mDir->path() + '/' + Scope + "/outbox/";
		QDir().mkpath(folder);
		const auto write = [&](const QString &name, const QJsonObject &record) {
			QFile out(folder + name);
			out.open(QIODevice::WriteOnly);
			out.write(QJsonDocument(record).toJson());
		};
		const QString requestId = "0f8fad5b-d9cb-469f-a165-70867728950e";
		write(ConvB + ".json", {{"id", ConvA}, {"text", "x"}, {"requestId", requestId}}); // another conversation's
		write(ConvC + ".json", {{"id", ConvC}, {"text", "x"}, {"requestId", "42"}});
		write("notes.json", {{"id", "x"}});
		write(ConvA + ".json.bak", {{"id", ConvA}});
		QVERIFY(mLive->pending(ConvB).isEmpty());
		QVERIFY(mLive->pending(ConvC).isEmpty());
		// Another scope clears the old scope's saved replies, and only those.
		mLive->setContext(OtherScope, QUrl("https://app.tovik7.example"), "device-1", mDir->path(),
		                  mRecorder.transport());
		QCOMPARE(QDir(folder).entryList(QDir::Files), (QStringList{ConvA + ".json.bak", "notes.json"}));
	}

	void statusAndAssignment_data() {
		QTest::addColumn<QString>("call"); // "status" or "assign"
		QTest::addColumn<QVariant>("value");
		QTest::addColumn<QJsonObject>("body"); // empty: nothing sent
		QTest::newRow("resolved") << "status" << QVariant("resolved")
		                          << QJsonObject{{"status", "resolved"}, {"id", ConvA}};
		QTest::newRow("open") << "status" << QVariant("open") << QJsonObject{{"status", "open"}, {"id", ConvA}};
		QTest::newRow("Open") << "status" << QVariant("Open") << QJsonObject();
		QTest::newRow("RESOLVED") << "status" << QVariant("RESOLVED") << QJsonObject();
		QTest::newRow("agent 42") << "assign" << QVariant(42) << QJsonObject{{"actorId", 42}, {"id", ConvA}};
		QTest::newRow("agent \"42\"") << "assign" << QVariant("42") << QJsonObject{{"actorId", 42}, {"id", ConvA}};
		QTest::newRow("unknown agent") << "assign" << QVariant(7) << QJsonObject();
		QTest::newRow("not a number") << "assign" << QVariant("x") << QJsonObject();
		QTest::newRow("nobody: null") << "assign" << QVariant::fromValue(nullptr)
		                              << QJsonObject{{"actorId", QJsonValue::Null}, {"id", ConvA}};
		QTest::newRow("nobody: empty") << "assign" << QVariant("")
		                               << QJsonObject{{"actorId", QJsonValue::Null}, {"id", ConvA}};
	}
	void statusAndAssignment() {
		QFETCH(QString, call);
		QFETCH(QVariant, value);
		QFETCH(QJsonObject, body);
		QJsonArray operations = AllOperations;
		operations.append("status");
		operations.append("assign");
		ready(operations, siteList({SiteA}));
		mLive->inbox(false);
		mRecorder.answer("list", 200, page({conversation(ConvA, SiteA, 1)}));
		mLive->openThread(ConvA);
		mRecorder.answer("messages", 200, history({}, 0, false, conversation(ConvA, SiteA, 1)));
		mRecorder.answer("availability", 200,
		                 QJsonObject{{"agents", QJsonArray{QJsonObject{{"id", "42"}, {"name", "Bo"}}}}});
		mRecorder.clear();
		const auto act = [&] {
			if (call == "status")
				mLive->setStatus(value.toString());
			else
				mLive->assign(value);
		};
		act();
		if (body.isEmpty()) {
			QVERIFY(mRecorder.calls.isEmpty());
			return;
		}
		QCOMPARE(mRecorder.operations(), QStringList{call});
		QCOMPARE(mRecorder.next(call)->body, body);
		act(); // one at a time
		QCOMPARE(mRecorder.count(call), 1);
		// Done: the conversation and the list load again.
		mRecorder.answer(call, 200);
		QCOMPARE(mRecorder.operations(), (QStringList{call, "messages", "list"}));
		QVERIFY(!state("actionBusy").toBool());
		act();
		mRecorder.answer(call, 404);
		QVERIFY(state("thread").toMap().isEmpty());
	}

	void bulkActions() {
		QJsonArray operations = AllOperations;
		operations.append("read");
		operations.append("conversation-visibility");
		ready(operations);
		mLive->inbox(false);
		mRecorder.answer(
		    "list", 200,
		    page({conversation(ConvA, SiteA, 0), conversation(ConvB, SiteA, "12"), conversation(ConvC, SiteA, 3)}));
		mRecorder.clear();
		auto *batch = qobject_cast<OrvelleConversationBatch *>(mLive->getConversationBatch());
		QSignalSpy finished(batch, &OrvelleConversationBatch::finished);
		// Read: nothing to send for a conversation without messages; a number for the rest; an
		// unlisted one stops the run.
		const QString unlisted = "c0000000-0000-4000-8000-0000000000ff";
		mLive->conversationAction({ConvA, ConvB, unlisted, ConvC}, "read");
		QCOMPARE(mRecorder.operations(), QStringList{"read"});
		QCOMPARE(mRecorder.next("read")->body, QJsonObject({{"id", ConvB}, {"messageId", 12}}));
		mRecorder.answer("read", 200, QJsonObject{{"read", true}});
		QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, waitLimit(5000)); // the batch goes on in the next turn
		QCOMPARE(finished.first().at(1).toList(), (QVariantList{ConvA, ConvB}));
		QCOMPARE(finished.first().at(2).toList(), (QVariantList{unlisted, ConvC}));
		QCOMPARE(batch->state().value("error").toString(), "Refresh the conversation list and try again.");
		QCOMPARE(mRecorder.waiting("list"), 2); // the scan and the first page again

		// Delete: an unconfirmed deletion keeps its request id for the retry.
		while (mRecorder.answer("list", 200, page({conversation(ConvB, SiteA, "12"), conversation(ConvC, SiteA, 3)}))) {
		}
		mLive->openThread(ConvC);
		mRecorder.clear();
		mLive->conversationAction({ConvB}, "delete");
		const QJsonObject first = mRecorder.next("conversation-visibility")->body;
		QCOMPARE(first.value("conversationIds").toArray(), QJsonArray{ConvB});
		QVERIFY(first.value("hide").toBool());
		mRecorder.answer("conversation-visibility", 200, QJsonObject{{"state", "succeeded"}});
		QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 2, waitLimit(5000));
		QCOMPARE(batch->state().value("error").toString(),
		         "Deletion was not confirmed. Retry checks the saved request.");
		mLive->conversationAction({ConvB}, "delete");
		const QJsonObject again = mRecorder.next("conversation-visibility")->body;
		QCOMPARE(again.value("requestId"), first.value("requestId"));
		mRecorder.answer("conversation-visibility", 200,
		                 QJsonObject{{"scope", "user"},
		                             {"channel", "livechat"},
		                             {"state", "succeeded"},
		                             {"requestId", first.value("requestId")},
		                             {"conversationIds", QJsonArray{ConvB}},
		                             {"clearedConversationIds", QJsonArray{ConvB}},
		                             {"hiddenConversationIds", QJsonArray{}}});
		QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 3, waitLimit(5000));
		QCOMPARE(batch->state().value("completed").toInt(), 1);
		QCOMPARE(state("threads").toList().size(), 1);
		QCOMPARE(state("thread").toMap().value("id").toString(), ConvC); // another one stays open
		mLive->conversationAction({ConvB}, "delete");
		QVERIFY(mRecorder.next("conversation-visibility")->body.value("requestId") != first.value("requestId"));
		QSettings().remove(OrvelleConversationCommand::key(Scope, "livechat", ConvB));
	}

	void mediaLinks_data() {
		QTest::addColumn<QString>("link");
		QTest::addColumn<bool>("fetched");
		QTest::newRow("the file path") << "/sms_chat_api/livechat/file/1/a.png" << true;
		QTest::newRow("relative to the base") << "sms_chat_api/livechat/file/1/a.png" << true;
		QTest::newRow("absolute") << "https://app.tovik7.example/sms_chat_api/livechat/file/1/a.png" << false;
		QTest::newRow("network path") << "//app.tovik7.example/sms_chat_api/livechat/file/1/a.png" << false;
		QTest::newRow("fragment") << "/sms_chat_api/livechat/file/1/a.png#x" << false;
		QTest::newRow("another path") << "/sms_chat_api/livechat/other/1/a.png" << false;
		QTest::newRow("climbing out") << "/sms_chat_api/livechat/file/../../app/a.png" << false;
	}
	void mediaLinks() {
		QFETCH(QString, link);
		QFETCH(bool, fetched);
		FakeTovik7Server server;
		server.on("GET", "/*", FakeReply::raw(200, png(), "image/png"));
		withAttachments({attached("image/png", link)});
		mLive->attachment("5", 0, "thumbnail");
		if (fetched) {
			QTRY_VERIFY_WITH_TIMEOUT(!state("media").toMap().isEmpty(), waitLimit(5000));
			QVERIFY(!server.requests().first().hasHeader("Authorization"));
			QVERIFY(!server.requests().first().hasHeader("Cookie"));
		} else {
			QTest::qWait(100);
			QCOMPARE(server.requests().size(), 0);
		}
		QVERIFY(state("error").toString().isEmpty());
	}

	void mediaDownloads_data() {
		QTest::addColumn<int>("status");
		QTest::addColumn<QString>("mime");
		QTest::addColumn<int>("size");
		QTest::addColumn<bool>("stored");
		QTest::newRow("5 MB") << 200 << "image/png" << 5242880 << true;
		QTest::newRow("one byte more") << 200 << "image/png" << 5242881 << false;
		QTest::newRow("201") << 201 << "image/png" << 64 << false;
		QTest::newRow("302") << 302 << "image/png" << 64 << false;
		QTest::newRow("declared jpeg") << 200 << "image/jpeg" << 64 << false;
		QTest::newRow("not accepted") << 200 << "image/gif" << 64 << false;
	}
	void mediaDownloads() {
		QFETCH(int, status);
		QFETCH(QString, mime);
		QFETCH(int, size);
		QFETCH(bool, stored);
		FakeTovik7Server server;
		server.on("GET", "/sms_chat_api/livechat/file/*",
		          status == 302 ? FakeReply::redirect("/sms_chat_api/livechat/file/2/b.png")
		                        : FakeReply::raw(status, png(size), "image/png"));
		withAttachments({attached(mime, "/sms_chat_api/livechat/file/1/a.png")});
		mLive->attachment("5", 0, "thumbnail");
		if (mime == "image/gif") {
			QTest::qWait(100);
			QCOMPARE(server.requests().size(), 0);
			return;
		}
		if (stored) {
			QTRY_COMPARE_WITH_TIMEOUT(state("media").toMap().size(), 1, waitLimit(5000));
			const QString path = state("media").toMap().value("5:0").toUrl().toLocalFile();
			QCOMPARE(QFileInfo(path).size(), size);
			QVERIFY(path.startsWith(mDir->path() + '/' + Scope + "/media/") && path.endsWith(".png"));
		} else {
			QTRY_COMPARE_WITH_TIMEOUT(state("error").toString(), "Could not load this attachment. Try again.",
			                          waitLimit(5000));
			QVERIFY(state("media").toMap().isEmpty());
		}
		QCOMPARE(server.count("GET", "/sms_chat_api/livechat/file/2/b.png"), 0);
	}

	void mediaRefusedLink() {
		FakeTovik7Server server;
		server.on("GET", "/sms_chat_api/livechat/file/*", FakeReply::raw(403, "expired", "text/plain"));
		withAttachments({attached("image/png", "/sms_chat_api/livechat/file/1/a.png")});
		mLive->attachment("5", 0, "preview");
		// Refused: the message comes again with a fresh link, which is refused as well.
		QTRY_COMPARE_WITH_TIMEOUT(mRecorder.waiting("messages"), 1, waitLimit(5000));
		QCOMPARE(mRecorder.next("messages")->query.toString(), "id=" + ConvA + "&before=6&after=4");
		QJsonObject fresh = message(5);
		fresh.insert("attachments", QJsonArray{attached("image/png", "/sms_chat_api/livechat/file/2/a.png")});
		mRecorder.answer("messages", 200, history({fresh}));
		QTRY_COMPARE_WITH_TIMEOUT(state("error").toString(),
		                          "This attachment is unavailable. Refresh the conversation and try again.",
		                          waitLimit(5000));
		QCOMPARE(server.count("GET", "/sms_chat_api/livechat/file/2/a.png"), 1);
		QCOMPARE(mRecorder.waiting("messages"), 0);
	}

	// A message at the end of the id range asks for its neighbours up to that end, where the bound
	// past it wrapped round to the other end and found nothing.
	void mediaRefusedLinkAtTheEndOfTheRange() {
		FakeTovik7Server server;
		server.on("GET", "/sms_chat_api/livechat/file/*", FakeReply::raw(403, "expired", "text/plain"));
		const qint64 last = std::numeric_limits<qint64>::max();
		withAttachments({attached("image/png", "/sms_chat_api/livechat/file/1/a.png")}, QString::number(last));
		mLive->attachment(QString::number(last), 0, "preview");
		QTRY_COMPARE_WITH_TIMEOUT(mRecorder.waiting("messages"), 1, waitLimit(5000));
		QCOMPARE(mRecorder.next("messages")->query.toString(), "id=" + ConvA + "&after=" + QString::number(last - 1));
	}

	void mediaCacheAndActions() {
		FakeTovik7Server server;
		server.on("GET", "/sms_chat_api/livechat/file/*", FakeReply::raw(200, png(), "image/png"));
		server.on("GET", "/sms_chat_api/livechat/file/doc.pdf",
		          FakeReply::raw(200, "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\n", "application/pdf"));
		QJsonArray files;
		for (int i = 0; i < 21; ++i)
			files.append(
			    attached("image/png", QString("/sms_chat_api/livechat/file/%1.png").arg(i), "C:\\x\\shot?.png"));
		files.append(attached("application/pdf", "/sms_chat_api/livechat/file/doc.pdf", "doc.pdf"));
		withAttachments(files);
		for (int i = 0; i < 20; ++i)
			mLive->attachment("5", i, "thumbnail");
		QTRY_COMPARE_WITH_TIMEOUT(state("media").toMap().size(), 20, waitLimit(5000));
		// The 21st file takes the place of the one stored first, entry and file alike.
		const QVariantMap before = state("media").toMap();
		QDir media(mDir->path() + '/' + Scope + "/media");
		QCOMPARE(media.entryList(QDir::Files).size(), 20);
		mLive->attachment("5", 20, "thumbnail");
		QTRY_VERIFY_WITH_TIMEOUT(state("media").toMap().contains("5:20"), waitLimit(5000));
		QCOMPARE(state("media").toMap().size(), 20);
		QCOMPARE(media.entryList(QDir::Files).size(), 20);
		QStringList evicted;
		for (auto entry = before.cbegin(); entry != before.cend(); ++entry)
			if (!state("media").toMap().contains(entry.key())) evicted << entry.value().toUrl().toLocalFile();
		QCOMPARE(evicted.size(), 1);
		QVERIFY(!QFile::exists(evicted.first()));

		// Preview of an image, save into the download folder, and a document opened outside.
		QSignalSpy previews(mLive.get(), &Tovik7LiveChatService::previewReady);
		QSignalSpy saves(mLive.get(), &Tovik7LiveChatService::saveReady);
		const QUrl cached = state("media").toMap().value("5:20").toUrl();
		mLive->attachment("5", 20);
		QCOMPARE(previews.size(), 1);
		QCOMPARE(previews.first(), (QVariantList{cached, "image/png", "shot_.png"}));
		mLive->attachment("5", 20, "save");
		const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
		QCOMPARE(saves.first(),
		         (QVariantList{cached, QUrl::fromLocalFile(QDir(downloads).absoluteFilePath("shot_.png"))}));
		const QString copy = mDir->filePath("copy.png");
		mLive->saveFile(cached, QUrl::fromLocalFile(copy));
		QCOMPARE(QFileInfo(copy).size(), 64);
		mLive->saveFile(QUrl::fromLocalFile(copy), QUrl::fromLocalFile(mDir->filePath("again.png")));
		QVERIFY(!QFile::exists(mDir->filePath("again.png"))); // not a cached file

		DefaultAppRecorder opener;
		QDesktopServices::setUrlHandler("file", &opener, "open");
		const auto unset = qScopeGuard([] { QDesktopServices::unsetUrlHandler("file"); });
		mLive->attachment("5", 21, "preview");
		QTRY_COMPARE_WITH_TIMEOUT(opener.opened.size(), 1, waitLimit(5000));
		QVERIFY(opener.opened.first().toLocalFile().endsWith(".pdf"));
		QCOMPARE(previews.size(), 1);
		mLive->openFile(QUrl::fromLocalFile(copy));
		QCOMPARE(opener.opened.size(), 1);

		// Another conversation: the cache goes.
		mLive->openThread(ConvB);
		QVERIFY(state("media").toMap().isEmpty());
		QCOMPARE(media.entryList(QDir::Files).size(), 0);
	}

	// What a run that never stopped (a kill, a crash) cached is removed at the next start: the
	// cache's files in each scope's media folder, and nothing else of the scopes (their
	// preferences, their outbox) nor what a link in the media folder's place leads to.
	void leftoversOfAKilledRun() {
		QTemporaryDir root;
		const QString uuid = "0f8fad5b-d9cb-469f-a165-70867728950e";
		const QString scope = root.path() + '/' + Scope;
		const QString other = root.path() + '/' + OtherScope;
		const QStringList left{scope + "/media/" + uuid + ".png", scope + "/media/" + uuid + ".pdf",
		                       scope + "/media/" + uuid + ".webp", other + "/media/" + uuid + ".jpg"};
		const QStringList kept{scope + "/preferences.ini",
		                       scope + "/media/notes.txt",
		                       scope + "/media/" + uuid + ".exe",
		                       scope + "/" + uuid + ".png",
		                       root.path() + "/elsewhere/" + uuid + ".png",
		                       root.path() + "/x/media/" + uuid + ".png"};
		for (const QString &path : left + kept) {
			QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
			QFile file(path);
			QVERIFY(file.open(QIODevice::WriteOnly));
		}
		const QString linked = root.path() + '/' + QString(64, QChar('e'));
		QVERIFY(QDir().mkpath(linked));
		QVERIFY(QFile::link(root.path() + "/elsewhere", linked + "/media"));
		Tovik7LiveChatService::removeLeftovers(root.path());
		for (const QString &path : left)
			QVERIFY2(!QFile::exists(path), qPrintable(path));
		for (const QString &path : kept)
			QVERIFY2(QFile::exists(path), qPrintable(path));
		QVERIFY(!QFileInfo::exists(other)); // emptied, it goes
		QVERIFY(QFileInfo::exists(scope));
	}

	void copyLimits() {
		FakeTovik7Server server;
		server.on("GET", "/sms_chat_api/livechat/file/*",
		          FakeReply::raw(200, plainPng({20000, 100}, Qt::white), "image/png"));
		withAttachments({attached("image/png", "/sms_chat_api/livechat/file/w.png")});
		QGuiApplication::clipboard()->setText("before");
		mLive->attachment("5", 0, "copy");
		QTRY_COMPARE_WITH_TIMEOUT(state("media").toMap().size(), 1, waitLimit(5000));
		QCOMPARE(QGuiApplication::clipboard()->text(), "before");
	}

	void destroyedMidDownload() {
		FakeTovik7Server server;
		server.on("GET", "/sms_chat_api/livechat/file/*", FakeReply::raw(200, png(), "image/png").hold());
		withAttachments({attached("image/png", "/sms_chat_api/livechat/file/1.png")});
		mLive->attachment("5", 0, "thumbnail");
		QTRY_COMPARE_WITH_TIMEOUT(server.heldCount(), 1, waitLimit(5000));
		QSignalSpy changed(mLive.get(), &Tovik7LiveChatService::changed);
		mLive.reset();
		QCOMPARE(changed.size(), 0);
		server.release();
	}

	void typingAndReceipts_data() {
		QTest::addColumn<QJsonObject>("settings"); // the conversation's site settings; empty: none
		QTest::addColumn<QJsonObject>("siteCapabilities");
		QTest::addColumn<bool>("typing");
		QTest::addColumn<bool>("receipts");
		QTest::newRow("nothing said") << QJsonObject() << QJsonObject() << true << true;
		QTest::newRow("capabilities") << QJsonObject() << QJsonObject{{"typing", false}, {"readState", false}} << false
		                              << false;
		QTest::newRow("settings first") << QJsonObject{{"typingIndicators", false}, {"readReceipts", true}}
		                                << QJsonObject{{"typing", true}, {"readState", false}} << false << true;
		QTest::newRow("settings not boolean")
		    << QJsonObject{{"typingIndicators", "yes"}, {"readReceipts", 1}} << QJsonObject() << false << false;
	}
	void typingAndReceipts() {
		QFETCH(QJsonObject, settings);
		QFETCH(QJsonObject, siteCapabilities);
		ready(AllOperations,
		      QJsonObject{{"sites", QJsonArray{QJsonObject{{"id", SiteA}, {"capabilities", siteCapabilities}}}}});
		mLive->inbox(false);
		mRecorder.answer("list", 200, page({conversation(ConvA, SiteA, 1)}));
		mLive->openThread(ConvA);
		QJsonObject record = conversation(ConvA, SiteA, 1);
		if (!settings.isEmpty()) record.insert("site", QJsonObject{{"settings", settings}});
		mRecorder.answer("messages", 200, history({}, 0, false, record));
		QTEST(mLive->typingAllowed(), "typing");
		QTEST(state("readReceipts").toBool(), "receipts");
	}

	void visitorTyping() {
		ready();
		mLive->inbox(false);
		mRecorder.answer("list", 200, page({conversation(ConvA, SiteA, 1)}));
		mLive->openThread(ConvA);
		QJsonObject record = conversation(ConvA, SiteA, 1);
		record.insert("visitor_typing_until",
		              QDateTime::fromMSecsSinceEpoch(mNow + 1500, Qt::UTC).toString(Qt::ISODateWithMs));
		mRecorder.answer("messages", 200, history({}, 0, false, record));
		QVERIFY(state("visitorTyping").toBool());
		QSignalSpy changed(mLive.get(), &Tovik7LiveChatService::changed);
		mNow += 1000;
		mLive->secondTick();
		QCOMPARE(changed.size(), 0); // nothing new, nothing published
		mNow += 1000;
		mLive->secondTick();
		QCOMPARE(changed.size(), 1);
		QVERIFY(!state("visitorTyping").toBool());
	}

	void visitorDetails_data() {
		QTest::addColumn<QVariantMap>("context");
		QTest::addColumn<QString>("timestamp");
		QTest::addColumn<QVariantList>("rows"); // label, value pairs
		const auto rows = [](const QStringList &pairs) {
			QVariantList list;
			for (qsizetype i = 0; i + 1 < pairs.size(); i += 2)
				list.append(QVariantMap{{"label", pairs.at(i)}, {"value", pairs.at(i + 1)}});
			return list;
		};
		const QString seconds = "timeBeforeFirstMessageSeconds";
		const QString onSite = "Time on site before first message";
		QTest::newRow("59 s") << QVariantMap{{seconds, 59}} << "" << rows({onSite, "59 sec"});
		QTest::newRow("60 s") << QVariantMap{{seconds, 60}} << "" << rows({onSite, "1 min 0 sec"});
		QTest::newRow("3600 s") << QVariantMap{{seconds, 3600.0}} << "" << rows({onSite, "1 hr 0 min"});
		QTest::newRow("3725 s") << QVariantMap{{seconds, 3725}} << "" << rows({onSite, "1 hr 2 min"});
		QTest::newRow("86400 s") << QVariantMap{{seconds, 86400}} << "" << rows({onSite, "24 hr 0 min"});
		QTest::newRow("86401 s") << QVariantMap{{seconds, 86401}} << "" << QVariantList();
		QTest::newRow("12.5 s") << QVariantMap{{seconds, 12.5}} << "" << QVariantList();
		QTest::newRow("as text") << QVariantMap{{seconds, "60"}} << "" << QVariantList();
		QTest::newRow("negative") << QVariantMap{{seconds, -1}} << "" << QVariantList();
		QTest::newRow("addresses") << QVariantMap{{"website", "https://shop.example"},
		                                          {"entryPage", "file:///etc/passwd"},
		                                          {"pageUrl", "https://ann:secret@shop.example:8443/p/a%20b?q=1#top"},
		                                          {"referrerUrl", "shop.example/from"},
		                                          {"referrerOrigin", "https://search.example"}}
		                           << ""
		                           << rows({"Website", "https://shop.example", "Current page",
		                                    "https://shop.example:8443/p/a b"});
		QTest::newRow("origin without referrer") << QVariantMap{{"referrerOrigin", "http://search.example/"}} << ""
		                                         << rows({"Referring page", "http://search.example/"});
		QTest::newRow("unknown time zone") << QVariantMap{{"timezone", "Mars/Olympus"}} << "2024-03-01T17:05:00Z"
		                                   << rows({"Timezone", "Mars/Olympus"});
		QTest::newRow("time in the visitor's zone")
		    << QVariantMap{{"timezone", "America/New_York"}} << "2024-03-01T17:05:09.123456Z"
		    << rows({"Timezone", "America/New_York", "Visitor's time", "03/01/2024 · 12:05 PM EST"});
		QTest::newRow("unreadable time") << QVariantMap{{"timezone", "Europe/Paris"}} << "yesterday"
		                                 << rows({"Timezone", "Europe/Paris"});
		QTest::newRow("everything in order")
		    << QVariantMap{{"ipAddress", "203.0.113.5"},
		                   {"country",
		                    QVariantMap{{"code", "FR"}, {"name", "France"}, {"city", "Lyon"}, {"region", "ARA"}}},
		                   {"pageTitle", "Prices"},
		                   {"device", QVariantMap{{"browser", "Firefox"},
		                                          {"os", "Linux"},
		                                          {"type", "desktop"},
		                                          {"versionAccuracy", "exact"}}},
		                   {"language", "fr-FR"}}
		    << ""
		    << rows({"IP address",
		             "203.0.113.5",
		             "City (approximate)",
		             "Lyon",
		             "State / region",
		             "ARA",
		             "Country",
		             "France",
		             "Page title",
		             "Prices",
		             "Browser",
		             "Firefox",
		             "Operating system",
		             "Linux",
		             "Device",
		             "desktop",
		             "Language",
		             "fr-FR",
		             "Version details",
		             "exact"});
	}
	void visitorDetails() {
		QFETCH(QVariantMap, context);
		QFETCH(QString, timestamp);
		QTEST(mLive->visitorDetails(context, timestamp), "rows");
	}

	void visitorNameRows() {
		ready();
		mLive->inbox(false);
		QJsonObject nameless = conversation(ConvA, SiteA, 1, true, "Website visitor");
		nameless.insert("email", "ann@example.com");
		mRecorder.answer("list", 200, page({nameless, conversation(ConvB, SiteA, 2, true, "Bo")}));
		const QVariantMap language{{"language", "en"}};
		mLive->openThread(ConvA);
		QCOMPARE(mLive->visitorDetails(language, {}),
		         (QVariantList{QVariantMap{{"label", "Email (visitor supplied)"}, {"value", "ann@example.com"}},
		                       QVariantMap{{"label", "Language"}, {"value", "en"}}}));
		mLive->openThread(ConvB);
		QCOMPARE(mLive->visitorDetails(language, {}).first(),
		         QVariant(QVariantMap{{"label", "Name"}, {"value", "Bo"}}));
	}

	void contextText_data() {
		QTest::addColumn<QJsonObject>("context");
		QTest::addColumn<QString>("name");
		QTest::addColumn<QString>("email");
		QTest::addColumn<QString>("line");
		QTest::newRow("empty") << QJsonObject() << ""
		                       << ""
		                       << "";
		QTest::newRow("website visitor kept") << QJsonObject{{"mode", "live_chat"}} << "Website visitor"
		                                      << "a@b.example"
		                                      << "Live chat · Website visitor · a@b.example (unverified)";
		QTest::newRow("code without name") << QJsonObject{{"country", QJsonObject{{"code", "DE"}}}} << ""
		                                   << ""
		                                   << "DE ·  (approx.)";
		QTest::newRow("only the system") << QJsonObject{{"device", QJsonObject{{"os", "Linux"}}}} << ""
		                                 << ""
		                                 << "Linux (browser-reported)";
		QTest::newRow("addresses")
		    << QJsonObject{{"mode", "offline_message"},
		                   {"website", "https://shop.example/?utm=1"},
		                   {"entryPage", "https://shop.example/entry"},
		                   {"pageUrl", "ftp://shop.example/x"},
		                   {"referrerUrl", "https://search.example/q?x"},
		                   {"referrerOrigin", "https://search.example"},
		                   {"device", QJsonObject{{"browser", "Firefox"}, {"type", "desktop"}}},
		                   {"language", "en"},
		                   {"timezone", "UTC"}}
		    << ""
		    << ""
		    << "Offline message · https://shop.example/ · https://search.example · Firefox · desktop "
		       "(browser-reported) · en · UTC";
	}
	void contextText() {
		QFETCH(QJsonObject, context);
		QFETCH(QString, name);
		QFETCH(QString, email);
		QTEST(Tovik7LiveChatService::contextText(context, name, email), "line");
	}
};

ORVELLE_TEST(Tovik7LiveChatServiceTest)
#include "Tovik7LiveChatServiceTest.moc"
