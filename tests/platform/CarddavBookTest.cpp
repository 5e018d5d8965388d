// CardDAV address books of the stand-in against the scripted server on loopback: a
// synchronisation imports cards (labelled numbers, SIP addresses) and afterwards fetches only what
// changed by ETag, drops what the server dropped, and keeps where each card lives across a
// restart; added, edited and removed contacts are written and deleted with ETag preconditions, and
// the server's version wins a refused one; failures carry the server's reason; the book's own
// credentials answer by realm (Basic and Digest), are asked for when missing, never sent to
// another realm; TLS is verified; searches ask the server with an addressbook-query.
#include "../../platform/kestrova/src/carddav_sync.h"
#include "../../platform/kestrova/src/sqlite_db.h"
#include "CarddavTestSupport.h"
#include "FakeCarddavServer.h"
#include "PlatformTestHelpers.h"
#include "TestRegistry.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <kestrova/kestrova.h>
#include <kestrova/sim.h>

using namespace kestrova;
using namespace platform_test;
using orvelle::test::FakeCarddavServer;

namespace {
const QByteArray Ann = "BEGIN:VCARD\r\nVERSION:4.0\r\nUID:ann\r\nFN:Ann Lee\r\nIMPP:sip:ann@example.org\r\n"
                       "TEL;TYPE=work:+33 1 23\r\nTEL;TYPE=cell:+33 6 45\r\nEND:VCARD\r\n";
const QByteArray AnnRenamed = "BEGIN:VCARD\r\nVERSION:4.0\r\nUID:ann\r\nFN:Ann Leigh\r\nIMPP:sip:ann@example.org\r\n"
                              "END:VCARD\r\n";
// Version 3.0, a bare type on its number.
const QByteArray Bob = "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:bob\r\nFN:Bob\r\nIMPP:sip:bob@example.org\r\n"
                       "TEL;HOME:0612\r\nEND:VCARD\r\n";

// An address of the server with what may carry a password or a token: the user information
// (with), a query and a fragment.
QString withSecrets(const QString &url, const QString &parts) {
	QString result = url;
	if (parts.contains("user")) result.replace("://", "://bob:Pw1x@");
	if (parts.contains("query")) result += "?token=Pw2x";
	if (parts.contains("fragment")) result += "#Pw3x";
	return result;
}
const QList<QByteArray> Secrets{"bob", "Pw1x", "Pw2x", "Pw3x"};

QStringList secretsIn(const QByteArray &text) {
	QStringList found;
	for (const QByteArray &secret : Secrets)
		if (text.contains(secret)) found << QString::fromLatin1(secret);
	return found;
}

} // namespace

class CarddavBookTest : public QObject {
	Q_OBJECT
	QTemporaryDir mDir;
	std::unique_ptr<FakeCarddavServer> mServer;
	std::shared_ptr<Core> mCore;
	std::shared_ptr<FriendList> mBook;
	std::shared_ptr<SyncStatusRecorder> mStatus;

	QStringList paths(const QByteArray &method) const {
		QStringList result;
		for (const auto &request : mServer->requests(method))
			result << request.path;
		return result;
	}

private slots:
	void init() {
		sim::reset();
		for (const char *file : {"friends.db", "rc"})
			QFile::remove(mDir.filePath(file));
		mServer = std::make_unique<FakeCarddavServer>();
		mCore = makeCore(mDir);
		mBook = addBook(mCore, "Book", mServer->url());
		mStatus = std::make_shared<SyncStatusRecorder>();
		mBook->addListener(mStatus);
	}
	void cleanup() {
		mBook.reset();
		mCore.reset();
		mServer.reset();
	}

	void synchronisationFollowsTheServersEtags() {
		mServer->putCard("ann.vcf", Ann);
		mServer->putCard("bob.vcf", Bob);
		QCOMPARE(synchronize(*mCore, mBook, *mStatus), QStringList({"0 ", "1 "}));
		QCOMPARE(names(mBook), QStringList({"Ann Lee", "Bob"}));
		const auto ann = mBook->findFriendByAddress(Address::parse("sip:ann@example.org"));
		QVERIFY(ann);
		QCOMPARE(numbers(ann), QStringList({"+33 1 23/work", "+33 6 45/cell"}));
		QCOMPARE(ann->getAddress()->asStringUriOnly(), std::string("sip:ann@example.org"));
		QCOMPARE(numbers(mBook->findFriendByAddress(Address::parse("sip:bob@example.org"))), QStringList{"0612/HOME"});
		QCOMPARE(mServer->requests("PROPFIND").front().header("Depth"), QByteArray("1"));
		QCOMPARE(reportedHrefs(mServer->requests("REPORT").front()),
		         QStringList({"/dav/book/ann.vcf", "/dav/book/bob.vcf"}));

		// Nothing changed: nothing fetched.
		mServer->clearRequests();
		QCOMPARE(synchronize(*mCore, mBook, *mStatus), QStringList({"0 ", "1 "}));
		QCOMPARE(paths("REPORT"), QStringList());

		// One card changed: only it is fetched, and the same contact takes its values.
		mServer->putCard("ann.vcf", AnnRenamed);
		QCOMPARE(synchronize(*mCore, mBook, *mStatus), QStringList({"0 ", "1 "}));
		QCOMPARE(reportedHrefs(mServer->requests("REPORT").front()), QStringList{"/dav/book/ann.vcf"});
		QCOMPARE(mBook->findFriendByAddress(Address::parse("sip:ann@example.org")), ann);
		QCOMPARE(names(mBook), QStringList({"Ann Leigh", "Bob"}));

		// A card gone from the server leaves the book.
		mServer->removeCard("bob.vcf");
		QCOMPARE(synchronize(*mCore, mBook, *mStatus), QStringList({"0 ", "1 "}));
		QCOMPARE(names(mBook), QStringList{"Ann Leigh"});
	}

	void aRestartKeepsWhereCardsLive() {
		mServer->putCard("ann.vcf", Ann);
		QCOMPARE(synchronize(*mCore, mBook, *mStatus), QStringList({"0 ", "1 "}));
		mCore->stop();
		mBook.reset();
		mCore = makeCore(mDir);
		auto book = mCore->getFriendListByName("Book");
		QVERIFY(book);
		book->addListener(mStatus);
		mServer->clearRequests();
		QCOMPARE(synchronize(*mCore, book, *mStatus), QStringList({"0 ", "1 "}));
		// Known by its ETag: not fetched again, not added twice, not written back.
		QCOMPARE(paths("REPORT"), QStringList());
		QCOMPARE(paths("PUT"), QStringList());
		QCOMPARE(names(book), QStringList{"Ann Lee"});
	}

	// Regression: the accepted credentials were written to a file of the data folder, in the clear.
	// They leave the core only through the sink, once the server accepted them, and come back only
	// as the document handed in.
	void acceptedCredentialsAreKeptApartFromTheConfiguration() {
		std::string kept;
		const auto keep = [&kept](const std::string &document) { kept = document; };
		mBook.reset();
		mCore = makeCore(mDir, {}, keep);
		mBook = addBook(mCore, "Book", mServer->url());
		mBook->addListener(mStatus);
		mBook->setAuthInfoKey("Books", "ann");
		mServer->requireAuth(FakeCarddavServer::Auth::Basic, "Books", "ann", "secret");
		// Offered first and refused: not kept.
		mCore->addAuthInfo(Factory::get()->createAuthInfo("ann", "", "wrong", "", "Books", "", ""));
		QCOMPARE(synchronize(*mCore, mBook, *mStatus).value(1), QString("2 401 Unauthorized"));
		QCOMPARE(kept, std::string());
		mCore->addAuthInfo(Factory::get()->createAuthInfo("ann", "", "secret", "", "Books", "", ""));
		QCOMPARE(synchronize(*mCore, mBook, *mStatus), QStringList({"0 ", "1 "}));
		// Handed out once accepted, before the core stops.
		QVERIFY(QByteArray::fromStdString(kept).contains("secret"));
		QVERIFY(!QByteArray::fromStdString(kept).contains("wrong"));

		mCore->stop();
		QCOMPARE(filesHolding(mDir.path(), "secret"), QStringList());
		mBook.reset();
		mCore = makeCore(mDir, kept, keep);
		const auto restored = mCore->findAuthInfo("Books", "ann", "");
		QVERIFY(restored);
		QCOMPARE(restored->getPassword(), std::string("secret"));
		auto book = mCore->getFriendListByName("Book");
		// Still the book's own.
		QCOMPARE(book->findAuthInfo(), restored);
		book->addListener(mStatus);
		QCOMPARE(synchronize(*mCore, book, *mStatus), QStringList({"0 ", "1 "}));
		// Removed from the core, nothing left to keep.
		mCore->removeAuthInfo(restored);
		QCOMPARE(kept, std::string());
	}

	void contactsAreWrittenWithEtagPreconditions() {
		auto cy = mCore->createFriend();
		cy->setName("Cy");
		cy->addAddress(Address::parse("sip:cy@example.org"));
		cy->addPhoneNumberWithLabel(Factory::get()->createFriendPhoneNumber("+1 555", "work"));
		QCOMPARE(mBook->addFriend(cy), 0);
		QVERIFY(settle(*mCore, [&] { return !etagOf(cy).empty(); }));
		const auto created = mServer->requests("PUT").front();
		QCOMPARE(created.header("If-None-Match"), QByteArray("*"));
		QVERIFY(!created.hasHeader("If-Match"));
		const QString name = created.path.section('/', -1);
		QVERIFY(name.endsWith(".vcf"));
		QCOMPARE(QByteArray::fromStdString(etagOf(cy)), mServer->etag(name));
		QVERIFY(mServer->cards().value(name).contains("FN:Cy"));
		QVERIFY(mServer->cards().value(name).contains("IMPP:sip:cy@example.org"));
		QVERIFY(mServer->cards().value(name).contains("TEL;TYPE=work:+1 555"));

		const QByteArray first = mServer->etag(name);
		cy->edit();
		cy->setName("Cyril");
		cy->done();
		QVERIFY(
		    settle(*mCore, [&] { return mServer->requests("PUT").size() == 2 && etagOf(cy) != first.toStdString(); }));
		QCOMPARE(mServer->requests("PUT").back().header("If-Match"), first);
		QVERIFY(mServer->cards().value(name).contains("FN:Cyril"));

		const QByteArray second = mServer->etag(name);
		QCOMPARE(mBook->removeFriend(cy), 0);
		QVERIFY(settle(*mCore, [&] { return mServer->cards().isEmpty(); }));
		QCOMPARE(mServer->requests("DELETE").front().header("If-Match"), second);
		QCOMPARE(mServer->requests("DELETE").front().path, created.path);
	}

	void aNewContactComesBackOnce() {
		auto dee = mCore->createFriend();
		dee->setName("Dee");
		dee->addAddress(Address::parse("sip:dee@example.org"));
		// Saved, then synchronised at once, as the contact page does.
		QCOMPARE(mBook->addFriend(dee), 0);
		QCOMPARE(synchronize(*mCore, mBook, *mStatus), QStringList({"0 ", "1 "}));
		QCOMPARE(mBook->getFriends(), std::list<std::shared_ptr<Friend>>{dee});
		QCOMPARE(mServer->cards().size(), 1);
		QCOMPARE(paths("PUT").size(), 1);
	}

	void theServersVersionWinsARefusedWrite_data() {
		QTest::addColumn<bool>("remove");
		QTest::newRow("deleted here") << true;
		QTest::newRow("edited here") << false;
	}
	void theServersVersionWinsARefusedWrite() {
		QFETCH(bool, remove);
		mServer->putCard("ann.vcf", Ann);
		QCOMPARE(synchronize(*mCore, mBook, *mStatus), QStringList({"0 ", "1 "}));
		const auto ann = mBook->getFriends().front();
		// Someone else changes the card meanwhile.
		mServer->putCard("ann.vcf", AnnRenamed);
		const QByteArray current = mServer->etag("ann.vcf");
		if (remove) {
			mBook->removeFriend(ann);
		} else {
			ann->setName("Annabel");
			ann->done();
		}
		const QByteArray method = remove ? "DELETE" : "PUT";
		QVERIFY(settle(*mCore, [&] { return !mServer->requests(method).isEmpty(); }));
		QCOMPARE(mServer->etag("ann.vcf"), current); // refused: the precondition named the old version
		QCOMPARE(synchronize(*mCore, mBook, *mStatus), QStringList({"0 ", "1 "}));
		QCOMPARE(names(mBook), QStringList{"Ann Leigh"});
	}

	void failuresCarryTheServersReason_data() {
		QTest::addColumn<QByteArray>("method");
		QTest::addColumn<int>("status"); // 0: a malformed answer
		QTest::addColumn<QString>("expected");
		QTest::newRow("listing fails") << QByteArray("PROPFIND") << 500 << "2 500 Internal Server Error";
		QTest::newRow("fetching fails") << QByteArray("REPORT") << 500 << "2 500 Internal Server Error";
		QTest::newRow("refused") << QByteArray("PROPFIND") << 401 << "2 401 Unauthorized";
		QTest::newRow("malformed listing") << QByteArray("PROPFIND") << 0 << "2 Malformed answer from the server";
		QTest::newRow("malformed cards") << QByteArray("REPORT") << 0 << "2 Malformed answer from the server";
	}
	void failuresCarryTheServersReason() {
		QFETCH(QByteArray, method);
		QFETCH(int, status);
		QFETCH(QString, expected);
		mServer->putCard("ann.vcf", Ann);
		if (status)
			mServer->failNext(method, status);
		else
			mServer->malformNext(method);
		QCOMPARE(synchronize(*mCore, mBook, *mStatus), QStringList({"0 ", expected}));
		// Nothing half applied.
		QCOMPARE(names(mBook), QStringList());
	}

	// An answer too large is refused before it is read whole; one within the limit is read as it
	// arrives, however many pieces it comes in.
	void answersHaveASizeLimit_data() {
		QTest::addColumn<int>("photoBytes");
		QTest::addColumn<QString>("expected");
		QTest::newRow("8 MB card") << 8 * 1024 * 1024 << "1 ";
		QTest::newRow("33 MB card") << 33 * 1024 * 1024 << "2 Answer from the server larger than 32 MB";
	}
	void answersHaveASizeLimit() {
		QFETCH(int, photoBytes);
		QFETCH(QString, expected);
		// Building the large answer takes the sanitized server a while before its first byte.
		mCore->getConfig()->setInt("carddav", "transfer_timeout_ms", 120000);
		mServer->putCard("ann.vcf", Ann);
		mServer->putCard("big.vcf", "BEGIN:VCARD\r\nVERSION:4.0\r\nUID:big\r\nFN:Big\r\nIMPP:sip:big@example.org\r\n"
		                            "PHOTO:data:image/png;base64," +
		                                QByteArray(photoBytes, 'A') + "\r\nEND:VCARD\r\n");
		QCOMPARE(synchronize(*mCore, mBook, *mStatus), QStringList({"0 ", expected}));
		QCOMPARE(names(mBook), expected.startsWith('1') ? QStringList({"Ann Lee", "Big"}) : QStringList());
	}

	// Guards a card from the server whose value holds an escaped line break: the contact written
	// back must not gain the number or address planted after it.
	void plantedLinesAreNotWrittenBack() {
		mServer->putCard("eve.vcf", "BEGIN:VCARD\r\nVERSION:4.0\r\nUID:eve\\nTEL:+666\r\nFN:Eve\\nIMPP:sip:x@evil."
		                            "example\r\nIMPP:sip:eve@example.org\r\nEND:VCARD\r\n");
		QCOMPARE(synchronize(*mCore, mBook, *mStatus), QStringList({"0 ", "1 "}));
		const auto eve = mBook->findFriendByAddress(Address::parse("sip:eve@example.org"));
		QVERIFY(eve);
		QCOMPARE(numbers(eve), QStringList());
		eve->edit();
		eve->addPhoneNumberWithLabel(Factory::get()->createFriendPhoneNumber("+1 555", "work"));
		eve->done();
		QVERIFY(settle(*mCore, [&] { return !mServer->requests("PUT").isEmpty(); }));
		const QStringList lines = QString::fromUtf8(mServer->requests("PUT").front().body).split("\r\n");
		QCOMPARE(lines.filter(QRegularExpression("^TEL")), QStringList{"TEL;TYPE=work:+1 555"});
		QCOMPARE(lines.filter(QRegularExpression("^IMPP")), QStringList{"IMPP:sip:eve@example.org"});
		QVERIFY(lines.contains("UID:eve\\nTEL:+666"));
	}

	// Regression: an address of a server's card kept its password: shown with the contact, stored
	// in the contacts' database and written back to the server.
	void serversCardsKeepNoPassword() {
		mServer->putCard("nina.vcf", "BEGIN:VCARD\r\nVERSION:4.0\r\nUID:nina\r\nFN:Nina Ray\r\n"
		                             "IMPP:sip:nina:secret@example.org\r\nEND:VCARD\r\n");
		QCOMPARE(synchronize(*mCore, mBook, *mStatus), QStringList({"0 ", "1 "}));
		const auto nina = mBook->findFriendByAddress(Address::parse("sip:nina@example.org"));
		QVERIFY(nina);
		QCOMPARE(nina->getAddress()->asString(), std::string("sip:nina@example.org"));
		nina->edit();
		nina->setName("Nina Rae");
		nina->done();
		QVERIFY(settle(*mCore, [&] { return !mServer->requests("PUT").isEmpty(); }));
		const QStringList lines = QString::fromUtf8(mServer->requests("PUT").front().body).split("\r\n");
		QCOMPARE(lines.filter(QRegularExpression("^IMPP")), QStringList{"IMPP:sip:nina@example.org"});
		QVERIFY(!readFile(mDir.filePath("friends.db")).contains("secret"));

		// Found by a search of the server, the same.
		auto directory = std::make_shared<RemoteContactDirectory>(RemoteContactDirectory::Type::CardDav,
		                                                          mServer->url().toStdString());
		directory->setDelay(0);
		mCore->addRemoteContactDirectory(directory);
		mServer->putCard("nina.vcf", "BEGIN:VCARD\r\nVERSION:4.0\r\nUID:nina\r\nFN:Nina Ray\r\n"
		                             "IMPP:sip:nina:secret@example.org;transport=tcp\r\nEND:VCARD\r\n");
		auto search = mCore->createMagicSearch();
		auto done = std::make_shared<SearchRecorder>();
		search->addListener(done);
		search->getContactsListAsync("nina", "", int(MagicSearch::Source::RemoteCardDAV),
		                             MagicSearch::Aggregation::Friend);
		QVERIFY(settle(*mCore, [&] { return done->count > 0; }));
		QCOMPARE(search->getLastSearch().size(), size_t(1));
		const auto found = search->getLastSearch().front();
		QCOMPARE(found->getAddress()->asString(), std::string("sip:nina@example.org;transport=tcp"));
		QVERIFY(!QString::fromStdString(found->getFriend()->getVcard()->asVcard4String()).contains("secret"));
	}

	// Regression: an address book's address typed with user information, a query or a fragment
	// was stored whole in the friends database, and so was each card's address with the user
	// information; then an earlier version's database was written again without them when read,
	// and its password and token were lost at the next start. The whole address goes to the sink
	// with the directories' secrets and comes back with them; the database holds it without what
	// it hides, and an earlier version's keeps it until a document handed in holds it.
	void storedAddressesKeepNoSecrets_data() {
		QTest::addColumn<QString>("parts");
		QTest::newRow("user information") << "user";
		QTest::newRow("query") << "query";
		QTest::newRow("fragment") << "fragment";
		QTest::newRow("all of them") << "user query fragment";
	}
	void storedAddressesKeepNoSecrets() {
		QFETCH(QString, parts);
		const QString typed = withSecrets(mServer->url(), parts);
		std::string kept;
		const auto keep = [&kept](const std::string &document) { kept = document; };
		mBook.reset();
		mCore = makeCore(mDir, {}, keep);
		mServer->putCard("ann.vcf", Ann);
		auto book = addBook(mCore, "Secret", typed);
		book->addListener(mStatus);
		QCOMPARE(synchronize(*mCore, book, *mStatus), QStringList({"0 ", "1 "}));
		QCOMPARE(names(book), QStringList{"Ann Lee"});
		const QString db = mDir.filePath("friends.db");
		QCOMPARE(secretsIn(readFile(db)), QStringList());
		const QStringList hidden = secretsIn(typed.toUtf8());
		QCOMPARE(secretsIn(QByteArray::fromStdString(kept)), hidden);

		// Started again with what the sink was given: the whole address, each card known where it
		// lives, the server asked with the whole address.
		const auto restart = [&](const std::string &secrets) {
			mCore->stop();
			book.reset();
			mCore = makeCore(mDir, secrets, keep);
			book = mCore->getFriendListByName("Secret");
			QVERIFY(book);
			book->addListener(mStatus);
			mServer->clearRequests();
			QCOMPARE(synchronize(*mCore, book, *mStatus), QStringList({"0 ", "1 "}));
			QCOMPARE(paths("REPORT"), QStringList());
			QCOMPARE(names(book), QStringList{"Ann Lee"});
		};
		restart(kept);
		QCOMPARE(book->getUri(), typed.toStdString());
		if (parts.contains("query")) QVERIFY(mServer->requests("PROPFIND").front().path.endsWith("?token=Pw2x"));
		QCOMPARE(secretsIn(readFile(db)), QStringList());
		// Without them, the address as the database holds it.
		restart({});
		QCOMPARE(book->getUri(), mServer->url().toStdString());

		// As an earlier version stored them: the book still synchronised with them, the database
		// keeping the book's address until the document holding it is handed in; the cards'
		// addresses are written again at once.
		mCore->stop();
		{
			detail::Database database;
			QVERIFY(database.open(db.toStdString()));
			const std::string rows =
			    "UPDATE friend_lists SET uri = '" + typed.toStdString() +
			    "' WHERE name = 'Secret'; UPDATE friends SET remote_href = '" +
			    withSecrets(mServer->cardUrl("ann.vcf"), parts.contains("user") ? "user" : "").toStdString() + "';";
			QCOMPARE(sqlite3_exec(database.db, rows.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
		}
		kept.clear();
		restart({});
		QCOMPARE(book->getUri(), typed.toStdString());
		QCOMPARE(secretsIn(readFile(db)), hidden);
		QCOMPARE(secretsIn(QByteArray::fromStdString(kept)), hidden);
		QVERIFY(mCore->holdsFormerDirectorySecrets());
		mCore->setDirectorySecrets(kept);
		QVERIFY(!mCore->holdsFormerDirectorySecrets());
		QCOMPARE(secretsIn(readFile(db)), QStringList());
		restart(kept);
		QCOMPARE(book->getUri(), typed.toStdString());
	}

	// Regression: the lines of a card that could not be written or deleted showed its address with
	// its query and fragment.
	void logLinesShowNoSecrets_data() {
		QTest::addColumn<bool>("remove");
		QTest::newRow("could not delete") << true;
		QTest::newRow("could not write") << false;
	}
	void logLinesShowNoSecrets() {
		QFETCH(bool, remove);
		mServer->putCard("ann.vcf", Ann);
		QCOMPARE(synchronize(*mCore, mBook, *mStatus), QStringList({"0 ", "1 "}));
		const auto ann = mBook->getFriends().front();
		const auto card = detail::remoteCardOf(ann);
		detail::setRemoteCard(
		    ann, {withSecrets(QString::fromStdString(card.href), "user query fragment").toStdString(), card.etag});
		const QByteArray method = remove ? "DELETE" : "PUT";
		mServer->failNext(method, 500);
		auto recorder = std::make_shared<LogRecorder>();
		LoggingService::get()->addListener(recorder);
		if (remove) {
			mBook->removeFriend(ann);
		} else {
			ann->setName("Annabel");
			ann->done();
		}
		const QString expected = remove ? "could not delete" : "could not write";
		QVERIFY(settle(*mCore, [&] { return !recorder->all().filter(expected).isEmpty(); }));
		LoggingService::get()->removeListener(recorder);
		const QString line = recorder->all().filter(expected).front();
		QVERIFY2(line.contains(mServer->cardUrl("ann.vcf")), qPrintable(line));
		QCOMPARE(secretsIn(line.toUtf8()), QStringList());
	}

	void credentialsArePickedByRealm_data() {
		QTest::addColumn<bool>("digest");
		QTest::addColumn<QString>("realm"); // of the stored credentials
		QTest::addColumn<QString>("password");
		QTest::addColumn<QString>("expected");
		QTest::addColumn<QStringList>("asked"); // realm, domain, method of each request
		const QString refused = "2 401 Unauthorized";
		QTest::newRow("basic") << false << "Books"
		                       << "secret"
		                       << "1 " << QStringList();
		QTest::newRow("digest") << true << "Books"
		                        << "secret"
		                        << "1 " << QStringList();
		QTest::newRow("basic, wrong password") << false << "Books"
		                                       << "wrong" << refused << QStringList();
		QTest::newRow("digest, wrong password") << true << "Books"
		                                        << "wrong" << refused << QStringList();
		QTest::newRow("basic, another realm's") << false << "Mail"
		                                        << "secret" << refused << QStringList{"Books 127.0.0.1 Basic"};
		QTest::newRow("digest, none") << true << ""
		                              << "" << refused << QStringList{"Books 127.0.0.1 HttpDigest"};
	}
	void credentialsArePickedByRealm() {
		QFETCH(bool, digest);
		QFETCH(QString, realm);
		QFETCH(QString, password);
		QFETCH(QString, expected);
		mServer->requireAuth(digest ? FakeCarddavServer::Auth::Digest : FakeCarddavServer::Auth::Basic, "Books", "ann",
		                     "secret");
		mServer->putCard("ann.vcf", Ann);
		if (!realm.isEmpty()) {
			mCore->addAuthInfo(
			    Factory::get()->createAuthInfo("ann", "", password.toStdString(), "", realm.toStdString(), "", ""));
			mBook->setAuthInfoKey(realm.toStdString(), "ann");
		}
		auto asked = std::make_shared<AuthRequestRecorder>();
		mCore->addListener(asked);
		QCOMPARE(synchronize(*mCore, mBook, *mStatus), QStringList({"0 ", expected}));
		QCOMPARE(names(mBook).size(), expected == "1 " ? 1 : 0);
		QTEST(asked->requests, "asked");
		// Another realm's password never travels.
		if (realm != "Books")
			for (const auto &request : mServer->requests())
				QVERIFY(!request.hasHeader("Authorization"));
		mCore->removeListener(asked);
	}

	void tlsIsVerified_data() {
		QTest::addColumn<bool>("trusted");
		QTest::newRow("the test authority trusted") << true;
		QTest::newRow("an unknown authority") << false;
	}
	void tlsIsVerified() {
		QFETCH(bool, trusted);
		FakeCarddavServer secure(FakeCarddavServer::Transport::Tls);
		secure.putCard("ann.vcf", Ann);
		if (trusted) mCore->setRootCa(ORVELLE_TEST_CERTS "/ca.pem");
		auto book = addBook(mCore, "Secure", secure.url());
		book->addListener(mStatus);
		const QStringList statuses = synchronize(*mCore, book, *mStatus);
		QCOMPARE(statuses.value(0), QString("0 "));
		if (trusted) {
			QCOMPARE(statuses.value(1), QString("1 "));
			QCOMPARE(names(book), QStringList{"Ann Lee"});
		} else {
			QVERIFY2(statuses.value(1).startsWith("2 ") && statuses.value(1).size() > 2,
			         qPrintable(statuses.join('|')));
			QVERIFY(secure.requests().isEmpty());
		}
	}

	void searchesAskTheServer_data() {
		QTest::addColumn<QString>("text");
		QTest::addColumn<QStringList>("found");
		QTest::newRow("by name") << "lee" << QStringList{"Ann Lee sip:ann@example.org"};
		QTest::newRow("by number") << "0612" << QStringList{"Bob sip:bob@example.org"};
		QTest::newRow("markup in the text") << "a<b&\"'" << QStringList();
	}
	void searchesAskTheServer() {
		QFETCH(QString, text);
		mServer->putCard("ann.vcf", Ann);
		mServer->putCard("bob.vcf", Bob);
		auto directory = std::make_shared<RemoteContactDirectory>(RemoteContactDirectory::Type::CardDav,
		                                                          mServer->url().toStdString());
		directory->setDelay(0);
		mCore->addRemoteContactDirectory(directory);
		auto search = mCore->createMagicSearch();
		auto done = std::make_shared<SearchRecorder>();
		search->addListener(done);
		search->getContactsListAsync(text.toStdString(), "", int(MagicSearch::Source::RemoteCardDAV),
		                             MagicSearch::Aggregation::Friend);
		QVERIFY(settle(*mCore, [&] { return done->count > 0; }));
		QStringList found;
		for (const auto &result : search->getLastSearch()) {
			QCOMPARE(result->getSourceFlags(), int(MagicSearch::Source::RemoteCardDAV));
			found << QString::fromStdString(result->getFriend()->getName() + " " +
			                                result->getAddress()->asStringUriOnly());
		}
		QTEST(found, "found");
		// The server read the text as it was typed.
		const auto query = mServer->requests("REPORT").front();
		QVERIFY(query.body.contains("addressbook-query"));
		QCOMPARE(textMatch(query.body), text);
	}
};

ORVELLE_TEST(CarddavBookTest)
#include "CarddavBookTest.moc"
