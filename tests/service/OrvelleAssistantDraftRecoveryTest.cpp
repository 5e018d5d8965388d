/*
 * Moves a staged attachment draft between two conversations' keychain accounts and checks what is
 * left on both sides. A test normally builds a Recovery, stages a record with its file, calls
 * move() and then settle(), since the copy runs on the global thread pool and its report arrives
 * as a posted event. The assertions read three things the callbacks share: the in-memory keychain,
 * the log of writes and the temporary directory. The order they pin is the target's record first
 * and the source's removal last, so that a stop in between leaves a state which a repeat can
 * finish.
 */
#include "TestRegistry.h"

#include "service/OrvelleAssistantDraftRecovery.h"
#include "service/OrvelleSupervisorProtocol.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

namespace {
const QString Base = "https://app.tovik7.example/app/api/v2";
const QString Storage = "assistant-v1-" + QString(64, 'b');
const QString From = "11111111-1111-4111-8111-111111111111";
const QString To = "22222222-2222-4222-8222-222222222222";
const QString SourceId = "33333333-3333-4333-8333-333333333333";
const QString OtherId = "44444444-4444-4444-8444-444444444444";
// These keys must equal, character for character, the ones the move builds from the storage name
// and the conversation id. A mismatch would read as an empty source, which nothingToMove() shows
// to count as success.
const QString SourceAccount = Storage + "-transport-" + From;
const QString TargetAccount = Storage + "-transport-" + To;
const QByteArray Content = "the quarterly figures, as staged";

QByteArray bytesOf(const QJsonObject &object) {
	return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Size and hashes are computed from the given bytes, so the record matches its file unless a test
// stages other bytes. The MD5 list has one entry because the whole content is hashed as a single
// part, in Base64 where the SHA-256 is hex.
QJsonObject fileOf(const QByteArray &content, const QString &name = "figures.pdf") {
	return {{"name", name},
	        {"mime", "application/pdf"},
	        {"size", content.size()},
	        {"sha256", QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex())},
	        {"partMD5",
	         QJsonArray{QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Md5).toBase64())}}};
}

// The caption is there so that moves() can see it dropped on the way to the target.
QJsonObject draftOf(const QString &id, const QString &conversation, const QJsonObject &file = fileOf(Content)) {
	return {{"version", 1},
	        {"id", id},
	        {"conversationId", conversation},
	        {"origin", "app.tovik7.example"},
	        {"file", file},
	        {"caption", "see attached"}};
}

// A move over an in-memory keychain whose reads a test may hold back and whose writes to an
// account it may make fail.
struct Recovery {
	QTemporaryDir dir;
	QHash<QString, QByteArray> keychain;
	// A refused write is still logged in writes, but it leaves the keychain as it was.
	QSet<QString> failingWrites;
	// Accounts in the order they were written to, removals and refused attempts included.
	QStringList writes;
	bool readOk = true;
	bool holdReads = false;
	// A held read looks at readOk and the keychain when the test runs it, not when the move asked.
	QList<std::function<void()>> heldReads;
	bool alive = true;
	// Counted because moved alone could not tell a missing or a second answer from a proper one.
	int calls = 0;
	bool moved = false;

	// The file is named after the draft's id, so a moved draft with its new id lies beside the old
	// one in the same directory.
	QString copyPath(const QString &id) const {
		return QDir(dir.path()).filePath(id + ".media");
	}
	// The content goes only into the file while the record keeps its own size and hashes, so
	// passing other bytes stages a mismatch. The file is closed on return, before a move can read
	// it.
	void stage(const QJsonObject &draft, const QByteArray &content = Content) {
		keychain.insert(SourceAccount, bytesOf(draft));
		QFile copy(copyPath(draft.value("id").toString()));
		QVERIFY(copy.open(QIODevice::WriteOnly));
		copy.write(content);
	}
	void move() {
		OrvelleAssistantDraftRecovery::move(
		    Storage, QUrl(Base), dir.path(), From, To,
		    [this](const QString &key, std::function<void(bool, const QByteArray &)> done) {
			    // A locked keychain answers false, an absent account answers true with no bytes.
			    // The move has to tell the two apart: the first is a failure, the second means
			    // there is nothing to move.
			    auto read = [this, key, done] { done(readOk, readOk ? keychain.value(key) : QByteArray()); };
			    if (holdReads)
				    heldReads << read;
			    else
				    read();
		    },
		    [this](const QString &key, const QByteArray &data, std::function<void(bool)> done) {
			    writes << key;
			    const bool ok = !failingWrites.contains(key);
			    // Writing empty data stands for removal, so a cleared account is gone from the
			    // keychain instead of staying with an empty value.
			    if (ok && data.isEmpty()) keychain.remove(key);
			    if (ok && !data.isEmpty()) keychain.insert(key, data);
			    done(ok);
		    },
		    [this] { return alive; },
		    [this](bool value) {
			    ++calls;
			    moved = value;
		    });
	}
	// Runs the move to its end, the copy job and its report included.
	void settle() {
		// The pool is drained first and the posted events delivered after it. The other way round,
		// the copy's report could be posted too late to be seen.
		QVERIFY(QThreadPool::globalInstance()->waitForDone(30000));
		QCoreApplication::sendPostedEvents();
	}
	QJsonObject item(const QString &account) const {
		return QJsonDocument::fromJson(keychain.value(account)).object();
	}
};
} // namespace

// A staged attachment follows a deleted conversation into its replacement, safely repeated.
class OrvelleAssistantDraftRecoveryTest : public QObject {
	Q_OBJECT
private slots:
	void moves() {
		Recovery recovery;
		const QJsonObject source = draftOf(SourceId, From);
		recovery.stage(source);
		recovery.move();
		recovery.settle();
		QCOMPARE(recovery.calls, 1);
		QVERIFY(recovery.moved);
		// Were the source emptied first, a move stopped between the two writes would lose the
		// draft.
		QCOMPARE(recovery.writes, (QStringList{TargetAccount, SourceAccount}));
		QVERIFY(!recovery.keychain.contains(SourceAccount));
		QVERIFY(!QFile::exists(recovery.copyPath(SourceId)));

		QJsonObject target = recovery.item(TargetAccount);
		const QString id = target.value("id").toString();
		QVERIFY(OrvelleSupervisorProtocol::uuid(id));
		QCOMPARE(id, id.toLower());
		QVERIFY(id != SourceId);
		QCOMPARE(target.value("conversationId"), To);
		QVERIFY(!target.contains("caption"));
		// The whole record is compared, so a change to any field besides the id, the conversation
		// and the caption, such as the file's hashes, fails too.
		QJsonObject expected = source;
		expected.remove("caption");
		expected.insert("conversationId", To);
		expected.insert("id", id);
		QCOMPARE(target, expected);

		QFile copy(recovery.copyPath(id));
		QVERIFY(copy.open(QIODevice::ReadOnly));
		QCOMPARE(copy.readAll(), Content);
		// Qt may report the current user's rights beside the owner's. With those masked out,
		// exactly owner read and write must remain, so a single group or other bit fails the
		// comparison.
		QCOMPARE(copy.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
		         QFileDevice::ReadOwner | QFileDevice::WriteOwner);
	}

	// The answer comes within move() itself, as no copy is needed, so there is no settle() here.
	void nothingToMove() {
		Recovery recovery;
		recovery.move();
		QCOMPARE(recovery.calls, 1);
		QVERIFY(recovery.moved);
		QVERIFY(recovery.writes.isEmpty());
	}

	// Whatever stops a move leaves the source draft and its copy as they were.
	void refused_data() {
		QTest::addColumn<QString>("situation");
		QTest::newRow("another file in the target") << "another file";
		QTest::newRow("the target's record refused") << "invalid target";
		QTest::newRow("the source of another conversation") << "foreign source";
		QTest::newRow("a copy changed, same size") << "changed copy";
		QTest::newRow("a copy missing") << "missing copy";
		QTest::newRow("the keychain locked") << "locked";
		QTest::newRow("the target not written") << "target write";
	}
	void refused() {
		QFETCH(QString, situation);
		Recovery recovery;
		QJsonObject source = draftOf(SourceId, From);
		if (situation == u"foreign source") source.insert("conversationId", To);
		QByteArray content = Content;
		// One letter changes case and the length stays the same, so a size check would pass and
		// only the hashes give the change away.
		if (situation == u"changed copy") content.replace("quarterly", "Quarterly");
		recovery.stage(source, content);
		if (situation == u"missing copy") QFile::remove(recovery.copyPath(SourceId));
		if (situation == u"another file")
			recovery.keychain.insert(TargetAccount, bytesOf(draftOf(OtherId, To, fileOf("other", "other.pdf"))));
		if (situation == u"invalid target") recovery.keychain.insert(TargetAccount, "not a record");
		if (situation == u"locked") recovery.readOk = false;
		if (situation == u"target write") recovery.failingWrites << TargetAccount;
		// Taken after the situation is set up, so it covers a target record that was already there
		// as well as the source.
		const QHash<QString, QByteArray> before = recovery.keychain;
		recovery.move();
		recovery.settle();
		QCOMPARE(recovery.calls, 1);
		QVERIFY(!recovery.moved);
		QCOMPARE(recovery.keychain, before);
		// The log would also show a removal that was tried and then undone, which the comparison
		// of the keychain cannot.
		QCOMPARE(recovery.writes.contains(SourceAccount), false);
		if (situation != u"missing copy") {
			QFile copy(recovery.copyPath(SourceId));
			QVERIFY(copy.open(QIODevice::ReadOnly));
			QCOMPARE(copy.readAll(), content);
		}
	}

	// A move that stopped after the target's record was written ends at the next call, under the
	// identity it had already given the draft.
	void interrupted() {
		Recovery recovery;
		recovery.stage(draftOf(SourceId, From));
		// Only the source's removal fails, so the first run gets as far as the target's record and
		// the new file, and both files exist afterwards.
		recovery.failingWrites << SourceAccount;
		recovery.move();
		recovery.settle();
		QVERIFY(!recovery.moved);
		const QJsonObject target = recovery.item(TargetAccount);
		const QString id = target.value("id").toString();
		QVERIFY(QFile::exists(recovery.copyPath(id)));
		QVERIFY(QFile::exists(recovery.copyPath(SourceId)));
		QVERIFY(recovery.keychain.contains(SourceAccount));

		recovery.failingWrites.clear();
		recovery.move();
		recovery.settle();
		QCOMPARE(recovery.calls, 2);
		QVERIFY(recovery.moved);
		// The record is the same down to the id. A fresh id on the second run would leave the
		// first run's file without a record.
		QCOMPARE(recovery.item(TargetAccount), target);
		QVERIFY(!recovery.keychain.contains(SourceAccount));
		QVERIFY(!QFile::exists(recovery.copyPath(SourceId)));
		QVERIFY(QFile::exists(recovery.copyPath(id)));
	}

	// A caller that went away is never answered, before the keychain answers or after the copy.
	void stopped() {
		Recovery recovery;
		recovery.stage(draftOf(SourceId, From));
		recovery.holdReads = true;
		recovery.move();
		// The caller goes away while the read is still held, so the answer below reaches a move
		// that must stop without a write.
		recovery.alive = false;
		recovery.heldReads.takeFirst()();
		recovery.settle();
		QCOMPARE(recovery.calls, 0);
		QVERIFY(recovery.writes.isEmpty());

		recovery.alive = true;
		recovery.holdReads = false;
		// Reads now answer at once, so move() returns with the copy handed to the pool. Its report
		// waits for settle(), by which time the caller is gone.
		recovery.move();
		recovery.alive = false; // the copy job runs meanwhile
		recovery.settle();
		QCOMPARE(recovery.calls, 0);
		QVERIFY(recovery.writes.isEmpty());
		QVERIFY(recovery.keychain.contains(SourceAccount));
	}
};

ORVELLE_TEST(OrvelleAssistantDraftRecoveryTest)
#include "OrvelleAssistantDraftRecoveryTest.moc"
