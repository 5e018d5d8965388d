#include "SupervisorFixture.h"
#include "TestRegistry.h"

#include "service/OrvelleSupervisorTransfer.h"

#include "WaitLimit.h"
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>

using namespace orvelle::test;

namespace {
const char Moved[] = "Your unsent messages are saved in this new chat. Use Retry unsent in the chat menu when ready.";
const QByteArray Content = "the quarterly figures, as staged";

QString id(int n) {
	return SupervisorFixture::uuidOf(n);
}

// A staged attachment's draft record in the conversation.
QJsonObject draftOf(const QString &draftId, const QString &conversation, bool caption = true) {
	const QJsonObject file{
	    {"name", "figures.pdf"},
	    {"mime", "application/pdf"},
	    {"size", Content.size()},
	    {"sha256", QString::fromLatin1(QCryptographicHash::hash(Content, QCryptographicHash::Sha256).toHex())},
	    {"partMD5",
	     QJsonArray{QString::fromLatin1(QCryptographicHash::hash(Content, QCryptographicHash::Md5).toBase64())}}};
	QJsonObject draft{{"version", 1},
	                  {"id", draftId},
	                  {"conversationId", conversation},
	                  {"origin", "app.tovik7.example"},
	                  {"file", file}};
	if (caption) draft.insert("caption", "see attached");
	return draft;
}
} // namespace

// Conversations against the fake service: opening, starting and deleting them, bulk actions, and
// the recovery that carries the user's unsent work to a new conversation when the open one is
// gone.
class OrvelleSupervisorConversationsTest : public QObject {
	Q_OBJECT
	SupervisorFixture f;

	QStringList listed() const {
		QStringList ids;
		for (const QVariant &item : f.supervisor()->getConversations())
			ids << item.toMap().value("id").toString();
		return ids;
	}
	QString folder() const {
		return QDir(f.supervisor()->getMediaFolder()).filePath(f.stateKey());
	}
	// Stages an attachment in the conversation: its draft record and its private copy.
	void stage(const QString &draftId, const QString &conversation, bool caption = true) {
		f.keychain->setItem(f.stateKey() + "-transport-" + conversation,
		                    QJsonDocument(draftOf(draftId, conversation, caption)).toJson(QJsonDocument::Compact));
		QVERIFY(QDir().mkpath(folder()));
		QFile copy(QDir(folder()).filePath(draftId + ".media"));
		QVERIFY(copy.open(QIODevice::WriteOnly));
		copy.write(Content);
	}
	int deletes() const {
		int n = 0;
		for (const QJsonObject &body : f.assistant->bodies("history"))
			n += body.value("action") == QJsonValue("delete");
		return n;
	}
	void listConversations(int count) {
		for (int i = 1; i <= count; ++i) {
			f.assistant->conversations.append(
			    {{"id", id(i)}, {"title", QString("Chat %1").arg(i)}, {"channel", "text"}, {"updatedAt", ""}});
			f.assistant->messages.insert(id(i), {SupervisorFixture::message(id(100 + i), "assistant", "hi", i)});
		}
	}

private slots:
	void init() {
		f.start();
	}
	void cleanup() {
		f.stop();
	}

	void openConversation() {
		listConversations(2);
		f.openOn(id(1), f.assistant->messages.value(id(1)));
		f.supervisor()->setDraft("unsent in one");
		const int reads = f.count("history");

		// The open one, and one known deleted, change nothing and say nothing.
		f.supervisor()->rememberDeleted(id(3));
		f.supervisor()->openConversation(id(1));
		f.supervisor()->openConversation(id(3).toUpper());
		QCOMPARE(f.count("history"), reads);
		QCOMPARE(f.supervisor()->getError(), "");

		f.supervisor()->openConversation(id(2));
		QTRY_COMPARE_WITH_TIMEOUT(f.supervisor()->getConversationId(), id(2), waitLimit(5000));
		QCOMPARE(f.rows().size(), 1);
		QCOMPARE(f.rows().first().value("id"), id(102));
		QCOMPARE(f.supervisor()->getDraft(), "");
		f.supervisor()->openConversation(id(1));
		QTRY_COMPARE_WITH_TIMEOUT(f.supervisor()->getConversationId(), id(1), waitLimit(5000));
		QCOMPARE(f.supervisor()->getDraft(), "unsent in one");
	}

	// What holds the open conversation is what the refusal to leave it names, and the offer of a
	// new conversation follows exactly what newConversation does. A reply the service is still
	// producing holds nothing, nor does a read on its way: the new conversation drops it.
	void leavingIsHeld_data() {
		QTest::addColumn<QString>("cause");
		QTest::addColumn<QString>("refusal"); // empty: nothing holds the conversation
		const QString unsent = "A message in this conversation is not sent yet. Change conversations once it is sent.";
		QTest::newRow("a message in flight") << "in flight" << unsent;
		QTest::newRow("messages queued") << "queued" << unsent;
		QTest::newRow("an operation under way")
		    << "operation"
		    << "An operation is under way in this conversation. Change conversations once it is done.";
		QTest::newRow("the service replying") << "replying"
		                                      << "";
		QTest::newRow("a read on its way") << "reading"
		                                   << "";
	}
	void leavingIsHeld() {
		QFETCH(QString, cause);
		QFETCH(QString, refusal);
		listConversations(2);
		if (cause == u"replying") {
			f.assistant->capabilities.insert("replyStatus", true);
			f.assistant->waiting.insert(id(1));
		}
		f.openOn(id(1), f.assistant->messages.value(id(1)));
		if (cause == u"in flight") {
			f.server->hold("POST", f.path("chat"));
			f.send("on its way");
			QTRY_COMPARE_WITH_TIMEOUT(f.server->heldCount(), 1, waitLimit(5000));
		} else if (cause == u"queued") {
			f.assistant->chatStatus = 409;
			f.assistant->chatError = "dadiziz_avera_busy";
			f.send("waiting");
			QTRY_VERIFY_WITH_TIMEOUT(f.supervisor()->property("outboxPaused").toBool(), waitLimit(5000));
		} else if (cause == u"operation") {
			f.assistant->heldDeletes.insert(id(2));
			f.supervisor()->deleteConversation(id(2));
			QTRY_COMPARE_WITH_TIMEOUT(f.server->heldCount(), 1, waitLimit(5000));
		} else if (cause == u"replying") {
			QTRY_VERIFY_WITH_TIMEOUT(f.supervisor()->transfer()->property("replyStatus").toBool(), waitLimit(5000));
			f.supervisor()->refresh();
			QTRY_COMPARE_WITH_TIMEOUT(f.supervisor()->getWorkPhase(), "thinking", waitLimit(5000));
			f.settle();
		} else {
			f.server->hold("POST", f.path("history"));
			f.supervisor()->refresh();
			QTRY_COMPARE_WITH_TIMEOUT(f.server->heldCount(), 1, waitLimit(5000));
		}
		const auto release = qScopeGuard([this] { f.server->release(); });
		const bool held = !refusal.isEmpty();
		QCOMPARE(f.supervisor()->property("canStartConversation").toBool(), !held);
		const int reads = f.count("history");
		if (held) {
			f.supervisor()->openConversation(id(2));
			QCOMPARE(f.supervisor()->getError(), refusal);
			QCOMPARE(f.count("history"), reads);
			f.supervisor()->newConversation();
			QCOMPARE(f.supervisor()->getConversationId(), id(1));
			QCOMPARE(f.supervisor()->getError(), refusal);
			return;
		}
		f.supervisor()->newConversation();
		const QString fresh = f.supervisor()->getConversationId();
		QVERIFY(fresh != id(1));
		QVERIFY(f.rows().isEmpty());
		QCOMPARE(f.supervisor()->getError(), "");
		// What was on its way stays with the conversation left, and reading goes on.
		f.server->release();
		f.supervisor()->refresh();
		QTRY_VERIFY_WITH_TIMEOUT(f.count("history") > reads, waitLimit(5000));
		f.settle();
		QCOMPARE(f.supervisor()->getConversationId(), fresh);
		QVERIFY(f.rows().isEmpty());
	}

	// Queued messages keep the conversation from being deleted too.
	void deleteWhileQueued() {
		listConversations(2);
		f.openOn(id(1), f.assistant->messages.value(id(1)));
		f.assistant->chatStatus = 409;
		f.assistant->chatError = "dadiziz_avera_busy";
		f.send("waiting");
		QTRY_VERIFY_WITH_TIMEOUT(f.supervisor()->property("outboxPaused").toBool(), waitLimit(5000));
		const int requests = f.count("history");
		f.supervisor()->deleteConversation(id(1));
		QCOMPARE(f.supervisor()->getConversationId(), id(1));
		QCOMPARE(f.count("history"), requests);
	}

	// A reply the service is still producing holds no one in its conversation: the service keeps
	// it, so another conversation opens and a new one starts, and the answer is there on return.
	void leaveWhileTheServiceReplies() {
		listConversations(2);
		f.assistant->capabilities.insert("replyStatus", true);
		f.assistant->waiting.insert(id(1));
		f.openOn(id(1), f.assistant->messages.value(id(1)));
		QTRY_VERIFY_WITH_TIMEOUT(f.supervisor()->transfer()->property("replyStatus").toBool(), waitLimit(5000));
		f.supervisor()->refresh();
		QTRY_COMPARE_WITH_TIMEOUT(f.supervisor()->getWorkPhase(), "thinking", waitLimit(5000));
		QVERIFY(f.supervisor()->pending());

		f.supervisor()->openConversation(id(2));
		QTRY_COMPARE_WITH_TIMEOUT(f.supervisor()->getConversationId(), id(2), waitLimit(5000));
		QCOMPARE(f.rows().size(), 1);
		QCOMPARE(f.rows().first().value("id"), id(102));
		QCOMPARE(f.supervisor()->getError(), "");

		f.supervisor()->openConversation(id(1));
		QTRY_COMPARE_WITH_TIMEOUT(f.supervisor()->getConversationId(), id(1), waitLimit(5000));
		QTRY_VERIFY_WITH_TIMEOUT(f.supervisor()->pending(), waitLimit(5000));
		f.settle();
		f.supervisor()->newConversation();
		QVERIFY(f.supervisor()->getConversationId() != id(1));
		QVERIFY(f.rows().isEmpty());
		QCOMPARE(f.supervisor()->getError(), "");

		f.assistant->answerWaiting(id(1), "Call Omar back first.");
		f.supervisor()->openConversation(id(1));
		QTRY_COMPARE_WITH_TIMEOUT(f.supervisor()->getConversationId(), id(1), waitLimit(5000));
		QCOMPARE(f.rows().last().value("text"), "Call Omar back first.");
	}

	// The refusal to leave a conversation whose message is still unconfirmed goes once the reply
	// comes, and the way out is open again.
	void holdEndsWithTheReply() {
		listConversations(2);
		f.openOn(id(1), f.assistant->messages.value(id(1)));
		f.assistant->chatStatus = 500;
		f.send("who called?");
		QTRY_VERIFY_WITH_TIMEOUT(!f.supervisor()->getInFlight().isEmpty() && !f.supervisor()->isBusy(),
		                         waitLimit(5000));
		f.supervisor()->openConversation(id(2));
		QCOMPARE(f.supervisor()->getError(),
		         "A message in this conversation is not sent yet. Change conversations once it is sent.");
		QCOMPARE(f.supervisor()->getConversationId(), id(1));

		f.supervisor()->refresh(); // the service confirms the message with its reply
		QTRY_VERIFY_WITH_TIMEOUT(f.supervisor()->getInFlight().isEmpty(), waitLimit(5000));
		QCOMPARE(f.rows().last().value("text"), "Reply to: who called?");
		QCOMPARE(f.supervisor()->getError(), "");
		f.settle();
		f.supervisor()->openConversation(id(2));
		QTRY_COMPARE_WITH_TIMEOUT(f.supervisor()->getConversationId(), id(2), waitLimit(5000));
	}

	// A new conversation exists only here until its first message.
	void newConversation() {
		listConversations(1);
		f.openOn(id(1), f.assistant->messages.value(id(1)));
		const int requests = f.count("history");
		f.supervisor()->newConversation();
		const QString fresh = f.supervisor()->getConversationId();
		QVERIFY(fresh != id(1));
		QVERIFY(f.rows().isEmpty());
		QVERIFY(f.supervisor()->property("conversationReady").toBool());
		QCOMPARE(f.count("history"), requests);
		QCOMPARE(listed(), QStringList{id(1)});
		f.send("first words");
		QTRY_VERIFY_WITH_TIMEOUT(!f.supervisor()->pending(), waitLimit(5000));
		QCOMPARE(f.assistant->bodies("chat").first().value("conversationId"), fresh);
		QTRY_COMPARE_WITH_TIMEOUT(listed(), (QStringList{fresh, id(1)}),
		                          waitLimit(5000)); // listed once the service knows it
	}

	void deleteAnother() {
		listConversations(3);
		f.openOn(id(1), f.assistant->messages.value(id(1)));
		f.supervisor()->history("Chat", "text");
		QTRY_COMPARE_WITH_TIMEOUT(listed().size(), 3, waitLimit(5000));
		f.assistant->unread = {{id(2), {id(900)}}};
		f.supervisor()->deleteConversation(id(2));
		QVERIFY(f.supervisor()->isBusy());
		QTRY_VERIFY_WITH_TIMEOUT(!f.supervisor()->isBusy(), waitLimit(5000));
		QCOMPARE(f.supervisor()->getConversationId(), id(1));
		QVERIFY(f.supervisor()->getDeletedConversations().contains(id(2)));
		QCOMPARE(deletes(), 1);
		// The list restarts unfiltered.
		QTRY_VERIFY_WITH_TIMEOUT(!f.supervisor()->property("historyBusy").toBool(), waitLimit(5000));
		const QJsonObject list = f.assistant->bodies("history").last();
		QCOMPARE(list, (QJsonObject{{"action", "list"}, {"query", ""}, {"channel", "all"}}));
		QCOMPARE(listed(), (QStringList{id(1), id(3)}));
		QTRY_COMPARE_WITH_TIMEOUT(f.assistant->notificationBodies().last(), (QJsonObject{{"action", "status"}}),
		                          waitLimit(5000));

		// A reply that names another id does not count.
		f.server->once("POST", f.path("history"), FakeReply::envelope(QJsonObject{{"deleted", true}, {"id", id(9)}}));
		f.supervisor()->deleteConversation(id(3));
		QTRY_COMPARE_WITH_TIMEOUT(f.supervisor()->getError(), "Deletion was not confirmed. Try again.",
		                          waitLimit(5000));
		QVERIFY(!f.supervisor()->getDeletedConversations().contains(id(3)));
		QVERIFY(listed().contains(id(3)));
	}

	// The open conversation deleted on the service, by a read or by a send: the draft, the
	// attachment, the message in flight and the queue go to a new conversation, paused, and reach
	// the service from there once each.
	void recovery_data() {
		QTest::addColumn<bool>("bySend");
		QTest::newRow("found by a read") << false;
		QTest::newRow("found by a send") << true;
	}
	void recovery() {
		QFETCH(bool, bySend);
		const QString from = id(1);
		const QString draftId = id(50);
		f.openOn(from, {SupervisorFixture::message(id(101), "assistant", "earlier", 1)});
		if (bySend) {
			f.assistant->deletedConversations.insert(from);
			f.send("in flight");
		} else {
			f.assistant->chatStatus = 500;
			f.send("in flight");
			QTRY_VERIFY_WITH_TIMEOUT(!f.supervisor()->getInFlight().isEmpty() && !f.supervisor()->isBusy(),
			                         waitLimit(5000));
			f.send("queued");
			QTRY_COMPARE_WITH_TIMEOUT(f.supervisor()->getOutbox().size(), 1, waitLimit(5000));
			f.supervisor()->setDraft("half typed");
			stage(draftId, from);
			f.assistant->deletedConversations.insert(from);
			f.supervisor()->refresh();
		}
		QTRY_VERIFY_WITH_TIMEOUT(f.supervisor()->getConversationId() != from, waitLimit(5000));
		f.settle();
		const QString to = f.supervisor()->getConversationId();
		QCOMPARE(f.supervisor()->getError(), QString(Moved));
		QVERIFY(f.supervisor()->property("outboxPaused").toBool());
		QVERIFY(f.supervisor()->getInFlight().isEmpty());
		const QStringList moved = bySend ? QStringList{"in flight"} : QStringList{"in flight", "queued"};
		QCOMPARE(f.outbox(), moved);
		for (const QJsonValue &entry : f.supervisor()->getOutbox())
			QCOMPARE(entry.toObject().value("conversationId").toString(), to);
		QCOMPARE(f.supervisor()->getDraft(), bySend ? QString() : QString("half typed"));
		QVERIFY(f.supervisor()->getDeletedConversations().contains(from));
		QVERIFY(f.supervisor()->getRecoveryRecord().isEmpty());
		QVERIFY(f.saved().value("recovery").toObject().isEmpty());
		if (!bySend) {
			// The attachment went along, under a new identity.
			QVERIFY(!f.keychain->hasItem(f.stateKey() + "-transport-" + from));
			const QJsonObject draft =
			    QJsonDocument::fromJson(f.keychain->item(f.stateKey() + "-transport-" + to)).object();
			QCOMPARE(draft.value("conversationId").toString(), to);
			QVERIFY(draft.value("id").toString() != draftId);
			QCOMPARE(draft.value("file"), draftOf(draftId, from).value("file"));
			QVERIFY(!QFile::exists(QDir(folder()).filePath(draftId + ".media")));
		}

		// Retry unsent sends each moved message once, into the new conversation.
		const int chats = f.count("chat");
		f.assistant->chatStatus = 200;
		f.supervisor()->retryQueuedMessages();
		QTRY_VERIFY_WITH_TIMEOUT(!f.supervisor()->pending(), waitLimit(5000));
		QCOMPARE(f.count("chat"), chats + int(moved.size()));
		QStringList stored;
		for (const QJsonValue &message : f.assistant->messages.value(to))
			if (message.toObject().value("role") == QJsonValue("user"))
				stored << message.toObject().value("parts").toArray().first().toObject().value("text").toString();
		QCOMPARE(stored, moved);
	}

	// A recovery whose last save fails is resumed later towards the same new conversation.
	void recoveryResumes() {
		f.openOn(id(1), {SupervisorFixture::message(id(101), "assistant", "earlier", 1)});
		f.assistant->deletedConversations.insert(id(1));
		f.stateWrites->store(1); // the recovery's first save, not its second
		f.supervisor()->refresh();
		QTRY_VERIFY_WITH_TIMEOUT(!f.supervisor()->getRecoveryRecord().isEmpty() && !f.supervisor()->isBusy(),
		                         waitLimit(5000));
		const QString to = f.supervisor()->getRecoveryRecord().value("to").toString();
		QCOMPARE(f.supervisor()->getError(), "Assistant could not save securely. Your draft has been kept.");
		QVERIFY(f.supervisor()->property("conversationUnavailable").toBool());

		f.stateWrites->store(-1);
		f.supervisor()->refresh();
		QTRY_VERIFY_WITH_TIMEOUT(f.supervisor()->getRecoveryRecord().isEmpty(), waitLimit(5000));
		f.settle();
		QCOMPARE(f.supervisor()->getConversationId(), to);
		QVERIFY(!f.supervisor()->property("conversationUnavailable").toBool());
		QCOMPARE(f.saved().value("conversationId").toString(), to);
	}

	// A recovery left pending at the last run is finished at the start; the message that was then
	// in flight goes with the messages it already carried instead of being dropped.
	void pendingRecoveryAtStart() {
		const QString from = id(1);
		const QString to = id(2);
		const QJsonObject carried = SupervisorFixture::entry(from, 1, "carried");
		const QJsonObject inFlight = SupervisorFixture::entry(from, 2, "in flight");
		f.save(SupervisorFixture::record(
		    from, {{"deleted", QJsonArray{from}},
		           {"recovery", QJsonObject{{"from", from}, {"to", to}, {"outbox", QJsonArray{carried}}}},
		           {"pending", inFlight}}));
		f.open();
		QCOMPARE(f.supervisor()->getConversationId(), to);
		QCOMPARE(f.outbox(), (QStringList{"carried", "in flight"}));
		QVERIFY(f.supervisor()->property("outboxPaused").toBool());
		QCOMPARE(f.supervisor()->getError(), QString(Moved));
		QCOMPARE(f.saved().value("outbox").toArray().size(), 2);
		QCOMPARE(f.count("chat"), 0);
	}

	// Six deleted four at a time: a failure starts nothing more, and what failed or never started
	// remains selected.
	void bulkDelete() {
		listConversations(6);
		f.openOn(id(7), {});
		OrvelleConversationBatch *batch =
		    qobject_cast<OrvelleConversationBatch *>(f.supervisor()->property("conversationBatch").value<QObject *>());
		QSignalSpy finished(batch, &OrvelleConversationBatch::finished);
		f.assistant->refusedDeletes = {id(1)};
		f.assistant->heldDeletes = {id(2), id(3), id(4)};
		QVariantList ids;
		for (int i = 1; i <= 6; ++i)
			ids << id(i);
		f.supervisor()->conversationAction(ids, "delete");
		QVERIFY(batch->state().value("busy").toBool());
		QTRY_COMPARE_WITH_TIMEOUT(f.server->heldCount(), 3, waitLimit(5000));
		QTRY_COMPARE_WITH_TIMEOUT(batch->state().value("error").toString(), "Deletion was not confirmed. Try again.",
		                          waitLimit(5000));
		f.server->release();
		QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, waitLimit(5000));
		QCOMPARE(deletes(), 4);
		QCOMPARE(finished.first().at(1).toList().size(), 3);
		QCOMPARE(finished.first().at(2).toList(), (QVariantList{id(1), id(5), id(6)}));
		for (int i = 2; i <= 4; ++i)
			QVERIFY(f.supervisor()->getDeletedConversations().contains(id(i)));
		QCOMPARE(f.supervisor()->getConversationId(), id(7));
		QVERIFY(!f.supervisor()->isBusy());
		// The list restarts and the unread counts are asked again.
		QTRY_COMPARE_WITH_TIMEOUT(f.assistant->notificationBodies().last(), (QJsonObject{{"action", "status"}}),
		                          waitLimit(5000));
	}

	// Marking a selection read asks for the unread snapshot first and reads through it.
	void bulkRead() {
		listConversations(2);
		f.openOn(id(7), {});
		f.assistant->unread = {{id(1), {id(900), id(901)}}, {id(2), {id(902)}}};
		f.assistant->readThrough = "1234";
		OrvelleConversationBatch *batch =
		    qobject_cast<OrvelleConversationBatch *>(f.supervisor()->property("conversationBatch").value<QObject *>());
		QSignalSpy finished(batch, &OrvelleConversationBatch::finished);
		f.supervisor()->conversationAction({id(1), id(2)}, "read");
		QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, waitLimit(5000));
		QCOMPARE(finished.first().at(2).toList(), QVariantList());
		QList<QJsonObject> reads;
		for (const QJsonObject &body : f.assistant->notificationBodies())
			if (body.value("action") == QJsonValue("read_conversations")) reads << body;
		QCOMPARE(reads.size(), 2);
		QCOMPARE(reads.first(),
		         (QJsonObject{
		             {"action", "read_conversations"}, {"conversationIds", QJsonArray{id(1)}}, {"through", "1234"}}));
		// The finished batch asks the unread counts again: that request reaches the service after
		// the last read, and until it is in, it is the next one on the path, not the snapshot below.
		QTRY_COMPARE_WITH_TIMEOUT(f.assistant->notificationBodies().last(), (QJsonObject{{"action", "status"}}),
		                          waitLimit(5000));
		QTRY_COMPARE_WITH_TIMEOUT(f.supervisor()->getUnread(), 0, waitLimit(5000));

		// A snapshot that arrives after the batch was abandoned asks nothing further.
		const int asked = int(f.assistant->notificationBodies().size());
		f.server->hold("POST", f.path("notifications"));
		f.supervisor()->conversationAction({id(1)}, "read");
		QTRY_COMPARE_WITH_TIMEOUT(f.server->heldCount(), 1, waitLimit(5000));
		// The one held is the new batch's snapshot: the only request since.
		QCOMPARE(f.assistant->notificationBodies().mid(asked), (QList<QJsonObject>{QJsonObject{{"action", "status"}}}));
		batch->reset();
		f.server->release();
		QTest::qWait(100);
		int after = 0;
		for (const QJsonObject &body : f.assistant->notificationBodies())
			after += body.value("action") == QJsonValue("read_conversations");
		QCOMPARE(after, 2);
	}

	// The remembered deleted ids stay at 256, never losing the open conversation's, nor the one
	// just deleted (whose loss listed it again).
	void deletedBound() {
		f.open();
		const QString open = f.supervisor()->getConversationId();
		f.supervisor()->rememberDeleted(open.toUpper());
		for (int i = 1; i <= 3000; ++i) {
			f.supervisor()->rememberDeleted(id(1000 + i));
			QVERIFY2(f.supervisor()->getDeletedConversations().contains(id(1000 + i)), qPrintable(id(1000 + i)));
		}
		QCOMPARE(f.supervisor()->getDeletedConversations().size(), 256);
		QVERIFY(f.supervisor()->getDeletedConversations().contains(open));
	}

	// A full list of deleted conversations forgets the deletions made longest ago: a batch's
	// conversations are not listed again while the service still lists them, and the order
	// survives a restart.
	void deletedForgetsTheOldestFirst() {
		const auto list = [this](int from, int to) {
			f.assistant->conversations.clear();
			for (int i = from; i <= to; ++i)
				f.assistant->conversations.append(
				    {{"id", id(i)}, {"title", QString("Chat %1").arg(i)}, {"channel", "text"}, {"updatedAt", ""}});
			f.supervisor()->history();
			f.settle();
		};
		const auto ids = [](int from, int to) {
			QStringList list;
			for (int i = from; i <= to; ++i)
				list << id(i);
			return list;
		};
		f.open();
		for (int i = 1001; i <= 1300; ++i)
			f.supervisor()->rememberDeleted(id(i));
		f.supervisor()->persist();
		list(1040, 1050);
		QCOMPARE(listed(), ids(1040, 1044));
		list(1290, 1300);
		QCOMPARE(listed(), QStringList());

		QTRY_COMPARE_WITH_TIMEOUT(f.saved().value("deleted").toArray().size(), 256, waitLimit(5000));
		f.makeService();
		f.open();
		f.supervisor()->rememberDeleted(id(1301));
		list(1040, 1050);
		QCOMPARE(listed(), ids(1040, 1045));
	}

	// A file is staged: the text goes with it as its caption, not as a message.
	void sendWithAFile() {
		const QString conversation = id(1);
		stage(id(50), conversation, false);
		f.openOn(conversation, {});
		QTRY_VERIFY_WITH_TIMEOUT(f.supervisor()->transfer()->isSelected(), waitLimit(5000));
		f.send("  about these figures  ");
		QTRY_VERIFY_WITH_TIMEOUT(!f.assistant->transportBodies("start").isEmpty(), waitLimit(5000));
		QCOMPARE(QJsonDocument::fromJson(f.keychain->item(f.stateKey() + "-transport-" + conversation))
		             .object()
		             .value("caption")
		             .toString(),
		         "about these figures");
		QCOMPARE(f.count("chat"), 0);
		QVERIFY(f.supervisor()->getOutbox().isEmpty());
		QCOMPARE(f.supervisor()->getDraft(), "  about these figures  ");
	}
};

ORVELLE_TEST(OrvelleSupervisorConversationsTest)
#include "OrvelleSupervisorConversationsTest.moc"
