// The in-place restart of the telephony core, as remote provisioning asks for it: the user
// interface stays, the lists are emptied and filled again, the restart ends with the
// configuring status, and the calls window closes only without a call.
#include "StartupSupport.h"

#include "WaitLimit.h"
#include "app/AutoStartEntry.h"
#include "app/notifier/Notifier.h"
#include "app/utils/Utils.h"
#include "core/conference/ConferenceInfoGui.h"
#include "core/setting/SettingsCore.h"

#include "WaitLimit.h"
#include <QFile>
#include <QFileInfo>
#include <QJSEngine>
#include <QQmlApplicationEngine>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <kestrova/call.h>
#include <kestrova/config.h>

using namespace orvelle::test;

namespace {
void setProvisioning(const std::string &uri) {
	runInCoreThread([&] { QCOMPARE(CoreModel::getInstance()->getCore()->setProvisioningUri(uri), 0); });
}

// Restarts and waits until the restart has ended and the core runs again.
void restart() {
	QSignalSpy restarting(app(), &App::isRestartingChanged);
	app()->restartCore();
	QVERIFY(app()->isRestarting());
	QTRY_VERIFY_WITH_TIMEOUT(!app()->isRestarting(), waitLimit(10000));
	QTRY_VERIFY_WITH_TIMEOUT(app()->getCoreStarted(), waitLimit(5000));
	settle();
	QCOMPARE(restarting.count(), 2);
}
} // namespace

class RestartTest : public QObject {
	Q_OBJECT
private slots:
	void initTestCase() {
		startProgram();
	}
	void init() {
		clearToasts();
	}
	void cleanup() {
		setProvisioning("");
	}

	void restartKeepsTheUserInterfaceAndReloadsTheLists() {
		const auto account = addAccount("sip:erin@restart.example");
		QTRY_VERIFY_WITH_TIMEOUT(app()->getAccountList()->getHaveAccount(), waitLimit(5000));
		const int accounts = app()->getAccountList()->rowCount();
		QQmlEngine *engine = app()->getEngine();
		QQuickWindow *mainWindow = app()->getMainWindow();
		Notifier *notifier = app()->getNotifier();
		const QSharedPointer<SettingsCore> settings = app()->getSettings();
		const QSharedPointer<AccountList> accountList = app()->getAccountList();
		const QSharedPointer<CallList> callList = app()->getCallList();
		QObject *utils = engine->singletonInstance<QObject *>(qmlTypeId("UtilsCpp", 1, 0, "UtilsCpp"));
		QVERIFY(utils);

		kestrova::sim::setProvisioningAnswer("https://provisioning.example/ok", "[misc]\nprovisioned=1\n");
		setProvisioning("https://provisioning.example/ok");
		QStringList order;
		QObject guard;
		connect(app(), &App::coreStartedChanged, &guard,
		        [&](bool started) { order << QString("started %1").arg(started); });
		connect(app(), &App::restartCoreRequested, &guard, [&] { order << "restart requested"; });
		connect(accountList.get(), &QAbstractItemModel::modelReset, &guard, [&] {
			if (accountList->rowCount() == 0) order << "accounts emptied";
		});

		QList<int> states;
		connect(app(), &App::coreGlobalStateChanged, &guard, [&](int state) { states << state; });

		restart();
		// The list may be emptied again while the stopped core reports; the first time is first.
		QCOMPARE(order.constFirst(), QString("accounts emptied"));
		QVERIFY(order.indexOf("started 0") < order.indexOf("restart requested"));
		QCOMPARE(order.count("restart requested"), 1);
		// The restarted core configures, then runs.
		QCOMPARE(states.mid(states.size() - 2), (QList<int>{4, 2}));
		QVERIFY(order.contains("started 1"));
		QTRY_COMPARE_WITH_TIMEOUT(accountList->rowCount(), accounts, waitLimit(5000));
		// A successful configuration shows nothing.
		QCOMPARE(toasts().size(), 0);

		QCOMPARE(app()->getEngine(), engine);
		QCOMPARE(app()->getMainWindow(), mainWindow);
		QCOMPARE(app()->getNotifier(), notifier);
		QCOMPARE(app()->getSettings(), settings);
		QCOMPARE(app()->getAccountList(), accountList);
		QCOMPARE(app()->getCallList(), callList);
		QCOMPARE(engine->singletonInstance<QObject *>(qmlTypeId("UtilsCpp", 1, 0, "UtilsCpp")), utils);
		QCOMPARE(qobject_cast<QQmlApplicationEngine *>(engine)->rootObjects().size(), 1);

		// After a successful configuration an added account reloads the settings: a value
		// written behind the mirror's back reaches it.
		const bool hideFps = settings->getHideFps();
		runInCoreThread(
		    [hideFps] { CoreModel::getInstance()->getCore()->getConfig()->setBool("ui", "hide_fps", !hideFps); });
		const auto added = addAccount("sip:frank@restart.example");
		QTRY_COMPARE_WITH_TIMEOUT(settings->getHideFps(), !hideFps, waitLimit(5000));
		// The restarted core's account list may be initialised before the window makes its proxy:
		// the window still chooses its first page (signed out: the service's sign-in page).
		QTRY_VERIFY_WITH_TIMEOUT(
		    [&] {
			    const auto *stack = mainWindow->findChild<QObject *>("mainWindowStackView");
			    const auto *page = stack ? stack->property("currentItem").value<QObject *>() : nullptr;
			    return page && page->objectName() == "tovik7LoginPage";
		    }(),
		    waitLimit(5000));
		removeAccount(added);
		removeAccount(account);
	}

	// Guards the set-up's handler of the core's start taking every other one with it: a handler
	// another part made on the application (the test driver's "ready", the demo's network) went
	// at the first start it heard, and a program whose core restarted for a provisioning address
	// before the window heard of its first start never said it was ready.
	void everyHandlerOfTheCoreStartHearsEachRestart() {
		QList<bool> heard;
		const QMetaObject::Connection connection =
		    connect(app(), &App::coreStartedChanged, app(), [&heard](bool started) { heard << started; });
		const auto forget = qScopeGuard([&connection] { disconnect(connection); });
		kestrova::sim::setProvisioningAnswer("https://provisioning.example/ok", "[misc]\nprovisioned=1\n");
		for (int i = 0; i < 2; ++i) {
			setProvisioning("https://provisioning.example/ok");
			restart();
		}
		QCOMPARE(heard, (QList<bool>{false, true, false, true}));
	}

	// The whole road of an accepted address: the driver takes it, asks for a restart, and the
	// restarted core applies the document.
	void acceptedProvisioningRestartsWithTheDocument() {
		QTemporaryDir folder;
		const QString document = folder.filePath("remote.xml");
		QFile file(document);
		QVERIFY(file.open(QIODevice::WriteOnly));
		file.write("<config><section name=\"ui\"><entry name=\"theme_main_color\">green</entry></section></config>");
		file.close();

		QSignalSpy restarting(app(), &App::isRestartingChanged);
		app()->onRequestFetchConfig(QUrl::fromLocalFile(document).toString(), false);
		QTRY_COMPARE_WITH_TIMEOUT(restarting.count(), 2, waitLimit(5000));
		QVERIFY(!app()->isRestarting());
		QTRY_VERIFY_WITH_TIMEOUT(app()->getCoreStarted(), waitLimit(5000));
		std::string color;
		runInCoreThread(
		    [&] { color = CoreModel::getInstance()->getCore()->getConfig()->getString("ui", "theme_main_color", ""); });
		QCOMPARE(color, std::string("green"));
	}

	// Regression: the login item was read into the setting at the first start only. A document of a
	// restart that turned the setting on showed the switch on, and the next save of any setting
	// wrote a login item the user never asked for.
	void aRestartsDocumentDoesNotTurnOnTheLoginItem() {
		QVERIFY(!QFileInfo::exists(AutoStartEntry::filePath()));
		const QSharedPointer<SettingsCore> settings = app()->getSettings();
		QVERIFY(!settings->getAutoStart());
		kestrova::sim::setProvisioningAnswer("https://provisioning.example/login", "[ui]\nauto_start=1\n");
		setProvisioning("https://provisioning.example/login");
		restart();
		// As an account the document added would have it: the settings read again, then saved.
		settings->reloadSettings();
		settle();
		QVERIFY(!settings->getAutoStart());
		QSignalSpy saved(settings.get(), &SettingsCore::saveFinished);
		settings->save();
		QVERIFY(saved.wait(waitLimit(5000)));
		settle();
		QVERIFY(!QFileInfo::exists(AutoStartEntry::filePath()));
		QVERIFY(!settings->getAutoStart());
	}

	void failedConfigurationEndsTheRestartWithAToast() {
		setProvisioning("https://provisioning.example/missing");
		restart();
		QTRY_COMPARE_WITH_TIMEOUT(toasts().size(), 1, waitLimit(5000));
		const Toast toast = toasts().constFirst();
		QCOMPARE(toast.title, QString("Error"));
		QCOMPARE(toast.description, QString("Remote provisioning failed : No answer from the provisioning server "
		                                    "https://provisioning.example/missing"));
		QVERIFY(!toast.isSuccess);
	}

	void callsWindowWithoutCallIsClosed() {
		auto *meeting = new ConferenceInfoGui();
		QJSEngine::setObjectOwnership(meeting, QJSEngine::JavaScriptOwnership);
		Utils::setupConference(meeting);
		QPointer<QQuickWindow> window = app()->getCallsWindow();
		QVERIFY(window);
		setProvisioning("https://provisioning.example/missing");
		restart();
		QVERIFY(!app()->getCallsWindow());
		QTRY_VERIFY_WITH_TIMEOUT(!window, waitLimit(5000));
	}

	void callsWindowWithACallStays() {
		const auto call = placeCall("sip:gina@remote.example");
		QTRY_VERIFY_WITH_TIMEOUT(app()->getCallsWindow(), waitLimit(5000));
		QPointer<QQuickWindow> window = app()->getCallsWindow();
		setProvisioning("https://provisioning.example/missing");
		restart();
		QCOMPARE(app()->getCallsWindow(), window.get());
		QVERIFY(window);
		// The restarted core has no call: the window may close now.
		QTRY_VERIFY_WITH_TIMEOUT(!app()->getCallList()->getHaveCall(), waitLimit(5000));
		app()->closeCallsWindow();
		QVERIFY(!app()->getCallsWindow());
	}
};

ORVELLE_TEST(RestartTest)
#include "RestartTest.moc"
