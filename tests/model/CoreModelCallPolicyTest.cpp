// The incoming-call policy of the driver: automatic answering, the incoming-call notification,
// the configured command, the presence of the accounts and the tones after the last call.
#include "BusTestSupport.h"
#include "model/core/ModelHost.h"

#include "core/account/AccountList.h"
#include "core/call/CallGui.h"
#include "core/call/CallList.h"
#include "model/core/CoreModel.h"
#include "model/setting/SettingsModel.h"

#include "WaitLimit.h"
#include <QQuickWindow>
#include <QScopeGuard>

using namespace orvelle::test;
using namespace Qt::StringLiterals;

namespace {
// Records the presence requests an account mirror receives.
class PresenceRecorder : public QObject {
public:
	explicit PresenceRecorder(AccountCore *account) {
		connect(account, &AccountCore::lSetPresence, this,
		        [this](KestrovaEnums::Presence presence, bool userInitiated, bool resetToAuto) {
			        requests << QString("%1 %2 %3").arg(int(presence)).arg(userInitiated).arg(resetToAuto);
		        });
	}
	QStringList requests;
};
} // namespace

class CoreModelCallPolicyTest : public QObject {
	Q_OBJECT
	std::unique_ptr<DriverFixture> mFixture;
	SignalRecorder::Owned mBus;
	std::unique_ptr<NotifierStandIn> mNotifier;

	DriverFixture &fixture() {
		return *mFixture;
	}
	std::shared_ptr<kestrova::Call> callFrom(const std::string &peer, const kestrova::sim::CallOptions &options = {}) {
		std::shared_ptr<kestrova::Call> call;
		const auto core = fixture().core();
		runInCoreThread([&] { call = kestrova::sim::peer(peer)->call(core, "sip:ann@example.org", options); });
		fixture().pump();
		return call;
	}
	void writeUi(const std::string &key, const std::string &value) {
		const auto config = fixture().config();
		runInCoreThread([&] { config->setString("ui", key, value); });
	}
	// A script that writes the count of its further arguments, then each, one per line, into the
	// file its first argument names (run by a shell, or as a program of its own).
	QString argumentsScript() {
		const QString path = fixture().path("args.sh");
		QFile script(path);
		if (!script.open(QIODevice::WriteOnly)) return {};
		script.write("#!/bin/sh\nout=\"$1\"; shift\nprintf '%s\\n' \"$#\" \"$@\" > \"$out.part\" && mv \"$out.part\" "
		             "\"$out\"\n");
		return path;
	}
	static QStringList readLines(const QString &path) {
		QFile file(path);
		if (!file.open(QIODevice::ReadOnly)) return {};
		QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
		if (lines.last().isEmpty()) lines.removeLast();
		return lines;
	}

private slots:
	void init() {
		mFixture = std::make_unique<DriverFixture>();
		fixture().start();
		kestrova::sim::setRegistrar("example.org", {});
		mBus = SignalRecorder::inThreadOf(CoreModel::getInstance().get()); // the pump emits in the core thread
		mNotifier = std::make_unique<NotifierStandIn>(mBus.get());
		addAccount(fixture(), "sip:ann@example.org", true);
		mBus->take();
	}
	void cleanup() {
		App::getInstance()->setCallList(nullptr);
		App::getInstance()->setAccountList(nullptr);
		App::getInstance()->setCallsWindow(nullptr);
		mNotifier.reset();
		mBus.reset();
		mFixture.reset();
	}

	void autoAnswer_data() {
		QTest::addColumn<bool>("autoAnswer");
		QTest::addColumn<bool>("notificationsAllowed");
		QTest::addColumn<bool>("otherCall");
		QTest::addColumn<bool>("dnd");
		QTest::addColumn<bool>("accepted");
		QTest::newRow("off") << false << true << false << false << false;
		QTest::newRow("on, one call") << true << true << false << false << true;
		QTest::newRow("on, notifications off") << true << false << false << false << false;
		QTest::newRow("on, another call") << true << true << true << false << false;
		QTest::newRow("on, do not disturb") << true << true << false << true << false;
		QTest::newRow("off, another call") << false << true << true << false << false;
	}
	void autoAnswer() {
		QFETCH(bool, autoAnswer);
		QFETCH(bool, notificationsAllowed);
		QFETCH(bool, otherCall);
		QFETCH(bool, dnd);
		QFETCH(bool, accepted);
		const auto config = fixture().config();
		runInCoreThread([&] {
			config->setInt("ui", "auto_answer", autoAnswer ? 1 : 0);
			config->setBool("ui_sip:ann@example.org", "notifications_allowed", notificationsAllowed);
			if (dnd) SettingsModel::getInstance()->enableDnd(true);
		});
		if (otherCall) callFrom("sip:carol@remote.org");
		mBus->take();
		const int notificationsBefore = int(mNotifier->get()->calls().size());
		const auto call = callFrom("sip:bob@remote.org");
		QCOMPARE(call->getState() == kestrova::Call::State::StreamsRunning, accepted);
		// Answered by itself: no notification; otherwise the notifier applies its own rules.
		QCOMPARE(int(mNotifier->get()->calls().size()) - notificationsBefore, accepted ? 0 : 1);
		if (accepted) {
			QVERIFY(!call->getCurrentParams()->cameraEnabled()); // without video
			QCOMPARE(call->getCurrentParams()->getVideoDirection(), kestrova::MediaDirection::RecvOnly);
			// Numbered after a call of the same second.
			const QString recordFile = QString::fromStdString(call->getCurrentParams()->getRecordFile());
			QVERIFY2(QRegularExpression(R"(_ann_( \(\d+\))?\.mkv$)").match(recordFile).hasMatch(),
			         qPrintable(recordFile));
		} else {
			const auto rules = mNotifier->get()->calls().last();
			QVERIFY(rules.account);
			QCOMPARE(rules.account->notificationsAllowed, notificationsAllowed);
			QCOMPARE(rules.remoteAddress, "sip:bob@remote.org");
		}
	}

	void autoAnsweredCallOpensTheCallsWindow() {
		runInCoreThread([this] { fixture().config()->setInt("ui", "auto_answer", 1); });
		auto calls = QSharedPointer<CallList>::create();
		App::getInstance()->setCallList(calls);
		QQuickWindow window;
		App::getInstance()->setCallsWindow(&window);
		// The call list learns of new calls from the bus, in the UI thread, as the call subsystem does.
		auto mirror = QSharedPointer<CallCore>::create();
		connect(
		    CoreModel::getInstance().get(), &CoreModel::callCreated, calls.get(),
		    [calls, mirror](const std::shared_ptr<kestrova::Call> &call) {
			    const QString callId = QString::fromStdString(call->getCallLog()->getCallId());
			    ThreadHandoff::post(calls.get(), [calls, mirror, callId] {
				    mirror->setCallId(callId);
				    calls->setCalls({mirror});
			    });
		    },
		    Qt::DirectConnection);
		const auto call = callFrom("sip:bob@remote.org");
		QCOMPARE(call->getState(), kestrova::Call::State::StreamsRunning);
		QTRY_VERIFY_WITH_TIMEOUT(window.property("call").value<CallGui *>(), waitLimit(5000));
		QCOMPARE(window.property("call").value<CallGui *>()->getCore(), mirror);
		QVERIFY(window.isVisible());
		// The view's object belongs to the QML engine; this window is plain C++, so nothing collects it.
		delete window.property("call").value<CallGui *>();
	}

	void autoAnsweredCallMissingFromTheList() {
		App::getInstance()->setCallList(QSharedPointer<CallList>::create());
		MessageCapture capture;
		ModelHost::get()->openAutoAnsweredCallView("call-x"); // tried twice
		QTRY_COMPARE_WITH_TIMEOUT(
		    capture.count(QtWarningMsg,
		                  "[App]: Auto answered call call-x not found in call list, no call view displayed"),
		    1, waitLimit(5000));
	}

	void everyAccountPublishesBusyWhileACallRuns() {
		auto accounts = QSharedPointer<AccountList>::create();
		auto first = QSharedPointer<AccountCore>::create();
		auto second = QSharedPointer<AccountCore>::create();
		accounts->add(QList<QSharedPointer<AccountCore>>{first, second});
		App::getInstance()->setAccountList(accounts);
		PresenceRecorder firstRequests(first.get()), secondRequests(second.get());
		auto bob = kestrova::sim::peer("sip:bob@remote.org");
		const auto call = callFrom("sip:bob@remote.org");
		runInCoreThread([&] { call->accept(); });
		fixture().pump();
		runInCoreThread([&] { bob->hangUp(call); });
		fixture().pump();
		// Ringing, connected, streams running, then end and release with no call left.
		const QString busy = QString("%1 0 0").arg(int(KestrovaEnums::Presence::Busy));
		const QString online = QString("%1 0 0").arg(int(KestrovaEnums::Presence::Online));
		const QStringList expected{busy, busy, busy, online, online};
		QTRY_COMPARE_WITH_TIMEOUT(firstRequests.requests, expected, waitLimit(5000));
		QCOMPARE(secondRequests.requests, expected);
	}

	void tonesGoOffAfterTheLastCallUnderDoNotDisturb_data() {
		QTest::addColumn<bool>("dnd");
		QTest::newRow("do not disturb") << true;
		QTest::newRow("available") << false;
	}
	void tonesGoOffAfterTheLastCallUnderDoNotDisturb() {
		QFETCH(bool, dnd);
		const auto core = fixture().core();
		runInCoreThread([&] {
			if (dnd) SettingsModel::getInstance()->enableDnd(true);
			core->enableCallToneIndications(true); // as placing a call does
		});
		auto bob = kestrova::sim::peer("sip:bob@remote.org");
		auto carol = kestrova::sim::peer("sip:carol@remote.org");
		const auto first = callFrom("sip:bob@remote.org");
		const auto second = callFrom("sip:carol@remote.org");
		runInCoreThread([&] { bob->hangUp(first); });
		fixture().pump();
		QVERIFY(core->callToneIndicationsEnabled()); // a call remains
		runInCoreThread([&] { carol->hangUp(second); });
		fixture().pump();
		QCOMPARE(core->callToneIndicationsEnabled(), !dnd);
	}

	// Regression: the caller's names went into a shell command line; they must stay arguments, and
	// reach them as text alone: what the names of people hold, in any script, and nothing a program
	// reads as its syntax.
	void configuredCommandTakesNamesAsWholeArguments_data() {
		QTest::addColumn<QString>("peer");
		QTest::addColumn<bool>("meeting");
		QTest::addColumn<QStringList>("arguments");
		const QString hostile = "Eve $(touch pwned1) `touch pwned2`; touch pwned3 \"q\" 'r' | x & $2";
		QTest::newRow("plain") << "\"Bob Lee\" <sip:bob@remote.org>" << false << QStringList{"bob", "Bob Lee"};
		QTest::newRow("hostile display name")
		    << QString("\"%1\" <sip:eve@remote.org>").arg(QString(hostile).replace('"', "\\\"")) << false
		    << QStringList{"eve", u"Eve touch pwned1 ʼtouch pwned2ʼ touch pwned3 ˮqˮ ʼrʼ x 2"_s};
		QTest::newRow("placeholder in the user name") << "sip:a$2b@remote.org" << false << QStringList{"a 2b", ""};
		QTest::newRow("an escaped user name")
		    << "sip:%3Btouch%20x%0A-rf@remote.org" << false << QStringList{"touch x rf", ""};
		QTest::newRow("meeting subject") << "\"Bob\" <sip:bob@remote.org>" << true << QStringList{"bob", "Weekly sync"};
		QTest::newRow("an apostrophe") << u"\"Seán O'Brien\" <sip:sean@remote.org>"_s << false
		                               << QStringList{"sean", u"Seán OʼBrien"_s};
		QTest::newRow("Arabic") << u"\"عمر حداد\" <sip:omar@remote.org>"_s << false
		                        << QStringList{"omar", u"عمر حداد"_s};
		QTest::newRow("Hindi") << u"\"अनुराग शर्मा\" <sip:anurag@remote.org>"_s << false
		                       << QStringList{"anurag", u"अनुराग शर्मा"_s};
		QTest::newRow("Chinese") << u"\"王小明\" <sip:wang@remote.org>"_s << false << QStringList{"wang", u"王小明"_s};
		QTest::newRow("Korean") << u"\"김민준\" <sip:minjun@remote.org>"_s << false
		                        << QStringList{"minjun", u"김민준"_s};
		QTest::newRow("a number") << "sip:+1%20555%200100@remote.org" << false << QStringList{"+1 555 0100", ""};
	}
	void configuredCommandTakesNamesAsWholeArguments() {
		QFETCH(QString, peer);
		QFETCH(bool, meeting);
		QFETCH(QStringList, arguments);
		const QString script = argumentsScript();
		const QString output = fixture().path("out.txt");
		writeUi("command_line", QString("/bin/sh \"%1\" \"%2\" $1 \"$2\"").arg(script, output).toStdString());
		kestrova::sim::CallOptions options;
		if (meeting) options.meeting = kestrova::sim::addMeeting("sip:conf@example.org", "Weekly sync");
		callFrom(peer.toStdString(), options);
		QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(output), waitLimit(5000));
		QCOMPARE(readLines(output), QStringList{QString::number(arguments.size())} + arguments);
		QDir work(QDir::currentPath());
		for (const char *name : {"pwned1", "pwned2", "pwned3"})
			QVERIFY2(!work.exists(name) && !QFile::exists(fixture().path(name)), name);
	}

	// Regression: with `sh -c "echo $2 >/dev/null"` a caller named "x; touch …/PWNED" made the file:
	// the shell's script held the name as its text. It now follows the script as a parameter.
	void configuredShellScriptTakesNamesAsParameters_data() {
		QTest::addColumn<QString>("command"); // %S: the arguments script, %O: its output file
		QTest::addColumn<QString>("name");    // %P: the file the name would make
		QTest::addColumn<QString>("text");
		const QStringList commands{
		    "sh -c \"echo $2 '$2' >/dev/null; /bin/sh '%S' '%O' $1 $2\"",
		    "/usr/bin/env -i PATH=/usr/bin:/bin bash -c \"echo $2 '$2' >/dev/null; /bin/sh '%S' '%O' $1 $2\"",
		    "env -u HOME nice -n 5 /bin/bash --norc -ec \"echo $2 '$2' >/dev/null; /bin/sh '%S' '%O' $1 $2\"",
		};
		// Each with the text left of it, %Q the file's path as words (a slash is none of a name's).
		const QList<std::pair<QString, QString>> names{{"x; touch %P", "x touch %Q"},
		                                               {"$(touch %P)", "touch %Q"},
		                                               {"`touch %P`", u"ʼtouch %Qʼ"_s},
		                                               {"'; touch %P; '", u"ʼ touch %Q ʼ"_s},
		                                               {"x | touch %P & y", "x touch %Q y"}};
		for (const QString &command : commands)
			for (const auto &[name, text] : names)
				QTest::addRow("%s, %s", qPrintable(command.section(' ', 0, 0)), qPrintable(name))
				    << command << name << text;
	}
	void configuredShellScriptTakesNamesAsParameters() {
		QFETCH(QString, command);
		QFETCH(QString, name);
		QFETCH(QString, text);
		const QString script = argumentsScript();
		const QString output = fixture().path("out.txt");
		const QString made = fixture().path("PWNED");
		name.replace("%P", made);
		text.replace("%Q", QString(made).replace('/', ' ').trimmed());
		writeUi("command_line", QString(command).replace("%S", script).replace("%O", output).toStdString());
		callFrom(QString("\"%1\" <sip:eve@remote.org>").arg(QString(name).replace('"', "\\\"")).toStdString());
		// The script writes the names last: a name run as script would have made its file by then.
		QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(output), waitLimit(5000));
		QCOMPARE(readLines(output), (QStringList{"2", "eve", text}));
		QVERIFY(!QFile::exists(made));
	}

	// Regression: a caller's names chose the program ("$1 incoming") or became its options ("-o<file>"
	// made sort write a file of the caller's choosing). A line that lets them choose the program runs
	// nothing and says why; a name reaches the program as an operand, never with a leading dash.
	void configuredCommandNeverTakesACallerAsProgramOrOption_data() {
		QTest::addColumn<QString>("command");       // %S: the arguments script, %O: its output file
		QTest::addColumn<QString>("peer");          // %T: a file the caller would have written
		QTest::addColumn<QString>("refusal");       // empty: the command runs
		QTest::addColumn<QStringList>("arguments"); // what the script records; empty: nothing to record
		QTest::newRow("sort writing the caller's file") << "/usr/bin/sort $2"
		                                                << "\"-o%T\" <sip:eve@remote.org>"
		                                                << "" << QStringList();
		QTest::newRow("options to a script") << "/bin/sh \"%S\" \"%O\" $1 $2"
		                                     << "\"--exec=/bin/sh -x\" <sip:--output=x@remote.org>"
		                                     << "" << QStringList{"output x", "exec bin sh x"};
		QTest::newRow("the caller's program") << "$1 \"%O\" incoming"
		                                      << "sip:%S@remote.org"
		                                      << "its program word holds a placeholder" << QStringList();
		QTest::newRow("dashes within the template's arguments") << "/bin/sh \"%S\" \"%O\" --from=$1 \"x$2\""
		                                                        << "\"--exec=/bin/sh\" <sip:--output=x@remote.org>"
		                                                        << "" << QStringList{"--from=output x", "xexec bin sh"};
	}
	void configuredCommandNeverTakesACallerAsProgramOrOption() {
		QFETCH(QString, command);
		QFETCH(QString, peer);
		QFETCH(QString, refusal);
		QFETCH(QStringList, arguments);
		const QString script = argumentsScript();
		QVERIFY(QFile(script).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
		const QString output = fixture().path("out.txt");
		const QString target = fixture().path("chosen.txt");
		writeUi("command_line", QString(command).replace("%S", script).replace("%O", output).toStdString());
		MessageCapture capture;
		callFrom(QString(peer).replace("%T", target).replace("%S", script).toStdString());
		if (!arguments.isEmpty()) {
			QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(output), waitLimit(5000));
			QCOMPARE(readLines(output), QStringList{QString::number(arguments.size())} + arguments);
			QCOMPARE(capture.count(QtWarningMsg, "Incoming call command not run"), 0);
			return;
		}
		QCOMPARE(capture.count(QtWarningMsg, "Incoming call command not run for this call: " + refusal),
		         refusal.isEmpty() ? 0 : 1);
		// A later command that does run: one started before it would have run by then.
		const QString sentinel = fixture().path("sentinel");
		writeUi("command_line", QString("touch \"%1\"").arg(sentinel).toStdString());
		callFrom("sip:carol@remote.org");
		QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(sentinel), waitLimit(5000));
		QVERIFY(!QFile::exists(output));
		QVERIFY(!QFile::exists(target));
	}

	// The notification a user names shows the caller as people write names, the apostrophe in a
	// letter of its look.
	void configuredNotificationShowsTheCallersName_data() {
		QTest::addColumn<QString>("peer");
		QTest::addColumn<QString>("shown");
		QTest::newRow("a name") << "\"Omar Haddad\" <sip:omar@remote.org>"
		                        << "Call from Omar Haddad";
		QTest::newRow("an apostrophe") << u"\"Seán O'Brien\" <sip:sean@remote.org>"_s << u"Call from Seán OʼBrien"_s;
		QTest::newRow("tmux's format") << "\"Omar #(touch x)\" <sip:omar@remote.org>"
		                               << "Call from Omar touch x";
	}
	void configuredNotificationShowsTheCallersName() {
		QFETCH(QString, peer);
		QFETCH(QString, shown);
		// A notify-send of the test's own, first on the path, records what it is given.
		const QString bin = fixture().path("bin");
		QVERIFY(QDir().mkpath(bin));
		const QString output = fixture().path("shown.txt");
		QFile program(bin + "/notify-send");
		QVERIFY(program.open(QIODevice::WriteOnly));
		program.write(QString("#!/bin/sh\nexec /bin/sh '%1' '%2' \"$@\"\n").arg(argumentsScript(), output).toUtf8());
		program.close();
		QVERIFY(program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
		const QByteArray path = qgetenv("PATH");
		const auto restore = qScopeGuard([&path] { qputenv("PATH", path); });
		qputenv("PATH", bin.toUtf8() + ":" + path);
		writeUi("command_line", "notify-send \"Call from $2\"");
		callFrom(peer.toStdString());
		QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(output), waitLimit(5000));
		QCOMPARE(readLines(output), (QStringList{"1", shown}));
	}

	void configuredCommandCanBeOff_data() {
		QTest::addColumn<QString>("command");
		QTest::addColumn<bool>("disabled");
		QTest::addColumn<bool>("runs");
		QTest::newRow("set") << "touch" << false << true;
		QTest::newRow("disabled") << "touch" << true << false;
		QTest::newRow("empty") << "" << false << false;
	}
	void configuredCommandCanBeOff() {
		QFETCH(QString, command);
		QFETCH(bool, disabled);
		QFETCH(bool, runs);
		const QString marker = fixture().path("ran");
		// A template without "$1" or "$2" runs as it stands.
		writeUi("command_line", command.isEmpty() ? "" : QString("%1 \"%2\"").arg(command, marker).toStdString());
		writeUi("disable_command_line", disabled ? "1" : "0");
		callFrom("sip:bob@remote.org");
		if (runs) {
			QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), waitLimit(5000));
			return;
		}
		// A later command that does run: one started before it would have run by then.
		const QString sentinel = fixture().path("sentinel");
		writeUi("command_line", QString("touch \"%1\"").arg(sentinel).toStdString());
		writeUi("disable_command_line", "0");
		callFrom("sip:carol@remote.org");
		QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(sentinel), waitLimit(5000));
		QVERIFY(!QFile::exists(marker));
	}

	void withoutANotifierTheCommandAndPresenceStillRun() {
		mNotifier.reset();
		const QString marker = fixture().path("ran");
		writeUi("command_line", QString("touch \"%1\"").arg(marker).toStdString());
		MessageCapture capture;
		callFrom("sip:bob@remote.org");
		QCOMPARE(capture.count(QtWarningMsg, "App notifier is null ! Cannot display call notification"), 1);
		QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), waitLimit(5000));
		QCOMPARE(mBus->take().last(), "callStateChanged");
	}
};

ORVELLE_TEST(CoreModelCallPolicyTest)
#include "CoreModelCallPolicyTest.moc"
