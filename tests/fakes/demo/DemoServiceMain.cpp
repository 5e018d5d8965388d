// The demo: the fake Tovik7 service on loopback with the demo team, and the program's test build
// started against it with its own data folder, trusting the demo's authority alone. The program
// shares this process's standard streams (its driver reads commands from a terminal or a pipe)
// and the demo ends with it, with its exit status.
//
//   orvelle_demo_service --program <test build of the program> --folder <data folder>
//                        [--call-in <seconds>] [--driver] [-- <arguments of the program>]
#include "FakeAssistant.h"
#include "FakeAssistantStore.h"
#include "FakeBuilderWebApp.h"
#include "FakeChatServer.h"
#include "FakeDemoAssistant.h"
#include "FakeDemoLiveChat.h"
#include "FakeDemoRunner.h"
#include "FakeDemoSocial.h"
#include "FakeDemoTeam.h"
#include "FakeMessageTemplates.h"
#include "FakeObjectStore.h"
#include "FakeTovik7Account.h"
#include "FakeTovik7Server.h"
#include "FakeVoiceServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <csignal>
#include <cstdio>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace orvelle::test;

namespace {
const QString Email = QStringLiteral("demo@acme.example");
const QString Password = QStringLiteral("orvelle-demo");
constexpr int DefaultCallInSeconds = 60;

// Written to from the signal handler, read by the event loop.
int gSignals[2] = {-1, -1};

void onSignal(int) {
	const char byte = 1;
	[[maybe_unused]] const ssize_t written = ::write(gSignals[1], &byte, 1);
}

void say(const QString &line) {
	std::printf("%s\n", qPrintable(line));
	std::fflush(stdout);
}

// A terminal or a pipe passes commands to the program's driver, and its end ends the program. Any
// other input (/dev/null, a file) would end it at once: the program then gets an input of its own
// that stays open, and ends when the user closes it.
bool inputSteers() {
	struct stat input {};
	return isatty(STDIN_FILENO) ||
	       (fstat(STDIN_FILENO, &input) == 0 && (S_ISFIFO(input.st_mode) || S_ISSOCK(input.st_mode)));
}

bool writeAuthority(const QString &file) {
	QFile pem(file);
	return pem.open(QIODevice::WriteOnly) && pem.write(FakeTovik7Server::authority().toPem()) > 0;
}

// The builder window's web engine checks certificates against the NSS database of the home
// folder: a home inside the demo's folder (make demo's) trusts the demo's authority there. Any
// other home is the user's own and is left alone.
void trustAuthorityInHome(const QDir &folder, const QString &authority) {
	const QString home = QDir(QDir::homePath()).canonicalPath();
	if (!home.startsWith(folder.canonicalPath() + '/') || QStandardPaths::findExecutable("certutil").isEmpty()) return;
	const QString database = home + "/.pki/nssdb";
	if (QFile::exists(database + "/cert9.db")) return;
	QDir().mkpath(database);
	QProcess::execute("certutil", {"-N", "-d", "sql:" + database, "--empty-password"});
	QProcess::execute("certutil",
	                  {"-A", "-d", "sql:" + database, "-n", "Orvelle demo authority", "-t", "C,,", "-i", authority});
}
} // namespace

int main(int argc, char *argv[]) {
	QCoreApplication app(argc, argv);
	QCommandLineParser parser;
	parser.setApplicationDescription("Serves the Orvelle demo and starts the program's test build against it.");
	parser.addHelpOption();
	parser.addOption({"program", "The program's test build.", "path"});
	parser.addOption({"folder", "The program's data folder (made when missing).", "path"});
	parser.addOption({"call-in", "Seconds between the line's registration and the incoming call.", "seconds",
	                  QString::number(DefaultCallInSeconds)});
	parser.addOption({"driver", "Print what the program's test driver says (its commands work either way)."});
	parser.addPositionalArgument("arguments", "Passed on to the program.", "[-- arguments…]");
	parser.process(app);
	const QString program = parser.value("program");
	const QDir folder(parser.value("folder"));
	if (program.isEmpty() || folder.path() == ".") parser.showHelp(2);
	if (!folder.mkpath(".") || !folder.mkpath("tmp") || !folder.mkpath("runtime") ||
	    !QFile::setPermissions(folder.absoluteFilePath("runtime"),
	                           QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
		std::fprintf(stderr, "Cannot make the demo folder %s\n", qPrintable(folder.path()));
		return 1;
	}
	const QString authority = folder.absoluteFilePath("demo-authority.pem");
	if (!writeAuthority(authority)) {
		std::fprintf(stderr, "Cannot write %s\n", qPrintable(authority));
		return 1;
	}
	trustAuthorityInHome(folder, authority);

	FakeTovik7Server server;
	FakeTovik7Account account(server);
	account.email = Email;
	account.password = Password;
	account.name = "Demo User";
	account.sipUsername = "demo";
	account.sipPassword = "demo-line-secret";
	account.sipIdentity = "sip:demo@" + account.sipDomain;
	account.activeNumber = "+15555550100";
	FakeChatServer chat(server, account);
	// Reactions name users by number.
	chat.userId = QStringLiteral("100");
	FakeObjectStore store(server, chat);
	FakeDemoTeam team(server, chat, chat.userId.toString(), "15555550100");
	// The Assistant: the demo user owns the account; its attachments' store and live voice.
	FakeAssistant assistant(server, account);
	FakeAssistantStore assistantStore(server, assistant, false);
	FakeVoiceServer assistantVoice(server, assistant);
	FakeDemoAssistant demoAssistant(assistant, assistantStore, assistantVoice);
	demoAssistant.chat = &chat;
	FakeBuilderWebApp builderApp(server);
	demoAssistant.builder = &builderApp;
	FakeMessageTemplates templates(server, account, FakeMessageTemplates::demoLibrary());
	FakeDemoLiveChat liveChat(server, account);
	FakeDemoSocial social(server, account);
	// The stand-in agent programs on the program's search path, and an Assistant question that waits
	// for the owner's agent: announced again once the runner is switched on, answered by a run of the
	// stand-in in its conversation.
	FakeDemoRunner runner(server, account, chat, ORVELLE_FAKE_AGENT_CLI, folder.absoluteFilePath("agents"));
	runner.answerFor(assistant);
	demoAssistant.askAgent("Calls to return", "Which of yesterday's calls went unanswered, and who should I call back "
	                                          "first?");

	say(QString("Orvelle demo: sign in as %1 with the password \"%2\".").arg(Email, Password));
	say(QString("The service of the demo listens on 127.0.0.1:%1; its team has %2 members, %3 unread team and %4 "
	            "unread SMS messages.")
	        .arg(server.serverPort())
	        .arg(team.memberCount())
	        .arg(team.teamUnread())
	        .arg(team.smsUnread()));
	say(QString("Its Assistant has %1 conversations of the past days; ask it anything on the Assistant tab.")
	        .arg(FakeDemoAssistant::ConversationCount));
	say(QString("Live chat: %1 conversations on two websites, %2 visitors waiting with %3 unread live chat messages.")
	        .arg(liveChat.conversationCount())
	        .arg(liveChat.waiting())
	        .arg(liveChat.unread()));
	say(QString("Its social inbox has %1 Facebook, Instagram and TikTok conversations, %2 unread messages.")
	        .arg(social.conversationCount())
	        .arg(social.unread()));

	if (runner.bin().isEmpty())
		say("AI Integration: the stand-in agent programs could not be put in place; the runner has none to find.");
	else
		say("AI Integration finds stand-ins of Claude Code (signed in) and Codex (not signed in); a question of the "
		    "Assistant tab waits for your agent: switch on \"Answer my assistant chat on this computer\" and its "
		    "answer appears in the conversation \"Calls to return\".");

	QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
	const auto place = [&folder](const QString &name) { return folder.absoluteFilePath(name); };
	environment.insert("TOVIK7_DATA_DIR", place("tovik7"));
	environment.insert("XDG_CONFIG_HOME", place("config"));
	environment.insert("XDG_DATA_HOME", place("data"));
	environment.insert("XDG_CACHE_HOME", place("cache"));
	environment.insert("TMPDIR", place("tmp"));
	environment.insert("XDG_RUNTIME_DIR", place("runtime"));
	environment.insert("ORVELLE_TEST_PROXY", QString("127.0.0.1:%1").arg(server.serverPort()));
	environment.insert("ORVELLE_TEST_CA_FILE", authority);
	environment.insert("ORVELLE_TEST_REGISTRAR",
	                   QStringList{account.sipDomain, account.sipRealm, account.sipPassword}.join(' '));
	environment.insert("ORVELLE_TEST_EMAIL", Email);
	environment.insert("ORVELLE_TEST_DEMO_SIP", parser.value("call-in"));
	if (!runner.bin().isEmpty())
		environment.insert("PATH", runner.bin() + ':' + environment.value("PATH", "/usr/local/bin:/usr/bin:/bin"));
	environment.insert("ORVELLE_TEST_ASSISTANT_STORE",
	                   QString("%1 %2").arg(FakeAssistantStore::Host, FakeAssistantStore::Bucket));
	// The builder window's engine cannot sandbox itself as root (CI's user, containers).
	if (::geteuid() == 0) environment.insert("QTWEBENGINE_DISABLE_SANDBOX", "1");
	if (!parser.isSet("driver")) environment.insert("ORVELLE_TEST_DRIVER_QUIET", "1");

	QProcess process;
	process.setProcessEnvironment(environment);
	process.setProcessChannelMode(QProcess::ForwardedChannels);
	if (inputSteers()) process.setInputChannelMode(QProcess::ForwardedInputChannel);
	QObject::connect(&process, &QProcess::finished, &app, [&app](int code, QProcess::ExitStatus status) {
		app.exit(status == QProcess::NormalExit ? code : 1);
	});
	QObject::connect(&process, &QProcess::errorOccurred, &app, [&app, &process](QProcess::ProcessError error) {
		if (error != QProcess::FailedToStart) return;
		std::fprintf(stderr, "Cannot start %s: %s\n", qPrintable(process.program()), qPrintable(process.errorString()));
		app.exit(1);
	});
	// Stopped from outside, the demo takes its program along rather than leaving it without its service.
	std::unique_ptr<QSocketNotifier> stop;
	if (::pipe(gSignals) == 0) {
		stop = std::make_unique<QSocketNotifier>(gSignals[0], QSocketNotifier::Read);
		QObject::connect(stop.get(), &QSocketNotifier::activated, &app, [&app] { app.exit(1); });
		for (const int number : {SIGINT, SIGTERM, SIGHUP})
			std::signal(number, onSignal);
	}
	process.start(program, parser.positionalArguments());
	const int status = app.exec();
	if (process.state() != QProcess::NotRunning) {
		process.terminate();
		if (!process.waitForFinished(10000)) process.kill();
	}
	return status;
}
