/*
 * Drives an OrvelleSupervisor through Qt tests without a network or a real keychain. Harness
 * stands in for both: it holds outgoing requests until a test answers them, keeps saved state in a
 * hash, and supplies a clock that moves only by hand. A test usually binds an account, answers
 * "identity" and then "supervisor", and lets the saved state load; later requests make sense only
 * after that order. Table-driven tests pair a _data method with the test of the same name and
 * start from a fresh Harness on each row.
 */
#include "TestRegistry.h"

#include "service/OrvelleSupervisor.h"
#include "service/OrvelleSupervisorTransfer.h"
#include "service/OrvelleSupervisorVoice.h"

#include "WaitLimit.h"
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

using orvelle::test::waitLimit;

namespace {
// Has no trailing slash, which is the form the controller reduces addresses to; other tests append
// slashes or a path to it to vary the binding.
const QString Base = "https://app.tovik7.example/app/api/v2";
const char NotConnected[] = "Assistant could not connect. Check your connection and try again.";
const char OwnerOnly[] = "Assistant is available only to the client account owner.";
const char Busy[] = "Check the previous reply before sending another request.";

// Writes n as eight zero-padded hex digits, so uuidOf(1) starts with 00000001 and uuidOf(11) with
// 0000000b. Text order therefore equals numeric order, which the draft eviction test relies on.
QString uuidOf(int n) {
	return QString("%1-1111-4111-8111-111111111111").arg(n, 8, 16, QChar('0'));
}

// The same value fills userId and tenantId. It is a JSON number while bind() passes the actor as
// the text "42", so an accepted opening also shows that the two forms are matched.
QJsonObject owner(const QJsonValue &user = 42) {
	return {{"enabled", true},
	        {"ownerOnly", true},
	        {"supervisorAuth", "mobile_owner"},
	        {"userId", user},
	        {"tenantId", user}};
}

QJsonObject userMessage(const QString &id, const QString &text = "hello") {
	return {{"id", id}, {"role", "user"}, {"parts", QJsonArray{QJsonObject{{"type", "text"}, {"text", text}}}}};
}

// Request ids are numbered from 1000 and message ids from 2000, so the two cannot collide in these
// tests. A nonzero messageNumber borrows another entry's message: entry(2, c, 1) has request 1002
// but message 2001, the message of entry(1, c).
QJsonObject entry(int n, const QString &conversationId, int messageNumber = 0) {
	return {{"conversationId", conversationId},
	        {"requestId", uuidOf(1000 + n)},
	        {"message", userMessage(uuidOf(2000 + (messageNumber ? messageNumber : n)))}};
}

QByteArray bytesOf(const QJsonObject &object) {
	return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// A saved state of conversation uuidOf(1), changed as given.
QJsonObject saved(const std::function<void(QJsonObject &)> &change = {}) {
	// The unchanged record is one that restores without an error, so a row that alters one field
	// tests just the rule for that field. The draft belongs to the open conversation and therefore
	// shows up as the current draft.
	QJsonObject record{{"version", 2},
	                   {"conversationId", uuidOf(1)},
	                   {"messages", QJsonArray{QJsonObject{{"id", "m1"}, {"role", "user"}, {"text", "hi"}}}},
	                   {"drafts", QJsonObject{{uuidOf(1), "unsent"}}},
	                   {"consent", "orvelle-supervisor-1"}};
	// The default is an empty std::function, and calling an empty one throws
	// std::bad_function_call.
	if (change) change(record);
	return record;
}

// A controller over a recording requester and an in-memory keychain, on a clock of its own.
struct Harness {
	struct Sent {
		QString path;
		QJsonObject body;
		bool hasBody = false;
		// Held until answer() calls it, so the test decides when a reply arrives, and a reply can
		// be made to come after a rebinding.
		OrvelleSupervisor::RequestDone done;
	};
	OrvelleSupervisor supervisor;
	// Requests still waiting for an answer, oldest first. answer() removes what it answers, so
	// count() gives the open requests on a path and not the total ever sent.
	QList<Sent> sent;
	QHash<QString, QByteArray> keychain;
	// Write attempts in order with their keys, including those that writeOk makes fail.
	QList<QPair<QString, QByteArray>> writes;
	// When false, a read reports failure. That differs from a missing item, which reads
	// successfully as empty bytes.
	bool readOk = true;
	bool writeOk = true;
	// Milliseconds. Tests add to it to let time pass for the controller without waiting.
	qint64 clock = 1700000000000;

	Harness() {
		// The lambda reads the field at each call, so a later change to clock takes effect without
		// setting the clock again.
		supervisor.setClock([this] { return clock; });
		supervisor.setMediaFolder(QDir::tempPath() + "/assistant-media");
	}
	OrvelleSupervisor::Requester requester() {
		return [this](const QString &path, const QJsonObject &body, bool hasBody, OrvelleSupervisor::RequestDone done) {
			sent.append({path, body, hasBody, std::move(done)});
		};
	}
	void bind(const QString &base = Base, const QString &actor = "42", bool authorized = true) {
		// The keychain functions below call done before they return, so loading and saving finish
		// inside the call that started them and tests need no event loop for them.
		supervisor.context(
		    QUrl(base), actor, authorized, requester(),
		    [this](const QString &key, std::function<void(bool, const QByteArray &)> done) {
			    // A failed read and an absent item both hand over empty bytes; only the flag tells
			    // them apart.
			    done(readOk, readOk ? keychain.value(key) : QByteArray());
		    },
		    [this](const QString &key, const QByteArray &data, std::function<void(bool)> done) {
			    writes.append({key, data});
			    // A refused write leaves the previous item in place, as a keychain that rejects a
			    // save would.
			    if (writeOk) keychain.insert(key, data);
			    done(writeOk);
		    });
	}
	// Bound and opened over the saved record (none when empty).
	void open(const QJsonObject &record = {}) {
		// Must come first, because storageKey() depends on the binding. The saved item is read
		// only after both answers below, so inserting it after bind() is early enough.
		bind();
		if (!record.isEmpty()) keychain.insert(supervisor.storageKey(), bytesOf(record));
		answer("identity", 200, owner());
		answer("supervisor", 200, {{"enabled", true}});
	}
	int count(const QString &path) const {
		return int(std::count_if(sent.begin(), sent.end(), [&path](const Sent &s) { return s.path == path; }));
	}
	// Answers the oldest request to path; false when there is none.
	bool answer(const QString &path, int status, const QJsonObject &data) {
		// Matches on the path alone, so of several open requests to one path the oldest is
		// answered. Tests that need a later one clear the list or search by body.
		for (int i = 0; i < sent.size(); ++i)
			if (sent.at(i).path == path) {
				// The request is taken out of the list before its callback runs, because the
				// callback may send again and append to sent, which would invalidate a reference
				// into the list.
				const Sent request = sent.takeAt(i);
				// Some requests are made with an empty callback; they count as answered all the
				// same.
				if (request.done) request.done(status, data);
				return true;
			}
		return false;
	}
	// The conversation is ready: the transfer binds to it and asks the service's capabilities,
	// answered here without any, so that it stays disabled.
	void ready() {
		// Sets the flag directly instead of answering the conversation's "history" read, so that
		// request may still be open afterwards.
		supervisor.setProperty("conversationReady", true);
		// Removes the capability request from sent, so later counts of "transport" start from
		// zero. A failed check returns from this helper only, and the calling test carries on.
		QVERIFY(answer("transport", 503, {}));
	}
	// Gives an empty object when nothing was written, so a missing write shows up as a failed
	// comparison and not as an out-of-range access.
	QJsonObject lastWrite() const {
		return writes.isEmpty() ? QJsonObject() : QJsonDocument::fromJson(writes.last().second).object();
	}
};

// With conversations left out, the reply lacks that key altogether, which is a different case from
// an empty object. The revision travels as text.
QJsonObject notifications(const QJsonValue &unread, const QJsonValue &conversations = QJsonValue::Undefined,
                          const QString &revision = "5") {
	QJsonObject data{{"enabled", true}, {"revision", revision}, {"unread", unread}};
	if (!conversations.isUndefined()) data.insert("conversations", conversations);
	return data;
}
} // namespace

// The Assistant's controller: its binding, its request layer, the opening with the saved state,
// the error line's gate, the draft and work phase, and the unread replies.
class OrvelleSupervisorTest : public QObject {
	Q_OBJECT
private slots:
	// The rows vary the address and the authorization separately: "not a client" has a good
	// address and is still refused. Port 443 is the https default and so names the same service as
	// no port, while 8443 does not.
	void context_data() {
		QTest::addColumn<QString>("base");
		QTest::addColumn<bool>("authorized");
		QTest::addColumn<bool>("available");
		QTest::newRow("api path") << "https://app.tovik7.example/api/v2" << true << true;
		QTest::newRow("trailing slashes") << Base + "///" << true << true;
		QTest::newRow("second host") << "https://crm.tovik7.example/app/api/v2/" << true << true;
		QTest::newRow("port 443") << "https://app.tovik7.example:443/api/v2" << true << true;
		QTest::newRow("not a client") << Base << false << false;
		QTest::newRow("longer path") << Base + "/x" << true << false;
		QTest::newRow("path case") << "https://app.tovik7.example/App/api/v2" << true << false;
		QTest::newRow("http") << "http://app.tovik7.example/app/api/v2" << true << false;
		QTest::newRow("port 8443") << "https://app.tovik7.example:8443/app/api/v2" << true << false;
		QTest::newRow("user info") << "https://u@app.tovik7.example/app/api/v2" << true << false;
		QTest::newRow("query") << Base + "?a=1" << true << false;
		QTest::newRow("fragment") << Base + "#top" << true << false;
		QTest::newRow("another host") << "https://web.tovik7.example/app/api/v2" << true << false;
	}
	void context() {
		QFETCH(QString, base);
		QFETCH(bool, authorized);
		QFETCH(bool, available);
		Harness harness;
		harness.bind(base, "42", authorized);
		QCOMPARE(harness.supervisor.isAvailable(), available);
		// Checked for refused addresses too. Base + "///" shows that several slashes are removed,
		// not just one.
		QVERIFY(!harness.supervisor.getBase().path().endsWith('/'));
		// An acceptable binding opens at once; another one sends nothing.
		QCOMPARE(harness.count("identity"), available ? 1 : 0);
		// Stays -1 while the callback has not run. With a usable binding the request waits in the
		// harness; with a refused one the callback gets 403 before request() returns, since no
		// event loop runs here.
		int answered = -1;
		harness.supervisor.request("history", {}, false,
		                           [&answered](int status, const QJsonObject &) { answered = status; });
		QCOMPARE(answered, available ? -1 : 403);
	}

	// The two addresses differ only by the final slash and count as one binding. The second call
	// is then ignored as a whole: its requester and its empty keychain functions replace nothing,
	// and no changed signal is emitted.
	void sameBindingKeepsFunctions() {
		Harness harness;
		harness.bind(Base + "/");
		QSignalSpy changed(&harness.supervisor, &OrvelleSupervisor::changed);
		int others = 0;
		harness.supervisor.context(
		    QUrl(Base), "42", true,
		    [&others](const QString &, const QJsonObject &, bool, OrvelleSupervisor::RequestDone) { ++others; }, {},
		    {});
		harness.supervisor.request("history", {}, false, {});
		QCOMPARE(others, 0);
		QCOMPARE(harness.count("history"), 1);
		QCOMPARE(changed.count(), 0);
	}

	// Rebinding has to write a waiting draft before it switches the storage key. Otherwise the
	// text would be lost or end up under account 43.
	void draftBeforeRebindGoesUnderTheOldKey() {
		Harness harness;
		harness.supervisor.setIntervals(60000, 4000, 30000); // the debounce cannot end first
		harness.open();
		const QString oldKey = harness.supervisor.storageKey();
		harness.supervisor.setDraft("typed just now");
		QVERIFY(harness.writes.isEmpty()); // the save waits for more typing
		harness.bind(Base, "43");
		QCOMPARE(harness.writes.size(), 1);
		QCOMPARE(harness.writes.first().first, oldKey);
		// The drafts are keyed by conversation, so the lookup uses the conversation id from the
		// same written record.
		QCOMPARE(harness.lastWrite().value("drafts").toObject().value(
		             harness.lastWrite().value("conversationId").toString()),
		         "typed just now");
		// The new account starts with its own empty draft; the old text does not carry over.
		QCOMPARE(harness.supervisor.getDraft(), "");
	}

	// The account is the same before and after, so comparing accounts could not tell an old reply
	// from a new one. After the second bind two "identity" requests are open, and answer() takes
	// the older, whose reply must not lead on to "supervisor".
	void lateReplyNeverCallsBack() {
		Harness harness;
		harness.bind();
		int calls = 0;
		harness.supervisor.request("history", {}, false, [&calls](int, const QJsonObject &) { ++calls; });
		harness.bind("", "", false);
		harness.bind(); // the same account again
		QVERIFY(harness.answer("history", 200, {}));
		QVERIFY(harness.answer("identity", 200, owner())); // the first opening's answer, dropped too
		QCOMPARE(calls, 0);
		QCOMPARE(harness.count("supervisor"), 0);
	}

	void unauthorizedDropsAndReopens() {
		Harness harness;
		// The third interval is cut to 50 so that the periodic reopening comes well within the
		// wait at the end.
		harness.supervisor.setIntervals(350, 4000, 50);
		harness.open();
		// Gives the controller an unread reply first, so that the later zero proves a reset and
		// not merely an initial value.
		QVERIFY(harness.answer("notifications", 200, notifications(1, QJsonObject{{uuidOf(3), 1}})));
		QCOMPARE(harness.supervisor.getUnread(), 1);
		harness.supervisor.voice()->setProperty("phase", "listening");
		int status = 0;
		harness.supervisor.request("history", {}, false, [&status](int s, const QJsonObject &) { status = s; });
		// Drops the open requests, including the one just made, so that the 401 below reaches the
		// next "history" request and the count of "identity" starts from zero.
		harness.sent.clear();
		QSignalSpy changed(&harness.supervisor, &OrvelleSupervisor::changed);
		harness.supervisor.request("history", {}, false, [&status](int s, const QJsonObject &) { status = s; });
		QVERIFY(harness.answer("history", 401, {}));
		// The caller still gets the 401 itself; dropping the session comes in addition and does
		// not swallow the reply.
		QCOMPARE(status, 401);
		QVERIFY(!harness.supervisor.isAuthorized());
		QCOMPARE(harness.supervisor.getUnread(), 0);
		QVERIFY(harness.supervisor.getUnreadConversations().isEmpty());
		QVERIFY(!harness.supervisor.areNotificationsReady());
		QCOMPARE(harness.supervisor.voice()->getPhase(), "idle");
		QVERIFY(changed.count() >= 2);
		QTRY_COMPARE_WITH_TIMEOUT(harness.count("identity"), 1, waitLimit(5000)); // the tick opens again
	}

	// Status 0 and 503 are treated as connection trouble, while 404, 302 and a valid identity of
	// someone else are treated as not being the owner.
	void openingFailures_data() {
		QTest::addColumn<int>("status");
		QTest::addColumn<QJsonObject>("identity");
		QTest::addColumn<QString>("error");
		QTest::newRow("no answer") << 0 << QJsonObject() << NotConnected;
		QTest::newRow("503") << 503 << QJsonObject() << NotConnected;
		QTest::newRow("404") << 404 << QJsonObject() << OwnerOnly;
		QTest::newRow("302") << 302 << QJsonObject() << OwnerOnly;
		QTest::newRow("another user") << 200 << owner(43) << OwnerOnly;
	}
	void openingFailures() {
		QFETCH(int, status);
		QFETCH(QJsonObject, identity);
		QFETCH(QString, error);
		Harness harness;
		harness.bind();
		// Busy from the moment of binding until the opening ends, also when it ends in a failure;
		// otherwise the interface would stay blocked.
		QVERIFY(harness.supervisor.isBusy());
		QVERIFY(harness.answer("identity", status, identity));
		QCOMPARE(harness.supervisor.getError(), error);
		QVERIFY(!harness.supervisor.isBusy());
		QVERIFY(!harness.supervisor.isAuthorized());
		// A failed first step ends the opening, so the second one is not asked.
		QCOMPARE(harness.count("supervisor"), 0);
	}

	void openingRefusals() {
		Harness harness;
		harness.bind();
		harness.answer("identity", 200, owner());
		harness.answer("supervisor", 200, {{"enabled", false}});
		QCOMPARE(harness.supervisor.getError(), "Assistant is not enabled for this account.");

		// Here the service accepts both steps and only the keychain read fails. Treating that as
		// an empty state would risk writing over saved history that is merely locked.
		Harness locked;
		locked.readOk = false;
		locked.open();
		QCOMPARE(locked.supervisor.getError(), "Unlock your Keychain to restore Assistant safely.");
		QVERIFY(!locked.supervisor.isAuthorized());
		QVERIFY(!locked.supervisor.isLoaded());
	}

	// The last three columns are compared only in rows whose error is empty, since restore()
	// returns early for the others.
	void restore_data() {
		QTest::addColumn<QByteArray>("bytes");
		QTest::addColumn<QString>("error");
		QTest::addColumn<int>("messages");
		QTest::addColumn<int>("drafts");
		QTest::addColumn<bool>("consent");

		// An empty item and JSON that is no object both mean a fresh start without an error,
		// unlike a record that is an object but has an unusable version or conversation.
		QTest::newRow("no item") << QByteArray() << "" << 0 << 0 << false;
		QTest::newRow("not an object") << QByteArray("[1]") << "" << 0 << 0 << false;
		QTest::newRow("version 2") << bytesOf(saved()) << "" << 1 << 1 << true;
		QTest::newRow("version 1") << bytesOf(saved([](QJsonObject &r) { r.insert("version", 1); })) << "" << 1 << 1
		                           << true;
		const QString history = "Saved Assistant history needs recovery. No request was sent again.";
		QTest::newRow("version 3") << bytesOf(saved([](QJsonObject &r) { r.insert("version", 3); })) << history << 0
		                           << 0 << false;
		// The version has to be a JSON number; the text "2" is refused even though the number 2 is
		// accepted.
		QTest::newRow("version as text") << bytesOf(saved([](QJsonObject &r) { r.insert("version", "2"); })) << history
		                                 << 0 << 0 << false;
		QTest::newRow("conversation no uuid")
		    << bytesOf(saved([](QJsonObject &r) { r.insert("conversationId", "c1"); })) << history << 0 << 0 << false;
		// Of 130 messages the newest 120 stay, so m0 to m9 go and the first row is m10, as
		// restore() checks below.
		QTest::newRow("130 messages") << bytesOf(saved([](QJsonObject &r) {
			QJsonArray messages;
			for (int i = 0; i < 130; ++i)
				messages.append(QJsonObject{{"id", QString("m%1").arg(i)}, {"role", "assistant"}, {"text", "t"}});
			r.insert("messages", messages);
		})) << "" << 120 << 1 << true;
		// Three entries break one rule each: an unknown role, an id of 201 characters, and text
		// that is a number. They are left out without an error, and only "d" remains.
		QTest::newRow("bad messages skipped alone") << bytesOf(saved([](QJsonObject &r) {
			r.insert("messages", QJsonArray{QJsonObject{{"id", "a"}, {"role", "system"}, {"text", "t"}},
			                                QJsonObject{{"id", QString(201, 'i')}, {"role", "user"}, {"text", "t"}},
			                                QJsonObject{{"id", "c"}, {"role", "user"}, {"text", 5}},
			                                QJsonObject{{"id", "d"}, {"role", "user"}, {"text", "t"}}});
		})) << "" << 1 << 1 << true;
		// Twelve drafts go in. The one whose name is no UUID is dropped, and the eleven valid ones
		// are cut to ten.
		QTest::newRow("11 drafts") << bytesOf(saved([](QJsonObject &r) {
			QJsonObject drafts{{"not-a-uuid", "x"}};
			for (int i = 1; i <= 11; ++i)
				drafts.insert(uuidOf(i), "draft");
			r.insert("drafts", drafts);
		})) << "" << 1 << 10 << true;
		// Consent counts only as the exact stored text, so true or the text with another number at
		// its end means asking again. Neither makes the rest of the record unusable.
		QTest::newRow("consent true") << bytesOf(saved([](QJsonObject &r) { r.insert("consent", true); })) << "" << 1
		                              << 1 << false;
		QTest::newRow("consent other text")
		    << bytesOf(saved([](QJsonObject &r) { r.insert("consent", "orvelle-supervisor-2"); })) << "" << 1 << 1
		    << false;
		// The entry is well formed but belongs to conversation 9 while the record's conversation
		// is 1. That mismatch alone makes it unusable.
		QTest::newRow("bad in-flight entry")
		    << bytesOf(saved([](QJsonObject &r) { r.insert("pending", entry(1, uuidOf(9))); }))
		    << "The previous request needs recovery. It has not been sent again." << 1 << 1 << true;
		QTest::newRow("outbox not an array") << bytesOf(saved([](QJsonObject &r) { r.insert("outbox", "x"); }))
		                                     << "Saved outgoing messages need recovery." << 1 << 1 << true;
		// The entries have distinct ids and the right conversation, so the count of 21 is the only
		// thing to refuse.
		QTest::newRow("21 entries") << bytesOf(saved([](QJsonObject &r) {
			QJsonArray outbox;
			for (int i = 0; i < 21; ++i)
				outbox.append(entry(i + 1, uuidOf(1)));
			r.insert("outbox", outbox);
		})) << "Saved outgoing messages need recovery."
		                            << 1 << 1 << true;
		// The message in flight counts toward the same limit: 20 queued plus 1 makes 21. The queue
		// is numbered 2 to 21 so that no id repeats that of entry 1, which would be refused for
		// another reason.
		QTest::newRow("20 entries and one in flight") << bytesOf(saved([](QJsonObject &r) {
			QJsonArray outbox;
			for (int i = 0; i < 20; ++i)
				outbox.append(entry(i + 2, uuidOf(1)));
			r.insert("pending", entry(1, uuidOf(1)));
			r.insert("outbox", outbox);
		})) << "Saved outgoing messages need recovery."
		                                              << 1 << 1 << true;
		// The request ids 1001 and 1002 differ, but both entries carry message 2001. Sending both
		// would deliver one message twice, so the match is made on the message id.
		QTest::newRow("outbox repeats the in-flight message") << bytesOf(saved([](QJsonObject &r) {
			r.insert("pending", entry(1, uuidOf(1)));
			r.insert("outbox", QJsonArray{entry(2, uuidOf(1), 1)});
		})) << "Saved outgoing messages need recovery. Nothing was sent again."
		                                                      << 1 << 1 << true;
	}
	void restore() {
		QFETCH(QByteArray, bytes);
		QFETCH(QString, error);
		QFETCH(int, messages);
		QFETCH(int, drafts);
		QFETCH(bool, consent);
		Harness harness;
		harness.bind();
		// The "no item" row stores empty bytes, which read back exactly like a missing key.
		harness.keychain.insert(harness.supervisor.storageKey(), bytes);
		harness.answer("identity", 200, owner());
		harness.answer("supervisor", 200, {{"enabled", true}});
		QCOMPARE(harness.supervisor.getError(), error);
		QCOMPARE(harness.supervisor.isLoaded(), error.isEmpty());
		QCOMPARE(harness.supervisor.isAuthorized(), error.isEmpty());
		QVERIFY(!harness.supervisor.isBusy());
		if (!error.isEmpty()) {
			// Nothing is written over a refused state.
			harness.supervisor.setDraft("x");
			harness.supervisor.allowAI(true);
			// Starts as true so that the check fails if persist() does not call back; a refused
			// save has to report false at once.
			bool result = true;
			harness.supervisor.persist([&result](bool ok) { result = ok; });
			QVERIFY(!result);
			QVERIFY(harness.writes.isEmpty());
			// The unread replies are not asked for either while the state is refused.
			QCOMPARE(harness.count("notifications"), 0);
			return;
		}
		QCOMPARE(harness.supervisor.messageList()->rowCount(), messages);
		QCOMPARE(harness.supervisor.getDrafts().size(), drafts);
		QCOMPARE(harness.supervisor.hasConsent(), consent);
		QCOMPARE(harness.count("notifications"), 1);
		if (messages == 120) QCOMPARE(harness.supervisor.messageList()->rows().first().toMap().value("id"), "m10");
	}

	// A conversation known deleted is recovered at once: its unconfirmed message is not lost but
	// goes, paused, at the head of the messages moved to the new conversation.
	void restoreDeletedConversation() {
		// Both the message in flight and the queued one belong to the deleted conversation, so the
		// test covers how they are joined and in which order.
		Harness harness;
		harness.open(saved([](QJsonObject &r) {
			r.insert("deleted", QJsonArray{uuidOf(1).toUpper()});
			r.insert("pending", entry(1, uuidOf(1)));
			r.insert("outbox", QJsonArray{entry(2, uuidOf(1))});
		}));
		QVERIFY(harness.supervisor.isLoaded());
		const QString to = harness.supervisor.getConversationId();
		QVERIFY(to != uuidOf(1));
		QVERIFY(!harness.supervisor.property("conversationUnavailable").toBool());
		QVERIFY(harness.supervisor.getInFlight().isEmpty());
		// Only the conversation id changes in the move. Request and message ids stay, and entry 1,
		// which was in flight, stands before entry 2.
		QCOMPARE(harness.supervisor.getOutbox(), (QJsonArray{entry(1, to), entry(2, to)}));
		QVERIFY(harness.supervisor.property("outboxPaused").toBool());
		QCOMPARE(harness.supervisor.getError(),
		         "Your unsent messages are saved in this new chat. Use Retry unsent in the chat menu when ready.");
		// Two rows, as many as the moved messages. Keeping the saved "hi" as well would make
		// three.
		QCOMPARE(harness.supervisor.messageList()->rowCount(), 2);
		QCOMPARE(harness.lastWrite().value("outbox").toArray().size(), 2);
		// toObject() turns an absent value into an empty object, so this and the next check accept
		// either a cleared or a missing field. The outbox check above has already proved that a
		// write took place.
		QCOMPARE(harness.lastWrite().value("pending").toObject(), QJsonObject());
		QCOMPARE(harness.lastWrite().value("recovery").toObject(), QJsonObject());
		QCOMPARE(harness.count("chat"), 0);
	}

	// The limit applies to the compact JSON of the whole message array and is inclusive: 240000
	// bytes keep both messages, and one byte more drops the older one.
	void persistKeepsTheNewestMessages_data() {
		QTest::addColumn<int>("bytes");
		QTest::addColumn<int>("kept");
		QTest::newRow("240000 bytes") << 240000 << 2;
		QTest::newRow("240001 bytes") << 240001 << 1;
	}
	void persistKeepsTheNewestMessages() {
		QFETCH(int, bytes);
		QFETCH(int, kept);
		const auto message = [](const QString &id, int length) {
			return QJsonObject{{"id", id}, {"role", "assistant"}, {"text", "t"}, {"pad", QString(length, 'x')}};
		};
		QJsonArray messages{message("a", 1000), message("b", 0)};
		// Measures the array with an empty pad in "b" and makes up the rest, one byte for each x.
		// The two messages take 1049 and 49 bytes and the brackets and comma 3, together 1101, so
		// 240000 needs a pad of 238899.
		const int padding = bytes - int(QJsonDocument(messages).toJson(QJsonDocument::Compact).size());
		messages.replace(1, message("b", padding));
		Harness harness;
		// The messages come in through the saved state, so the extra pad field has to survive
		// restoring for the sizes to hold.
		harness.open(saved([&messages](QJsonObject &r) { r.insert("messages", messages); }));
		harness.supervisor.persist();
		const QJsonArray written = harness.lastWrite().value("messages").toArray();
		QCOMPARE(written.size(), kept);
		// Messages are dropped from the old end, so "b" is kept in both rows.
		QCOMPARE(written.last().toObject().value("id"), "b");
	}

	// Several rows break two conditions at once to fix their order: an unavailable conversation
	// comes before a missing load, a missing load before an unread conversation, and an unread
	// conversation or a starting voice before missing consent.
	void writable_data() {
		QTest::addColumn<QVariantMap>("state");
		QTest::addColumn<bool>("queued");
		QTest::addColumn<QString>("error");
		const QString reconnect = "Reconnect Assistant before continuing.";
		const QString consent = "Allow AI sharing before sending a message or starting voice.";
		QTest::newRow("ready") << QVariantMap() << false << "";
		QTest::newRow("unavailable") << QVariantMap{{"conversationUnavailable", true}, {"loaded", false}} << true
		                             << "Choose another conversation or start a new one before sending.";
		QTest::newRow("not loaded") << QVariantMap{{"loaded", false}, {"conversationReady", false}} << true
		                            << reconnect;
		QTest::newRow("not authorized") << QVariantMap{{"authorized", false}} << true << reconnect;
		QTest::newRow("not read") << QVariantMap{{"conversationReady", false}, {"consent", false}} << true << Busy;
		// A text being sent or a reply being awaited stops only callers that need an idle
		// conversation. A message that may be queued passes. Being busy without textSending stops
		// both kinds, as the row after next shows.
		QTest::newRow("sending, queued") << QVariantMap{{"busy", true}, {"textSending", true}} << true << "";
		QTest::newRow("sending, idle-only") << QVariantMap{{"busy", true}, {"textSending", true}} << false << Busy;
		QTest::newRow("busy otherwise") << QVariantMap{{"busy", true}} << true << Busy;
		QTest::newRow("voice starting") << QVariantMap{{"voiceStarting", true}, {"consent", false}} << true << Busy;
		QTest::newRow("reply pending, queued") << QVariantMap{{"workPhase", "thinking"}} << true << "";
		QTest::newRow("reply pending, idle-only") << QVariantMap{{"workPhase", "thinking"}} << false << Busy;
		QTest::newRow("no consent") << QVariantMap{{"consent", false}} << true << consent;
	}
	void writable() {
		QFETCH(QVariantMap, state);
		QFETCH(bool, queued);
		QFETCH(QString, error);
		Harness harness;
		harness.open(saved());
		// The list and the conversation's read that the opening started.
		QVERIFY(harness.answer("history", 200, {{"items", QJsonArray()}}));
		// Both requests use the path "history", so the order of the answers matters: the list was
		// sent first, the read second.
		QVERIFY(harness.answer("history", 200, {{"id", uuidOf(1)}, {"messages", QJsonArray()}}));
		harness.supervisor.setProperty("conversationReady", true);
		// setProperty() returns false for a name that is no declared property and merely adds a
		// dynamic one, so the check catches a misspelled name in a row.
		for (auto it = state.begin(); it != state.end(); ++it)
			QVERIFY(harness.supervisor.setProperty(it.key().toUtf8(), it.value()));
		// A success must leave the error line alone, so this text has to be still there in the
		// rows that pass.
		harness.supervisor.setProperty("error", "earlier");
		QCOMPARE(harness.supervisor.writable(queued), error.isEmpty());
		QCOMPARE(harness.supervisor.getError(), error.isEmpty() ? QString("earlier") : error);
		// Only the unavailable conversation marks its error as Conversation; the other rows keep
		// General, including those that succeed.
		QCOMPARE(harness.supervisor.getErrorSource(), state.contains("conversationUnavailable")
		                                                  ? OrvelleSupervisor::Conversation
		                                                  : OrvelleSupervisor::General);
	}

	void allowAI() {
		Harness harness;
		harness.bind();
		// Consent given before the saved state is loaded has no effect and writes nothing, since a
		// write now would replace a record not yet read.
		harness.supervisor.allowAI(true); // not loaded yet
		QVERIFY(!harness.supervisor.hasConsent());
		QVERIFY(harness.writes.isEmpty());
		harness.answer("identity", 200, owner());
		harness.answer("supervisor", 200, {{"enabled", true}});
		// Consent takes effect only once it has been saved. After a failed write it remains off,
		// and the user can simply allow it again.
		harness.writeOk = false;
		harness.supervisor.allowAI(true);
		QVERIFY(!harness.supervisor.hasConsent());
		QCOMPARE(harness.supervisor.getError(), "Assistant could not save securely. Your draft has been kept.");
		harness.writeOk = true;
		harness.supervisor.allowAI(true);
		QVERIFY(harness.supervisor.hasConsent());
		QCOMPARE(harness.lastWrite().value("consent"), "orvelle-supervisor-1");
	}

	void draft() {
		Harness harness;
		harness.open();
		QSignalSpy draftChanged(&harness.supervisor, &OrvelleSupervisor::draftChanged);
		// Text over 8000 characters is refused as a whole and not cut, so the draft stays as it
		// was and no signal goes out.
		harness.supervisor.setDraft(QString(8001, 'a'));
		QCOMPARE(harness.supervisor.getDraft(), "");
		QCOMPARE(draftChanged.count(), 0);
		harness.supervisor.setDraft(QString(8000, 'a'));
		// Setting the same text again emits nothing; the count below remains 1.
		harness.supervisor.setDraft(QString(8000, 'a'));
		QCOMPARE(draftChanged.count(), 1);
		QCOMPARE(harness.supervisor.getDrafts().size(), 1);
		// An empty draft removes its entry, so it does not take up one of the ten places.
		harness.supervisor.setDraft("");
		QVERIFY(harness.supervisor.getDrafts().isEmpty());
		QTRY_VERIFY_WITH_TIMEOUT(!harness.writes.isEmpty(), waitLimit(5000)); // saved once the typing stopped
	}

	// The eleventh draft evicts the draft whose conversation sorts first, unless that conversation
	// is open: then the one that sorts last.
	void draftEviction_data() {
		// With 11 open, drafts 1 to 10 exist first and the eleventh pushes out 1. With 1 open,
		// drafts 2 to 11 exist first; 1 would sort first but is protected as the open one, so 11
		// goes.
		QTest::addColumn<int>("open");
		QTest::addColumn<int>("evicted");
		QTest::newRow("open sorts last") << 11 << 1;
		QTest::newRow("open sorts first") << 1 << 11;
	}
	void draftEviction() {
		QFETCH(int, open);
		QFETCH(int, evicted);
		Harness harness;
		harness.open();
		// The open conversation is skipped here and gets its draft after the loop, which makes it
		// the eleventh in both rows.
		for (int i = 1; i <= 11; ++i) {
			if (i == open) continue;
			harness.supervisor.setProperty("conversationId", uuidOf(i));
			harness.supervisor.setDraft(QString("draft %1").arg(i));
		}
		harness.supervisor.setProperty("conversationId", uuidOf(open));
		harness.supervisor.setDraft("open draft");
		QCOMPARE(harness.supervisor.getDrafts().size(), 10);
		QVERIFY(!harness.supervisor.getDrafts().contains(uuidOf(evicted)));
		QVERIFY(harness.supervisor.getDrafts().contains(uuidOf(open)));
	}

	// Two neighbouring replies must not show the same label. The 2000 rounds check this many times
	// over and give all 18 labels room to turn up, so a change to the list of labels has to change
	// the count below as well.
	void beginReply() {
		OrvelleSupervisor supervisor;
		QSet<QString> seen;
		QString previous = supervisor.getReplyLabel();
		for (int i = 0; i < 2000; ++i) {
			supervisor.beginReply();
			QVERIFY(supervisor.getReplyLabel() != previous);
			// The character is the single ellipsis sign, not three dots.
			QVERIFY(supervisor.getReplyLabel().endsWith(QChar(0x2026)));
			previous = supervisor.getReplyLabel();
			seen.insert(previous);
		}
		QCOMPARE(seen.size(), 18);
	}

	// An attachment the service confirmed keeps the conversation waiting for 15 s, whatever idle
	// phase the service reports before.
	void workPhaseAfterAttachment() {
		Harness harness;
		// The draft has spaces around it while the transfer reports the bare caption. The draft is
		// still recognised as the text that was sent, and cleared.
		harness.open(saved([](QJsonObject &r) { r.insert("drafts", QJsonObject{{uuidOf(1), " caption "}}); }));
		harness.ready();
		// ready() leaves the transfer without capabilities, and without this one
		// refreshWorkStatus() sends nothing.
		harness.supervisor.transfer()->setProperty("replyStatus", true);
		emit harness.supervisor.transfer()->received("caption");
		QCOMPARE(harness.supervisor.getWorkPhase(), "waiting");
		QCOMPARE(harness.supervisor.getDraft(), "");
		QVERIFY(harness.supervisor.pending());
		const QJsonObject idle{{"version", 1}, {"conversationId", uuidOf(1)}, {"phase", "idle"}};

		// Five seconds in, an idle report does not end the waiting. The further 10000 below makes
		// 15000 in all, where idle is accepted, so the hold ends at exactly 15 seconds and not
		// after it.
		harness.clock += 5000;
		harness.supervisor.refreshWorkStatus();
		// ready() already consumed the capability request, so this one is the status request.
		QCOMPARE(harness.count("transport"), 1);
		QCOMPARE(harness.sent.last().body, (QJsonObject{{"action", "replyStatus"}, {"conversationId", uuidOf(1)}}));
		harness.supervisor.refreshWorkStatus(); // one at a time
		QCOMPARE(harness.count("transport"), 1);
		QVERIFY(harness.answer("transport", 200, idle));
		QCOMPARE(harness.supervisor.getWorkPhase(), "waiting");

		harness.clock += 10000;
		harness.supervisor.refreshWorkStatus();
		QVERIFY(harness.answer("transport", 200, idle));
		QCOMPARE(harness.supervisor.getWorkPhase(), "idle");
	}

	void workStatusRefusals_data() {
		QTest::addColumn<int>("status");
		QTest::addColumn<QJsonObject>("data");
		// Reports "thinking" because the phase starts as "idle": a reply wrongly applied would be
		// visible. The same body with status 500 shows that the status is checked as well as the
		// content.
		const QJsonObject good{{"version", 1}, {"conversationId", uuidOf(1)}, {"phase", "thinking"}};
		QTest::newRow("version 2") << 200
		                           << QJsonObject{{"version", 2}, {"conversationId", uuidOf(1)}, {"phase", "thinking"}};
		QTest::newRow("another conversation")
		    << 200 << QJsonObject{{"version", 1}, {"conversationId", uuidOf(2)}, {"phase", "thinking"}};
		QTest::newRow("unknown phase") << 200
		                               << QJsonObject{{"version", 1}, {"conversationId", uuidOf(1)}, {"phase", "busy"}};
		QTest::newRow("status 500") << 500 << good;
	}
	void workStatusRefusals() {
		QFETCH(int, status);
		QFETCH(QJsonObject, data);
		Harness harness;
		harness.open(saved());
		harness.ready();
		harness.supervisor.refreshWorkStatus();
		QCOMPARE(harness.count("transport"), 0); // the service offers no reply status
		harness.supervisor.transfer()->setProperty("replyStatus", true);
		harness.supervisor.refreshWorkStatus();
		QVERIFY(harness.answer("transport", status, data));
		QCOMPARE(harness.supervisor.getWorkPhase(), "idle");
		harness.supervisor.refreshWorkStatus(); // the running mark was cleared
		// The same request answered properly changes the phase, which proves that the earlier
		// reply was refused for its content or status and not because the feature was off.
		QVERIFY(
		    harness.answer("transport", 200, {{"version", 1}, {"conversationId", uuidOf(1)}, {"phase", "thinking"}}));
		QCOMPARE(harness.supervisor.getWorkPhase(), "thinking");
	}

	void notificationValidity_data() {
		QTest::addColumn<int>("status");
		QTest::addColumn<QJsonObject>("data");
		QTest::addColumn<QVariantMap>("expected"); // empty: the reply is not applied
		// The counts of the conversations have to add up to unread: 1 + 2 = 3 is applied, while a
		// total of 4 rejects the whole reply.
		const QJsonObject ab{{uuidOf(1), 1}, {uuidOf(2), 2}};
		QTest::newRow("sum") << 200 << notifications(3, ab) << QVariantMap{{uuidOf(1), 1}, {uuidOf(2), 2}};
		QTest::newRow("wrong sum") << 200 << notifications(4, ab) << QVariantMap();
		// The sum is checked with the deleted conversation included, 1 + 2 + 4 = 7, and only then
		// is conversation 9 left out. Filtering first would give 3 and reject a correct reply.
		QTest::newRow("deleted excluded")
		    << 200 << notifications(7, QJsonObject{{uuidOf(1), 1}, {uuidOf(2), 2}, {uuidOf(9), 4}})
		    << QVariantMap{{uuidOf(1), 1}, {uuidOf(2), 2}};
		// The entry with an empty name only marks the reply as applied, since an empty map stands
		// for a rejected one; the test removes it before comparing.
		QTest::newRow("no conversations") << 200 << notifications(7) << QVariantMap{{"", 0}};
		QTest::newRow("unread -1") << 200 << notifications(-1) << QVariantMap();
		QTest::newRow("unread 1.5") << 200 << notifications(1.5) << QVariantMap();
		// One above the largest 32-bit signed integer, 2147483647.
		QTest::newRow("unread 2147483648") << 200 << notifications(2147483648.0) << QVariantMap();
		// 4294967297 cut to 32 bits would be 1, so the range has to be checked before any
		// narrowing.
		QTest::newRow("unread 2^32 + 1") << 200 << notifications(qint64(4294967297)) << QVariantMap();
		QTest::newRow("unread 1e300") << 200 << notifications(1e300) << QVariantMap();
		QTest::newRow("19 digits") << 200 << notifications(0, QJsonValue::Undefined, QString(19, '1')) << QVariantMap();
		QTest::newRow("letter in revision") << 200 << notifications(0, QJsonValue::Undefined, "1a") << QVariantMap();
		// The sum of 0 matches, so it is the count itself that is refused: a listed conversation
		// needs at least one unread reply.
		QTest::newRow("count 0") << 200 << notifications(0, QJsonObject{{uuidOf(1), 0}}) << QVariantMap();
		// Cut to 32 bits, this count would be 1 and would match the unread total. The 1.4 of the
		// next row would likewise match if its fraction were dropped.
		QTest::newRow("count 2^32 + 1") << 200 << notifications(1, QJsonObject{{uuidOf(1), qint64(4294967297)}})
		                                << QVariantMap();
		QTest::newRow("count 1.4") << 200 << notifications(1, QJsonObject{{uuidOf(1), 1.4}}) << QVariantMap();
		QTest::newRow("count 1e300") << 200 << notifications(1, QJsonObject{{uuidOf(1), 1e300}}) << QVariantMap();
		QTest::newRow("name no uuid") << 200 << notifications(1, QJsonObject{{"abc", 1}}) << QVariantMap();
		// The flag has to be a JSON boolean; text spelling true is not converted.
		QTest::newRow("enabled as text") << 200 << [] {
			QJsonObject data = notifications(0);
			data.insert("enabled", "true");
			return data;
		}() << QVariantMap();
		QTest::newRow("failed") << 500 << notifications(3, ab) << QVariantMap();
	}
	void notificationValidity() {
		QFETCH(int, status);
		QFETCH(QJsonObject, data);
		QFETCH(QVariantMap, expected);
		Harness harness;
		// Conversation 9 is known as deleted from the saved state before the first notifications
		// reply arrives.
		harness.open(saved([](QJsonObject &r) { r.insert("deleted", QJsonArray{uuidOf(9)}); }));
		QVERIFY(harness.answer("notifications", status, data));
		QCOMPARE(harness.supervisor.areNotificationsReady(), !expected.isEmpty());
		expected.remove("");
		QCOMPARE(harness.supervisor.getUnreadConversations(), expected);
		// The number shown counts conversations, not replies: the "sum" row has three unread
		// replies in two conversations and gives 2.
		QCOMPARE(harness.supervisor.getUnread(), expected.size());
	}

	// Revisions compare as numbers: "012" equals 12, though as text it would sort before it. An
	// equal revision is applied, and only a lower one is dropped as outdated.
	void notificationRevisions_data() {
		QTest::addColumn<QString>("revision");
		QTest::addColumn<bool>("applied");
		QTest::newRow("11") << "11" << false;
		QTest::newRow("12") << "12" << true;
		QTest::newRow("012") << "012" << true;
		QTest::newRow("13") << "13" << true;
	}
	void notificationRevisions() {
		QFETCH(QString, revision);
		QFETCH(bool, applied);
		Harness harness;
		harness.open();
		// Sets 12 as the known revision, with nothing unread, so a second reply that is applied
		// shows as 1.
		QVERIFY(harness.answer("notifications", 200, notifications(0, QJsonValue::Undefined, "12")));
		harness.supervisor.notificationRequest({{"action", "status"}});
		QVERIFY(harness.answer("notifications", 200, notifications(1, QJsonObject{{uuidOf(1), 1}}, revision)));
		QCOMPARE(harness.supervisor.getUnread(), applied ? 1 : 0);
	}

	// While one request runs, the others queue merged by action and conversation.
	void notificationQueue() {
		Harness harness;
		harness.open(); // its "status" runs
		OrvelleSupervisor &supervisor = harness.supervisor;
		// Three equal requests collapse into one queued "status". It stays queued although a
		// "status" is already running, since the running one may have been answered from an older
		// state.
		for (int i = 0; i < 3; ++i)
			supervisor.notificationRequest({{"action", "status"}});
		supervisor.notificationRequest({{"action", "settings"}, {"enabled", false}, {"revision", "1"}});
		// Replaces the queued settings in place: the last choice wins, and the request keeps its
		// position.
		supervisor.notificationRequest({{"action", "settings"}, {"enabled", true}, {"revision", "1"}});
		const auto read = [](int conversation, const QStringList &ids) {
			return QJsonObject{{"action", "read"},
			                   {"conversationId", uuidOf(conversation)},
			                   {"messageIds", QJsonArray::fromStringList(ids)}};
		};
		supervisor.notificationRequest(read(1, {"1", "2"}));
		// The ids are joined without repeats, so 1, 2 and 2, 3 become 1, 2, 3. The read for
		// conversation 2 stays apart.
		supervisor.notificationRequest(read(1, {"2", "3"}));
		supervisor.notificationRequest(read(2, {"9"}));
		QCOMPARE(supervisor.getNotificationQueue(),
		         (QList<QJsonObject>{{{"action", "status"}},
		                             {{"action", "settings"}, {"enabled", true}, {"revision", "1"}},
		                             read(1, {"1", "2", "3"}),
		                             read(2, {"9"})}));
		QCOMPARE(harness.count("notifications"), 1);

		// The status answered, the queue drains one request after another; a failed "settings" is
		// followed by a "status".
		QVERIFY(harness.answer("notifications", 200, notifications(0, QJsonValue::Undefined, "7")));
		QCOMPARE(harness.sent.last().body, (QJsonObject{{"action", "status"}}));
		QVERIFY(harness.answer("notifications", 200, notifications(0, QJsonValue::Undefined, "7")));
		// Queued with revision 1 but sent with 7, the latest one known. The revision is filled in
		// at sending, because the replies in between may have moved it on.
		QCOMPARE(harness.sent.last().body, (QJsonObject{{"action", "settings"}, {"enabled", true}, {"revision", "7"}}));
		QVERIFY(harness.answer("notifications", 500, {}));
		QCOMPARE(harness.sent.last().body, read(1, {"1", "2", "3"}));
		// The follow-up goes to the end of the queue, behind the read of conversation 2, so the
		// reads already waiting go out before it.
		QCOMPARE(supervisor.getNotificationQueue().last(), (QJsonObject{{"action", "status"}}));
	}

	// A conversation found gone takes its own queued read marks along and no other's: the read of
	// the conversation left open (or opened before) still reaches the service.
	void goneConversationKeepsOthersReads_data() {
		// In the first two rows the conversation restored at the start turns out to be gone. In
		// the third it loads normally, and the one opened after it is gone.
		QTest::addColumn<QString>("reason"); // the 404's error
		QTest::addColumn<int>("gone");       // the conversation found gone
		QTest::addColumn<int>("kept");       // the one whose read survives
		QTest::newRow("the open one gone") << "not_found" << 1 << 2;
		QTest::newRow("the open one deleted") << "conversation_deleted" << 1 << 2;
		QTest::newRow("another one deleted when opened") << "conversation_deleted" << 2 << 1;
	}
	void goneConversationKeepsOthersReads() {
		QFETCH(QString, reason);
		QFETCH(int, gone);
		QFETCH(int, kept);
		Harness harness;
		harness.open(saved()); // its "status" runs
		OrvelleSupervisor &supervisor = harness.supervisor;
		// The conversation list uses the path "history" too, so answer() could hit the wrong
		// request; this looks for the body's action "read" as well.
		const auto answerRead = [&harness](int status, const QJsonObject &data) {
			for (int i = 0; i < harness.sent.size(); ++i)
				if (harness.sent.at(i).path == u"history" &&
				    harness.sent.at(i).body.value("action") == QJsonValue("read")) {
					const Harness::Sent request = harness.sent.takeAt(i);
					request.done(status, data);
					return true;
				}
			return false;
		};
		if (gone != 1) {
			// Conversation 1 has to be read successfully before conversation 2 is opened, so that
			// the 404 below meets the read of conversation 2.
			QVERIFY(answerRead(200, {{"id", uuidOf(1)}, {"messages", QJsonArray{userMessage(uuidOf(3000))}}}));
			supervisor.openConversation(uuidOf(gone));
		}
		const auto read = [](int conversation) {
			return QJsonObject{{"action", "read"},
			                   {"conversationId", uuidOf(conversation)},
			                   {"messageIds", QJsonArray{uuidOf(4000 + conversation)}}};
		};
		// Both reads wait in the queue because the opening's "status" is still unanswered. The 404
		// therefore arrives while neither has been sent.
		supervisor.notificationRequest(read(1));
		supervisor.notificationRequest(read(2));
		QVERIFY(answerRead(404, {{"error", reason}}));

		// Ends the running "status" and so starts the queue. One request follows, for the kept
		// conversation, and after its answer nothing is left: the other read was removed, not just
		// delayed.
		QVERIFY(harness.answer("notifications", 200, notifications(0)));
		QCOMPARE(harness.count("notifications"), 1);
		QCOMPARE(harness.sent.last().body, read(kept));
		QVERIFY(harness.answer("notifications", 200, notifications(0)));
		QCOMPARE(harness.count("notifications"), 0);
	}

	void setNotifications() {
		Harness harness;
		harness.open();
		// Dropped and not kept for later: no request follows once the first reply has arrived.
		// Without a reply there is no revision that a change could name.
		harness.supervisor.setNotifications(false); // not ready yet
		QVERIFY(harness.answer("notifications", 200, notifications(0)));
		QCOMPARE(harness.count("notifications"), 0);
		harness.supervisor.setNotifications(true); // already on
		QCOMPARE(harness.count("notifications"), 0);
		harness.supervisor.setNotifications(false);
		// The revision 5 is the one from the reply above.
		QCOMPARE(harness.sent.last().body,
		         (QJsonObject{{"action", "settings"}, {"enabled", false}, {"revision", "5"}}));
		QVERIFY(harness.answer("notifications", 200, notifications(0, QJsonValue::Undefined, "6")));
		QCOMPARE(harness.count("notifications"), 0); // a settings that succeeded asks nothing more
	}

	// The transfer is bound to the open conversation only once it can be used, and its uploads go
	// out only with consent.
	void transferBinding() {
		Harness harness;
		// Consent is cleared so that the upload check below has something to refuse; the opening
		// itself works without it.
		harness.open(saved([](QJsonObject &r) { r.insert("consent", ""); }));
		OrvelleSupervisorTransfer *transfer = harness.supervisor.transfer();
		// Still empty although the saved state is loaded, because the conversation has not been
		// read yet.
		QCOMPARE(transfer->getKey(), "");
		harness.ready();
		// The key holds both the account's storage key and the conversation, so transfers of
		// different accounts or conversations do not share saved state. The media folder is
		// divided by account only.
		QCOMPARE(transfer->getKey(), harness.supervisor.storageKey() + "-transport-" + uuidOf(1));
		QCOMPARE(transfer->getMediaDirectory(),
		         QDir::tempPath() + "/assistant-media/" + harness.supervisor.storageKey());
		int status = 0;
		// Without consent "start" is answered with 403 on the spot and does not reach the service,
		// while the "status" request below goes through, so the check depends on the action.
		transfer->getRequester()("transport", {{"action", "start"}}, true,
		                         [&status](int s, const QJsonObject &) { status = s; });
		QCOMPARE(status, 403);
		QCOMPARE(harness.count("transport"), 0);
		transfer->getRequester()("transport", {{"action", "status"}}, true, {});
		QCOMPARE(harness.count("transport"), 1);
	}
};

// The moc file is included below because the Q_OBJECT class is defined in a .cpp file; without it
// the class's meta-object code would be missing at link time.
ORVELLE_TEST(OrvelleSupervisorTest)
#include "OrvelleSupervisorTest.moc"
