// The command interpreter over the running driver: the call commands against the core's real
// calls, commands that wait for the core, and provisioning asked for on the command line.
#include "BusTestSupport.h"
#include "ToastWindow.h"

#include "model/cli/CliModel.h"
#include "model/cli/DriverCliAccess.h"
#include "model/tool/ToolModel.h"

#include "WaitLimit.h"
#include <atomic>

using namespace orvelle::test;

namespace {
// The lambda captures the command by reference, so this relies on runInCoreThread returning only
// once the interpreter has run it.
void execute(const QString &command) {
	runInCoreThread([&] { CliModel::getInstance()->executeCommand(command); });
}

// Fetches the pointer in the core thread; tests compare it to see whether the interpreter still
// holds the same access object.
std::shared_ptr<CliCoreAccess> interpreterAccess() {
	return inCore<std::shared_ptr<CliCoreAccess>>([] { return CliModel::getInstance()->getCoreAccess(); });
}

// What became of a call: "ringing", "answered", "ended" or "declined"; "-" for none.
QString outcome(const std::shared_ptr<kestrova::Call> &call) {
	// A null call is a valid input: rows without Bob's call expect "-".
	if (!call) return "-";
	switch (call->getState()) {
	case kestrova::Call::State::IncomingReceived:
		return "ringing";
	case kestrova::Call::State::Connected:
	case kestrova::Call::State::StreamsRunning:
		return "answered";
	case kestrova::Call::State::End:
	// The three final states are read alike, since a call may have moved from End to Released
	// before the test looks. The reason alone tells a declined call from one that ended otherwise.
	case kestrova::Call::State::Error:
	case kestrova::Call::State::Released:
		return call->getReason() == kestrova::Reason::Declined ? "declined" : "ended";
	default:
		// Any other state comes back as its number, so a failed comparison shows which state the
		// call was in.
		return QString::number(int(call->getState()));
	}
}

// Counts the calls the core creates, from any thread.
class CreatedCalls : public QObject {
public:
	// The direct connection runs the lambda in the thread that emits callCreated, so the count is
	// right as soon as the signal returns, with no event loop turned. It connects to the CoreModel
	// instance of that moment, which must therefore exist already.
	CreatedCalls() {
		connect(
		    CoreModel::getInstance().get(), &CoreModel::callCreated, this, [this] { ++mCount; }, Qt::DirectConnection);
	}
	int count() const {
		return mCount;
	}

private:
	// Atomic because it is raised in the emitting thread and read in the test's.
	std::atomic<int> mCount{0};
};
} // namespace

// Each test, and each data row, gets its own DriverFixture from init(). Starting it is left to the
// test, since commandBeforeTheDriverStarted() has work to do before the start.
class CliModelCoreTest : public QObject {
	Q_OBJECT
	std::unique_ptr<DriverFixture> mFixture;

	// Valid only between init() and cleanup(); outside them the pointer is null.
	DriverFixture &fixture() {
		return *mFixture;
	}

private slots:
	void init() {
		mFixture = std::make_unique<DriverFixture>();
		kestrova::sim::setRegistrar("example.org", {});
	}
	void cleanup() {
		mFixture.reset();
	}

	void theDriverGivesTheInterpreterItsAccess() {
		fixture().start();
		const auto access = interpreterAccess();
		// The cast gives null for an access of another class, and the check on the next line stops
		// the test before the pointer is used.
		const auto driverAccess = std::dynamic_pointer_cast<DriverCliAccess>(access);
		QVERIFY(driverAccess);
		QCOMPARE(driverAccess->getDriver(), CoreModel::getInstance().get());
		QVERIFY(access->isCoreOn());
		// A restart of the core keeps it.
		fixture().restart();
		// Compares pointers: an equal but newly made access would fail here.
		QCOMPARE(interpreterAccess(), access);
	}

	// Bob's outgoing call is answered (the current call); Carol's incoming call rings.
	void callCommands_data() {
		// The columns bob and carol hold the outcome() expected after the command. The warning is
		// the text after the "[CliModel]: " prefix; an empty one means that no call was reported
		// missing.
		QTest::addColumn<QString>("command");
		QTest::addColumn<bool>("withBob");
		QTest::addColumn<QString>("bob");
		QTest::addColumn<QString>("carol");
		QTest::addColumn<QString>("warning");
		const QString carol = "sip-address=sip:carol@remote.org";
		const QString dave = "sip-address=sip:dave@remote.org";
		QTest::newRow("bye: the current call") << "bye" << true << "ended"
		                                       << "ringing"
		                                       << "";
		QTest::newRow("bye *: every call") << "bye sip-address=*" << true << "ended"
		                                   << "ended"
		                                   << "";
		// An address reaches past the current call: Carol's ends, Bob's stays answered.
		QTest::newRow("bye an address") << "bye " + carol << true << "answered"
		                                << "ended"
		                                << "";
		QTest::newRow("bye a short address") << "bye sip-address=carol@remote.org" << true << "answered"
		                                     << "ended"
		                                     << "";
		QTest::newRow("bye, no such call") << "bye " + dave << true << "answered"
		                                   << "ringing"
		                                   << "Cannot find a call to bye.";
		// Carol's ringing call does not count as the current one, so without Bob there is nothing
		// to end.
		QTest::newRow("bye, no current call") << "bye" << false << "-"
		                                      << "ringing"
		                                      << "Cannot find a call to bye.";
		// Bob's call is answered already, so nothing changes. The row shows that Carol's call is
		// not answered in its place and that no warning appears.
		QTest::newRow("accept: the current call") << "accept" << true << "answered"
		                                          << "ringing"
		                                          << "";
		// Unlike bye, accept does not take "*" as every call: Carol's keeps ringing.
		QTest::newRow("accept *: the current call") << "accept sip-address=*" << true << "answered"
		                                            << "ringing"
		                                            << "";
		QTest::newRow("accept an address") << "accept " + carol << true << "answered"
		                                   << "answered"
		                                   << "";
		QTest::newRow("accept, no such call") << "accept " + dave << true << "answered"
		                                      << "ringing"
		                                      << "Cannot find a call to accept.";
		QTest::newRow("accept, no current call") << "accept" << false << "-"
		                                         << "ringing"
		                                         << "Cannot find a call to accept.";
		// Declining a call already answered leaves it as it is. There is still no warning, because
		// a call was found.
		QTest::newRow("decline: the current call") << "decline" << true << "answered"
		                                           << "ringing"
		                                           << "";
		QTest::newRow("decline an address") << "decline " + carol << true << "answered"
		                                    << "declined"
		                                    << "";
		QTest::newRow("decline, no such call") << "decline " + dave << true << "answered"
		                                       << "ringing"
		                                       << "Cannot find a call to decline.";
		QTest::newRow("decline, no current call") << "decline" << false << "-"
		                                          << "ringing"
		                                          << "Cannot find a call to decline.";
	}
	void callCommands() {
		QFETCH(QString, command);
		QFETCH(bool, withBob);
		QFETCH(QString, bob);
		QFETCH(QString, carol);
		QFETCH(QString, warning);
		fixture().start();
		addAccount(fixture(), "sip:ann@example.org", true);
		const auto core = fixture().core();
		std::shared_ptr<kestrova::Call> bobCall, carolCall;
		runInCoreThread([&] {
			// Bob's answer is set before the call is placed, so that it is accepted when it
			// reaches him. Without Bob the pointer stays null and outcome() gives "-".
			if (withBob) {
				kestrova::sim::peer("sip:bob@remote.org")->setAnswer(kestrova::sim::Peer::Answer::Accept);
				ToolModel::createCall("sip:bob@remote.org");
				bobCall = core->getCallByRemoteAddress2(kestrova::Address::parse("sip:bob@remote.org"));
			}
			// Carol calls second, while Bob's call is there; the rows count on Bob's being the
			// current one.
			carolCall = kestrova::sim::peer("sip:carol@remote.org")->call(core, "sip:ann@example.org");
		});
		fixture().pump();
		// Checks the starting point, so that a difference found further down comes from the
		// command and not from the setup.
		QCOMPARE(outcome(bobCall), withBob ? "answered" : "-");
		QCOMPARE(outcome(carolCall), "ringing");

		// Made after the setup, so that the counts below cover the command alone.
		MessageCapture capture;
		execute(command);
		fixture().pump();
		QCOMPARE(outcome(bobCall), bob);
		QCOMPARE(outcome(carolCall), carol);
		// With no warning expected, the shared beginning of the text is searched for, which covers
		// bye, accept and decline at once. Otherwise the full line must appear exactly once.
		if (warning.isEmpty())
			QCOMPARE(capture.count(QtWarningMsg, "Cannot find a call"), 0);
		else
			QCOMPARE(capture.count(QtWarningMsg, "[CliModel]: " + warning), 1);
	}

	void callCommandPlacesTheCall() {
		fixture().start();
		addAccount(fixture(), "sip:ann@example.org", true);
		execute("call sip-address=bob@remote.org");
		const auto calls = fixture().core()->getCalls();
		// The size check returns from the test on a mismatch, so front() is never called on an
		// empty list.
		QCOMPARE(calls.size(), size_t(1));
		QCOMPARE(calls.front()->getRemoteAddress()->asStringUriOnly(), std::string("sip:bob@remote.org"));
	}

	// A link or a command whose user part carries a password calls the user at the host, through
	// the real core, and the password goes nowhere. Regressions ("call command"): the command's
	// address was called with its password; the command was logged whole.
	void passwordPartIsCalledWithout_data() {
		QTest::addColumn<QString>("command");
		// The address expected to be called, without the password; empty when nothing may be
		// called.
		QTest::addColumn<QString>("callee");
		const QString alice = "sip:alice@remote.org";
		QTest::newRow("sip link") << "sip:alice:secret@remote.org" << alice;
		QTest::newRow("own scheme") << "sip-orvelle:alice:secret@remote.org?orvelle-action=call" << alice;
		QTest::newRow("call command") << "call sip-address=alice:secret@remote.org" << alice;
		QTest::newRow("call command, address with a scheme") << "call sip-address=sip:alice:secret@remote.org" << alice;
		// The escaped slash leaves the address readable, so this row expects a call where the raw
		// slash below expects none.
		QTest::newRow("call command, escaped \"/\" in the password")
		    << "call sip-address=alice:secret%2Fx@remote.org" << alice;
		// A password holding a raw "/", "#" or "?" makes no address for the parser: nothing is
		// called, and the text reaches no log line. Regression: cut as text, these were called.
		QTest::newRow("call command, \"/\" in the password") << "call sip-address=alice:secret/x@remote.org"
		                                                     << "";
		QTest::newRow("sip link, \"#\" in the password") << "sip:alice:secret#x@remote.org"
		                                                 << "";
		QTest::newRow("own scheme, \"?\" in the password")
		    << "sip-orvelle:alice:secret?x@remote.org?orvelle-action=call"
		    << "";
		// Regression: this link was dropped.
		QTest::newRow("wide range of valid characters")
		    << "sip:1_unusual.URI~(to-be!sure)&isn't+it$/crazy?,/;;*:&it+has=1,weird!*pas$wo~d_too.(doesn't-it)"
		       "@remote.org"
		    << "sip:1_unusual.URI~(to-be!sure)&isn't+it$/crazy?,/;;*@remote.org";
	}
	void passwordPartIsCalledWithout() {
		QFETCH(QString, command);
		QFETCH(QString, callee);
		fixture().start();
		addAccount(fixture(), "sip:ann@example.org", true);
		MessageCapture capture;
		execute(command);
		// Takes the addresses with asString() rather than asStringUriOnly(), so that the
		// comparison covers all of the address text. The list is built in the core thread, where
		// the calls live.
		const QStringList called = inCore<QStringList>([&] {
			QStringList remotes;
			for (const auto &call : fixture().core()->getCalls())
				remotes << QString::fromStdString(call->getRemoteAddress()->asString());
			return remotes;
		});
		// An empty callee stands for an empty list; otherwise there must be exactly one call, to
		// that address.
		QCOMPARE(called, callee.isEmpty() ? QStringList() : QStringList{callee});
		// With nothing captured, the loop below would pass without having checked a line.
		QVERIFY(!capture.all().isEmpty());
		// "secret" is in the password of the short rows, "weird" in that of the row with the wide
		// range of characters. The user part may be logged.
		for (const QString &line : capture.all())
			QVERIFY2(!line.contains("secret") && !line.contains("weird"), qPrintable(line));
	}

	// A call command whose address the parser refuses says so, without repeating the text.
	void refusedCallCommandShowsAnErrorPopup() {
		fixture().start();
		addAccount(fixture(), "sip:ann@example.org", true);
		// Made before the command, so that it is there when the popup comes. The popup may arrive
		// later through the event loop, hence the timed comparison.
		ToastWindow window;
		execute("call sip-address=alice:secret/x@remote.org");
		QTRY_COMPARE_WITH_TIMEOUT(window.toasts(),
		                          QStringList{"Error|The calling address is not an interpretable SIP address.|false"},
		                          waitLimit(5000));
		QVERIFY(fixture().core()->getCalls().empty());
	}

	// Takes one command through core off, Startup, On and a second On, and counts the calls
	// created along the way.
	void commandWaitsAcrossStatesThatAreNotOnAndRunsOnce() {
		fixture().start();
		addAccount(fixture(), "sip:ann@example.org", true);
		const auto core = fixture().core();
		CreatedCalls created;
		runInCoreThread([&] { core->stop(); });
		fixture().pump();
		execute("call sip-address=sip:bob@remote.org");
		// Startup is reported by hand while the core is stopped: a command released by just any
		// change of state would run here and raise the count.
		runInCoreThread(
		    [&] { CoreModel::getInstance()->onGlobalStateChanged(core, kestrova::GlobalState::Startup, "Starting"); });
		QCOMPARE(created.count(), 0);
		runInCoreThread([&] { core->start(); });
		QTRY_COMPARE_WITH_TIMEOUT(created.count(), 1, waitLimit(5000));
		// Later changes of state do not run it again.
		runInCoreThread([&] {
			// Brings the core to On a second time; a command left in the queue would place a
			// second call.
			core->stop();
			core->start();
		});
		// Lets pending work finish first, or a late second call would be missed by the count.
		fixture().pump();
		QCOMPARE(created.count(), 1);
	}

	// The program's own command line is read before the core has started. Regression: such a
	// command waited for ever on the access that stands for a core that never runs.
	void commandBeforeTheDriverStarted() {
		// No core runs yet to add an account to, so Ann's comes from the configuration file,
		// written before the model is created with its path.
		fixture().writeConfig("[sip]\ndefault_proxy=0\n[proxy_0]\nreg_identity=sip:ann@example.org\n");
		// CreatedCalls connects to the existing instance, so the model has to be created before
		// the counter, and the counter before the command.
		CoreModel::create(fixture().configPath(), App::getKestrovaThread());
		CreatedCalls created;
		execute("call sip-address=sip:bob@remote.org");
		fixture().start();
		// The command runs only once the start has brought the core up, so the count is polled.
		QTRY_COMPARE_WITH_TIMEOUT(created.count(), 1, waitLimit(5000));
		const auto calls = fixture().core()->getCalls();
		QCOMPARE(calls.front()->getRemoteAddress()->asStringUriOnly(), std::string("sip:bob@remote.org"));
	}

	// From a link, only after asking.
	void fetchConfigFromTheCommandLineIsAppliedWithoutAsking() {
		fixture().start();
		// The file is left empty: the test checks the request made for it, not its content.
		QFile file(fixture().path("remote.xml"));
		QVERIFY(file.open(QIODevice::WriteOnly));
		file.close();
		QStringList requests;
		// The slot runs in the emitting thread while the test reads the list in its own, so both
		// sides take this mutex.
		QMutex mutex;
		// Declared after the list and the mutex, so it is destroyed before them and its connection
		// ends while what the lambda captured still exists.
		QObject receiver;
		QObject::connect(
		    CoreModel::getInstance().get(), &CoreModel::requestFetchConfig, &receiver,
		    [&](QString path, bool ask) {
			    QMutexLocker guard(&mutex);
			    requests << path + (ask ? " ask" : "");
		    },
		    Qt::DirectConnection);
		execute("fetch-config=" + file.fileName());
		execute("orvelle-config:prov.example.org/c.xml"); // a link always asks
		QMutexLocker guard(&mutex);
		QCOMPARE(requests, (QStringList{"file://" + file.fileName(), "https://prov.example.org/c.xml ask"}));
	}
};

ORVELLE_TEST(CliModelCoreTest)
#include "CliModelCoreTest.moc"
