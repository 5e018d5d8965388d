/*
 * Plays the part of the builder window for its controller, with plain callbacks where a web engine
 * would be. init() gives each test a fresh controller with an account check, the addresses and a
 * script runner, all reading members that a test may change later. The tests then report
 * navigations, page messages and closing, and compare the returned decision with the one notice
 * that these events share. Reaching the draft is the turning point: from then on "Continue" runs
 * no script and closing asks first.
 */
#include "TestRegistry.h"

#include "service/OrvelleBuilderController.h"
#include "service/OrvelleSupervisorWorkflow.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
const QUrl Origin("https://app.tovik7.example");
const QString Draft = "https://app.tovik7.example/app/workflows/builder?draft=7";
} // namespace

// The builder window's rules, without a web engine: navigation, notices, "Continue", page
// messages and closing.
class OrvelleBuilderControllerTest : public QObject {
	Q_OBJECT
	std::unique_ptr<OrvelleBuilderController> mController;
	// The controller reads this through its callback at the time it checks, so a test can change
	// the account after init().
	bool mCurrent = true;
	QStringList mScripts;
	// Handed to the script's callback as it is, where true means that the script failed.
	bool mScriptFails = false;

private slots:
	// Qt Test runs this before each test function and again for each data row, so no notice or
	// opened state carries over.
	void init() {
		mCurrent = true;
		mScripts.clear();
		mScriptFails = false;
		mController = std::make_unique<OrvelleBuilderController>();
		mController->current = [this] { return mCurrent; };
		mController->origin = Origin;
		mController->destination = Draft;
		mController->script = "bootstrap()";
		// The result is reported before the call returns, so a test can read the notice right
		// after proceed().
		mController->runScript = [this](const QString &script, std::function<void(bool)> done) {
			mScripts << script;
			done(mScriptFails);
		};
	}

	void browserRule_data() {
		QTest::addColumn<QString>("url");
		QTest::addColumn<bool>("allowed");
		QTest::newRow("dashboard") << "https://app.tovik7.example/app/dashboard" << true;
		// 443 is the default port of https, so writing it out names the same origin, while 8443
		// below is another one.
		QTest::newRow("port 443 written") << "https://app.tovik7.example:443/app/dashboard" << true;
		QTest::newRow("web account site") << "https://account.tovik7.example/login" << true;
		// Only a whole segment named api is refused, so "apis" passes.
		QTest::newRow("segment only begins with api") << "https://app.tovik7.example/app/apis/list" << true;
		QTest::newRow("port 8443") << "https://app.tovik7.example:8443/app/dashboard" << false;
		QTest::newRow("plain http") << "http://app.tovik7.example/app/dashboard" << false;
		QTest::newRow("user info") << "https://ada@app.tovik7.example/app/dashboard" << false;
		QTest::newRow("another host") << "https://elsewhere.example/app/dashboard" << false;
		QTest::newRow("api path") << "https://app.tovik7.example/app/api/v2/mobile" << false;
		QTest::newRow("upper-case api at the end") << "https://app.tovik7.example/app/API" << false;
		// %61%70%69 decodes to "api", so the rule has to look at the decoded path.
		QTest::newRow("api written with escapes") << "https://app.tovik7.example/app/%61%70%69/x" << false;
		// %2F decodes to a slash, which turns the single segment "app%2Fapi" into "app/api".
		QTest::newRow("escaped slash before api") << "https://app.tovik7.example/app%2Fapi" << false;
		QTest::newRow("api on the account site") << "https://account.tovik7.example/api/" << false;
		// The port is above 65535, so QUrl holds an invalid address.
		QTest::newRow("not a URL") << "https://app.tovik7.example:99999/" << false;
	}
	void browserRule() {
		QFETCH(QString, url);
		QFETCH(bool, allowed);
		// The shared rule and the controller are asked the same question, so the two cannot drift
		// apart unnoticed.
		QCOMPARE(OrvelleSupervisorWorkflow::browserURL(QUrl(url), Origin), allowed);
		QCOMPARE(mController->allowNavigation(QUrl(url)), allowed);
		QCOMPARE(mController->getNotice(),
		         allowed ? OrvelleBuilderController::SignInHint : OrvelleBuilderController::Outside);
	}

	void accountChangeRefusesEverything() {
		// The window starts at the dashboard, not at the draft itself.
		QCOMPARE(mController->firstPage(), QUrl("https://app.tovik7.example/app/dashboard"));
		mCurrent = false;
		// The notice says why, not that the link is outside.
		QVERIFY(!mController->allowNavigation(mController->firstPage()));
		QCOMPARE(mController->getNotice(), OrvelleBuilderController::AccountChanged);
		// With the account changed, "Continue" must not run the script in the page.
		mController->proceed();
		QVERIFY(mScripts.isEmpty());
		mController->current = nullptr; // no check given counts as failed
		// Set back to true so that only the missing callback can make valid() fail.
		mCurrent = true;
		QVERIFY(!mController->valid());
	}

	void continueUntilTheDraftIsReached() {
		mScriptFails = true;
		mController->proceed();
		QCOMPARE(mScripts, QStringList{"bootstrap()"});
		QCOMPARE(mController->getNotice(), OrvelleBuilderController::SignInAgain);

		// The dashboard is on the right host but is not the draft, so finishing there does not
		// count as opened.
		mController->navigationFinished(QUrl("https://app.tovik7.example/app/dashboard"));
		QVERIFY(!mController->isOpened());
		// Created after the dashboard's navigation, so the one signal it counts belongs to the
		// draft.
		QSignalSpy opened(mController.get(), &OrvelleBuilderController::openedChanged);
		mController->navigationFinished(QUrl(Draft));
		QVERIFY(mController->isOpened());
		QCOMPARE(opened.size(), 1);
		QCOMPARE(mController->getNotice(), OrvelleBuilderController::Reached);
		mController->proceed();
		// Still the one script from the first proceed(): once the draft is reached, another run
		// does nothing.
		QCOMPARE(mScripts.size(), 1);
	}

	void loadFailuresPopupsAndMedia() {
		mController->navigationFailed();
		QCOMPARE(mController->getNotice(), OrvelleBuilderController::LoadFailed);
		// The refusal also replaces the earlier load notice, so the user learns why no window
		// opened.
		QVERIFY(!mController->allowNewWindow());
		QCOMPARE(mController->getNotice(), OrvelleBuilderController::StayHere);
		QVERIFY(!mController->allowMediaCapture());
	}

	void pageMessages_data() {
		QTest::addColumn<bool>("mainFrame");
		QTest::addColumn<QString>("frameOrigin");
		QTest::addColumn<QVariant>("body");
		QTest::addColumn<QString>("notice");
		const QString hint = OrvelleBuilderController::SignInHint;
		const QVariantMap error{{"type", "error"}, {"message", "Draft is invalid"}};
		QTest::newRow("taken") << true << Origin.toString() << QVariant(error) << "Draft is invalid";
		QTest::newRow("markup stays text")
		    << true << Origin.toString() << QVariant(QVariantMap{{"type", "error"}, {"message", "<b>x</b>"}})
		    << "<b>x</b>";
		QTest::newRow("600 characters cut to 500")
		    << true << Origin.toString() << QVariant(QVariantMap{{"type", "error"}, {"message", QString(600, 'x')}})
		    << QString(500, 'x');
		// From here each row breaks one condition for taking a message, and the notice must stay
		// at the first hint.
		QTest::newRow("sub-frame") << false << Origin.toString() << QVariant(error) << hint;
		QTest::newRow("another host") << true << "https://elsewhere.example" << QVariant(error) << hint;
		QTest::newRow("not a dictionary") << true << Origin.toString() << QVariant("Draft is invalid") << hint;
		QTest::newRow("another type") << true << Origin.toString()
		                              << QVariant(QVariantMap{{"type", "info"}, {"message", "x"}}) << hint;
		// QVariant would readily turn 5 into "5", so the controller has to check the type and not
		// just convert.
		QTest::newRow("message not text")
		    << true << Origin.toString() << QVariant(QVariantMap{{"type", "error"}, {"message", 5}}) << hint;
	}
	void pageMessages() {
		QFETCH(bool, mainFrame);
		QFETCH(QString, frameOrigin);
		QFETCH(QVariant, body);
		mController->scriptMessage(mainFrame, QUrl(frameOrigin), body);
		QTEST(mController->getNotice(), "notice");
	}

	void closing() {
		int asked = 0;
		bool choice = false;
		const auto confirm = [&] {
			++asked;
			return choice;
		};
		// Before the draft is reached there is nothing to lose, so the window closes without
		// asking.
		QVERIFY(mController->shouldClose(confirm));
		QCOMPARE(asked, 0);
		mController->navigationFinished(QUrl(Draft));
		QVERIFY(!mController->shouldClose(confirm)); // "Keep editing"
		choice = true;
		QVERIFY(mController->shouldClose(confirm));
		QCOMPARE(asked, 2);
		// A forced close skips the question: the answer would now be no, yet the window closes and
		// the count stays at two.
		mController->forcedClose = true;
		choice = false;
		QVERIFY(mController->shouldClose(confirm));
		QCOMPARE(asked, 2);
	}
};

ORVELLE_TEST(OrvelleBuilderControllerTest)
#include "OrvelleBuilderControllerTest.moc"
