/*
 * Drives a chat service against a fake server and checks how message reactions are shown, sent,
 * saved and cached. History pages and pushed events feed the messages list, where the higher
 * reaction version wins. A change is written to QSettings, posted to the server, and then either
 * settled by the answer or left pending for a retry or discard. Tests script the server's replies
 * first, then open a conversation, act, and wait for idle before counting requests. Settings
 * outlive a service instance, so they carry a pending request over a restart and must be removed
 * after each test.
 */
#include "ChatServiceFixture.h"
#include "TestRegistry.h"

#include "WaitLimit.h"
#include <QJsonDocument>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace orvelle::test;

namespace {
// Compared word for word with the service's error property. In the outcomes table this text goes
// with a request that stays pending, the next two with one that is dropped.
const QString NotConfirmed = "Reaction not confirmed. Use Check saved reaction to check the same request.";
const QString NotSaved = "The reaction was not saved.";
const QString Changed = "This message changed on another device. Review its reactions and try again.";
const QString Thumbs = QString::fromUtf8("👍");
const QString Heart = QString::fromUtf8("❤️");
// Names channel team and message m1, so posts() and gets() count requests for that message alone.
const QString Path = QString(FakeChatServer::RestPath) + "reactions/team/m1";

// A team message the user may react to, with the user's (7) thumbs up.
QJsonObject message(const QString &id = "m1") {
	return {{"id", id},
	        {"from", 3},
	        {"msg", "hi"},
	        {"reactions", QJsonObject{{Thumbs, QJsonArray{3, 7}}}},
	        {"reactionVersion", 2},
	        {"reactionCapabilities", QJsonObject{{"supported", true}, {"scope", "conversation"}}}};
}
// The server's reply data for m1.
QJsonObject data(const QString &state, int version = 3, const QString &channel = "team") {
	// Differs from message() on purpose: Heart by user 7 replaces Thumbs by 3 and 7, and the
	// default version 3 is one above the page's 2. A test can therefore tell from either value
	// whether the server's data was taken over.
	return {{"messageId", "m1"},
	        {"channel", channel},
	        {"state", state},
	        {"reactions", QJsonObject{{Heart, QJsonArray{7}}}},
	        {"reactionVersion", version}};
}
} // namespace

// Reactions of the open conversation's messages against the fake chat server.
class Tovik7ServiceReactionsTest : public QObject, ChatServiceFixture {
	Q_OBJECT

	void openRoom(const QString &room = "5") {
		// The page is scripted before the room opens, because opening is what requests it. The
		// same page answers for any room until it is replaced, and it always carries version 2.
		mChat->onResult("getChatMessagesV2", QJsonObject{{"list", QJsonArray{message(), message("m2")}}});
		mService->setConversationVisible(true);
		mService->openRoom(room, "Room");
		QTRY_VERIFY_WITH_TIMEOUT(read("historyReady").toBool(), waitLimit(5000));
		QTRY_COMPARE_WITH_TIMEOUT(read("messages").toList().size(), 2, waitLimit(5000));
	}
	void connectAndOpen() {
		// 7 is the id in message()'s Thumbs list, which makes Thumbs the user's own reaction and
		// Heart a new one.
		mChat->userId = 7;
		connectChat();
		openRoom();
	}
	QString savedKey() const {
		// The room is part of the key, so the same message id in another room has a different
		// entry. It must match the key under which the service saves a request for m1 in room 5.
		return mService->chatSettingsKey() + "reactions/" + mService->messageKey("m1", "5", false);
	}
	QVariantMap shown(const QString &id = "m1") const {
		for (const QVariant &element : read("messages").toList())
			if (element.toMap().value("id").toString() == id) return element.toMap();
		// An unknown id gives an empty map, so a check that something is absent also passes when
		// the message itself is missing. Check first that the message is there.
		return {};
	}
	void waitIdle() {
		QTRY_VERIFY_WITH_TIMEOUT(!read("messageActionBusy").toBool(), waitLimit(5000));
		// The busy flag alone is not enough: replies may still be outstanding, and request counts
		// or versions read before they finish could change afterwards.
		QTRY_VERIFY_WITH_TIMEOUT(Tovik7ServiceTestAccess::replies(*mService).isEmpty(), waitLimit(5000));
	}
	int posts() const {
		return mServer->count("POST", Path);
	}
	int gets() const {
		return mServer->count("GET", Path);
	}

private slots:
	void init() {
		startFixture();
	}
	void cleanup() {
		// Needs the service for its key, so it runs before the fixture stops. Removing a QSettings
		// group also removes the keys below it, including requests a test left pending.
		if (mService) QSettings().remove(mService->chatSettingsKey());
		stopFixture();
	}

	void eventsReachTheMessages() {
		connectAndOpen();
		// Created after the room is open, so signals from loading the history are not counted.
		QSignalSpy changes(mService.get(), &Tovik7Service::changed);
		QJsonObject update = data("");
		update["room"] = 5;
		update["channel"] = "sms";
		// Handed straight to the service instead of pushed through the server, as the zero count
		// below is checked without waiting. This first event has the wrong channel, the second the
		// right channel but no message id.
		Tovik7ServiceTestAccess::frame(
		    *mService, {{"jsonrpc", "2.0"}, {"method", "updateChatReaction"}, {"params", QJsonArray{update}}});
		update["channel"] = "team";
		update.remove("messageId");
		Tovik7ServiceTestAccess::frame(
		    *mService, {{"jsonrpc", "2.0"}, {"method", "updateChatReaction"}, {"params", QJsonArray{update}}});
		QCOMPARE(changes.size(), 0);
		QCOMPARE(shown().value("reactions").toMap().value(Thumbs).toList().size(), 2);

		update["messageId"] = "m1";
		mChat->push("updateChatReaction", {update});
		QTRY_VERIFY_WITH_TIMEOUT(shown().value("reactions").toMap().contains(Heart), waitLimit(5000));
		QVERIFY(!shown().value("reactions").toMap().contains(Thumbs));
		QCOMPARE(shown().value("reactionVersion").toInt(), 3);
		// A reload keeps the newer cached record over the older page.
		mService->loadMessages();
		// The first call came from opening the room, the second from the reload. The scripted page
		// still holds version 2 with Thumbs, so Heart can only survive through the cached version
		// 3.
		QTRY_COMPARE_WITH_TIMEOUT(calls("getChatMessagesV2"), 2, waitLimit(5000));
		QTRY_VERIFY_WITH_TIMEOUT(read("historyReady").toBool(), waitLimit(5000));
		waitIdle();
		QVERIFY(shown().value("reactions").toMap().contains(Heart));
	}

	void smsEventsFindTheirPartyByNumber() {
		mChat->userId = 7;
		connectChat();
		mChat->onResult(
		    "getSmsMessagesV2",
		    QJsonObject{{"list", QJsonArray{QJsonObject{{"id", "m1"}, {"phone", "15550100100"}, {"msg", "hi"}}}}});
		mService->setConversationVisible(true);
		mService->openSms("15550100100");
		QTRY_VERIFY_WITH_TIMEOUT(read("historyReady").toBool(), waitLimit(5000));
		QJsonObject update = data("", 1, "sms");
		// Same digits as 15550100100 once the plus sign, spaces, brackets and hyphen are ignored.
		// The message came without a version, so version 1 is enough to update it.
		update["phone"] = "+1 (555) 010-0100";
		mChat->push("updateSmsReaction", {update});
		QTRY_VERIFY_WITH_TIMEOUT(shown().value("reactions").toMap().contains(Heart), waitLimit(5000));
		QCOMPARE(shown().value("reactionVersion").toInt(), 1);
	}

	void changeSendsASavedRequest() {
		connectAndOpen();
		mServer->on("POST", Path, FakeReply::json(200, QJsonObject{{"success", true}, {"data", data("succeeded")}}));
		// The refresh answers with version 4 and the POST with 3, so the version shown at the end
		// proves that the refresh was applied too.
		mServer->on("GET", Path, FakeReply::json(200, QJsonObject{{"success", true}, {"data", data("", 4)}}));
		// Holding the answer keeps the request in flight, so the busy and pending states, the
		// saved bytes and the refused second change can be checked before it settles.
		mServer->hold("POST", Path);
		mService->setReaction("m1", Thumbs); // the user's own badge: a removal
		QVERIFY(read("messageActionBusy").toBool());
		QVERIFY(mService->reactionPending("m1"));
		QTRY_COMPARE_WITH_TIMEOUT(mServer->heldCount(), 1, waitLimit(5000));
		const FakeRequest sent = mServer->requests("POST", Path).first();
		const QJsonObject body = sent.json();
		QCOMPARE(body.value("emoji").toString(), Thumbs);
		QCOMPARE(body.value("remove"), QJsonValue(true));
		QCOMPARE(body.value("version"), QJsonValue(2));
		QCOMPARE(body.value("scope").toString(), "conversation");
		const QString requestId = body.value("requestId").toString();
		// A UUID in lower case without braces: 32 hex digits and 4 hyphens make 36 characters.
		QCOMPARE(requestId, requestId.toLower());
		QCOMPARE(requestId.size(), 36);
		// Checked while the answer is still held: the request is already stored, byte for byte as
		// sent, before its outcome is known.
		QCOMPARE(QSettings().value(savedKey()).toByteArray(), sent.body);

		// Busy, then pending: a second change of the message is refused.
		mService->setReaction("m1", Heart);
		mServer->release();
		waitIdle();
		QVERIFY(!mService->reactionPending("m1"));
		QCOMPARE(read("error").toString(), "");
		QCOMPARE(posts(), 1);
		QTRY_COMPARE_WITH_TIMEOUT(gets(), 1, waitLimit(5000)); // the follow-up refresh
		waitIdle();
		QCOMPARE(shown().value("reactionVersion").toInt(), 4);

		// Another emoji adds; one missing from the catalogue is refused.
		mService->setReaction("m1", QString::fromUtf8("🦄"));
		QCOMPARE(posts(), 1);
		// The same emoji was a removal at the start. The refreshed record has only Heart by 7, so
		// Thumbs is no longer the user's and the request now adds it.
		mService->setReaction("m1", Thumbs);
		waitIdle();
		QCOMPARE(mServer->requests("POST", Path).last().json().value("remove"), QJsonValue(false));
	}

	void outcomes_data() {
		// With retry set, status and reply answer the second attempt and the first gets a 503.
		// Status 0 stands for a dropped connection. The kept column says whether the request is
		// still pending at the end.
		QTest::addColumn<bool>("retry");
		QTest::addColumn<int>("status");
		QTest::addColumn<QJsonObject>("reply");
		QTest::addColumn<bool>("kept");
		QTest::addColumn<QString>("error");
		auto ok = [](const QJsonObject &d) { return QJsonObject{{"success", true}, {"data", d}}; };
		QTest::newRow("succeeded") << false << 200 << ok(data("succeeded")) << false << "";
		QTest::newRow("failed") << false << 200 << ok(data("failed")) << false << NotSaved;
		// A 200 settles the request only with success true, the matching channel and the state
		// succeeded or failed. This row and the two that follow break one of these each, so the
		// request stays pending.
		QTest::newRow("other state") << false << 200 << ok(data("queued")) << true << NotConfirmed;
		QTest::newRow("not successful") << false << 200 << QJsonObject{{"success", false}, {"data", data("succeeded")}}
		                                << true << NotConfirmed;
		QTest::newRow("other channel") << false << 200 << ok(data("succeeded", 3, "sms")) << true << NotConfirmed;
		QTest::newRow("408") << false << 408 << QJsonObject{} << true << NotConfirmed;
		QTest::newRow("429") << false << 429 << QJsonObject{} << true << NotConfirmed;
		QTest::newRow("409") << false << 409 << QJsonObject{} << false << Changed;
		QTest::newRow("400") << false << 400 << QJsonObject{} << false << NotSaved;
		// On a first attempt 409 and 400 drop the request. After an unanswered first attempt they
		// don't settle what became of it, so it is kept.
		QTest::newRow("409 on a retry") << true << 409 << QJsonObject{} << true << NotConfirmed;
		QTest::newRow("400 on a retry") << true << 400 << QJsonObject{} << true << NotConfirmed;
		QTest::newRow("succeeded on a retry") << true << 200 << ok(data("succeeded")) << false << "";
		QTest::newRow("500") << false << 500 << QJsonObject{} << true << NotConfirmed;
		QTest::newRow("no answer") << false << 0 << QJsonObject{} << true << NotConfirmed;
	}
	void outcomes() {
		QFETCH(bool, retry);
		QFETCH(int, status);
		QFETCH(QJsonObject, reply);
		QFETCH(bool, kept);
		QFETCH(QString, error);
		connectAndOpen();
		const FakeReply answer = status ? FakeReply::json(status, reply) : FakeReply::drop();
		mServer->on("POST", Path, retry ? FakeReply::json(503, QJsonObject{}) : answer);
		mService->setReaction("m1", Heart);
		waitIdle();
		if (retry) {
			QVERIFY(mService->reactionPending("m1"));
			// Replaces the 503 before the retry goes out; the retry must find the row's answer in
			// place.
			mServer->on("POST", Path, answer);
			mService->retryReaction("m1");
			QVERIFY(read("messageActionBusy").toBool());
			waitIdle();
			const QList<FakeRequest> sent = mServer->requests("POST", Path);
			QCOMPARE(sent.size(), 2);
			QCOMPARE(sent[1].body, sent[0].body); // the same request, byte for byte
		}
		QCOMPARE(mService->reactionPending("m1"), kept);
		QCOMPARE(read("error").toString(), error);
	}

	void savedRequestOutlivesARestart() {
		connectAndOpen();
		mServer->on("POST", Path, FakeReply::json(503, QJsonObject{}));
		mService->setReaction("m1", Heart);
		waitIdle();
		const QByteArray saved = mServer->requests("POST", Path).first().body;

		// The new instance shares only the settings with the old one, so the pending state seen
		// below must come from there.
		newService();
		connectChat();
		QVERIFY(!mService->reactionPending("m1")); // no conversation open
		openRoom();
		QVERIFY(mService->reactionPending("m1"));
		QVERIFY(!mService->reactionPending("m2"));
		// The count of two requests further down covers this call: had it been sent, there would
		// be three.
		mService->setReaction("m1", Thumbs); // pending: refused
		mServer->on("POST", Path, FakeReply::json(200, QJsonObject{{"success", true}, {"data", data("succeeded")}}));
		mService->retryReaction("m1");
		waitIdle();
		const QList<FakeRequest> sent = mServer->requests("POST", Path);
		QCOMPARE(sent.size(), 2);
		QCOMPARE(sent[1].body, saved);
		QVERIFY(!mService->reactionPending("m1"));
	}

	void aReplyAfterASwitchUpdatesTheCacheOnly() {
		connectAndOpen();
		mServer->on("POST", Path,
		            FakeReply::json(200, QJsonObject{{"success", true}, {"data", data("succeeded")}}).hold());
		mService->setReaction("m1", Heart);
		QTRY_COMPARE_WITH_TIMEOUT(mServer->heldCount(), 1, waitLimit(5000));
		mService->openRoom("6", "Other");
		mServer->release();
		waitIdle();
		// The conversation was left before the answer came, so no follow-up refresh is sent for
		// it.
		QCOMPARE(gets(), 0);
		openRoom("5");
		// The page fetched on reopening says version 2, so 3 can only come from the cache that the
		// late answer updated.
		QCOMPARE(shown().value("reactionVersion").toInt(), 3);
		QVERIFY(shown().value("reactions").toMap().contains(Heart));
	}

	// Rooms whose messages never had a reaction leave nothing in the cache once left; a message
	// with reactions, or whose reactions were taken back (a version), keeps its record.
	void messagesWithoutReactionsLeaveNoRecord() {
		mChat->userId = 7;
		connectChat();
		QJsonObject plain{{"id", "p1"}, {"from", 3}, {"msg", "no reactions"}};
		QJsonObject cleared = plain;
		cleared["id"] = "p2";
		cleared["reactions"] = QJsonObject{};
		cleared["reactionVersion"] = 4;
		mChat->onResult("getChatMessagesV2", QJsonObject{{"list", QJsonArray{message(), plain, cleared}}});
		mService->setConversationVisible(true);
		mService->openRoom("5", "Room");
		QTRY_VERIFY_WITH_TIMEOUT(read("historyReady").toBool(), waitLimit(5000));
		QTRY_COMPARE_WITH_TIMEOUT(read("messages").toList().size(), 3, waitLimit(5000));
		QVERIFY(shown("p1").value("reactions").toMap().isEmpty());
		QCOMPARE(shown("p2").value("reactionVersion").toInt(), 4);
		const auto &cache = Tovik7ServiceTestAccess::reactionCache(*mService);
		QCOMPARE(cache.size(), 2);
		QVERIFY(cache.contains(mService->messageKey("m1", "5", false)));
		QVERIFY(cache.contains(mService->messageKey("p2", "5", false)));

		// An event that takes every reaction back at version 0 leaves no record either.
		QJsonObject update{{"messageId", "p1"}, {"channel", "team"}, {"room", 5}, {"reactions", QJsonObject{}}};
		mChat->push("updateChatReaction", {update});
		update["reactions"] = QJsonObject{{Heart, QJsonArray{7}}};
		update["messageId"] = "p2";
		update["reactionVersion"] = 5;
		// Pushed after p1's event, so once p2 shows Heart, p1's event has been handled too and its
		// missing record can be checked without another wait. Version 5 beats p2's 4 and replaces
		// its record, leaving the count at two.
		mChat->push("updateChatReaction", {update});
		QTRY_VERIFY_WITH_TIMEOUT(shown("p2").value("reactions").toMap().contains(Heart), waitLimit(5000));
		QCOMPARE(cache.size(), 2);
		QVERIFY(!cache.contains(mService->messageKey("p1", "5", false)));

		// Another room's history adds only its messages with reactions.
		mChat->onResult("getChatMessagesV2", QJsonObject{{"list", QJsonArray{plain}}});
		mService->openRoom("6", "Other");
		QTRY_VERIFY_WITH_TIMEOUT(read("historyReady").toBool(), waitLimit(5000));
		QTRY_COMPARE_WITH_TIMEOUT(read("messages").toList().size(), 1, waitLimit(5000));
		// The two records are still m1 and p2 of room 5: leaving the room keeps them, and the
		// plain message adds none.
		QCOMPARE(cache.size(), 2);
	}

	void discardedRequestFreesTheMessage() {
		connectAndOpen();
		mServer->on("POST", Path, FakeReply::json(503, QJsonObject{}));
		mService->setReaction("m1", Heart);
		waitIdle();
		// Repeating the same emoji is refused like any other change while a request is pending; it
		// doesn't act as a retry.
		mService->setReaction("m1", Heart);
		QCOMPARE(posts(), 1);
		mService->discardReaction("m1");
		QVERIFY(!mService->reactionPending("m1"));
		mService->setReaction("m1", Heart);
		waitIdle();
		QCOMPARE(posts(), 2);
	}

	void unwritableStoreSendsNothing() {
		connectAndOpen();
		QTemporaryDir dir;
		// QSettings::setPath affects only objects created later, so the service must open its
		// settings anew when it saves. The room is opened beforehand, with the usual path still in
		// place.
		QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
		// Runs even when a check returns early, so cleanup() works on the usual settings again.
		// Declared after dir, it restores the path before the folder is deleted.
		const auto restore = qScopeGuard([] {
			QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, qEnvironmentVariable("XDG_CONFIG_HOME"));
		});
		// A folder where the settings file belongs: no one can write it, root included.
		QVERIFY(QDir().mkpath(QSettings().fileName()));
		mService->setReaction("m1", Heart);
		// No wait is needed: the failed save is reported within the call, and nothing is posted
		// because saving comes before sending.
		QCOMPARE(read("error").toString(), "The reaction could not be saved on this computer. Please try again.");
		QVERIFY(!read("messageActionBusy").toBool());
		QCOMPARE(posts(), 0);
	}
};

// The moc output is included below because a class with Q_OBJECT is defined in a source file, not
// in a header.
ORVELLE_TEST(Tovik7ServiceReactionsTest)
#include "Tovik7ServiceReactionsTest.moc"
