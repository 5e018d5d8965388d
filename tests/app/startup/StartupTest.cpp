// The program started as main() starts it: the user interface it sets up, the core it
// configures, the mirrored global state, and the calls window that follows the calls.
#include "../NotifierTestSupport.h"
#include "QuitSupport.h"
#include "StartupSupport.h"

#include "app/KeyboardShortcuts.h"
#include "app/StartupTimeline.h"
#include "app/accessibility/FocusNavigator.h"
#include "app/event-count/EventCountNotifier.h"
#include "app/notifier/Notifier.h"
#include "app/utils/Utils.h"
#include "core/call/CallGui.h"
#include "core/conference/ConferenceInfoGui.h"
#include "core/setting/SettingsCore.h"
#include "model/setting/SettingsModel.h"
#include "tool/Paths.h"

#include "WaitLimit.h"
#include <QAction>
#include <QJSEngine>
#include <QMenu>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QScopeGuard>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <kestrova/call.h>
#include <thread>

using namespace orvelle::test;

namespace {
// The names of the library calls made since the last clear, by the given thread only.
QStringList operationsIn(std::thread::id thread) {
	QStringList names;
	for (const auto &operation : kestrova::sim::operations())
		if (operation.thread == thread) names << QString::fromStdString(operation.name);
	return names;
}

void emitGlobalState(kestrova::GlobalState state) {
	runInCoreThread([state] {
		const auto model = CoreModel::getInstance();
		emit model->globalStateChanged(model->getCore(), state, "");
	});
	syncCoreThread();
}

} // namespace

class StartupTest : public QObject {
	Q_OBJECT
private slots:
	void initTestCase() {
		startProgram();
	}

	void userInterfaceIsSetUp() {
		auto *engine = qobject_cast<QQmlApplicationEngine *>(app()->getEngine());
		QVERIFY(engine);
		QCOMPARE(engine->parent(), app());
		QCOMPARE(engine->rootObjects().value(0), app()->getMainWindow());
		QVERIFY(app()->getMainWindow()->isVisible());
		QCOMPARE(app()->getCoreGlobalState(), 2);

		const QQmlContext *context = engine->rootContext();
		QCOMPARE(context->contextProperty("applicationName").toString(), QString("Orvelle"));
		QCOMPARE(context->contextProperty("executableName").toString(), QString("orvelle"));
		QCOMPARE(context->contextProperty("applicationVendor").toString(), QString("Orvelle"));
		QCOMPARE(context->contextProperty("applicationDirPath").toString(), QCoreApplication::applicationDirPath());
		QVERIFY(qobject_cast<FocusNavigator *>(context->contextProperty("FocusNavigator").value<QObject *>()));
		for (const char *id : {"internal", "emoji", "avatar", "screen", "window", "window_icon", "thumbnail"})
			QVERIFY2(engine->imageProvider(id), id);

		QVERIFY(app()->getNotifier());
		QCOMPARE(app()->getNotifier()->parent(), engine);
		QVERIFY(app()->getSettings());
		QCOMPARE(QJSEngine::objectOwnership(app()->getSettings().get()), QJSEngine::CppOwnership);
		QCOMPARE(QJSEngine::objectOwnership(app()), QJSEngine::CppOwnership);
		QVERIFY(KeyboardShortcuts::getInstance());
		QCOMPARE(KeyboardShortcuts::getInstance()->getWindow(), app()->getMainWindow());
	}

	// Regression: what the start reported waited for the pump's next interval, so the window was
	// made before it heard that the core runs, and showed its first page that much later: the core
	// says it is on before its start ends.
	void theCoreReportsItRunsAsItsStartEnds() {
		QStringList stages;
		for (const auto &[stage, at] : StartupTimeline::marks())
			stages << QString::fromLatin1(stage);
		QVERIFY2(stages.contains("core on") && stages.indexOf("core on") < stages.indexOf("core started"),
		         qPrintable(stages.join(", ")));
	}

	void coreIsConfiguredAtStart() {
		kestrova::CodecPriorityPolicy policy{};
		std::list<std::string> directories;
		bool deletion = false, hid = false;
		runInCoreThread([&] {
			const auto current = CoreModel::getInstance()->getCore();
			policy = current->getVideoCodecPriorityPolicy();
			directories = current->getChatMessageFilesDirectories();
			deletion = current->chatMessageFilesDeletionEnabled();
			hid = current->hidDevicesDetectionRunning();
		});
		QCOMPARE(policy, kestrova::CodecPriorityPolicy::Auto);
		QCOMPARE(directories, std::list<std::string>{Paths::getDownloadDirPath().toStdString()});
		QVERIFY(deletion);
		QVERIFY(hid);
	}

	void downloadFolderChangeAddsADirectory() {
		QTemporaryDir folder;
		const auto directories = [] {
			std::list<std::string> result;
			runInCoreThread([&] { result = CoreModel::getInstance()->getCore()->getChatMessageFilesDirectories(); });
			return result;
		};
		const std::string before = Paths::getDownloadDirPath().toStdString();
		runInCoreThread([&] { SettingsModel::getInstance()->setDownloadFolder(folder.path()); });
		const std::list<std::string> expected{before, (folder.path() + "/").toStdString()};
		QCOMPARE(directories(), expected);
		// The same folder announced again is not listed twice.
		runInCoreThread([] {
			const auto settings = SettingsModel::getInstance();
			emit settings->downloadFolderChanged(settings->getDownloadFolder());
		});
		QCOMPARE(directories(), expected);
	}

	void globalStatesAreMirroredInOrder() {
		QStringList changes;
		QObject guard;
		connect(app(), &App::coreStartedChanged, &guard,
		        [&](bool started) { changes << QString("started %1").arg(started); });
		connect(app(), &App::coreGlobalStateChanged, &guard,
		        [&](int state) { changes << QString("state %1").arg(state); });
		kestrova::sim::clearOperations();

		emitGlobalState(kestrova::GlobalState::Off);
		QCOMPARE(changes, (QStringList{"started 0", "state 0"}));
		// Off stops the headsets' detection, in the core thread.
		QCOMPARE(operationsIn(coreThreadId()), QStringList{"Core::stopHidDevicesDetection"});

		changes.clear();
		emitGlobalState(kestrova::GlobalState::Configuring);
		emitGlobalState(kestrova::GlobalState::On);
		emitGlobalState(kestrova::GlobalState::On);
		QCOMPARE(changes, (QStringList{"state 4", "started 1", "state 2"}));
		QVERIFY(app()->getCoreStarted());
	}

	void outgoingCallOpensTheCallsWindow() {
		QSignalSpy callCreated(app()->getMainWindow(), SIGNAL(callCreated()));
		const auto call = placeCall("sip:bob@remote.example");
		QVERIFY(call);
		QTRY_VERIFY_WITH_TIMEOUT(app()->getCallsWindow(), waitLimit(5000));
		QPointer<QQuickWindow> window = app()->getCallsWindow();
		QTRY_VERIFY_WITH_TIMEOUT(window->isVisible(), waitLimit(5000));
		QTRY_COMPARE_WITH_TIMEOUT(callCreated.count(), 1, waitLimit(5000));
		auto *gui = qobject_cast<CallGui *>(window->property("call").value<QObject *>());
		QVERIFY(gui);
		QCOMPARE(gui->getCore()->getRemoteAddress(), QString("sip:bob@remote.example"));
		QCOMPARE(gui->getCore(), app()->getCallList()->getCurrentCallCore());

		// A running call keeps the window.
		app()->closeCallsWindow();
		QCOMPARE(app()->getCallsWindow(), window.get());

		runInCoreThread([&] { call->terminate(); });
		QTRY_VERIFY_WITH_TIMEOUT(!app()->getCallList()->getHaveCall(), waitLimit(5000));
		app()->closeCallsWindow();
		QVERIFY(!app()->getCallsWindow());
		QTRY_VERIFY_WITH_TIMEOUT(!window, waitLimit(5000));

		// The next request makes a new window.
		QVERIFY(Utils::getOrCreateCallsWindow());
		app()->closeCallsWindow();
	}

	void incomingCallOpensNoCallsWindow() {
		const auto peer = kestrova::sim::peer("sip:carol@remote.example");
		std::shared_ptr<kestrova::Call> call;
		runInCoreThread([&] { call = peer->call(core(), "sip:me@local.example"); });
		QTRY_VERIFY_WITH_TIMEOUT(app()->getCallList()->getHaveCall(), waitLimit(5000));
		settle();
		QVERIFY(!app()->getCallsWindow());
		QCOMPARE(int(app()->getCallList()->getCurrentCallCore()->getDir()), int(KestrovaEnums::CallDir::Incoming));

		// Missed: the badge (the tray's label here) counts it.
		runInCoreThread([&] { peer->hangUp(call); });
		QTRY_VERIFY_WITH_TIMEOUT(!app()->getCallList()->getHaveCall(), waitLimit(5000));
		QTRY_COMPARE_WITH_TIMEOUT(app()->getEventCountNotifier()->getBadgeLabel(), QString("1"), waitLimit(5000));
		runInCoreThread([] { CoreModel::getInstance()->getCore()->resetMissedCallsCount(); });
	}

	// Guards the handle an incoming-call notification shows against a second owner: its Accept
	// opens the calls window, which takes a handle of its own, so the notification and the window
	// each release theirs (under the address sanitizer a shared one was deleted twice).
	void acceptFromTheNotificationThenHangUp() {
		closeAllNotifications(app()->getNotifier()); // those of earlier calls
		const auto peer = kestrova::sim::peer("sip:dana@remote.example");
		std::shared_ptr<kestrova::Call> call;
		runInCoreThread([&] { call = peer->call(core(), "sip:me@local.example"); });
		QTRY_VERIFY_WITH_TIMEOUT(!notificationWindows().isEmpty(), waitLimit(5000));
		const QVariantMap data = notificationWindows().first()->property("notificationData").toMap();
		QPointer<CallGui> notified = data.value("call").value<CallGui *>();
		QVERIFY(notified);

		// Accept, as the notification's button does: the calls window on the call, then the answer.
		Utils::openCallsWindow(notified);
		runInCoreThread([&] { call->accept(); });
		QPointer<QQuickWindow> window = app()->getCallsWindow();
		QVERIFY(window);
		QTRY_VERIFY_WITH_TIMEOUT(window->isVisible(), waitLimit(5000));
		QPointer<CallGui> shown = qobject_cast<CallGui *>(window->property("call").value<QObject *>());
		QVERIFY(shown);
		QVERIFY(shown != notified);
		QCOMPARE(shown->getCore(), notified->getCore());

		// The notification goes, and its handle with it; the window keeps its own, collector or not.
		closeAllNotifications(app()->getNotifier());
		QVERIFY(!notified);
		app()->getEngine()->collectGarbage();
		flushDeletions();
		QVERIFY(shown);
		QCOMPARE(window->property("call").value<QObject *>(), shown.data());

		// Hang-up: the window can close, and its handle goes to the collector.
		runInCoreThread([&] { call->terminate(); });
		QTRY_VERIFY_WITH_TIMEOUT(!app()->getCallList()->getHaveCall(), waitLimit(5000));
		app()->closeCallsWindow();
		QTRY_VERIFY_WITH_TIMEOUT(!window, waitLimit(5000));
		QTRY_VERIFY_WITH_TIMEOUT((app()->getEngine()->collectGarbage(), flushDeletions(), !shown), waitLimit(5000));
	}

	void callsWindowIsMadeOnceAndKeepsItsCall() {
		QQuickWindow *window = Utils::getOrCreateCallsWindow();
		QVERIFY(window);
		QCOMPARE(app()->getOrCreateCallsWindow(QVariant()), window);
		auto *gui = new CallGui(QSharedPointer<CallCore>::create());
		QJSEngine::setObjectOwnership(gui, QJSEngine::JavaScriptOwnership);
		QCOMPARE(app()->getOrCreateCallsWindow(QVariant::fromValue(gui)), window);
		// A null handle leaves the call as it is.
		QCOMPARE(app()->getOrCreateCallsWindow(QVariant::fromValue(static_cast<CallGui *>(nullptr))), window);
		QCOMPARE(window->property("call").value<QObject *>(), gui);
		app()->closeCallsWindow();
		QVERIFY(!app()->getCallsWindow());
	}

	void setupConferenceShowsTheMeeting() {
		Utils::setupConference(nullptr);
		QVERIFY(!app()->getCallsWindow());
		auto *meeting = new ConferenceInfoGui();
		QJSEngine::setObjectOwnership(meeting, QJSEngine::JavaScriptOwnership);
		Utils::setupConference(meeting);
		QQuickWindow *window = app()->getCallsWindow();
		QVERIFY(window);
		QObject *stack = window->findChild<QObject *>("middleItemStackView");
		QVERIFY(stack);
		QObject *room = stack->property("currentItem").value<QObject *>();
		QVERIFY(room);
		QCOMPARE(room->objectName(), QString("waitingRoom"));
		QObject *waitingRoom = room->property("waitingRoom").value<QObject *>();
		QVERIFY(waitingRoom);
		QCOMPARE(waitingRoom->property("conferenceInfo").value<QObject *>(), meeting);
		QVERIFY(window->isVisible());
		app()->closeCallsWindow();
	}

	void trayFollowsTheExitOnCloseSetting() {
		// Nothing builds the tray before the setting first changes.
		QVERIFY(!app()->getSysTrayIcon());
		App::setSystemTrayAvailability([] { return true; });
		const auto desktopTray = qScopeGuard([] { App::setSystemTrayAvailability(nullptr); });
		const QSharedPointer<SettingsCore> settings = app()->getSettings();
		const auto setExitOnClose = [&](bool exitOnClose) {
			runInCoreThread([exitOnClose] { SettingsModel::getInstance()->setExitOnClose(exitOnClose); });
			QTRY_COMPARE_WITH_TIMEOUT(settings->getExitOnClose(), exitOnClose, waitLimit(5000));
		};
		const auto entries = [] {
			QStringList texts;
			for (const QAction *action : app()->getSysTrayIcon()->contextMenu()->actions())
				texts << (action->isSeparator() ? QString("--") : action->text());
			return texts;
		};
		QStringList common{"Mark all as read"};
		if (settings->isCheckForUpdateAvailable()) common << "Check for update";
		common << "Quit";

		setExitOnClose(true);
		QSystemTrayIcon *icon = app()->getSysTrayIcon();
		QVERIFY(icon);
		QCOMPARE(entries(), common);

		setExitOnClose(false);
		QCOMPARE(app()->getSysTrayIcon(), icon);
		QCOMPARE(entries(), QStringList({"Hide", "--"}) + common);

		// The count of waiting events is the tray's label.
		app()->getEventCountNotifier()->notifyEventCount(4);
		QCOMPARE(icon->toolTip(), QString("Orvelle (4)"));
		app()->getEventCountNotifier()->notifyEventCount(0);
		QCOMPARE(icon->toolTip(), QString("Orvelle"));

		// Only a click or a double click shows the main window.
		QQuickWindow *window = app()->getMainWindow();
		window->hide();
		QCOMPARE(entries().constFirst(), QString("Show"));
		emit icon->activated(QSystemTrayIcon::Context);
		emit icon->activated(QSystemTrayIcon::MiddleClick);
		QVERIFY(!window->isVisible());
		emit icon->activated(QSystemTrayIcon::Trigger);
		QVERIFY(window->isVisible());
	}

	// Guards the tray's Quit ending the calls without a word (the tray is the one made above).
	void trayQuitAsksBeforeEndingTheCalls_data() {
		quitRows({{"a running call", "tray", false}, {"a call ringing in", "tray", true}});
	}
	void trayQuitAsksBeforeEndingTheCalls() {
		checkQuitAsksBeforeEndingTheCalls();
		// No call and no calls window left for the next test.
		runInCoreThread([] { CoreModel::getInstance()->getCore()->terminateAllCalls(); });
		QTRY_VERIFY_WITH_TIMEOUT(!app()->getCallList()->getHaveCall(), waitLimit(5000));
		app()->closeCallsWindow();
		QTRY_VERIFY_WITH_TIMEOUT(!callsWindow(), waitLimit(5000));
	}

	void postModelSyncRunsInTheCoreThread() {
		const std::thread::id coreThread = coreThreadId();
		std::thread::id ranIn;
		CoreModel::postModelSync([&] { ranIn = std::this_thread::get_id(); });
		QCOMPARE(ranIn, coreThread);

		// From the core thread itself: at once, not queued behind the caller.
		bool ranAtOnce = false;
		runInCoreThread([&] {
			bool ran = false;
			CoreModel::postModelSync([&] { ran = true; });
			ranAtOnce = ran;
		});
		QVERIFY(ranAtOnce);
	}
};

ORVELLE_TEST(StartupTest)
#include "StartupTest.moc"
