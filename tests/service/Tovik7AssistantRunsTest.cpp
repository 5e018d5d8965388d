/*
 * Tests the assistant runner against real child processes, from finding and checking the programs
 * to starting runs, stopping them and writing terminal scripts. A test puts a scripted program in
 * place with install(), lets checked() enable a runner and settle its first check, then calls
 * wanted() to start a run and reads what the child was given through records() and calls().
 * Programs, settings and shortened time-outs have to be in place before the check or run that uses
 * them. The runner's own clock is mNow, which tests move by hand, while waits for processes take
 * real time. A few table-driven tests call the parsers and the quoting directly and start no
 * process.
 */
#include "AssistantFixture.h"
#include "ChatServiceFixture.h"
#include "FakeAgentTools.h"
#include "TestRegistry.h"

#include "service/Tovik7AssistantCli.h"

#include "WaitLimit.h"
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using Cli = Tovik7AssistantCli;
using namespace orvelle::test;

namespace {
// An entry in a program's listing belongs to the workspace by this address, not by its name: the
// listings rows find an entry called "my srv" under it.
const QString Url = QStringLiteral("https://mcp.tovik7.example/mcp");
// runRecord() searches the argv and the whole record file for this exact text, so it has to be one
// that nothing else written there could contain.
const QString Pass = QStringLiteral("tkmcp_0123456789abcdefghijklmnopqrstuvwxyzABCDEFG");
const QString ClaudeConnected = QStringLiteral("tovik7: https://mcp.tovik7.example/mcp (HTTP) - ✓ Connected");
const QString ClaudeFailed = QStringLiteral("tovik7: https://mcp.tovik7.example/mcp (HTTP) - ✗ Failed to connect");
const QString ClaudeSignedIn = QStringLiteral(R"({"loggedIn": true, "authMethod": "claude.ai"})");

// One scripted reply of the fake: what it prints and the code it exits with. Replies that need
// more, such as hanging or writing to stderr, are written out as objects in the tests.
QJsonObject answer(const QString &out, int exit = 0) {
	return {{"out", out}, {"exit", exit}};
}
} // namespace

// The runner with child processes: the fake agent program, copied as "claude" and "codex" into a
// folder that HOME and PATH point at, answers the checks and the runs and records each call.
class Tovik7AssistantRunsTest : public QObject, AssistantFixture {
	Q_OBJECT
	std::unique_ptr<QTemporaryDir> mHome;
	// The environment belongs to the whole test process, so init() keeps the old values and
	// cleanup() puts them back; otherwise later tests would look in a folder that is already
	// deleted.
	QByteArray mOldHome;
	QByteArray mOldPath;
	// Holds the programs, a JSON file of answers beside each, and the record.jsonl that both kinds
	// write to.
	QString mBin;
	QStringList mScripts; // scripts handed to the terminal

	// Installs the fake as kind with the given answers ("version", "status", "list", "run", …).
	void install(const QString &kind, const QJsonObject &answers) {
		const QString file = mBin + '/' + kind;
		// QFile::copy does not overwrite, so an earlier program of that name has to go first.
		QFile::remove(file);
		QVERIFY(QFile::copy(FAKE_AGENT_CLI, file));
		QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
		control(kind, answers);
	}
	// The fake reads its answers from a file beside it that carries its own name, so claude reads
	// claude.json. Truncating drops the rest of a longer earlier file, which would spoil the JSON.
	void control(const QString &kind, const QJsonObject &answers) {
		QFile json(mBin + '/' + kind + ".json");
		QVERIFY(json.open(QIODevice::WriteOnly | QIODevice::Truncate));
		json.write(QJsonDocument(answers).toJson());
	}
	// A file that looks like a program but cannot be executed.
	void installBroken(const QString &kind) {
		QFile file(mBin + '/' + kind);
		// Truncating also replaces a working fake of that name, which is how runCannotStart()
		// breaks a program after its check.
		QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
		file.write("\x01\x02 not a program");
		file.close();
		// With the execute right the file is still found as the program, so the failure comes only
		// when it is started; checkFailures() relies on this when it expects the path to be kept.
		QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
	}
	// Gives the recorded calls in the order they were written, for both programs together; an
	// empty command means all of them. A missing file gives an empty list, which is what a test
	// sees when nothing was started.
	QList<QJsonObject> records(const QString &command = {}) const {
		QList<QJsonObject> list;
		QFile file(mBin + "/record.jsonl");
		if (!file.open(QIODevice::ReadOnly)) return list;
		for (const QByteArray &line : file.readAll().split('\n')) {
			const QJsonObject record = QJsonDocument::fromJson(line).object();
			// The piece after the last line feed, or a line still being written, parses to an
			// empty object and is skipped, so tests can poll the file while a child is adding to
			// it.
			if (!record.isEmpty() && (command.isEmpty() || record.value("command").toString() == command))
				list << record;
		}
		return list;
	}
	// Joins program and command, as in "claude status", so that one comparison covers the order of
	// the calls, their number and the absence of further ones.
	QStringList calls() const {
		QStringList list;
		for (const QJsonObject &record : records())
			list << record.value("name").toString() + ' ' + record.value("command").toString();
		return list;
	}
	// Answers that take a program through the whole check: a version, a subscription sign-in and a
	// connected entry in that kind's own listing format. The default run prints nothing and exits
	// with 0, which the runner counts as answered.
	QJsonObject ready(const QString &kind = "claude", const QJsonObject &run = answer("")) {
		if (kind == u"claude")
			return {{"version", answer("2.1.3 (Claude Code)")},
			        {"status", answer(ClaudeSignedIn)},
			        {"list", answer("Checking MCP server health…\n\n" + ClaudeConnected)},
			        {"run", run}};
		return {{"version", answer("codex-cli 0.9.1")},
		        {"status", answer("Logged in using ChatGPT")},
		        {"list", answer("Name    Url                              Status\n"
		                        "tovik7  https://mcp.tovik7.example/mcp  enabled")},
		        {"run", run}};
	}
	// An enabled runner whose first check has settled.
	std::unique_ptr<Tovik7Assistant> checked() {
		auto assistant = make();
		assistant->setEnabled(true);
		// The QTRY macros return without a value and so cannot stand in a function that returns
		// the runner. A time-out only warns here, and the caller gets the runner as it is.
		if (!QTest::qWaitFor([&] { return assistant->isChecked() && !assistant->isChecking(); }, waitLimit(20000)))
			qWarning("The check did not settle");
		return assistant;
	}
	// The text of the first script handed to the terminal; empty when there was none or its file
	// is gone.
	QString script() const {
		QFile file(mScripts.value(0));
		return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
	}

private slots:
	// Qt Test calls this before each test function and each data row, so every row starts with an
	// empty home folder, no records and no scripts.
	void init() {
		startFixture();
		mHome = std::make_unique<QTemporaryDir>();
		mOldHome = qgetenv("HOME");
		mOldPath = qgetenv("PATH");
		mBin = mHome->path() + "/bin";
		QDir().mkpath(mBin);
		qputenv("HOME", mHome->path().toLocal8Bit());
		// The test's folder is searched first and the developer's own PATH entries are left out.
		// The system folders stay because the scripts need tools such as rm.
		qputenv("PATH", (mBin + ":/usr/bin:/bin").toLocal8Bit());
		mScripts.clear();
		// Stands in for opening a terminal window: it notes the script and reports success.
		// openProgram() swaps in one that reports failure.
		seams().terminal = [this](const QString &file) {
			mScripts << file;
			return true;
		};
	}
	void cleanup() {
		qputenv("HOME", mOldHome);
		qputenv("PATH", mOldPath);
		// Single tests set these. They are cleared here because cleanup() also runs after a test
		// that returned early at a failed check.
		for (const char *key : {"ANTHROPIC_API_KEY", "OPENAI_API_KEY", "TOVIK7_ASSISTANT_LOG", "CODEX_CLI_PATH",
		                        "ORVELLE_TEST_PROXY", "ORVELLE_TEST_CA_FILE"})
			qunsetenv(key);
		// A script deletes itself only when a shell runs it, so those that were merely noted are
		// removed here.
		for (const QString &file : std::as_const(mScripts))
			QFile::remove(file);
		mHome.reset();
		stopFixture();
	}

	// The listed column names the workspace's entry in whatever state it is, the connected column
	// names it only if it works. An empty text means that there is no such entry.
	void checkStates_data() {
		QTest::addColumn<bool>("installed");
		QTest::addColumn<QJsonObject>("answers");
		QTest::addColumn<QString>("state");
		QTest::addColumn<QString>("listed");
		QTest::addColumn<QString>("connected");
		QTest::addColumn<QString>("status");
		QTest::newRow("not installed") << false << QJsonObject() << "not_installed"
		                               << ""
		                               << ""
		                               << "No Claude or Codex CLI found on this computer";
		// The sign-in outranks the listing: the entry reads as connected, yet loggedIn false makes
		// the state not_signed_in.
		QTest::newRow("not signed in") << true
		                               << QJsonObject{{"status",
		                                               answer(R"({"loggedIn":false,"authMethod":"none"})", 1)},
		                                              {"list", answer(ClaudeConnected)}}
		                               << "not_signed_in"
		                               << "tovik7"
		                               << "tovik7"
		                               << "Claude CLI: not signed in";
		QTest::newRow("listed, failed") << true
		                                << QJsonObject{{"status", answer(ClaudeSignedIn)},
		                                               {"list", answer(ClaudeFailed)}}
		                                << "not_connected"
		                                << "tovik7"
		                                << ""
		                                << "Claude CLI: workspace is not connected";
		QTest::newRow("connected") << true << ready() << "ready"
		                           << "tovik7"
		                           << "tovik7"
		                           << "Claude CLI: connected";
	}
	void checkStates() {
		QFETCH(bool, installed);
		QFETCH(QJsonObject, answers);
		if (installed) install("claude", answers);
		auto assistant = checked();
		assistant->setOnline(true);
		// There is one entry for each kind in a fixed order, claude then codex, even for a program
		// that is missing; an empty path marks that one. The tests here index the list by 0 and 1
		// on this ground.
		const QList<Tovik7Assistant::Found> found = assistant->found();
		QCOMPARE(found.size(), 2);
		QCOMPARE(found[0].kind, "claude");
		QCOMPARE(found[1].kind, "codex");
		QVERIFY(found[1].path.isEmpty());
		QCOMPARE(found[0].path, installed ? mBin + "/claude" : QString());
		QTEST(found[0].listed, "listed");
		QTEST(found[0].connected, "connected");
		const QVariantMap row = assistant->programList().first().toMap();
		QTEST(row.value("state").toString(), "state");
		QTEST(assistant->status(), "status");
		QCOMPARE(row.value("found").toBool(), installed);
		QCOMPARE(assistant->programList().last().toMap().value("stateText"), "Codex was not found on this computer");
		// A signed-out program is still asked for its listing, and a program that was not found
		// gets no call at all.
		QCOMPARE(calls(), installed ? QStringList({"claude version", "claude status", "claude list"}) : QStringList());
	}

	// Both kinds: three commands each, claude first, with the version read.
	void checkOrder() {
		install("claude", ready());
		install("codex", ready("codex"));
		auto assistant = checked();
		QCOMPARE(calls(), QStringList({"claude version", "claude status", "claude list", "codex version",
		                               "codex status", "codex list"}));
		// Codex is checked second, so the last status record is its own, with its own words for
		// the question.
		QCOMPARE(records("status").last().value("argv").toArray(), QJsonArray({"login", "status"}));
		// The number is cut out of a longer line: "2.1.3 (Claude Code)" gives 2.1.3 and "codex-cli
		// 0.9.1" gives 0.9.1.
		QCOMPARE(assistant->found()[0].version, "2.1.3");
		QCOMPARE(assistant->found()[1].version, "0.9.1");
		QCOMPARE(assistant->found()[1].connected, "tovik7");
		for (const QJsonObject &record : records()) {
			// With stdin at its end, a program that tries to read input gets nothing at once and
			// does not wait for an answer that no one will type.
			QVERIFY(record.value("stdinAtEnd").toBool());
			// The child reports its folder with symbolic links resolved, and the temporary folder
			// may lie behind one, so the expected path is resolved as well.
			QCOMPARE(record.value("cwd").toString(), QDir(Tovik7Assistant::folder()).canonicalPath());
		}
	}

	// The first program cannot start and the second hangs in its last command, yet the check has
	// to settle: a failure in one command or program must not hold up those after it.
	void checkFailures() {
		// A program that cannot start keeps its path and is not signed in.
		installBroken("claude");
		// A hanging list is killed at its time-out; what came before stays unread as a listing.
		install("codex", QJsonObject{{"status", answer("Logged in using ChatGPT")},
		                             {"list", QJsonObject{{"out", ClaudeConnected}, {"hang", true}}}});
		// Set before the runner is enabled, since the hanging command starts within the first
		// check.
		seams().listMs = 300;
		auto assistant = checked();
		const auto found = assistant->found();
		QCOMPARE(found[0].path, mBin + "/claude");
		QVERIFY(!found[0].signedIn && found[0].version.isEmpty());
		QVERIFY(found[1].signedIn);
		QVERIFY(found[1].listed.isEmpty());
		QCOMPARE(assistant->programList().first().toMap().value("state"), "not_signed_in");
	}

	// A second check drops the first cycle's results: the older cycle stops after its running command.
	void newerCycle() {
		install("claude", ready());
		auto assistant = make();
		assistant->check();
		// No event loop runs between the two calls, so the first cycle has only started its
		// version command when the second begins. That gives two version records, but one status
		// and one list from the newer cycle.
		assistant->check();
		QTRY_VERIFY_WITH_TIMEOUT(!assistant->isChecking(), waitLimit(5000));
		// Leaves time for a stray command of the older cycle to reach the records.
		QTest::qWait(200);
		QCOMPARE(records("version").size(), 2);
		QCOMPARE(records("status").size(), 1);
		QCOMPARE(records("list").size(), 1);
	}

	// Only a subscription sign-in counts. Where loggedIn is present it decides and the exit code
	// is ignored; where it is missing, exit code 0 together with an authMethod says yes. An
	// authMethod of apiKey, Console or none means no, even beside loggedIn true.
	void claudeSignedIn_data() {
		QTest::addColumn<QByteArray>("output");
		QTest::addColumn<int>("exitCode");
		QTest::addColumn<bool>("signedIn");
		QTest::newRow("amid noise") << QByteArray("warning: x\n{\"loggedIn\":true,\"authMethod\":\"claude.ai\"}\nbye\n")
		                            << 1 << true;
		QTest::newRow("api") << QByteArray(R"({"loggedIn":true,"authMethod":"apiKey"})") << 0 << false;
		QTest::newRow("console") << QByteArray(R"({"loggedIn":true,"authMethod":"Console"})") << 0 << false;
		QTest::newRow("none") << QByteArray(R"({"authMethod":"none"})") << 0 << false;
		QTest::newRow("no loggedIn, exit 0") << QByteArray(R"({"authMethod":"oauth"})") << 0 << true;
		QTest::newRow("no loggedIn, exit 1") << QByteArray(R"({"authMethod":"oauth"})") << 1 << false;
		QTest::newRow("loggedIn false") << QByteArray(R"({"loggedIn":false,"authMethod":"oauth"})") << 0 << false;
		QTest::newRow("no object") << QByteArray("Logged in") << 0 << false;
		// The only opening brace comes after the closing one, so a cut from the first { to the
		// last } would have a negative length; the parser has to notice that and say no.
		QTest::newRow("braces reversed") << QByteArray("} {") << 0 << false;
		// With neither key there is nothing that speaks for a sign-in, and exit code 0 alone is
		// not enough.
		QTest::newRow("empty object") << QByteArray("{}") << 0 << false;
	}
	void claudeSignedIn() {
		QFETCH(QByteArray, output);
		QFETCH(int, exitCode);
		QTEST(Cli::claudeSignedIn(output, exitCode), "signedIn");
	}

	// Both refusals hold words of the accepted sentence: "Not logged in" contains "logged in", and
	// the API key line contains "logged in using". Searching for those words alone would accept
	// them.
	void codexSignedIn_data() {
		QTest::addColumn<QString>("text");
		QTest::addColumn<bool>("signedIn");
		QTest::newRow("chatgpt") << "Logged in using ChatGPT" << true;
		QTest::newRow("not") << "Not logged in" << false;
		QTest::newRow("api key") << "logged in using an API key - sk-…" << false;
		QTest::newRow("nothing") << "" << false;
	}
	void codexSignedIn() {
		QFETCH(QString, text);
		QTEST(Cli::codexSignedIn(text), "signedIn");
	}

	void listings_data() {
		QTest::addColumn<QString>("kind");
		QTest::addColumn<QString>("text");
		QTest::addColumn<QString>("listed");
		QTest::addColumn<QString>("connected");
		// The first line is connected too, but to another address, so it is passed over. The
		// spaces before the second line do not become part of its name.
		QTest::newRow("claude connected") << "claude"
		                                  << "a: https://x.example/ - ✓ Connected\n  " + ClaudeConnected << "tovik7"
		                                  << "tovik7";
		QTest::newRow("claude failed") << "claude" << ClaudeFailed << "tovik7"
		                               << "";
		// The name is everything before the colon, spaces included. An entry that needs
		// authentication is listed but not connected.
		QTest::newRow("claude needs auth") << "claude"
		                                   << "my srv: https://mcp.tovik7.example/mcp (HTTP) - ⚠ Needs authentication"
		                                   << "my srv"
		                                   << "";
		// The workspace's host is only the beginning of this longer one, so comparing by prefix
		// would accept a different server.
		QTest::newRow("claude other host") << "claude"
		                                   << "t: https://mcp.tovik7.example.evil/mcp - ✓ Connected"
		                                   << ""
		                                   << "";
		QTest::newRow("codex enabled") << "codex"
		                               << "tovik7  https://mcp.tovik7.example/mcp  enabled"
		                               << "tovik7"
		                               << "tovik7";
		QTest::newRow("codex disabled") << "codex"
		                                << "tovik7  https://mcp.tovik7.example/mcp  disabled"
		                                << "tovik7"
		                                << "";
		// Two entries share the address. The listed one is simply the first, a; the connected one
		// skips a, which needs signing in, and is b.
		QTest::newRow("codex needs auth")
		    << "codex"
		    << "a  https://mcp.tovik7.example/mcp  Needs Auth\nb  https://mcp.tovik7.example/mcp  ok"
		    << "a"
		    << "b";
	}
	void listings() {
		QFETCH(QString, kind);
		QFETCH(QString, text);
		const bool claude = kind == u"claude";
		// The second argument asks for working entries only; with false the first entry at the
		// address is returned in whatever state it is.
		QTEST(claude ? Cli::claudeListed(text, false) : Cli::codexListed(text, false), "listed");
		QTEST(claude ? Cli::claudeListed(text, true) : Cli::codexListed(text, true), "connected");
	}

	// A file chosen by hand is judged by its name: claude-2.1 is taken, while Claude is refused
	// though it is a copy of the same program, and so is a folder named claude. An accepted choice
	// starts a check without a call to check().
	void chooseByHand() {
		auto assistant = make();
		const QString other = mHome->path() + "/tools";
		QDir().mkpath(other);
		for (const QString &name : {"claude-2.1", "Claude"}) {
			QVERIFY(QFile::copy(FAKE_AGENT_CLI, other + '/' + name));
			QFile::setPermissions(other + '/' + name, QFile::ReadOwner | QFile::ExeOwner);
		}
		control("claude-2.1", ready());
		// control() writes into the test's bin folder, but the fake looks beside itself, so the
		// answers have to follow the program.
		QFile::rename(mBin + "/claude-2.1.json", other + "/claude-2.1.json");
		QVERIFY(!assistant->choosePath("claude", QUrl::fromLocalFile(other + "/Claude")));
		QCOMPARE(assistant->getNotice(), "That file is not the Claude Code program. Choose the file named claude.");
		QDir().mkpath(other + "/folder/claude");
		QVERIFY(!assistant->choosePath("claude", QUrl::fromLocalFile(other + "/folder/claude")));
		QCOMPARE(assistant->getNotice(), "That file is not the Claude Code program. Choose the file named claude.");
		// The kind has to match exactly as well: "Claude" is refused although the file would do.
		QVERIFY(!assistant->choosePath("Claude", QUrl::fromLocalFile(other + "/claude-2.1")));
		QVERIFY(assistant->choosePath("claude", QUrl::fromLocalFile(other + "/claude-2.1")));
		QVERIFY(assistant->getNotice().isEmpty());
		QTRY_VERIFY_WITH_TIMEOUT(!assistant->isChecking(), waitLimit(5000));
		QCOMPARE(assistant->found()[0].path, other + "/claude-2.1");
		QVERIFY(assistant->found()[0].byHand);
		QVERIFY(assistant->found()[0].signedIn);
		assistant->clearPath("claude");
		QTRY_VERIFY_WITH_TIMEOUT(!assistant->isChecking(), waitLimit(5000));
		// No claude lies in the bin folder, so once the choice is cleared the program counts as
		// not found.
		QVERIFY(assistant->found()[0].path.isEmpty());

		// CODEX_CLI_PATH names a Codex found nowhere else.
		QVERIFY(QFile::copy(FAKE_AGENT_CLI, other + "/codex"));
		QFile::setPermissions(other + "/codex", QFile::ReadOwner | QFile::ExeOwner);
		qputenv("CODEX_CLI_PATH", (other + "/codex").toLocal8Bit());
		assistant->check();
		QTRY_VERIFY_WITH_TIMEOUT(!assistant->isChecking(), waitLimit(5000));
		QCOMPARE(assistant->found()[1].path, other + "/codex");
	}

	// A runner that is off still gives a complete reply, with every flag false and no program
	// named, and being asked does not set off a check.
	void wantedWhileOff() {
		install("claude", ready());
		auto assistant = make();
		QCOMPARE(
		    assistant->wanted(),
		    QJsonObject({{"version", 1}, {"enabled", false}, {"cli", ""}, {"ready", false}, {"answering", false}}));
		QVERIFY(!assistant->isChecking() && !assistant->isChecked());
	}

	// The setting is held between 1 and 6, so 0 becomes 1 and 9 becomes 6. The invalid QVariant
	// leaves the setting unwritten, which gives 3.
	void runLimit_data() {
		QTest::addColumn<QVariant>("setting");
		QTest::addColumn<int>("limit");
		QTest::newRow("default") << QVariant() << 3;
		QTest::newRow("0") << QVariant(0) << 1;
		QTest::newRow("9") << QVariant(9) << 6;
	}
	void runLimit() {
		QFETCH(QVariant, setting);
		QFETCH(int, limit);
		if (setting.isValid()) QSettings().setValue("tovik7/assistant/maxRuns", setting);
		// Runs that hang stay open, so each new start adds to the count until the limit stops it.
		install("claude", ready("claude", QJsonObject{{"hang", true}}));
		auto assistant = checked();
		QVERIFY(assistant->isReady());
		QCOMPARE(assistant->wanted().value("answering"), true);
		QCOMPARE(assistant->runs(), 1);
		// One millisecond short of the 12 seconds that have to pass before another run may start
		// beside an open one.
		mNow += 11999;
		assistant->wanted();
		QCOMPARE(assistant->runs(), 1);
		// Eight steps are more than the highest limit needs. With one run open and a limit of 3,
		// the second step reaches it and the other six must start nothing.
		for (int i = 0; i < 8; ++i) {
			mNow += 12000;
			assistant->wanted();
		}
		QCOMPARE(assistant->runs(), limit);
		QCOMPARE(assistant->status(), limit >= 2 ? QString("Claude CLI: answering (%1 requests)").arg(limit)
		                                         : QString("Claude CLI: answering"));
		assistant->stop();
		// stop() takes effect at once: the count is 0 before the event loop has run again.
		QCOMPARE(assistant->runs(), 0);
	}

	// What a run gets: the table's argv, the pass only in its environment, no API key, the program
	// folders first, stdin at its end, the run folder; and it tries no denied tool.
	void runRecord_data() {
		QTest::addColumn<QString>("kind");
		QTest::addColumn<bool>("withPass");
		QTest::newRow("claude") << "claude" << false;
		QTest::newRow("claude, pass") << "claude" << true;
		QTest::newRow("codex") << "codex" << false;
		QTest::newRow("codex, pass") << "codex" << true;
	}
	void runRecord() {
		QFETCH(QString, kind);
		QFETCH(bool, withPass);
		// A child inherits this process's environment by default, so their absence from the record
		// shows that the runner took them out.
		qputenv("ANTHROPIC_API_KEY", "sk-secret");
		qputenv("OPENAI_API_KEY", "sk-secret");
		install(kind, ready(kind));
		QSettings().setValue("tovik7/assistant/choice", kind);
		auto assistant = make();
		provide(*assistant);
		assistant->setEnabled(true);
		QTRY_VERIFY_WITH_TIMEOUT(assistant->isChecked() && !assistant->isChecking(), waitLimit(5000));
		// The connection is settled when a run starts, so the pass has to be there before
		// wanted(). With it the argv is built around the address, without it around the program's
		// own tovik7 entry.
		if (withPass) passReply(*assistant, 200, Url, Pass, 3600);
		QVERIFY(assistant->wanted().value("ready").toBool());
		QTRY_COMPARE_WITH_TIMEOUT(records("run").size(), 1, waitLimit(5000));
		QTRY_VERIFY_WITH_TIMEOUT(!assistant->answering(), waitLimit(5000));
		const QJsonObject run = records("run").first();
		const QString folder = Tovik7Assistant::folder();
		// Claude is given opus when the settings name no model; the codex arguments carry the run
		// folder and no model.
		const QStringList expected =
		    kind == u"claude" ? (withPass ? Cli::claudePassArgs(Url, "opus") : Cli::claudeArgs("tovik7", "opus"))
		                      : (withPass ? Cli::codexPassArgs(folder, Url) : Cli::codexArgs(folder, "tovik7"));
		QCOMPARE(run.value("argv").toArray(), QJsonArray::fromStringList(expected));
		// Arguments show in the system's process list, so the pass may travel only in the
		// environment.
		for (const QString &arg : expected)
			QVERIFY(!arg.contains(Pass));
		const QStringList env = run.value("env").toVariant().toStringList();
		QVERIFY(!env.contains("ANTHROPIC_API_KEY") && !env.contains("OPENAI_API_KEY"));
		QCOMPARE(env.contains("TOVIK7_APP_PASS"), withPass);
		// The fake records a hash of the pass it received. That proves the right one arrived and
		// still keeps the pass itself out of the record file, which is searched for it below.
		QCOMPARE(run.value("passSha256").toString(),
		         withPass ? QCryptographicHash::hash(Pass.toUtf8(), QCryptographicHash::Sha256).toHex() : QByteArray());
		const QString home = mHome->path();
		QVERIFY(run.value("path").toString().startsWith(home + "/.local/bin:" + home +
		                                                "/.codex/bin:/opt/homebrew/bin:/usr/local/bin:"));
		QVERIFY(run.value("stdinAtEnd").toBool());
		QCOMPARE(run.value("cwd").toString(), QDir(folder).canonicalPath());
		QCOMPARE(run.value("attempts").toArray(), QJsonArray());
		// The time comes from the fixture's clock, which stands still in this test, so the
		// sentence can be predicted exactly.
		const QString answered = "Last answered at " + QDateTime::fromMSecsSinceEpoch(mNow).toString("h:mm AP") + ".";
		QCOMPARE(assistant->getDetail(), answered);
		// A later check of the runner (here the pass renewed) keeps what the run came to.
		if (withPass) {
			passReply(*assistant, 200, Url, Pass, 3600);
			QCOMPARE(assistant->getDetail(), answered);
		}
		// The pass is in no file the run left behind.
		const QByteArray all = [&] {
			QFile file(mBin + "/record.jsonl");
			return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
		}();
		QVERIFY(!all.contains(Pass.toUtf8()));
	}

	// The stand-in sees a tool its argv leaves allowed, so a denial dropped from a list shows.
	void fakeSeesAllowedTools_data() {
		QTest::addColumn<QString>("kind");
		QTest::addColumn<QStringList>("args");
		QTest::addColumn<QStringList>("attempts");
		const QStringList claude = Cli::claudeArgs("tovik7", "");
		QStringList noShell = claude;
		// The denied tools are one comma-separated argument right after the flag, so one name can
		// be cut out of it and the rest stay denied.
		noShell[noShell.indexOf("--disallowedTools") + 1].remove("Bash,");
		QTest::newRow("claude without Bash") << "claude" << noShell << QStringList{"Bash"};
		// The denied tools are all listed here, but the runner's other arguments are missing, and
		// the fake then reports that it could ask.
		QTest::newRow("claude, asking") << "claude" << QStringList{"-p", "x", "--disallowedTools", Cli::DisallowedTools}
		                                << QStringList{"ask"};
		QStringList codex = Cli::codexArgs("/run", "tovik7");
		codex[codex.indexOf("read-only")] = "workspace-write";
		QTest::newRow("codex in a writable sandbox") << "codex" << codex << QStringList{"write"};
		QTest::newRow("codex bare") << "codex" << QStringList{"exec", "x"} << QStringList{"write", "keep"};
	}
	void fakeSeesAllowedTools() {
		QFETCH(QString, kind);
		QFETCH(QStringList, args);
		install(kind, {});
		QProcess fake;
		// Started directly and not through the runner, because only the fake itself is tested
		// here: its record has to name what these arguments leave open.
		fake.start(mBin + '/' + kind, args);
		fake.closeWriteChannel();
		QVERIFY(fake.waitForFinished(waitLimit(10000)));
		QTEST(records("run").value(0).value("attempts").toVariant().toStringList(), "attempts");
	}

	// A model the subscription refuses: one retry without it, then the problem sentence.
	void refusedModel() {
		// Every run exits with 1 and prints nothing, so the retry fails like the first attempt and
		// the problem sentence is reached.
		install("claude", ready("claude", answer("", 1)));
		QSettings().setValue("tovik7/assistant/model", "sonnet");
		auto assistant = checked();
		assistant->wanted();
		// Five seconds are less than the 12 between two starts, yet the second run comes: the
		// retry does not wait for that gap. The sentence carries the later time.
		mNow += 5000;
		QTRY_COMPARE_WITH_TIMEOUT(records("run").size(), 2, waitLimit(5000));
		QTRY_VERIFY_WITH_TIMEOUT(!assistant->answering(), waitLimit(5000));
		QTRY_VERIFY_WITH_TIMEOUT(assistant->getDetail().startsWith("The last run ended with a problem at "),
		                         waitLimit(5000));
		QCOMPARE(assistant->getDetail(), "The last run ended with a problem at " +
		                                     QDateTime::fromMSecsSinceEpoch(mNow).toString("h:mm AP") +
		                                     ". Open Claude CLI once to check that it still works.");
		QVERIFY(records("run")[0].value("argv").toVariant().toStringList().contains("sonnet"));
		QVERIFY(!records("run")[1].value("argv").toVariant().toStringList().contains("--model"));
		// Leaves time for a third run to show, since a failed retry must not lead to another.
		QTest::qWait(100);
		QCOMPARE(records("run").size(), 2);
	}

	// A run that never ends is closed by its time limit and counts as a problem, not as an answer.
	void runTimeLimit() {
		install("claude", ready("claude", QJsonObject{{"hang", true}}));
		QSettings().setValue("tovik7/assistant/runLimitMinutes", 2);
		seams().minuteMs = 100; // two "minutes": 200 ms
		auto assistant = checked();
		assistant->setModel("default");
		assistant->wanted();
		QVERIFY(assistant->answering());
		QTRY_VERIFY_WITH_TIMEOUT(!assistant->answering(), waitLimit(5000));
		QVERIFY(assistant->getDetail().startsWith("The last run ended with a problem at "));
	}

	void runCannotStart() {
		install("claude", ready());
		auto assistant = checked();
		installBroken("claude");
		const int checks = records("version").size();
		QStringList details;
		// The failed start sets off a new check, so its sentence may stand only for a moment.
		// Collecting the detail at each signal catches it where polling could miss it.
		connect(assistant.get(), &Tovik7Assistant::changed, this,
		        [&details, &assistant] { details << assistant->getDetail(); });
		assistant->wanted();
		QTRY_VERIFY_WITH_TIMEOUT(details.contains("Claude CLI could not be started."), waitLimit(5000));
		QTRY_VERIFY_WITH_TIMEOUT(assistant->isChecked() && !assistant->isChecking(), waitLimit(5000));
		QCOMPARE(records("version").size(), checks); // the broken file ran nothing
		// The check that followed found that the file no longer runs, so the sign-in known from
		// before is dropped.
		QVERIFY(!assistant->found()[0].signedIn);
	}

	// The two ways to end runs differ in what they say: stop() leaves the detail as it was and
	// sends no signal, while stopRun() is the user's own act and is reported, in one wording for a
	// single run and another for several.
	void stopping() {
		install("claude", ready("claude", QJsonObject{{"hang", true}}));
		auto assistant = checked();
		const QString detail = assistant->getDetail();
		assistant->wanted();
		// Created after wanted(), so that signals from the start itself are not counted.
		QSignalSpy changed(assistant.get(), &Tovik7Assistant::changed);
		assistant->stop();
		QVERIFY(!assistant->answering());
		QCOMPARE(assistant->getDetail(), detail);
		QTest::qWait(100);
		QCOMPARE(changed.size(), 0);
		assistant->stopRun(); // nothing alive: nothing said
		QCOMPARE(assistant->getDetail(), detail);

		// With no run open a start needs no gap: the clock has not moved since the first one, yet
		// this goes through. The 12 seconds are needed only for the second run further down, which
		// starts beside an open one.
		assistant->wanted();
		assistant->stopRun();
		QCOMPARE(assistant->getDetail(),
		         "You stopped the run. To cancel the request itself, send the word stop in the chat.");
		assistant->wanted();
		mNow += 12000;
		assistant->wanted();
		QCOMPARE(assistant->runs(), 2);
		assistant->stopRun();
		QCOMPARE(assistant->getDetail(),
		         "You stopped the runs. To cancel a request itself, send the word stop in its chat.");
	}

	// Choosing the other program ends the open run of this one.
	void choosingEndsOtherRuns() {
		install("claude", ready("claude", QJsonObject{{"hang", true}}));
		install("codex", ready("codex"));
		auto assistant = checked();
		assistant->wanted();
		QCOMPARE(assistant->status(), "Claude CLI: answering");
		// Takes effect within the call, without waiting for a new check: the run is over and the
		// kind has changed when it returns. Codex itself starts with the next message.
		assistant->setChoice("codex");
		QVERIFY(!assistant->answering());
		QCOMPARE(assistant->getKind(), "codex");
		QCOMPARE(assistant->getDetail(),
		         "ChatGPT (Codex) answers from your next message. The Claude run that was open has been ended.");
	}

	// Signed out while a start waits for a renewed pass: the late reply launches nothing.
	void passAfterSignOut() {
		install("claude", ready());
		auto assistant = make();
		provide(*assistant);
		assistant->setEnabled(true);
		QTRY_VERIFY_WITH_TIMEOUT(assistant->isChecked() && !assistant->isChecking(), waitLimit(5000));
		passReply(*assistant, 200, Url, Pass, 3600);
		mNow += 3600 * 1000; // stale: the start asks again
		assistant->wanted();
		// One request was for the first pass and one is for this start, which now waits for its
		// reply.
		QCOMPARE(mAsked.size(), 2);
		assistant->stop();
		assistant->forgetPass(true);
		// The request was already on its way and could not be taken back, so the runner has to see
		// that the start waiting for this reply no longer exists.
		reply(200, Url, Pass, 3600);
		// Leaves time for a run to appear in the records, had the late reply started one.
		QTest::qWait(200);
		QCOMPARE(records("run").size(), 0);
		QVERIFY(!assistant->answering());
	}

	void runLog() {
		const QString log = mHome->path() + "/runs.log";
		qputenv("TOVIK7_ASSISTANT_LOG", log.toLocal8Bit());
		install("claude", ready("claude", QJsonObject{{"out", "to stdout\n"}, {"err", "to stderr\n"}}));
		auto assistant = checked();
		assistant->wanted();
		QTRY_VERIFY_WITH_TIMEOUT(!assistant->answering(), waitLimit(5000));
		assistant->wanted();
		QTRY_COMPARE_WITH_TIMEOUT(records("run").size(), 2, waitLimit(5000));
		QTRY_VERIFY_WITH_TIMEOUT(!assistant->answering(), waitLimit(5000));
		QFile file(log);
		QVERIFY(file.open(QIODevice::ReadOnly));
		const QByteArray text = file.readAll();
		// Both streams go to the one file and the second run adds to it, so each line is there
		// twice; a log begun anew for each run would hold it once.
		QCOMPARE(text.count("to stdout\n"), 2);
		QCOMPARE(text.count("to stderr\n"), 2);
	}

	// From the service's channel to the run: one reply frame with the readiness, and the run gets
	// the pass the fake's pass route issued.
	void endToEnd() {
		install("claude", ready("claude", QJsonObject{{"hang", true}}));
		// The service makes its own runner and no one calls setEnabled() on it here, so the
		// setting has to be written before the service starts.
		QSettings().setValue("tovik7/assistant/enabled", true);
		orvelle::test::ChatServiceFixture chat;
		chat.startFixture();
		Tovik7Assistant &assistant = Tovik7ServiceTestAccess::assistant(*chat.mService);
		QTRY_VERIFY_WITH_TIMEOUT(assistant.isChecked() && !assistant.isChecking(), waitLimit(5000));
		chat.connectChat();
		QTRY_VERIFY_WITH_TIMEOUT(assistant.passFresh(), waitLimit(5000));
		// Frames sent while connecting are not of interest; from here on exactly one more may
		// come.
		const int frames = int(chat.mChat->frames().size());
		chat.mChat->sendText(R"({"jsonrpc":"2.0","id":"7","method":"assistantWanted","params":[]})");
		QTRY_COMPARE_WITH_TIMEOUT(chat.mChat->frames().size(), frames + 1, waitLimit(5000));
		// The bytes can be compared as they are because QJsonObject writes its keys in sorted
		// order. The id was sent as a string and has to come back as one.
		QCOMPARE(chat.mChat->frames().last(),
		         QByteArray(R"({"id":"7","jsonrpc":"2.0","result":{"answering":true,)"
		                    R"("cli":"claude","enabled":true,"ready":true,"version":1}})"));
		QTRY_COMPARE_WITH_TIMEOUT(records("run").size(), 1, waitLimit(5000));
		QCOMPARE(records("run").first().value("passSha256").toString(),
		         QCryptographicHash::hash(chat.mAccount->passToken.toUtf8(), QCryptographicHash::Sha256).toHex());
		// The run hangs and stays open, so a second reply to the same request would show within
		// this time.
		QTest::qWait(100);
		QCOMPARE(chat.mChat->frames().size(), frames + 1);
		// cleanup() stops only this class's own fixture, so the chat's is stopped here, while the
		// home folder it works in still exists.
		chat.stopFixture();
	}

	// A waiting owner message from the service's channel to its answer: the program started for it
	// takes the message through the service's tools, over the connection its instruction names
	// (the pass's, or its own permanent one), and answers it where it waits.
	void answersThroughTheTools_data() {
		QTest::addColumn<QString>("kind");
		QTest::addColumn<bool>("withPass");
		QTest::newRow("claude, pass") << "claude" << true;
		QTest::newRow("codex, pass") << "codex" << true;
		QTest::newRow("claude, own connection") << "claude" << false;
		QTest::newRow("codex, own connection") << "codex" << false;
	}
	void answersThroughTheTools() {
		QFETCH(QString, kind);
		QFETCH(bool, withPass);
		// The fake puts the text of the message it took in place of {message}, so the expected
		// answer also proves that the question reached the program intact.
		QJsonObject answers = ready(kind, QJsonObject{{"answer", "Two are overdue. You asked: {message}"}});
		// The program's own permanent connection, with a token different from the pass. The bearer
		// on each call then shows which connection a run really used.
		answers.insert("servers", QJsonObject{{"tovik7", QJsonObject{{"url", Url}, {"token", "connection-token"}}}});
		install(kind, answers);
		QSettings().setValue("tovik7/assistant/enabled", true);
		QSettings().setValue("tovik7/assistant/choice", kind);
		orvelle::test::ChatServiceFixture chat;
		chat.startFixture();
		// The program's children reach the fake as the program's test builds do.
		const QString authority = mHome->filePath("ca.pem");
		QFile pem(authority);
		QVERIFY(pem.open(QIODevice::WriteOnly));
		pem.write(FakeTovik7Server::authority().toPem());
		pem.close();
		// The run inherits both variables from this process, so they have to be set before it
		// starts.
		qputenv("ORVELLE_TEST_PROXY", QByteArray("127.0.0.1:") + QByteArray::number(chat.mServer->serverPort()));
		qputenv("ORVELLE_TEST_CA_FILE", authority.toLocal8Bit());
		FakeAgentTools tools(*chat.mServer, *chat.mAccount);
		tools.connectionToken = "connection-token";
		// A 404 from the pass route leaves the runner without a pass, and it has to fall back on
		// the program's own connection.
		if (!withPass)
			chat.mServer->on("POST", FakeTovik7Account::apiPath("mobile/assistant/pass"),
			                 FakeReply::failure(404, "not_found"));
		// What the fake tools hand out. The answer empties it, so later takes in the same run find
		// nothing and the run comes to its end.
		QList<FakeAgentTools::Message> waiting{{"m-1", "c-1", "Which invoices are overdue?"}};
		QStringList answered;
		tools.waiting = [&waiting] { return waiting; };
		tools.answered = [&](const FakeAgentTools::Message &message, const QString &text) {
			waiting.clear();
			answered << message.conversationId + ": " + text;
		};
		Tovik7Assistant &assistant = Tovik7ServiceTestAccess::assistant(*chat.mService);
		QTRY_VERIFY_WITH_TIMEOUT(assistant.isChecked() && !assistant.isChecking(), waitLimit(5000));
		chat.connectChat();
		// State 1 is a pass at hand, state 3 is what the 404 above leads to. The runner has to be
		// ready in both.
		QTRY_VERIFY_WITH_TIMEOUT(assistant.passState() == (withPass ? 1 : 3), waitLimit(5000));
		QVERIFY(assistant.isReady());

		chat.mChat->sendText(R"({"jsonrpc":"2.0","id":8,"method":"assistantWanted","params":[]})");
		QTRY_COMPARE_WITH_TIMEOUT(
		    answered, QStringList({"c-1: Two are overdue. You asked: Which invoices are overdue?"}), waitLimit(20000));
		// The run still takes twice more and says it stops before it ends: three more round trips and an
		// exit, slow in a loaded sanitized build.
		QTRY_VERIFY2_WITH_TIMEOUT(assistant.getDetail().startsWith("Last answered at "),
		                          qPrintable(assistant.getDetail()), waitLimit(20000));
		const QJsonObject run = records("run").first();
		QCOMPARE(run.value("server").toString(), withPass ? "tovik7app" : "tovik7");
		QCOMPARE(run.value("tools").toArray(),
		         QJsonArray({"crm-app-chat-take", "crm-app-chat-reply", "crm-app-chat-take", "crm-app-chat-take",
		                     "crm-app-chat-take"}));
		for (const QJsonObject &call : std::as_const(tools.calls))
			QCOMPARE(call.value("bearer").toString(), withPass ? "pass" : "connection");
		// The last call is a take that carries stop, by which the run tells the service that it
		// takes no more messages.
		QCOMPARE(tools.calls.last().value("arguments").toObject(), QJsonObject({{"stop", true}}));
		chat.stopFixture();
	}

	void terminalScript() {
		install("claude", ready());
		auto assistant = checked();
		QVERIFY(assistant->openSignIn("claude"));
		QCOMPARE(mScripts.size(), 1);
		QVERIFY(QFileInfo(mScripts[0]).fileName().startsWith("sign-in-"));
		QVERIFY(mScripts[0].endsWith(".command"));
		// Qt reports the owner's rights a second time as those of the current user, hence the
		// double set. The mask covers all flags, so a right for the group or for others would fail
		// the comparison.
		QCOMPARE(QFileInfo(mScripts[0]).permissions() & 0x7777, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
		                                                            QFile::ReadUser | QFile::WriteUser |
		                                                            QFile::ExeUser);
		const QString folder = Tovik7Assistant::folder();
		// The whole text is compared because each line matters: the trap deletes the file however
		// the script ends, a failed cd stops it before the program runs in a wrong folder, and a
		// failed sign-in passes on its exit code before the closing line can announce success.
		QCOMPARE(script(), "#!/bin/sh\n"
		                   "unset ANTHROPIC_API_KEY ANTHROPIC_AUTH_TOKEN OPENAI_API_KEY\n"
		                   "trap 'rm -f -- \"$0\"' EXIT\n"
		                   "cd '" +
		                       folder +
		                       "' || exit 1\n"
		                       "'" +
		                       mBin +
		                       "/claude' 'auth' 'login' '--claudeai' || exit $?\n"
		                       "printf '\\nReturn to Orvelle when sign-in is complete.\\n'\n");
		QCOMPARE(assistant->getNotice(),
		         "A terminal window was opened. Finish the steps there; this page follows along.");
		QVERIFY(!assistant->openSignIn("Claude"));
	}

	void quoting_data() {
		QTest::addColumn<QString>("text");
		QTest::addColumn<QString>("quoted");
		QTest::newRow("empty") << ""
		                       << "''";
		// Nothing can be escaped inside single quotes, so they are closed, an escaped quote is
		// added and they are opened again: it's becomes 'it'\''s'.
		QTest::newRow("quote") << "/a b/it's"
		                       << "'/a b/it'\\''s'";
		// An empty result means refused, and it cannot be confused with the quoted empty text,
		// which is two quotes. A line break could split the script's line, and a program argument
		// cannot hold a NUL.
		QTest::newRow("carriage return") << "a\rb"
		                                 << "";
		QTest::newRow("line feed") << "a\nb"
		                           << "";
		QTest::newRow("nul") << QString("a") + QChar(0) << "";
	}
	void quoting() {
		QFETCH(QString, text);
		QTEST(Cli::posixQuote(text), "quoted");
	}

	void refusedScripts() {
		// An empty text means that no script is made: for an argument with a space, an empty
		// command, no command at all, a program path that is not absolute, and a path with a line
		// feed.
		QVERIFY(Cli::terminalScript("/bin/x", "/tmp", {{"mcp", "login", "my server"}}, false).isEmpty());
		QVERIFY(Cli::terminalScript("/bin/x", "/tmp", {{}}, false).isEmpty());
		QVERIFY(Cli::terminalScript("/bin/x", "/tmp", {}, false).isEmpty());
		QVERIFY(Cli::terminalScript("bin/x", "/tmp", {{"login"}}, false).isEmpty());
		QVERIFY(Cli::terminalScript("/bin/x\n", "/tmp", {{"login"}}, false).isEmpty());
		// With the last argument true no command is needed, so the same empty list that was
		// refused above now gives a script.
		QVERIFY(!Cli::terminalScript("/bin/x", "/tmp", {}, true).isEmpty());

		// A program in a folder whose name holds a quote is quoted; a line feed fails the call.
		const QString odd = mHome->path() + "/it's";
		QDir().mkpath(odd);
		QVERIFY(QFile::copy(FAKE_AGENT_CLI, odd + "/claude"));
		QSettings().setValue("tovik7/assistant/claudePath", odd + "/claude");
		auto assistant = checked();
		QVERIFY(assistant->openSignIn("claude"));
		QVERIFY(script().contains("'" + mHome->path() + "/it'\\''s/claude' 'auth'"));
		const QString broken = mHome->path() + "/line\nfeed";
		QDir().mkpath(broken);
		QVERIFY(QFile::copy(FAKE_AGENT_CLI, broken + "/claude"));
		QSettings().setValue("tovik7/assistant/claudePath", broken + "/claude");
		// The path is read from the settings again at each check, so the running runner takes up
		// the new one here.
		assistant->check();
		QTRY_VERIFY_WITH_TIMEOUT(!assistant->isChecking(), waitLimit(5000));
		QVERIFY(!assistant->openSignIn("claude"));
		QCOMPARE(assistant->getNotice(), "The terminal window could not be opened from here. Copy the command and "
		                                 "run it in a terminal yourself.");
		// Still the one script of the first sign-in: the second was refused before the terminal
		// was asked.
		QCOMPARE(mScripts.size(), 1);
	}

	// Run by the shell, the script stops at the first failing command and deletes itself.
	void scriptRuns() {
		// Connecting first adds the entry and then signs in to it. The first step is made to fail
		// with 3, a code that can be told apart from the 1 of a failed cd.
		install("claude", QJsonObject{{"add", answer("", 3)}});
		auto assistant = checked();
		QVERIFY(assistant->openConnect("claude"));
		const QString file = mScripts.value(0);
		QProcess shell;
		shell.start("/bin/sh", {file});
		QVERIFY(shell.waitForFinished(waitLimit(10000)));
		QCOMPARE(shell.exitCode(), 3);
		QVERIFY(!QFile::exists(file));
		QTRY_COMPARE_WITH_TIMEOUT(records("add").size(), 1, waitLimit(5000));
		QCOMPARE(records("mcpLogin").size(), 0);
		QCOMPARE(records("add").first().value("argv").toArray(),
		         QJsonArray::fromStringList(Cli::connectAddArgs("claude")));
	}

	// A sign-in finished in the terminal shows on the card by itself: the page's follow-up checks
	// find the program signed in, and stop once every program found is.
	void signInFollowedUp() {
		seams().followMs = 50;
		QJsonObject answers = ready("codex");
		answers.insert("status", answer("Not logged in", 1));
		// The sets key changes the fake's later answers: once the sign-in command has run, status
		// reports a login, just as a real program would after the user finished.
		answers.insert("signIn", QJsonObject{{"out", "Successfully logged in"},
		                                     {"sets", QJsonObject{{"status", answer("Logged in using ChatGPT")}}}});
		install("codex", answers);
		auto assistant = checked();
		QCOMPARE(assistant->programList().last().toMap().value("button").toString(), "Sign in");
		QVERIFY(assistant->openSignIn("codex"));
		QProcess shell;
		shell.start("/bin/sh", {mScripts.value(0)});
		QVERIFY(shell.waitForFinished(waitLimit(10000)));
		QCOMPARE(shell.exitCode(), 0);
		// waitForFinished() runs no event loop, so no follow-up check can have come in since the
		// script started. The runner still follows although the sign-in is already done.
		QVERIFY(Tovik7AssistantTestAccess::following(*assistant));
		QTRY_COMPARE_WITH_TIMEOUT(assistant->programList().last().toMap().value("status").toString(), "Connected",
		                          waitLimit(5000));
		assistant->setOnline(true);
		QCOMPARE(assistant->status(), "Codex CLI: connected");
		// Claude was not found and so does not keep the follow-up going; the one program that was
		// found is signed in.
		QVERIFY(!Tovik7AssistantTestAccess::following(*assistant));
	}

	void openProgram() {
		install("claude", ready());
		auto assistant = checked();
		QVERIFY(assistant->openProgram("claude"));
		QCOMPARE(script().split('\n').filter(mBin).size(), 1);
		// The program is called without arguments and without an exit on failure, unlike in the
		// sign-in script, so the closing line is printed whatever code it ends with.
		QVERIFY(script().contains("\n'" + mBin + "/claude'\nprintf"));
		QCOMPARE(assistant->getNotice(), "Claude CLI was opened in its own window.");
		QVERIFY(!assistant->openProgram("codex")); // not found: nothing said
		QCOMPARE(assistant->getNotice(), "Claude CLI was opened in its own window.");

		// A terminal that does not start leaves no script behind.
		mScripts.clear();
		QString tried;
		// Keeps the path before refusing, since that is the only way for the test to learn which
		// file has to be gone.
		seams().terminal = [&tried](const QString &file) {
			tried = file;
			return false;
		};
		QVERIFY(!assistant->openSignIn("claude"));
		QVERIFY(!tried.isEmpty());
		QVERIFY(!QFile::exists(tried));
		QCOMPARE(assistant->getNotice(), "The terminal window could not be opened from here. Copy the command and "
		                                 "run it in a terminal yourself.");
	}
};

ORVELLE_TEST_STARTING_PROCESSES(Tovik7AssistantRunsTest)
#include "Tovik7AssistantRunsTest.moc"
