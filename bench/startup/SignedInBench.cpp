// Memory signed in, as a user with a real team meets it: the program (bench_program_signedin)
// signs in to the fake Tovik7 service, which this process serves on loopback with 1,000 team
// members, 200 rooms and 10,000 messages spread over them; the team, the rooms and every room's
// history come through the real messaging channel. Its resident memory against the bare QML
// window of the start-up benchmark, each its own process, launched in turn, medians of the runs.
// Both run under a private session bus with a Secret Service of their own, as on a desktop. Run
// under a display server (make bench uses xvfb-run).
//
// On the way, the first and a second show of each tab's page (from the tab click to the page's
// first frame), and the launch to the first frame of the main page with the session the sign-in
// left restored from the keychain, against the bare window launched the same way.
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
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <optional>

using namespace orvelle::bench;
using namespace orvelle::test;

namespace {
// The team by default; --members and --rooms make it smaller, for a machine too busy to walk it.
constexpr int DefaultMembers = 1000;
constexpr int DefaultRooms = 200;
int Members = DefaultMembers;
int Rooms = DefaultRooms;
constexpr int MessagesPerRoom = 50; // 10,000 in all
constexpr int MembersPerRoom = 8;
constexpr double SignedInExtraMb = 120;
constexpr int TimeoutMs = 360000;
constexpr double FirstShowMs = 150;
constexpr double ShowAgainMs = 50;

// The team, the rooms and their histories, served by the chat server's methods.
class TeamFake {
public:
	TeamFake() : mAccount(mServer), mChat(mServer, mAccount) {
		const auto time = [](int second) {
			return QDateTime::fromSecsSinceEpoch(1714550400 + second, Qt::UTC).toString(Qt::ISODateWithMs);
		};
		QJsonArray users;
		for (int user = 1; user <= Members; ++user)
			users << QJsonObject{{"id", QString::number(user)},
			                     {"name", QStringLiteral("Member %1").arg(user)},
			                     {"email", QStringLiteral("member%1@acme.example").arg(user)},
			                     {"canJoinGroups", true}};
		QJsonArray rooms;
		int second = 0;
		for (int room = 1; room <= Rooms; ++room) {
			QJsonArray members, list;
			for (int i = 0; i < MembersPerRoom; ++i)
				members << QString::number(1 + (room * MembersPerRoom + i) % Members);
			for (int i = 0; i < MessagesPerRoom; ++i)
				list << QJsonObject{
				    {"id", QStringLiteral("r%1-%2").arg(room).arg(i)},
				    {"room", room},
				    {"from", members.at(i % MembersPerRoom)},
				    {"msg", QStringLiteral("Message %1 of room %2, see www.example.org/%1 and ask @Member %3")
				                .arg(i)
				                .arg(room)
				                .arg(i + 1)},
				    {"time", time(++second)}};
			mHistories.insert(room, QJsonObject{{"list", list}});
			rooms << QJsonObject{{"id", room},
			                     {"name", QStringLiteral("Room %1").arg(room)},
			                     {"roomType", 1},
			                     {"users", members},
			                     {"latest", time(second)},
			                     {"unreadCount", room % 3}};
		}
		mChat.onResult("getAllUsers", users);
		mChat.onResult("getAllRooms", rooms);
		mChat.on("getChatMessagesV2", [this](const QJsonObject &request) {
			const int room = request.value("params").toArray().at(0).toVariant().toInt();
			return std::optional<QJsonObject>(QJsonObject{{"result", mHistories.value(room)}});
		});
	}
	const FakeTovik7Server &server() const {
		return mServer;
	}
	const FakeTovik7Account &account() const {
		return mAccount;
	}

private:
	FakeTovik7Server mServer;
	FakeTovik7Account mAccount;
	FakeChatServer mChat;
	QHash<int, QJsonObject> mHistories;
};

// One process from launch to its own quit, while this thread's event loop serves the fake; nullopt
// when it failed.
std::optional<StartupProbe::Report> launch(const QString &executable, const QProcessEnvironment &environment) {
	QProcess process;
	process.setProcessEnvironment(environment);
	QEventLoop loop;
	QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
	QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
	QTimer::singleShot(TimeoutMs, &loop, &QEventLoop::quit);
	process.start("dbus-run-session", {"--", "bash", ORVELLE_SECRET_SERVICE_SCRIPT, executable});
	loop.exec();
	if (process.state() != QProcess::NotRunning || process.exitStatus() != QProcess::NormalExit ||
	    process.exitCode() != 0) {
		process.kill();
		process.waitForFinished();
		std::fprintf(stderr, "%s failed: %s\n", qPrintable(executable), process.readAllStandardError().constData());
		return std::nullopt;
	}
	StartupProbe::Report report = StartupProbe::read(process.readAllStandardOutput());
	if (report.rssKb <= 0) return std::nullopt;
	return report;
}
// A launch on the keyring's bus, its marks in ms from the launch; nullopt when it failed.
std::optional<QMap<QByteArray, double>> launchDirect(const QString &executable,
                                                     const QProcessEnvironment &environment) {
	QProcess process;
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
	const StartupProbe::Report report = StartupProbe::read(process.readAllStandardOutput());
	if (!report.marksNs.contains("first frame")) return std::nullopt;
	QMap<QByteArray, double> marksMs;
	for (auto it = report.marksNs.cbegin(); it != report.marksNs.cend(); ++it)
		marksMs[it.key()] = (it.value() - start) / 1e6;
	return marksMs;
}

// The shows of the pages, "page <name> <first|again>" -> ms from the click to the first frame, in
// the order the walk clicked them.
QList<QPair<QByteArray, double>> pageShows(const StartupProbe::Report &report) {
	QList<QPair<qint64, QByteArray>> clicks;
	for (auto it = report.marksNs.cbegin(); it != report.marksNs.cend(); ++it)
		if (it.key().startsWith("page ") && it.key().endsWith(" click"))
			clicks << qMakePair(it.value(), it.key().chopped(int(qstrlen(" click"))));
	std::sort(clicks.begin(), clicks.end());
	QList<QPair<QByteArray, double>> shows;
	for (const auto &[at, show] : clicks) {
		const qint64 drawn = report.marksNs.value(show + " drawn", -1);
		if (drawn >= at) shows << qMakePair(show, (drawn - at) / 1e6);
	}
	return shows;
}

} // namespace

int main(int argc, char *argv[]) {
	QCoreApplication app(argc, argv);
	QCommandLineParser parser;
	parser.addHelpOption();
	parser.addOption({"runs", "Launches of each side (medians).", "n", "5"});
	parser.addOption({"members", "Team members.", "n", QString::number(DefaultMembers)});
	parser.addOption({"rooms", "Rooms, each with 50 messages.", "n", QString::number(DefaultRooms)});
	parser.addOption({"split", "Also where memory stands after each stage of the walk."});
	parser.process(app);
	const int runs = qMax(1, parser.value("runs").toInt());
	Members = qMax(MembersPerRoom, parser.value("members").toInt());
	Rooms = qMax(1, parser.value("rooms").toInt());

	QTemporaryDir home;
	const bool display = !qEnvironmentVariableIsEmpty("DISPLAY");
	if (display) qputenv("QT_QPA_PLATFORM", "xcb");
	orvelle::test::isolateEnvironment(home.path());

	TeamFake fake;
	const QString authority = QDir(home.path()).filePath("ca.pem");
	QFile pem(authority);
	if (!pem.open(QIODevice::WriteOnly) || pem.write(FakeTovik7Server::authority().toPem()) <= 0) return 1;
	pem.close();
	const FakeTovik7Account &account = fake.account();
	QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
	environment.insert("ORVELLE_TEST_PROXY", QStringLiteral("127.0.0.1:%1").arg(fake.server().serverPort()));
	environment.insert("ORVELLE_TEST_CA_FILE", authority);
	environment.insert("ORVELLE_TEST_REGISTRAR",
	                   QStringList{account.sipDomain, account.sipRealm, account.sipPassword}.join(' '));
	environment.insert("ORVELLE_BENCH_EMAIL", account.email);
	environment.insert("ORVELLE_BENCH_PASSWORD", account.password);
	environment.insert("ORVELLE_BENCH_DIRECTORY",
	                   QStringLiteral("%1 %2 %3").arg(Members).arg(Rooms).arg(MessagesPerRoom));

	const QDir here(QCoreApplication::applicationDirPath());
	const QString bare = here.filePath("bench_bare_window"), ours = here.filePath("bench_program_signedin");
	QList<double> bareKb, oursKb, loadMs;
	// Page shows in the walk's order, with each run's time.
	QList<QByteArray> showOrder;
	QMap<QByteArray, QList<double>> showMs;
	// Memory at each stage of the walk (resident, anonymous, heap kB), the bare window's as "bare".
	QList<QByteArray> memoryOrder;
	QMap<QByteArray, QList<QList<double>>> memoryKb;
	// The first launch of each is not counted: a start after the first one, as users meet it most.
	for (int run = -1; run < runs; ++run) {
		const auto plain = launch(bare, environment);
		const auto signedIn = launch(ours, environment);
		if (!plain || !signedIn) return 1;
		if (run < 0) continue;
		bareKb << plain->rssKb;
		oursKb << signedIn->rssKb;
		loadMs << (signedIn->marksNs.value("messages loaded") - signedIn->marksNs.value("sign-in sent")) / 1e6;
		for (const auto &[show, ms] : pageShows(*signedIn)) {
			if (!showOrder.contains(show)) showOrder << show;
			showMs[show] << ms;
		}
		for (const auto &[stage, kb] : plain->memoryKb)
			if (stage == "settled") memoryKb["bare"] << kb;
		for (const auto &[stage, kb] : signedIn->memoryKb) {
			if (!memoryOrder.contains(stage)) memoryOrder << stage;
			memoryKb[stage] << kb;
		}
	}

	// A restored session: one walk leaves its session in a kept keyring, then the launches restore it.
	const QString keyringHome = QDir(home.path()).filePath("keyring");
	QDir().mkpath(keyringHome);
	KeyringSession keyring(keyringHome, environment, TimeoutMs);
	QProcessEnvironment restoring = keyring.environment(environment);
	QList<QMap<QByteArray, double>> restoredRuns, bareRuns;
	// That walk signs in with the session remembered.
	QProcessEnvironment remembering = restoring;
	remembering.insert("ORVELLE_BENCH_REMEMBER", "1");
	if (keyring.isReady() && launchDirect(ours, remembering)) {
		restoring.insert("ORVELLE_BENCH_RESTORE", "1");
		for (int run = -1; run < runs; ++run) {
			const auto plain = launchDirect(bare, restoring);
			const auto restored = launchDirect(ours, restoring);
			if (!plain || !restored) break;
			if (run < 0) continue;
			bareRuns << *plain;
			restoredRuns << *restored;
		}
	}

	std::printf(
	    "\nMemory signed in (%d members, %d rooms, %d messages through the channel), medians of %d launches (%s):\n",
	    Members, Rooms, Rooms * MessagesPerRoom, runs,
	    display ? "under the display server" : "offscreen: no DISPLAY, run under xvfb-run for the real figure");
	std::printf("  sign-in to the last room's history: %.0f ms\n", StartupProbe::median(loadMs));
	for (const QByteArray &show : showOrder) {
		const double ms = StartupProbe::median(showMs.value(show));
		const bool again = show.endsWith(" again");
		const QByteArray page = show.mid(5, show.lastIndexOf(' ') - 5);
		char title[96], target[32];
		std::snprintf(title, sizeof title, "%s show of the %s page (tab click to its first frame)",
		              again ? "Second" : "First", page.constData());
		const double ceiling = again ? ShowAgainMs : FirstShowMs;
		std::snprintf(target, sizeof target, "<= %.0f ms", ceiling);
		printCeiling(title, humanTime(ms * 1e6), ms, ceiling + 1e-9, target);
	}
	printExcess("Resident memory signed in, everything loaded, every page shown", StartupProbe::median(oursKb),
	            StartupProbe::median(bareKb), SignedInExtraMb);
	if (parser.isSet("split")) {
		const auto medianOf = [&memoryKb](const QByteArray &stage, int field) {
			QList<double> values;
			for (const QList<double> &kb : memoryKb.value(stage))
				values << kb.value(field);
			return StartupProbe::median(values);
		};
		std::printf("  split, MB (resident / anonymous / malloc heap):\n");
		memoryOrder.prepend("bare");
		for (const QByteArray &stage : memoryOrder)
			std::printf("    %-28s %7.1f %7.1f %7.1f\n", stage.constData(), medianOf(stage, 0) / 1024,
			            medianOf(stage, 1) / 1024, medianOf(stage, 2) / 1024);
	}

	if (restoredRuns.isEmpty()) {
		std::printf("\nSigned in with the session restored: no launch restored the session\n");
		return 1;
	}
	LaunchReport::printRestored(restoredRuns, bareRuns);
	return 0;
}
