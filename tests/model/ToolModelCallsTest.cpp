// Placing calls, conferences and group calls through ToolModel against a started driver, with the
// calls that wait for the default account's registration.
#include "BusTestSupport.h"
#include "ReceivedFileNames.h"
#include "ToastWindow.h"

#include "model/call/DeferredCallQueue.h"
#include "model/tool/ToolModel.h"

#include "WaitLimit.h"
#include <QRegularExpression>
#include <kestrova/conference_params.h>

using namespace orvelle::test;
using Creation = ToolModel::CallCreation;

// QTest::addColumn and QFETCH need a type the meta-type system knows; without this declaration the
// direction column below does not compile.
Q_DECLARE_METATYPE(kestrova::MediaDirection)
Q_DECLARE_METATYPE(kestrova::MediaEncryption)

namespace {
// Runs ToolModel::createCall in the core thread and brings its result back. The lambda takes its
// arguments by reference, which holds because inCore returns only once it has the value. With the
// default null error, a failure is reported in the log alone.
Creation createCall(const QString &address, const QVariantMap &options = {},
                    const QHash<QString, QString> &headers = {},
                    kestrova::MediaEncryption encryption = kestrova::MediaEncryption::None, QString *error = nullptr) {
	return inCore<Creation>([&] { return ToolModel::createCall(address, options, {}, headers, encryption, error); });
}

// Counts the calls held back until they can be placed. The queue belongs to the core thread, so it
// is read there; 0 after a call was placed or dropped shows that nothing stays behind to be placed
// twice.
int waitingCalls() {
	return inCore<int>([] { return CoreModel::getInstance()->getDeferredCalls()->count(); });
}
} // namespace

// Each test, and each row of a data-driven one, gets a driver of its own from init(), so accounts
// and calls never carry over. The usual course is: set how the registrar answers, add an account,
// create a call, then look at the driver's calls and at the waiting queue.
class ToolModelCallsTest : public QObject {
	Q_OBJECT
	std::unique_ptr<DriverFixture> mFixture;

	// Valid only between init() and cleanup(), as it dereferences the pointer they set and reset.
	DriverFixture &fixture() {
		return *mFixture;
	}
	// The call, if there is exactly one; null for none and for two or more, so that a surplus call
	// fails a test instead of an arbitrary one being examined. Tests that dereference the result
	// directly rely on having just one call at that point.
	std::shared_ptr<kestrova::Call> onlyCall() {
		const auto calls =
		    inCore<std::list<std::shared_ptr<kestrova::Call>>>([&] { return fixture().core()->getCalls(); });
		return calls.size() == 1 ? calls.front() : nullptr;
	}

private slots:
	// The registrar accepts unless a test says otherwise. A test that needs a waiting call
	// switches it to NoAnswer before it adds the account, since the registration starts with the
	// account.
	void init() {
		mFixture = std::make_unique<DriverFixture>();
		fixture().start();
		setRegistrar(kestrova::sim::Registrar::Mode::Accept);
	}
	// Runs after a failed check too, where the test function returned early. The clock is put back
	// here for that reason: a test that set the simulated one would otherwise leave it to the
	// tests after it.
	void cleanup() {
		DeferredCallQueue::setClock(nullptr);
		mFixture.reset();
	}

	void optionsMakeTheCallParameters_data() {
		QTest::addColumn<QVariantMap>("options");
		QTest::addColumn<bool>("video"); // video and camera
		QTest::addColumn<kestrova::MediaDirection>("direction");
		QTest::addColumn<bool>("mic");
		const auto recvOnly = kestrova::MediaDirection::RecvOnly;
		const auto sendRecv = kestrova::MediaDirection::SendRecv;
		// Without video the direction is RecvOnly rather than inactive: the camera stays off, but
		// the peer's video can still be taken.
		QTest::newRow("none: audio only, microphone on") << QVariantMap() << false << recvOnly << true;
		QTest::newRow("video") << QVariantMap{{"localVideoEnabled", true}} << true << sendRecv << true;
		// An explicit false gives the same parameters as a missing key.
		QTest::newRow("video off") << QVariantMap{{"localVideoEnabled", false}} << false << recvOnly << true;
		QTest::newRow("microphone off") << QVariantMap{{"microEnabled", false}} << false << recvOnly << false;
		QTest::newRow("both") << QVariantMap{{"localVideoEnabled", true}, {"microEnabled", false}} << true << sendRecv
		                      << false;
		QTest::newRow("other keys ignored") << QVariantMap{{"screenSharing", true}} << false << recvOnly << true;
	}
	void optionsMakeTheCallParameters() {
		QFETCH(QVariantMap, options);
		QFETCH(bool, video);
		QFETCH(kestrova::MediaDirection, direction);
		QFETCH(bool, mic);
		// The account is the default and registers at once, so the call is placed and not
		// deferred.
		const auto ann = addAccount(fixture(), "sip:ann@example.org", true);
		QCOMPARE(createCall("sip:bob@remote.org", options, {{"X-Ticket", "42"}, {"X-Team", "blue"}},
		                    kestrova::MediaEncryption::SRTP),
		         Creation::Placed);
		const auto call = onlyCall();
		QVERIFY(call);
		const auto params = call->getParams();
		QCOMPARE(params->videoEnabled(), video);
		// The options have one key for video, which has to set two parameters: video in the call
		// and the camera.
		QCOMPARE(params->cameraEnabled(), video);
		QCOMPARE(params->getVideoDirection(), direction);
		QCOMPARE(params->micEnabled(), mic);
		QCOMPARE(params->getMediaEncryption(), kestrova::MediaEncryption::SRTP);
		QCOMPARE(params->getCustomHeader("X-Ticket"), std::string("42"));
		QCOMPARE(params->getCustomHeader("X-Team"), std::string("blue"));
		QCOMPARE(params->getAccount(), ann);
	}

	// A call to the address of a known meeting is encrypted with ZRTP whatever was asked for: SRTP
	// is requested here and ZRTP comes out. The second call shows that an ordinary address keeps
	// the requested encryption, even None.
	void meetingAddressForcesZrtp() {
		addAccount(fixture(), "sip:ann@example.org", true);
		kestrova::sim::addMeeting("sip:weekly@conf.example.org", "Weekly");
		QCOMPARE(createCall("sip:weekly@conf.example.org", {}, {}, kestrova::MediaEncryption::SRTP), Creation::Placed);
		QCOMPARE(onlyCall()->getParams()->getMediaEncryption(), kestrova::MediaEncryption::ZRTP);
		// The first call has to be gone before the second is placed: with two of them onlyCall()
		// returns null, which is dereferenced below.
		runInCoreThread([&] { fixture().core()->terminateAllCalls(); });
		QCOMPARE(createCall("sip:bob@remote.org", {}, {}, kestrova::MediaEncryption::None), Creation::Placed);
		QCOMPARE(onlyCall()->getParams()->getMediaEncryption(), kestrova::MediaEncryption::None);
	}

	// A recording started later is written in the captures folder, named after the callee (and
	// numbered after a call with the callee in the same second).
	void recordFileName() {
		addAccount(fixture(), "sip:ann@example.org", true);
		QCOMPARE(createCall("alice"), Creation::Placed);
		const QString file = QString::fromStdString(onlyCall()->getParams()->getRecordFile());
		// The folder is escaped since a path may hold characters that mean something in a pattern.
		// The rest is the date and time, the user name and an underscore, then possibly a number:
		// "…_alice_.mkv" or "…_alice_ (2).mkv".
		const QRegularExpression name(QRegularExpression::escape(Paths::getCapturesDirPath()) +
		                              R"(\d{4}-\d{2}-\d{2}_\d{2}-\d{2}-\d{2}_alice_( \(\d+\))?\.mkv$)");
		QVERIFY2(name.match(file).hasMatch(), qPrintable(file));
	}

	// Two calls with one peer in one second record into two files, numbered as other saves are:
	// both were named alike, and the second recording replaced the first. The number comes
	// before ".mkv", where the recordings list still reads the peer's name.
	void recordFilesOfOnePeerInOneSecond() {
		addAccount(fixture(), "sip:ann@example.org", true);
		QStringList files;
		// Named by the second: two calls across the turn of a second are named apart anyway.
		for (int attempt = 0; attempt < 3 && (files.size() < 2 || files[0].left(19) != files[1].left(19)); ++attempt) {
			// An attempt starts without calls and without names; calls left from the one before
			// would leave more than one new name in the list below.
			runInCoreThread([&] { fixture().core()->terminateAllCalls(); });
			files.clear();
			for (int call = 0; call < 2; ++call) {
				QCOMPARE(createCall("john.doe"), Creation::Placed);
				const auto calls =
				    inCore<std::list<std::shared_ptr<kestrova::Call>>>([&] { return fixture().core()->getCalls(); });
				// Finds the new call's file by elimination: the names of all calls, without the
				// folder, minus those already collected. That is 1 - 0 names in the first round
				// and 2 - 1 in the second. As removeOne takes away a single occurrence, two files
				// named alike still leave one here, and it is the comparison after the loop that
				// fails.
				QStringList all;
				for (const auto &placed : calls)
					all << QString::fromStdString(placed->getParams()->getRecordFile())
					           .mid(Paths::getCapturesDirPath().size());
				for (const QString &file : files)
					all.removeOne(file);
				QCOMPARE(all.size(), 1);
				files << all.first();
			}
		}
		// The first 19 characters are the time: 10 for the date, an underscore, 8 for the hour,
		// minute and second. If all three attempts crossed the turn of a second, the test fails
		// here instead of passing without having compared two names of one second.
		QCOMPARE(files[0].left(19), files[1].left(19));
		QVERIFY2(files[0] != files[1], qPrintable(files[0]));
		for (const QString &file : files)
			QVERIFY2(QRegularExpression(R"(^[0-9_-]{19}_john\.doe_( \(\d+\))?\.mkv$)").match(file).hasMatch(),
			         qPrintable(file));
	}

	// The peer's user name in a recording's file name: 300 CJK characters made a name the file
	// system refuses, and U+202E one that reads backwards.
	void recordFileNameOfAnyPeer_data() {
		// The rows come from a shared list of names; the test reads its "name" column.
		receivedFileNames();
	}
	void recordFileNameOfAnyPeer() {
		QFETCH(QString, name);
		// The user name is set on an address already parsed, so that the name reaches the file
		// name code without having to pass the address parser itself.
		const auto address = kestrova::Address::parse("sip:peer@remote.org");
		QVERIFY(address);
		address->setUsername(name.toStdString());
		const QString path = inCore<QString>([&] { return ToolModel::newRecordFilePath(address); });
		// Checked first because the next line cuts the folder off by its length alone.
		QVERIFY2(path.startsWith(Paths::getCapturesDirPath()), qPrintable(path));
		const QString file = path.mid(Paths::getCapturesDirPath().size());
		verifyReceivedName(file, "mkv");
		QVERIFY2(QRegularExpression(R"(^\d{4}-\d{2}-\d{2}_\d{2}-\d{2}-\d{2}_)").match(file).hasMatch(),
		         qPrintable(file));
	}

	// Do not disturb turns the call tone indications off, and placing a call turns them on again,
	// so that the user hears the progress of a call they make themselves.
	void callToneIndicationsComeBackUnderDoNotDisturb() {
		addAccount(fixture(), "sip:ann@example.org", true);
		const auto core = fixture().core();
		runInCoreThread([] { SettingsModel::getInstance()->enableDnd(true); });
		// Makes sure they were off: otherwise the last check would hold even if the call changed
		// nothing.
		QVERIFY(!core->callToneIndicationsEnabled());
		QCOMPARE(createCall("sip:bob@remote.org"), Creation::Placed);
		QVERIFY(core->callToneIndicationsEnabled());
	}

	// Regression: a link whose user part carries a password (a chat message's, a text area's) was
	// called with it: the password went to the callee's address, the call's log and history,
	// and the log lines.
	void passwordOfALinkIsNeverKept_data() {
		QTest::addColumn<QString>("link");
		QTest::addColumn<bool>("registered");
		QTest::newRow("sip link") << "sip:alice:secret@remote.org" << true;
		QTest::newRow("without scheme") << "alice:secret@remote.org" << true;
		QTest::newRow("sips link with parameters") << "sips:alice:secret@remote.org;transport=tls" << true;
		// Here the link passes through the queue of waiting calls before it is called, so the
		// password must be gone on that path as well.
		QTest::newRow("waiting for the registration") << "sip:alice:secret@remote.org" << false;
	}
	void passwordOfALinkIsNeverKept() {
		QFETCH(QString, link);
		QFETCH(bool, registered);
		// Has to come before the account is added: it then stays unregistered and the call is
		// deferred.
		if (!registered) setRegistrar(kestrova::sim::Registrar::Mode::NoAnswer);
		const auto ann = addAccount(fixture(), "sip:ann@example.org", true);
		// Created before the call, so that it also holds the lines written while the call is
		// placed or waits.
		MessageCapture capture;
		QCOMPARE(createCall(link), registered ? Creation::Placed : Creation::Deferred);
		if (!registered) {
			setRegistrar(kestrova::sim::Registrar::Mode::Accept);
			// Registers again, now with an answer; the pump lets the result reach the queue, which
			// places the call.
			runInCoreThread([&] { ann->refreshRegister(); });
			fixture().pump();
		}
		const auto call = onlyCall();
		QVERIFY(call);
		const QString remote =
		    inCore<QString>([&] { return QString::fromStdString(call->getRemoteAddress()->asString()); });
		// Compares the beginning only, as parameters such as ";transport=tls" may follow the host.
		// A link without a scheme is expected as "sip:".
		QVERIFY2(remote.startsWith(link.startsWith("sips") ? "sips:alice@remote.org" : "sip:alice@remote.org"),
		         qPrintable(remote));
		runInCoreThread([&] { call->terminate(); });
		fixture().pump();
		const QString logged = inCore<QString>([&] {
			QString addresses;
			for (const auto &log : fixture().core()->getCallLogs())
				addresses += QString::fromStdString(log->getRemoteAddress()->asString());
			return addresses;
		});
		// With an empty history the next check would hold without having looked at anything.
		QVERIFY(!logged.isEmpty());
		QVERIFY2(!logged.contains("secret"), qPrintable(logged));
		for (const QString &line : capture.all())
			QVERIFY2(!line.contains("secret"), qPrintable(line));
	}

	// The log names what the parser reads of the text, or its length; the message nothing of it.
	void addressThatDoesNotInterpret_data() {
		QTest::addColumn<QString>("address");
		QTest::addColumn<QString>("logged");
		// Regression: retried without its "sip:", this was called at eve@evil.example.
		QTest::newRow("an address inside sip:<…>") << "sip:<sip:eve@evil.example>"
		                                           << "an address of 26 characters that is no SIP address";
		// Nothing was typed, so the log line ends after its colon instead of giving a length of 0.
		QTest::newRow("empty") << ""
		                       << "";
		QTest::newRow("scheme without user") << "sip:"
		                                     << "an address of 4 characters that is no SIP address";
		// The text cannot be split into its parts with certainty, so the log gives its length
		// only; any piece of it could be a piece of the password.
		QTest::newRow("password holding \"@\"") << "sip:bob:secret@9f#Qz@remote.org"
		                                        << "an address of 31 characters that is no SIP address";
	}
	void addressThatDoesNotInterpret() {
		QFETCH(QString, address);
		QFETCH(QString, logged);
		addAccount(fixture(), "sip:ann@example.org", true);
		MessageCapture capture;
		QString error;
		QCOMPARE(createCall(address, {}, {}, kestrova::MediaEncryption::None, &error), Creation::Failed);
		QCOMPARE(error, "The calling address is not an interpretable SIP address.");
		// Compares the whole list of critical messages: one line for one failed call, and nothing
		// else beside it.
		QCOMPARE(capture.messages(QtCriticalMsg),
		         QStringList{"[ToolModel] The calling address is not an interpretable SIP address: " + logged});
		QCOMPARE(createCall(address), Creation::Failed); // without an error output: the log line only
		QCOMPARE(capture.count(QtCriticalMsg, "not an interpretable SIP address"), 2);
		// Neither placed nor kept for later: a refused address leaves no trace in the driver or
		// the queue.
		QVERIFY(callees(fixture().core()).isEmpty());
		QCOMPARE(waitingCalls(), 0);
	}

	// Regression: an address that can never be called waited for the registration, then failed
	// silently.
	void addressThatDoesNotInterpretIsRefusedBeforeWaiting() {
		// With this account a valid address would be deferred. The result Failed thus shows that
		// the address is examined before the decision to wait.
		setRegistrar(kestrova::sim::Registrar::Mode::NoAnswer);
		addAccount(fixture(), "sip:ann@example.org", true);
		QString error;
		QCOMPARE(createCall("sip:<bob>", {}, {}, kestrova::MediaEncryption::None, &error), Creation::Failed);
		QVERIFY(!error.isEmpty());
		QCOMPARE(waitingCalls(), 0);
	}

	void deferredCallIsPlacedOnceAfterRegistration() {
		setRegistrar(kestrova::sim::Registrar::Mode::NoAnswer);
		const auto ann = addAccount(fixture(), "sip:ann@example.org", true);
		// Confirms that the account is still registering; without this the call would be placed at
		// once and the rest would test nothing.
		QCOMPARE(ann->getState(), kestrova::RegistrationState::Progress);
		MessageCapture capture;
		QString error;
		QCOMPARE(createCall("sip:bob@remote.org", {{"localVideoEnabled", true}}, {{"X-Ticket", "42"}},
		                    kestrova::MediaEncryption::SRTP, &error),
		         Creation::Deferred);
		QVERIFY(error.isEmpty()); // pending, not failed
		// The same callee asked for again (a double click, its short form): still one call.
		QCOMPARE(createCall("sip:bob@remote.org"), Creation::Deferred);
		QCOMPARE(createCall("bob@remote.org"), Creation::Deferred);
		QCOMPARE(waitingCalls(), 1);
		// One line for each of the two repeats, the second of which shows that callees are
		// compared as addresses and not as typed.
		QCOMPARE(capture.count(QtInfoMsg, "already waits for the registration"), 2);
		QVERIFY(callees(fixture().core()).isEmpty());

		// Must precede the refresh, which would otherwise go unanswered again.
		setRegistrar(kestrova::sim::Registrar::Mode::Accept);
		runInCoreThread([&] { ann->refreshRegister(); });
		fixture().pump();
		QCOMPARE(callees(fixture().core()), QStringList{"sip:bob@remote.org"});
		// The parameters are those of the first request. The repeats had no video, header or
		// encryption, and must not have replaced them.
		const auto params = onlyCall()->getParams();
		QVERIFY(params->videoEnabled());
		QCOMPARE(params->getCustomHeader("X-Ticket"), std::string("42"));
		QCOMPARE(params->getMediaEncryption(), kestrova::MediaEncryption::SRTP);
		QCOMPARE(waitingCalls(), 0);

		// Later registration changes place nothing more.
		runInCoreThread([&] { ann->refreshRegister(); });
		fixture().pump();
		QCOMPARE(callees(fixture().core()).size(), 1);
	}

	void deferredCallWaitsForADefaultAccount() {
		// Having no account is treated like having one that is not registered yet: the call waits
		// and does not fail.
		QCOMPARE(createCall("sip:bob@remote.org"), Creation::Deferred); // no account at all
		addAccount(fixture(), "sip:ann@example.org");                   // registered, not the default
		QVERIFY(callees(fixture().core()).isEmpty());
		// The account is registered already, so becoming the default is by itself enough to place
		// the call. It was asked for without any account, so the first usable default may take it.
		runInCoreThread([&] { fixture().core()->setDefaultAccount(fixture().core()->getAccountList().front()); });
		fixture().pump();
		QCOMPARE(callees(fixture().core()), QStringList{"sip:bob@remote.org"});
	}

	// Regression: a call waiting for the user's account left through whichever account became the
	// default meanwhile (a chat of another account opened, an account removed), registered or not
	// the user's choice for it.
	void deferredCallLeavesThroughTheAccountItWasAskedFor() {
		// Two domains answer differently: example.org stays silent, so ann's account keeps
		// registering, while line.example.net accepts. That gives one pending and one registered
		// account at the same time.
		setRegistrar(kestrova::sim::Registrar::Mode::NoAnswer);
		kestrova::sim::Registrar accepting;
		accepting.mode = kestrova::sim::Registrar::Mode::Accept;
		kestrova::sim::setRegistrar("line.example.net", accepting);
		const auto ann = addAccount(fixture(), "sip:ann@example.org", true);
		const auto line = addAccount(fixture(), "sip:ada@line.example.net");
		QCOMPARE(line->getState(), kestrova::RegistrationState::Ok);
		QCOMPARE(createCall("sip:bob@remote.org"), Creation::Deferred);

		// The pump gives the queue its chance to react to the change; without it "nothing was
		// placed" would be checked too early to mean anything.
		const auto makeDefault = [this](const std::shared_ptr<kestrova::Account> &account) {
			runInCoreThread([&] { fixture().core()->setDefaultAccount(account); });
			fixture().pump();
		};
		// Names the account by its identity, or says "no call" unless there is exactly one call
		// with an account, so that a failed comparison is readable.
		const auto placedThrough = [this] {
			const auto call = onlyCall();
			const auto account = call ? call->getParams()->getAccount() : nullptr;
			return account ? uri(account->getParams()->getIdentityAddress()) : QString("no call");
		};
		makeDefault(line);
		// The new default is registered and could carry the call, yet the call was asked for
		// through ann and keeps waiting.
		QVERIFY(callees(fixture().core()).isEmpty());
		QCOMPARE(waitingCalls(), 1);

		// Its own account registered and the default again: placed there.
		setRegistrar(kestrova::sim::Registrar::Mode::Accept);
		runInCoreThread([&] { ann->refreshRegister(); });
		fixture().pump();
		// Registration alone is not enough either: ann's account is registered now, but is not the
		// default.
		QVERIFY(callees(fixture().core()).isEmpty());
		makeDefault(ann);
		QCOMPARE(placedThrough(), QString("sip:ann@example.org"));
		QCOMPARE(waitingCalls(), 0);
	}

	// A call asked for again after the user chose another default leaves through that one.
	void deferredCallAskedForAgainTakesTheNewDefault() {
		setRegistrar(kestrova::sim::Registrar::Mode::NoAnswer);
		kestrova::sim::Registrar accepting;
		accepting.mode = kestrova::sim::Registrar::Mode::Accept;
		kestrova::sim::setRegistrar("line.example.net", accepting);
		addAccount(fixture(), "sip:ann@example.org", true);
		const auto other = addAccount(fixture(), "sip:ann@line.example.net");
		QCOMPARE(createCall("sip:bob@remote.org"), Creation::Deferred);
		runInCoreThread([&] { fixture().core()->setDefaultAccount(other); });
		fixture().pump();
		QVERIFY(callees(fixture().core()).isEmpty());
		// Whether the repeat is placed at once or is deferred again is left open. The check after
		// the pump decides: exactly one call, so the waiting request was not placed beside the
		// repeated one.
		QVERIFY(createCall("sip:bob@remote.org") != Creation::Failed);
		fixture().pump();
		QCOMPARE(callees(fixture().core()), QStringList{"sip:bob@remote.org"});
		const auto account = onlyCall()->getParams()->getAccount();
		// Both accounts have the user name ann, so it is the domain that tells them apart.
		QCOMPARE(uri(account->getParams()->getIdentityAddress()), QString("sip:ann@line.example.net"));
		QCOMPARE(waitingCalls(), 0);
	}

	void deferredCallIsDroppedWhenRegistrationDoesNotCome() {
		// Time moves only through advance() from here on, and the queue reads this same clock, so
		// the limit can be tested to the millisecond without waiting for it.
		kestrova::sim::useManualClock();
		DeferredCallQueue::setClock(&kestrova::sim::now);
		setRegistrar(kestrova::sim::Registrar::Mode::NoAnswer);
		const auto ann = addAccount(fixture(), "sip:ann@example.org", true);
		// Stands in as the main window and has to exist before the call expires, or the toast
		// would have no window to go to.
		ToastWindow window;
		MessageCapture capture;
		QCOMPARE(createCall("sip:bob@remote.org"), Creation::Deferred);
		const auto expire = [] { runInCoreThread([] { CoreModel::getInstance()->getDeferredCalls()->expire(); }); };

		// The limit is inclusive. With the 30 s that the messages name, a call 29,999 ms old is
		// kept and one 30,000 ms old is dropped.
		kestrova::sim::advance(DeferredCallQueue::WaitingTimeMs - 1);
		expire();
		QCOMPARE(waitingCalls(), 1);
		kestrova::sim::advance(1);
		expire();
		QCOMPARE(waitingCalls(), 0);
		QCOMPARE(capture.count(QtWarningMsg, "The call to sip:bob@remote.org is dropped: the default account did not "
		                                     "register within 30 s."),
		         1);
		// Polled, because the toast does not reach the window in step with the core thread,
		// whereas the log line above is there as soon as expire() has returned.
		QTRY_COMPARE_WITH_TIMEOUT(window.toasts(),
		                          QStringList{"Error|The call to sip:bob@remote.org was cancelled: your account "
		                                      "did not register within 30 seconds.|false"},
		                          waitLimit(5000));

		// A dropped call is not placed by a registration that comes later.
		setRegistrar(kestrova::sim::Registrar::Mode::Accept);
		runInCoreThread([&] { ann->refreshRegister(); });
		fixture().pump();
		QVERIFY(callees(fixture().core()).isEmpty());
	}

	// Nothing calls expire() here: the queue has to look for overdue calls on its own. The
	// simulated clock makes the call overdue at once, but the check itself comes in real time,
	// hence the polling.
	void waitingCallsAreCheckedByThemselves() {
		kestrova::sim::useManualClock();
		DeferredCallQueue::setClock(&kestrova::sim::now);
		setRegistrar(kestrova::sim::Registrar::Mode::NoAnswer);
		addAccount(fixture(), "sip:ann@example.org", true);
		QCOMPARE(createCall("sip:bob@remote.org"), Creation::Deferred);
		kestrova::sim::advance(DeferredCallQueue::WaitingTimeMs);
		QTRY_COMPARE_WITH_TIMEOUT(waitingCalls(), 0, waitLimit(5000));
	}

	void conferences() {
		QString error;
		// Without a default account there is no conference: the result is null and the reason goes
		// to the error output.
		QVERIFY(!inCore<std::shared_ptr<kestrova::Conference>>(
		    [&] { return ToolModel::createConference("Standup", &error); }));
		QCOMPARE(error, "No default account found, can't create group call");

		const auto ann = addAccount(fixture(), "sip:ann@example.org", true);
		const auto create = [] {
			return inCore<std::shared_ptr<kestrova::Conference>>([] { return ToolModel::createConference("Standup"); });
		};
		const auto conference = create();
		QVERIFY(conference);
		const auto params = conference->getCurrentParams();
		QCOMPARE(conference->getSubject(), std::string("Standup"));
		QCOMPARE(params->getAccount(), ann);
		QVERIFY(params->videoEnabled());
		QVERIFY(params->chatEnabled());
		QVERIFY(conference->getChatRoom());
		QCOMPARE(params->getSecurityLevel(), kestrova::Conference::SecurityLevel::PointToPoint);

		// The setting is read for each conference created, so the change takes effect without a
		// restart.
		fixture().config()->setBool("app", "create_e2e_encrypted_conferences", true);
		QCOMPARE(create()->getCurrentParams()->getSecurityLevel(), kestrova::Conference::SecurityLevel::EndToEnd);
	}

	void groupCall() {
		addAccount(fixture(), "sip:ann@example.org", true);
		MessageCapture capture;
		QString error;
		QVERIFY(inCore<bool>([&] {
			// Two usable participants and two that are not addresses. The latter are skipped with
			// a warning each, and neither the result nor the error output shows them, as the
			// others could be invited.
			return ToolModel::createGroupCall("Standup", {"sip:bob@remote.org", "carol", "sip:<nobody>", "x y:z@w"},
			                                  &error);
		}));
		QVERIFY(error.isEmpty());
		// Named as the address parser reads it, or by its length.
		QCOMPARE(capture.count(QtWarningMsg,
		                       "Participant `an address of 12 characters that is no SIP address` is not an address"),
		         1);
		QCOMPARE(capture.count(QtWarningMsg,
		                       "Participant `an address of 7 characters that is no SIP address` is not an address"),
		         1);
		const auto core = fixture().core();
		// The bare name "carol" was completed with the domain of the default account.
		QCOMPARE(callees(core), (QStringList{"sip:bob@remote.org", "sip:carol@example.org"}));
		const auto calls = inCore<std::list<std::shared_ptr<kestrova::Call>>>([&] { return core->getCalls(); });
		const auto conference = calls.front()->getConference();
		QVERIFY(conference);
		// The two calls are legs of one conference, not two separate ones.
		QCOMPARE(calls.back()->getConference(), conference);
		QCOMPARE(conference->getParticipantList().size(), size_t(2));
		QVERIFY(calls.front()->getParams()->videoEnabled());
		// Video is on but only received: the group call starts without sending the user's own
		// picture.
		QCOMPARE(calls.front()->getParams()->getVideoDirection(), kestrova::MediaDirection::RecvOnly);
	}

	void groupCallWhoseInvitationFails() {
		addAccount(fixture(), "sip:ann@example.org", true);
		QString error;
		// The conference exists: a success, with the message of the invitation.
		QVERIFY(inCore<bool>([&] { return ToolModel::createGroupCall("Standup", {"sip:<nobody>"}, &error); }));
		// Here no participant is left to invite, unlike above, where two remained. A caller that
		// looks only at the returned true misses this, so it has to read the message as well.
		QCOMPARE(error, "Couldn't invite participants to group call");
	}

	void groupCallWithoutAccountKeepsTheFirstMessage() {
		MessageCapture capture;
		QString error;
		// No conference means false. The output keeps the cause given when creating the conference
		// failed; the more general message of the group call goes to the log and does not
		// overwrite it.
		QVERIFY(!inCore<bool>([&] { return ToolModel::createGroupCall("Standup", {"sip:bob@remote.org"}, &error); }));
		QCOMPARE(error, "No default account found, can't create group call");
		QCOMPARE(capture.count(QtWarningMsg, "Could not create group call"), 1);
	}
};

// The .moc file included after this is needed because the Q_OBJECT class is defined in a source
// file, and it has to come after the class.
ORVELLE_TEST(ToolModelCallsTest)
#include "ToolModelCallsTest.moc"
