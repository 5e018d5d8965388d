// The program's answers to the telephony driver's events: version-check toasts, provisioning
// requests and failures, the configuring status outside a restart and the OpenID countdown.
#include "FakeTovik7Server.h"
#include "StartupSupport.h"

#include "model/cli/CliModel.h"
#include "model/setting/SettingsModel.h"

#include <kestrova/auth_info.h>
#include <kestrova/config.h>

#include "WaitLimit.h"
#include <QJSValue>
#include <QQmlComponent>
#include <QScopeGuard>
#include <memory>

using namespace orvelle::test;

namespace {
void emitVersionResult(kestrova::VersionUpdateCheckResult result, const std::string &version, const std::string &url,
                       bool requestedByUser) {
	runInCoreThread([&] {
		const auto model = CoreModel::getInstance();
		emit model->versionUpdateCheckResultReceived(model->getCore(), result, version, url, requestedByUser);
	});
	syncCoreThread();
}

// The open confirmation dialog of a window, null when none is open.
QObject *confirmationPopup(QQuickWindow *window) {
	for (QObject *popup : window->findChildren<QObject *>("confirmationPopup"))
		if (popup->property("opened").toBool()) return popup;
	return nullptr;
}

int waitingCommands() {
	int count = 0;
	runInCoreThread([&] { count = int(CliModel::getInstance()->getProcesses().size()); });
	return count;
}
} // namespace

class CoreEventsTest : public QObject {
	Q_OBJECT
private slots:
	void initTestCase() {
		startProgram();
	}
	void init() {
		clearToasts();
	}

	void versionCheckResults_data() {
		QTest::addColumn<int>("result");
		QTest::addColumn<bool>("requestedByUser");
		QTest::addColumn<QString>("version");
		QTest::addColumn<QString>("url");
		QTest::addColumn<bool>("shown");
		QTest::addColumn<QString>("title");
		QTest::addColumn<QString>("description");
		QTest::addColumn<bool>("isSuccess");
		const QString upToDate = "Up to date Your version is up to date";
		const QString failed =
		    "An error occured while trying to check update. Please try again later or contact support team.";
		QTest::newRow("current, automatic") << 0 << false << ""
		                                    << "" << false << ""
		                                    << "" << true;
		QTest::newRow("current, asked") << 0 << true << ""
		                                << "" << true << "Up to date" << upToDate << true;
		QTest::newRow("new version")
		    << 1 << false << "9.1"
		    << "https://dl.example/orvelle-9.1.deb" << true << "New version available !"
		    << "A new version of Tovik7 (9.1) is available at <a href='https://dl.example/orvelle-9.1.deb'>"
		       "<font color='#4e6074'>Download it !</font></a>"
		    << true;
		// Regression: the address and the version went into the rich text as they came.
		QTest::newRow("hostile address and version")
		    << 1 << true << "9.1%2<b>"
		    << "https://x.example/' onclick='alert(1)'>&" << true << "New version available !"
		    << "A new version of Tovik7 (9.1%2&lt;b&gt;) is available at <a href='https://x.example/&#39; "
		       "onclick=&#39;alert(1)&#39;&gt;&amp;'><font color='#4e6074'>Download it !</font></a>"
		    << true;
		QTest::newRow("address of another scheme is no link")
		    << 1 << true << "9.1"
		    << "javascript:alert(1)" << true << "New version available !"
		    << "A new version of Tovik7 (9.1) is available at javascript:alert(1)" << true;
		QTest::newRow("failure, automatic") << 2 << false << ""
		                                    << "" << true << "Error" << failed << false;
	}
	void versionCheckResults() {
		QFETCH(int, result);
		QFETCH(bool, requestedByUser);
		QFETCH(QString, version);
		QFETCH(QString, url);
		QFETCH(bool, shown);
		emitVersionResult(kestrova::VersionUpdateCheckResult(result), version.toStdString(), url.toStdString(),
		                  requestedByUser);
		if (!shown) {
			QCOMPARE(toasts().size(), 0);
			return;
		}
		QTRY_COMPARE_WITH_TIMEOUT(toasts().size(), 1, waitLimit(5000));
		const Toast toast = toasts().constFirst();
		QTEST(toast.title, "title");
		QTEST(toast.description, "description");
		QTEST(toast.isSuccess, "isSuccess");
	}

	void versionServerAnswersThroughTheCore() {
		const std::string root = "https://versions.example/orvelle";
		kestrova::sim::setVersionServer(root, "9.0", "https://dl.example/orvelle-9.0.deb");
		runInCoreThread([&] {
			const auto current = CoreModel::getInstance()->getCore();
			current->getConfig()->setString("misc", "version_check_url_root", root);
			current->checkForUpdate("1.0.5");
		});
		QTRY_COMPARE_WITH_TIMEOUT(toasts().size(), 1, waitLimit(5000));
		QCOMPARE(toasts().constFirst().title, QString("New version available !"));
		QVERIFY(toasts().constFirst().description.contains("(9.0)"));
		runInCoreThread(
		    [] { CoreModel::getInstance()->getCore()->getConfig()->setString("misc", "version_check_url_root", ""); });
	}

	// Regression: with no release address, the check at every start ended in an error toast.
	void automaticCheckWithoutReleaseAddressStaysQuiet() {
		MessageCapture capture;
		app()->checkForUpdate(false);
		QTRY_COMPARE_WITH_TIMEOUT(capture.count(QtInfoMsg, "No release address to check for updates against"), 1,
		                          waitLimit(5000));
		settle();
		QCOMPARE(toasts().size(), 0);
	}

	void configuringStatusOutsideARestartShowsNothing() {
		runInCoreThread([] {
			const auto model = CoreModel::getInstance();
			emit model->configuringStatus(model->getCore(), kestrova::ConfiguringState::Failed, "unreachable");
		});
		settle();
		QCOMPARE(toasts().size(), 0);
		QVERIFY(!app()->isRestarting());
	}

	void fetchConfigFailureIsShown() {
		QPointer<QQuickWindow> window = app()->getMainWindow();
		// Before a main window exists the toast waits for it.
		app()->setMainWindow(nullptr);
		runInCoreThread([] { App::getInstance()->onFetchConfigFailed("Could not get file path for fetching config"); });
		syncCoreThread();
		app()->setMainWindow(window);
		QTRY_COMPARE_WITH_TIMEOUT(toasts().size(), 1, waitLimit(5000));
		QCOMPARE(toasts().constFirst().title, QString("Error"));
		QCOMPARE(toasts().constFirst().description, QString("Could not get file path for fetching config"));
		QVERIFY(!toasts().constFirst().isSuccess);
	}

	void declinedProvisioningDropsWaitingCommands_data() {
		QTest::addColumn<bool>("withButton");
		QTest::addColumn<QString>("path");
		QTest::addColumn<QString>("details");
		const QString file = "file:///tmp/remote.xml";
		QTest::newRow("refused with its button") << true << file << file;
		// Regression: a confirmation closed without a button (Escape) left the request pending.
		QTest::newRow("closed without an answer") << false << file << file;
		// Regression: the address was shown with its password and its query's token.
		QTest::newRow("credentials of the address")
		    << true << "https://admin:s3cr3t@prov.example.org/c.xml?token=s3cr3t"
		    << "https://prov.example.org/c.xml?…";
	}
	void declinedProvisioningDropsWaitingCommands() {
		QFETCH(bool, withButton);
		QFETCH(QString, path);
		QFETCH(QString, details);
		runInCoreThread([] {
			const auto cli = CliModel::getInstance();
			cli->addProcess(CliModel::ProcessCommand(CliModel::mCommands.value("show"), {}, 0, cli.get(),
			                                         CliModel::Origin::CommandLine));
		});
		QCOMPARE(waitingCommands(), 1);
		QPointer<QQuickWindow> window = app()->getMainWindow();
		// Asked before the main window exists: the confirmation comes with the window.
		app()->setMainWindow(nullptr);
		app()->onRequestFetchConfig(path, true);
		QVERIFY(!confirmationPopup(window));
		app()->setMainWindow(window);
		QTRY_VERIFY_WITH_TIMEOUT(confirmationPopup(window), waitLimit(5000));
		QObject *popup = confirmationPopup(window);
		auto *request = popup->property("requestDialog").value<QObject *>();
		QVERIFY(request);
		QCOMPARE(popup->property("text").toString(),
		         QString("Do you want to download and apply remote provisioning from this address ?"));
		QCOMPARE(popup->property("details").toString(), details);
		const QPointer<QObject> released(request);

		if (withButton)
			QMetaObject::invokeMethod(popup->property("secondButton").value<QObject *>(), "clicked");
		else
			QMetaObject::invokeMethod(popup, "close");
		QTRY_COMPARE_WITH_TIMEOUT(waitingCommands(), 0, waitLimit(5000));
		QTRY_VERIFY_WITH_TIMEOUT(!released, waitLimit(5000));
		QTRY_VERIFY_WITH_TIMEOUT(!confirmationPopup(window), waitLimit(5000));
		settle();
		QVERIFY(!app()->isRestarting());
	}

	// Guards the main window's page when an account is added: it changes only on request, only in
	// a main window, and once (a second account, the window there, opens nothing).
	void accountAddedOpensTheMainPageOnlyWhenAsked_data() {
		QTest::addColumn<bool>("asked");
		QTest::addColumn<bool>("mainWindow");
		QTest::addColumn<QVariantList>("opened");
		QTest::newRow("not asked") << false << true << QVariantList{};
		QTest::newRow("asked, no main window") << true << false << QVariantList{};
		QTest::newRow("asked") << true << true << QVariantList{false};
	}
	void accountAddedOpensTheMainPageOnlyWhenAsked() {
		QFETCH(bool, asked);
		QFETCH(bool, mainWindow);
		// A main window that records the pages it is asked to open.
		QQmlComponent component(app()->getEngine());
		component.setData("import QtQuick\nWindow { property var opened: []\n"
		                  "function openMainPage(registered) { opened = opened.concat([registered]) } }",
		                  QUrl("qrc:/tests/RecordingMainWindow.qml"));
		std::unique_ptr<QObject> recorder(component.create());
		QVERIFY2(recorder, qPrintable(component.errorString()));
		const QPointer<QQuickWindow> window = app()->getMainWindow();
		const auto restoreWindow = qScopeGuard([&window] { app()->setMainWindow(window); });
		app()->setMainWindow(mainWindow ? qobject_cast<QQuickWindow *>(recorder.get()) : nullptr);
		// After a successful configuration, as the handler asks.
		kestrova::ConfiguringState previous{};
		const auto setStatus = [](kestrova::ConfiguringState status) {
			runInCoreThread([status] {
				const auto model = CoreModel::getInstance();
				model->onConfiguringStatus(model->getCore(), status, "");
			});
		};
		runInCoreThread([&previous] { previous = CoreModel::getInstance()->getLastConfiguringStatus(); });
		const auto restoreStatus = qScopeGuard([&] { setStatus(previous); });
		setStatus(kestrova::ConfiguringState::Successful);
		settle();

		app()->setOpenMainPageOnAccountAdded(asked);
		const auto first = addAccount("sip:eve@example.net");
		settle();
		app()->setMainWindow(qobject_cast<QQuickWindow *>(recorder.get()));
		const auto second = addAccount("sip:finn@example.net");
		settle();
		QVariant opened = recorder->property("opened");
		if (opened.metaType() == QMetaType::fromType<QJSValue>()) opened = opened.value<QJSValue>().toVariant();
		QTEST(opened.toList(), "opened");
		removeAccount(first);
		removeAccount(second);
		app()->setOpenMainPageOnAccountAdded(false);
	}

	void openIdCountdownRunsWhileTheSignInWaits() {
		// The authorization server's discovery never answers: the sign-in waits.
		FakeTovik7Server provider;
		provider.on("GET", "/.well-known/openid-configuration", FakeReply().hold());
		kestrova::sim::Registrar registrar;
		registrar.mode = kestrova::sim::Registrar::Mode::RequireBearer;
		registrar.authorizationServer = "https://sso.tovik7.example";
		kestrova::sim::setRegistrar("sso.example", registrar);
		MessageCapture capture;
		const auto account = addAccount("sip:dave@sso.example");
		QTRY_VERIFY_WITH_TIMEOUT(app()->getOidcTimer().isActive(), waitLimit(5000));
		QCOMPARE(app()->getOidcTimer().interval(), 1000);
		QTRY_VERIFY_WITH_TIMEOUT(app()->property("remainingTimeBeforeOidcTimeout").toInt() > 0, waitLimit(5000));
		QVERIFY(app()->property("remainingTimeBeforeOidcTimeout").toInt() <= 120000);
		// A bearer request never opens the password dialog.
		QCOMPARE(capture.count(QtInfoMsg, "Received HttpDigest"), 0);
		for (QObject *dialog : app()->getMainWindow()->findChildren<QObject *>("passwordDialog"))
			QVERIFY(!dialog->property("opened").toBool());

		// Cancel on the wait page ends the sign-in in the core thread; the countdown stops.
		emit app()->lForceOidcTimeout();
		QTRY_VERIFY_WITH_TIMEOUT(!app()->getOidcTimer().isActive(), waitLimit(5000));
		QTRY_COMPARE_WITH_TIMEOUT(kestrova::sim::abortedAuthentications(), std::vector<std::string>{"dave"},
		                          waitLimit(5000));
		removeAccount(account);
	}

	void twoTimerStartsLeaveOneTimer() {
		MessageCapture capture;
		for (int i = 0; i < 2; ++i)
			runInCoreThread([] { emit CoreModel::getInstance()->timeoutTimerStarted(); });
		QTRY_COMPARE_WITH_TIMEOUT(capture.count(QtDebugMsg, "App: oidc timer started"), 2, waitLimit(5000));
		QVERIFY(app()->getOidcTimer().isActive());
		// One stop ends the countdown that both starts ran.
		runInCoreThread([] { emit CoreModel::getInstance()->timeoutTimerStopped(); });
		QTRY_VERIFY_WITH_TIMEOUT(!app()->getOidcTimer().isActive(), waitLimit(5000));
		// A stop with no running timer does nothing: checked once it has reached the UI side.
		runInCoreThread([] { emit CoreModel::getInstance()->timeoutTimerStopped(); });
		QTRY_COMPARE_WITH_TIMEOUT(capture.count(QtDebugMsg, "App: oidc timer stopped"), 2, waitLimit(5000));
		QVERIFY(!app()->getOidcTimer().isActive());
	}
};

ORVELLE_TEST(CoreEventsTest)
#include "CoreEventsTest.moc"
