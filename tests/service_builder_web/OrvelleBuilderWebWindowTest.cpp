#include "FakeBuilderWebApp.h"
#include "FakeTovik7Server.h"
#include "TestRegistry.h"

#include "app/builder/OrvelleBuilderWebWindow.h"
#include "service/OrvelleBuilderController.h"
#include "service/OrvelleSupervisorBuilder.h"
#include "service/OrvelleSupervisorWorkflow.h"

#include "WaitLimit.h"
#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>
#include <QtTest>

using namespace orvelle::test;

namespace {
const QString Origin = "https://app.tovik7.example";
const QString Dashboard = Origin + "/app/dashboard";
const QString Destination = Origin + "/app/workflow/new";
const QString ReviewPath = "/app/api/v2/mobile/workflows/designer/review";
// The engine starts its processes with the first window, and pages load over TLS through the
// fake: on a shared machine that may take many seconds.
constexpr int Slow = 60000;

// A step of a workflow definition as the web builder draws it.
QJsonObject node(const QString &id, const QString &type, const QString &label) {
	return {{"id", id}, {"type", type}, {"label", label}};
}

// A workflow plan of owner and actor 42, ready to build.
QJsonObject design() {
	const QJsonArray nodes{node("s0", "Trigger", "A lead has not answered for 3 days"),
	                       node("s1", "Email", "Send the follow-up"), node("s2", "Task", "Call if there is no reply")};
	const QJsonObject plan{{"kind", "workflow"}, {"definition", QJsonObject{{"name", "Follow up"}, {"nodes", nodes}}}};
	return {{"version", 1},
	        {"ownerId", 42},
	        {"actorId", 42},
	        {"canBuild", true},
	        {"blockers", QJsonArray{}},
	        {"missingTopics", QJsonArray{}},
	        {"steps", QJsonArray{QJsonObject{{"id", "s1"}, {"label", "Send"}, {"settings", QJsonArray{}}}}},
	        {"plan", plan}};
}

// The web application's review of that plan in the signed-in session.
QJsonObject reviewed() {
	QJsonObject review = design();
	review.insert("setupTasks", QJsonArray{"Connect the mailbox"});
	return review;
}

// A page element with this id, where it is shown.
const char CentreOf[] = "(() => { const r = document.getElementById('%1').getBoundingClientRect();"
                        " return [Math.round(r.x + r.width / 2), Math.round(r.y + r.height / 2)]; })()";

const char Banner[] = "<div id=\"banner\" style=\"background:#1b5e9e;color:#fff;padding:18px 24px;"
                      "font:600 20px sans-serif\">Tovik7 CRM &mdash; Dashboard</div>";

// Answers the message boxes the window raises (the close question), and records them.
class DialogAnswerer : public QObject {
public:
	QString answer;
	QStringList seen;

	DialogAnswerer() {
		mTimer.setInterval(50);
		connect(&mTimer, &QTimer::timeout, this, [this] {
			auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
			if (!box || !box->isVisible()) return;
			QStringList buttons;
			QAbstractButton *chosen = nullptr;
			for (QAbstractButton *button : box->buttons()) {
				buttons << button->text();
				if (button->text() == answer) chosen = button;
			}
			buttons.sort();
			seen << box->text() + " | " + box->informativeText() + " | " + buttons.join(", ") + " | " +
			            (box->defaultButton() ? box->defaultButton()->text() : QString());
			if (chosen) chosen->click();
		});
		mTimer.start();
	}

private:
	QTimer mTimer;
};
} // namespace

// The builder window on the real web engine, against the CRM's web application on the fake
// service: the engine reaches the fake through the application proxy and trusts the test
// authority through the NSS database of the test's own home folder.
class OrvelleBuilderWebWindowTest : public QObject {
	Q_OBJECT
	std::unique_ptr<FakeTovik7Server> mServer;
	std::unique_ptr<FakeBuilderWebApp> mApp;
	std::unique_ptr<OrvelleSupervisorBuilder> mBuilder;
	OrvelleBuilderWebWindow *mWindow = nullptr;
	// Every main-frame load of the open window, with whether it succeeded, and every notice.
	QList<QPair<QUrl, bool>> mLoads;
	QStringList mNotices;
	// Scripts of the test put into the next window's pages before its first load.
	QList<QWebEngineScript> mPageScripts;
	bool mCurrent = true;

	OrvelleBuilderController *open() {
		mLoads.clear();
		mNotices.clear();
		const QJsonObject handoff =
		    OrvelleSupervisorWorkflow::handoff(design(), QUrl(Origin + "/app/api/v2"), "42", "workflow");
		mBuilder->open(handoff, [this] { return mCurrent; });
		OrvelleBuilderController *controller = mBuilder->controller();
		if (controller)
			connect(controller, &OrvelleBuilderController::noticeChanged, this,
			        [this, controller] { mNotices << controller->getNotice(); });
		return controller;
	}

	// The window's pixels once the page's banner (the dashboard's by default) shows in them (null:
	// it never did).
	QImage painted(const QColor &banner = QColor("#1b5e9e")) {
		QWidget *window = mWindow->widget();
		if (!renderer()) return {};
		const QPoint inBanner = renderer()->mapTo(window, QPoint(20, 20));
		QImage shot;
		const bool shown = QTest::qWaitFor(
		    [&] {
			    shot = window->screen()->grabWindow(window->winId()).toImage();
			    return shot.pixelColor(inBanner) == banner;
		    },
		    waitLimit(Slow));
		return shown ? shot : QImage();
	}

	// Opens a window and waits until it shows the dashboard, drawn and ready for input.
	OrvelleBuilderController *openDashboard() {
		OrvelleBuilderController *controller = open();
		if (!controller || !QTest::qWaitForWindowExposed(mWindow->widget(), waitLimit(Slow))) return nullptr;
		if (!loaded(Dashboard) || painted().isNull()) {
			qWarning() << "The dashboard did not show:" << mLoads;
			return nullptr;
		}
		return controller;
	}

	bool loaded(const QString &url, int times = 1) {
		return QTest::qWaitFor([&] { return mLoads.count({QUrl(url), true}) >= times; }, waitLimit(Slow));
	}

	QVariant js(const QString &script, quint32 world = QWebEngineScript::MainWorld) {
		auto result = std::make_shared<std::optional<QVariant>>();
		mWindow->page()->runJavaScript(script, world, [result](const QVariant &value) { *result = value; });
		if (!QTest::qWaitFor([result] { return result->has_value(); }, waitLimit(Slow)))
			return QStringLiteral("(no answer)");
		return **result;
	}

	QWidget *renderer() const {
		auto *view = mWindow->widget()->findChild<QWebEngineView *>();
		return view ? view->focusProxy() : nullptr;
	}

	QPushButton *continueButton() const {
		for (auto *button : mWindow->widget()->findChildren<QPushButton *>())
			if (button->text() == "Continue") return button;
		return nullptr;
	}

	QLabel *noticeLabel(OrvelleBuilderController *controller) const {
		for (auto *label : mWindow->widget()->findChildren<QLabel *>())
			if (label->text() == controller->getNotice()) return label;
		return nullptr;
	}

	// Clicks a page element as the user does (a real input event, with its user gesture).
	bool clickElement(const QString &id) {
		const QVariantList centre = js(QString::fromLatin1(CentreOf).arg(id)).toList();
		QWidget *target = renderer();
		if (centre.size() != 2 || !target) return false;
		QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(centre.at(0).toInt(), centre.at(1).toInt()));
		return true;
	}

	// Posts page messages through the window's handler, then a marker: once the marker is the
	// notice, every message before it was handled.
	bool post(OrvelleBuilderController *controller, const QString &messages) {
		auto failed = std::make_shared<std::optional<bool>>();
		controller->runScript(messages + ";\nwindow.webkit.messageHandlers.orvelleBuilder.postMessage("
		                                 "{type: 'error', message: 'marker'});",
		                      [failed](bool value) { *failed = value; });
		return QTest::qWaitFor([&] { return failed->has_value(); }, waitLimit(Slow)) && !**failed &&
		       QTest::qWaitFor([&] { return controller->getNotice() == "marker"; }, waitLimit(Slow));
	}

private slots:
	void initTestCase() {
		// The engine checks certificates against the user's NSS database; this home folder is the
		// test's own (the shared main made it), so the test authority is trusted here alone.
		const QString home = QDir::homePath();
		const QString database = home + "/.pki/nssdb";
		QVERIFY(QDir().mkpath(database));
		const QString authority = home + "/test-authority.pem";
		QFile file(authority);
		QVERIFY(file.open(QIODevice::WriteOnly));
		file.write(FakeTovik7Server::authority().toPem());
		file.close();
		const auto certutil = [](const QStringList &arguments) {
			QProcess process;
			process.setProcessChannelMode(QProcess::MergedChannels);
			process.start("certutil", arguments);
			if (!process.waitForFinished(waitLimit(Slow)) || process.exitStatus() != QProcess::NormalExit ||
			    process.exitCode() != 0)
				return "certutil " + arguments.join(' ') + ": " + QString::fromLocal8Bit(process.readAll()) +
				       process.errorString();
			return QString();
		};
		QString failure = certutil({"-N", "-d", "sql:" + database, "--empty-password"});
		QVERIFY2(failure.isEmpty(), qPrintable(failure));
		failure =
		    certutil({"-A", "-d", "sql:" + database, "-n", "Orvelle test authority", "-t", "C,,", "-i", authority});
		QVERIFY2(failure.isEmpty(), qPrintable(failure));

		// A camera and a microphone the page can ask for (the engine reads its flags when it starts).
		qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--use-fake-device-for-media-stream");

		// The fake becomes the application proxy before the engine starts and reads it.
		mServer = std::make_unique<FakeTovik7Server>();
		mApp = std::make_unique<FakeBuilderWebApp>(*mServer);
		// A page whose every connection drops: its load fails.
		mServer->on("GET", "/app/broken", FakeReply::drop());
		// A page that has moved to the workflow builder.
		mServer->on("GET", "/app/moved", FakeReply::redirect("/app/workflow/new"));
		mBuilder = std::make_unique<OrvelleSupervisorBuilder>();
		OrvelleSupervisorBuilder::setWindowFactory([this](OrvelleBuilderController *controller) {
			auto window = std::make_unique<OrvelleBuilderWebWindow>(controller);
			mWindow = window.get();
			for (const QWebEngineScript &script : mPageScripts)
				window->page()->scripts().insert(script);
			connect(window->page(), &QWebEnginePage::loadFinished, this,
			        [this, page = window->page()](bool ok) { mLoads << qMakePair(page->url(), ok); });
			return window;
		});
	}

	void init() {
		mCurrent = true;
		mPageScripts.clear();
		mApp->dashboardBody = Banner;
		mApp->review = reviewed();
		mApp->reviewStatus = 200;
		mServer->clearRequests();
	}

	void cleanup() {
		mBuilder->close();
		mWindow = nullptr;
	}

	void cleanupTestCase() {
		mBuilder.reset();
		OrvelleSupervisorBuilder::setWindowFactory({});
		mApp.reset();
		mServer.reset();
	}

	// The window opens on the account's dashboard, with the notice line and "Continue" above the
	// page; ORVELLE_SHOT_DIR keeps a picture of it.
	void dashboard() {
		OrvelleBuilderController *controller = openDashboard();
		QVERIFY(controller);
		QWidget *window = mWindow->widget();
		QCOMPARE(window->windowTitle(), "Workflow draft");
		QCOMPARE(window->size(), QSize(1060, 760));
		QCOMPARE(controller->getNotice(), OrvelleBuilderController::SignInHint);
		QLabel *notice = noticeLabel(controller);
		QVERIFY(notice);
		QCOMPARE(notice->textFormat(), Qt::PlainText);
		QPushButton *proceed = continueButton();
		QVERIFY(proceed);
		QVERIFY(notice->isVisible() && proceed->isVisible());
		// The notice line sits above the page, the button at its right end.
		QVERIFY(proceed->mapTo(window, QPoint()).y() < renderer()->mapTo(window, QPoint()).y());
		QVERIFY(proceed->mapTo(window, QPoint()).x() > notice->mapTo(window, QPoint()).x() + notice->width() - 1);

		const QList<FakeRequest> visits = mServer->requests("GET", "/app/dashboard");
		QCOMPARE(visits.size(), 1);
		QCOMPARE(visits.first().host, "app.tovik7.example");
		QVERIFY(!visits.first().hasHeader("Cookie"));
		QCOMPARE(mLoads, (QList<QPair<QUrl, bool>>{{QUrl(Dashboard), true}}));

		const QString dir = qEnvironmentVariable("ORVELLE_SHOT_DIR");
		if (!dir.isEmpty()) {
			QVERIFY(QDir().mkpath(dir));
			QVERIFY(painted().save(dir + "/builder-window.png"));
		}
	}

	// A link that leaves the builder is cancelled with the notice; the page stays where it is and
	// nothing is fetched.
	void outsideLink_data() {
		QTest::addColumn<QString>("href");
		QTest::addColumn<QString>("host");
		QTest::addColumn<QString>("path");
		QTest::newRow("another host") << "https://media.elsewhere.example/report.png"
		                              << "media.elsewhere.example"
		                              << "/report.png";
		QTest::newRow("plain http") << "http://app.tovik7.example/app/workflow/new"
		                            << "app.tovik7.example"
		                            << "/app/workflow/new";
		QTest::newRow("the API") << "https://app.tovik7.example/app/api/v2/mobile/workflows/designer/review"
		                         << "app.tovik7.example" << ReviewPath;
	}
	void outsideLink() {
		QFETCH(QString, href);
		QFETCH(QString, host);
		QFETCH(QString, path);
		mApp->dashboardBody = QByteArray(Banner) +
		                      "<p style=\"font:16px sans-serif;margin:24px\"><a id=\"link\" href=\"" + href.toUtf8() +
		                      "\">The report</a></p>";
		OrvelleBuilderController *controller = openDashboard();
		QVERIFY(controller);

		QVERIFY(clickElement("link"));
		QTRY_COMPARE_WITH_TIMEOUT(controller->getNotice(), OrvelleBuilderController::Outside, waitLimit(Slow));
		// A page that went on would no longer answer from the dashboard.
		QCOMPARE(js("location.href").toString(), Dashboard);
		QCOMPARE(mWindow->page()->url(), QUrl(Dashboard));
		QCOMPARE(mNotices, QStringList{OrvelleBuilderController::Outside});
		for (const FakeRequest &request : mServer->requests())
			QVERIFY2(request.host != host || request.path != path, qPrintable(request.host + request.path));
	}

	// A page asking for a window, by a click or by itself, gets none: the draft stays here.
	void newWindow() {
		mApp->dashboardBody = QByteArray(Banner) +
		                      "<button id=\"popup\" style=\"margin:24px;width:220px;height:48px\" "
		                      "onclick=\"window.open('/app/workflow/new', '_blank')\">Open in a new window</button>"
		                      "<a id=\"blank\" target=\"_blank\" href=\"/app/workflow/new\">New tab</a>";
		OrvelleBuilderController *controller = openDashboard();
		QVERIFY(controller);
		const auto shown = [] {
			QWidgetList windows = QApplication::topLevelWidgets();
			windows.removeIf([](const QWidget *window) { return !window->isVisible(); });
			return windows;
		};
		const QWidgetList before = shown();
		QCOMPARE(before, QWidgetList{mWindow->widget()});

		QVERIFY(clickElement("popup"));
		QTRY_COMPARE_WITH_TIMEOUT(controller->getNotice(), OrvelleBuilderController::StayHere, waitLimit(Slow));
		// Nor does a script without the user's click, nor a link to a new window.
		QCOMPARE(js("window.open('/app/workflow/new') === null"), QVariant(true));
		QVERIFY(clickElement("blank"));
		QCOMPARE(js("location.href").toString(), Dashboard);

		QCOMPARE(shown(), before);
		QCOMPARE(mServer->count("GET", "/app/workflow/new"), 0);
		QCOMPARE(mLoads.size(), 1);
	}

	// "Continue" twice while the review runs posts it once; once the web application has reviewed
	// the plan the draft waits in the page's session storage and the window reaches it.
	void continueOnce() {
		OrvelleBuilderController *controller = openDashboard();
		QVERIFY(controller);

		mServer->hold("POST", ReviewPath);
		QPushButton *proceed = continueButton();
		QTest::mouseClick(proceed, Qt::LeftButton);
		QTest::mouseClick(proceed, Qt::LeftButton);
		QTRY_COMPARE_WITH_TIMEOUT(mServer->heldCount(), 1, waitLimit(Slow));
		// Scripts run in order: once this one answers, the second click's run has looked too.
		QCOMPARE(js("window.__orvelleWorkflowOpening", QWebEngineScript::ApplicationWorld), QVariant(true));
		mServer->release();

		QTRY_VERIFY_WITH_TIMEOUT(controller->isOpened(), waitLimit(Slow));
		QVERIFY(loaded(Destination));
		QCOMPARE(controller->getNotice(), OrvelleBuilderController::Reached);
		QCOMPARE(mWindow->page()->url(), QUrl(Destination));
		const QList<FakeRequest> reviews = mServer->requests("POST", ReviewPath);
		QCOMPARE(reviews.size(), 1);
		QCOMPARE(mApp->reviews(), 1);
		// In the session the dashboard started, with the plan as its body.
		QVERIFY(!mApp->session(reviews.first()).isEmpty());
		QCOMPARE(reviews.first().json(), design().value("plan").toObject());
		const QJsonObject pending =
		    QJsonDocument::fromJson(js("sessionStorage.getItem('wfai_pending')").toString().toUtf8()).object();
		QCOMPARE(pending.value("name"), "Follow up");
		QCOMPARE(pending.value("status"), "draft");
		QCOMPARE(pending.value("_supervisor_owner"), 42);
		QCOMPARE(pending.value("_supervisor_setup"), QJsonArray{"Connect the mailbox"});
		// The builder shows the draft it was handed, not a blank page.
		const QString shown = js("document.body.innerText").toString();
		for (const char *text : {"Follow up", "Draft", "Send the follow-up", "Connect the mailbox"})
			QVERIFY2(shown.contains(QLatin1String(text)), qPrintable(shown));
		const QString dir = qEnvironmentVariable("ORVELLE_SHOT_DIR");
		if (!dir.isEmpty()) {
			QVERIFY(QDir().mkpath(dir));
			QVERIFY(painted(QColor("#142B50")).save(dir + "/builder-draft.png"));
		}
	}

	// A failed review says why in the notice line, and "Continue" tries again.
	void continueAfterFailure() {
		OrvelleBuilderController *controller = openDashboard();
		QVERIFY(controller);

		mApp->reviewStatus = 500;
		QTest::mouseClick(continueButton(), Qt::LeftButton);
		QTRY_COMPARE_WITH_TIMEOUT(controller->getNotice(), "Sign in to the matching CRM account, then tap Continue.",
		                          waitLimit(Slow));
		QVERIFY(!controller->isOpened());

		mApp->reviewStatus = 200;
		QTest::mouseClick(continueButton(), Qt::LeftButton);
		QTRY_VERIFY_WITH_TIMEOUT(controller->isOpened(), waitLimit(Slow));
		QCOMPARE(mServer->count("POST", ReviewPath), 2);
	}

	// A draft page that does not load says so, and the error page shown in its place is no arrival.
	void failedLoad() {
		mApp->dashboardBody = QByteArray(Banner) + "<p><a id=\"broken\" href=\"/app/broken\">Broken</a></p>";
		OrvelleBuilderController *controller = openDashboard();
		QVERIFY(controller);
		controller->destination = Origin + "/app/broken";
		QVERIFY(clickElement("broken"));
		QTRY_COMPARE_WITH_TIMEOUT(controller->getNotice(), OrvelleBuilderController::LoadFailed, waitLimit(Slow));
		// The engine's error page stands in the draft's place: an arrival there would have opened it.
		QTRY_COMPARE_WITH_TIMEOUT(js("location.href").toString(), "chrome-error://chromewebdata/", waitLimit(Slow));
		QVERIFY(!controller->isOpened());
		QCOMPARE(mNotices, QStringList{OrvelleBuilderController::LoadFailed});
	}

	// Only the draft's own address counts: a draft address that redirects elsewhere is not reached.
	void redirectedDraft() {
		mApp->dashboardBody = QByteArray(Banner) + "<p><a id=\"moved\" href=\"/app/moved\">Moved</a></p>";
		OrvelleBuilderController *controller = openDashboard();
		QVERIFY(controller);
		controller->destination = Origin + "/app/moved";
		QVERIFY(clickElement("moved"));
		QVERIFY(loaded(Destination));
		QCOMPARE(mServer->count("GET", "/app/moved"), 1);
		QVERIFY(!controller->isOpened());
		QVERIFY(mNotices.isEmpty());
	}

	// What the page's message handler passes on: only an "error" with a text, cut to 500
	// characters (the test's marker follows each case).
	void pageMessages_data() {
		QTest::addColumn<QString>("messages");
		QTest::addColumn<QStringList>("notices");
		const QString shown = QString(499, 'a') + 'b';
		QTest::newRow("600 characters") << "const h = window.webkit.messageHandlers.orvelleBuilder;"
		                                   "h.postMessage({type: 'error', message: 'a'.repeat(499) + 'b' + "
		                                   "'c'.repeat(100)})"
		                                << QStringList{shown, "marker"};
		QTest::newRow("opening") << "window.webkit.messageHandlers.orvelleBuilder.postMessage("
		                            "{type: 'opening', message: 'not shown'})"
		                         << QStringList{"marker"};
		QTest::newRow("a text for a body")
		    << "window.webkit.messageHandlers.orvelleBuilder.postMessage('error')" << QStringList{"marker"};
		QTest::newRow("a number for a message") << "window.webkit.messageHandlers.orvelleBuilder.postMessage("
		                                           "{type: 'error', message: 42})"
		                                        << QStringList{"marker"};
	}
	void pageMessages() {
		QFETCH(QString, messages);
		QFETCH(QStringList, notices);
		OrvelleBuilderController *controller = openDashboard();
		QVERIFY(controller);
		QVERIFY(post(controller, messages));
		QCOMPARE(mNotices, notices);
		QVERIFY(noticeLabel(controller));
	}

	// A sub-frame, even with scripts in the builder's own script world, reaches no handler.
	void subFrameMessage() {
		QFile channelScript(":/qtwebchannel/qwebchannel.js");
		QVERIFY(channelScript.open(QIODevice::ReadOnly));
		QWebEngineScript frameScript;
		frameScript.setName("test-frame");
		frameScript.setInjectionPoint(QWebEngineScript::DocumentReady);
		frameScript.setWorldId(QWebEngineScript::ApplicationWorld);
		frameScript.setRunsOnSubFrames(true);
		frameScript.setSourceCode(QString::fromUtf8(channelScript.readAll()) + R"js(
(function () {
  if (window.top === window) return;
  const message = { type: 'error', message: 'from a frame' };
  const done = () => window.parent.postMessage('tried', '*');
  try { window.webkit.messageHandlers.orvelleBuilder.postMessage(message); } catch (e) {}
  if (typeof qt === 'undefined' || !qt.webChannelTransport) return done();
  new QWebChannel(qt.webChannelTransport, (channel) => {
    if (channel.objects.orvelleBuilder) channel.objects.orvelleBuilder.post(message);
    done();
  });
})();
)js");
		mPageScripts << frameScript;
		mApp->dashboardBody = QByteArray(Banner) +
		                      "<script>addEventListener('message', (e) => { if (e.data === 'tried') document.title = "
		                      "'tried'; });</script><iframe src=\"/app/workflow/new\"></iframe>";
		OrvelleBuilderController *controller = openDashboard();
		QVERIFY(controller);
		QTRY_COMPARE_WITH_TIMEOUT(mWindow->page()->title(), "tried", waitLimit(Slow));
		QVERIFY(post(controller, {}));
		QCOMPARE(mNotices, QStringList{"marker"});
		QVERIFY(!controller->isOpened());
	}

	// The page may ask for the camera or the microphone: it is refused without a word to the user.
	void mediaRefused_data() {
		QTest::addColumn<QString>("constraints");
		QTest::newRow("microphone") << "{audio: true}";
		QTest::newRow("camera") << "{video: true}";
		QTest::newRow("both") << "{audio: true, video: true}";
	}
	void mediaRefused() {
		QFETCH(QString, constraints);
		QVERIFY(openDashboard());
		QSignalSpy asked(mWindow->page(), &QWebEnginePage::featurePermissionRequested);
		js(QString("navigator.mediaDevices.getUserMedia(%1).then(() => document.title = 'granted',"
		           " (e) => document.title = e.name); true")
		       .arg(constraints));
		QTRY_VERIFY_WITH_TIMEOUT(mWindow->page()->title() != "Dashboard", waitLimit(Slow));
		// Asked (the test's devices exist), and refused.
		QCOMPARE(mWindow->page()->title(), "NotAllowedError");
		QCOMPARE(asked.size(), 1);
		QVERIFY(mNotices.isEmpty());
	}

	// Each window starts without the sign-in of the one before: its own profile keeps nothing.
	void secondWindowWithoutCookie() {
		QVERIFY(openDashboard());
		const QPointer<QWidget> first = mWindow->widget();
		// The first window carries its session on.
		QVERIFY(js("location.reload(); true").toBool());
		QVERIFY(loaded(Dashboard, 2));
		QList<FakeRequest> visits = mServer->requests("GET", "/app/dashboard");
		QCOMPARE(visits.size(), 2);
		QVERIFY(!mApp->session(visits.at(1)).isEmpty());

		QVERIFY(open());
		QVERIFY(first.isNull());
		QVERIFY(loaded(Dashboard));
		visits = mServer->requests("GET", "/app/dashboard");
		QCOMPARE(visits.size(), 3);
		QVERIFY2(!visits.at(2).hasHeader("Cookie"), visits.at(2).header("Cookie").constData());
	}

	// Closing asks only once the draft is open, and "Keep editing" keeps the window.
	void closing() {
		DialogAnswerer dialogs;
		OrvelleBuilderController *controller = openDashboard();
		QVERIFY(controller);
		QVERIFY(mWindow->widget()->close());
		QVERIFY(dialogs.seen.isEmpty());

		controller = openDashboard();
		QVERIFY(controller);
		QTest::mouseClick(continueButton(), Qt::LeftButton);
		QTRY_VERIFY_WITH_TIMEOUT(controller->isOpened(), waitLimit(Slow));
		dialogs.answer = "Keep editing";
		QVERIFY(!mWindow->widget()->close());
		QVERIFY(mWindow->widget()->isVisible());
		const QString question = OrvelleBuilderController::CloseQuestion + " | " +
		                         OrvelleBuilderController::CloseInformation + " | Close, Keep editing | Keep editing";
		QCOMPARE(dialogs.seen, QStringList{question});
		dialogs.answer = "Close";
		QVERIFY(mWindow->widget()->close());
		QVERIFY(!mWindow->widget()->isVisible());
		QCOMPARE(dialogs.seen.size(), 2);
	}
};

// It runs certutil, and the engine starts processes of its own.
ORVELLE_TEST_STARTING_PROCESSES(OrvelleBuilderWebWindowTest)
#include "OrvelleBuilderWebWindowTest.moc"
