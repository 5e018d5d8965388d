// The application's account list and its QML views over a started driver: one shared list, its
// loads and flags, the default account, the republished explicit presences, the filter and order
// of the proxy and the rows as QML reads them.
#include "../model/DriverFixture.h"
#include "ModelRows.h"
#include "WaitLimit.h"

#include "core/account/AccountGui.h"
#include "core/account/AccountList.h"
#include "core/account/AccountProxy.h"
#include "model/tool/ToolModel.h"

#include <QAbstractItemModelTester>
#include <QIdentityProxyModel>

using namespace orvelle::test;

namespace {
QStringList identities(const QAbstractItemModel &model) {
	return orvelle::test::readRows<AccountGui>(model, [](AccountGui *account) {
		return account && account->getCore() ? account->getCore()->getIdentityAddress() : QString("-");
	});
}

// The tester wants text in the display role: this pass-through shows each row as its identity,
// read as a delegate reads it, and forwards every change of the list as it came.
class ShownIdentities : public QIdentityProxyModel {
public:
	QVariant data(const QModelIndex &index, int role) const override {
		const QVariant value = QIdentityProxyModel::data(index, role);
		if (role != Qt::DisplayRole || !value.isValid()) return value;
		std::unique_ptr<AccountGui> account(value.value<AccountGui *>());
		return account && account->getCore() ? account->getCore()->getIdentityAddress() : QString();
	}
};

QString identityOf(AccountGui *handle) {
	std::unique_ptr<AccountGui> owned(handle);
	return owned && owned->getCore() ? owned->getCore()->getIdentityAddress() : QString();
}
} // namespace

class AccountListTest : public QObject {
	Q_OBJECT
	std::unique_ptr<DriverFixture> mFixture;

	DriverFixture &fixture() {
		return *mFixture;
	}
	static App *app() {
		return App::getInstance();
	}
	// The driver's loads and their hops to the UI thread are through.
	void settle() {
		fixture().pump();
		for (int i = 0; i < 3; ++i)
			syncCoreThread();
	}
	std::shared_ptr<kestrova::Account> add(const QString &identity, const ParamsSetup &setup = {}) {
		const auto account = addAccount(fixture(), identity, false, setup);
		settle();
		return account;
	}

private slots:
	void init() {
		mFixture = std::make_unique<DriverFixture>();
		fixture().start();
		kestrova::sim::setRegistrar("example.org", {});
		app()->setAccountList(nullptr);
	}
	void cleanup() {
		app()->setAccountList(nullptr);
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		mFixture.reset();
	}

	void proxiesShareTheApplicationsList() {
		QSignalSpy listChanged(app(), &App::accountsChanged);
		AccountProxy first;
		const auto list = app()->getAccountList();
		QVERIFY(list); // the first proxy made it and handed it over
		QCOMPARE(listChanged.size(), 1);
		AccountProxy second;
		QCOMPARE(app()->getAccountList(), list);
		add("sip:ann@example.org");
		QCOMPARE(first.getCount(), 1);
		QCOMPARE(second.getCount(), 1);
	}

	void initializedOnlyByAnInitializationLoad() {
		auto list = AccountList::create();
		QSignalSpy initialized(list.get(), &AccountList::initializedChanged);
		QTRY_VERIFY_WITH_TIMEOUT(list->isInitialized(), waitLimit(5000)); // its own first load asks with true
		list->setInitialized(false);
		emit list->lUpdate(false);
		settle();
		QVERIFY(!list->isInitialized());
		emit list->lUpdate(true);
		settle();
		QVERIFY(list->isInitialized());
		// A bearer account clears the flag, then loads again.
		initialized.clear();
		runInCoreThread([] { emit CoreModel::getInstance()->bearerAccountAdded(); });
		settle();
		QCOMPARE(initialized.size(), 2);
		QCOMPARE(initialized.at(0).at(0).toBool(), false);
		QVERIFY(list->isInitialized());
	}

	void everyLoadThatFindsADefaultAnnouncesIt() {
		const auto ann = add("sip:ann@example.org");
		runInCoreThread([&] { fixture().core()->setDefaultAccount(ann); });
		auto list = AccountList::create();
		settle();
		QCOMPARE(identityOf(list->getDefaultAccount()), "sip:ann@example.org");
		QSignalSpy changed(list.get(), &AccountList::defaultAccountChanged);
		emit list->lUpdate(false);
		settle();
		QCOMPARE(changed.size(), 1); // the same account, a new mirror
		QVERIFY(list->getHaveAccount());
	}

	void removingTheDefaultMakesTheNextOneDefault() {
		const auto ann = add("sip:ann@example.org");
		add("sip:bob@example.org");
		runInCoreThread([&] { fixture().core()->setDefaultAccount(ann); });
		auto list = AccountList::create();
		settle();
		runInCoreThread([&] { fixture().core()->removeAccount(ann); });
		settle();
		QCOMPARE(identities(*list), QStringList{"sip:bob@example.org"});
		QCOMPARE(identityOf(list->getDefaultAccount()), "sip:bob@example.org");
	}

	// A core started again reads its accounts anew (a provisioning document may have brought some)
	// and tells of none of them one by one: the list loads again when the core is on.
	void reloadedWhenTheCoreIsOnAgain() {
		add("sip:ann@example.org");
		auto list = AccountList::create();
		settle();
		QCOMPARE(identities(*list), QStringList{"sip:ann@example.org"});
		const std::string uri = "https://provisioning.example/accounts";
		kestrova::sim::setProvisioningAnswer(uri, "[proxy_1]\nreg_identity=sip:bob@example.org\n");
		const auto core = fixture().core();
		QCOMPARE(inCore<int>([&] { return core->setProvisioningUri(uri); }), 0);
		fixture().restart();
		settle();
		QTRY_COMPARE_WITH_TIMEOUT(identities(*list), (QStringList{"sip:ann@example.org", "sip:bob@example.org"}),
		                          waitLimit(5000));
		QVERIFY(list->getHaveAccount());
	}

	// The accounts of a file with a section that cannot be read: every other one shows, each with
	// the keys of its own section, and the lines not read are still in the file after a new
	// account and a restart.
	// Regression: the home account was shown in the work account's place, or the list ended
	// before the club account, and the next account took a section in use.
	void accountsShownBesideASectionThatCannotBeRead_data() {
		QTest::addColumn<QByteArray>("home");
		QTest::addColumn<QStringList>("shown");
		const QByteArray club = "[proxy_2]\nreg_identity=sip:club@example.org\nreg_sendregister=0\n"
		                        "explicit_presence=Busy\n";
		QTest::newRow("a header without its ]")
		    << "[proxy_1\nreg_identity=sip:home@example.org\nreg_sendregister=0\n" + club
		    << QStringList{"sip:work@example.org", "sip:club@example.org"};
		QTest::newRow("a line without =") << "[proxy_1]\nreg_identity sip:home@example.org\nreg_sendregister=0\n" + club
		                                  << QStringList{"sip:work@example.org", "sip:club@example.org"};
	}
	void accountsShownBesideASectionThatCannotBeRead() {
		QFETCH(QByteArray, home);
		QFETCH(QStringList, shown);
		mFixture = std::make_unique<DriverFixture>();
		const QByteArray file = "# my notes\n[proxy_0]\nreg_identity=sip:work@example.org\nreg_sendregister=0\n" +
		                        home + "[sound]\nplayback_dev_id=MyHeadset\n";
		fixture().writeConfig(file);
		fixture().start();
		auto list = AccountList::create();
		settle();
		QCOMPARE(identities(*list), shown);
		const auto presences = [&] {
			return orvelle::test::readRows<AccountGui>(*list, [](AccountGui *account) {
				return QString::number(int(account->getCore()->getExplicitPresence()));
			});
		};
		const QString busy = QString::number(int(KestrovaEnums::Presence::Busy));
		const QString none = QString::number(int(KestrovaEnums::Presence::Undefined));
		QCOMPARE(presences(), (QStringList{none, busy}));

		add("sip:new@example.org");
		fixture().restart();
		settle();
		QTRY_COMPARE_WITH_TIMEOUT(identities(*list), shown + QStringList{"sip:new@example.org"}, waitLimit(5000));
		QCOMPARE(presences(), (QStringList{none, busy, none}));
		runInCoreThread([this] { fixture().core()->stop(); });
		QFile rc(fixture().configPath());
		QVERIFY(rc.open(QIODevice::ReadOnly));
		const QByteArray written = rc.readAll();
		// The program has written the display names it shows into the identities.
		QVERIFY2(written.startsWith("# my notes\n[proxy_0]\nreg_identity=\"work\" <sip:work@example.org>\n"),
		         written.constData());
		QVERIFY2(written.contains("\n" + home.left(home.indexOf("[proxy_2]"))), written.constData());
		QVERIFY2(written.contains("[proxy_3]\nreg_identity=\"new\" <sip:new@example.org>\n"), written.constData());
		QVERIFY(written.contains("playback_dev_id=MyHeadset\n"));
	}

	void explicitPresenceIsPublishedAgain() {
		const auto publishing = [](kestrova::AccountParams &params) { params.enablePublish(true); };
		add("sip:ann@example.org", publishing);
		add("sip:bob@example.org", publishing);
		const auto config = fixture().config();
		runInCoreThread([&] { config->setString("proxy_0", "explicit_presence", "Busy"); });
		auto list = AccountList::create();
		settle();
		const auto core = fixture().core();
		QCOMPARE(int(inCore<KestrovaEnums::Presence>(
		             [&] { return ToolModel::corePresenceModelToAppPresence(core->getPresenceModel()); })),
		         int(KestrovaEnums::Presence::Busy));
		QCOMPARE(inCore<std::string>([&] { return config->getString("proxy_0", "explicit_presence", ""); }),
		         std::string("Busy"));
		// Nothing was asked for the account without an explicit presence.
		QVERIFY(!inCore<bool>([&] { return config->hasEntry("proxy_1", "presence_note"); }));
	}

	void filterAndOrder_data() {
		QTest::addColumn<QString>("filter");
		QTest::addColumn<QStringList>("shown");
		const QStringList all{"sip:+331234@example.org", "sip:Ann@example.org", "sip:ann.lee@example.org",
		                      "sip:anxlee@example.org", "sip:bob@example.org"};
		QTest::newRow("none") << "" << all;
		QTest::newRow("star") << "*" << all;
		QTest::newRow("upper case") << "ANN" << QStringList{"sip:Ann@example.org", "sip:ann.lee@example.org"};
		QTest::newRow("dot is a dot") << "n.l" << QStringList{"sip:ann.lee@example.org"};
		QTest::newRow("plus is a plus") << "+33" << QStringList{"sip:+331234@example.org"};
	}
	void filterAndOrder() {
		QFETCH(QString, filter);
		QFETCH(QStringList, shown);
		for (const char *identity : {"sip:bob@example.org", "sip:anxlee@example.org", "sip:Ann@example.org",
		                             "sip:ann.lee@example.org", "sip:+331234@example.org"})
			add(identity);
		AccountProxy proxy;
		settle();
		proxy.setFilterText(filter);
		QCOMPARE(identities(proxy), shown);
		// The list's first row, not the first one shown.
		QCOMPARE(identityOf(proxy.firstAccount()), "sip:bob@example.org");
	}

	void defaultAccountOfTheProxyIsNeverNull() {
		AccountProxy proxy;
		settle();
		std::unique_ptr<AccountGui> none(proxy.getDefaultAccount());
		QVERIFY(none);
		QVERIFY(!none->getCore());
		const auto ann = add("sip:ann@example.org");
		QSignalSpy changed(&proxy, &AccountProxy::defaultAccountChanged);
		runInCoreThread([&] { fixture().core()->setDefaultAccount(ann); });
		settle();
		QTRY_VERIFY_WITH_TIMEOUT(changed.size() > 0, waitLimit(5000));
		QCOMPARE(identityOf(proxy.getDefaultAccount()), "sip:ann@example.org");
		QVERIFY(proxy.getHaveAccount());
		QVERIFY(proxy.isInitialized());
	}

	void rowsAsQmlReadsThem() {
		const auto ann = add("sip:ann@example.org");
		auto list = AccountList::create();
		settle();
		// QML's delegates read role 0 as "$modelData": a new handle each time, the reader's to delete.
		QCOMPARE(list->roleNames().value(0), QByteArray("$modelData"));
		QCOMPARE(identities(*list), QStringList{"sip:ann@example.org"});
		// The item-model contract holds through the reloads that replace every row.
		ShownIdentities shown;
		shown.setSourceModel(list.get());
		QAbstractItemModelTester tester(&shown, QAbstractItemModelTester::FailureReportingMode::QtTest);
		add("sip:bob@example.org");
		runInCoreThread([&] { fixture().core()->removeAccount(ann); });
		settle();
		QCOMPARE(identities(*list), QStringList{"sip:bob@example.org"});
		QVERIFY(!list->data(list->index(0, 0), Qt::DisplayRole + 1).isValid());
		QVERIFY(!list->data(list->index(-1, 0), 0).isValid());
		QVERIFY(!list->data(list->index(1, 0), 0).isValid());
		QVERIFY(!list->data(QModelIndex(), 0).isValid());
		QCOMPARE(list->findAccountByAddress("sip:bob@example.org")->getIdentityAddress(), "sip:bob@example.org");
		QVERIFY(!list->findAccountByAddress("sip:BOB@example.org")); // exact text
	}
};

ORVELLE_TEST(AccountListTest)
#include "AccountListTest.moc"
