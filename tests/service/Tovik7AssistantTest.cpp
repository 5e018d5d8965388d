#include "AssistantFixture.h"
#include "TestRegistry.h"

#include "service/Tovik7AssistantCli.h"

#include "WaitLimit.h"
#include <QDir>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

using orvelle::test::waitLimit;

using Cli = Tovik7AssistantCli;

namespace {
// The address that passUrl expects to be accepted. passConfig and the codexPassArgs rows spell the
// same address out as a literal, so a change here has to be made there too.
const QString Url = QStringLiteral("https://mcp.tovik7.example/mcp");
// A 6-character prefix and a body of 43 characters (10 digits, 26 small letters, 7 capitals).
// passForm cuts it at 6 and shortens the body to 42, so both lengths must stay as they are.
const QString Pass = QStringLiteral("tkmcp_0123456789abcdefghijklmnopqrstuvwxyzABCDEFG");
// %1 is the sentence that limits the tools, %2 the tool that takes a message, %3 the tool that
// replies. The tests fill all three in one arg() call, which replaces in a single pass, so a
// percent sign inside a value is not expanded again.
const QString Prompt = QStringLiteral(
    "The Tovik7 desktop app started you because the account owner sent a message in the Tovik7 app chat. Nobody "
    "reads what you write here, so never ask a question here. %1 Call the tool %2 now and do exactly what its answer "
    "says under how: do the work with those Tovik7 tools only, then answer with %3, then call %2 again. When %2 "
    "answers no_message two times in a row, call it one last time with stop set to true and end. If a Tovik7 tool "
    "is refused or missing, say so in your reply to the owner and carry on.");
// Expected as one argument with its commas, not split into eleven, directly after
// --disallowedTools.
const QString Tools = QStringLiteral("Bash,Edit,Write,NotebookEdit,Read,Glob,Grep,WebFetch,WebSearch,Task,Agent");

// One row per argument of a list (named by its function and the argument's number, from 1), and
// one for its length: a row added, dropped or changed shows on its own.
void argumentRows(const char *list, const QStringList &args, const QStringList &expected) {
	// The loop runs over the expected list, so a missing argument gives a failing row, while a
	// surplus one at the end shows in the length row alone. Thirteen expected arguments make
	// fourteen rows.
	for (qsizetype i = 0; i < expected.size(); ++i)
		QTest::addRow("%s %lld", list, qlonglong(i + 1)) << args << int(i + 1) << expected[i];
	// Number 0 marks the length row; argumentLists() branches on it.
	QTest::addRow("%s, length", list) << args << 0 << QString::number(expected.size());
}

// Builds a search result for one program. The name listed and the name connected are set alike,
// and leaving the last parameter out means the program has no workspace connection.
Tovik7Assistant::Found program(const QString &kind, bool signedIn, const QString &connected = {}) {
	Tovik7Assistant::Found found;
	found.kind = kind;
	found.path = "/opt/" + kind;
	found.signedIn = signedIn;
	found.listed = found.connected = connected;
	return found;
}
} // namespace

// The runner object without child processes: settings, picking, status, keep-awake, the pass, the
// argument lists and the children's environment.
class Tovik7AssistantTest : public QObject, AssistantFixture {
	Q_OBJECT

private slots:
	// Qt Test calls this before each test function and again before each data row, so the counters
	// and settings of one row do not reach the next.
	void init() {
		startFixture();
	}
	// Runs after a failed test as well, since a failing QCOMPARE just returns from the test
	// function.
	void cleanup() {
		stopFixture();
	}

	// With nothing stored the runner is off, yet the keep-awake wish is already on. The wish alone
	// holds nothing, hence mCreated is 0.
	void firstStart() {
		auto assistant = make();
		QVERIFY(!assistant->isEnabled());
		QCOMPARE(assistant->getChoice(), "auto");
		QVERIFY(assistant->getKeepAwake());
		QCOMPARE(assistant->getModel(), "opus");
		QCOMPARE(assistant->status(), "Off");
		QCOMPARE(mCreated, 0);
		// Waits three times the delay of the first check, long enough to show that a switched-off
		// runner does not start one.
		QTest::qWait(seams().firstCheckMs * 3);
		QVERIFY(!assistant->isChecked());
		// Both programs are listed before any check has run, with the state of an absent program.
		QCOMPARE(assistant->programList().size(), 2);
		QCOMPARE(assistant->programList().first().toMap().value("state"), "not_installed");
	}

	void storedSettings() {
		QSettings settings;
		// These values must be in place before make(), because the test expects them to take
		// effect from construction on.
		settings.setValue("tovik7/assistant/enabled", true);
		// Stored words are matched with their case: "CODEX" and "Sonnet" are unknown and fall back
		// to "auto" and "opus".
		settings.setValue("tovik7/assistant/choice", "CODEX");
		settings.setValue("tovik7/assistant/model", "Sonnet");
		auto assistant = make();
		QCOMPARE(mCreated, 1); // at once
		QVERIFY(assistant->isKeepingAwake());
		QCOMPARE(assistant->getChoice(), "auto");
		QCOMPARE(assistant->getModel(), "opus");
		// Before the first check: nothing found and nothing checking.
		QVERIFY(!assistant->isChecked());
		QCOMPARE(assistant->status(), "No Claude or Codex CLI found on this computer");
		QTRY_VERIFY_WITH_TIMEOUT(assistant->isChecked(), waitLimit(5000));
		// The fallback lives in memory; reading an unknown value must not overwrite what is
		// stored.
		QCOMPARE(settings.value("tovik7/assistant/choice").toString(), "CODEX"); // not rewritten
	}

	void setters() {
		auto assistant = make();
		QSignalSpy changed(assistant.get(), &Tovik7Assistant::changed);
		// Four calls that change nothing: an unknown model, a choice in the wrong case, and two
		// values already in force. None of them may emit changed().
		assistant->setModel("x");
		assistant->setChoice("Claude");
		assistant->setEnabled(false);
		assistant->setKeepAwake(true);
		QCOMPARE(changed.size(), 0);
		assistant->setModel("sonnet");
		// Setting the same model again is silent, so the count stays at 1.
		assistant->setModel("sonnet");
		QCOMPARE(changed.size(), 1);
		// A new QSettings object shows that the setter stored the value and did not just keep it
		// in the runner.
		QCOMPARE(QSettings().value("tovik7/assistant/model").toString(), "sonnet");
		assistant->setChoice("codex");
		QCOMPARE(QSettings().value("tovik7/assistant/choice").toString(), "codex");
		// The detail text follows the choice at once, even while the runner is off and no check
		// has run.
		QCOMPARE(assistant->getDetail(), "Codex was not found on this computer. The steps are below.");
	}

	// The keep-awake hold exists while both switches are on. Turning either one off releases it,
	// and turning it on again creates a new one, so the counts go created 1, released 1, created
	// 2, released 2.
	void keepAwake() {
		auto assistant = make();
		assistant->setKeepAwake(false);
		assistant->setEnabled(true);
		QCOMPARE(mCreated, 0);
		assistant->setKeepAwake(true);
		QCOMPARE(mCreated, 1);
		assistant->setEnabled(false);
		QCOMPARE(mReleased, 1);
		assistant->setEnabled(true);
		QCOMPARE(mCreated, 2);
		assistant->setKeepAwake(false);
		QCOMPARE(mReleased, 2);

		// A refused creation is tried again the next time the rule applies; a held one is not made twice.
		mRefuse = 1;
		// The refused attempt leaves mCreated at 2 and the runner without a hold, although both
		// switches are on.
		assistant->setKeepAwake(true);
		QCOMPARE(mCreated, 2);
		QVERIFY(!assistant->isKeepingAwake());
		// Nothing is held here, so this adds no release; the final count of 3 includes just the
		// one from destruction. Switching on again retries the creation.
		assistant->setEnabled(false);
		assistant->setEnabled(true);
		QCOMPARE(mCreated, 3);
		assistant->setKeepAwake(true);
		QCOMPARE(mCreated, 3);
		// Destroying the runner must release the hold it still has.
		assistant.reset();
		QCOMPARE(mReleased, 3);
	}

	// Switching off undoes three things together: the provider is told once that the pass has
	// ended, the pass is dropped although its time is not up, and the keep-awake hold is released.
	void switchingOffEndsThePass() {
		auto assistant = make();
		provide(*assistant);
		assistant->setEnabled(true);
		passReply(*assistant, 200, Url, Pass, 3600);
		QVERIFY(assistant->passFresh());
		assistant->setEnabled(false);
		QCOMPARE(mEnds, 1);
		QVERIFY(!assistant->passFresh());
		QCOMPARE(mReleased, 1);
	}

	void pick_data() {
		QTest::addColumn<QString>("choice");
		QTest::addColumn<bool>("pass");
		QTest::addColumn<QList<Tovik7Assistant::Found>>("found");
		QTest::addColumn<QString>("kind");
		QTest::addColumn<QString>("detail");
		const QString working = "Messages in your assistant chat are answered on this computer while this app is open.";
		// Both are signed in and differ in the connection alone, so the first two rows show what
		// decides between them: without a pass the connected codex wins, with a pass no connection
		// is needed and claude comes first.
		const QList<Tovik7Assistant::Found> both{program("claude", true), program("codex", true, "tovik7")};
		QTest::newRow("auto: the connected one") << "auto" << false << both << "codex" << working;
		QTest::newRow("auto with a pass: claude") << "auto" << true << both << "claude" << working;
		QTest::newRow("none signed in: the first installed")
		    << "auto" << false << QList<Tovik7Assistant::Found>{program("claude", false), program("codex", false)}
		    << "claude"
		    << "Claude CLI is installed but not signed in. Use Sign in below.";
		// An explicit choice does not fall back: claude is ready here, yet the kind stays empty.
		QTest::newRow("codex chosen, absent")
		    << "codex" << false << QList<Tovik7Assistant::Found>{program("claude", true, "tovik7")} << ""
		    << "Codex was not found on this computer. The steps are below.";
		QTest::newRow("nothing") << "auto" << false << QList<Tovik7Assistant::Found>{} << ""
		                         << "Install Claude Code or Codex on this computer and sign in with your own "
		                            "subscription. The setup steps are below.";
		// A lone signed-in program is picked even without a connection or a pass; the detail then
		// says what it is waiting for.
		QTest::newRow("signed in, offline")
		    << "auto" << false << QList<Tovik7Assistant::Found>{program("claude", true)} << "claude"
		    << "Waiting for this app to connect to your workspace.";
	}
	void pick() {
		QFETCH(QString, choice);
		QFETCH(bool, pass);
		QFETCH(QList<Tovik7Assistant::Found>, found);
		auto assistant = make();
		provide(*assistant);
		assistant->setEnabled(true);
		assistant->setChoice(choice);
		// The pass comes before settle(), so the program is chosen with the pass already held.
		if (pass) passReply(*assistant, 200, Url, Pass, 3600);
		// Hands the result list straight to the runner, so no program has to be installed on the
		// test machine.
		Tovik7AssistantTestAccess::settle(*assistant, found);
		QTEST(assistant->getKind(), "kind");
		QTEST(assistant->getDetail(), "detail");
	}

	// The rows fix which condition wins when several hold: off beats everything, a missing sign-in
	// beats a working connection, and answering beats connected.
	void statusTexts_data() {
		QTest::addColumn<bool>("enabled");
		QTest::addColumn<QString>("kind");
		QTest::addColumn<bool>("signedIn");
		QTest::addColumn<bool>("connected");
		QTest::addColumn<bool>("online");
		QTest::addColumn<bool>("running");
		QTest::addColumn<bool>("checking");
		QTest::addColumn<QString>("text");
		// Everything else is as good as it can be, so "Off" can come from the first flag alone.
		QTest::newRow("off") << false << "claude" << true << true << true << true << false << "Off";
		QTest::newRow("checking") << true << "" << false << false << false << false << true << "Checking…";
		QTest::newRow("none") << true << "" << false << false << false << false << false
		                      << "No Claude or Codex CLI found on this computer";
		QTest::newRow("signed out") << true << "codex" << false << true << true << false << false
		                            << "Codex CLI: not signed in";
		QTest::newRow("answering") << true << "claude" << true << true << true << true << false
		                           << "Claude CLI: answering";
		QTest::newRow("connected") << true << "claude" << true << true << true << false << false
		                           << "Claude CLI: connected";
		// This row and "unconnected" mirror each other: connected but offline, then online but not
		// connected. The two flags must not be mixed up.
		QTest::newRow("waiting") << true << "claude" << true << true << false << false << false
		                         << "Claude CLI: waiting for the workspace connection";
		QTest::newRow("unconnected") << true << "claude" << true << false << true << false << false
		                             << "Claude CLI: workspace is not connected";
		// An unknown kind has no display name, so the text starts at the colon.
		QTest::newRow("other word") << true << "x" << false << false << false << false << false << ": not signed in";
	}
	void statusTexts() {
		QFETCH(bool, enabled);
		QFETCH(QString, kind);
		QFETCH(bool, signedIn);
		QFETCH(bool, connected);
		QFETCH(bool, online);
		QFETCH(bool, running);
		QFETCH(bool, checking);
		// Five bools follow the kind, so two swapped arguments would still compile; the rows are
		// what catches it.
		QTEST(Cli::statusText(enabled, kind, signedIn, connected, online, running, checking), "text");
	}

	// The rows fit a lifetime shortened by half the ttl, rounded down, but by no more than 900
	// seconds: 120 - 60 = 60, 1799 - 899 = 900, 1800 - 900 = 900, 3600 - 900 = 2700. A ttl below
	// 120 is refused.
	void passLifetime_data() {
		QTest::addColumn<int>("ttl");
		QTest::addColumn<qint64>("freshMs"); // 0: refused
		QTest::newRow("119") << 119 << qint64(0);
		QTest::newRow("120") << 120 << qint64(60000);
		QTest::newRow("1799") << 1799 << qint64(900000);
		QTest::newRow("1800") << 1800 << qint64(900000);
		QTest::newRow("3600") << 3600 << qint64(2700000);
	}
	void passLifetime() {
		QFETCH(int, ttl);
		QFETCH(qint64, freshMs);
		auto assistant = make();
		provide(*assistant);
		assistant->setEnabled(true);
		passReply(*assistant, 200, Url, Pass, ttl);
		QCOMPARE(assistant->passFresh(), freshMs > 0);
		// A reply refused for its short ttl leaves state 0, the same as before any request.
		QCOMPARE(assistant->passState(), freshMs > 0 ? 1 : 0);
		if (freshMs == 0) return;
		QCOMPARE(assistant->passUntil(), mNow + freshMs);
		// The end is exclusive: one millisecond before passUntil() the pass is fresh, at
		// passUntil() it no longer is.
		mNow += freshMs - 1;
		QVERIFY(assistant->passFresh());
		mNow += 1;
		QVERIFY(!assistant->passFresh());
	}

	// The address has to match in its written form; an address that merely leads to the same place
	// is not enough.
	void passUrl_data() {
		QTest::addColumn<QString>("url");
		QTest::addColumn<bool>("trusted");
		QTest::newRow("endpoint") << Url << true;
		// One label may stand between "mcp" and the domain; the "two labels" row shows that a
		// second may not.
		QTest::newRow("regional") << "https://mcp.eu-1.tovik7.example/mcp" << true;
		// 443 is the default port of https, but writing it out is still refused.
		QTest::newRow("port 443") << "https://mcp.tovik7.example:443/mcp" << false;
		QTest::newRow("query") << "https://mcp.tovik7.example/mcp?a=1" << false;
		// The query is empty here, so a test for query text alone would miss the lone question
		// mark.
		QTest::newRow("empty query") << "https://mcp.tovik7.example/mcp?" << false;
		QTest::newRow("fragment") << "https://mcp.tovik7.example/mcp#x" << false;
		QTest::newRow("user") << "https://u@mcp.tovik7.example/mcp" << false;
		QTest::newRow("trailing slash") << "https://mcp.tovik7.example/mcp/" << false;
		QTest::newRow("http") << "http://mcp.tovik7.example/mcp" << false;
		QTest::newRow("other path") << "https://mcp.tovik7.example/agent" << false;
		QTest::newRow("two labels") << "https://mcp.a.b.tovik7.example/mcp" << false;
		QTest::newRow("not mcp") << "https://xmcp.tovik7.example/mcp" << false;
		// The domain must end the host name, not just appear in it.
		QTest::newRow("domain as label") << "https://mcp.tovik7.example.evil.example/mcp" << false;
		QTest::newRow("underscore label") << "https://mcp.a_b.tovik7.example/mcp" << false;
		QTest::newRow("not a url") << "https://mcp.tovik7.example/mcp path" << false;
	}
	void passUrl() {
		QFETCH(QString, url);
		QTEST(Cli::trustedPassUrl(url), "trusted");
	}

	void passForm_data() {
		QTest::addColumn<QString>("pass");
		QTest::addColumn<bool>("accepted");
		// The 43 characters after the prefix; the rows "42" and "44" sit on either side of that
		// length.
		const QString body = Pass.mid(6);
		QTest::newRow("mcp") << Pass << true;
		QTest::newRow("crm") << "tkcrm_" + body << true;
		QTest::newRow("other prefix") << "xxmcp_" + body << false;
		QTest::newRow("42") << "tkmcp_" + body.left(42) << false;
		QTest::newRow("44") << "tkmcp_" + body + "A" << false;
		QTest::newRow("dot") << "tkmcp_" + body.left(42) + "." << false;
		// A regular expression ending in $ also matches before a final line break, so this row
		// guards a case that is easily let through.
		QTest::newRow("line break") << Pass + "\n" << false;
	}
	void passForm() {
		QFETCH(QString, pass);
		QTEST(Cli::passToken(pass), "accepted");
	}

	// The states are 0 for no pass, 1 for a pass received, 2 after a 403 and 3 after a 404 or 405.
	// The last three rows show that another failure clears state 1 but leaves 2 and 3 standing.
	void passRefusals_data() {
		QTest::addColumn<int>("before"); // the state a first reply left
		QTest::addColumn<int>("status");
		QTest::addColumn<QString>("code");
		QTest::addColumn<int>("state");
		QTest::addColumn<QString>("notice");
		QTest::newRow("owner only") << 0 << 403 << "owner_only" << 2
		                            << "Your own assistant can be used by the account owner only. This sign-in is a "
		                               "team member.";
		QTest::newRow("not enabled") << 0 << 403 << "not_enabled" << 2
		                             << "Your own assistant is not switched on for this account yet. Ask your "
		                                "workspace administrator to enable it.";
		// An unknown code leads to the same state as the known ones, just without a notice.
		QTest::newRow("other 403") << 0 << 403 << "x" << 2 << "";
		QTest::newRow("404") << 0 << 404 << "" << 3 << "";
		QTest::newRow("405") << 0 << 405 << "" << 3 << "";
		QTest::newRow("500 after a pass") << 1 << 500 << "" << 0 << "";
		QTest::newRow("500 after 404") << 3 << 500 << "" << 3 << "";
		QTest::newRow("0 after 403") << 2 << 0 << "" << 2 << "";
	}
	void passRefusals() {
		QFETCH(int, before);
		QFETCH(int, status);
		QFETCH(QString, code);
		auto assistant = make();
		provide(*assistant);
		assistant->setEnabled(true);
		if (before != 0) {
			// Brings the runner to the starting state by a first reply: 200 for 1, 403 for 2, 404
			// for 3.
			passReply(*assistant, before == 1 ? 200 : before == 2 ? 403 : 404, Url, Pass, 3600);
			mNow += 3600 * 1000; // no longer fresh: the next request goes out
		}
		// Passing time does not change the state: an expired pass still counts as 1 until the next
		// reply, though passFresh() is already false.
		QCOMPARE(assistant->passState(), before);
		// Starts as true, so a callback that is never called fails the check below just as a wrong
		// answer does.
		bool result = true;
		assistant->requestPass([&result](bool ok) { result = ok; });
		QCOMPARE(mAsked.size(), before != 0 ? 2 : 1);
		// After a pass, the 500 reply carries a well-formed address and pass again. The status has
		// to decide, not the content.
		reply(status, before == 1 ? Url : QString(), before == 1 ? Pass : QString(), 3600, code);
		QVERIFY(!result);
		QTEST(assistant->passState(), "state");
		QTEST(assistant->getNotice(), "notice");
		QVERIFY(!assistant->passFresh());
		if (status == 403) {
			// Refused: coming online asks no more; forgetting returns to the start.
			assistant->setOnline(true);
			QCOMPARE(mAsked.size(), before != 0 ? 2 : 1);
			// Clears the refusal and its notice. No pass was held, so the provider is not told of
			// an end.
			assistant->forgetPass(true);
			QCOMPARE(assistant->passState(), 0);
			QVERIFY(assistant->getNotice().isEmpty());
			QCOMPARE(mEnds, 0);
		}
	}

	void passWaiters() {
		auto assistant = make();
		assistant->setEnabled(true);
		QStringList calls;
		// Each callback notes its name with + or -, so the list shows order, result and any double
		// call at once.
		const auto waiter = [&calls](const QString &name) {
			return [&calls, name](bool ok) { calls << name + (ok ? "+" : "-"); };
		};
		// Nobody to ask: every waiter hears no at once.
		assistant->requestPass(waiter("none"));
		QCOMPARE(calls, QStringList{"none-"});

		// An asynchronous provider: one request for three waiters, answered in call order.
		provide(*assistant);
		calls.clear();
		for (const char *name : {"a", "b", "c"})
			assistant->requestPass(waiter(name));
		// The second and third callers join the request already under way.
		QCOMPARE(mAsked.size(), 1);
		reply(200, Url, Pass, 3600);
		QCOMPARE(calls, (QStringList{"a+", "b+", "c+"}));
		// A fresh pass is answered without a new request.
		assistant->requestPass(waiter("fresh"));
		QCOMPARE(mAsked.size(), 1);
		QCOMPARE(calls.last(), "fresh+");

		// A synchronous provider answers inside the call; the callers after it find the pass fresh.
		assistant->forgetPass(false);
		int asked = 0;
		assistant->setPassProvider(
		    [&asked](Tovik7Assistant::PassDone done) {
			    // done() runs before requestPass() has returned, and caller "a" must still get its
			    // answer, as no later reply will come.
			    ++asked;
			    done(200, Url, Pass, 3600, {});
		    },
		    [] {});
		calls.clear();
		for (const char *name : {"a", "b"})
			assistant->requestPass(waiter(name));
		QCOMPARE(asked, 1);
		QCOMPARE(calls, (QStringList{"a+", "b+"}));
	}

	void lateReply() {
		auto assistant = make();
		provide(*assistant);
		assistant->setEnabled(true);
		bool called = false;
		assistant->requestPass([&called](bool) { called = true; });
		// Forgetting during a request drops the waiting callback altogether; it is not called with
		// false either.
		assistant->forgetPass(true);
		QCOMPARE(mEnds, 0); // no pass was held
		reply(200, Url, Pass, 3600);
		QVERIFY(!called);
		// The late reply was valid in itself, so state 0 shows that it was ignored for belonging
		// to a forgotten request.
		QCOMPARE(assistant->passState(), 0);
		// A later request is a new one; its answer counts, and the end is told once.
		assistant->requestPass([&called](bool ok) { called = ok; });
		reply(200, Url, Pass, 3600);
		QVERIFY(called);
		assistant->forgetPass(true);
		// The first call gave the pass up, so the second has nothing left to end and mEnds stays
		// at 1.
		assistant->forgetPass(true);
		QCOMPARE(mEnds, 1);
		// Destroyed while asking: the reply finds nobody.
		assistant->requestPass([](bool) { QFAIL("called after the runner went"); });
		// The provider's reply function outlives the runner here, so calling it must neither reach
		// the destroyed object nor the callback.
		assistant.reset();
		reply(200, Url, Pass, 3600);
	}

	void comingOnline() {
		auto assistant = make();
		provide(*assistant);
		assistant->setOnline(true); // off: nothing asked
		// Back to offline, so that the later call is a real change and not a repeat.
		assistant->setOnline(false);
		QCOMPARE(mAsked.size(), 0);
		assistant->setEnabled(true);
		QSignalSpy changed(assistant.get(), &Tovik7Assistant::changed);
		assistant->setOnline(true);
		// Repeating the same state while the request is open asks no second time.
		assistant->setOnline(true);
		QCOMPARE(mAsked.size(), 1);
		reply(200, Url, Pass, 3600);
		QVERIFY(assistant->passFresh());
		// A lower bound, so the test does not depend on exactly how many signals the two steps
		// emit.
		QVERIFY(changed.size() >= 2);
	}

	// The text can be compared literally because QJsonObject keeps its keys sorted. The header
	// names an environment variable in place of the pass, so the pass itself does not appear in
	// the argument list that carries this configuration.
	void passConfig() {
		const QString config = Cli::passConfig(Url);
		QCOMPARE(config, "{\"mcpServers\":{\"tovik7app\":{\"headers\":{\"Authorization\":\"Bearer "
		                 "${TOVIK7_APP_PASS}\"},\"type\":\"http\",\"url\":\"https://mcp.tovik7.example/mcp\"}}}");
	}

	void argumentLists_data() {
		QTest::addColumn<QStringList>("args");
		QTest::addColumn<int>("number"); // of the argument, from 1; 0 for the length
		QTest::addColumn<QString>("expected");
		const QString claude = Cli::claudePrompt("tovik7");
		// The name of the connection that comes with a pass. The prompt, the allowed tool prefix
		// and the configuration must agree on it, or the tools named in the prompt would not
		// exist.
		const QString pass = Cli::claudePrompt("tovik7app");
		// The model comes last as a pair; the next list shows that an empty model removes both
		// arguments, not just the value.
		argumentRows("claudeArgs", Cli::claudeArgs("tovik7", "opus"),
		             {"-p", claude, "--allowedTools", "mcp__tovik7", "--disallowedTools", Tools, "--permission-mode",
		              "dontAsk", "--output-format", "json", "--no-session-persistence", "--model", "opus"});
		argumentRows("claudeArgs without a model", Cli::claudeArgs("tovik7", ""),
		             {"-p", claude, "--allowedTools", "mcp__tovik7", "--disallowedTools", Tools, "--permission-mode",
		              "dontAsk", "--output-format", "json", "--no-session-persistence"});
		// In the tool prefix, the space and the dot become underscores, giving mcp__my_server_1,
		// while the prompt builder gets the name unchanged.
		argumentRows("claudeArgs of an odd name", Cli::claudeArgs("my server.1", ""),
		             {"-p", Cli::claudePrompt("my server.1"), "--allowedTools", "mcp__my_server_1", "--disallowedTools",
		              Tools, "--permission-mode", "dontAsk", "--output-format", "json", "--no-session-persistence"});
		// The prefix of an empty connection name is the bare prefix, not an empty text.
		argumentRows("claudeArgs of an empty name", Cli::claudeArgs("", ""),
		             {"-p", Cli::claudePrompt(""), "--allowedTools", "mcp__", "--disallowedTools", Tools,
		              "--permission-mode", "dontAsk", "--output-format", "json", "--no-session-persistence"});
		// With a pass, the configuration travels in the arguments, and --strict-mcp-config keeps
		// the CLI from using the connections it has stored itself.
		argumentRows("claudePassArgs", Cli::claudePassArgs(Url, "sonnet"),
		             {"-p", pass, "--strict-mcp-config", "--mcp-config", Cli::passConfig(Url), "--allowedTools",
		              "mcp__tovik7app", "--disallowedTools", Tools, "--permission-mode", "dontAsk", "--output-format",
		              "json", "--no-session-persistence", "--model", "sonnet"});
		argumentRows("claudePassArgs without a model", Cli::claudePassArgs(Url, ""),
		             {"-p", pass, "--strict-mcp-config", "--mcp-config", Cli::passConfig(Url), "--allowedTools",
		              "mcp__tovik7app", "--disallowedTools", Tools, "--permission-mode", "dontAsk", "--output-format",
		              "json", "--no-session-persistence"});
		// The prompt is the last, positional argument, after all options. The double quotes belong
		// to the override's value.
		argumentRows("codexArgs", Cli::codexArgs("/run", "tovik7"),
		             {"exec", "--skip-git-repo-check", "--ephemeral", "-s", "read-only", "-C", "/run", "-c",
		              "mcp_servers.tovik7.default_tools_approval_mode=\"approve\"", Cli::codexPrompt("tovik7")});
		// A name that is not plain cannot be written as a bare key in the override, so -c and its
		// value are both left out and ten arguments become eight.
		argumentRows("codexArgs of a name with a space", Cli::codexArgs("/run", "my server"),
		             {"exec", "--skip-git-repo-check", "--ephemeral", "-s", "read-only", "-C", "/run",
		              Cli::codexPrompt("my server")});
		// The connection is described entirely by three overrides. As in the claude configuration,
		// the pass is represented by the name of its environment variable.
		argumentRows("codexPassArgs", Cli::codexPassArgs("/run", Url),
		             {"exec", "--skip-git-repo-check", "--ephemeral", "-s", "read-only", "-C", "/run", "-c",
		              "mcp_servers.tovik7app.url=\"https://mcp.tovik7.example/mcp\"", "-c",
		              "mcp_servers.tovik7app.bearer_token_env_var=\"TOVIK7_APP_PASS\"", "-c",
		              "mcp_servers.tovik7app.default_tools_approval_mode=\"approve\"", Cli::codexPrompt("tovik7app")});
	}
	void argumentLists() {
		QFETCH(QStringList, args);
		QFETCH(int, number);
		// For the other rows, value() returns an empty string past the end of the list, so a list
		// that is too short fails its comparison without reading out of range.
		if (number == 0)
			QTEST(QString::number(args.size()), "expected");
		else
			QTEST(args.value(number - 1), "expected");
	}

	void prompts() {
		QCOMPARE(Cli::claudePrompt("tovik7"),
		         Prompt.arg("Use only the tools whose names begin with mcp__tovik7__ and no other connection, even if "
		                    "another one offers tools with the same names.",
		                    "mcp__tovik7__crm-app-chat-take", "mcp__tovik7__crm-app-chat-reply"));
		// An empty name still goes between "mcp__" and "__", which gives four underscores in a
		// row.
		QCOMPARE(Cli::claudePrompt(""),
		         Prompt.arg("Use only the tools whose names begin with mcp____ and no other connection, even if "
		                    "another one offers tools with the same names.",
		                    "mcp____crm-app-chat-take", "mcp____crm-app-chat-reply"));
		// Codex is told the connection and the bare tool name, not a combined prefix, so the name
		// with a space appears as it is.
		QCOMPARE(Cli::codexPrompt("my server"),
		         Prompt.arg("Use only the tools of the connection named my server and no other connection, even if "
		                    "another one offers tools with the same names.",
		                    "crm-app-chat-take of the connection named my server",
		                    "crm-app-chat-reply of that same connection"));
		QCOMPARE(Cli::codexApprove("tovik7"), "mcp_servers.tovik7.default_tools_approval_mode=\"approve\"");
		// A dot would split the key in the override into two levels, so "a.b" is not plain; a
		// hyphen, an underscore and digits are allowed.
		QVERIFY(!Cli::codexPlainName("") && !Cli::codexPlainName("a.b") && Cli::codexPlainName("a-b_1"));
	}

	// Compares whole command lines as the user would read them, so the order of the arguments
	// counts too.
	void shownCommands() {
		QCOMPARE(Cli::shown("codex", Cli::connectAddArgs("codex")),
		         "codex mcp add tovik7 --url https://mcp.tovik7.example/mcp");
		QCOMPARE(Cli::shown("claude", Cli::connectAddArgs("claude")),
		         "claude mcp add --transport http --scope user tovik7 https://mcp.tovik7.example/mcp");
		QCOMPARE(Cli::shown("claude", Cli::connectLoginArgs("claude", "tovik7")), "claude mcp login tovik7");
		QCOMPARE(Cli::shown("claude", Cli::signInArgs("claude")), "claude auth login --claudeai");
		// Any kind tested here other than "claude" is treated as codex, in the arguments and in
		// the program name: "x" does not appear in the text.
		QCOMPARE(Cli::shown("x", Cli::signInArgs("x")), "codex login");
	}

	// The service's domain moves the MCP host and its rule with it.
	void otherDomain() {
		// The domain is read again on each use, so the change takes effect without building
		// anything anew, and the default address is then refused.
		QSettings().setValue("tovik7/domain", "other.example");
		QCOMPARE(Cli::url(), "https://mcp.other.example/mcp");
		QVERIFY(Cli::trustedPassUrl("https://mcp.other.example/mcp"));
		QVERIFY(!Cli::trustedPassUrl(Url));
		// Puts the default domain back, which Url and the literal texts of the other tests rely
		// on.
		QSettings().remove("tovik7/domain");
	}

	void childEnvironment() {
		// Kept because the test changes the PATH of its own process.
		const QByteArray path = qgetenv("PATH");
		for (const char *key : {"ANTHROPIC_API_KEY", "ANTHROPIC_AUTH_TOKEN", "OPENAI_API_KEY"})
			qputenv(key, "secret");
		// The empty entry between the two colons means the current folder on Unix; the expected
		// PATH below no longer has it.
		qputenv("PATH", "/usr/local/bin::/usr/bin");
		const QProcessEnvironment environment = Tovik7Assistant::environment();
		// Restored before the first check, since a failing check leaves the function at once.
		qputenv("PATH", path);
		for (const char *key : {"ANTHROPIC_API_KEY", "ANTHROPIC_AUTH_TOKEN", "OPENAI_API_KEY"}) {
			// A key in the environment can take the place of the user's own sign-in in these CLIs,
			// so none of the three may reach a child process.
			QVERIFY(!environment.contains(key));
			qunsetenv(key);
		}
		const QString home = QDir::homePath();
		// The user's own folders and Homebrew's come first, so programs installed there are found
		// even if the app was started with a short PATH.
		QCOMPARE(environment.value("PATH"),
		         home + "/.local/bin:" + home + "/.codex/bin:/opt/homebrew/bin:/usr/local/bin:/usr/bin");
		QCOMPARE(environment.value("HOME"), home);
	}

	void runFolder() {
		const QString folder = Tovik7Assistant::folder();
		QVERIFY(QDir(folder).exists());
		QVERIFY(QDir(folder).removeRecursively());
		// The path stays the same and the folder is created again on the call, so a caller need
		// not care whether someone removed it in between.
		QCOMPARE(Tovik7Assistant::folder(), folder);
		QVERIFY(QDir(folder).exists());
	}
};

// Qt Test finds the private slots through the meta-object, and for a Q_OBJECT class defined in a
// .cpp file that code comes from the .moc include after it.
ORVELLE_TEST(Tovik7AssistantTest)
#include "Tovik7AssistantTest.moc"
