// The core stand-in's lifecycle, remote hooks and stored state (the callback queue itself is
// CoreQueueTest's).
#include "PlatformTestHelpers.h"
#include "TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>
#include <kestrova/kestrova.h>
#include <kestrova/sim.h>

namespace {
// Every callback as one line of text, in delivery order.
class Recorder : public kestrova::CoreListener, public kestrova::MagicSearchListener {
public:
	void onGlobalStateChanged(const std::shared_ptr<kestrova::Core> &, kestrova::GlobalState state,
	                          const std::string &) override {
		events << QString("state %1").arg(int(state));
	}
	void onConfiguringStatus(const std::shared_ptr<kestrova::Core> &, kestrova::ConfiguringState status,
	                         const std::string &message) override {
		events << QString("configuring %1").arg(int(status));
		configuringMessage = QString::fromStdString(message);
	}
	void onDefaultAccountChanged(const std::shared_ptr<kestrova::Core> &,
	                             const std::shared_ptr<kestrova::Account> &account) override {
		events << QString("default %1").arg(account ? "account" : "none");
	}
	void onEcCalibrationResult(const std::shared_ptr<kestrova::Core> &, kestrova::EcCalibratorStatus status,
	                           int delay) override {
		events << QString("calibration %1 %2").arg(int(status)).arg(delay);
	}
	void onLogCollectionUploadStateChanged(const std::shared_ptr<kestrova::Core> &,
	                                       kestrova::LogCollectionUploadState state, const std::string &info) override {
		events << QString("upload %1 %2").arg(int(state)).arg(QString::fromStdString(info)).trimmed();
	}
	void onLogCollectionUploadProgressIndication(const std::shared_ptr<kestrova::Core> &, size_t offset,
	                                             size_t total) override {
		events << QString("progress %1").arg(offset == total ? "done" : "partial");
	}
	void onVersionUpdateCheckResultReceived(const std::shared_ptr<kestrova::Core> &,
	                                        kestrova::VersionUpdateCheckResult result, const std::string &version,
	                                        const std::string &url) override {
		events << QString("version %1 %2 %3")
		              .arg(int(result))
		              .arg(QString::fromStdString(version), QString::fromStdString(url))
		              .trimmed();
	}
	void onFriendListCreated(const std::shared_ptr<kestrova::Core> &,
	                         const std::shared_ptr<kestrova::FriendList> &list) override {
		events << "list created " + QString::fromStdString(list->getDisplayName());
	}
	void onFriendListRemoved(const std::shared_ptr<kestrova::Core> &,
	                         const std::shared_ptr<kestrova::FriendList> &list) override {
		events << "list removed " + QString::fromStdString(list->getDisplayName());
	}
	void onSearchResultsReceived(const std::shared_ptr<kestrova::MagicSearch> &search) override {
		events << QString("search %1").arg(search->getLastSearch().size());
	}
	QStringList takeEvents() {
		QStringList taken = events;
		events.clear();
		return taken;
	}
	QStringList events;
	QString configuringMessage;
};

using platform_test::writeFile;
} // namespace

class CoreTest : public QObject {
	Q_OBJECT
	QTemporaryDir mDir;
	std::shared_ptr<Recorder> mRecorder;

	std::shared_ptr<kestrova::Core> makeCore() {
		kestrova::Factory::get()->setDataDir(mDir.path().toStdString());
		auto core = kestrova::Factory::get()->createCore(mDir.filePath("rc").toStdString(), "", nullptr);
		core->addListener(std::static_pointer_cast<kestrova::CoreListener>(mRecorder));
		return core;
	}

private slots:
	void init() {
		kestrova::sim::reset();
		QVERIFY(mDir.isValid());
		QDir(mDir.path()).removeRecursively();
		QDir().mkpath(mDir.path());
		mRecorder = std::make_shared<Recorder>();
	}
	void cleanupTestCase() {
		kestrova::Factory::get()->setDataDir("");
	}

	void provisioningAtStart_data() {
		QTest::addColumn<QString>("uri");
		QTest::addColumn<QByteArray>("answer"); // empty: no server at the address
		QTest::addColumn<QStringList>("events");
		QTest::addColumn<QString>("theme"); // "ui" "theme_main_color" afterwards

		QTest::newRow("none") << "" << QByteArray() << QStringList{"state 2"} << "local";
		QTest::newRow("http, INI") << "http://prov.test/a" << QByteArray("[ui]\ntheme_main_color=ini\n")
		                           << QStringList{"state 4", "configuring 0", "state 2"} << "ini";
		QTest::newRow("https, XML")
		    << "https://prov.test/b"
		    << QByteArray(
		           "<config><section name=\"ui\"><entry name=\"theme_main_color\">xml</entry></section></config>")
		    << QStringList{"state 4", "configuring 0", "state 2"} << "xml";
		QTest::newRow("broken XML") << "https://prov.test/c" << QByteArray("<config><section name=\"ui\">")
		                            << QStringList{"state 4", "configuring 1", "state 2"} << "local";
		QTest::newRow("no server") << "https://prov.test/d" << QByteArray()
		                           << QStringList{"state 4", "configuring 1", "state 2"} << "local";
		QTest::newRow("file") << "file" << QByteArray("[ui]\ntheme_main_color=file\n")
		                      << QStringList{"state 4", "configuring 0", "state 2"} << "file";
		QTest::newRow("missing file") << "file" << QByteArray() << QStringList{"state 4", "configuring 1", "state 2"}
		                              << "local";
	}
	void provisioningAtStart() {
		QFETCH(QString, uri);
		QFETCH(QByteArray, answer);
		QFETCH(QStringList, events);
		QFETCH(QString, theme);
		if (uri == "file") {
			const QString path = mDir.filePath("remote config.ini");
			if (!answer.isEmpty()) writeFile(path, answer);
			uri = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
		} else if (!answer.isEmpty()) {
			kestrova::sim::setProvisioningAnswer(uri.toStdString(), answer.toStdString());
		}
		auto core = makeCore();
		core->getConfig()->setString("ui", "theme_main_color", "local");
		QCOMPARE(core->setProvisioningUri(uri.toStdString()), 0);
		QCOMPARE(core->start(), 0);
		QCOMPARE(core->getGlobalState(), kestrova::GlobalState::On);
		QVERIFY(mRecorder->events.isEmpty()); // delivered by iterate() only
		core->iterate();
		QCOMPARE(mRecorder->takeEvents(), events);
		QCOMPARE(QString::fromStdString(core->getConfig()->getString("ui", "theme_main_color", "")), theme);
		QCOMPARE(mRecorder->configuringMessage.isEmpty(), !events.contains("configuring 1"));
	}

	// A document over the limit is refused before it is read whole, with a sentence that says why.
	void provisioningDocumentsHaveASizeLimit_data() {
		QTest::addColumn<QString>("uri");
		QTest::addColumn<int>("bytes");
		QTest::addColumn<bool>("accepted");
		const int limit = 2 * 1024 * 1024;
		QTest::newRow("server, at the limit") << "https://prov.test/a" << limit << true;
		QTest::newRow("server, one byte over") << "https://prov.test/b" << limit + 1 << false;
		QTest::newRow("server, far over") << "https://prov.test/c" << 20 * limit << false;
		QTest::newRow("file, at the limit") << "file" << limit << true;
		QTest::newRow("file, one byte over") << "file" << limit + 1 << false;
	}
	void provisioningDocumentsHaveASizeLimit() {
		QFETCH(QString, uri);
		QFETCH(int, bytes);
		QFETCH(bool, accepted);
		const QByteArray document =
		    "<config><section name=\"ui\"><entry name=\"theme_main_color\">xml</entry></section></config>";
		const QByteArray answer = document + QByteArray(bytes - document.size(), ' ');
		if (uri == "file") {
			const QString path = mDir.filePath("big.xml");
			writeFile(path, answer);
			uri = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
		} else {
			kestrova::sim::setProvisioningAnswer(uri.toStdString(), answer.toStdString());
		}
		auto core = makeCore();
		core->getConfig()->setString("ui", "theme_main_color", "local");
		QCOMPARE(core->setProvisioningUri(uri.toStdString()), 0);
		QCOMPARE(core->start(), 0);
		core->iterate();
		QCOMPARE(mRecorder->takeEvents(),
		         QStringList({"state 4", accepted ? "configuring 0" : "configuring 1", "state 2"}));
		QCOMPARE(QString::fromStdString(core->getConfig()->getString("ui", "theme_main_color", "")),
		         accepted ? "xml" : "local");
		QCOMPARE(mRecorder->configuringMessage,
		         accepted ? QString() : "The provisioning document from " + uri + " is larger than 2 MB");
	}

	// The messages of a failed provisioning name the address without what may carry credentials.
	// Regression: they held it whole, password and token, and reached the log and the notice.
	void provisioningFailuresNameNoCredentials_data() {
		QTest::addColumn<QString>("answer"); // "none": the server does not answer
		QTest::addColumn<QString>("message");
		const QString shown = "https://prov.test/p.xml";
		QTest::newRow("no answer") << "none" << "No answer from the provisioning server " + shown;
		QTest::newRow("invalid document") << "<config" << "Invalid provisioning document from " + shown;
		QTest::newRow("too large") << "<config>" + QString(3 * 1024 * 1024, ' ')
		                           << "The provisioning document from " + shown + " is larger than 2 MB";
	}
	void provisioningFailuresNameNoCredentials() {
		QFETCH(QString, answer);
		QFETCH(QString, message);
		const std::string uri = "https://u:Pw0rdQ7@prov.test/p.xml?token=Tk3nQ7#Fr4gQ7";
		if (answer != "none") kestrova::sim::setProvisioningAnswer(uri, answer.toStdString());
		auto core = makeCore();
		QCOMPARE(core->setProvisioningUri(uri), 0);
		QCOMPARE(core->start(), 0);
		core->iterate();
		QCOMPARE(mRecorder->configuringMessage, message);
	}

	void provisioningUriIsChecked_data() {
		QTest::addColumn<QString>("uri");
		QTest::addColumn<int>("result");
		QTest::newRow("http") << "http://prov.test/x?a=1" << 0;
		QTest::newRow("file") << "file:///etc/provisioning.xml" << 0;
		QTest::newRow("ftp") << "ftp://prov.test/x" << -1;
		QTest::newRow("no scheme") << "prov.test/x" << -1;
		QTest::newRow("http without host") << "http:///x" << -1;
		QTest::newRow("blank") << "http://prov test/x" << -1;
	}
	void provisioningUriIsChecked() {
		QFETCH(QString, uri);
		QFETCH(int, result);
		auto core = makeCore();
		QVERIFY(core->setProvisioningUri("https://prov.test/kept") == 0);
		QCOMPARE(core->setProvisioningUri(uri.toStdString()), result);
		QCOMPARE(QString::fromStdString(core->getProvisioningUri()), result == 0 ? uri : "https://prov.test/kept");
		QCOMPARE(core->setProvisioningUri(""), 0);
		QCOMPARE(core->getProvisioningUri(), std::string());
	}

	void versionCheck_data() {
		QTest::addColumn<QString>("root");
		QTest::addColumn<QString>("latest"); // empty: no server
		QTest::addColumn<QString>("event");
		QTest::newRow("newer") << "https://versions.test"
		                       << "1.2.10"
		                       << "version 1 1.2.10 https://dl.test/1.2.10";
		QTest::newRow("same") << "https://versions.test"
		                      << "1.2.9"
		                      << "version 0";
		QTest::newRow("older") << "https://versions.test"
		                       << "1.1"
		                       << "version 0";
		QTest::newRow("no server") << "https://versions.test"
		                           << ""
		                           << "version 2";
		QTest::newRow("no address") << ""
		                            << ""
		                            << "version 2";
	}
	void versionCheck() {
		QFETCH(QString, root);
		QFETCH(QString, latest);
		QFETCH(QString, event);
		if (!latest.isEmpty())
			kestrova::sim::setVersionServer(root.toStdString(), latest.toStdString(),
			                                "https://dl.test/" + latest.toStdString());
		auto core = makeCore();
		core->getConfig()->setString("misc", "version_check_url_root", root.toStdString());
		core->checkForUpdate("1.2.9");
		QVERIFY(mRecorder->events.isEmpty());
		core->iterate();
		QCOMPARE(mRecorder->takeEvents(), QStringList{event});
	}

	void logUpload() {
		const QString logs = mDir.filePath("logs");
		kestrova::Core::setLogCollectionPath(logs.toStdString());
		kestrova::Core::setLogCollectionPrefix("orvelle");
		auto core = makeCore();
		core->setLogCollectionUploadServerUrl("https://logs.test/upload");
		kestrova::sim::setLogUploadServer("https://logs.test/upload", "https://logs.test/view/42");

		core->uploadLogCollection();
		core->iterate();
		QCOMPARE(mRecorder->takeEvents(), (QStringList{"upload 0", "upload 2 No collected logs to upload"}));

		QDir().mkpath(logs);
		writeFile(logs + "/orvelle2.log", "older\n");
		writeFile(logs + "/orvelle1.log", "newer\n");
		writeFile(logs + "/other1.log", "not collected\n");
		core->uploadLogCollection();
		core->iterate();
		QCOMPARE(mRecorder->takeEvents(),
		         (QStringList{"upload 0", "progress done", "upload 1 https://logs.test/view/42"}));
		QCOMPARE(kestrova::sim::uploadedLogs("https://logs.test/upload"), std::vector<std::string>{"older\nnewer\n"});

		core->setLogCollectionUploadServerUrl("https://nobody.test");
		core->uploadLogCollection();
		core->iterate();
		QCOMPARE(mRecorder->takeEvents(),
		         (QStringList{"upload 0", "upload 2 The log upload server https://nobody.test did not answer"}));

		kestrova::Core::resetLogCollection();
		QCOMPARE(QDir(logs).entryList(QDir::Files), QStringList{"other1.log"});
	}

	void newCoreRestoresSwitchesPathsAndFriendLists() {
		auto core = makeCore();
		QVERIFY(core->videoEnabled());
		QVERIFY(core->echoCancellationEnabled());
		QCOMPARE(core->getMaxSizeForAutoDownloadIncomingFiles(), -1);
		core->enableVideoCapture(false);
		core->enableVideoDisplay(false);
		core->enableEchoCancellation(false);
		core->enableNoiseSuppression(true);
		core->enableCallToneIndications(false);
		core->enableIpv6(true);
		core->setMaxSizeForAutoDownloadIncomingFiles(0);
		core->setZrtpSecretsFile("/z/zid");
		core->setUserCertificatesPath("/z/crt");
		core->setRootCa("/z/ca.pem");
		core->start();

		auto list = core->createFriendList();
		list->setDisplayName("ldap_friends");
		list->setType(kestrova::FriendList::Type::ApplicationCache);
		auto contact = std::make_shared<kestrova::Friend>();
		contact->setName("Ann");
		contact->setAddress(kestrova::Address::parse("sip:ann@example.org"));
		QCOMPARE(list->addFriend(contact), 0);
		QCOMPARE(list->addFriend(contact), -1);
		core->addFriendList(list);
		core->addFriendList(list); // already in: nothing
		QCOMPARE(core->getFriendListByName("ldap_friends"), list);
		QVERIFY(!core->getFriendListByName("app_friends"));
		core->enableFriendListSubscription(true);
		QVERIFY(list->subscriptionsEnabled());
		core->stop();
		core->iterate();
		QCOMPARE(mRecorder->takeEvents(), (QStringList{"state 2", "list created ldap_friends", "state 3", "state 0"}));

		auto again = makeCore();
		QVERIFY(!again->videoEnabled());
		QVERIFY(!again->echoCancellationEnabled());
		QVERIFY(again->noiseSuppressionEnabled());
		QVERIFY(!again->callToneIndicationsEnabled());
		QVERIFY(again->ipv6Enabled());
		QCOMPARE(again->getMaxSizeForAutoDownloadIncomingFiles(), 0);
		QCOMPARE(again->getZrtpSecretsFile(), std::string("/z/zid"));
		QCOMPARE(again->getUserCertificatesPath(), std::string("/z/crt"));
		QCOMPARE(again->getRootCa(), std::string("/z/ca.pem"));
		again->start();
		const auto restored = again->getFriendListByName("ldap_friends");
		QVERIFY(restored);
		QCOMPARE(again->getFriendListByName("ldap_friends"), restored); // one object per list
		QCOMPARE(restored->getType(), kestrova::FriendList::Type::ApplicationCache);
		QVERIFY(restored->subscriptionsEnabled());
		QCOMPARE(restored->getFriends().size(), size_t(1));
		QCOMPARE(restored->getFriends().front()->getName(), std::string("Ann"));
		QCOMPARE(restored->getFriends().front()->getAddress()->asString(), std::string("sip:ann@example.org"));

		again->removeFriendList(restored);
		again->removeFriendList(restored); // no longer in: nothing
		again->iterate();
		QCOMPARE(mRecorder->takeEvents(), (QStringList{"state 2", "list removed ldap_friends"}));
		again->stop();
		QVERIFY(!makeCore()->getFriendListByName("ldap_friends"));
	}

	void magicSearchReportsInIterate() {
		auto core = makeCore();
		core->start();
		auto list = core->createFriendList();
		list->setDisplayName("app_friends");
		for (const char *name : {"Ann Lee", "Bob Ann", "Carl"}) {
			auto contact = std::make_shared<kestrova::Friend>();
			contact->setName(name);
			contact->setAddress(kestrova::Address::parse("sip:" + std::string(name).substr(0, 3) + "@example.org"));
			list->addFriend(contact);
		}
		core->addFriendList(list);
		core->iterate();
		mRecorder->takeEvents();

		auto search = core->createMagicSearch();
		search->addListener(std::static_pointer_cast<kestrova::MagicSearchListener>(mRecorder));
		search->getContactsListAsync("ANN", "", int(kestrova::MagicSearch::Source::Friends),
		                             kestrova::MagicSearch::Aggregation::Friend);
		QVERIFY(mRecorder->events.isEmpty());
		core->iterate();
		QCOMPARE(mRecorder->takeEvents(), QStringList{"search 2"});
		QCOMPARE(search->getLastSearch().front()->getFriend()->getName(), std::string("Ann Lee"));

		search->setLimitedSearch(true);
		search->setSearchLimit(1);
		search->getContactsListAsync("", "", int(kestrova::MagicSearch::Source::Friends),
		                             kestrova::MagicSearch::Aggregation::None);
		search->getContactsListAsync("ann", "", int(kestrova::MagicSearch::Source::LdapServers),
		                             kestrova::MagicSearch::Aggregation::None);
		core->iterate();
		QCOMPARE(mRecorder->takeEvents(), (QStringList{"search 1", "search 0"}));
	}

	void accountsAndSwitches() {
		auto core = makeCore();
		auto params = core->createAccountParams();
		params->setLimeServerUrl("https://lime.test");
		auto account = core->createAccount(params);
		QCOMPARE(core->addAccount(account), 0);
		QCOMPARE(core->addAccount(account), -1);
		core->setDefaultAccount(account);
		core->setDefaultAccount(account);
		core->removeAccount(account);
		QVERIFY(!core->getDefaultAccount());
		QVERIFY(core->getAccountList().empty());

		core->setUserAgent("Orvelle-Desktop/1.0 (pc)", "1.0.0");
		QCOMPARE(core->getUserAgent(), std::string("Orvelle-Desktop/1.0 (pc)/1.0.0"));
		core->usePreviewWindow(true);
		core->enableVideoPreview(false);
		QVERIFY(core->previewWindowUsed() && !core->videoPreviewEnabled());
		QCOMPARE(core->getEchoCancellationCalibration(), -1);
		core->startEchoCancellerCalibration();
		QVERIFY(core->limeX3DhAvailable());
		kestrova::sim::setLimeAvailable(false);
		QVERIFY(!core->limeX3DhAvailable());
		core->iterate();
		QCOMPARE(mRecorder->takeEvents(), (QStringList{"default account", "default none", "calibration 1 80"}));
		QCOMPARE(core->getEchoCancellationCalibration(), 80);
		QCOMPARE(core->getCallsNb(), 0);
	}
};

ORVELLE_TEST(CoreTest)
#include "CoreTest.moc"
