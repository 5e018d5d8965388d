/*
 * Checks the path from a design JSON to an open builder window with no real browser involved. A
 * pure function turns design, base URL, account id and target into a hand-off object, or an empty
 * one when it refuses. A builder then opens that object through a window factory, which these
 * tests replace with a recorder. Tests that go through the supervisor first answer its sign-in
 * requests by hand, then feed it messages with plans. The factory is shared static state, so it is
 * installed before each test and removed after it.
 */
#include "FakeBuilderWebApp.h"
#include "TestRegistry.h"

#include "service/OrvelleBuilderController.h"
#include "service/OrvelleSupervisor.h"
#include "service/OrvelleSupervisorBuilder.h"
#include "service/OrvelleSupervisorWorkflow.h"

#include "WaitLimit.h"
#include <QJSEngine>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QtTest>

using orvelle::test::waitLimit;

namespace {
const QUrl Base("https://app.tovik7.example/app/api/v2");
// These three texts are compared verbatim with getError(), so a change of wording has to be made
// on both sides.
const char Newer[] = "A newer plan replaces this one. Review the latest plan.";
const char NotReady[] = "Finish reviewing the remaining settings in this account first.";
const char NoWindow[] = "The builder window is not available in this build.";

// Pads n to eight hex digits: 1 gives 00000001-1111-4111-8111-111111111111. Different numbers
// therefore give different, well-formed conversation ids.
QString uuidOf(int n) {
	return QString("%1-1111-4111-8111-111111111111").arg(n, 8, 16, QChar('0'));
}

// A workflow design of owner and actor 42, ready to build, changed as given.
QJsonObject design(const std::function<void(QJsonObject &design, QJsonObject &plan)> &change = {}) {
	// There is no buyerId and the inbound mode is "new", which lets the same default plan pass for
	// both the workflow and the agent target.
	QJsonObject plan{{"kind", "workflow"},
	                 {"definition", QJsonObject{{"name", "Follow up"}, {"nodes", QJsonArray{}}}},
	                 {"inbound", QJsonObject{{"mode", "new"}}}};
	QJsonObject result{{"version", 1},
	                   {"ownerId", 42},
	                   {"actorId", 42},
	                   {"canBuild", true},
	                   {"canPrepareAgent", true},
	                   {"blockers", QJsonArray{}},
	                   {"missingTopics", QJsonArray{}},
	                   {"steps", QJsonArray{QJsonObject{{"id", "s1"}, {"label", "Send"}, {"settings", QJsonArray{}}}}}};
	// The plan goes in only after the change has run, because inserting it stores a copy. A change
	// must edit the plan through its second argument; a "plan" key set on the design would be
	// overwritten.
	if (change) change(result, plan);
	result.insert("plan", plan);
	return result;
}

using Change = std::function<void(QJsonObject &design, QJsonObject &plan)>;
} // namespace

// QTest columns need a metatype to carry a std::function. The macro must stand at global scope,
// which is why the unnamed namespace is closed before it and opened again after.
Q_DECLARE_METATYPE(Change)

namespace {
// A recording window: what the builder asked of it, and whether closing asked the user.
struct Window : OrvelleBuilderWindow {
	// Neither pointer is owned. The list belongs to the test object and has to outlive the window.
	QStringList *events;
	OrvelleBuilderController *controller;
	Window(QStringList *events, OrvelleBuilderController *controller) : events(events), controller(controller) {
	}
	void show(const QString &title) override {
		*events << "show " + title + " " + controller->firstPage().toString();
	}
	void stopLoading() override {
		*events << "stop";
	}
	void detach() override {
		*events << "detach";
	}
	// The callback stands for a user who refuses to close. A "closed" with no "asked" before it
	// shows that the controller decided alone; a controller that asked and obeyed would leave
	// "asked", "kept".
	void close() override {
		const bool closes = controller->shouldClose([this] {
			*events << "asked";
			return false;
		});
		*events << (closes ? "closed" : "kept");
	}
};

// A controller that reads as signed in, over a requester that answers nothing.
struct Controller {
	OrvelleSupervisor supervisor;
	// Callbacks of the identity and supervisor requests, kept until the constructor answers them.
	// Requests for other paths are dropped, so their callbacks never run. The requester captures
	// this, so a Controller must stay where it was built.
	QList<OrvelleSupervisor::RequestDone> identity;
	Controller() {
		supervisor.setMediaFolder(QDir::tempPath() + "/assistant-media");
		supervisor.context(
		    Base, "42", true,
		    [this](const QString &path, const QJsonObject &, bool, OrvelleSupervisor::RequestDone done) {
			    if (path == u"identity" || path == u"supervisor") identity << std::move(done);
		    },
		    [](const QString &, std::function<void(bool, const QByteArray &)> done) { done(true, {}); },
		    [](const QString &, const QByteArray &, std::function<void(bool)> done) { done(true); });
		// takeFirst() needs an entry, so context() must already have sent its first request by
		// now. The callback leaves the list before it runs, so a follow-up request made during the
		// answer is queued and picked up just below. The ids match the account "42" given above.
		identity.takeFirst()(200, {{"enabled", true},
		                           {"ownerOnly", true},
		                           {"supervisorAuth", "mobile_owner"},
		                           {"userId", 42},
		                           {"tenantId", 42}});
		if (!identity.isEmpty()) identity.takeFirst()(200, {{"enabled", true}});
		// A known starting conversation, so that workflow() can switch to uuidOf(2) and cause a
		// real change.
		supervisor.setProperty("conversationId", uuidOf(1));
	}
	// The messages, each with its plan (an empty object: none).
	void messages(const QList<QJsonObject> &plans) {
		QList<QVariant> rows;
		// Ids come from the position, counted from 1: three plans become m1, m2 and m3, with m3
		// the newest. A later call reuses the same ids, so m1 may then carry a different plan.
		for (int i = 0; i < plans.size(); ++i)
			rows << QVariantMap{{"id", "m" + QString::number(i + 1)},
			                    {"role", "assistant"},
			                    {"workflow", OrvelleSupervisorWorkflow::parse(plans.at(i)).toVariantMap()}};
		supervisor.messageList()->replace(rows);
	}
};
} // namespace

// The hand-off of an Assistant plan to the CRM's web builder: which plans may go, what the
// bootstrap script carries, and the one builder window a hand-off opens, replaces or closes.
class OrvelleSupervisorHandoffTest : public QObject {
	Q_OBJECT
	QStringList mEvents;
	// Counts factory calls over a whole test. Unlike mEvents it is not cleared between steps.
	int mWindows = 0;

	void installWindows() {
		// The factory captures this, so it must not stay installed after the test object is gone;
		// cleanup() removes it.
		OrvelleSupervisorBuilder::setWindowFactory([this](OrvelleBuilderController *controller) {
			++mWindows;
			mEvents << "new";
			return std::make_unique<Window>(&mEvents, controller);
		});
	}

private slots:
	void init() {
		mEvents.clear();
		mWindows = 0;
		installWindows();
	}
	// QtTest calls this after each test function and data row, also after a failed one, so no
	// factory leaks into the next.
	void cleanup() {
		OrvelleSupervisorBuilder::setWindowFactory({});
	}

	// Each row starts from a design that would pass and spoils one condition, so a refusal can be
	// traced to that condition.
	void refused_data() {
		QTest::addColumn<Change>("change");
		QTest::addColumn<QString>("target");
		QTest::addColumn<QUrl>("base");
		const auto none = [](QJsonObject &, QJsonObject &) {};
		QTest::newRow("missing actor") << Change([](QJsonObject &d, QJsonObject &) { d.remove("actorId"); })
		                               << "workflow" << Base;
		QTest::newRow("other actor") << Change([](QJsonObject &d, QJsonObject &) { d["actorId"] = 43; }) << "workflow"
		                             << Base;
		QTest::newRow("owned by another")
		    << Change([](QJsonObject &d, QJsonObject &) { d["ownerId"] = 7; }) << "workflow" << Base;
		QTest::newRow("blocker") << Change([](QJsonObject &d, QJsonObject &) { d["blockers"] = QJsonArray{"Phone"}; })
		                         << "workflow" << Base;
		QTest::newRow("missing topic") << Change([](QJsonObject &d, QJsonObject &) {
			d["missingTopics"] = QJsonArray{"Hours"};
		}) << "workflow" << Base;
		QTest::newRow("question plan") << Change([](QJsonObject &, QJsonObject &p) {
			p["question"] = QJsonObject{{"text", "Which line?"}};
		}) << "workflow" << Base;
		QTest::newRow("cannot build") << Change([](QJsonObject &d, QJsonObject &) { d["canBuild"] = false; })
		                              << "workflow" << Base;
		// The ownerId is already 42 by default; the buyerId is what refuses this one. The same
		// buyerId is accepted for the workflow target in destinations_data().
		QTest::newRow("agent with a buyer") << Change([](QJsonObject &d, QJsonObject &p) {
			d["ownerId"] = 42;
			p["buyerId"] = 42;
		}) << "agent" << Base;
		QTest::newRow("agent of another mode") << Change([](QJsonObject &, QJsonObject &p) {
			p["inbound"] = QJsonObject{{"mode", "existing"}};
		}) << "agent" << Base;
		// Differs from the accepted target by its capital letter alone, so the match must be
		// case-sensitive.
		QTest::newRow("other target") << Change(none) << "Workflow" << Base;
		// This row and the next two change the host, the scheme and the port while the path stays
		// the same. The hand-off must hold to one exact origin rather than follow whatever base it
		// is given.
		QTest::newRow("other base host") << Change(none) << "workflow" << QUrl("https://elsewhere.example/app/api/v2");
		QTest::newRow("base over http") << Change(none) << "workflow" << QUrl("http://app.tovik7.example/app/api/v2");
		QTest::newRow("base port") << Change(none) << "workflow" << QUrl("https://app.tovik7.example:8443/app/api/v2");
	}
	void refused() {
		QFETCH(Change, change);
		QFETCH(QString, target);
		QFETCH(QUrl, base);
		// A refusal is an empty object without a reason. Passed on to the builder, it closes any
		// open window, as windows() shows.
		QCOMPARE(OrvelleSupervisorWorkflow::handoff(design(change), base, "42", target), QJsonObject());
	}

	// The target picks the page, and for a workflow a buyerId moves it into that buyer's
	// workspace: 42 gives /app/buyer-workspaces/42/workflow/new instead of /app/workflow/new.
	void destinations_data() {
		QTest::addColumn<QJsonObject>("plan");
		QTest::addColumn<QString>("target");
		QTest::addColumn<QString>("url");
		QTest::addColumn<QString>("title");
		QTest::newRow("own workflow") << design() << "workflow"
		                              << "https://app.tovik7.example/app/workflow/new"
		                              << "Workflow draft";
		QTest::newRow("buyer workflow") << design([](QJsonObject &, QJsonObject &p) { p["buyerId"] = 42; })
		                                << "workflow"
		                                << "https://app.tovik7.example/app/buyer-workspaces/42/workflow/new"
		                                << "Workflow draft";
		QTest::newRow("agent") << design() << "agent"
		                       << "https://app.tovik7.example/app/rovozer/wizard"
		                       << "Agent setup";
	}
	void destinations() {
		QFETCH(QJsonObject, plan);
		QFETCH(QString, target);
		QFETCH(QString, url);
		QFETCH(QString, title);
		const QJsonObject handoff = OrvelleSupervisorWorkflow::handoff(plan, Base, "42", target);
		QCOMPARE(handoff.value("origin").toString(), "https://app.tovik7.example");
		QCOMPARE(handoff.value("url").toString(), url);
		QCOMPARE(handoff.value("title").toString(), title);
	}

	// A label cannot end the page's script: its "<" reaches the script escaped, and the data is
	// still the plan once a JavaScript engine reads it.
	void scriptData() {
		// Holds a closing script tag and U+2028, which older JavaScript engines treat as a line
		// end even inside a string literal.
		const QString label = QStringLiteral("</script><script>alert(1)</script>\u2028end");
		const QJsonObject plan = design([&label](QJsonObject &d, QJsonObject &) {
			d["steps"] = QJsonArray{QJsonObject{{"id", "s1"}, {"label", label}, {"settings", QJsonArray{}}}};
		});
		const QString script =
		    OrvelleSupervisorWorkflow::handoff(plan, Base, "42", "workflow").value("script").toString();
		QVERIFY(!script.contains("</script"));
		QVERIFY(!script.contains(QChar(0x2028)));
		QVERIFY(script.contains("\\u003c/script>"));
		// The cut below relies on a single marker. It takes what follows "const h = " up to the
		// first semicolon with a newline; JSON escapes newlines inside strings, so label text
		// cannot end it early.
		QCOMPARE(script.count("const h = "), 1);
		const QString literal = script.section("const h = ", 1).section(";\n", 0, 0);
		QJSEngine engine;
		// The parentheses make the engine read the leading brace as an object and not as a block.
		const QJSValue data = engine.evaluate("(" + literal + ")");
		QVERIFY2(!data.isError(), qPrintable(data.toString()));
		QCOMPARE(data.property("design").property("steps").property(0).property("label").toString(), label);
		// The script carries the path alone, whereas the hand-off's own "url" is absolute.
		QCOMPARE(data.property("url").toString(), "/app/workflow/new");
		QCOMPARE(data.property("origin").toString(), "https://app.tovik7.example");
		QCOMPARE(data.property("target").toString(), "workflow");
		// The whole script is valid JavaScript, checked without running it; this engine knows no
		// async functions, which the web engine does.
		QString plain = script;
		plain.replace("async ", "").replace("await ", "");
		// The function is parsed but never called, so a syntax error shows up while the page code
		// stays unrun.
		const QJSValue parsed = engine.evaluate("(function () {" + plain + "})");
		QVERIFY2(!parsed.isError(), qPrintable(parsed.toString()));
	}

	// One window at a time: a hand-off replaces the open window without asking, even one on its
	// destination; an empty hand-off or a refusing guard leaves none.
	void windows() {
		OrvelleSupervisorBuilder builder;
		const QJsonObject handoff = OrvelleSupervisorWorkflow::handoff(design(), Base, "42", "workflow");
		builder.open(handoff, [] { return true; });
		// The window starts on the dashboard, and the real destination waits in the controller.
		// webApplication() shows why: the session begins there.
		QCOMPARE(mEvents, (QStringList{"new", "show Workflow draft https://app.tovik7.example/app/dashboard"}));
		QCOMPARE(builder.controller()->destination, "https://app.tovik7.example/app/workflow/new");
		// No page loads here, so the test reports the arrival itself. That puts the window in the
		// opened state before the replacement below.
		builder.controller()->navigationFinished(QUrl("https://app.tovik7.example/app/workflow/new"));
		QVERIFY(builder.controller()->isOpened());

		mEvents.clear();
		builder.open(handoff, [] { return true; });
		// The old window is stopped, detached and closed before the new one is made, and no
		// "asked" appears although it had reached its destination.
		QCOMPARE(mEvents, (QStringList{"stop", "detach", "closed", "new",
		                               "show Workflow draft https://app.tovik7.example/app/dashboard"}));

		mEvents.clear();
		builder.open({}, [] { return true; });
		QCOMPARE(mEvents, (QStringList{"stop", "detach", "closed"}));
		QVERIFY(!builder.controller());

		// Opens a window again, since the empty hand-off left none, and clears the events
		// afterwards so that only the refused hand-off is recorded.
		builder.open(handoff, [] { return true; });
		mEvents.clear();
		builder.open(handoff, [] { return false; });
		QCOMPARE(mEvents, (QStringList{"stop", "detach", "closed"}));
		QVERIFY(!builder.controller());
		// The first window, its replacement and the reopened one. Neither the empty hand-off nor
		// the refusing guard reached the factory.
		QCOMPARE(mWindows, 3);
	}

	// The controller opens only the latest plan of the open conversation, and its window refuses
	// once the conversation or the plan changed.
	void workflow() {
		Controller controller;
		OrvelleSupervisor &supervisor = controller.supervisor;
		QVERIFY(supervisor.isAuthorized());
		// The plan in m3 is newer than the one in m1, so asking for m1 is refused before any
		// window is made.
		controller.messages({design(), {}, design()});
		supervisor.workflow("m1", "workflow");
		QCOMPARE(supervisor.getError(), Newer);
		QCOMPARE(mWindows, 0);

		// Here m1 is the latest plan but has a blocker, so the failure is a different one from a
		// superseded plan.
		controller.messages({design([](QJsonObject &d, QJsonObject &) { d["blockers"] = QJsonArray{"Phone"}; })});
		supervisor.workflow("m1", "workflow");
		QCOMPARE(supervisor.getError(), NotReady);
		QCOMPARE(mWindows, 0);

		controller.messages({design(), {}});
		supervisor.workflow("m1", "workflow");
		QCOMPARE(mWindows, 1);
		// This is the builder, a child of the supervisor, and not the window itself. The pointer
		// is used again after the second hand-off, which goes through the same builder.
		const auto *window = supervisor.findChild<OrvelleSupervisorBuilder *>();
		QVERIFY(window && window->controller());
		QVERIFY(window->controller()->valid());
		// Another message without a plan keeps it; a newer plan ends it.
		controller.messages({design(), {}, {}});
		QVERIFY(window->controller()->valid());
		controller.messages({design(), {}, design()});
		QVERIFY(!window->controller()->valid());
		QCOMPARE(window->controller()->getNotice(), OrvelleBuilderController::AccountChanged);

		// Another conversation turns the guard false too.
		controller.messages({design()});
		supervisor.workflow("m1", "agent");
		QCOMPARE(mWindows, 2);
		QVERIFY(window->controller()->valid());
		supervisor.setProperty("conversationId", uuidOf(2));
		QVERIFY(!window->controller()->valid());
	}

	// The web application the builder window shows: a review needs the session the dashboard
	// started, and another client (another window's profile) has none.
	void webApplication() {
		orvelle::test::FakeTovik7Server server;
		orvelle::test::FakeBuilderWebApp app(server);
		app.review = {{"version", 1}};
		// Returns the HTTP status, or -1 if no reply finishes in time. The caller of a
		// QNetworkAccessManager has to delete the reply, hence the unique_ptr.
		const auto status = [](QNetworkAccessManager &network, const QByteArray &method, const QString &path) {
			QNetworkRequest request(QUrl("https://app.tovik7.example" + path));
			request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
			std::unique_ptr<QNetworkReply> reply(method == "GET" ? network.get(request) : network.post(request, "{}"));
			if (!QTest::qWaitFor([&reply] { return reply->isFinished(); }, waitLimit(10000))) return -1;
			return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
		};
		const QString review = "/app/api/v2/mobile/workflows/designer/review";
		QNetworkAccessManager first;
		QCOMPARE(status(first, "POST", review), 401);
		QCOMPARE(status(first, "GET", "/app/dashboard"), 200);
		QCOMPARE(status(first, "POST", review), 200);
		QCOMPARE(status(first, "GET", "/app/buyer-workspaces/42/workflow/new"), 200);
		// Each manager has its own cookie jar, so this one does not share the session that the
		// first obtained from the dashboard.
		QNetworkAccessManager second;
		QCOMPARE(status(second, "POST", review), 401);
		// Of the three review posts only the one answered with 200 counts. Opening the builder
		// page added no second session either.
		QCOMPARE(app.reviews(), 1);
		QCOMPARE(app.sessions().size(), 1);
	}

	void withoutWebEngine() {
		// init() has just installed the recorder; taking it out again gives the state of a build
		// that has no window to offer.
		OrvelleSupervisorBuilder::setWindowFactory({});
		Controller controller;
		controller.messages({design()});
		controller.supervisor.workflow("m1", "workflow");
		QCOMPARE(controller.supervisor.getError(), NoWindow);
		QCOMPARE(controller.supervisor.getErrorSource(), OrvelleSupervisor::General);
		// The builder object exists even after the failure, but it holds no controller.
		QVERIFY(!controller.supervisor.findChild<OrvelleSupervisorBuilder *>()->controller());
	}
};

// The Q_OBJECT class is declared in this .cpp file, so the moc output has to be included below it.
ORVELLE_TEST(OrvelleSupervisorHandoffTest)
#include "OrvelleSupervisorHandoffTest.moc"
