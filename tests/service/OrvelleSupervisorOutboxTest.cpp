#include "SupervisorFixture.h"
#include "TestRegistry.h"

#include "WaitLimit.h"
#include <QSignalSpy>

using namespace orvelle::test;

namespace {
const char Unconfirmed[] =
    "Delivery is not confirmed yet. Your messages are saved; checking automatically without sending duplicates.";
const char Rejected[] = "Message was not sent. It is saved here; use Retry unsent in the chat menu.";
const char Full[] = "Your outgoing queue is full. Let a message finish sending before adding more.";
} // namespace

// Sending to the Assistant against the fake service: the outbox saved before anything goes out,
// one chat request per message whatever the service answers, the sorting of refusals into paused
// and unconfirmed messages, and the bound of the outbox with a message in flight.
class OrvelleSupervisorOutboxTest : public QObject {
	Q_OBJECT
	SupervisorFixture f;

	// Sends and waits until the message is saved in the outbox.
	void queue(const QString &text) {
		f.send(text);
		QTRY_VERIFY_WITH_TIMEOUT(!f.supervisor()->property("acceptingMessage").toBool(), waitLimit(5000));
	}
	QStringList storedTexts(const QString &conversation) const {
		QStringList texts;
		for (const QJsonValue &message : f.assistant->messages.value(conversation))
			if (message.toObject().value("role") == QJsonValue("user"))
				texts << message.toObject().value("parts").toArray().first().toObject().value("text").toString();
		return texts;
	}

private slots:
	void init() {
		f.start();
	}
	void cleanup() {
		f.stop();
	}

	void limits_data() {
		QTest::addColumn<QString>("draft");
		QTest::addColumn<bool>("accepted");
		QTest::newRow("blanks") << " \n\t " << false;
		QTest::newRow("4001 two-byte characters") << QString(4001, QChar(0xe9)) << false;
		QTest::newRow("4000 two-byte characters") << QString(4000, QChar(0xe9)) << true;
		QTest::newRow("8000 bytes inside blanks") << " " + QString(4000, QChar(0xe9)) + " " << true;
	}
	void limits() {
		QFETCH(QString, draft);
		QFETCH(bool, accepted);
		f.open();
		f.send(draft);
		if (!accepted) {
			QCOMPARE(f.supervisor()->getError(), "Write a message of up to 8,000 bytes.");
			QCOMPARE(f.supervisor()->getDraft(), draft);
			QVERIFY(f.supervisor()->getOutbox().isEmpty());
			return;
		}
		QCOMPARE(f.supervisor()->getDraft(), "");
		QTRY_COMPARE_WITH_TIMEOUT(f.count("chat"), 1, waitLimit(5000));
		const QJsonObject message = f.assistant->bodies("chat").first().value("message").toObject();
		QCOMPARE(message.value("parts").toArray().first().toObject().value("text").toString(), draft.trimmed());
		QTRY_VERIFY_WITH_TIMEOUT(!f.supervisor()->pending(), waitLimit(5000));
		QCOMPARE(f.transcript(), (QStringList{draft.trimmed() + ": ", "Reply to: " + draft.trimmed() + ": "}));
	}

	// The message is saved before it goes out; the service's confirming reply replaces the rows.
	void sendsOnce() {
		f.open();
		QSignalSpy sent(f.supervisor(), &OrvelleSupervisor::sent);
		f.server->hold("POST", f.path("chat"));
		f.send("hello");
		QTRY_COMPARE_WITH_TIMEOUT(f.count("chat"), 1, waitLimit(5000));
		QCOMPARE(f.transcript(), QStringList{"hello: Sending…"});
		// What went out was saved first, in flight, with its request id.
		const QJsonObject body = f.assistant->bodies("chat").first();
		QCOMPARE(f.saved().value("pending").toObject().value("requestId"), body.value("requestId"));
		QCOMPARE(body.keys(), (QStringList{"conversationId", "message", "requestId"}));
		QCOMPARE(body.value("conversationId").toString(), f.supervisor()->getConversationId());
		f.server->release();
		QTRY_COMPARE_WITH_TIMEOUT(sent.count(), 2, waitLimit(5000)); // accepted, then answered and saved
		QVERIFY(!f.supervisor()->pending());
		QCOMPARE(f.transcript(), (QStringList{"hello: ", "Reply to: hello: "}));
		QTRY_VERIFY_WITH_TIMEOUT(f.saved().value("pending").toObject().isEmpty(), waitLimit(5000));
		QCOMPARE(f.count("chat"), 1);
	}

	void secondSendWhileSaving() {
		f.open();
		f.keychain->pause();
		f.send("first");
		QTRY_VERIFY_WITH_TIMEOUT(f.keychain->hasWaitingCall(), waitLimit(5000));
		QVERIFY(f.supervisor()->property("acceptingMessage").toBool());
		f.send("second");
		QCOMPARE(f.supervisor()->getOutbox().size(), 1);
		QCOMPARE(f.supervisor()->getDraft(), "second");
		f.keychain->resume();
		QTRY_VERIFY_WITH_TIMEOUT(!f.supervisor()->pending(), waitLimit(5000));
		QCOMPARE(f.count("chat"), 1);
		QCOMPARE(f.supervisor()->getDraft(), "second");
	}

	// A reply that does not confirm the message leaves it in flight; the next read of the
	// conversation asks by its request id and confirms it, and nothing is sent again.
	void unconfirmedThenRead_data() {
		QTest::addColumn<int>("status");
		QTest::addColumn<bool>("silent");
		QTest::addColumn<bool>("otherConversation");
		QTest::newRow("500") << 500 << false << false;
		QTest::newRow("no answer") << 200 << true << false;
		QTest::newRow("reply names another conversation") << 200 << false << true;
	}
	void unconfirmedThenRead() {
		QFETCH(int, status);
		QFETCH(bool, silent);
		QFETCH(bool, otherConversation);
		f.open();
		f.assistant->chatStatus = status;
		f.assistant->chatSilent = silent;
		if (otherConversation) f.assistant->replyConversation = SupervisorFixture::uuidOf(99);
		f.send("hello");
		QTRY_COMPARE_WITH_TIMEOUT(f.supervisor()->getError(), QString(Unconfirmed), waitLimit(5000));
		QCOMPARE(f.supervisor()->getErrorSource(), OrvelleSupervisor::Delivery);
		QCOMPARE(f.transcript(), QStringList{"hello: Checking delivery…"});
		QVERIFY(f.supervisor()->property("textRequestPending").toBool());
		QVERIFY(!f.supervisor()->isBusy());

		// The page shows up: its poll reads the conversation, which confirms the message.
		f.supervisor()->setVisible(true);
		QTRY_VERIFY_WITH_TIMEOUT(!f.supervisor()->pending(), waitLimit(5000));
		QCOMPARE(f.transcript(), (QStringList{"hello: ", "Reply to: hello: "}));
		QCOMPARE(f.supervisor()->getError(), "");
		const QJsonValue requestId = f.assistant->bodies("chat").first().value("requestId");
		const QList<QJsonObject> reads = f.assistant->bodies("history");
		QVERIFY(std::any_of(reads.begin(), reads.end(),
		                    [&requestId](const QJsonObject &read) { return read.value("requestId") == requestId; }));
		QCOMPARE(storedTexts(f.supervisor()->getConversationId()), QStringList{"hello"});
		// The client sent it once (a cut connection makes the network layer itself try again).
		if (!silent) QCOMPARE(f.count("chat"), 1);
	}

	// A controller started again on the same keychain finds the message in flight: it shows it as
	// checked, never sends it, and lets the service's answer decide.
	void restartSendsNothing() {
		f.open();
		f.server->hold("POST", f.path("chat"));
		f.send("hello");
		QTRY_COMPARE_WITH_TIMEOUT(f.count("chat"), 1, waitLimit(5000));
		QTRY_VERIFY_WITH_TIMEOUT(!f.saved().value("pending").toObject().isEmpty(), waitLimit(5000));
		const QString conversation = f.supervisor()->getConversationId();
		// The service lost it (or has not stored it yet).
		const QJsonArray stored = f.assistant->messages.value(conversation);
		f.assistant->messages.insert(conversation, QJsonArray());
		f.assistant->accepted.clear();

		f.makeService();
		f.open();
		QCOMPARE(f.transcript(), QStringList{"hello: Checking delivery…"});
		QVERIFY(f.supervisor()->pending());
		f.send("more"); // queued behind, not sent while the first is unconfirmed
		QTRY_COMPARE_WITH_TIMEOUT(f.supervisor()->getOutbox().size(), 1, waitLimit(5000));
		QCOMPARE(f.count("chat"), 1);

		f.assistant->messages.insert(conversation, stored);
		f.supervisor()->refresh();
		QTRY_COMPARE_WITH_TIMEOUT(f.count("chat"), 2, waitLimit(5000)); // the next one goes once the first is confirmed
		QTRY_VERIFY_WITH_TIMEOUT(!f.supervisor()->pending(), waitLimit(5000));
		QCOMPARE(f.transcript(), (QStringList{"hello: ", "Reply to: hello: ", "more: ", "Reply to: more: "}));
		QCOMPARE(storedTexts(conversation), (QStringList{"hello", "more"}));
	}

	void refusals_data() {
		QTest::addColumn<int>("status");
		QTest::addColumn<QString>("reason");
		QTest::addColumn<QString>("state");
		QTest::addColumn<bool>("authorized");
		QTest::newRow("409 busy") << 409 << "dadiziz_avera_busy"
		                          << "Not sent" << true;
		QTest::newRow("409 other") << 409 << "conflict"
		                           << "Checking delivery…" << true;
		QTest::newRow("429") << 429 << "slow_down"
		                     << "Not sent" << true;
		QTest::newRow("401") << 401 << "expired"
		                     << "Not sent" << false;
		QTest::newRow("502") << 502 << "gateway"
		                     << "Checking delivery…" << true;
	}
	void refusals() {
		QFETCH(int, status);
		QFETCH(QString, reason);
		QFETCH(QString, state);
		QFETCH(bool, authorized);
		f.open();
		f.server->hold("POST", f.path("chat"));
		f.assistant->chatStatus = status;
		f.assistant->chatError = reason;
		f.send("a");
		QTRY_COMPARE_WITH_TIMEOUT(f.count("chat"), 1, waitLimit(5000));
		queue("b");
		queue("c");
		QCOMPARE(f.transcript(), (QStringList{"a: Sending…", "b: Queued", "c: Queued"}));
		f.server->release();
		QTRY_COMPARE_WITH_TIMEOUT(f.transcript().first(), "a: " + state, waitLimit(5000));
		QCOMPARE(f.transcript().mid(1), (QStringList{"b: Queued", "c: Queued"}));
		QCOMPARE(f.supervisor()->getError(), state == u"Not sent" ? QString(Rejected) : QString(Unconfirmed));
		QCOMPARE(f.supervisor()->property("outboxPaused").toBool(), state == u"Not sent");
		QCOMPARE(f.supervisor()->isAuthorized(), authorized);
		QCOMPARE(f.supervisor()->getInFlight().isEmpty(), state == u"Not sent");
		// Refused or not, nothing more goes out by itself.
		QTest::qWait(100);
		QCOMPARE(f.assistant->bodies("chat").size(), status == 401 ? 2 : 1); // 401: once more after a refresh
	}

	// "Retry unsent" sends the paused head again; a message sent meanwhile waited behind it.
	void retryUnsent() {
		f.open();
		f.assistant->chatStatus = 409;
		f.assistant->chatError = "dadiziz_avera_busy";
		f.send("a");
		QTRY_VERIFY_WITH_TIMEOUT(f.supervisor()->property("outboxPaused").toBool(), waitLimit(5000));
		queue("b");
		QCOMPARE(f.transcript(), (QStringList{"a: Not sent", "b: Queued"}));
		QCOMPARE(f.count("chat"), 1);

		f.assistant->chatStatus = 200;
		f.server->hold("POST", f.path("chat"));
		f.supervisor()->retryQueuedMessages();
		QTRY_COMPARE_WITH_TIMEOUT(f.count("chat"), 2, waitLimit(5000));
		QCOMPARE(f.transcript(), (QStringList{"a: Sending…", "b: Queued"}));
		QCOMPARE(f.supervisor()->getError(), "");
		f.server->release();
		QTRY_VERIFY_WITH_TIMEOUT(!f.supervisor()->pending(), waitLimit(5000));
		QCOMPARE(storedTexts(f.supervisor()->getConversationId()), (QStringList{"a", "b"}));
	}

	// A text the service refuses for its size or content leaves the outbox and goes back to the
	// composer before what the user typed since; the messages behind it go on.
	void refusedTextBackInComposer_data() {
		QTest::addColumn<int>("status");
		QTest::newRow("413") << 413;
		QTest::newRow("422") << 422;
	}
	void refusedTextBackInComposer() {
		QFETCH(int, status);
		f.open();
		f.server->hold("POST", f.path("chat"));
		f.assistant->chatStatus = status;
		f.send("too long");
		QTRY_COMPARE_WITH_TIMEOUT(f.count("chat"), 1, waitLimit(5000));
		f.assistant->chatStatus = 200;
		queue("next");
		f.supervisor()->setDraft("typing");
		f.server->hold("POST", f.path("chat"));
		f.server->release();
		QTRY_COMPARE_WITH_TIMEOUT(f.supervisor()->getDraft(), "too long\n\ntyping", waitLimit(5000));
		QCOMPARE(f.supervisor()->getError(), "Message was not sent. Its text is back in the composer.");
		QTRY_COMPARE_WITH_TIMEOUT(f.count("chat"), 2, waitLimit(5000)); // the next one goes
		QCOMPARE(f.transcript(), QStringList{"next: Sending…"});
		f.server->release();
		QTRY_VERIFY_WITH_TIMEOUT(!f.supervisor()->pending(), waitLimit(5000));
		QCOMPARE(f.transcript(), (QStringList{"next: ", "Reply to: next: "}));
		QCOMPARE(f.count("chat"), 2);
		QVERIFY(!f.supervisor()->property("outboxPaused").toBool());

		// Nothing of it stays behind to lock the conversation after a restart.
		f.settle();
		QVERIFY(f.saved().value("outbox").toArray().isEmpty());
		QVERIFY(f.saved().value("pending").toObject().isEmpty());
		f.makeService();
		f.open();
		QVERIFY(!f.supervisor()->pending());
		QCOMPARE(f.supervisor()->getDraft(), "too long\n\ntyping");
	}

	// Consent withdrawn while the drain saves: the message goes back to the head, not paused, and
	// nothing is sent.
	void consentWithdrawnDuringDrain() {
		f.open();
		bool caught = false;
		QObject context;
		QObject::connect(f.supervisor(), &OrvelleSupervisor::changed, &context, [this, &caught] {
			if (!caught && f.supervisor()->property("textSending").toBool()) {
				caught = true;
				f.keychain->pause(); // the drain's save waits
			}
		});
		f.send("a");
		QTRY_VERIFY_WITH_TIMEOUT(caught, waitLimit(5000));
		QTRY_VERIFY_WITH_TIMEOUT(f.keychain->hasWaitingCall(), waitLimit(5000));
		f.supervisor()->allowAI(false);
		f.keychain->resume();
		QTRY_VERIFY_WITH_TIMEOUT(!f.supervisor()->property("textSending").toBool(), waitLimit(5000));
		QCOMPARE(f.outbox(), QStringList{"a"});
		QVERIFY(f.supervisor()->getInFlight().isEmpty());
		QVERIFY(!f.supervisor()->property("outboxPaused").toBool());
		QCOMPARE(f.transcript(), QStringList{"a: Queued"});
		QTest::qWait(100);
		QCOMPARE(f.count("chat"), 0);

		// Consent given again sends it.
		f.supervisor()->allowAI(true);
		QTRY_VERIFY_WITH_TIMEOUT(!f.supervisor()->pending(), waitLimit(5000));
		QCOMPARE(f.count("chat"), 1);
	}

	// At most twenty unsent messages, the one in flight among them: a refused message going back
	// to the head never makes an outbox that could not be read back, nothing is lost and nothing
	// goes out twice.
	void queueBound() {
		f.open();
		f.server->hold("POST", f.path("chat"));
		f.assistant->chatStatus = 409;
		f.assistant->chatError = "dadiziz_avera_busy";
		f.send("m0");
		QTRY_COMPARE_WITH_TIMEOUT(f.count("chat"), 1, waitLimit(5000));
		for (int i = 1; i <= 19; ++i)
			queue(QString("m%1").arg(i));
		QCOMPARE(f.supervisor()->getOutbox().size(), 19);
		f.supervisor()->setDraft("m20");
		f.supervisor()->send();
		QCOMPARE(f.supervisor()->getError(), QString(Full));
		QCOMPARE(f.supervisor()->getDraft(), "m20");

		f.server->release();
		QTRY_VERIFY_WITH_TIMEOUT(f.supervisor()->property("outboxPaused").toBool(), waitLimit(5000));
		QCOMPARE(f.supervisor()->getOutbox().size(), 20);
		QVERIFY(f.supervisor()->getInFlight().isEmpty());
		f.supervisor()->send();
		QCOMPARE(f.supervisor()->getError(), QString(Full));

		// All twenty come back after a restart, in order, the head paused.
		QTRY_COMPARE_WITH_TIMEOUT(f.saved().value("outbox").toArray().size(), 20, waitLimit(5000));
		f.makeService();
		f.open();
		QStringList expected;
		for (int i = 0; i < 20; ++i)
			expected << QString("m%1").arg(i);
		QCOMPARE(f.outbox(), expected);
		QCOMPARE(f.transcript().first(), "m0: Not sent");

		f.assistant->chatStatus = 200;
		f.supervisor()->retryQueuedMessages();
		QTRY_VERIFY_WITH_TIMEOUT(!f.supervisor()->pending(), waitLimit(20000));
		QCOMPARE(storedTexts(f.supervisor()->getConversationId()), expected);
		QCOMPARE(f.count("chat"), 21); // m0 refused once, then each message once
	}

	// With nothing in flight, twenty may wait.
	void queueOfTwentyWithoutFlight() {
		f.open();
		f.assistant->chatStatus = 409;
		f.assistant->chatError = "dadiziz_avera_busy";
		f.send("m0");
		QTRY_VERIFY_WITH_TIMEOUT(f.supervisor()->property("outboxPaused").toBool(), waitLimit(5000));
		for (int i = 1; i <= 18; ++i)
			queue(QString("m%1").arg(i));
		QCOMPARE(f.supervisor()->getOutbox().size(), 19);
		queue("m19");
		QCOMPARE(f.supervisor()->getOutbox().size(), 20);
		QCOMPARE(f.supervisor()->getError(), "");
		f.send("m20");
		QCOMPARE(f.supervisor()->getError(), QString(Full));
		QCOMPARE(f.count("chat"), 1);
	}
};

ORVELLE_TEST(OrvelleSupervisorOutboxTest)
#include "OrvelleSupervisorOutboxTest.moc"
