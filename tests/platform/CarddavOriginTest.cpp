// An address book's credentials stay with the origin they were kept for, against two scripted
// servers on loopback (another port is another origin): a book answers its own server's challenges
// with its own credentials alone, never with an account's or another book's, whatever realm the
// server names; a redirection elsewhere is not followed and the book says that its server moved; a
// card listed elsewhere is neither read nor written; redirections and card addresses of the same
// origin keep working; credentials an earlier version kept for no named book go only to the one
// book that version kept with their user name, never by a realm, and never to a book made since;
// across a restart a book answers with its own credentials only, none once its address changed.
#include "../../platform/kestrova/src/sqlite_db.h"
#include "CarddavTestSupport.h"
#include "FakeCarddavServer.h"
#include "TestRegistry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>
#include <kestrova/kestrova.h>
#include <kestrova/sim.h>

using namespace kestrova;
using namespace platform_test;
using orvelle::test::FakeCarddavServer;

namespace {
const QByteArray Ann =
    "BEGIN:VCARD\r\nVERSION:4.0\r\nUID:ann\r\nFN:Ann Lee\r\nIMPP:sip:ann@example.org\r\nEND:VCARD\r\n";
const QByteArray Eve = "BEGIN:VCARD\r\nVERSION:4.0\r\nUID:eve\r\nFN:Eve\r\nIMPP:sip:eve@example.org\r\nEND:VCARD\r\n";
const QString BookRealm = "Books";
const QString SipRealm = "sip.example.org";
// What the book's own credentials look like to its server.
const QString Own = "ann:book-Pw1";

// The Host each request named, once each.
QStringList hostsSeen(const FakeCarddavServer &server) {
	QStringList hosts;
	for (const auto &request : server.requests())
		hosts << QString::fromUtf8(request.header("Host"));
	hosts.removeDuplicates();
	return hosts;
}

QString origin(const FakeCarddavServer &server) {
	return QString("127.0.0.1:%1").arg(server.serverPort());
}
} // namespace

class CarddavOriginTest : public QObject {
	Q_OBJECT
	QTemporaryDir mDir;
	// The book's own server, and another origin.
	std::unique_ptr<FakeCarddavServer> mHome;
	std::unique_ptr<FakeCarddavServer> mElsewhere;
	std::shared_ptr<Core> mCore;
	std::shared_ptr<FriendList> mBook;
	std::shared_ptr<SyncStatusRecorder> mStatus;
	std::string mKept;

	void addCredentials(const char *user, const char *password, const QString &realm, const char *domain = "") {
		mCore->addAuthInfo(Factory::get()->createAuthInfo(user, "", password, "", realm.toStdString(), domain, ""));
	}
	// The account sip:alice@sip.example.org, registering nowhere.
	void addAlicesAccount() {
		auto params = mCore->createAccountParams();
		params->setIdentityAddress(Address::parse("sip:alice@sip.example.org"));
		params->enableRegister(false);
		mCore->addAccount(mCore->createAccount(params));
	}
	// The program of an earlier version ended with these books (name, the user name its stored
	// address names) and no others, and this one starts with that document of its own (once
	// meanwhile, when given, changed the folder).
	void restartAsEarlierVersion(const QList<QPair<QString, QString>> &books, const std::string &document,
	                             std::function<void(const std::string &)> keep,
	                             const std::function<void()> &meanwhile = {}) {
		mBook.reset();
		mCore->stop();
		mCore.reset();
		if (meanwhile) meanwhile();
		detail::Database database;
		QVERIFY(database.open(mDir.filePath("friends.db").toStdString()));
		std::string rows = "DELETE FROM friend_lists WHERE type = 0;";
		for (const auto &[name, user] : books) {
			const QString url = name == "Book" ? mHome->url() : mElsewhere->url();
			const QString stored = user.isEmpty() ? url : QString(url).replace("http://", "http://" + user + "@");
			rows += "INSERT INTO friend_lists(name, type, subscriptions, uri) VALUES('" + name.toStdString() +
			        "', 0, 0, '" + stored.toStdString() + "');";
		}
		QCOMPARE(sqlite3_exec(database.db, rows.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
		mCore = makeCore(mDir, document, std::move(keep));
	}
	void editAnn() {
		const auto ann = mBook->findFriendByAddress(Address::parse("sip:ann@example.org"));
		QVERIFY(ann);
		const std::string before = etagOf(ann);
		ann->edit();
		ann->setName("Ann Leigh");
		ann->done();
		// Written once the contact holds the version the server gave.
		QVERIFY(settle(*mCore, [&] { return etagOf(ann) != before; }));
	}

private slots:
	void init() {
		sim::reset();
		for (const char *file : {"friends.db", "rc"})
			QFile::remove(mDir.filePath(file));
		mHome = std::make_unique<FakeCarddavServer>();
		mElsewhere = std::make_unique<FakeCarddavServer>();
		// What the core hands out to be kept, from its start on.
		mKept.clear();
		mCore = makeCore(mDir, {}, [this](const std::string &document) { mKept = document; });
		// The core holds a SIP account's credentials, another book's and this book's.
		addCredentials("alice", "sip-Pw9", SipRealm, "sip.example.org");
		addCredentials("bob", "other-Pw2", "Others");
		addCredentials("ann", "book-Pw1", BookRealm);
		addBook(mCore, "Other", mElsewhere->url())->setAuthInfoKey("Others", "bob");
		mBook = addBook(mCore, "Book", mHome->url());
		mBook->setAuthInfoKey(BookRealm.toStdString(), "ann");
		mStatus = std::make_shared<SyncStatusRecorder>();
		mBook->addListener(mStatus);
		mHome->putCard("ann.vcf", Ann);
	}
	void cleanup() {
		mBook.reset();
		mCore.reset();
		mHome.reset();
		mElsewhere.reset();
	}

	// Regression: a challenge was answered with the newest credentials of the realm it named, the
	// SIP account's included, whatever the server and the book.
	void aServerNamingAnotherRealmGetsNoCredential_data() {
		QTest::addColumn<bool>("digest");
		QTest::addColumn<QString>("realm");
		QTest::addColumn<bool>("noDomain"); // the SIP credentials have no domain, as provisioning may give
		QTest::newRow("the SIP account's realm") << false << SipRealm << false;
		QTest::newRow("the SIP account's realm, Digest") << true << SipRealm << false;
		QTest::newRow("the SIP account's realm, no domain") << false << SipRealm << true;
		QTest::newRow("another book's realm") << false << "Others" << false;
	}
	void aServerNamingAnotherRealmGetsNoCredential() {
		QFETCH(bool, digest);
		QFETCH(QString, realm);
		QFETCH(bool, noDomain);
		if (noDomain) addCredentials("alice", "sip-Pw9", SipRealm);
		const QString user = realm == SipRealm ? "alice" : "bob";
		mHome->requireAuth(digest ? FakeCarddavServer::Auth::Digest : FakeCarddavServer::Auth::Basic, realm, user,
		                   realm == SipRealm ? "sip-Pw9" : "other-Pw2");
		QCOMPARE(synchronize(*mCore, mBook, *mStatus), QStringList({"0 ", "2 401 Unauthorized"}));
		QCOMPARE(credentialsSeen(*mHome), QStringList());
		QCOMPARE(names(mBook), QStringList());

		// A search of the same address book is answered the same way.
		QVERIFY(searchDirectory(*mCore, mHome->url(), "ann").empty());
		QVERIFY(!mHome->requests("REPORT").isEmpty());
		QCOMPARE(credentialsSeen(*mHome), QStringList());
	}

	// The book's own credentials after a challenge of its origin, for a synchronisation, a write
	// and a search.
	void theBooksOwnCredentialsAnswerItsServer() {
		mHome->requireAuth(FakeCarddavServer::Auth::Digest, BookRealm, "ann", "book-Pw1");
		QCOMPARE(synchronize(*mCore, mBook, *mStatus), QStringList({"0 ", "1 "}));
		QCOMPARE(names(mBook), QStringList{"Ann Lee"});
		editAnn();
		QVERIFY(mHome->cards().value("ann.vcf").contains("FN:Ann Leigh"));
		QCOMPARE(searchDirectory(*mCore, mHome->url(), "leigh").size(), size_t(1));
		QCOMPARE(credentialsSeen(*mHome), QStringList{"digest ann"});
		QCOMPARE(mElsewhere->requests().size(), 0);
	}

	// Regression: a redirection was followed to wherever it pointed, the book's password given
	// there.
	void aRedirectionElsewhereIsNotFollowed_data() {
		QTest::addColumn<int>("status");
		QTest::addColumn<bool>("otherName"); // the same port under another host name
		QTest::newRow("301 to another port") << 301 << false;
		QTest::newRow("302 to another port") << 302 << false;
		QTest::newRow("307 to another port") << 307 << false;
		QTest::newRow("308 to another port") << 308 << false;
		QTest::newRow("301 to another host name") << 301 << true;
	}
	void aRedirectionElsewhereIsNotFollowed() {
		QFETCH(int, status);
		QFETCH(bool, otherName);
		const QString target = otherName ? QString(mHome->url()).replace("127.0.0.1", "localhost") : mElsewhere->url();
		mHome->requireAuth(FakeCarddavServer::Auth::Basic, BookRealm, "ann", "book-Pw1");
		mElsewhere->requireAuth(FakeCarddavServer::Auth::Basic, BookRealm, "ann", "book-Pw1");
		mElsewhere->putCard("ann.vcf", Ann);
		mHome->redirect("/dav/book/", target, status);
		auto log = std::make_shared<LogRecorder>();
		LoggingService::get()->addListener(log);
		const QStringList reports = synchronize(*mCore, mBook, *mStatus);
		LoggingService::get()->removeListener(log);
		QCOMPARE(reports, QStringList({"0 ", "2 Moved to another server: " + target}));
		QCOMPARE(mBook->getMovedUri(), target.toStdString());
		QVERIFY2(!log->all().filter("moved to " + target).isEmpty(), qPrintable(log->all().join('\n')));
		// Nothing left for the other origin, whose listener is never reached.
		QCOMPARE(mElsewhere->requests().size(), 0);
		QCOMPARE(hostsSeen(*mHome), QStringList{origin(*mHome)});
		QCOMPARE(credentialsSeen(*mHome), QStringList{Own});
		QCOMPARE(names(mBook), QStringList());
		QCOMPARE(mBook->getUri(), mHome->url().toStdString());

		// Back where it was, the server is no longer said to have moved.
		mHome->redirect({}, {}, 0);
		QCOMPARE(synchronize(*mCore, mBook, *mStatus), QStringList({"0 ", "1 "}));
		QCOMPARE(mBook->getMovedUri(), std::string());
	}

	// Regression: the server a book moved to was named with its host in Unicode, where a name of
	// letters that only look like another host's (a Cyrillic "а") read as that host.
	void aMoveNamesTheHostInAscii() {
		const QString target = QString::fromUtf8("https://\xd0\xb0pple.com/dav/book/");
		mHome->requireAuth(FakeCarddavServer::Auth::Basic, BookRealm, "ann", "book-Pw1");
		mHome->redirect("/dav/book/", target, 301);
		const QString shown = "https://" + QUrl::toAce(QString::fromUtf8("\xd0\xb0pple.com")) + "/dav/book/";
		QVERIFY(shown.startsWith("https://xn--"));
		QCOMPARE(synchronize(*mCore, mBook, *mStatus), QStringList({"0 ", "2 Moved to another server: " + shown}));
		QCOMPARE(mBook->getMovedUri(), shown.toStdString());
		mHome->redirect({}, {}, 0);
	}

	// Regression: a card listed under another origin was fetched, and written there with the book's
	// password when edited; the same for an address of that kind kept by an earlier version.
	void aCardElsewhereIsNeitherReadNorWritten() {
		mHome->requireAuth(FakeCarddavServer::Auth::Basic, BookRealm, "ann", "book-Pw1");
		mElsewhere->requireAuth(FakeCarddavServer::Auth::Basic, BookRealm, "ann", "book-Pw1");
		mElsewhere->putCard("eve.vcf", Eve);
		mHome->putCard("eve.vcf", Eve);
		mHome->listAt("eve.vcf", mElsewhere->cardUrl("eve.vcf"));
		QCOMPARE(synchronize(*mCore, mBook, *mStatus), QStringList({"0 ", "1 "}));
		QCOMPARE(names(mBook), QStringList{"Ann Lee"});
		QCOMPARE(reportedHrefs(mHome->requests("REPORT").front()), QStringList{"/dav/book/ann.vcf"});

		// A contact whose card an earlier version placed there is not written or deleted there.
		auto eve = mCore->createFriend();
		eve->setName("Eve");
		eve->addAddress(Address::parse("sip:eve@example.org"));
		QCOMPARE(mBook->addFriend(eve), 0);
		QVERIFY(settle(*mCore, [&] { return !etagOf(eve).empty(); }));
		mHome->clearRequests();
		detail::setRemoteCard(eve, {mElsewhere->cardUrl("eve.vcf").toStdString(), "\"v1\""});
		auto log = std::make_shared<LogRecorder>();
		LoggingService::get()->addListener(log);
		eve->edit();
		eve->setName("Eve Adams");
		eve->done();
		QVERIFY(settle(*mCore, [&] { return !log->all().filter("could not write").isEmpty(); }));
		QCOMPARE(mBook->removeFriend(eve), 0);
		QVERIFY(settle(*mCore, [&] { return !log->all().filter("could not delete").isEmpty(); }));
		LoggingService::get()->removeListener(log);
		QCOMPARE(mElsewhere->requests().size(), 0);
		QCOMPARE(mElsewhere->cards().value("eve.vcf"), Eve);

		// The book's own card is written to its own server.
		editAnn();
		QCOMPARE(mHome->requests("PUT").front().path, QString("/dav/book/ann.vcf"));
		QCOMPARE(credentialsSeen(*mHome), QStringList{Own});
		QCOMPARE(mElsewhere->requests().size(), 0);
	}

	// Redirections and card addresses of the book's own origin keep working, with its credentials.
	void theSameOriginIsFollowed_data() {
		QTest::addColumn<QString>("bookPath");   // of the book's address
		QTest::addColumn<QString>("redirectTo"); // "" for none; "<home>" for the server's own address
		QTest::addColumn<int>("status");
		QTest::addColumn<QString>("listedAs"); // Ann's card; "" for its path
		QTest::newRow("301 to a path") << "/dav/old/"
		                               << "/dav/book/" << 301 << "";
		QTest::newRow("308 to the same origin") << "/dav/old/"
		                                        << "<home>" << 308 << "";
		QTest::newRow("307 to a path") << "/dav/old/"
		                               << "/dav/book/" << 307 << "";
		QTest::newRow("card at an absolute address") << "/dav/book/"
		                                             << "" << 0 << "<home>ann.vcf";
		QTest::newRow("card at a relative address") << "/dav/book/"
		                                            << "" << 0 << "ann.vcf";
	}
	void theSameOriginIsFollowed() {
		QFETCH(QString, bookPath);
		QFETCH(QString, redirectTo);
		QFETCH(int, status);
		QFETCH(QString, listedAs);
		const QString home = mHome->url();
		mHome->requireAuth(FakeCarddavServer::Auth::Basic, BookRealm, "ann", "book-Pw1");
		if (!redirectTo.isEmpty()) mHome->redirect(bookPath, QString(redirectTo).replace("<home>", home), status);
		if (!listedAs.isEmpty()) mHome->listAt("ann.vcf", QString(listedAs).replace("<home>", home));
		mBook->setUri(QString(home).replace("/dav/book/", bookPath).toStdString());
		QCOMPARE(synchronize(*mCore, mBook, *mStatus), QStringList({"0 ", "1 "}));
		QCOMPARE(names(mBook), QStringList{"Ann Lee"});
		// The redirected listing kept its method.
		QStringList listed;
		for (const auto &request : mHome->requests("PROPFIND"))
			listed << request.path;
		QVERIFY2(listed.contains("/dav/book/"), qPrintable(listed.join(' ')));
		editAnn();
		QCOMPARE(mHome->requests("PUT").front().path, QString("/dav/book/ann.vcf"));
		QVERIFY(mHome->cards().value("ann.vcf").contains("FN:Ann Leigh"));
		QCOMPARE(credentialsSeen(*mHome), QStringList{Own});
		QCOMPARE(mBook->getMovedUri(), std::string());
	}

	// Credentials an earlier version kept named no book: each goes to the book that version kept
	// with the user name they are for, and another book's server is not answered with them, even
	// one naming their realm. An account's are never given, also once the account holds a newer
	// record of its own (regression: only its newest record was held back, and the one the earlier
	// version kept went to a book's server).
	void credentialsOfAnEarlierVersionGoToTheBookTheyAnswer_data() {
		QTest::addColumn<bool>("retyped"); // the account's password typed again since
		QTest::newRow("as kept") << false;
		QTest::newRow("the account's password typed again") << true;
	}
	void credentialsOfAnEarlierVersionGoToTheBookTheyAnswer() {
		QFETCH(bool, retyped);
		std::string kept;
		const auto keep = [&kept](const std::string &document) { kept = document; };
		addAlicesAccount();
		// As the earlier version left them: each book's address names its user, no credentials are
		// named for either.
		restartAsEarlierVersion({{"Book", "ann"}, {"Other", "alice"}},
		                        "{\"carddav\":[{\"realm\":\"Books\",\"username\":\"ann\",\"password\":\"book-Pw1\"},"
		                        "{\"realm\":\"sip.example.org\",\"username\":\"alice\",\"password\":\"sip-Pw9\"}]}",
		                        keep);
		if (retyped) addCredentials("alice", "sip-Pw9", "", "sip.example.org");
		const auto book = mCore->getFriendListByName("Book");
		const auto other = mCore->getFriendListByName("Other");
		QVERIFY(book && other);
		for (const auto &list : {book, other})
			list->addListener(mStatus);
		QCOMPARE(book->getAuthInfoUsername(), std::string("ann"));
		QCOMPARE(other->getAuthInfoUsername(), std::string());
		QCOMPARE(mCore->takeBooksWithoutPassword(), std::list<std::string>());
		// The account's, of a realm and user the other server names: not offered (the address's
		// own user name goes without a password).
		mElsewhere->requireAuth(FakeCarddavServer::Auth::Basic, SipRealm, "alice", "sip-Pw9");
		QCOMPARE(synchronize(*mCore, other, *mStatus), QStringList({"0 ", "2 401 Unauthorized"}));
		QCOMPARE(credentialsSeen(*mElsewhere), QStringList{"alice:"});

		mHome->requireAuth(FakeCarddavServer::Auth::Basic, BookRealm, "ann", "book-Pw1");
		QCOMPARE(synchronize(*mCore, book, *mStatus), QStringList({"0 ", "1 "}));
		QCOMPARE(credentialsSeen(*mHome), (QStringList{"ann:", Own}));
		const QByteArray named = "\"books\":[{\"address\":\"" + mHome->url().toUtf8() + "\",\"name\":\"Book\"}]";
		QVERIFY2(QByteArray::fromStdString(kept).contains(named), kept.c_str());

		// Taken: the other server naming that realm gets nothing.
		mElsewhere->requireAuth(FakeCarddavServer::Auth::Basic, BookRealm, "ann", "book-Pw1");
		QCOMPARE(synchronize(*mCore, other, *mStatus), QStringList({"0 ", "2 401 Unauthorized"}));
		QCOMPARE(credentialsSeen(*mElsewhere), QStringList{"alice:"});

		// Kept as the book's across a restart.
		mCore->stop();
		mCore = makeCore(mDir, kept, keep);
		QCOMPARE(mCore->getFriendListByName("Book")->getAuthInfoUsername(), std::string("ann"));
		QCOMPARE(mCore->getFriendListByName("Other")->getAuthInfoUsername(), std::string());
	}

	// Whose an earlier version's credentials are is told by every account there is: while one of
	// them cannot be read, they go to no book and stay in the document as they were, for the start
	// that reads it. Regression: an account's section that could not be read let its password go
	// to the one book whose address names its user, and its server was sent it.
	void anAccountNotReadKeepsItsEarlierRecordFromEveryBook() {
		std::string kept;
		const auto keep = [&kept](const std::string &document) { kept = document; };
		addAlicesAccount();
		const QString rc = mDir.filePath("rc");
		QByteArray sound;
		restartAsEarlierVersion(
		    {{"Other", "alice"}},
		    "{\"carddav\":[{\"realm\":\"sip.example.org\",\"username\":\"alice\",\"password\":\"sip-Pw9\"}]}", keep,
		    [&] {
			    sound = readFile(rc);
			    QVERIFY(sound.contains("[proxy_0]"));
			    writeFile(rc, QByteArray(sound).replace("[proxy_0]", "[proxy_0"));
		    });
		QVERIFY(mCore->getAccountList().empty());
		const auto other = mCore->getFriendListByName("Other");
		other->addListener(mStatus);
		mElsewhere->requireAuth(FakeCarddavServer::Auth::Basic, SipRealm, "alice", "sip-Pw9");
		QCOMPARE(synchronize(*mCore, other, *mStatus), QStringList({"0 ", "2 401 Unauthorized"}));
		QCOMPARE(credentialsSeen(*mElsewhere), QStringList{"alice:"});
		mCore->stop();
		const QJsonArray records =
		    QJsonDocument::fromJson(QByteArray::fromStdString(kept)).object()["carddav"].toArray();
		QVERIFY2(std::any_of(records.begin(), records.end(),
		                     [](const QJsonValue &record) {
			                     return !record.toObject().contains("books") && record["password"] == "sip-Pw9";
		                     }),
		         kept.c_str());

		// The account read again: still its own, and the book is given none.
		writeFile(rc, sound);
		mCore = makeCore(mDir, kept, keep);
		QCOMPARE(mCore->getAccountList().size(), size_t(1));
		QCOMPARE(mCore->getFriendListByName("Other")->getAuthInfoUsername(), std::string());
	}

	// Regression: credentials an earlier version kept without naming their book went to the first
	// book without credentials whose server named their realm, so two servers of the same software
	// (one realm) could each be sent the other's password. Only what that version kept with a book
	// (the user name its address names) tells which is whose; where two could fit one book, or one
	// two books, none is given, and the user is asked for the book's password.
	void anEarlierRecordGoesOnlyToTheBookItWasKeptWith_data() {
		QTest::addColumn<QString>("bookUser");    // the user name Book's stored address names
		QTest::addColumn<QString>("otherUser");   // Other's; "-": no such book
		QTest::addColumn<QStringList>("records"); // user:password, all of one realm
		// The credentials Book's server saw: an address naming a user sends it once without a password.
		QTest::addColumn<QStringList>("home");
		QTest::addColumn<QStringList>("elsewhere"); // Other's
		QTest::addColumn<QStringList>("asked");     // the books to be typed again
		const QStringList issue{"ann:pw-of-A", "carl:pw-of-B"};
		QTest::newRow("two books of one realm, their addresses naming no user")
		    << ""
		    << "" << issue << QStringList() << QStringList() << QStringList{"Book", "Other"};
		QTest::newRow("two books, their addresses naming their users")
		    << "ann"
		    << "carl" << issue << QStringList{"ann:", "ann:pw-of-A"} << QStringList{"carl:", "carl:pw-of-B"}
		    << QStringList();
		QTest::newRow("one address naming its user, the other none")
		    << "ann"
		    << "" << issue << QStringList{"ann:"} << QStringList() << QStringList{"Book", "Other"};
		QTest::newRow("one book, one record")
		    << ""
		    << "-" << QStringList{"ann:pw-of-A"} << QStringList{"ann:pw-of-A"} << QStringList() << QStringList();
		QTest::newRow("one book, two records") << ""
		                                       << "-" << issue << QStringList() << QStringList() << QStringList{"Book"};
		QTest::newRow("one book naming its user, a record of another")
		    << "ann"
		    << "-" << QStringList{"carl:pw-of-B"} << QStringList{"ann:"} << QStringList() << QStringList();
	}
	void anEarlierRecordGoesOnlyToTheBookItWasKeptWith() {
		QFETCH(QString, bookUser);
		QFETCH(QString, otherUser);
		QFETCH(QStringList, records);
		const QString realm = "Radicale - Password Required";
		QJsonArray entries;
		for (const QString &record : records)
			entries.append(QJsonObject{
			    {"realm", realm}, {"username", record.section(':', 0, 0)}, {"password", record.section(':', 1)}});
		const std::string document =
		    QJsonDocument(QJsonObject{{"carddav", entries}}).toJson(QJsonDocument::Compact).toStdString();
		QList<QPair<QString, QString>> books{{"Book", bookUser}};
		if (otherUser != "-") books.append({"Other", otherUser});
		restartAsEarlierVersion(books, document, {});
		QStringList asked;
		for (const auto &name : mCore->takeBooksWithoutPassword())
			asked << QString::fromStdString(name);
		QTEST(asked, "asked");
		QCOMPARE(mCore->takeBooksWithoutPassword(), std::list<std::string>()); // said once
		mHome->requireAuth(FakeCarddavServer::Auth::Basic, realm, "ann", "pw-of-A");
		mElsewhere->requireAuth(FakeCarddavServer::Auth::Basic, realm, "carl", "pw-of-B");
		for (const auto &[name, user] : books) {
			const auto list = mCore->getFriendListByName(name.toStdString());
			list->addListener(mStatus);
			synchronize(*mCore, list, *mStatus);
		}
		QTEST(credentialsSeen(*mHome), "home");
		QTEST(credentialsSeen(*mElsewhere), "elsewhere");
	}

	// Regression: a book made after the upgrade, with no credentials, on a server naming the realm
	// of the earlier version's, was sent them (and kept them as its own). It never takes them,
	// whether the document came at the start or after, nor once started again.
	void aBookMadeSinceTakesNoEarlierRecord_data() {
		QTest::addColumn<bool>("late"); // the document handed after the start
		QTest::newRow("document at the start") << false;
		QTest::newRow("document after the start") << true;
	}
	void aBookMadeSinceTakesNoEarlierRecord() {
		QFETCH(bool, late);
		std::string kept;
		const auto keep = [&kept](const std::string &document) { kept = document; };
		const std::string document =
		    "{\"carddav\":[{\"realm\":\"Books\",\"username\":\"ann\",\"password\":\"book-Pw1\"}]}";
		restartAsEarlierVersion({{"Book", ""}}, late ? std::string() : document, keep);
		const auto made = addBook(mCore, "New", mElsewhere->url());
		if (late) mCore->setDirectorySecrets(document);
		mHome->requireAuth(FakeCarddavServer::Auth::Basic, BookRealm, "ann", "book-Pw1");
		mElsewhere->requireAuth(FakeCarddavServer::Auth::Basic, BookRealm, "ann", "book-Pw1");
		made->addListener(mStatus);
		QCOMPARE(synchronize(*mCore, made, *mStatus), QStringList({"0 ", "2 401 Unauthorized"}));
		const auto book = mCore->getFriendListByName("Book");
		book->addListener(mStatus);
		QCOMPARE(synchronize(*mCore, book, *mStatus), QStringList({"0 ", "1 "}));
		QCOMPARE(credentialsSeen(*mHome), QStringList{Own});
		mCore->stop();
		mCore = makeCore(mDir, kept, keep);
		const auto again = mCore->getFriendListByName("New");
		again->addListener(mStatus);
		QCOMPARE(synchronize(*mCore, again, *mStatus), QStringList({"0 ", "2 401 Unauthorized"}));
		QCOMPARE(credentialsSeen(*mElsewhere), QStringList());
	}

	// The keychain's document gives a book started again its own credentials for the address they
	// were kept for: its server is answered with them, and a book whose address changed since (the
	// program ended before the keychain held the change, or the keychain answered after the start)
	// answers none, even a server that names their realm.
	void aBookStartedAgainAnswersWithItsOwnCredentialsOnly_data() {
		QTest::addColumn<bool>("moved");
		QTest::addColumn<bool>("late"); // the document handed after the start
		QTest::newRow("same address") << false << false;
		QTest::newRow("same address, document after the start") << false << true;
		QTest::newRow("address changed") << true << false;
		QTest::newRow("address changed, document after the start") << true << true;
	}
	void aBookStartedAgainAnswersWithItsOwnCredentialsOnly() {
		QFETCH(bool, moved);
		QFETCH(bool, late);
		mHome->requireAuth(FakeCarddavServer::Auth::Basic, BookRealm, "ann", "book-Pw1");
		QCOMPARE(synchronize(*mCore, mBook, *mStatus), QStringList({"0 ", "1 "}));
		const std::string document = mKept;
		QVERIFY(QByteArray::fromStdString(document).contains("book-Pw1"));
		mBook.reset();
		mCore->stop();
		mCore.reset();
		if (moved) {
			detail::Database database;
			QVERIFY(database.open(mDir.filePath("friends.db").toStdString()));
			const std::string row =
			    "UPDATE friend_lists SET uri = '" + mElsewhere->url().toStdString() + "' WHERE name = 'Book';";
			QCOMPARE(sqlite3_exec(database.db, row.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
		}
		mCore = makeCore(mDir, late ? std::string() : document);
		if (late) mCore->setDirectorySecrets(document);
		mBook = mCore->getFriendListByName("Book");
		QVERIFY(mBook);
		mBook->addListener(mStatus);
		mHome->clearRequests();
		mElsewhere->requireAuth(FakeCarddavServer::Auth::Basic, BookRealm, "ann", "book-Pw1");
		mElsewhere->putCard("ann.vcf", Ann);
		QCOMPARE(synchronize(*mCore, mBook, *mStatus), QStringList({"0 ", moved ? "2 401 Unauthorized" : "1 "}));
		QCOMPARE(credentialsSeen(*mHome), moved ? QStringList() : QStringList{Own});
		QCOMPARE(credentialsSeen(*mElsewhere), QStringList());
		QCOMPARE(mBook->getAuthInfoUsername(), moved ? std::string() : std::string("ann"));
	}

	// Regression: a book given another address and no credentials (its form saved without a
	// password) while a synchronisation of its former address ran took back, when that ended, the
	// credentials the former server had accepted, and handed them to the new one. Those are
	// another book's too, so they stay in the core.
	void aBookMovedDuringASynchronisationDoesNotTakeItsCredentialsBack() {
		addBook(mCore, "Twin", mHome->url() + "twin/")->setAuthInfoKey(BookRealm.toStdString(), "ann");
		mHome->requireAuth(FakeCarddavServer::Auth::Basic, BookRealm, "ann", "book-Pw1");
		mElsewhere->requireAuth(FakeCarddavServer::Auth::Basic, BookRealm, "ann", "book-Pw1");
		mStatus->seen.clear();
		mBook->synchronizeFriendsFromServer();
		mBook->setAuthInfoKey({}, {});
		mBook->setUri(mElsewhere->url().toStdString());
		QVERIFY(settle(*mCore, [&] { return mStatus->seen.size() == 2; }));
		QCOMPARE(mStatus->seen.last(), QString("1 "));
		QCOMPARE(credentialsSeen(*mHome), QStringList{Own});
		QCOMPARE(synchronize(*mCore, mBook, *mStatus), QStringList({"0 ", "2 401 Unauthorized"}));
		QCOMPARE(credentialsSeen(*mElsewhere), QStringList());
	}
};

ORVELLE_TEST(CarddavOriginTest)
#include "CarddavOriginTest.moc"
