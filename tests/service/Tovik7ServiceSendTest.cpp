/*
 * Drives the messaging service's sends against a fake server, chat connection and keychain. A send
 * passes its checks, uploads local files, issues the chat request and, for an SMS, waits for a
 * status event that carries the request's id. The tests play the server's side by holding or
 * scripting replies and pushing statuses. Time-outs are recorded as delays and fired by index, so
 * no test waits them out. A conversation must be open before a send, and counts of calls are
 * compared with those already made by opening it.
 */
#include "SendFixture.h"
#include "TestRegistry.h"

#include "WaitLimit.h"
#include <QtTest>

using namespace orvelle::test;

namespace {
const QString NotConfirmed = "The message was not confirmed. Your draft and attachments have been kept. Check the "
                             "conversation before retrying.";
const QString Disconnected = "Messaging disconnected. Reconnecting…";

// The first match wins. An unknown id gives an empty map, whose values read as false or empty
// text, so tests for absence use isEmpty() on the result.
QVariantMap entry(const QVariantList &messages, const QString &id) {
	for (const QVariant &message : messages)
		if (message.toMap().value("id").toString() == id) return message.toMap();
	return {};
}
} // namespace

// The checks of a new message, and the SMS road: uploads, the pending entry, the awaited status.
class Tovik7ServiceSendTest : public QObject, SendFixture {
	Q_OBJECT

	QString bootstrapPath() const {
		return FakeTovik7Account::apiPath("mobile/chat/bootstrap");
	}
	// The SMS party open and on screen.
	void openParty() {
		openSmsParty();
		mService->setConversationVisible(true);
		// Waits until the history read caused by opening has reached the server, so that later
		// tests can count further reads from one.
		QTRY_COMPARE_WITH_TIMEOUT(calls("getSmsMessagesV2"), 1, waitLimit(5000));
	}
	void sendSms(const QVariantList &attachments = {}, const QVariantList &forwarded = {}) {
		// The spaces and the newline around the text are deliberate: requests and entries are
		// later compared with "hi there", which proves the trimming.
		mService->sendMessage("  hi there \n", Sender, attachments, forwarded);
	}
	QString requestId() const {
		// The id is the fifth parameter, after party, sender, text and links. It comes from the
		// latest request, so call this only once the wanted request has been counted.
		return lastParams("sendSmsMessage").at(4).toString();
	}
	void pushStatus(const QString &id, int status) {
		// The id ties the event to one send. In these tests status 1 or 2 confirms the message and
		// 99 reports a failure.
		mChat->push("updateSmsMessage", {QJsonObject{{"id", id}, {"phone", Party}, {"status", status}}});
	}

private slots:
	void init() {
		// QtTest runs init() and cleanup() around each test function and each data row, so every
		// row gets its own start and stop.
		startSend();
	}
	void cleanup() {
		stopSend();
	}

	void checks_data() {
		QTest::addColumn<bool>("sms");
		QTest::addColumn<QString>("target");
		QTest::addColumn<QString>("text");
		QTest::addColumn<int>("files");   // small local files
		QTest::addColumn<qint64>("size"); // one local file of this size, when not 0
		QTest::addColumn<QStringList>("forwarded");
		QTest::addColumn<QString>("sender");
		QTest::addColumn<QString>("error"); // empty: the send starts
		const QString tooMany = "Attach up to five files per message.";
		const QString tooBig = "Choose readable files of 20 MB or less.";
		const QString badRoom = "This team conversation is unavailable. Reopen it before sending.";
		const QString badLink = "This forwarded attachment is not available.";
		// Local and forwarded files count together: 3 local and 2 forwarded make the five allowed,
		// 3 and 3 make six and are refused.
		const QStringList two{Link, Link}, three{Link, Link, Link};
		QTest::newRow("five files") << false << "42"
		                            << "" << 3 << qint64(0) << two << ""
		                            << "";
		QTest::newRow("six files") << false << "42"
		                           << "hi" << 3 << qint64(0) << three << "" << tooMany;
		QTest::newRow("six files, SMS") << true << Party << "hi" << 3 << qint64(0) << three << Sender << tooMany;
		// The limit is inclusive and binary: 20 * 1024 * 1024 = 20971520 bytes pass, and the next
		// row's 20971521 do not.
		QTest::newRow("20 MiB") << false << "42"
		                        << "" << 0 << qint64(20971520) << QStringList() << ""
		                        << "";
		QTest::newRow("one byte more") << false << "42"
		                               << "" << 0 << qint64(20971521) << QStringList() << "" << tooBig;
		QTest::newRow("room 0") << false << "0"
		                        << "hi" << 0 << qint64(0) << QStringList() << "" << badRoom;
		// Would parse as 7, yet it is refused: an id must be written in its plain decimal form.
		QTest::newRow("room 007") << false << "007"
		                          << "hi" << 0 << qint64(0) << QStringList() << "" << badRoom;
		QTest::newRow("room 12a") << false << "12a"
		                          << "hi" << 0 << qint64(0) << QStringList() << "" << badRoom;
		// The room id travels as a JSON number, read as a double. Up to 2^53 - 1 each integer
		// keeps a double of its own; 2^53 and 2^53 + 1 would share one, so a message could reach
		// the wrong room.
		QTest::newRow("room 2^53") << false << "9007199254740992"
		                           << "hi" << 0 << qint64(0) << QStringList() << "" << badRoom;
		QTest::newRow("room 2^53 - 1") << false << "9007199254740991"
		                               << "hi" << 0 << qint64(0) << QStringList() << ""
		                               << "";
		// Forwarded entries are sent on as links without an upload, so a path on this computer
		// would mean nothing to the receiver.
		QTest::newRow("forwarded local file")
		    << false << "42"
		    << "hi" << 0 << qint64(0) << QStringList{QUrl::fromLocalFile("/tmp/a.png").toString()} << "" << badLink;
		QTest::newRow("forwarded http link")
		    << false << "42"
		    << "hi" << 0 << qint64(0) << QStringList{"http://files.tovik7.example/a.png"} << "" << badLink;
		QTest::newRow("SMS sender not approved")
		    << true << Party << "hi" << 0 << qint64(0) << QStringList() << "15550100100"
		    << "Select an approved Tovik7 sending number.";
		QTest::newRow("SMS") << true << Party << "hi" << 0 << qint64(0) << QStringList() << Sender << "";
	}
	void checks() {
		QFETCH(bool, sms);
		QFETCH(QString, target);
		QFETCH(QString, text);
		QFETCH(int, files);
		QFETCH(qint64, size);
		QFETCH(QStringList, forwarded);
		QFETCH(QString, sender);
		QFETCH(QString, error);
		if (sms)
			openSmsParty();
		else
			mService->openRoom(target, "Team");
		QVariantList attachments;
		for (int i = 0; i < files; ++i)
			attachments << file(QString("f%1.txt").arg(i));
		if (size) attachments << sizedFile("big.bin", size);
		mService->sendMessage(text, sender, attachments, QVariantList(forwarded.cbegin(), forwarded.cend()));
		// The fetched column hides the fixture's method of the same name, hence this->.
		QCOMPARE(this->error(), error);
		// Read with no event loop turn since the call: the checks finish inside sendMessage(), and
		// an accepted send has raised its flag before returning.
		QCOMPARE(read("sending").toBool(), error.isEmpty());
		if (!error.isEmpty() || !attachments.isEmpty()) return;
		// A send without local files goes out at once; a team room as a JSON number.
		const char *method = sms ? "sendSmsMessage" : "sendChatMessageVerified";
		QTRY_COMPARE_WITH_TIMEOUT(calls(method), 1, waitLimit(5000));
		// QJsonValue compares types too, so a room sent as the text "42" would not equal the
		// number 42.
		QCOMPARE(lastParams(method).at(0), sms ? QJsonValue(target) : QJsonValue(target.toDouble()));
	}

	// An SMS to a number typed with its country code went to "1" and its digits, another party's number.
	void sentToTheNumberTyped_data() {
		QTest::addColumn<QString>("typed");  // a number, or the address of a call to text back
		QTest::addColumn<QString>("number"); // as the server receives it
		QTest::newRow("Norway") << "+47 22 12 34 56"
		                        << "+4722123456";
		// Its digits, 4930123456, are the same ten as in the North American row without a code.
		// Only the plus tells them apart: kept, the number stays German; dropped, it would gain a
		// 1 and become 14930123456.
		QTest::newRow("Germany") << "+49 30 123456"
		                         << "+4930123456";
		// Twelve digits cannot be taken for a ten-digit North American number, and here the plus
		// is dropped.
		QTest::newRow("United Kingdom") << "+44 20 7946 0958"
		                                << "442079460958";
		QTest::newRow("North America with its code") << "+1 (493) 012-3456"
		                                             << "14930123456";
		QTest::newRow("North America without its code") << "(493) 012-3456"
		                                                << "14930123456";
		QTest::newRow("eleven digits without plus") << "1 555 010 0123"
		                                            << "15550100123";
		// Only the part between "sip:" and "@" is the number; the host and the parameters after it
		// are left out. The plus decides here as it does for typed numbers.
		QTest::newRow("a call from Norway") << "sip:+4722123456@sip.example.org;user=phone"
		                                    << "+4722123456";
		QTest::newRow("a call from North America") << "sip:4930123456@sip.example.org"
		                                           << "14930123456";
	}
	void sentToTheNumberTyped() {
		QFETCH(QString, typed);
		QFETCH(QString, number);
		if (typed.startsWith("sip:"))
			mService->startSmsFromCall(typed);
		else
			mService->openSms(typed);
		// The number is already normalised when the conversation opens, so the open party and the
		// request's receiver agree.
		QCOMPARE(read("activeTarget").toString(), number);
		sendSms();
		QTRY_COMPARE_WITH_TIMEOUT(calls("sendSmsMessage"), 1, waitLimit(5000));
		QCOMPARE(lastParams("sendSmsMessage").at(0).toString(), number);
	}

	// Nothing to send, nowhere to send, or a send already running: no error, no request.
	void ignored() {
		mService->openRoom("42", "Team");
		// Nothing is left of this text after trimming and there are no files, so the call returns
		// silently.
		mService->sendMessage(" \n\t ", {}, {}, {});
		QCOMPARE(error(), "");
		QVERIFY(!read("sending").toBool());
		mService->sendMessage("first", {}, {}, {});
		QVERIFY(read("sending").toBool());
		// No event loop turn separates the two calls, so the first send is certain to be running
		// still.
		mService->sendMessage("second", {}, {}, {});
		QTRY_COMPARE_WITH_TIMEOUT(calls("sendChatMessageVerified"), 1, waitLimit(5000));
		QCOMPARE(lastParams("sendChatMessageVerified").at(1).toString(), "first");
		// The refused second send must not write to the keychain under this conversation's key
		// either.
		QCOMPARE(mKeychain->calls().count("W:" + key("42")), 1);
	}

	void disconnected() {
		mService->openRoom("42", "Team");
		// The room is opened first, so the missing connection is the one reason left for the
		// refusal.
		dropConnection();
		mService->sendMessage("hi", {}, {}, {});
		QCOMPARE(error(), "Messaging is disconnected.");
		QVERIFY(!read("sending").toBool());
	}

	void confirmation_data() {
		QTest::addColumn<QString>("event"); // "before" the reply, "after" it, or "none"
		QTest::addColumn<int>("status");
		QTest::addColumn<bool>("replyFails");
		QTest::addColumn<bool>("sent");
		QTest::addColumn<bool>("unconfirmed");
		QTest::addColumn<QString>("error");
		QTest::newRow("status before the reply") << "before" << 1 << false << true << false << "";
		QTest::newRow("status after the reply") << "after" << 2 << false << true << false << "";
		QTest::newRow("no status in 5 s") << "none" << 0 << false << false << true << NotConfirmed;
		QTest::newRow("failed status")
		    << "after" << 99 << false << false << false
		    << "This text message could not be sent. Check the sending number and try again.";
		QTest::newRow("error reply") << "none" << 0 << true << false << true
		                             << "Tovik7 could not complete the request.";
	}
	// Covers the ways an SMS can end: a status before or after the reply, no status at all, a
	// failed status and an error reply. The rows differ in what becomes of the entry, the error
	// text and the sent signal's record.
	void confirmation() {
		QFETCH(QString, event);
		QFETCH(int, status);
		QFETCH(bool, replyFails);
		QFETCH(bool, sent);
		QFETCH(bool, unconfirmed);
		QFETCH(QString, error);
		openParty();
		if (replyFails) mChat->onError("sendSmsMessage");
		if (event == "before")
			mChat->on("sendSmsMessage", [this, status](const QJsonObject &request) {
				// Pushed while the request is still being answered, so the status reaches the
				// service ahead of the reply. It must be matched by id and remembered, or the send
				// would wait for an event that has already passed.
				pushStatus(request.value("params").toArray().at(4).toString(), status);
				return std::optional<QJsonObject>(QJsonObject{{"result", true}});
			});
		// Opening the party may already have fetched the token, so the later check compares with
		// this count and not with zero.
		const int bootstraps = mServer->count("GET", bootstrapPath());
		// Forwarded links alone need no chat token.
		sendSms({}, {Link});
		QTRY_COMPARE_WITH_TIMEOUT(calls("sendSmsMessage"), 1, waitLimit(5000));
		QCOMPARE(mServer->count("GET", bootstrapPath()), bootstraps);
		const QString id = requestId();
		QCOMPARE(lastParams("sendSmsMessage"), QJsonArray({Party, Sender, "hi there", QJsonArray{Link}, id}));
		// Shown at once as the user's own pending message.
		const QVariantMap shown = entry(read("messages").toList(), id);
		QCOMPARE(shown.value("dir").toString(), "o");
		QCOMPARE(shown.value("did").toString(), Sender);
		QCOMPARE(shown.value("msg").toString(), "hi there");
		QCOMPARE(shown.value("files").toStringList(), QStringList{Link});
		QVERIFY(shown.value("time").toString().endsWith('Z'));

		// Here the outcome is known without a time-out: the status is already in, or the request
		// failed.
		if (event == "before" || replyFails) {
			QTRY_VERIFY_WITH_TIMEOUT(!read("sending").toBool(), waitLimit(5000));
		} else {
			// The reply came: the status is awaited, and a second send is refused meanwhile.
			QTRY_COMPARE_WITH_TIMEOUT(delays(), QList<int>{Tovik7Service::SmsConfirmMs}, waitLimit(5000));
			QVERIFY(read("sending").toBool());
			QVERIFY(entry(read("messages").toList(), id).value("pending").toBool());
			// Must be ignored while the first send awaits its status; the count of one request
			// below proves it.
			sendSms();
			if (event == "after") {
				pushStatus(id, status);
				QTRY_VERIFY_WITH_TIMEOUT(!read("sending").toBool(), waitLimit(5000));
			}
			// With "none" this is the time-out that ends the send. With "after" the send is
			// already settled, and the late time-out must change nothing.
			runDelay(0);
			QCOMPARE(calls("sendSmsMessage"), 1);
		}
		QVERIFY(!read("sending").toBool());
		QCOMPARE(read("uploadStatus").toString(), "");
		QCOMPARE(this->error(), error);
		const QList<QVariantList> expected{{Party, true, "hi there"}};
		QCOMPARE(mSent, sent ? expected : QList<QVariantList>());
		// The message list is published after the sending flag: wait for it to settle.
		QTRY_COMPARE_WITH_TIMEOUT(entry(read("messages").toList(), id).value("pending").toBool(), false,
		                          waitLimit(5000));
		const QVariantMap settled = entry(read("messages").toList(), id);
		// A failed status is a definite answer, so the entry is not marked unconfirmed. After a
		// time-out or an error reply the message may still have gone out, so it is.
		QCOMPARE(settled.value("unconfirmed").toBool(), unconfirmed);
	}

	// Confirmed: voice drafts go, the conversation and the directory are read again, and the
	// conversation once more 5 s later.
	void finishedWithAttachments() {
		openParty();
		const QUrl draft = voiceDraft();
		const QUrl kept = file("kept.txt");
		const int rooms = calls("getAllRooms");
		// Drops statuses recorded earlier, so the list below can be compared exactly.
		mStatuses.clear();
		sendSms({draft, kept}, {Link});
		QCOMPARE(read("uploadStatus").toString(), "Preparing attachments…");
		// The first delay is the wait for the status, which starts after the reply. By then the
		// uploads are over and the status texts are complete.
		QTRY_COMPARE_WITH_TIMEOUT(delays().size(), 1, waitLimit(5000));
		QCOMPARE(mStatuses, (QStringList{"Preparing attachments…", "Uploading " + draft.fileName() + " (1 of 2)",
		                                 "Uploading kept.txt (2 of 2)", "Sending message…"}));
		// Uploaded files come first, in the order given, then forwarded links: two uploads and one
		// link give three, with the link at index 2.
		const QJsonArray files = lastParams("sendSmsMessage").at(3).toArray();
		QCOMPARE(files.size(), 3);
		QVERIFY(files[0].toString().startsWith(QString("https://") + FakeObjectStore::Host));
		QCOMPARE(files[2].toString(), Link);
		pushStatus(requestId(), 1);
		QTRY_COMPARE_WITH_TIMEOUT(mSent.size(), 1, waitLimit(5000));
		QVERIFY(!QFile::exists(draft.toLocalFile()));
		QVERIFY(QFile::exists(kept.toLocalFile()));
		// The send's own reloads, then the directory's that a status event always brings: the
		// conversation took the status itself.
		const QTimer &eventReload = Tovik7ServiceTestAccess::reloadTimer(*mService);
		QTRY_VERIFY_WITH_TIMEOUT(!eventReload.isActive(), waitLimit(5000));
		QTRY_COMPARE_WITH_TIMEOUT(calls("getAllRooms"), rooms + 2, waitLimit(5000));
		// One read from opening the party and one from the confirmed send.
		QCOMPARE(calls("getSmsMessagesV2"), 2);
		QCOMPARE(delays(), (QList<int>{Tovik7Service::SmsConfirmMs, Tovik7Service::SmsConfirmMs}));
		// Delay 0 was the wait for the status; delay 1, of the same length, is the later reading,
		// which makes the third.
		runDelay(1);
		QTRY_COMPARE_WITH_TIMEOUT(calls("getSmsMessagesV2"), 3, waitLimit(5000));
	}

	// The user opens a team room while the SMS uploads its file, a room whose id is the party's
	// number: the SMS still goes to its party, and its entry never shows in the room.
	void smsStaysOutOfATeamRoomOpenedMeanwhile() {
		openParty();
		// Holding the file's PUT keeps the send in its upload stage while the room is switched.
		mServer->hold("PUT", "/put/*");
		sendSms({file("a.txt")});
		QTRY_COMPARE_WITH_TIMEOUT(mServer->heldCount(), 1, waitLimit(5000));
		// The room and the party share the same target text, so only the SMS flag can keep the two
		// conversations apart.
		openTeamRoom(Party);
		QTRY_VERIFY_WITH_TIMEOUT(read("historyReady").toBool(), waitLimit(5000));
		QVERIFY(!read("activeSms").toBool());
		mServer->release();
		QTRY_COMPARE_WITH_TIMEOUT(calls("sendSmsMessage"), 1, waitLimit(5000));
		const QString id = requestId();
		QCOMPARE(lastParams("sendSmsMessage").at(0).toString(), Party);
		QVERIFY(entry(read("messages").toList(), id).isEmpty());
		pushStatus(id, 1);
		QTRY_COMPARE_WITH_TIMEOUT(mSent.size(), 1, waitLimit(5000));
		QCOMPARE(mSent.first(), (QVariantList{Party, true, "hi there"}));
		QVERIFY(entry(read("messages").toList(), id).isEmpty());
		QCOMPARE(read("activeTarget").toString(), Party);
		QVERIFY(!read("activeSms").toBool());
	}

	void uploadFailures_data() {
		QTest::addColumn<QString>("failure");
		QTest::addColumn<QString>("error");
		const QString upload = "The attachment could not be uploaded. Your message has not been sent.";
		QTest::newRow("token not a string") << "token" << upload;
		QTest::newRow("upload refused") << "refused" << upload;
		QTest::newRow("sender withdrawn during the upload")
		    << "withdrawn"
		    << "The selected sending number is no longer available. Choose an approved number; your draft has "
		       "been kept.";
	}
	void uploadFailures() {
		QFETCH(QString, failure);
		openParty();
		// A number where a string is expected stops the send before the upload request, which is
		// why 0 uploads are counted for this row and 1 for the others.
		if (failure == "token") mServer->on("GET", bootstrapPath(), FakeReply::envelope(QJsonObject{{"token", 5}}));
		if (failure == "refused") mServer->on("POST", "/api/upload", FakeReply::failure(500, "no"));
		if (failure == "withdrawn") mServer->hold("PUT", "/put/*");
		sendSms({file("a.txt")});
		if (failure == "withdrawn") {
			QTRY_COMPARE_WITH_TIMEOUT(mServer->heldCount(), 1, waitLimit(5000));
			// The sender was approved when the send began. Emptying the list while the PUT is held
			// shows that it is checked again after the upload, before the message goes out.
			mChat->onResult("getSmsSenders", QJsonArray());
			mService->directory(false);
			QTRY_VERIFY_WITH_TIMEOUT(read("senders").toList().isEmpty(), waitLimit(5000));
			mServer->release();
		}
		QTRY_VERIFY_WITH_TIMEOUT(!read("sending").toBool(), waitLimit(5000));
		// QTEST compares with the data column of that name, so the column needs no QFETCH here.
		QTEST(error(), "error");
		QCOMPARE(mServer->count("POST", "/api/upload"), failure == "token" ? 0 : 1);
		QCOMPARE(calls("sendSmsMessage"), 0);
		QCOMPARE(read("uploadStatus").toString(), "");
	}

	// A lost connection or a sign-out abandons the awaited SMS: its entry stays pending and its
	// time-out does nothing.
	void interrupted_data() {
		QTest::addColumn<bool>("signOut");
		QTest::newRow("connection lost") << false;
		QTest::newRow("sign-out") << true;
	}
	void interrupted() {
		QFETCH(bool, signOut);
		openParty();
		sendSms();
		// Once the delay is recorded the reply has come, and the send waits only for its status.
		QTRY_COMPARE_WITH_TIMEOUT(delays().size(), 1, waitLimit(5000));
		const QString id = requestId();
		const quint32 generation = Tovik7ServiceTestAccess::sendGeneration(*mService);
		if (signOut) {
			mService->signOut();
		} else {
			dropConnection();
		}
		// The generation must move when a send is abandoned, which sets callbacks of the old send
		// apart from those of a newer one.
		QVERIFY(Tovik7ServiceTestAccess::sendGeneration(*mService) != generation);
		QVERIFY(!read("sending").toBool());
		QCOMPARE(read("uploadStatus").toString(), "");
		QCOMPARE(read("uploadProgress").toDouble(), 0.0);
		const QString left = signOut ? "" : Disconnected;
		QCOMPARE(error(), left);
		// If the abandoned send still reacted, its time-out would replace this text with the one
		// about an unconfirmed message.
		runDelay(0);
		QCOMPARE(error(), left);
		QVERIFY(mSent.isEmpty());
		if (!signOut) QVERIFY(entry(read("messages").toList(), id).value("pending").toBool());
	}

	// The time-out of an abandoned send fires while a newer send awaits its own status.
	void earlierTimeoutLeavesNewerSend() {
		openParty();
		sendSms();
		QTRY_COMPARE_WITH_TIMEOUT(delays().size(), 1, waitLimit(5000));
		dropConnection();
		reconnect();
		sendSms();
		QTRY_COMPARE_WITH_TIMEOUT(delays().size(), 2, waitLimit(5000));
		const QString newer = requestId();
		// Index 0 belongs to the abandoned send, index 1 to the newer one. Acting on it would end
		// the newer send and report an error for a message still awaiting its status.
		runDelay(0);
		QVERIFY(read("sending").toBool());
		QCOMPARE(error(), "");
		// The newer send still accepts its own status after the stale time-out.
		pushStatus(newer, 1);
		QTRY_COMPARE_WITH_TIMEOUT(mSent.size(), 1, waitLimit(5000));
		QCOMPARE(error(), "");
	}
};

// The class with Q_OBJECT is declared in this source file and not in a header, so its moc output
// has to be included at the end, after the class is complete.
ORVELLE_TEST(Tovik7ServiceSendTest)
#include "Tovik7ServiceSendTest.moc"
