/*
 * Sends team messages through the service against a scripted chat server and an in-memory
 * keychain, then checks what each outcome leaves behind: the keychain record, the pending message,
 * the error sentence and the sending flag. Most tests script the server or the keychain first,
 * then open a room, call sendMessage or retryPendingTeamMessage, and wait for the asynchronous
 * result before comparing. The order matters, because opening a room already reads that room's
 * record. The id in the request's fourth parameter ties the request, the saved record and the
 * history entry together.
 */
#include "SendFixture.h"
#include "TestRegistry.h"

#include "WaitLimit.h"
#include <QCryptographicHash>
#include <QtTest>

using namespace orvelle::test;

namespace {
// Error sentences are compared word for word, so a change of wording in the service has to be made
// here too. This one is left when the last look into the history has not found the message.
const QString NotYetConfirmed =
    "This message is not yet confirmed. Use Retry saved message to check it safely. Your new draft is kept.";
// Expected for a record of another user and for one that does not parse. The same sentence answers
// a new send to that room.
const QString NeedsRecovery = "A saved message needs recovery. It has not been sent again.";

// Returns bytes rather than an object so that unrecoverableRecord_data can hold sound and broken
// records in one column.
QByteArray json(const QJsonObject &object) {
	return QJsonDocument(object).toJson(QJsonDocument::Compact);
}
} // namespace

// Team messages: the record kept in the keychain from before the send until the server shows the
// message back, the looks into the history, retries and the room's saved message.
class Tovik7ServiceTeamSendTest : public QObject, SendFixture {
	Q_OBJECT

	QJsonObject savedRecord(const QString &room) const {
		// Bytes that do not parse give an empty object, so a comparison on one of its fields fails
		// instead of crashing.
		return QJsonDocument::fromJson(mKeychain->item(key(room))).object();
	}
	// The request's params are room, text, files and id, in that order, hence index 3.
	QString sentId() const {
		return lastParams("sendChatMessageVerified").at(3).toString();
	}
	// The history shows the sent message from look number `from` on (0: never).
	void historyShowsFrom(int from) {
		// The reply is worked out again for each request, and the count already includes the
		// request being answered: the first one is look 1, so `from` = 1 finds the message at
		// once.
		mChat->on("getChatMessagesV2", [this, from](const QJsonObject &request) {
			const int look = calls("getChatMessagesV2");
			// This unrelated entry of the same room is in every answer, so a list that merely has
			// something in it must not pass as a confirmation.
			QJsonArray list{QJsonObject{{"id", "other"}, {"room", 42}, {"msg", "older"}, {"from", "u-7"}}};
			if (from && look >= from) {
				const QJsonArray sent = lastParams("sendChatMessageVerified");
				// Id and text are copied from the last send. `files` is an empty string here,
				// although the request carries an array; the service has to recognise the message
				// all the same.
				list << QJsonObject{{"id", sent[3]},
				                    {"room", request.value("params")[0]},
				                    {"msg", sent[1]},
				                    {"from", "u-42"},
				                    {"files", ""}};
			}
			return std::optional<QJsonObject>(QJsonObject{{"result", QJsonObject{{"list", list}}}});
		});
	}

private slots:
	void init() {
		startSend();
		// The record's key and the sender in the scripted messages rest on this id. Checking it
		// here makes a wrong setup fail at once and not as a puzzling mismatch in a later
		// comparison.
		QCOMPARE(read("currentUserId").toString(), "u-42");
	}
	void cleanup() {
		stopSend();
	}

	// Rebuilds the key by hand: SHA-256 over the CRM's base URL, the user id and the room, joined
	// by line breaks, as hex after the prefix. Then one of the three is changed at a time and
	// another key is expected, so records of different rooms, users or servers cannot overwrite
	// each other. With another format, records already in a keychain would no longer be found.
	void recordKey() {
		const QJsonObject &session = Tovik7ServiceTestAccess::session(*mService);
		const QString name = session.value("crm").toObject().value("api_base_url").toString() + "\nu-42\n7";
		const QString expected =
		    "team-message-v1-" + QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha256).toHex();
		QCOMPARE(key("7"), expected);
		// The digest's 32 bytes make 64 hex digits, and nothing of the URL, the user or the room
		// is readable in the name.
		QVERIFY(QRegularExpression("^team-message-v1-[0-9a-f]{64}$").match(key("7")).hasMatch());
		const QString mine = key("7");
		QVERIFY(key("8") != mine);
		mService->setProperty("currentUserId", "43");
		QVERIFY(key("7") != mine);
		// Back to the first user, so that the last key differs from `mine` by the URL alone.
		mService->setProperty("currentUserId", "u-42");
		// toObject() gives a copy, so the changed object has to be written back into the session
		// to have an effect.
		QJsonObject crm = Tovik7ServiceTestAccess::session(*mService)["crm"].toObject();
		crm["api_base_url"] = "https://crm.other.example/api";
		Tovik7ServiceTestAccess::session(*mService)["crm"] = crm;
		QVERIFY(key("7") != mine);
	}

	// Written before the request, with the request's id; removed once the reply shows the message.
	void confirmedByReply() {
		openTeamRoom("42");
		mService->setConversationVisible(true);
		// The visible room loads its history once. Waiting for that load here keeps it from being
		// mistaken for the one that follows the send.
		QTRY_COMPARE_WITH_TIMEOUT(calls("getChatMessagesV2"), 1, waitLimit(5000));
		const int rooms = calls("getAllRooms");
		QJsonObject written;
		// The keychain is read while the server handles the request. That proves the record was
		// there before the message went out, which a look after the send could not show.
		mChat->on("sendChatMessageVerified", [this, &written](const QJsonObject &request) {
			written = savedRecord("42");
			const QJsonArray params = request.value("params").toArray();
			// The room comes back as the text "42" although the request had the number 42; both
			// must count as the same room.
			const QJsonObject message{
			    {"id", params[3]}, {"room", "42"}, {"msg", params[1]}, {"files", params[2]}, {"from", "u-42"}};
			return std::optional<QJsonObject>(QJsonObject{{"result", QJsonObject{{"message", message}}}});
		});
		const QUrl draft = voiceDraft();
		// Drops the statuses gathered so far, so that the list compared below holds those of the
		// send alone.
		mStatuses.clear();
		mService->sendMessage(" hello ", {}, {draft}, {Link});
		QTRY_COMPARE_WITH_TIMEOUT(mSent.size(), 1, waitLimit(5000));
		QCOMPARE(mSent.first(), (QVariantList{"42", false, "hello"}));
		const QJsonArray params = lastParams("sendChatMessageVerified");
		QCOMPARE(params[0], QJsonValue(42));
		QCOMPARE(params[1].toString(), "hello");
		// Two files: the uploaded draft and, after it, the link.
		QCOMPARE(params[2].toArray().size(), 2);
		QCOMPARE(params[2][1].toString(), Link);
		QCOMPARE(written.value("id"), params[3]);
		QCOMPARE(written.value("room").toString(), "42");
		QCOMPARE(written.value("from").toString(), "u-42");
		QCOMPARE(written.value("msg").toString(), "hello");
		QCOMPARE(written.value("files").toArray(), params[2].toArray());
		// `files` holds what the server is given, `localFiles` the draft's own URL on this
		// computer.
		QCOMPARE(written.value("localFiles").toArray(), QJsonArray{draft.toString()});
		// A lowercase UUID without braces: 8 hex digits, three groups of 4, then 12.
		QVERIFY(QRegularExpression("^[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}$").match(sentId()).hasMatch());
		const QString account = key("42");
		// The first read belongs to opening the room, the second to the check before sending. Then
		// come the write and, after the confirmation, the delete. The list is exact, so one more
		// keychain access on this key fails the test.
		QCOMPARE(mKeychain->calls(), (QStringList{"R:" + account, "R:" + account, "W:" + account, "D:" + account}));
		QVERIFY(!mKeychain->hasItem(account));
		QCOMPARE(mStatuses, (QStringList{"Checking saved message…", "Uploading " + draft.fileName() + " (1 of 1)",
		                                 "Sending message…", ""}));
		QVERIFY(!QFile::exists(draft.toLocalFile()));
		QVERIFY(pending().isEmpty());
		QCOMPARE(error(), "");
		QVERIFY(!read("sending").toBool());
		// A confirmed send reloads the open room's history and the room list, once each. Both
		// requests travel on their own, hence the waits.
		QTRY_COMPARE_WITH_TIMEOUT(calls("getChatMessagesV2"), 2, waitLimit(5000));
		QTRY_COMPARE_WITH_TIMEOUT(calls("getAllRooms"), rooms + 1, waitLimit(5000));
	}

	// A reply that does not show the message: the history is looked at, at once and then 500,
	// 1000 and 1500 ms after each answer without it.
	void historyLooks_data() {
		QTest::addColumn<QJsonObject>("reply"); // the result of "sendChatMessageVerified"
		QTest::addColumn<int>("foundAt");       // the look that finds it; 0: none does
		QTest::addColumn<bool>("dropBeforeThird");
		QTest::addColumn<QList<int>>("pauses");
		QTest::addColumn<bool>("confirmed");
		// Room and text match, but the id 5 is not the one that was sent, so this reply must not
		// count as showing the message.
		const QJsonObject numericId{{"message", QJsonObject{{"id", 5}, {"room", 42}, {"msg", "hello"}}}};
		QTest::newRow("found at once") << QJsonObject() << 1 << false << QList<int>{} << true;
		QTest::newRow("found at the third look") << numericId << 3 << false << QList<int>{500, 1000} << true;
		// Four looks have three pauses between them; the fourth miss ends the search without
		// asking for another delay.
		QTest::newRow("never found") << QJsonObject() << 0 << false << QList<int>{500, 1000, 1500} << false;
		QTest::newRow("connection lost between looks") << QJsonObject() << 0 << true << QList<int>{500, 1000} << false;
	}
	// The pauses are not waited out: the delays asked for are collected in mDelays and run by
	// index. With foundAt = 3, look 1 asks for 500 ms and runDelay(0) brings look 2, which asks
	// for 1000 ms; runDelay(1) brings look 3, which finds the message. That leaves the pauses 500
	// and 1000.
	void historyLooks() {
		QFETCH(QJsonObject, reply);
		QFETCH(int, foundAt);
		QFETCH(bool, dropBeforeThird);
		QFETCH(QList<int>, pauses);
		QFETCH(bool, confirmed);
		openTeamRoom("42");
		mChat->onResult("sendChatMessageVerified", reply);
		historyShowsFrom(foundAt);
		mService->sendMessage("hello", {}, {}, {});
		for (int look = 1;; ++look) {
			QTRY_COMPARE_WITH_TIMEOUT(calls("getChatMessagesV2"), look, waitLimit(5000));
			// Neither the fourth look nor the one that finds the message asks for a delay, so
			// waiting for one here would time out.
			if (look == 4 || look == foundAt) break;
			QTRY_COMPARE_WITH_TIMEOUT(mDelays.size(), look, waitLimit(5000));
			// The connection goes while the second pause is pending. Its delay is run all the same
			// and must not start a third look, which is why the count is still 2 at the end.
			if (dropBeforeThird && look == 2) {
				dropConnection();
				runDelay(look - 1);
				break;
			}
			QVERIFY(read("sending").toBool());
			runDelay(look - 1);
		}
		QTRY_VERIFY_WITH_TIMEOUT(!read("sending").toBool(), waitLimit(5000));
		QCOMPARE(delays(), pauses);
		QCOMPARE(mSent.size(), confirmed ? 1 : 0);
		// Without a confirmation the record stays, also after a lost connection, as it is what a
		// retry sends.
		QCOMPARE(mKeychain->hasItem(key("42")), !confirmed);
		if (dropBeforeThird) {
			QCOMPARE(calls("getChatMessagesV2"), 2);
			QCOMPARE(error(), "Messaging disconnected. Reconnecting…");
		} else if (!confirmed) {
			QCOMPARE(error(), NotYetConfirmed);
			QCOMPARE(pending().value("id").toString(), sentId());
		}
	}

	// Retry sends the saved record again, same id, and clears everything once confirmed.
	void retryConfirms() {
		const QJsonObject saved = record("42");
		// Saved before the room is opened, because opening is when the service looks for a record.
		saveRecord("42", json(saved));
		openTeamRoom("42");
		QTRY_COMPARE_WITH_TIMEOUT(pending().value("id").toString(), saved.value("id").toString(), waitLimit(5000));
		// A new message is refused while the room has a saved one.
		mService->sendMessage("new", {}, {}, {});
		QTRY_COMPARE_WITH_TIMEOUT(
		    error(), "An earlier message is unconfirmed. Use Retry saved message first. Your new draft is kept.",
		    waitLimit(5000));
		QCOMPARE(calls("sendChatMessageVerified"), 0);
		echoTeamMessages();
		mService->retryPendingTeamMessage();
		QTRY_COMPARE_WITH_TIMEOUT(mSent.size(), 1, waitLimit(5000));
		// Text, files and id are those of the record; nothing of the refused "new" gets in. The
		// room goes out as a number, though the record holds it as text.
		QCOMPARE(lastParams("sendChatMessageVerified"),
		         QJsonArray({42, "saved text", QJsonArray{Link}, saved.value("id")}));
		QCOMPARE(mSent.first(), (QVariantList{"42", false, "saved text"}));
		QVERIFY(!mKeychain->hasItem(key("42")));
		QVERIFY(pending().isEmpty());
		QCOMPARE(error(), "");
		// The retry uses the record that is already there and does not write it again.
		QCOMPARE(mKeychain->calls().filter("W:").size(), 0);
	}

	// A retry reads the keychain again and does not rely on the pending message it shows. When the
	// record is gone it sends nothing, clears the pending message and loads the history again,
	// where the user can see whether the message arrived.
	void retryAfterRecordLeft() {
		saveRecord("42", json(record("42")));
		openTeamRoom("42");
		mService->setConversationVisible(true);
		QTRY_VERIFY_WITH_TIMEOUT(!pending().isEmpty(), waitLimit(5000));
		QTRY_COMPARE_WITH_TIMEOUT(calls("getChatMessagesV2"), 1, waitLimit(5000));
		// Removed in the backend, not through the service, which therefore still shows the message
		// as pending.
		mKeychain->backend().remove(key("42"));
		mService->retryPendingTeamMessage();
		QTRY_COMPARE_WITH_TIMEOUT(
		    error(), "The saved message is no longer pending. Check the conversation before sending anything new.",
		    waitLimit(5000));
		QVERIFY(pending().isEmpty());
		QVERIFY(!read("sending").toBool());
		QTRY_COMPARE_WITH_TIMEOUT(calls("getChatMessagesV2"), 2, waitLimit(5000));
		QCOMPARE(calls("sendChatMessageVerified"), 0);
	}

	// The error is compared without a wait, so the refusal has to come within the call itself and
	// must not leave the sending flag up.
	void retryWhileDisconnected() {
		saveRecord("42", json(record("42")));
		openTeamRoom("42");
		QTRY_VERIFY_WITH_TIMEOUT(!pending().isEmpty(), waitLimit(5000));
		dropConnection();
		mService->retryPendingTeamMessage();
		QCOMPARE(error(), "Reconnect messaging before retrying.");
		QVERIFY(!read("sending").toBool());
	}

	// A saved message blocks its own room only: room 43 sends while the record of room 42 stays
	// where it is.
	void otherRoomSendsNormally() {
		saveRecord("42", json(record("42")));
		openTeamRoom("43");
		QVERIFY(pending().isEmpty());
		echoTeamMessages();
		mService->sendMessage("elsewhere", {}, {}, {});
		QTRY_COMPARE_WITH_TIMEOUT(mSent.size(), 1, waitLimit(5000));
		QCOMPARE(mSent.first().first().toString(), "43");
		QVERIFY(mKeychain->hasItem(key("42")));
	}

	// `requests` tells on which side of the send the failure falls. A failed read or write stops
	// before the request; a failed remove comes after the server has confirmed it, so one request
	// was made and the record is still there.
	void keychainFailures_data() {
		QTest::addColumn<int>("operation");
		QTest::addColumn<QString>("error");
		QTest::addColumn<int>("requests");
		QTest::addColumn<bool>("kept");
		QTest::newRow("read") << int(MemoryKeychain::Operation::Read)
		                      << "Unlock your Keychain before sending. Your draft is kept." << 0 << false;
		QTest::newRow("write") << int(MemoryKeychain::Operation::Write)
		                       << "The message could not be saved securely. It has not been sent." << 0 << false;
		QTest::newRow("remove") << int(MemoryKeychain::Operation::Remove)
		                        << "The message arrived, but its saved receipt could not be cleared. Unlock your "
		                           "Keychain and check again."
		                        << 1 << true;
	}
	void keychainFailures() {
		QFETCH(int, operation);
		openTeamRoom("42");
		mKeychain->force(MemoryKeychain::Operation(operation), key("42"), -25293);
		echoTeamMessages();
		mService->sendMessage("hello", {}, {}, {});
		QTRY_VERIFY_WITH_TIMEOUT(!read("sending").toBool(), waitLimit(5000));
		QTEST(error(), "error");
		QTEST(calls("sendChatMessageVerified"), "requests");
		QTEST(mKeychain->hasItem(key("42")), "kept");
		// This holds for the failed remove too: the server has the message, but the send is not
		// reported as done while its record remains.
		QVERIFY(mSent.isEmpty());
		QCOMPARE(read("uploadStatus").toString(), "");
	}

	// The record contains the uploaded files and is written once, so it has to wait for the
	// uploads. A failed upload therefore leaves no record, and the room is free for the next
	// attempt.
	void uploadFails() {
		openTeamRoom("42");
		mServer->on("POST", "/api/upload", FakeReply::failure(500, "no"));
		mService->sendMessage("hello", {}, {file("a.txt")}, {});
		QTRY_COMPARE_WITH_TIMEOUT(error(), "The attachment could not be uploaded. Your draft is kept.",
		                          waitLimit(5000));
		QVERIFY(!read("sending").toBool());
		QVERIFY(!mKeychain->hasItem(key("42")));
	}

	// The connection drops while the request waits for its reply: the record is the room's
	// saved message, and the disconnection's sentence is the one left.
	void connectionLostAwaitingReply() {
		openTeamRoom("42");
		// The request gets no answer, which holds the send between the write of the record and the
		// reply.
		mChat->silence("sendChatMessageVerified");
		mService->sendMessage("hello", {}, {}, {});
		QTRY_COMPARE_WITH_TIMEOUT(calls("sendChatMessageVerified"), 1, waitLimit(5000));
		dropConnection();
		// Compared without a wait: by the time dropConnection returns, the pending message, the
		// error and the sending flag must be settled.
		QCOMPARE(pending().value("id").toString(), sentId());
		QCOMPARE(pending().value("msg").toString(), "hello");
		QCOMPARE(error(), "Messaging disconnected. Reconnecting…");
		QVERIFY(!read("sending").toBool());
		QVERIFY(mKeychain->hasItem(key("42")));
	}

	// Stopped between the write and the reply: the next start shows the record on opening the room.
	void restoredAfterRestart() {
		openTeamRoom("42");
		mChat->silence("sendChatMessageVerified");
		mService->sendMessage("hello", {}, {}, {});
		QTRY_COMPARE_WITH_TIMEOUT(calls("sendChatMessageVerified"), 1, waitLimit(5000));
		const QString id = sentId();
		// The old service is destroyed before the new one is made, so nothing held in its memory
		// can supply the id.
		mService.reset();
		newService();
		prepareService();
		connectChat();
		openTeamRoom("42");
		QTRY_COMPARE_WITH_TIMEOUT(pending().value("id").toString(), id, waitLimit(5000));
		QCOMPARE(error(), "");
	}

	// A read of the room's record that comes back after another room was opened is ignored.
	void restoreOfAnotherRoomIgnored() {
		saveRecord("42", json(record("42")));
		saveRecord("43", json(record("43")));
		// Collects the pending room at every change. Looking at the end only would miss room 42
		// showing for a moment before room 43 replaced it.
		QStringList shown;
		connect(mService.get(), &Tovik7Service::changed, this,
		        [this, &shown] { shown << pending().value("room").toString(); });
		// While the keychain is paused, room 42's read waits until room 43 is open. The late
		// answer is then certain and not a matter of timing.
		mKeychain->pause();
		mService->openRoom("42", "Team");
		QTRY_VERIFY_WITH_TIMEOUT(mKeychain->hasWaitingCall(), waitLimit(5000));
		mService->openRoom("43", "Team");
		mKeychain->resume();
		// The reads come back in order: room 42's first.
		QTRY_COMPARE_WITH_TIMEOUT(pending().value("room").toString(), "43", waitLimit(5000));
		QVERIFY(!shown.contains("42"));
		// The lambda holds the local `shown` by reference, so it must be disconnected before this
		// function returns and the service emits again.
		mService->disconnect(this);
	}

	// A record that can never be sent again blocks its room until the user lets it go; one that
	// can still be confirmed is kept.
	void unrecoverableRecord_data() {
		QTest::addColumn<QByteArray>("saved");
		QTest::addColumn<bool>("blocks");
		QTest::newRow("another user's") << json(record("42", "7")) << true;
		QTest::newRow("malformed") << QByteArray("{not json") << true;
		QTest::newRow("recoverable") << json(record("42")) << false;
	}
	void unrecoverableRecord() {
		QFETCH(QByteArray, saved);
		QFETCH(bool, blocks);
		// Made before the room is opened, so that the first change of the flag is counted.
		QSignalSpy recovery(mService.get(), &Tovik7Service::teamMessageNeedsRecoveryChanged);
		saveRecord("42", saved);
		openTeamRoom("42");
		if (blocks) {
			QTRY_COMPARE_WITH_TIMEOUT(error(), NeedsRecovery, waitLimit(5000));
			QVERIFY(pending().isEmpty());
			QVERIFY(read("teamMessageNeedsRecovery").toBool());
			mService->sendMessage("hello", {}, {}, {});
			QTRY_VERIFY_WITH_TIMEOUT(!read("sending").toBool(), waitLimit(5000));
			QCOMPARE(error(), NeedsRecovery);
			QCOMPARE(calls("sendChatMessageVerified"), 0);
			QVERIFY(read("teamMessageNeedsRecovery").toBool());
			// The refused send finds the flag already up and must not announce it a second time.
			QCOMPARE(recovery.size(), 1);
		} else {
			QTRY_VERIFY_WITH_TIMEOUT(!pending().isEmpty(), waitLimit(5000));
			QVERIFY(!read("teamMessageNeedsRecovery").toBool());
		}
		// Called in both cases: on a record that can still be confirmed it must do nothing, so the
		// item and the pending message stay.
		mService->discardUnrecoverableTeamMessage();
		QTRY_VERIFY_WITH_TIMEOUT(!read("sending").toBool(), waitLimit(5000));
		QCOMPARE(mKeychain->hasItem(key("42")), !blocks);
		QCOMPARE(pending().isEmpty(), blocks);
		QCOMPARE(error(), "");
		QVERIFY(!read("teamMessageNeedsRecovery").toBool());
		// One change when the record was found and one when it was let go. The recoverable record
		// never raises the flag, hence 0.
		QCOMPARE(recovery.size(), blocks ? 2 : 0);
		if (!blocks) return;
		echoTeamMessages();
		mService->sendMessage("hello", {}, {}, {});
		QTRY_COMPARE_WITH_TIMEOUT(mSent.size(), 1, waitLimit(5000));
	}

	// The offer to discard belongs to the room that holds the record: another room, or the SMS
	// tab, does not show it, and coming back finds the record again.
	void recoveryFollowsTheOpenRoom() {
		saveRecord("42", json(record("42", "7")));
		openTeamRoom("42");
		QTRY_VERIFY_WITH_TIMEOUT(read("teamMessageNeedsRecovery").toBool(), waitLimit(5000));
		openTeamRoom("43");
		// There is no wait here: the flag has to be down by the time openTeamRoom returns.
		QVERIFY(!read("teamMessageNeedsRecovery").toBool());
		openTeamRoom("42");
		QTRY_VERIFY_WITH_TIMEOUT(read("teamMessageNeedsRecovery").toBool(), waitLimit(5000));
		openSmsParty();
		QVERIFY(!read("teamMessageNeedsRecovery").toBool());
	}

	// An empty room id is no room: opening it asks nothing of the server or the keychain (whose
	// refusal would otherwise show as an error) and says nothing.
	void emptyRoomAsksNothing() {
		mKeychain->force(MemoryKeychain::Operation::Read, key(""), -25293);
		mService->setConversationVisible(true);
		const int histories = calls("getChatMessagesV2");
		mService->openRoom("", "Nobody");
		// Looks at the requests still in flight, since one that has only just been started may not
		// have reached the server's log yet.
		const QList<QNetworkReply *> running = Tovik7ServiceTestAccess::replies(*mService);
		QVERIFY(std::none_of(running.cbegin(), running.cend(),
		                     [](QNetworkReply *reply) { return reply->url().path().contains("/push/rooms"); }));
		// A room opened after it is asked for; the empty one came first on each road, and was not.
		openTeamRoom("42");
		QTRY_COMPARE_WITH_TIMEOUT(calls("getChatMessagesV2"), histories + 1, waitLimit(5000));
		QCOMPARE(lastParams("getChatMessagesV2"), QJsonArray({42, 0}));
		QTRY_COMPARE_WITH_TIMEOUT(mServer->count("GET", "/api/push/rooms/42"), 1, waitLimit(5000));
		QCOMPARE(mServer->count("GET", "/api/push/rooms/*"), 1);
		QVERIFY(Tovik7ServiceTestAccess::syncKeychain(*mService));
		QVERIFY(!mKeychain->calls().contains("R:" + key("")));
		QCOMPARE(error(), "");
	}

	// When the read fails, nobody knows whether the room has a saved message. The service says so
	// on opening the room and shows none as pending.
	void restoreReadFails() {
		mKeychain->force(MemoryKeychain::Operation::Read, key("42"), -25293);
		openTeamRoom("42");
		QTRY_COMPARE_WITH_TIMEOUT(error(), "Unlock your Keychain to check for an unconfirmed message.",
		                          waitLimit(5000));
		QVERIFY(pending().isEmpty());
	}
};

// The Q_OBJECT class is defined in this .cpp, so the code moc generates for it has to be included
// here, after the class.
ORVELLE_TEST(Tovik7ServiceTeamSendTest)
#include "Tovik7ServiceTeamSendTest.moc"
