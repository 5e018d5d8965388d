// CardDAV address books of the stand-in against a real server: Debian's Radicale on loopback,
// Basic authentication from an htpasswd file. Two cores share one address book: a contact one
// saves reaches the other, an edit there updates the same contact here, a search finds it through
// an addressbook-query, and a removal there removes it here.
#include "CarddavTestSupport.h"
#include "RadicaleServer.h"
#include "TestRegistry.h"

#include <QTemporaryDir>
#include <QtTest>
#include <kestrova/kestrova.h>
#include <kestrova/sim.h>

using namespace kestrova;
using namespace platform_test;

class CarddavRadicaleTest : public QObject {
	Q_OBJECT
	std::unique_ptr<RadicaleServer> mServer;

	std::shared_ptr<FriendList> bookOf(const std::shared_ptr<Core> &core) {
		core->addAuthInfo(Factory::get()->createAuthInfo(RadicaleServer::User, "", RadicaleServer::Password, "",
		                                                 RadicaleServer::Realm, "", ""));
		auto book = addBook(core, "Team", mServer->url());
		book->setAuthInfoKey(RadicaleServer::Realm, RadicaleServer::User);
		return book;
	}

private slots:
	void initTestCase() {
		mServer = std::make_unique<RadicaleServer>();
		// A server that does not start fails the test: a skip would pass the directory unseen.
		if (!mServer->available()) QFAIL(qPrintable(mServer->why()));
	}
	void cleanupTestCase() {
		mServer.reset();
	}
	void init() {
		sim::reset();
	}

	void aContactMakesTheRoundTrip() {
		QTemporaryDir hereDir;
		QTemporaryDir thereDir;
		auto here = makeCore(hereDir);
		auto there = makeCore(thereDir);
		auto book = bookOf(here);
		auto otherBook = bookOf(there);
		auto status = std::make_shared<SyncStatusRecorder>();
		book->addListener(status);
		otherBook->addListener(status);
		QCOMPARE(synchronize(*here, book, *status), QStringList({"0 ", "1 "}));

		// Saved here, found there with its labelled number and SIP address.
		auto dee = here->createFriend();
		dee->setName("Dee");
		dee->addAddress(Address::parse("sip:dee@example.org"));
		dee->addPhoneNumberWithLabel(Factory::get()->createFriendPhoneNumber("+33 1 99", "work"));
		QCOMPARE(book->addFriend(dee), 0);
		QVERIFY(settle(*here, [&] { return !etagOf(dee).empty(); }));
		QCOMPARE(synchronize(*there, otherBook, *status), QStringList({"0 ", "1 "}));
		QCOMPARE(names(otherBook), QStringList{"Dee"});
		const auto deeThere = otherBook->findFriendByAddress(Address::parse("sip:dee@example.org"));
		QVERIFY(deeThere);
		QCOMPARE(numbers(deeThere), QStringList{"+33 1 99/work"});

		// Edited there: the same contact here takes the new card.
		const std::string before = etagOf(deeThere);
		deeThere->setName("Dee Dee");
		deeThere->done();
		QVERIFY(settle(*there, [&] { return etagOf(deeThere) != before; }));
		QCOMPARE(synchronize(*here, book, *status), QStringList({"0 ", "1 "}));
		QCOMPARE(book->getFriends().size(), size_t(1));
		QCOMPARE(book->getFriends().front(), dee);
		QCOMPARE(dee->getName(), std::string("Dee Dee"));

		// A search asks the server.
		auto directory = std::make_shared<RemoteContactDirectory>(RemoteContactDirectory::Type::CardDav,
		                                                          mServer->url().toStdString());
		directory->setDelay(0);
		here->addRemoteContactDirectory(directory);
		auto search = here->createMagicSearch();
		auto done = std::make_shared<SearchRecorder>();
		search->addListener(done);
		search->getContactsListAsync("dee d", "", int(MagicSearch::Source::RemoteCardDAV),
		                             MagicSearch::Aggregation::Friend);
		QVERIFY(settle(*here, [&] { return done->count > 0; }));
		QCOMPARE(search->getLastSearch().size(), size_t(1));
		QCOMPARE(search->getLastSearch().front()->getFriend()->getName(), std::string("Dee Dee"));

		// Removed there: gone here.
		QCOMPARE(otherBook->removeFriend(deeThere), 0);
		QVERIFY(settle(*there, [&] { return etagOf(deeThere).empty(); }));
		QCOMPARE(synchronize(*here, book, *status), QStringList({"0 ", "1 "}));
		QCOMPARE(names(book), QStringList());
	}

	void aWrongPasswordIsRefused() {
		QTemporaryDir dir;
		auto core = makeCore(dir);
		core->addAuthInfo(
		    Factory::get()->createAuthInfo(RadicaleServer::User, "", "not it", "", RadicaleServer::Realm, "", ""));
		auto book = addBook(core, "Team", mServer->url());
		book->setAuthInfoKey(RadicaleServer::Realm, RadicaleServer::User);
		auto status = std::make_shared<SyncStatusRecorder>();
		book->addListener(status);
		QCOMPARE(synchronize(*core, book, *status), QStringList({"0 ", "2 401 Unauthorized"}));
	}
};

ORVELLE_TEST_STARTING_PROCESSES(CarddavRadicaleTest)
#include "CarddavRadicaleTest.moc"
