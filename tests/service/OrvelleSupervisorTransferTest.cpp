/*
 * Drives an OrvelleSupervisorTransfer through its public calls with its service and keychain
 * replaced by test doubles, and checks what it sends, saves and reports. Harness records outgoing
 * requests instead of sending them, and a test replies to the oldest one with answer(), so that
 * the test decides when the upload moves on. Binding starts with a capabilities request; its
 * answer leads to the keychain read, which settles whether the transfer is enabled and whether a
 * draft is restored. Keychain contents, switches such as readOk and files on disk must therefore
 * be set before the step that uses them. The table-driven tests take their rows from the matching
 * _data() slot.
 */
#include "ReceivedFileNames.h"
#include "SanitizerSlowdown.h"
#include "TestRegistry.h"

#include "service/OrvelleSupervisorTransfer.h"

#include "WaitLimit.h"
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

using orvelle::test::waitLimit;

namespace {
const QString Base = "https://app.tovik7.example/app/api/v2";
// The host of Base. A draft made while bound to Base must carry this value, and one with another
// host is refused.
const QString Origin = "app.tovik7.example";
const QString Conversation = "6e1c1a2b-3c4d-4e5f-8a6b-7c8d9e0f1a2b";
// Serves as the id of the saved draft, and also as a well-formed id that is wrong elsewhere: the
// other conversation in binding() and validDraftFor_data(), the other upload in uploadSteps().
const QString Upload = "0f8fad5b-d9cb-469f-a165-70867728950e";
// Must stay below Conversation: objects at namespace scope in one source file are initialised in
// the order they are written, and this one reads the other.
const QString Key = "assistant-v1-" + QString(64, 'a') + "-transport-" + Conversation;
const QString Md5 = "1B2M2Y8AsgTpgAmY7PhCfg==";
// These texts are compared word for word with getError(), so a change of wording in the transfer
// has to be made here too.
const char Recovery[] = "The saved file needs recovery. It has not been uploaded again.";
const char ReadableFile[] = "Choose a readable file of up to 500 MB. The original file was not changed.";
const char WrongType[] = "Choose an image, video, document, MP3 or WAV supported by this server.";
const char NotRemoved[] = "Removal was not confirmed. Try again.";
const char NotSaved[] = "The file request could not be saved securely.";

// A reply the transfer accepts, which a row then spoils in one place through change. The number 7
// among the types shows that an entry that is not a string does not make the whole list invalid.
// PNG and GIF are missing on purpose, as types() relies on their absence.
QJsonObject capabilitiesReply(const std::function<void(QJsonObject &)> &change = {}) {
	QJsonObject reply{
	    {"version", 1},        {"enabled", true},
	    {"mode", "transport"}, {"maxBytes", 500000000},
	    {"partSize", 8388608}, {"types", QJsonArray{"image/jpeg", "image/heic", "application/pdf", "audio/wav", 7}},
	    {"replyStatus", true}, {"textWithAttachment", true}};
	if (change) change(reply);
	return reply;
}

// A draft of a 20000000-byte PDF (three parts), changed as given.
QJsonObject record(const std::function<void(QJsonObject &record, QJsonObject &file)> &change = {}) {
	// Three digests belong to this size: two full parts of 8388608 bytes make 16777216, and the
	// third holds the remaining 3222784.
	QJsonObject file{{"name", "report.pdf"},
	                 {"mime", "application/pdf"},
	                 {"size", 20000000},
	                 {"sha256", QString(64, 'a')},
	                 {"partMD5", QJsonArray{Md5, Md5, Md5}}};
	QJsonObject draft{{"version", 1}, {"id", Upload}, {"conversationId", Conversation}, {"origin", Origin}};
	// Runs before the file object goes into the draft. An edit through the second argument
	// therefore arrives in the result, while a "file" set through the first would be overwritten
	// by the insert below.
	if (change) change(draft, file);
	draft.insert("file", file);
	return draft;
}

QByteArray bytesOf(const QJsonObject &object) {
	return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The digests a draft must carry, computed here on their own.
struct Digests {
	QString sha256;
	QStringList parts;
};
// Reads the file in the part size of the service and feeds the same bytes to both hashes. For
// 8388609 bytes the first part takes 8388608 and the second takes 1, which gives two MD5 values
// and one SHA-256 over everything. A file that cannot be opened gives empty digests, an empty file
// gives no parts.
Digests digestsOf(const QString &path) {
	QFile file(path);
	if (!file.open(QIODevice::ReadOnly)) return {};
	Digests digests;
	QCryptographicHash whole(QCryptographicHash::Sha256);
	qint64 left = file.size();
	while (left > 0) {
		QByteArray part;
		// A read may return fewer bytes than asked for, so the part is filled up before it is
		// hashed; otherwise the part borders would shift and the MD5 values with them.
		while (part.size() < qMin<qint64>(left, 8388608))
			part += file.read(qMin<qint64>(left, 8388608) - part.size());
		left -= part.size();
		whole.addData(part);
		digests.parts << QCryptographicHash::hash(part, QCryptographicHash::Md5).toBase64();
	}
	digests.sha256 = whole.result().toHex();
	return digests;
}

// A transfer over a recording requester and an in-memory keychain, with short waits.
struct Harness {
	// A request held back until answer() passes a status and data to its callback.
	struct Sent {
		QJsonObject body;
		OrvelleSupervisorTransfer::RequestDone done;
	};
	OrvelleSupervisorTransfer transfer;
	QTemporaryDir dir;
	QList<Sent> sent;
	QHash<QString, QByteArray> keychain;
	bool readOk = true;
	bool writeOk = true;
	bool holdReads = false;
	QList<std::function<void()>> heldReads;

	Harness() {
		transfer.setTiming({1, 90, 3});
	}
	QString mediaDirectory() const {
		return dir.filePath("media");
	}
	// Gives the transfer its three callbacks, which all capture this, so the harness has to stay
	// in place while they can be called. The key is the same for each call even when the
	// conversation differs, which binding() uses.
	void bind(const QString &conversation = Conversation) {
		transfer.context(
		    Key, QUrl(Base), conversation, mediaDirectory(),
		    [this](const QString &path, const QJsonObject &body, bool hasBody,
		           OrvelleSupervisorTransfer::RequestDone done) {
			    // A failed check returns from this lambda, not from the test. The request is then
			    // not recorded, and the test goes on to fail where it expects one.
			    QCOMPARE(path, "transport");
			    QVERIFY(hasBody);
			    sent.append({body, std::move(done)});
		    },
		    [this](const QString &key, std::function<void(bool, const QByteArray &)> done) {
			    // Looks at readOk and the keychain when it runs, not when it is queued. A held
			    // read thus sees what was stored in the meantime.
			    auto read = [this, key, done] { done(readOk, readOk ? keychain.value(key) : QByteArray()); };
			    if (holdReads)
				    heldReads << read;
			    else
				    read();
		    },
		    [this](const QString &key, const QByteArray &data, std::function<void(bool)> done) {
			    // Empty data stands for deletion, so a cleared draft leaves no entry behind. With
			    // writeOk off the keychain stays untouched and the failure is reported, as with a
			    // real store that refuses.
			    if (writeOk) {
				    if (data.isEmpty())
					    keychain.remove(key);
				    else
					    keychain.insert(key, data);
			    }
			    done(writeOk);
		    });
	}
	// Bound and enabled with the capabilities, the saved draft restored.
	void enable(const QJsonObject &reply = capabilitiesReply()) {
		bind();
		// Unless holdReads is set, the keychain read is answered within this call, so a restored
		// draft is in place when enable() returns.
		QVERIFY(answer(200, reply));
	}
	// Answers the oldest request.
	bool answer(int status, const QJsonObject &data) {
		if (sent.isEmpty()) return false;
		// Taken off the list before its callback runs, because the callback may send the next
		// request at once. That one is then the oldest and the next to be answered.
		const Sent request = sent.takeFirst();
		if (request.done) request.done(status, data);
		return true;
	}
	QString action(int index = 0) const {
		// An index beyond the list yields a default entry and so an empty string, which fails a
		// comparison instead of crashing.
		return sent.value(index).body.value("action").toString();
	}
	// The draft saved with its private copy, restored at the next enable.
	void stage(const QJsonObject &draft = record()) {
		// Has to run before enable(), since the draft is read while binding. The copy is named
		// after the draft's id with ".media", the path the transfer works out for itself. One byte
		// is enough content, as the tests that stage a draft do not upload it.
		keychain.insert(Key, bytesOf(draft));
		QDir().mkpath(mediaDirectory());
		QFile copy(QDir(mediaDirectory()).filePath(draft.value("id").toString() + ".media"));
		QVERIFY(copy.open(QIODevice::WriteOnly));
		copy.write("x");
	}
	QStringList files() const {
		// Hidden files are included so that a leftover temporary copy with a dot name would be
		// noticed too.
		return QDir(mediaDirectory()).entryList(QDir::Files | QDir::Hidden);
	}
	// Selects the file and waits until its copy job reported back (a copy of 500 MB is long work).
	void select(const QString &path) {
		transfer.select(QUrl::fromLocalFile(path));
		// Runs the event loop while it waits, which lets the result of the copy job arrive. A file
		// refused at once has already left "preparing" or never entered it, and the wait ends
		// right away.
		QTRY_VERIFY_WITH_TIMEOUT(transfer.getState() != u"preparing", waitLimit(60000));
	}
};

// A file of the size: random bytes in its first and last MiB, the rest a hole of zeros.
QString makeFile(const QTemporaryDir &dir, const QString &name, qint64 size) {
	// Setting the size first and writing just the ends keeps the 500 MB case quick. The size seeds
	// the generator, so two files of one size get the same random numbers. An empty path means the
	// file could not be created.
	const QString path = dir.filePath(name);
	QFile file(path);
	if (!file.open(QIODevice::WriteOnly) || !file.resize(size)) return {};
	QByteArray noise(int(qMin<qint64>(size, 1048576)), Qt::Uninitialized);
	QRandomGenerator generator{quint32(size)};
	generator.fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
	file.write(noise);
	// Below this size the two blocks could overlap. In the large files the noise at the end makes
	// a copy that lost its tail differ in its digest.
	if (size > 2 * 1048576) {
		file.seek(size - noise.size());
		file.write(noise);
	}
	return path;
}
} // namespace

// The attachment transfer: its draft record and the check of it, the binding with the service's
// capabilities and the saved draft, the request envelope, removal, and the private copy.
class OrvelleSupervisorTransferTest : public QObject {
	Q_OBJECT
private slots:
	// The name an Assistant attachment is offered for saving under: the one rule of received names.
	void saveName_data() {
		// The shared table has to supply the columns name, safe and extension, which saveName()
		// fetches.
		orvelle::test::receivedFileNames();
	}
	void saveName() {
		QFETCH(QString, name);
		QFETCH(QString, safe);
		QFETCH(QString, extension);
		OrvelleSupervisorTransfer transfer;
		// Needs no binding: the name is worked out from the given attachment alone.
		const QString offered = transfer.saveName({{"id", "a"}, {"name", name}});
		QCOMPARE(offered, safe);
		orvelle::test::verifyReceivedName(offered, extension);
	}
	void validDraftFor_data() {
		QTest::addColumn<QJsonObject>("draft");
		QTest::addColumn<bool>("valid");
		using R = QJsonObject;
		// Each helper changes a single field of a valid draft, so a refused row points to the one
		// rule it breaks.
		const auto name = [](const QString &value) { return record([&](R &, R &f) { f.insert("name", value); }); };
		const auto caption = [](const QString &value) {
			return record([&](R &r, R &) { r.insert("caption", value); });
		};
		QTest::newRow("as made") << record() << true;
		// 236 letters and the four of ".pdf" make exactly 240, the longest name accepted; the next
		// row adds one.
		QTest::newRow("name of 240 units") << name(QString(236, 'n') + ".pdf") << true;
		QTest::newRow("name of 241 units") << name(QString(237, 'n') + ".pdf") << false;
		// U+202E reverses the display of the text after it, so a name could show another extension
		// than it has.
		QTest::newRow("name with U+202E") << name(QString("fdp") + QChar(0x202e) + ".pdf") << false;
		QTest::newRow("name with a slash") << name("../report.pdf") << false;
		QTest::newRow("name with a control") << name("re\nport.pdf") << false;
		// U+00E9 takes two bytes in UTF-8, so 4000 of them make 8000. A limit counted in
		// characters would let the next row pass, which has just 4001 characters but 8001 bytes.
		QTest::newRow("caption of 8000 bytes") << caption(QString(4000, QChar(0xe9))) << true;
		QTest::newRow("caption of 8001 bytes") << caption(QString(4000, QChar(0xe9)) + 'x') << false;
		QTest::newRow("one digest too many") << record([](R &, R &f) {
			f.insert("partMD5", QJsonArray{Md5, Md5, Md5, Md5});
		}) << false;
		QTest::newRow("one digest too few") << record([](R &, R &f) {
			f.insert("partMD5", QJsonArray{Md5, Md5});
		}) << false;
		// Keeps the length of 24 characters but loses the "==" padding, so it decodes to 18 bytes
		// rather than the 16 of an MD5. Checking the length alone would not catch it.
		QTest::newRow("a digest of another form") << record([](R &, R &f) {
			f.insert("partMD5", QJsonArray{Md5, Md5, QString(Md5).replace('=', 'A')});
		}) << false;
		QTest::newRow("type of another extension") << record([](R &, R &f) { f.insert("mime", "image/png"); }) << false;
		QTest::newRow("upper-case hash") << record([](R &, R &f) { f.insert("sha256", QString(64, 'A')); }) << false;
		// No bytes need no digests, so the count agrees with the size and the refusal has to come
		// from the size itself.
		QTest::newRow("empty file") << record([](R &, R &f) {
			f.insert("size", 0);
			f.insert("partMD5", QJsonArray{});
		}) << false;
		QTest::newRow("over 500 MB") << record([](R &, R &f) {
			f.insert("size", 500000001);
			// 60 is the right count for 500000001 bytes as well, so nothing but the size limit can
			// refuse this draft.
			QJsonArray parts;
			for (int i = 0; i < 60; ++i)
				parts << Md5;
			f.insert("partMD5", parts);
		}) << false;
		// The first six characters are replaced by six others, which leaves the length of a real
		// id. The id becomes part of the copy's file name, so its form has to be checked and not
		// just its length.
		QTest::newRow("id that names a path")
		    << record([](R &r, R &) { r.insert("id", "../../" + Upload.mid(6)); }) << false;
		QTest::newRow("another conversation") << record([](R &r, R &) { r.insert("conversationId", Upload); }) << false;
		QTest::newRow("another service") << record([](R &r, R &) { r.insert("origin", "crm.tovik7.example"); })
		                                 << false;
		// The version has to be a JSON number; text that looks like one is not converted.
		QTest::newRow("version as text") << record([](R &r, R &) { r.insert("version", "1"); }) << false;
	}
	void validDraftFor() {
		QFETCH(QJsonObject, draft);
		QFETCH(bool, valid);
		QCOMPARE(OrvelleSupervisorTransfer::validDraftFor(draft, Origin, Conversation), valid);
	}

	void capabilities_data() {
		QTest::addColumn<int>("status");
		QTest::addColumn<QJsonObject>("reply");
		QTest::addColumn<bool>("enabled");
		using R = QJsonObject;
		QTest::newRow("as offered") << 200 << capabilitiesReply() << true;
		// JSON has one kind of number, so a whole value written with an exponent equals 500000000
		// and has to be accepted.
		QTest::newRow("size as 5.0e8") << 200 << capabilitiesReply([](R &r) { r.insert("maxBytes", 5.0e8); }) << true;
		// The digests in a draft are taken over parts of 8 MiB and would not fit other parts, so
		// another part size turns the transfer off instead of being adopted.
		QTest::newRow("parts of 4 MiB") << 200 << capabilitiesReply([](R &r) { r.insert("partSize", 4194304); })
		                                << false;
		// A lower limit is not adopted either: the transfer stays off rather than offering smaller
		// files.
		QTest::newRow("100 MB at most") << 200 << capabilitiesReply([](R &r) { r.insert("maxBytes", 100000000); })
		                                << false;
		QTest::newRow("version 2") << 200 << capabilitiesReply([](R &r) { r.insert("version", 2); }) << false;
		QTest::newRow("another mode") << 200 << capabilitiesReply([](R &r) { r.insert("mode", "direct"); }) << false;
		QTest::newRow("disabled") << 200 << capabilitiesReply([](R &r) { r.insert("enabled", false); }) << false;
		// The body is a valid offer, so this row shows that the status counts as well.
		QTest::newRow("failed") << 500 << capabilitiesReply() << false;
	}
	void capabilities() {
		QFETCH(int, status);
		QFETCH(QJsonObject, reply);
		QFETCH(bool, enabled);
		Harness harness;
		harness.bind();
		// Binding sends this request by itself, and nothing else goes out before it is answered.
		QCOMPARE(harness.sent.size(), 1);
		QCOMPARE(harness.sent.first().body,
		         (QJsonObject{{"action", "capabilities"}, {"conversationId", Conversation}}));
		QVERIFY(harness.answer(status, reply));
		QCOMPARE(harness.transfer.isEnabled(), enabled);
		QCOMPARE(harness.transfer.hasAudioRecording(), enabled);
		// A service without the feature is no error to the user: the transfer stays idle and
		// disabled without a message.
		QCOMPARE(harness.transfer.getError(), "");
		QCOMPARE(harness.transfer.getState(), "idle");
	}

	// The saved draft of the conversation comes back paused; one the client could not have made
	// stays in the keychain for recovery and nothing is uploaded.
	void restore_data() {
		QTest::addColumn<QByteArray>("item");
		QTest::addColumn<bool>("readOk");
		QTest::addColumn<QString>("state");
		QTest::addColumn<QString>("error");
		using R = QJsonObject;
		QTest::newRow("none") << QByteArray() << true << "idle"
		                      << "";
		QTest::newRow("saved") << bytesOf(record()) << true << "paused"
		                       << "";
		QTest::newRow("one digest too many") << bytesOf(record([](R &, R &f) {
			f.insert("partMD5", QJsonArray{Md5, Md5, Md5, Md5});
		})) << true << "error" << Recovery;
		QTest::newRow("one digest too few") << bytesOf(record([](R &, R &f) {
			f.insert("partMD5", QJsonArray{Md5, Md5});
		})) << true << "error" << Recovery;
		QTest::newRow("not JSON") << QByteArray("{") << true << "error" << Recovery;
		QTest::newRow("keychain locked") << QByteArray() << false << "error"
		                                 << "Unlock your Keychain to restore the selected file.";
	}
	void restore() {
		QFETCH(QByteArray, item);
		QFETCH(bool, readOk);
		QFETCH(QString, state);
		QFETCH(QString, error);
		Harness harness;
		if (!item.isEmpty()) harness.keychain.insert(Key, item);
		// Set before enable(), where the read takes place.
		harness.readOk = readOk;
		harness.enable();
		QCOMPARE(harness.transfer.getState(), state);
		QCOMPARE(harness.transfer.getError(), error);
		// A draft that cannot be read or trusted also keeps the transfer disabled, so that no new
		// file can take the place of the saved one.
		QCOMPARE(harness.transfer.isEnabled(), error.isEmpty());
		QCOMPARE(harness.transfer.isSelected(), state == u"paused");
		QCOMPARE(harness.keychain.value(Key), item); // kept as it was
		// Restoring sends nothing; the upload waits for a later call.
		QVERIFY(harness.sent.isEmpty());
		if (state == u"paused") {
			// The details come from the saved draft alone. No copy was put on disk in this test,
			// yet the draft is restored with the path its copy would have.
			QCOMPARE(harness.transfer.getName(), "report.pdf");
			QCOMPARE(harness.transfer.getBytes(), 20000000);
			QCOMPARE(harness.transfer.path(), QDir(harness.mediaDirectory()).filePath(Upload + ".media"));
		}
	}

	// One binding per key: the same key changes nothing, a pause while the binding is still
	// loading unbinds it, so that the same key binds again.
	void binding() {
		Harness harness;
		harness.bind();
		harness.bind(Upload); // the same key, another conversation
		// Still the one request of the first call: the second was ignored together with its other
		// conversation.
		QCOMPARE(harness.sent.size(), 1);
		QCOMPARE(harness.transfer.getConversationId(), Conversation);

		harness.transfer.pause();
		QCOMPARE(harness.transfer.getKey(), "");
		QVERIFY(harness.answer(200, capabilitiesReply())); // late: dropped
		QVERIFY(!harness.transfer.isEnabled());
		// Works because the pause cleared the key. Had it stayed, this call would count as a
		// repeat and nothing would be sent.
		harness.bind();
		QCOMPARE(harness.action(), "capabilities");
		harness.holdReads = true;
		QVERIFY(harness.answer(200, capabilitiesReply()));
		harness.transfer.pause(); // while the keychain reads
		QCOMPARE(harness.transfer.getKey(), "");
		// The held read looks at the keychain when released, so it now delivers a valid draft.
		// That nothing is selected afterwards shows the late result was dropped, not that there
		// was none to restore.
		harness.keychain.insert(Key, bytesOf(record()));
		harness.heldReads.takeFirst()();
		QVERIFY(!harness.transfer.isEnabled());
		QVERIFY(!harness.transfer.isSelected());

		// Unbound: every request is refused at once and nothing goes out.
		int status = 0;
		harness.transfer.request("status", {}, [&status](int s, const QJsonObject &) { status = s; });
		QCOMPARE(status, 403);
		QVERIFY(harness.sent.isEmpty());
	}

	void envelope() {
		Harness harness;
		harness.stage();
		harness.enable();
		QList<int> answers;
		const auto done = [&answers](int status, const QJsonObject &) { answers << status; };
		// The action and id given here must lose against the request's own action and the draft's
		// id, while the unknown field passes through unchanged.
		harness.transfer.request("status", {{"action", "other"}, {"id", "other"}, {"extra", 1}}, done);
		QCOMPARE(harness.sent.first().body,
		         (QJsonObject{{"action", "status"}, {"conversationId", Conversation}, {"id", Upload}, {"extra", 1}}));

		// A busy service is asked again, 90 times at most.
		for (int i = 0; i < 91; ++i) {
			QTRY_COMPARE_WITH_TIMEOUT(harness.sent.size(), 1, waitLimit(5000));
			QCOMPARE(harness.sent.first().body.value("extra"), 1);
			QVERIFY(harness.answer(409, {}));
		}
		QCOMPARE(answers, QList<int>{409});

		// A pause ends the retries.
		harness.transfer.request("status", {}, done);
		QVERIFY(harness.answer(409, {}));
		harness.transfer.pause();
		QTest::qWait(50);
		QVERIFY(harness.sent.isEmpty());
		QCOMPARE(answers, QList<int>{409});

		// A deleted conversation pauses the transfer instead of answering.
		harness.transfer.request("parts", {}, done);
		QSignalSpy deleted(&harness.transfer, &OrvelleSupervisorTransfer::conversationDeleted);
		QVERIFY(harness.answer(404, {{"error", "conversation_deleted"}}));
		QCOMPARE(deleted.size(), 1);
		QCOMPARE(answers, QList<int>{409});
		QCOMPARE(harness.transfer.getState(), "paused");
		// A 404 for another reason reaches the caller as usual, so the status alone does not mean
		// that the conversation is gone.
		harness.transfer.request("parts", {}, done);
		QVERIFY(harness.answer(404, {{"error", "not_found"}}));
		QCOMPARE(answers, (QList<int>{409, 404}));
	}

	void remove_data() {
		QTest::addColumn<int>("status");
		QTest::addColumn<QString>("state");
		QTest::addColumn<bool>("writeOk");
		QTest::addColumn<QString>("error");
		// Here the deleted conversation counts as success, as there is nothing left on the service
		// to abort.
		QTest::newRow("gone already") << 404 << "" << true << "";
		QTest::newRow("aborted") << 200 << "aborted" << true << "";
		// A successful status is not enough; the reply has to say that the upload was aborted.
		QTest::newRow("still uploading") << 200 << "uploading" << true << NotRemoved;
		QTest::newRow("failed") << 500 << "" << true << NotRemoved;
		// The service has let go of the upload, but the draft could not be cleared. Draft and copy
		// then both stay, so that the removal can be tried again.
		QTest::newRow("keychain failed") << 200 << "aborted" << false << NotSaved;
	}
	void remove() {
		QFETCH(int, status);
		QFETCH(QString, state);
		QFETCH(bool, writeOk);
		QFETCH(QString, error);
		Harness harness;
		harness.stage();
		harness.enable();
		// Fetched before the removal, since a successful one clears the selection the path belongs
		// to.
		const QString copy = harness.transfer.path();
		QVERIFY(QFile::exists(copy));
		harness.transfer.remove();
		QVERIFY(harness.transfer.isBusy());
		QCOMPARE(harness.action(), "abort");
		QJsonObject reply;
		if (!state.isEmpty()) {
			const QJsonObject draft = record();
			const QJsonObject file = draft.value("file").toObject();
			// Repeats the id, size, hash and part count of the draft, so that the state is the one
			// thing that can decide the outcome.
			reply = {{"version", 1},
			         {"id", Upload},
			         {"conversationId", Conversation},
			         {"size", file.value("size")},
			         {"sha256", file.value("sha256")},
			         {"partSize", 8388608},
			         {"partCount", 3},
			         {"uploaded", QJsonArray{}},
			         {"state", state}};
		}
		// Switched after enable() and before the answer, because the draft is cleared from the
		// keychain while the answer is handled.
		harness.writeOk = writeOk;
		QVERIFY(harness.answer(status, status == 404 ? QJsonObject{{"error", "conversation_deleted"}} : reply));
		QVERIFY(!harness.transfer.isBusy());
		QCOMPARE(harness.transfer.getError(), error);
		QCOMPARE(harness.transfer.getState(), error.isEmpty() ? "idle" : "error");
		QCOMPARE(harness.transfer.isSelected(), !error.isEmpty());
		QCOMPARE(harness.keychain.contains(Key), !error.isEmpty());
		QCOMPARE(QFile::exists(copy), !error.isEmpty());
	}

	// The private copy: parts of 8 MiB with their digests, the size limits, owner-only.
	void copy_data() {
		QTest::addColumn<qint64>("size");
		QTest::addColumn<int>("parts");
		QTest::newRow("one byte") << qint64(1) << 1;
		QTest::newRow("one part") << qint64(8388608) << 1;
		QTest::newRow("a byte more") << qint64(8388609) << 2;
		// 59 full parts make 494927872 bytes, and the remaining 5072128 need a sixtieth. In the
		// rows below, 0 parts marks a size that is refused.
		QTest::newRow("500 MB") << qint64(500000000) << 60;
		QTest::newRow("one byte over") << qint64(500000001) << 0;
		QTest::newRow("empty") << qint64(0) << 0;
	}
	void copy() {
		QFETCH(qint64, size);
		QFETCH(int, parts);
		Harness harness;
		harness.enable();
		// The upper-case extension has to be recognised as PDF while the name keeps its spelling.
		// The source lies beside the media directory, so files() does not list it.
		const QString source = makeFile(harness.dir, "Scan.PDF", size);
		QVERIFY(!source.isEmpty());
		QSignalSpy staged(&harness.transfer, &OrvelleSupervisorTransfer::staged);
		harness.select(source);
		if (parts == 0) {
			QCOMPARE(harness.transfer.getState(), "error");
			QCOMPARE(harness.transfer.getError(), ReadableFile);
			QVERIFY(harness.files().isEmpty());
			QVERIFY(harness.keychain.isEmpty());
			QCOMPARE(staged.size(), 0);
			return;
		}
		QCOMPARE(harness.transfer.getState(), "selected");
		QCOMPARE(staged.size(), 1);
		const QJsonObject draft = harness.transfer.getDraft();
		// The saved draft must equal the one in memory, or a restart would restore something else
		// than was selected.
		QCOMPARE(QJsonDocument::fromJson(harness.keychain.value(Key)).object(), draft);
		const QJsonObject file = draft.value("file").toObject();
		QCOMPARE(file.value("name"), "Scan.PDF");
		QCOMPARE(file.value("mime"), "application/pdf");
		QCOMPARE(file.value("size").toInteger(), size);
		const Digests expected = digestsOf(source);
		QCOMPARE(file.value("sha256").toString(), expected.sha256);
		QCOMPARE(file.value("partMD5").toVariant().toStringList(), expected.parts);
		QCOMPARE(expected.parts.size(), parts);
		QCOMPARE(draft.value("origin"), Origin);
		QCOMPARE(draft.value("conversationId"), Conversation);
		QVERIFY(!draft.contains("caption"));

		const QString copy = harness.transfer.path();
		// Exactly one file: the finished copy, with no temporary file next to it.
		QCOMPARE(harness.files(), QStringList{QFileInfo(copy).fileName()});
		QCOMPARE(digestsOf(copy).sha256, expected.sha256);
		const QFileDevice::Permissions others =
		    QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
		    QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
		// Tested with masks rather than for equality, because Qt may also report the rights of the
		// current user in the same value.
		const QFileDevice::Permissions mode = QFile::permissions(copy);
		QVERIFY(mode & QFileDevice::ReadOwner && mode & QFileDevice::WriteOwner);
		QVERIFY(!(mode & others));

		// Nothing more while a file is staged.
		harness.transfer.select(QUrl::fromLocalFile(source));
		// An accepted second selection would show "preparing" at this point.
		QCOMPARE(harness.transfer.getState(), "selected");
	}

	void types_data() {
		QTest::addColumn<QString>("name");
		QTest::addColumn<bool>("accepted");
		QTest::newRow("HEIC") << "IMG_0001.HEIC" << true;
		QTest::newRow("jpeg") << "photo.jpeg" << true;
		// Refused because capabilitiesReply() does not list image/png: the types the service
		// offers decide.
		QTest::newRow("PNG, not offered") << "shot.PNG" << false;
		QTest::newRow("GIF") << "cat.gif" << false;
		QTest::newRow("no extension") << "README" << false;
	}
	void types() {
		QFETCH(QString, name);
		QFETCH(bool, accepted);
		Harness harness;
		harness.enable();
		harness.select(makeFile(harness.dir, name, 1000));
		QCOMPARE(harness.transfer.getState(), accepted ? "selected" : "error");
		QCOMPARE(harness.transfer.getError(), accepted ? QString() : WrongType);
	}

	// A pause while the copy runs: the job ends, and its copy goes with it.
	void pauseWhilePreparing() {
		Harness harness;
		harness.enable();
		const QString source = makeFile(harness.dir, "long.pdf", 60000000);
		QSignalSpy staged(&harness.transfer, &OrvelleSupervisorTransfer::staged);
		// Called directly, as the harness's select() would wait until the copy is finished. The 60
		// MB give the job enough work to be still running when the pause comes.
		harness.transfer.select(QUrl::fromLocalFile(source));
		QCOMPARE(harness.transfer.getState(), "preparing");
		QVERIFY(harness.transfer.isBusy());
		harness.transfer.pause();
		QCOMPARE(harness.transfer.getState(), "idle");
		QVERIFY(!harness.transfer.isBusy());
		// Waiting for the pool does not run the event loop, so a result the job posted is
		// delivered by the next call. Without both, the checks below could pass before a late
		// result had its chance to bring the file back.
		QVERIFY(QThreadPool::globalInstance()->waitForDone(60000));
		QCoreApplication::sendPostedEvents();
		QVERIFY(harness.files().isEmpty());
		QVERIFY(harness.keychain.isEmpty());
		QCOMPARE(staged.size(), 0);
		QCOMPARE(harness.transfer.getState(), "idle");
	}

	// The upload's steps in order, each answer judged against the draft: a step that fails names
	// itself, and the draft and its copy stay for the next send. Steps are "action:status:reply".
	void uploadSteps_data() {
		QTest::addColumn<QStringList>("steps");
		QTest::addColumn<QString>("error");
		// "all" is a status that lists the single part as uploaded, so the transfer skips "parts"
		// and goes straight to "complete". A "validating" answer to that leads to polling with
		// "status"; "ready" leads to "attach".
		const QStringList toComplete{"start:200:uploading", "status:200:all"};
		QTest::newRow("received") << toComplete + QStringList{"complete:200:validating", "status:200:ready",
		                                                      "attach:200:receipt"}
		                          << "";
		QTest::newRow("start refused") << QStringList{"start:500:"}
		                               << "The server could not reserve this file. Tap Resume to check it.";
		QTest::newRow("start of another upload")
		    << QStringList{"start:200:other-id"} << "The server could not reserve this file. Tap Resume to check it.";
		QTest::newRow("status failed") << QStringList{"start:200:uploading", "status:0:"}
		                               << "Upload interrupted. Tap Resume to continue.";
		QTest::newRow("status of another size") << QStringList{"start:200:uploading", "status:200:other-size"}
		                                        << "The upload response did not match this file.";
		QTest::newRow("closed") << QStringList{"start:200:uploading", "status:200:aborted"}
		                        << "This upload is closed. Remove it and choose the file again.";
		QTest::newRow("parts failed") << QStringList{"start:200:uploading", "status:200:uploading", "parts:500:"}
		                              << "The upload ticket did not match this file.";
		QTest::newRow("complete failed") << toComplete + QStringList{"complete:500:"}
		                                 << "Verification interrupted. Tap Resume to check it.";
		QTest::newRow("poll failed") << toComplete + QStringList{"complete:200:validating", "status:502:"}
		                             << "Verification interrupted. Tap Resume to check it.";
		// "complete" answers "ready" at once here, so no status poll comes between it and
		// "attach".
		QTest::newRow("receipt of another conversation")
		    << toComplete + QStringList{"complete:200:ready", "attach:200:other-conversation"}
		    << "The chat receipt was not confirmed. Tap Resume to check it.";
	}
	void uploadSteps() {
		QFETCH(QStringList, steps);
		QFETCH(QString, error);
		Harness harness;
		harness.enable();
		harness.select(makeFile(harness.dir, "note.pdf", 10));
		const QJsonObject draft = harness.transfer.getDraft();
		const QJsonObject file = draft.value("file").toObject();
		// Turns the last field of a step into a reply. An empty kind gives an empty object,
		// "receipt" and "other-conversation" answer "attach", and the rest are status replies.
		const auto reply = [&](const QString &kind) -> QJsonObject {
			if (kind.isEmpty()) return {};
			if (kind == u"receipt" || kind == u"other-conversation")
				return {{"id", draft.value("id")},
				        {"conversationId", kind == u"receipt" ? Conversation : Upload},
				        {"received", true}};
			// Matches the draft of 10 bytes in one part, except for the field an "other-" kind
			// names: "other-size" says 11 and keeps the state "uploading", so the mismatch alone
			// can stop the upload. Other kinds, "all" aside, are used as the state itself.
			QJsonObject status{
			    {"version", 1},
			    {"id", kind == u"other-id" ? QJsonValue(Upload) : draft.value("id")},
			    {"conversationId", Conversation},
			    {"size", kind == u"other-size" ? 11 : 10},
			    {"sha256", file.value("sha256")},
			    {"partSize", 8388608},
			    {"partCount", 1},
			    {"uploaded", kind == u"all" ? QJsonArray{QJsonObject{{"number", 1}, {"size", 10}}} : QJsonArray{}},
			    {"state", kind == u"all" || kind.startsWith("other") ? "uploading" : kind}};
			// A finished file is described once more by its attachment, whose fields have to agree
			// with the draft.
			if (kind == u"ready")
				status.insert("attachment", QJsonObject{{"id", draft.value("id")},
				                                        {"name", file.value("name")},
				                                        {"size", 10},
				                                        {"mime", file.value("mime")},
				                                        {"sha256", file.value("sha256")}});
			return status;
		};
		QSignalSpy received(&harness.transfer, &OrvelleSupervisorTransfer::received);
		harness.transfer.send("");
		for (const QString &step : steps) {
			// The next request may come from a timer, as when polling, so the loop waits for it
			// instead of expecting it at once.
			QTRY_COMPARE_WITH_TIMEOUT(harness.sent.size(), 1, waitLimit(5000));
			QCOMPARE(harness.action(), step.section(':', 0, 0));
			QCOMPARE(harness.sent.first().body.value("id"), draft.value("id"));
			if (step.startsWith("attach")) QVERIFY(!harness.sent.first().body.contains("text"));
			// For "status:200:all" the status is 200 and the kind "all"; for "start:500:" the kind
			// is empty.
			QVERIFY(harness.answer(step.section(':', 1, 1).toInt(), reply(step.section(':', 2))));
		}
		// A step that fails ends the run: no further request follows it.
		QVERIFY(harness.sent.isEmpty());
		QVERIFY(!harness.transfer.isBusy());
		QCOMPARE(harness.transfer.getError(), error);
		QCOMPARE(harness.transfer.getState(), error.isEmpty() ? "received" : "error");
		QCOMPARE(received.size(), error.isEmpty() ? 1 : 0);
		QCOMPARE(harness.transfer.isSelected(), !error.isEmpty());
		QCOMPARE(harness.keychain.contains(Key), !error.isEmpty());
		QCOMPARE(harness.files().size(), error.isEmpty() ? 0 : 1);
	}

	// A caption the service cannot take stops the send before anything is saved or sent.
	void captionRefused_data() {
		QTest::addColumn<bool>("textWithAttachment");
		QTest::addColumn<QString>("caption");
		QTest::addColumn<bool>("refused");
		QTest::newRow("8000 bytes") << true << QString(8000, 'c') << false;
		QTest::newRow("8001 bytes") << true << QString(8001, 'c') << true;
		QTest::newRow("text not taken") << false << "words" << true;
		// Blank text counts as no text, so a service that takes none does not stop the send.
		QTest::newRow("blank, text not taken") << false << " \n " << false;
	}
	void captionRefused() {
		QFETCH(bool, textWithAttachment);
		QFETCH(QString, caption);
		QFETCH(bool, refused);
		Harness harness;
		harness.enable(capabilitiesReply([&](QJsonObject &r) { r.insert("textWithAttachment", textWithAttachment); }));
		harness.select(makeFile(harness.dir, "note.pdf", 10));
		harness.transfer.send(caption);
		QCOMPARE(harness.transfer.getError(),
		         refused ? "Text with this file is unavailable, or the caption exceeds 8,000 bytes." : "");
		QCOMPARE(harness.sent.size(), refused ? 0 : 1);
		// Selecting a file saves a draft without a caption, so the field can come from send()
		// alone. It is there once the first request is out, also for the blank caption, and a
		// refused send leaves the saved draft as it was.
		QCOMPARE(QJsonDocument::fromJson(harness.keychain.value(Key)).object().contains("caption"), !refused);
	}

	// A keychain that refuses the draft: no draft and no copy remain.
	void copyNotSaved() {
		Harness harness;
		harness.enable();
		// Switched off after binding, so the first write to fail is the one that saves the new
		// draft, when the copy has already been made.
		harness.writeOk = false;
		harness.select(makeFile(harness.dir, "a.pdf", 100));
		QCOMPARE(harness.transfer.getState(), "error");
		QCOMPARE(harness.transfer.getError(), NotSaved);
		QVERIFY(!harness.transfer.isSelected());
		QVERIFY(harness.files().isEmpty());
	}
};

ORVELLE_TEST(OrvelleSupervisorTransferTest)
#include "OrvelleSupervisorTransferTest.moc"
