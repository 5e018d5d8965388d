// The demo's live chat as the program's live chat service meets it: what `make demo` shows on
// the Live Chat tab must stay what the service understands.
#include "FakeDemoLiveChat.h"
#include "LiveChatFixture.h"
#include "TestRegistry.h"
#include "WaitLimit.h"

using namespace orvelle::test;

namespace {
// Long enough never to come during a test.
constexpr int Never = 600000;
const QString Store = QString::fromLatin1(FakeDemoLiveChat::StoreId);
const QString Help = QString::fromLatin1(FakeDemoLiveChat::HelpId);
} // namespace

// QObject has to be the first base for moc. The fixture must be started by init() before
// startDemo() uses its server and account.
class FakeDemoLiveChatTest : public QObject, public LiveChatFixture {
	Q_OBJECT
	std::unique_ptr<FakeDemoLiveChat> mDemo;

	// The demo is set up before signing in, so the first list the service loads already holds its
	// conversations.
	void startDemo(FakeDemoLiveChat::Timing timing) {
		mDemo = std::make_unique<FakeDemoLiveChat>(*mServer, *mAccount, timing);
		signIn();
	}
	// The listed conversation of that visitor.
	QVariantMap thread(const QString &name) const {
		// Searches only the rows listed now, so the current filter and page decide what is found.
		// A missing name gives an empty map, and so an empty id.
		for (const QVariant &entry : state("threads").toList())
			if (entry.toMap().value("name") == name) return entry.toMap();
		return {};
	}
	// Empty while no messages are loaded, so the waiting checks can call it repeatedly until one
	// arrives.
	QVariantMap lastMessage() const {
		const QVariantList list = state("messages").toList();
		return list.isEmpty() ? QVariantMap() : list.last().toMap();
	}

private slots:
	void init() {
		startFixture();
	}
	// The demo is released after the fixture it was built on has stopped; each test makes its own
	// through startDemo().
	void cleanup() {
		stopFixture();
		mDemo.reset();
	}

	// Two websites, visitors waiting, one conversation of the user's, a second page, and what
	// each visitor's browser reported.
	void whatTheDemoShows() {
		// With no delay running out, nothing changes by itself and the counts below stay
		// comparable.
		startDemo({Never, Never, Never, Never});
		// Kept in a variable because begin() and end() must come from the same list. The set then
		// folds the names of all 50 rows into two.
		const QStringList siteNames = threads("site_name");
		QCOMPARE(QSet<QString>(siteNames.begin(), siteNames.end()), QSet<QString>({"Acme Store", "Acme Help Center"}));
		QCOMPARE(state("sites").toList().size(), 2);
		// The first page stops at 50 with more announced; after moreThreads() the list reaches the
		// demo's full count and the flag drops.
		QCOMPARE(threads().size(), 50);
		QVERIFY(state("moreThreads").toBool());
		QTRY_COMPARE_WITH_TIMEOUT(state("unreadCount").toInt(), mDemo->unread(), waitLimit(5000));
		QVERIFY(mDemo->waiting() >= 3);
		// The whole list is compared, so an entry for the second website would fail the test too.
		QCOMPARE(state("preferences").toList(),
		         QVariantList({QVariantMap{{"siteId", Store}, {"push", true}, {"email", false}}}));
		mLiveChat->moreThreads();
		QTRY_COMPARE_WITH_TIMEOUT(threads().size(), mDemo->conversationCount(), waitLimit(5000));
		QVERIFY(!state("moreThreads").toBool());
		// The fourth argument narrows the list to the user's own conversations, the fifth to those
		// still waiting.
		filter({}, {}, {}, true, false);
		QVERIFY(threads("name").contains("Hannah Schmidt"));
		filter({}, {}, {}, false, true);
		QCOMPARE(threads().size(), mDemo->waiting());

		// A waiting visitor: where they are and what they use, in the line and the details.
		const QString sofia = thread("Sofia Martins").value("id").toString();
		QVERIFY(!sofia.isEmpty());
		open(sofia);
		const QVariantMap question = state("messages").toList().first().toMap();
		QCOMPARE(question.value("location").toString(), "Lisbon, Lisbon, Portugal");
		QVERIFY2(question.value("contextLine").toString().contains("PT · Portugal (approx.)"),
		         qPrintable(question.value("contextLine").toString()));
		QVERIFY(
		    question.value("contextLine").toString().contains("Chrome 124 · macOS 14 · Desktop (browser-reported)"));
		// Keyed by label, so the checks do not depend on the order of the rows.
		QVariantMap rows;
		for (const QVariant &row : mLiveChat->visitorDetails(state("thread").toMap().value("visitorContext").toMap(),
		                                                     lastMessage().value("createdAt").toString()))
			rows.insert(row.toMap().value("label").toString(), row.toMap().value("value"));
		QCOMPARE(rows.value("Current page").toString(), "https://shop.acme.example/checkout");
		QCOMPARE(rows.value("Browser").toString(), "Chrome 124");
		QCOMPARE(rows.value("City (approximate)").toString(), "Lisbon");
		QVERIFY(rows.contains("Visitor's time"));
		// Teammates of the demo team take the website's visitors.
		QTRY_VERIFY_WITH_TIMEOUT(!state("availability").toMap().isEmpty(), waitLimit(5000));
		QStringList agents;
		for (const QVariant &agent : state("availability").toMap().value("agents").toList())
			agents << agent.toMap().value("name").toString();
		QVERIFY2(agents.contains(mAccount->name) && agents.contains("Maya Chen"), qPrintable(agents.join(", ")));

		// The user's own: a private note and a picture sent, both ways of attachments fetched as
		// the types they say.
		filter({}, {}, {}, false, false);
		// The filter was cleared just before because the waiting list would not include this
		// conversation, and thread() would find no id.
		open(thread("Hannah Schmidt").value("id").toString());
		QStringList senders;
		bool note = false;
		QString picture;
		for (const QVariant &entry : state("messages").toList()) {
			const QVariantMap message = entry.toMap();
			note = note || message.value("private").toBool();
			if (!message.value("attachments").toList().isEmpty()) picture = message.value("id").toString();
			// Private notes are left out of the delivery check; every other outgoing message must
			// have been read.
			if (message.value("direction") == "outgoing" && !message.value("private").toBool())
				QCOMPARE(message.value("deliveryStatus").toString(), "read");
		}
		QVERIFY(note);
		QVERIFY(!picture.isEmpty());
		// A thumbnail ends up in the service's media state, while "save" below reports through a
		// signal.
		mLiveChat->attachment(picture, 0, "thumbnail");
		QTRY_COMPARE_WITH_TIMEOUT(state("media").toMap().size(), 1, waitLimit(5000));
		open(thread("Liam O'Connor").value("id").toString());
		const QVariantMap invoice = state("messages").toList().first().toMap();
		QCOMPARE(invoice.value("attachments").toList().first().toMap().value("mime").toString(), "application/pdf");
		// Created before the request, so the signal cannot be missed.
		QSignalSpy saved(mLiveChat, &Tovik7LiveChatService::saveReady);
		mLiveChat->attachment(invoice.value("id").toString(), 0, "save");
		QTRY_COMPARE_WITH_TIMEOUT(saved.size(), 1, waitLimit(5000));
		QVERIFY(state("error").toString().isEmpty());
	}

	// After the user's reply the visitor reads it, types for a while, then answers.
	void theVisitorAnswers() {
		// The long third delay keeps the visitor typing while the test polls and checks it; a
		// short one could let the answer arrive first.
		startDemo({100, 200, 2000, Never});
		const QString sofia = thread("Sofia Martins").value("id").toString();
		open(sofia);
		mLiveChat->draft("Yes, we ship to Portugal within a week.");
		mLiveChat->send();
		QTRY_COMPARE_WITH_TIMEOUT(lastMessage().value("content").toString(), "Yes, we ship to Portugal within a week.",
		                          waitLimit(5000));
		// Waits on the fake's own conversation, then polls so that the service picks up the
		// change. The user's reply is still the last message, so the delivery status read next is
		// that of the reply.
		QTRY_VERIFY_WITH_TIMEOUT(mDemo->live().conversation(sofia).contains("visitor_typing_until"), waitLimit(5000));
		poll();
		QCOMPARE(lastMessage().value("deliveryStatus").toString(), "read");
		QVERIFY(state("visitorTyping").toBool());
		// The answer is stored in the fake first; the service shows it, and stops showing the
		// typing, after the next poll.
		QTRY_COMPARE_WITH_TIMEOUT(mDemo->live().messages.value(sofia).last().toObject().value("direction").toString(),
		                          "incoming", waitLimit(5000));
		poll();
		QCOMPARE(lastMessage().value("content").toString(), mDemo->answersOf(sofia).first());
		QVERIFY(!state("visitorTyping").toBool());
	}

	// A conversation handed to a teammate gets their private note.
	void aTeammateTakesOver() {
		// Only the last delay is short, the one before a teammate's note, so no visitor activity
		// can add a message in between.
		startDemo({Never, Never, Never, 50});
		open(thread("Sofia Martins").value("id").toString());
		QTRY_VERIFY_WITH_TIMEOUT(!state("availability").toMap().isEmpty(), waitLimit(5000));
		mLiveChat->assign("1");
		// The new assignee and the end of the action are waited for separately, so the assignment
		// is complete before the note is looked for.
		QTRY_COMPARE_WITH_TIMEOUT(state("thread").toMap().value("assignee_id").toString(), "1", waitLimit(5000));
		QTRY_VERIFY_WITH_TIMEOUT(!state("actionBusy").toBool(), waitLimit(5000));
		// Looked up in the fake's messages under the open conversation's id; the poll after it
		// brings the note to the service.
		QTRY_VERIFY_WITH_TIMEOUT(mDemo->live()
		                             .messages.value(state("thread").toMap().value("id").toString())
		                             .last()
		                             .toObject()
		                             .value("private")
		                             .toBool(),
		                         waitLimit(5000));
		poll();
		QCOMPARE(lastMessage().value("private").toBool(), true);
		// The note comes from the teammate who took over, not from the user who assigned the
		// conversation.
		QCOMPARE(lastMessage().value("sender").toMap().value("name").toString(), "Maya Chen");
	}
};

ORVELLE_TEST(FakeDemoLiveChatTest)
#include "FakeDemoLiveChatTest.moc"
