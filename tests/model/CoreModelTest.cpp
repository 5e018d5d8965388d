#include "DriverFixture.h"
#include "OrdinaryUser.h"

#include "model/core/CoreModel.h"
#include "model/tool/ToolModel.h"
#include "tool/Paths.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>
#include <unistd.h>

using namespace orvelle::test;

class CoreModelTest : public QObject {
	Q_OBJECT
	std::unique_ptr<DriverFixture> mFixture;

	DriverFixture &fixture() {
		return *mFixture;
	}

private slots:
	void init() {
		mFixture = std::make_unique<DriverFixture>();
	}
	void cleanup() {
		mFixture.reset();
	}

	void instanceLivesUntilTheCoreThreadEnds() {
		QVERIFY(!CoreModel::getInstance());
		auto driver = CoreModel::create(fixture().configPath(), App::getKestrovaThread());
		QCOMPARE(CoreModel::getInstance(), driver);
		QCOMPARE(CoreModel::create(fixture().path("other"), App::getKestrovaThread()), driver);
		QCOMPARE(driver->thread(), App::getKestrovaThread());
		QVERIFY(!inCore<bool>([driver] { return driver->isInitialized(); }));

		fixture().start(false);
		const auto core = fixture().core();
		QCOMPARE(QString::fromStdString(core->getConfig()->getPath()), fixture().configPath()); // first path kept
		QVERIFY(inCore<bool>([driver] { return driver->isInitialized(); }));
		{
			MessageCapture capture;
			QCOMPARE(driver->getCore(), core); // outside the core thread: reported, still answered
			QCOMPARE(capture.count(QtCriticalMsg, "Not processing in Kestrova thread"), 1);
		}
		QPointer<QObject> alive(driver.get());
		driver.reset();

		restartCoreThread();
		QVERIFY(!CoreModel::getInstance());
		QVERIFY(alive.isNull()); // released, not leaked
		// Its logger went with it (no listener left on the logging service).
		QVERIFY(kestrova::LoggingService::get()->getListeners().empty());
		QCOMPARE(core->getGlobalState(), kestrova::GlobalState::Off); // stopped on the way out
		QVERIFY(core->getListeners().empty());
	}

	void startPreparesTheCore() {
		MessageCapture capture;
		auto driver = CoreModel::create(fixture().configPath(), App::getKestrovaThread());
		QSignalSpy states(driver.get(), &CoreModel::globalStateChanged);
		fixture().start(false);
		const auto core = fixture().core();
		const auto factory = kestrova::Factory::get();
		QCOMPARE(QString::fromStdString(factory->getFwpluginsDir()), Paths::getPackageFwPluginsDirPath());
		QCOMPARE(QString::fromStdString(factory->getTopResourcesDir()), Paths::getPackageTopDirPath());
		QCOMPARE(QString::fromStdString(factory->getDataDir()), Paths::getAppLocalDirPath());
		QCOMPARE(QString::fromStdString(factory->getConfigDir()), Paths::getConfigDirPath(true));
		QStringList order;
		for (const QString &line : capture.messages(QtInfoMsg))
			if (line.startsWith("[CoreModel] Set `")) order << line.section('`', 1, 1);
		QCOMPARE(order, (QStringList{"Fwplugins", "TopResources", "Data", "Download", "Config", "Download"}));

		QCOMPARE(core->getGlobalState(), kestrova::GlobalState::On);
		QCOMPARE(core->getListeners().size(), size_t(1));
		QVERIFY(core->previewWindowUsed());
		QVERIFY(!core->videoPreviewEnabled());
		QCOMPARE(core->getLogCollectionUploadServerUrl(), std::string());
		QVERIFY(core->isFriendListSubscriptionEnabled());
		QCOMPARE(QString::fromStdString(core->getUserAgent()),
		         ToolModel::computeUserAgent(core->getConfig()) + "/1.0.0");

		fixture().pump(); // the core's callbacks reach the driver's signals
		QCOMPARE(states.size(), 1);
		QCOMPARE(states.at(0).at(1).value<kestrova::GlobalState>(), kestrova::GlobalState::On);
	}

	void migration_data() {
		QTest::addColumn<QByteArray>("file");
		QTest::addColumn<int>("version");
		QTest::addColumn<int>("accept"); // -1: absent
		QTest::addColumn<int>("initiate");
		QTest::addColumn<int>("direction");
		QTest::addColumn<QString>("line");

		QTest::newRow("no version") << QByteArray() << 7 << 1 << 0 << 2 << "Migrate from old rc file (0 to 7).";
		QTest::newRow("accept 0 stays") << QByteArray("[video]\nautomatically_accept=0\n") << 7 << 0 << 0 << 2
		                                << "Migrate from old rc file (0 to 7).";
		QTest::newRow("old version")
		    << QByteArray("[ui]\nrc_version=5\n[video]\nautomatically_initiate=1\nautomatically_accept_direction=0\n")
		    << 7 << 1 << 1 << 2 << "Migrate from old rc file (5 to 7).";
		QTest::newRow("current") << QByteArray("[ui]\nrc_version=7\n") << 7 << -1 << -1 << -1 << "";
		QTest::newRow("newer") << QByteArray("[ui]\nrc_version=8\n") << 8 << -1 << -1 << -1
		                       << "RC file version (8) is more recent than app rc file version (7)!!!";
	}
	void migration() {
		QFETCH(QByteArray, file);
		QFETCH(int, version);
		QFETCH(int, accept);
		QFETCH(int, initiate);
		QFETCH(int, direction);
		QFETCH(QString, line);
		fixture().writeConfig(file);
		MessageCapture capture;
		fixture().start(false);
		const auto config = fixture().config();
		QCOMPARE(config->getInt("ui", "rc_version", -1), version);
		QCOMPARE(config->getInt("video", "automatically_accept", -1), accept);
		QCOMPARE(config->getInt("video", "automatically_initiate", -1), initiate);
		QCOMPARE(config->getInt("video", "automatically_accept_direction", -1), direction);
		QCOMPARE(capture.count(QtWarningMsg, "RC file version") + capture.count(QtInfoMsg, "Migrate from old rc"),
		         line.isEmpty() ? 0 : 1);
		if (!line.isEmpty()) QVERIFY(capture.all().join('\n').contains("[CoreModel]: " + line));
	}

	void securityPaths_data() {
		QTest::addColumn<QString>("key"); // "zrtp" or "certificates"
		QTest::addColumn<QString>("kind");
		QTest::addColumn<bool>("kept");
		QTest::newRow("zrtp absent") << "zrtp"
		                             << "absent" << false;
		QTest::newRow("zrtp missing file") << "zrtp"
		                                   << "missing" << false;
		// Nothing can be written under a regular file, not even by root.
		QTest::newRow("zrtp not writable") << "zrtp"
		                                   << "under a file" << false;
		QTest::newRow("zrtp read-only file") << "zrtp"
		                                     << "read-only" << false;
		QTest::newRow("zrtp usable") << "zrtp"
		                             << "usable" << true;
		QTest::newRow("certificates missing") << "certificates"
		                                      << "missing" << false;
		QTest::newRow("certificates usable") << "certificates"
		                                     << "usable" << true;
	}
	void securityPaths() {
		QFETCH(QString, key);
		QFETCH(QString, kind);
		QFETCH(bool, kept);
		// The program as an ordinary user starts it, in folders of theirs, for whom a file's mode
		// bites: every file is writable for the super-user, as whom the suite runs in CI.
		const OrdinaryUser ordinary;
		const OrdinaryUser::Home home(ordinary);
		fixture().useFolder(ordinary.path());
		// Ended as the super-user again (the core thread starts anew with its priority), in those folders.
		const auto end = qScopeGuard([this] { fixture().release(); });
		const OrdinaryUser::As as(ordinary);
		const bool zrtp = key == "zrtp";
		const QString folder = fixture().path("secrets");
		QString path = zrtp ? folder + "/zid" : folder + "/crt";
		if (kind == "under a file") {
			QFile parent(folder);
			QVERIFY(parent.open(QIODevice::WriteOnly));
		} else {
			QDir().mkpath(folder);
		}
		if (kind != "missing" && kind != "under a file") {
			if (zrtp) {
				QFile file(path);
				QVERIFY(file.open(QIODevice::WriteOnly));
			} else {
				QDir().mkpath(path);
			}
		}
		if (kind == "read-only") {
			QFile::setPermissions(path, QFile::ReadOwner);
			QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
		}
		if (kind == "absent") path.clear();
		const QByteArray entry = zrtp ? "[zrtp]\nsecrets_file=" : "[sip]\nuser_certificates_path=";
		fixture().writeConfig("[ui]\nrc_version=7\n" + entry + path.toUtf8() + "\n");

		fixture().start(false);
		const auto core = fixture().core();
		QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
		const QString used =
		    QString::fromStdString(zrtp ? core->getZrtpSecretsFile() : core->getUserCertificatesPath());
		const QString own = zrtp ? Paths::getZrtpSecretsFilePath() : Paths::getUserCertificatesDirPath();
		QCOMPARE(used, kept ? path : own);
	}

	// The application's root CA is a package file named relative to the program; it is made
	// to exist in a temporary tree by running from a folder of that tree.
	void rootCa_data() {
		QTest::addColumn<QString>("kind");
		QTest::addColumn<bool>("reset");
		QTest::newRow("the application's, same text") << "same text" << false;
		QTest::newRow("the application's, other text") << "other text" << true;
		QTest::newRow("missing file") << "missing" << true;
		QTest::newRow("absent") << "absent" << true;
		QTest::newRow("another existing file") << "other file" << false;
	}
	void rootCa() {
		QFETCH(QString, kind);
		QFETCH(bool, reset);
		const QString appRootCa = Paths::getAppRootCaFilePath();
		if (QDir::isAbsolutePath(appRootCa)) QSKIP("The package root CA is not relative here");
		const QString tree = fixture().path("tree");
		QDir().mkpath(tree + "/bin");
		const QString previous = QDir::currentPath();
		QVERIFY(QDir::setCurrent(tree + "/bin"));
		QDir().mkpath(QFileInfo(appRootCa).absolutePath());
		QFile(appRootCa).open(QIODevice::WriteOnly);
		const QString other = fixture().path("other.pem");
		QFile(other).open(QIODevice::WriteOnly);

		QString path;
		if (kind == "same text")
			path = appRootCa;
		else if (kind == "other text")
			path = QFileInfo(appRootCa).absoluteFilePath();
		else if (kind == "missing")
			path = fixture().path("missing.pem");
		else if (kind == "other file")
			path = other;
		fixture().writeConfig("[ui]\nrc_version=7\n[sip]\nroot_ca=" + path.toUtf8() + "\n");
		MessageCapture capture;
		fixture().start(false);
		QVERIFY(QDir::setCurrent(previous));
		QCOMPARE(QString::fromStdString(fixture().core()->getRootCa()), reset ? appRootCa : path);
		QCOMPARE(capture.count(QtInfoMsg, "[CoreModel] Reset rootCa path to: "), reset ? 1 : 0);
		QCOMPARE(capture.count(QtInfoMsg, "[CoreModel] Using RootCa path : "), 1);
	}

	void ldapFriendsAtStart_data() {
		QTest::addColumn<bool>("clear");
		QTest::addColumn<bool>("present");
		QTest::newRow("clear, present") << true << true;
		QTest::newRow("clear, none") << true << false;
		QTest::newRow("keep") << false << true;
	}
	void ldapFriendsAtStart() {
		QFETCH(bool, clear);
		QFETCH(bool, present);
		fixture().writeConfig(QByteArray("[ui]\nrc_version=7\nclear_local_ldap_friends_upon_startup=") +
		                      (clear ? "1" : "0") + "\n");
		if (present) {
			// An earlier run left the list in the friends database.
			kestrova::Factory::get()->setDataDir(Paths::getAppLocalDirPath().toStdString());
			auto earlier = kestrova::Factory::get()->createCore(fixture().path("earlier").toStdString(), "", nullptr);
			earlier->start();
			auto list = earlier->createFriendList();
			list->setDisplayName("ldap_friends");
			earlier->addFriendList(list);
			earlier->stop();
		}
		fixture().start(false);
		const auto core = fixture().core();
		QCOMPARE(bool(core->getFriendListByName("ldap_friends")), present && !clear);
	}

	void restartsKeepOnePump() {
		fixture().start(false);
		std::vector<std::shared_ptr<kestrova::Core>> cores{fixture().core()};
		for (int i = 0; i < 3; ++i) {
			fixture().restart();
			cores.push_back(fixture().core());
		}
		const auto current = cores.back();
		for (size_t i = 0; i + 1 < cores.size(); ++i) {
			QVERIFY(cores[i] != current);
			QVERIFY(cores[i]->getListeners().empty()); // the listener moved on
		}
		QCOMPARE(current->getListeners().size(), size_t(1));
		// The driver's own timers (its helpers, such as the waiting calls, have theirs).
		const auto timers = inCore<QList<QTimer *>>(
		    [] { return CoreModel::getInstance()->findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly); });
		QCOMPARE(timers.size(), 1);
		QCOMPARE(timers.first()->interval(), 20);

		const size_t before = current->getIterateCount();
		const size_t oldBefore = cores.front()->getIterateCount();
		QElapsedTimer elapsed;
		elapsed.start();
		QTest::qWait(300);
		const size_t iterations = current->getIterateCount() - before;
		// One pump: at most one iteration per 20 ms period (a late timer never catches up).
		QVERIFY2(iterations >= 1 && iterations <= size_t(elapsed.elapsed() / 20 + 1),
		         qPrintable(QString("%1 iterations in %2 ms").arg(iterations).arg(elapsed.elapsed())));
		QCOMPARE(cores.front()->getIterateCount(), oldBefore);
	}

	void contactSearchFollowsTheCurrentCore() {
		fixture().start(false);
		fixture().restart();
		const auto core = fixture().core();
		runInCoreThread([core] {
			auto list = core->createFriendList();
			list->setDisplayName("app_friends");
			auto contact = std::make_shared<kestrova::Friend>();
			contact->setName("Ann");
			list->addFriend(contact);
			core->addFriendList(list);
		});
		auto driver = CoreModel::getInstance();
		QSignalSpy results(driver.get(), &CoreModel::magicSearchResultReceived);
		runInCoreThread([driver] {
			driver->searchInMagicSearch("ANN", int(KestrovaEnums::MagicSearchSource::Friends),
			                            KestrovaEnums::MagicSearchAggregation::Friend, 50);
		});
		fixture().pump();
		QCOMPARE(results.size(), 1); // the models of earlier cores are gone
		QCOMPARE(results.at(0).at(0).toString(), QString("ann"));
	}

	void downloadFolderAfterCreation_data() {
		QTest::addColumn<QByteArray>("setting");
		QTest::addColumn<QString>("folder"); // empty: the default folder
		QTest::newRow("default") << QByteArray() << QString();
		QTest::newRow("without slash") << QByteArray("/data/received") << "/data/received/";
		QTest::newRow("with slash") << QByteArray("/data/received/") << "/data/received/";
	}
	void downloadFolderAfterCreation() {
		QFETCH(QByteArray, setting);
		QFETCH(QString, folder);
		if (folder.isEmpty()) folder = Paths::getDownloadDirPath();
		fixture().writeConfig("[ui]\nrc_version=7\ndownload_folder=" + setting + "\n");
		MessageCapture capture;
		fixture().start(false);
		QCOMPARE(QString::fromStdString(kestrova::Factory::get()->getDownloadDir()), folder);
		QVERIFY(
		    capture.messages(QtInfoMsg).last().contains("[CoreModel] Set `Download` factory path: `" + folder + "`"));
	}

	void configPathTakesEffectAtTheNextStart() {
		auto driver = CoreModel::create(fixture().configPath(), App::getKestrovaThread());
		MessageCapture capture;
		const QString second = fixture().path("second");
		runInCoreThread([driver, second] { driver->setConfigPath(second); }); // before any core: no warning
		fixture().start(false);
		QCOMPARE(QString::fromStdString(fixture().config()->getPath()), second);
		runInCoreThread([driver, second] { driver->setConfigPath(second); });
		QCOMPARE(capture.count(QtWarningMsg, "Setting config path"), 0);

		const QString third = fixture().path("third");
		runInCoreThread([driver, third] { driver->setConfigPath(third); });
		QCOMPARE(
		    capture.count(QtWarningMsg, "[CoreModel]: Setting config path after core creation is not yet supported"),
		    1);
		QCOMPARE(QString::fromStdString(fixture().config()->getPath()), second);
		fixture().restart();
		QCOMPARE(QString::fromStdString(fixture().config()->getPath()), third);
	}

	void lastConfiguringStatus() {
		auto driver = CoreModel::create(fixture().configPath(), App::getKestrovaThread());
		QCOMPARE(driver->getLastConfiguringStatus(), kestrova::ConfiguringState::Skipped);
		fixture().writeConfig("[ui]\nrc_version=7\n[misc]\nconfig-uri=https://prov.test/none\n");
		fixture().start(false);
		fixture().pump();
		QCOMPARE(driver->getLastConfiguringStatus(), kestrova::ConfiguringState::Failed);
		QVERIFY(driver->getLastConfiguringMessage().contains("https://prov.test/none"));

		kestrova::sim::setProvisioningAnswer("https://prov.test/none", "[ui]\nx=1\n");
		fixture().restart();
		fixture().pump();
		QCOMPARE(driver->getLastConfiguringStatus(), kestrova::ConfiguringState::Successful);
		QCOMPARE(driver->getLastConfiguringMessage(), QString());
	}
};

ORVELLE_TEST(CoreModelTest)
#include "CoreModelTest.moc"
