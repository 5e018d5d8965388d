// Start-up and memory as the user meets them: the program launched signed out until the first
// frame of the service's sign-in page, against the bare form (that frame in plain Qt Quick
// Controls: the same texts, fields, buttons, check box, mark and bundled faces, none of the
// program's code), with the bare window (one rectangle, no text) beside both; each one its own
// process, launched in turn (so that a busier moment of the machine does not fall on one side
// only), medians of the runs. Then the program launched with a session to restore until the first
// frame of the main page: a first launch signs in to the fake service (served here on loopback)
// and leaves its session in a keyring of its own, the launches after it restore it, each beside
// the bare window on the same private session bus. Run under a display server (make bench uses
// xvfb-run).
#include "BenchReport.h"
#include "FakeChatServer.h"
#include "FakeTovik7Account.h"
#include "FakeTovik7Server.h"
#include "KeyringSession.h"
#include "LaunchReport.h"
#include "StartupProbe.h"
#include "TestRegistry.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <optional>

using namespace orvelle::bench;
using namespace orvelle::test;

namespace {
constexpr int TimeoutMs = 120000;
constexpr double StartupTarget = 1.3;
constexpr double SignedOutExtraMb = 40;

struct Launch {
	QMap<QByteArray, double> marksMs; // since the launch
	double rssKb = -1;
};

// One process from launch to its own quit, while this thread's event loop serves the fake;
// nullopt when it failed.
std::optional<Launch> launch(const QString &executable,
                             const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment()) {
	QProcess process;
	process.setProcessChannelMode(QProcess::SeparateChannels);
	process.setProcessEnvironment(environment);
	QEventLoop loop;
	QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
	QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
	QTimer::singleShot(TimeoutMs, &loop, &QEventLoop::quit);
	const qint64 start = StartupProbe::now();
	process.start(executable, {});
	loop.exec();
	if (process.state() != QProcess::NotRunning || process.exitStatus() != QProcess::NormalExit ||
	    process.exitCode() != 0) {
		process.kill();
		process.waitForFinished();
		std::fprintf(stderr, "%s failed: %s\n", qPrintable(executable), process.readAllStandardError().constData());
		return std::nullopt;
	}
	Launch result;
	const StartupProbe::Report report = StartupProbe::read(process.readAllStandardOutput());
	for (auto it = report.marksNs.cbegin(); it != report.marksNs.cend(); ++it)
		result.marksMs[it.key()] = (it.value() - start) / 1e6;
	result.rssKb = report.rssKb;
	if (!result.marksMs.contains("first frame") || result.rssKb <= 0) return std::nullopt;
	return result;
}

struct Side {
	QString executable;
	QList<Launch> runs;

	LaunchReport::Runs marks() const {
		LaunchReport::Runs all;
		for (const Launch &run : runs)
			all << run.marksMs;
		return all;
	}
	double rssKb() const {
		QList<double> values;
		for (const Launch &run : runs)
			values << run.rssKb;
		return StartupProbe::median(values);
	}
};

// The fake service with an account and an empty team, the launch that signs in and remembers the
// session, then the restoring launches beside the bare window; prints the figure. False when no
// launch restored the session.
bool restoredSession(const QString &home, int runs) {
	FakeTovik7Server server;
	FakeTovik7Account account(server);
	FakeChatServer chat(server, account);
	chat.onResult("getAllUsers", QJsonArray());
	chat.onResult("getAllRooms", QJsonArray());
	const QString authority = QDir(home).filePath("ca.pem");
	QFile pem(authority);
	if (!pem.open(QIODevice::WriteOnly) || pem.write(FakeTovik7Server::authority().toPem()) <= 0) return false;
	pem.close();
	QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
	environment.insert("ORVELLE_TEST_PROXY", QStringLiteral("127.0.0.1:%1").arg(server.serverPort()));
	environment.insert("ORVELLE_TEST_CA_FILE", authority);
	environment.insert("ORVELLE_TEST_REGISTRAR",
	                   QStringList{account.sipDomain, account.sipRealm, account.sipPassword}.join(' '));

	const QString keyringHome = QDir(home).filePath("keyring");
	QDir().mkpath(keyringHome);
	KeyringSession keyring(keyringHome, environment, TimeoutMs);
	if (!keyring.isReady()) {
		std::printf("\nSigned in with the session restored: no Secret Service started\n");
		return false;
	}
	const QDir here(QCoreApplication::applicationDirPath());
	Side bare{here.filePath("bench_bare_window"), {}};
	Side ours{here.filePath("bench_program"), {}};
	QProcessEnvironment signingIn = keyring.environment(environment);
	signingIn.insert("ORVELLE_BENCH_EMAIL", account.email);
	signingIn.insert("ORVELLE_BENCH_PASSWORD", account.password);
	QProcessEnvironment restoring = keyring.environment(environment);
	restoring.insert("ORVELLE_BENCH_RESTORE", "1");
	// The first restoring launch is not counted either.
	if (launch(ours.executable, signingIn) && launch(bare.executable, restoring) && launch(ours.executable, restoring))
		for (int run = 0; run < runs; ++run)
			for (Side *side : {&bare, &ours})
				if (auto result = launch(side->executable, restoring)) side->runs << *result;
	if (bare.runs.isEmpty() || ours.runs.isEmpty()) {
		std::printf("\nSigned in with the session restored: no launch restored the session\n");
		return false;
	}
	LaunchReport::printRestored(ours.marks(), bare.marks());
	return true;
}
} // namespace

int main(int argc, char *argv[]) {
	QCoreApplication app(argc, argv);
	QCommandLineParser parser;
	parser.addHelpOption();
	parser.addOption({"runs", "Launches of each side (medians).", "n", "7"});
	parser.process(app);
	const int runs = qMax(1, parser.value("runs").toInt());

	// A home of their own for the launched processes, kept across their runs: a start after the
	// first one, as users meet it most (the first run below is not counted).
	QTemporaryDir home;
	const bool display = !qEnvironmentVariableIsEmpty("DISPLAY");
	if (display) qputenv("QT_QPA_PLATFORM", "xcb");
	isolateEnvironment(home.path());

	const QDir here(QCoreApplication::applicationDirPath());
	Side bare{here.filePath("bench_bare_window"), {}};
	Side form{here.filePath("bench_bare_form"), {}};
	Side ours{here.filePath("bench_program"), {}};
	const QList<Side *> sides{&bare, &form, &ours};
	for (Side *side : sides)
		if (!launch(side->executable)) return 1;
	for (int run = 0; run < runs; ++run)
		for (Side *side : sides)
			if (auto result = launch(side->executable)) side->runs << *result;
	for (Side *side : sides)
		if (side->runs.isEmpty()) return 1;

	std::printf("\nStart-up and memory, medians of %lld, %lld and %lld launches (ours, bare form, bare window; %s):\n",
	            static_cast<long long>(ours.runs.size()), static_cast<long long>(form.runs.size()),
	            static_cast<long long>(bare.runs.size()),
	            display ? "under the display server" : "offscreen: no DISPLAY, run under xvfb-run for the real figure");
	const double oursMs = LaunchReport::median(ours.marks(), "first frame"),
	             formMs = LaunchReport::median(form.marks(), "first frame"),
	             bareMs = LaunchReport::median(bare.marks(), "first frame");
	printRatio("Launch to the first frame of the sign-in page (signed out), bare form", humanTime(oursMs * 1e6),
	           humanTime(formMs * 1e6), oursMs / formMs, StartupTarget);
	printRatio("  the same against the bare window (one rectangle, no text)", humanTime(oursMs * 1e6),
	           humanTime(bareMs * 1e6), oursMs / bareMs, 0);
	printRatio("  the bare form against the bare window", humanTime(formMs * 1e6), humanTime(bareMs * 1e6),
	           formMs / bareMs, 0);
	LaunchReport::printSplit("ours", ours.marks(),
	                         {"application", "core started", "engine ready", "window loaded", "first frame"});
	LaunchReport::printSplit("bare form", form.marks(), {"application", "window loaded", "first frame"});
	LaunchReport::printSplit("bare window", bare.marks(), {"application", "window loaded", "first frame"});
	printExcess("Resident memory after start (signed out)", ours.rssKb(), bare.rssKb(), SignedOutExtraMb);
	return restoredSession(home.path(), runs) ? 0 : 1;
}
