// The CardDAV address-book model against a started driver and the scripted CardDAV server:
// credentials added only with a user name and a realm (replacing those of that realm and user,
// removed with the book), the list made once with its storage on and filled from the server, the
// synchronisation's report as syncStarted and saved, the setting for new contacts after success
// (taken back only from the book it names), a refusal that keeps the list and gives the server's
// reason, a server that moved the book elsewhere said to have moved, and callbacks that no longer reach a model whose
// synchronisation ended.
#include "../platform/CarddavTestSupport.h"
#include "DriverFixture.h"
#include "FakeCarddavServer.h"

#include "WaitLimit.h"
#include "model/directory/CarddavModel.h"

using namespace orvelle::test;

namespace {
using List = std::shared_ptr<kestrova::FriendList>;
const char *NewContactsKey = "friend_list_to_store_newly_created_contacts";
} // namespace

class CarddavModelTest : public QObject {
	Q_OBJECT
	std::unique_ptr<DriverFixture> mFixture;
	std::unique_ptr<FakeCarddavServer> mServer;
	std::shared_ptr<CarddavModel> mModel;
	SignalRecorder::Owned mSignals;
	QStringList mOutcomes;

	std::shared_ptr<kestrova::Core> core() const {
		return mFixture->core();
	}
	void on(const std::function<void(CarddavModel &)> &fn) {
		runInCoreThread([&] { fn(*mModel); });
	}
	int outcomes() {
		return inCore<int>([this] { return int(mOutcomes.size()); });
	}
	// Saves and waits for the end of the synchronisation it starts.
	void save(const std::string &name, const std::string &user, const std::string &realm, bool store = false,
	          const std::string &password = "pw") {
		const int before = outcomes();
		const std::string uri = mServer->url().toStdString();
		on([&](CarddavModel &m) { m.save(name, uri, user, password, realm, store); });
		// A real exchange with the server: generous on a loaded machine.
		QTRY_COMPARE_WITH_TIMEOUT(outcomes(), before + 1, waitLimit(30000));
		mFixture->pump();
	}
	QStringList credentials() {
		return inCore<QStringList>([this] {
			QStringList result;
			for (const auto &info : core()->getAuthInfoList())
				result << QString::fromStdString(info->getRealm() + "/" + info->getUsername() + "/" +
				                                 info->getPassword());
			return result;
		});
	}
	QList<List> books() {
		return inCore<QList<List>>([this] {
			QList<List> result;
			for (const auto &list : core()->getFriendsLists())
				if (list->getType() == kestrova::FriendList::Type::CardDAV) result << list;
			return result;
		});
	}
	QString newContactsSetting() {
		return inCore<QString>(
		    [this] { return QString::fromStdString(core()->getConfig()->getString("ui", NewContactsKey, "<none>")); });
	}
	std::shared_ptr<CarddavModel> makeModel(const List &list) {
		return inCore<std::shared_ptr<CarddavModel>>([&] { return CarddavModel::create(list); });
	}

private slots:
	void init() {
		mFixture = std::make_unique<DriverFixture>();
		mFixture->start();
		mServer = std::make_unique<FakeCarddavServer>();
		mModel = makeModel(nullptr);
		mSignals = SignalRecorder::inThreadOf(mModel.get());
		mOutcomes.clear();
		connect(
		    mModel.get(), &CarddavModel::saved, this,
		    [this](bool success, const QString &message) { mOutcomes << QString("%1 %2").arg(success).arg(message); },
		    Qt::DirectConnection);
	}
	void cleanup() {
		mSignals.reset();
		runInCoreThread([this] { mModel.reset(); });
		mFixture.reset();
		mServer.reset();
	}

	void credentialsOnlyWithUserAndRealm_data() {
		QTest::addColumn<QString>("user");
		QTest::addColumn<QString>("realm");
		QTest::addColumn<QStringList>("expected");
		QTest::newRow("both") << "ann"
		                      << "dav" << QStringList{"dav/ann/pw"};
		QTest::newRow("no realm") << "ann"
		                          << "" << QStringList{};
		QTest::newRow("no user") << ""
		                         << "dav" << QStringList{};
	}
	void credentialsOnlyWithUserAndRealm() {
		QFETCH(QString, user);
		QFETCH(QString, realm);
		save("Work", user.toStdString(), realm.toStdString());
		QTEST(credentials(), "expected");
		// Named, addressed and synchronised all the same.
		QCOMPARE(mSignals->take(), (QStringList{"syncStarted", "saved"}));
		QCOMPARE(mOutcomes, QStringList{"1 "});
		QCOMPARE(books().size(), 1);
		QCOMPARE(books().front()->getUri(), mServer->url().toStdString());
		QVERIFY(books().front()->databaseStorageEnabled());
	}

	void aSecondSaveReplacesCredentialsAndKeepsTheList() {
		mServer->putCard("ann.vcf", "BEGIN:VCARD\r\nVERSION:4.0\r\nUID:ann\r\nFN:Ann\r\nIMPP:sip:ann@example.org\r\n"
		                            "END:VCARD\r\n");
		save("Work", "ann", "dav", false, "first");
		const List first = books().front();
		// The synchronisation filled the book.
		QCOMPARE(inCore<size_t>([&] { return first->getFriends().size(); }), size_t(1));
		save("Home", "ann", "dav", false, "second");
		QCOMPARE(credentials(), QStringList{"dav/ann/second"});
		QCOMPARE(books(), QList<List>{first});
		QCOMPARE(first->getDisplayName(), std::string("Home"));
		// The credentials a save added leave with the book.
		on([](CarddavModel &m) { m.remove(); });
		QCOMPARE(credentials(), QStringList());
		QVERIFY(books().isEmpty());
		QCOMPARE(mSignals->take(), (QStringList{"syncStarted", "saved", "syncStarted", "saved", "removed"}));
	}

	// Regression: the form never shows the stored password, and a save without a new one (the
	// settings page saves every book) replaced it with an empty one: the next synchronisation
	// was refused.
	void aSaveWithoutANewPasswordKeepsTheStoredOne() {
		mServer->requireAuth(FakeCarddavServer::Auth::Basic, "dav", "ann", "first");
		save("Work", "ann", "dav", false, "first");
		save("Work", "ann", "dav", false, "");
		QCOMPARE(credentials(), QStringList{"dav/ann/first"});
		QCOMPARE(mOutcomes, (QStringList{"1 ", "1 "}));
		// Still the credentials this model added: they leave with the book.
		on([](CarddavModel &m) { m.remove(); });
		QCOMPARE(credentials(), QStringList());
	}

	// Regression: a server that sent the book to another origin was followed there with the book's
	// password. The book now says that its server moved, and where, and nothing goes there.
	void aBookWhoseServerMovedSaysSo() {
		FakeCarddavServer elsewhere;
		elsewhere.requireAuth(FakeCarddavServer::Auth::Basic, "dav", "ann", "pw");
		mServer->requireAuth(FakeCarddavServer::Auth::Basic, "dav", "ann", "pw");
		mServer->redirect("/dav/book/", elsewhere.url(), 308);
		save("Work", "ann", "dav");
		QCOMPARE(mOutcomes, QStringList{"0 The server moved this address book to " + elsewhere.url() +
		                                ", another server. Check that this is its new address, and enter it if you "
		                                "trust it."});
		QCOMPARE(elsewhere.requests().size(), 0);
		// Back at its address, the book synchronises with its own credentials.
		mServer->redirect({}, {}, 0);
		save("Work", "", "");
		QCOMPARE(mOutcomes.last(), QString("1 "));
	}

	// Regression: the core keeps one password for a realm and user name, and a second book on
	// another server saved with the same ones took it: with a new password each server was
	// answered with the other's (the first book's lost), without one the new server got the first
	// book's. A book at the same origin shares them.
	void aPasswordStaysWithTheServerItWasTypedFor_data() {
		QTest::addColumn<bool>("sameServer");
		QTest::addColumn<QString>("password");
		QTest::newRow("another server, a new password") << false << "home-Pw";
		QTest::newRow("another server, no password") << false << "";
		QTest::newRow("the same server, another address") << true << "";
	}
	void aPasswordStaysWithTheServerItWasTypedFor() {
		QFETCH(bool, sameServer);
		QFETCH(QString, password);
		FakeCarddavServer home;
		home.requireAuth(FakeCarddavServer::Auth::Basic, "dav", "ann", "home-Pw");
		mServer->requireAuth(FakeCarddavServer::Auth::Basic, "dav", "ann", "work-Pw");
		save("Work", "ann", "dav", false, "work-Pw");
		const std::string uri =
		    sameServer ? QString(mServer->url()).replace("/book/", "/shared/").toStdString() : home.url().toStdString();
		const auto second = makeModel(nullptr);
		QStringList outcomes;
		connect(
		    second.get(), &CarddavModel::saved, this,
		    [&outcomes](bool success, const QString &message) {
			    outcomes << QString("%1 %2").arg(success).arg(message);
		    },
		    Qt::DirectConnection);
		runInCoreThread([&] { second->save("Home", uri, "ann", password.toStdString(), "dav", false); });
		QTRY_COMPARE_WITH_TIMEOUT(inCore<int>([&] { return int(outcomes.size()); }), 1, waitLimit(30000));
		if (sameServer) {
			QCOMPARE(outcomes, QStringList{"1 "});
			QCOMPARE(books().size(), 2);
		} else {
			QCOMPARE(outcomes,
			         QStringList{"0 Another address book, Work, keeps a password for this user name and realm "
			                     "on another server, and a password goes only to the server it was typed "
			                     "for. Save this one with another user name, or remove Work first."});
			QCOMPARE(books().size(), 1);
		}
		// The first book still synchronises, with its own password alone.
		save("Work", "ann", "dav", false, "");
		QCOMPARE(mOutcomes.last(), QString("1 "));
		QCOMPARE(credentials(), QStringList{"dav/ann/work-Pw"});
		QStringList seen;
		for (const auto &request : mServer->requests() + home.requests())
			if (const QByteArray header = request.header("Authorization"); !header.isEmpty())
				seen << QString::fromUtf8(QByteArray::fromBase64(header.mid(6))) + "@" + request.header("Host");
		seen.removeDuplicates();
		QCOMPARE(seen, QStringList{QString("ann:work-Pw@127.0.0.1:%1").arg(mServer->serverPort())});
		runInCoreThread([&] { disconnect(second.get(), nullptr, this, nullptr); });
	}

	void theSettingForNewContactsAfterSuccess_data() {
		QTest::addColumn<QString>("before");
		QTest::addColumn<bool>("store");
		QTest::addColumn<QString>("after");
		QTest::newRow("flag on") << "" << true << "Work";
		QTest::newRow("flag on over another") << "Other" << true << "Work";
		QTest::newRow("flag off, it named this book") << "Work" << false << "";
		// The settings page saves every book: one without the flag leaves another's choice.
		QTest::newRow("flag off, it named another") << "Other" << false << "Other";
	}
	void theSettingForNewContactsAfterSuccess() {
		QFETCH(QString, before);
		QFETCH(bool, store);
		runInCoreThread([&] {
			auto other = core()->createFriendList();
			other->setDisplayName("Other");
			other->setType(kestrova::FriendList::Type::CardDAV);
			core()->addFriendList(other);
			core()->getConfig()->setString("ui", NewContactsKey, before.toStdString());
		});
		save("Work", "", "", store);
		QTEST(newContactsSetting(), "after");
		QCOMPARE(mOutcomes, QStringList{"1 "});
		// A model of the list reads the flag back by display name.
		const auto model = makeModel(books().back());
		QCOMPARE(inCore<bool>([&] { return model->storeNewFriendsInIt(); }), store);
	}

	void failureKeepsTheListAndEndsListening() {
		// The server wants credentials the book was saved without.
		mServer->requireAuth(FakeCarddavServer::Auth::Basic, "dav", "ann", "secret");
		save("Work", "", "", true);
		QCOMPARE(mOutcomes, QStringList{"0 401 Unauthorized"});
		QCOMPARE(mSignals->take(), (QStringList{"syncStarted", "saved"}));
		QCOMPARE(books().size(), 1);
		QVERIFY(books().front()->databaseStorageEnabled());
		QCOMPARE(newContactsSetting(), QString("<none>"));
		// A later synchronisation of the list, not started by the model, does not reach it.
		mServer->requireAuth(FakeCarddavServer::Auth::None, "", "", "");
		const List book = books().front();
		const auto status = std::make_shared<platform_test::SyncStatusRecorder>();
		runInCoreThread([&] {
			book->addListener(status);
			book->synchronizeFriendsFromServer();
		});
		QTRY_COMPARE_WITH_TIMEOUT(inCore<QStringList>([&] { return status->seen; }), (QStringList{"0 ", "1 "}),
		                          waitLimit(30000));
		runInCoreThread([&] { book->removeListener(status); });
		QCOMPARE(mSignals->take(), QStringList());
	}

	void callbacksBeforeSaveDoNotReachTheModel() {
		runInCoreThread([this] {
			auto list = core()->createFriendList();
			list->setType(kestrova::FriendList::Type::CardDAV);
			core()->addFriendList(list);
			mModel = CarddavModel::create(list);
			list->synchronizeFriendsFromServer();
		});
		mSignals = SignalRecorder::inThreadOf(mModel.get());
		mFixture->pump();
		QCOMPARE(mSignals->take(), QStringList());
	}
};

ORVELLE_TEST(CarddavModelTest)
#include "CarddavModelTest.moc"
