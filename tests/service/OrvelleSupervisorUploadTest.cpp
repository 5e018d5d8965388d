#include "FakeAssistant.h"
#include "FakeAssistantStore.h"
#include "FakeTovik7Account.h"
#include "MemoryKeychain.h"
#include "SanitizerSlowdown.h"
#include "ServiceTestSupport.h"
#include "TestRegistry.h"

#include "service/OrvelleSupervisor.h"
#include "service/OrvelleSupervisorTransfer.h"

#include "WaitLimit.h"
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace orvelle::test;

Q_DECLARE_METATYPE(orvelle::test::FakeReply)

namespace {
const QString Conversation = "6e1c1a2b-3c4d-4e5f-8a6b-7c8d9e0f1a2b";
const qint64 FileSize = 20000000; // three parts, the last of 3222784 bytes
const char FromSavedParts[] = "Upload interrupted. Tap Resume to continue from saved parts.";
const char TicketRefused[] = "The upload ticket did not match this file.";
const QString ObjectRoutes = "/orvelle-test/orvelle-supervisor/*";
// The 20 MB file's way through TLS, several times longer in the sanitized builds.
constexpr int Long = 30000;
} // namespace

// An attachment's way from the user's file to the conversation, against the fake service and
// object store: the private copy, the parts and their tickets, verification and the receipt,
// resumed after a pause or a failure from the parts the service holds.
class OrvelleSupervisorUploadTest : public QObject {
	Q_OBJECT
	QTemporaryDir mDir;
	QString mFile;
	QByteArray mContent;
	std::unique_ptr<FakeTovik7Server> mServer;
	std::unique_ptr<FakeTovik7Account> mAccount;
	std::unique_ptr<FakeAssistant> mAssistant;
	std::unique_ptr<FakeAssistantStore> mStore;
	std::unique_ptr<MemoryKeychain> mKeychain;
	std::unique_ptr<Tovik7Service> mService;

	OrvelleSupervisor *supervisor() const {
		return qobject_cast<OrvelleSupervisor *>(mService->getSupervisor());
	}
	OrvelleSupervisorTransfer *transfer() const {
		return supervisor()->transfer();
	}
	QString id() const {
		return transfer()->getDraft().value("id").toString();
	}
	// The part numbers of the PUTs that reached the store, accepted or not.
	QList<int> puts() const {
		QList<int> numbers;
		for (const FakeRequest &request : mServer->requests())
			if (request.method == "PUT") numbers << request.query.queryItemValue("partNumber").toInt();
		return numbers;
	}
	QList<int> ticketsAsked() const {
		QList<int> numbers;
		for (const QJsonObject &body : mAssistant->transportBodies("parts"))
			numbers << body.value("parts").toArray().first().toInt();
		return numbers;
	}
	// Signed in, the conversation open and shared with the AI, the file staged.
	void stage() {
		Tovik7ServiceTestAccess::signIn(*mService, mAccount->loginDocument());
		mService->setProperty("lineIdentity", mAccount->sipIdentity);
		QTRY_VERIFY2_WITH_TIMEOUT(supervisor()->isLoaded(), qPrintable(supervisor()->getError()), waitLimit(5000));
		supervisor()->allowAI(true);
		transfer()->setTiming({1, 90, 3});
		supervisor()->setProperty("conversationId", Conversation);
		supervisor()->setProperty("conversationReady", true);
		QTRY_VERIFY_WITH_TIMEOUT(transfer()->isEnabled(), waitLimit(5000));
		transfer()->select(QUrl::fromLocalFile(mFile));
		QTRY_COMPARE_WITH_TIMEOUT(transfer()->getState(), "selected", waitLimit(Long));
	}
	// The bytes of part n of the file.
	QByteArray part(int n) const {
		return mContent.mid(qint64(n - 1) * 8388608, 8388608);
	}
	// The file as the client describes it to "start", for an upload of the conversation.
	FakeUpload described() const {
		QJsonArray digests;
		for (int n = 1; n <= 3; ++n)
			digests.append(QString::fromLatin1(QCryptographicHash::hash(part(n), QCryptographicHash::Md5).toBase64()));
		FakeUpload upload;
		upload.conversationId = Conversation;
		upload.file = {
		    {"name", "Quarterly report.pdf"},
		    {"mime", "application/pdf"},
		    {"size", FileSize},
		    {"sha256", QString::fromLatin1(QCryptographicHash::hash(mContent, QCryptographicHash::Sha256).toHex())},
		    {"partMD5", digests}};
		return upload;
	}
	void sendAndWait(const QString &caption, const QString &state) {
		transfer()->send(caption);
		QVERIFY(transfer()->isBusy());
		QTRY_VERIFY_WITH_TIMEOUT(!transfer()->isBusy(), waitLimit(Long));
		QCOMPARE(transfer()->getState(), state);
	}

private slots:
	void initTestCase() {
		mFile = mDir.filePath("Quarterly report.pdf");
		mContent.resize(FileSize);
		QRandomGenerator(7).fillRange(reinterpret_cast<quint32 *>(mContent.data()), FileSize / 4);
		QFile file(mFile);
		QVERIFY(file.open(QIODevice::WriteOnly));
		QCOMPARE(file.write(mContent), FileSize);
	}
	void init() {
		mServer = std::make_unique<FakeTovik7Server>();
		mAccount = std::make_unique<FakeTovik7Account>(*mServer);
		mAssistant = std::make_unique<FakeAssistant>(*mServer, *mAccount);
		mStore = std::make_unique<FakeAssistantStore>(*mServer, *mAssistant);
		mKeychain = std::make_unique<MemoryKeychain>();
		mService = std::make_unique<Tovik7Service>();
		Tovik7ServiceTestAccess::setKeychain(*mService, mKeychain->backend());
	}
	void cleanup() {
		const QString media = transfer()->getMediaDirectory();
		mService.reset();
		if (!media.isEmpty()) QDir(media).removeRecursively();
		mKeychain.reset();
		mStore.reset();
		mAssistant.reset();
		mAccount.reset();
		mServer.reset();
	}

	void upload_data() {
		QTest::addColumn<bool>("virtualHost");
		QTest::newRow("path style") << false;
		QTest::newRow("virtual host") << true;
	}
	void upload() {
		QFETCH(bool, virtualHost);
		mStore->virtualHost = virtualHost;
		stage();
		const QString key = transfer()->getKey();
		const QString copy = transfer()->path();
		QVERIFY(mKeychain->hasItem(key));
		QSignalSpy received(transfer(), &OrvelleSupervisorTransfer::received);
		sendAndWait("  Figures for Q3 \n", "received");
		QCOMPARE(transfer()->getError(), "");
		QCOMPARE(received.size(), 1);
		QCOMPARE(received.first().first().toString(), "Figures for Q3");
		const FakeUpload upload = mAssistant->uploads.begin().value();
		QVERIFY(upload.attached);
		QCOMPARE(upload.text, QJsonValue("Figures for Q3"));
		QCOMPARE(mStore->object(mAssistant->uploads.begin().key()), mContent);
		QCOMPARE(puts(), (QList<int>{1, 2, 3}));
		QVERIFY(!mKeychain->hasItem(key));
		QVERIFY(!QFile::exists(copy));
		QVERIFY(!transfer()->isSelected());

		// Attached: the conversation holds the user's message with the file and its caption, and
		// the read that follows the receipt shows it.
		const QString attachment = mAssistant->uploads.begin().key();
		const QJsonArray stored = mAssistant->messages.value(Conversation);
		QCOMPARE(stored.size(), 1);
		QCOMPARE(stored.first().toObject().value("role").toString(), "user");
		QCOMPARE(FakeAssistant::textOf(stored.first().toObject()), "Figures for Q3");
		QCOMPARE(stored.first().toObject().value("parts").toArray().first().toObject().value("id").toString(),
		         attachment);
		QCOMPARE(mAssistant->conversations.first().value("id").toString(), Conversation);
		const auto shown = [this, &attachment] {
			for (const QVariant &row : supervisor()->messageList()->rows()) {
				const QVariantList files = row.toMap().value("attachments").toList();
				if (!files.isEmpty() && files.first().toMap().value("id").toString() == attachment) return true;
			}
			return false;
		};
		QTRY_VERIFY_WITH_TIMEOUT(shown(), waitLimit(5000));

		// The parts carry their length and digest, and nothing of the session.
		static const QSet<QByteArray> Transport{"host", "connection", "accept-encoding", "accept-language",
		                                        "user-agent"};
		QCOMPARE(mStore->parts.size(), 3);
		for (const FakeAssistantStore::Part &part : mStore->parts) {
			QSet<QByteArray> names;
			for (const auto &header : part.headers)
				if (!Transport.contains(header.first.toLower())) names << header.first.toLower();
			QCOMPARE(names, (QSet<QByteArray>{"content-length", "content-md5"}));
			const QByteArray bytes = mContent.mid(qint64(part.number - 1) * 8388608, 8388608);
			QCOMPARE(part.body.size(), bytes.size());
			QCOMPARE(part.host, virtualHost ? "orvelle-test.s3.test-1.tovik7-storage.example"
			                                : "s3.test-1.tovik7-storage.example");
		}
		QCOMPARE(mStore->parts.last().body.size(), FileSize - 2 * 8388608);

		// The store serves the object it assembled, to the link it signs for the attachment.
		QNetworkAccessManager network;
		std::unique_ptr<QNetworkReply> reply(
		    network.get(QNetworkRequest(QUrl(mAssistant->downloadLink(attachment).value("url").toString()))));
		QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), waitLimit(Long));
		QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
		QCOMPARE(reply->readAll(), mContent);
	}

	// The service's list decides: parts 1 and 3 held, only part 2 goes; an empty caption sends no
	// text, even to a service that takes none.
	void resumesFromTheServicesParts() {
		mAssistant->capabilities.insert("textWithAttachment", false);
		stage();
		mStore->holdPart(id(), 1, part(1));
		mStore->holdPart(id(), 3, part(3));
		sendAndWait("   ", "received");
		QCOMPARE(puts(), QList<int>{2});
		QCOMPARE(ticketsAsked(), QList<int>{2});
		const QList<QJsonObject> attach = mAssistant->transportBodies("attach");
		QCOMPARE(attach.size(), 1);
		QVERIFY(!attach.first().contains("text"));
	}

	// A pause stops the part on its way; the next send sends only the parts still missing, and the
	// caption of the first send is the one attached.
	void pauseAndResume() {
		stage();
		mStore->holdPart(id(), 1, part(1));
		mServer->hold("PUT", ObjectRoutes);
		transfer()->send("first words");
		QTRY_COMPARE_WITH_TIMEOUT(mServer->heldCount(), 1, waitLimit(Long));
		QCOMPARE(transfer()->getState(), "uploading");
		transfer()->pause();
		QCOMPARE(transfer()->getState(), "paused");
		QVERIFY(!transfer()->isBusy());
		const QMap<int, qint64> held = mAssistant->uploads.value(id()).uploaded;
		const int before = puts().size();

		sendAndWait("second words", "received");
		QList<int> missing;
		for (int number = 1; number <= 3; ++number)
			if (!held.contains(number)) missing << number;
		QCOMPARE(puts().mid(before), missing);
		QCOMPARE(mAssistant->uploads.begin().value().text, QJsonValue("first words"));
	}

	// A part the store refused or redirected is not followed; the next send asks a new ticket.
	void refusedPart_data() {
		QTest::addColumn<FakeReply>("reply");
		QTest::newRow("403") << FakeReply::raw(403, "<Error><Code>AccessDenied</Code></Error>");
		QTest::newRow("redirect") << FakeReply::redirect("https://s3.test-1.tovik7-storage.example/elsewhere");
	}
	void refusedPart() {
		QFETCH(FakeReply, reply);
		stage();
		mStore->putReplies.push_back(reply);
		sendAndWait("", "error");
		QCOMPARE(transfer()->getError(), FromSavedParts);
		QCOMPARE(puts(), QList<int>{1});
		QCOMPARE(mServer->count("*", "/elsewhere"), 0);
		QVERIFY(transfer()->isSelected());

		sendAndWait("", "received");
		QCOMPARE(ticketsAsked(), (QList<int>{1, 1, 2, 3}));
		QCOMPARE(puts(), (QList<int>{1, 1, 2, 3}));
	}

	void ticketRefused_data() {
		QTest::addColumn<QString>("change");
		QTest::newRow("two tickets") << "twice";
		QTest::newRow("a ticket of another part") << "other part";
		QTest::newRow("expired") << "expired";
		QTest::newRow("another upload") << "another id";
	}
	void ticketRefused() {
		QFETCH(QString, change);
		if (change == u"expired") mStore->clock = [] { return QDateTime::currentMSecsSinceEpoch() - 600000; };
		stage();
		const QString upload = id();
		mAssistant->editParts = [this, change, upload](QJsonObject &reply) {
			QJsonArray parts = reply.value("parts").toArray();
			if (change == u"twice") parts.append(parts.first());
			if (change == u"other part") parts = {mAssistant->ticket(upload, mAssistant->uploads.value(upload), 2)};
			if (change == u"another id") reply.insert("id", Conversation);
			reply.insert("parts", parts);
		};
		sendAndWait("", "error");
		QCOMPARE(transfer()->getError(), TicketRefused);
		QVERIFY(puts().isEmpty());
	}

	// Verification that outlasts the polls stops; the next send checks again without uploading.
	void longVerification() {
		mAssistant->validating = 1000;
		stage();
		sendAndWait("", "error");
		QCOMPARE(transfer()->getError(),
		         "Verification is still running. Tap Resume to check it without uploading again.");
		QCOMPARE(transfer()->getProgress(), 1.0);
		const int statuses = mAssistant->transportBodies("status").size();
		QCOMPARE(puts().size(), 3);

		mAssistant->uploads[id()].validatingLeft = 2;
		sendAndWait("", "received");
		QCOMPARE(puts().size(), 3);
		QCOMPARE(mAssistant->transportBodies("complete").size(), 1);
		QCOMPARE(mAssistant->transportBodies("status").size(), statuses + 3);
	}

	// Through the service's requester: a busy service is asked again, a deleted conversation
	// pauses the transfer without a message and the staged file follows the new conversation.
	void busyThenDeleted() {
		mAssistant->busy = 3;
		stage();
		mAssistant->busy = 2;
		sendAndWait("", "received");
		QCOMPARE(mAssistant->transportBodies("start").size(), 3);

		transfer()->select(QUrl::fromLocalFile(mFile));
		QTRY_COMPARE_WITH_TIMEOUT(transfer()->getState(), "selected", waitLimit(Long));
		mAssistant->deletedConversations << Conversation;
		QSignalSpy deleted(transfer(), &OrvelleSupervisorTransfer::conversationDeleted);
		const int before = puts().size();
		transfer()->send("");
		// Each step waits for the service over TLS, several times longer in the sanitized builds.
		QTRY_COMPARE_WITH_TIMEOUT(deleted.size(), 1, waitLimit(Long));
		// The controller carries the staged file over to the conversation that replaces it.
		QTRY_VERIFY_WITH_TIMEOUT(supervisor()->getConversationId() != Conversation, waitLimit(Long));
		QVERIFY(supervisor()->getDeletedConversations().contains(Conversation));
		QTRY_COMPARE_WITH_TIMEOUT(transfer()->getConversationId(), supervisor()->getConversationId(), waitLimit(Long));
		QTRY_VERIFY_WITH_TIMEOUT(transfer()->isSelected(), waitLimit(Long));
		QCOMPARE(transfer()->getError(), "");
		QCOMPARE(puts().size(), before);
	}

	// An object the service's verification finds other than the file described is rejected: the
	// user is told the upload is closed, nothing is attached, and removing it is confirmed.
	void rejected_data() {
		QTest::addColumn<QString>("mismatch");
		QTest::newRow("a held part of other bytes") << "part";
		QTest::newRow("a recorded digest of other bytes") << "digest";
	}
	void rejected() {
		QFETCH(QString, mismatch);
		stage();
		if (mismatch == u"part") {
			QByteArray other = part(1);
			other[0] = char(other.at(0) ^ 1);
			mStore->holdPart(id(), 1, other);
		} else {
			// The draft names another sha256 than its file's, as a faulty copy would have.
			QJsonObject draft = transfer()->getDraft();
			QJsonObject file = draft.value("file").toObject();
			file.insert("sha256", QString(64, '0'));
			draft.insert("file", file);
			mKeychain->setItem(transfer()->getKey(), QJsonDocument(draft).toJson(QJsonDocument::Compact));
			supervisor()->setProperty("conversationReady", false);
			QTRY_VERIFY_WITH_TIMEOUT(transfer()->getKey().isEmpty(), waitLimit(5000));
			supervisor()->setProperty("conversationReady", true);
			QTRY_COMPARE_WITH_TIMEOUT(transfer()->getState(), "paused", waitLimit(5000));
			QCOMPARE(transfer()->getDraft().value("file").toObject().value("sha256").toString(), QString(64, '0'));
		}
		sendAndWait("Figures", "error");
		QCOMPARE(transfer()->getError(), "This upload is closed. Remove it and choose the file again.");
		QCOMPARE(mAssistant->uploads.value(id()).state, "rejected");
		QVERIFY(mAssistant->transportBodies("attach").isEmpty());
		QVERIFY(mAssistant->messages.value(Conversation).isEmpty());
		QVERIFY(transfer()->isSelected());

		transfer()->remove();
		QTRY_VERIFY_WITH_TIMEOUT(!transfer()->isBusy(), waitLimit(Long));
		QCOMPARE(transfer()->getState(), "idle");
		QCOMPARE(transfer()->getError(), "");
		QVERIFY(!transfer()->isSelected());
		QCOMPARE(mAssistant->uploads.begin().value().state, "aborted");
	}

	// The store takes a part only as its ticket signed it, and serves an object only to a link it
	// signed for reading it, while that link is good.
	void storeAnswersAsTheService_data() {
		QTest::addColumn<QByteArray>("verb");
		QTest::addColumn<QString>("link");    // "ticket" of part 1, "download" link, or "plain" without a signature
		QTest::addColumn<int>("part");        // the part whose bytes a PUT sends
		QTest::addColumn<QString>("headers"); // Content-Length and Content-MD5 of the "ticket" or of the "bytes" sent
		QTest::addColumn<int>("age");         // seconds since the link was signed
		QTest::addColumn<QString>("state");   // the upload's, at the service
		QTest::addColumn<int>("status");
		const QString open = "uploading";
		QTest::newRow("the ticket's part") << QByteArray("PUT") << "ticket" << 1 << "bytes" << 0 << open << 200;
		QTest::newRow("another part with its own digest")
		    << QByteArray("PUT") << "ticket" << 2 << "bytes" << 0 << open << 403;
		QTest::newRow("the last part with its own length")
		    << QByteArray("PUT") << "ticket" << 3 << "bytes" << 0 << open << 403;
		QTest::newRow("other bytes under the ticket's digest")
		    << QByteArray("PUT") << "ticket" << 2 << "ticket" << 0 << open << 400;
		QTest::newRow("a ticket past its expiry")
		    << QByteArray("PUT") << "ticket" << 1 << "bytes" << 600 << open << 403;
		QTest::newRow("a part of an upload completed")
		    << QByteArray("PUT") << "ticket" << 1 << "bytes" << 0 << "completing" << 404;
		QTest::newRow("the object by its download link")
		    << QByteArray("GET") << "download" << 0 << "" << 0 << open << 200;
		QTest::newRow("the object by a link past its expiry")
		    << QByteArray("GET") << "download" << 0 << "" << 600 << open << 403;
		QTest::newRow("the object without a signature") << QByteArray("GET") << "plain" << 0 << "" << 0 << open << 403;
		QTest::newRow("the object by a part's ticket") << QByteArray("GET") << "ticket" << 0 << "" << 0 << open << 403;
	}
	void storeAnswersAsTheService() {
		QFETCH(QByteArray, verb);
		QFETCH(QString, link);
		QFETCH(int, part);
		QFETCH(QString, headers);
		QFETCH(int, age);
		QFETCH(QString, state);
		const QString upload = "0f8fad5b-d9cb-469f-a165-70867728950e";
		mAssistant->uploads.insert(upload, described());
		mAssistant->uploads[upload].state = state;
		if (verb == "GET") mStore->holdPart(upload, 1, this->part(1));
		const qint64 signedAt = QDateTime::currentMSecsSinceEpoch() - qint64(age) * 1000;
		mStore->clock = [signedAt] { return signedAt; };
		const QJsonObject ticket = mAssistant->ticket(upload, mAssistant->uploads.value(upload), 1);
		QString url = "https://s3.test-1.tovik7-storage.example/orvelle-test/orvelle-supervisor/v1/app.tovik7.example/"
		              "7/42/" +
		              upload;
		if (link == u"ticket") url = ticket.value("url").toString();
		if (link == u"download") url = mAssistant->downloadLink(upload).value("url").toString();
		mStore->clock = {};

		QNetworkAccessManager network;
		QNetworkRequest request{QUrl(url, QUrl::TolerantMode)};
		std::unique_ptr<QNetworkReply> reply;
		if (verb == "PUT") {
			const QByteArray bytes = this->part(part);
			const bool signedHeaders = headers == u"ticket";
			request.setHeader(QNetworkRequest::ContentLengthHeader,
			                  signedHeaders ? ticket.value("size").toInteger() : bytes.size());
			request.setRawHeader("Content-MD5",
			                     signedHeaders ? ticket.value("md5").toString().toLatin1()
			                                   : QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toBase64());
			reply.reset(network.put(request, bytes));
		} else {
			reply.reset(network.get(request));
		}
		QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), waitLimit(Long));
		QTEST(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), "status");
		if (verb == "GET" && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200)
			QCOMPARE(reply->readAll(), this->part(1));
		if (verb == "PUT")
			QCOMPARE(mAssistant->uploads.value(upload).uploaded.keys(),
			         reply->error() == QNetworkReply::NoError ? QList<int>{1} : QList<int>{});
	}

	// A private copy that lost bytes is found before anything reaches the service.
	void truncatedCopy() {
		stage();
		QFile copy(transfer()->path());
		QVERIFY(copy.resize(FileSize - 1));
		const int requests = mAssistant->transportBodies().size();
		transfer()->send("");
		QTRY_COMPARE_WITH_TIMEOUT(transfer()->getState(), "error", waitLimit(5000));
		QCOMPARE(transfer()->getError(), "The private file copy is unavailable. Remove it and choose the file again.");
		QCOMPARE(mAssistant->transportBodies().size(), requests);
	}
};

ORVELLE_TEST(OrvelleSupervisorUploadTest)
#include "OrvelleSupervisorUploadTest.moc"
