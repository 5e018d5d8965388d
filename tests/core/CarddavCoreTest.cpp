// The CardDAV address-book mirror, its QML handle, and the address-book list and proxy over a
// started driver: the URI completed before it is sent (and reaching the scripted server over TLS),
// the validity rule, the settings' cardDAVAddressBookSynchronized before the mirror's saved(true)
// and only saved(false, reason) for a refusal, and the list's rows (CardDAV lists only, capitals
// first, reloaded when the core reports a removed list).
#include "../model/DriverFixture.h"
#include "FakeCarddavServer.h"
#include "ModelRows.h"

#include "core/directory/CarddavGui.h"
#include "core/directory/CarddavList.h"
#include "core/directory/CarddavProxy.h"
#include "core/setting/SettingsCore.h"
#include "tool/Paths.h"

#include "WaitLimit.h"
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace orvelle::test;

class CarddavCoreTest : public QObject {
	Q_OBJECT
	std::unique_ptr<DriverFixture> mFixture;
	QSharedPointer<SettingsCore> mSettings;

	std::shared_ptr<kestrova::Core> core() const {
		return mFixture->core();
	}
	void settle() {
		mFixture->pump();
		for (int i = 0; i < 3; ++i)
			syncCoreThread();
	}
	std::shared_ptr<kestrova::FriendList> addList(const std::string &name, kestrova::FriendList::Type type) {
		return inCore<std::shared_ptr<kestrova::FriendList>>([&] {
			auto list = core()->createFriendList();
			list->setDisplayName(name);
			list->setType(type);
			list->setUri("https://dav.test/" + name);
			core()->addFriendList(list);
			return list;
		});
	}
	// The core trusts the test authority of the server's certificate, copied into certs.
	void trustTestAuthority(const QTemporaryDir &certs) {
		QVERIFY(QFile::copy(":/fakes/certs/ca.pem", certs.filePath("ca.pem")));
		runInCoreThread([&] { core()->setRootCa(certs.filePath("ca.pem").toStdString()); });
	}
	// The form of a new book "Work" as the user fills it, the realm "dav".
	static void fill(CarddavCore *book, const QString &uri, const QString &username, const QString &password) {
		book->setDisplayName("Work");
		book->setUri(uri);
		book->setUsername(username);
		book->setPassword(password);
		book->setRealm("dav");
	}
	static QStringList names(const QAbstractItemModel &model) {
		return readRows<CarddavGui>(
		    model, [](CarddavGui *handle) { return handle ? handle->getCore()->getDisplayName() : QString("-"); });
	}

private slots:
	void init() {
		mFixture = std::make_unique<DriverFixture>();
		mFixture->start();
		mSettings = makeUiSide<SettingsCore>();
		App::getInstance()->setSettings(mSettings);
	}
	void cleanup() {
		App::getInstance()->setSettings(nullptr);
		mSettings.reset();
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		mFixture.reset();
	}

	void uriCompletion_data() {
		QTest::addColumn<QString>("uri");
		QTest::addColumn<QString>("sent");
		QTest::newRow("bare host and path") << "dav.test/books/"
		                                    << "https://dav.test/books/";
		QTest::newRow("https") << "https://dav.test/"
		                       << "https://dav.test/";
		QTest::newRow("http") << "http://dav.test/"
		                      << "http://dav.test/";
		QTest::newRow("scheme in capitals") << "HTTPS://dav.test/"
		                                    << "HTTPS://dav.test/";
		QTest::newRow("mixed case") << "Http://dav.test/"
		                            << "Http://dav.test/";
		QTest::newRow("another scheme") << "ftp://dav.test/"
		                                << "https://ftp://dav.test/";
		QTest::newRow("empty") << ""
		                       << "https://";
	}
	void uriCompletion() {
		QFETCH(QString, uri);
		QTEST(CarddavCore::completeUri(uri), "sent");
	}

	void saveShowsTheSentUriAndReportsInOrder_data() {
		QTest::addColumn<bool>("refused");
		QTest::addColumn<QStringList>("expected");
		QTest::newRow("accepted") << false << QStringList{"started", "synchronized", "saved 1 "};
		QTest::newRow("refused") << true << QStringList{"started", "saved 0 401 Unauthorized"};
	}
	void saveShowsTheSentUriAndReportsInOrder() {
		QFETCH(bool, refused);
		QFETCH(QStringList, expected);
		FakeCarddavServer server(FakeCarddavServer::Transport::Tls);
		if (refused) server.requireAuth(FakeCarddavServer::Auth::Basic, "dav", "ann", "secret");
		QTemporaryDir certs;
		trustTestAuthority(certs);
		CarddavGui handle;
		CarddavCore *book = handle.getCore();
		QVERIFY(book);
		QCOMPARE(book->getStoreNewFriendsInIt(), false);
		QVERIFY(!book->isValid());
		book->setDisplayName("Work");
		QVERIFY(!book->isValid());
		const QString bare = server.url().mid(QString("https://").size());
		book->setUri(bare);
		QVERIFY(book->isValid()); // no credentials needed
		QSignalSpy uriChanged(book, &CarddavCore::uriChanged);
		QStringList seen;
		connect(mSettings.get(), &SettingsCore::cardDAVAddressBookSynchronized, book, [&] { seen << "synchronized"; });
		connect(book, &CarddavCore::syncStarted, book, [&] { seen << "started"; });
		connect(book, &CarddavCore::saved, book, [&](bool success, const QString &message) {
			seen << QString("saved %1 %2").arg(success).arg(message);
		});
		book->save();
		QCOMPARE(book->getUri(), server.url());
		QCOMPARE(uriChanged.count(), 1);
		QTRY_COMPARE_WITH_TIMEOUT(seen.size(), expected.size(), waitLimit(30000));
		QCOMPARE(seen, expected);
		QVERIFY(!server.requests("PROPFIND").isEmpty());
		const auto lists =
		    inCore<std::list<std::shared_ptr<kestrova::FriendList>>>([this] { return core()->getFriendsLists(); });
		QCOMPARE(lists.back()->getUri(), server.url().toStdString());
		// Writing the same text again says nothing.
		book->setUri(server.url());
		QCOMPARE(uriChanged.count(), 1);
	}

	// The user name and the address typed in the form are in no log line (an address with user
	// information or a query: typedAddressKeepsNoSecrets).
	void typedFieldsAreNotLogged() {
		FakeCarddavServer server(FakeCarddavServer::Transport::Tls);
		server.requireAuth(FakeCarddavServer::Auth::Basic, "dav", "carddav-login-7", "pw");
		QTemporaryDir certs;
		trustTestAuthority(certs);
		CarddavGui handle;
		CarddavCore *book = handle.getCore();
		fill(book, server.url(), "carddav-login-7", "pw");
		QSignalSpy saved(book, &CarddavCore::saved);
		MessageCapture capture;
		book->save();
		QTRY_COMPARE_WITH_TIMEOUT(saved.count(), 1, waitLimit(30000));
		for (const QString &line : capture.all())
			QVERIFY2(!line.contains("carddav-login-7"), qPrintable(line));
		// Regression: the saved password stayed in the mirror's QML property. Handed over, it is the
		// address book's; the other fields stay as typed.
		QCOMPARE(book->getPassword(), QString());
		QCOMPARE(book->getUsername(), QString("carddav-login-7"));
		QCOMPARE(book->getRealm(), QString("dav"));
	}

	// Regression: an address typed with user information or a query was stored whole in the
	// friends database; then a query or a fragment (a token) was refused, and could never be
	// given. The user information fills the fields and leaves the address; a query and a fragment
	// go to the server with the address and stay out of the database and of `uri`.
	void typedAddressKeepsNoSecrets_data() {
		QTest::addColumn<QString>("userInfo");
		QTest::addColumn<QString>("tail");
		QTest::addColumn<QString>("password"); // the server's
		QTest::newRow("user information") << "bob:Pw1x@"
		                                  << ""
		                                  << "Pw1x";
		QTest::newRow("an @ and a blank in the password") << "bob:P@1 x@"
		                                                  << ""
		                                                  << "P@1 x";
		QTest::newRow("query") << ""
		                       << "?token=Pw2x"
		                       << "Pw1x";
		QTest::newRow("fragment") << ""
		                          << "#Pw3x"
		                          << "Pw1x";
	}
	void typedAddressKeepsNoSecrets() {
		QFETCH(QString, userInfo);
		QFETCH(QString, tail);
		QFETCH(QString, password);
		FakeCarddavServer server(FakeCarddavServer::Transport::Tls);
		server.requireAuth(FakeCarddavServer::Auth::Basic, "dav", "bob", password);
		QTemporaryDir certs;
		trustTestAuthority(certs);
		CarddavGui handle;
		CarddavCore *book = handle.getCore();
		const QString typed = QString(server.url()).replace("://", "://" + userInfo) + tail;
		if (userInfo.isEmpty())
			fill(book, typed, "bob", password);
		else
			fill(book, typed, "", "");
		QSignalSpy saved(book, &CarddavCore::saved);
		MessageCapture capture;
		book->save();
		QTRY_COMPARE_WITH_TIMEOUT(saved.count(), 1, waitLimit(30000));
		settle();
		for (const QString &line : capture.all())
			QVERIFY2(!line.contains(password) && !line.contains("Pw2x") && !line.contains("Pw3x"), qPrintable(line));
		QCOMPARE(saved.first().value(0).toBool(), true);
		QCOMPARE(book->getUsername(), QString("bob"));
		QCOMPARE(book->getUri(), server.url());
		QCOMPARE(book->getPassword(), QString());
		if (tail.startsWith("?")) QVERIFY(server.requests("PROPFIND").front().path.endsWith("?token=Pw2x"));
		// The book holds its address with what it hides, in memory.
		const auto lists =
		    inCore<std::list<std::shared_ptr<kestrova::FriendList>>>([this] { return core()->getFriendsLists(); });
		QCOMPARE(lists.back()->getUri(), (server.url() + tail).toStdString());
		QFile database(Paths::getAppLocalDirPath() + "friends.db");
		QVERIFY(database.open(QIODevice::ReadOnly));
		const QByteArray stored = database.readAll();
		QVERIFY(!stored.contains(password.toUtf8()) && !stored.contains("Pw2x") && !stored.contains("Pw3x") &&
		        !stored.contains("bob"));
	}

	// Regression: an address book saved with a new address, its user name and realm given again
	// but not its password, handed the new server the password kept for the former one. The form
	// is told that it does not go with the new address, and the save keeps none.
	void aStoredPasswordGoesOnlyToItsAddress_data() {
		QTest::addColumn<bool>("moved");
		QTest::addColumn<QString>("typed");   // the password typed again
		QTest::addColumn<bool>("dropped");    // what the form says before the save
		QTest::addColumn<QByteArray>("sent"); // the password the answering server received
		QTest::newRow("same address") << false << "" << false << QByteArray("old-pw-7");
		QTest::newRow("new address") << true << "" << true << QByteArray();
		QTest::newRow("new address, password typed") << true << "new-pw-8" << false << QByteArray("new-pw-8");
	}
	void aStoredPasswordGoesOnlyToItsAddress() {
		QFETCH(bool, moved);
		QFETCH(QString, typed);
		QFETCH(QByteArray, sent);
		FakeCarddavServer first(FakeCarddavServer::Transport::Tls);
		FakeCarddavServer second(FakeCarddavServer::Transport::Tls);
		first.requireAuth(FakeCarddavServer::Auth::Basic, "dav", "ann", "old-pw-7");
		second.requireAuth(FakeCarddavServer::Auth::Basic, "dav", "ann", "new-pw-8");
		QTemporaryDir certs;
		trustTestAuthority(certs);
		CarddavGui handle;
		CarddavCore *book = handle.getCore();
		fill(book, first.url(), "ann", "old-pw-7");
		QSignalSpy saved(book, &CarddavCore::saved);
		book->save();
		QTRY_COMPARE_WITH_TIMEOUT(saved.count(), 1, waitLimit(30000));
		QCOMPARE(saved.takeFirst().value(0).toBool(), true);
		QVERIFY(!book->isPasswordDropped());
		first.clearRequests();
		FakeCarddavServer &answering = moved ? second : first;
		book->setUri(answering.url());
		book->setPassword(typed);
		QTEST(book->isPasswordDropped(), "dropped");
		book->save();
		QTRY_COMPARE_WITH_TIMEOUT(saved.count(), 1, waitLimit(30000));
		QVERIFY(!book->isPasswordDropped());
		QCOMPARE(saved.first().value(0).toBool(), !sent.isEmpty());
		QStringList authorizations;
		for (const auto &request : first.requests() + second.requests())
			if (request.hasHeader("Authorization")) authorizations << request.header("Authorization");
		const QString kept = "Basic " + QByteArray("ann:old-pw-7").toBase64();
		QCOMPARE(authorizations.contains(kept), sent == "old-pw-7");
		if (!sent.isEmpty()) QVERIFY(authorizations.contains("Basic " + ("ann:" + sent).toBase64()));
	}

	void anExistingListShowsItsValuesButNoCredentials() {
		const auto list = addList("Home", kestrova::FriendList::Type::CardDAV);
		runInCoreThread(
		    [this] { core()->getConfig()->setString("ui", "friend_list_to_store_newly_created_contacts", "Home"); });
		const auto book = inCore<QSharedPointer<CarddavCore>>([&] { return CarddavCore::create(list); });
		QCOMPARE(book->thread(), QCoreApplication::instance()->thread());
		QCOMPARE(book->getDisplayName(), QString("Home"));
		QCOMPARE(book->getUri(), QString("https://dav.test/Home"));
		QCOMPARE(book->getUsername(), QString());
		QCOMPARE(book->getRealm(), QString());
		QVERIFY(book->getStoreNewFriendsInIt());
	}

	// Regression: started again, the form knew no user name for the book's stored password, and
	// said nothing when another user name or realm was typed without a password, for which the
	// book keeps none. It still shows neither.
	void aBookStartedAgainSaysWhenItsPasswordGoes_data() {
		QTest::addColumn<QString>("username");
		QTest::addColumn<QString>("realm");
		QTest::addColumn<QString>("password");
		QTest::addColumn<bool>("dropped");
		QTest::newRow("fields left empty") << ""
		                                   << ""
		                                   << "" << false;
		QTest::newRow("its own user name and realm") << "ann"
		                                             << "dav"
		                                             << "" << false;
		QTest::newRow("another user name") << "bob"
		                                   << "dav"
		                                   << "" << true;
		QTest::newRow("another realm") << "ann"
		                               << "other"
		                               << "" << true;
		QTest::newRow("another user name and its password") << "bob"
		                                                    << "dav"
		                                                    << "pw" << false;
		QTest::newRow("a user name without a realm") << "bob"
		                                             << ""
		                                             << "" << false;
	}
	void aBookStartedAgainSaysWhenItsPasswordGoes() {
		const auto list = addList("Home", kestrova::FriendList::Type::CardDAV);
		// As the keychain's document gives it back: the user name and realm show, never the password.
		runInCoreThread([&list] { list->setAuthInfoKey("dav", "ann"); });
		const auto book = inCore<QSharedPointer<CarddavCore>>([&] { return CarddavCore::create(list); });
		QCOMPARE(book->getUsername(), QString("ann"));
		QCOMPARE(book->getRealm(), QString("dav"));
		QCOMPARE(book->getPassword(), QString());
		QFETCH(QString, username);
		QFETCH(QString, realm);
		QFETCH(QString, password);
		book->setUsername(username);
		book->setRealm(realm);
		book->setPassword(password);
		QTEST(book->isPasswordDropped(), "dropped");
	}

	// Leaving the form without saving puts back what was saved (regression: the values typed stayed
	// with the book's mirror, which the list shares, and a later save of the page sent them).
	void undoBringsBackWhatWasSaved_data() {
		QTest::addColumn<bool>("saved"); // a book of the core, or a new one not saved yet
		QTest::newRow("a saved book") << true;
		QTest::newRow("a new book") << false;
	}
	void undoBringsBackWhatWasSaved() {
		QFETCH(bool, saved);
		std::shared_ptr<kestrova::FriendList> list;
		if (saved) {
			list = addList("Home", kestrova::FriendList::Type::CardDAV);
			runInCoreThread([&list] { list->setAuthInfoKey("dav", "ann"); });
		}
		const auto book = inCore<QSharedPointer<CarddavCore>>([&] { return CarddavCore::create(list); });
		const QStringList before{book->getDisplayName(), book->getUri(), book->getUsername(), book->getRealm()};
		fill(book.get(), "https://other.test/book", "bob", "typed-pw");
		book->setStoreNewFriendsInIt(true);
		book->undo();
		QCOMPARE((QStringList{book->getDisplayName(), book->getUri(), book->getUsername(), book->getRealm()}), before);
		QCOMPARE(book->getPassword(), QString());
		QVERIFY(!book->getStoreNewFriendsInIt());
		QVERIFY(!book->isPasswordDropped());
		if (saved) QCOMPARE(before, (QStringList{"Home", "https://dav.test/Home", "ann", "dav"}));
	}

	void listShowsCardDavBooksCapitalsFirst() {
		addList("work", kestrova::FriendList::Type::CardDAV);
		addList("app_friends", kestrova::FriendList::Type::Default);
		addList("Zoo", kestrova::FriendList::Type::CardDAV);
		addList("Alpha", kestrova::FriendList::Type::CardDAV);
		CarddavProxy proxy;
		QTRY_COMPARE_WITH_TIMEOUT(proxy.rowCount(), 3, waitLimit(5000));
		QCOMPARE(names(proxy), (QStringList{"Alpha", "Zoo", "work"}));
		QCOMPARE(proxy.data(proxy.index(0, 0), Qt::DecorationRole), QVariant());
	}

	void removalShowsWhenTheCoreReportsIt() {
		addList("Work", kestrova::FriendList::Type::CardDAV);
		addList("Home", kestrova::FriendList::Type::CardDAV);
		CarddavProxy proxy;
		QTRY_COMPARE_WITH_TIMEOUT(proxy.rowCount(), 2, waitLimit(5000));
		std::unique_ptr<CarddavGui> first(proxy.data(proxy.index(0, 0), 0).value<CarddavGui *>());
		first->getCore()->remove();
		settle();
		QCOMPARE(proxy.rowCount(), 2); // until the driver reports the removed list
		QTRY_COMPARE_WITH_TIMEOUT(names(proxy), QStringList{"Work"}, waitLimit(5000));
	}

	void removeEntriesWithFilterEmptiesTheCoreToo() {
		CarddavProxy empty;
		empty.removeEntriesWithFilter(); // nothing to do
		addList("Work", kestrova::FriendList::Type::CardDAV);
		CarddavProxy proxy;
		QTRY_COMPARE_WITH_TIMEOUT(proxy.rowCount(), 1, waitLimit(5000));
		proxy.removeEntriesWithFilter();
		QCOMPARE(proxy.rowCount(), 0);
		settle();
		QCOMPARE(inCore<size_t>([this] {
			         size_t count = 0;
			         for (const auto &list : core()->getFriendsLists())
				         count += list->getType() == kestrova::FriendList::Type::CardDAV;
			         return count;
		         }),
		         size_t(0));
	}
};

ORVELLE_TEST(CarddavCoreTest)
#include "CarddavCoreTest.moc"
