#include "CliTestSupport.h"
#include "TestRegistry.h"

#include <QtTest>

using namespace orvelle::test;

// There is no init() or cleanup(): fixtures are local to the tests, so events recorded in one
// cannot reach another.
class CliModelHandlersTest : public QObject {
	Q_OBJECT
private slots:
	// Calls: bob and carol, carol's is the current one (unless there is none).
	void callCommands_data() {
		QTest::addColumn<QString>("command");
		QTest::addColumn<bool>("withCurrentCall");
		// The exact list of actions, in order. The warning beside it is only a part of the line,
		// and empty when no call may be reported missing.
		QTest::addColumn<QStringList>("events");
		QTest::addColumn<QString>("warning");

		const QString carol = "sip:carol@example.org";
		const QString bob = "sip:bob@example.org";
		// Pairs a command word with the name its action has in the events: "bye" is recorded as
		// "terminate".
		struct Action {
			const char *word;
			const char *done;
		};
		for (const Action action :
		     {Action{"bye", "terminate"}, Action{"accept", "accept"}, Action{"decline", "decline"}}) {
			const QString word = action.word;
			const QString done = action.done;
			const QString notFound = QString("[CliModel]: Cannot find a call to %1.").arg(word);
			QTest::newRow(qPrintable(word + ", no argument")) << word << true << QStringList{done + " " + carol} << "";
			QTest::newRow(qPrintable(word + ", no current call")) << word << false << QStringList() << notFound;
			QTest::newRow(qPrintable(word + ", an address"))
			    << word + " sip-address=" + bob << true << QStringList{done + " " + bob} << "";
			QTest::newRow(qPrintable(word + ", a user name"))
			    << word + " sip-address=bob" << true << QStringList{done + " " + bob} << "";
			QTest::newRow(qPrintable(word + ", no such call"))
			    << word + " sip-address=sip:dave@example.org" << true << QStringList() << notFound;
			// An address that cannot be read must not fall back to the current call: no event, and
			// a warning other than notFound.
			QTest::newRow(qPrintable(word + ", an address that does not interpret"))
			    << word + " sip-address=sip:" << true << QStringList() << "Could not get sip address from";
		}
		// One event with "*", not one for each call: the interpreter hands the star on as it is.
		QTest::newRow("bye *: every call") << "bye sip-address=*" << true << QStringList{"terminate *"} << "";
		QTest::newRow("accept *: the current call")
		    << "accept sip-address=*" << true << QStringList{"accept " + carol} << "";
		QTest::newRow("decline *: the current call")
		    << "decline sip-address=*" << true << QStringList{"decline " + carol} << "";
		// The handler is given the address as it was read.
		QTest::newRow("call") << "call sip-address=bob" << true << QStringList{"call sip:bob@example.org"} << "";
	}
	void callCommands() {
		QFETCH(QString, command);
		QFETCH(bool, withCurrentCall);
		QFETCH(QStringList, events);
		QFETCH(QString, warning);
		CliFixture fixture;
		// Both calls are there in every row; only the current one may be missing, so "no current
		// call" is not the same as "no calls".
		runInCoreThread([&] {
			fixture.core->calls = {"sip:bob@example.org", "sip:carol@example.org"};
			if (withCurrentCall) fixture.core->currentCall = "sip:carol@example.org";
		});
		MessageCapture capture;
		fixture.execute(command);
		QCOMPARE(fixture.core->events, events);
		if (warning.isEmpty())
			QCOMPARE(capture.count(QtWarningMsg, "Cannot find a call"), 0);
		else
			QCOMPARE(capture.count(QtWarningMsg, warning), 1);
	}

	// A link cannot end, answer or decline a call; the program's own command line can.
	void uriCannotActOnCalls() {
		// Bob's call exists and is the current one, so a command let through would find a call and
		// leave an event.
		CliFixture fixture;
		runInCoreThread([&] {
			fixture.core->calls = {"sip:bob@example.org"};
			fixture.core->currentCall = "sip:bob@example.org";
		});
		MessageCapture capture;
		for (const QString word : {"bye", "accept", "decline"}) {
			// One link names a user and the other none; each must be refused with its own warning,
			// hence the count of 2.
			fixture.execute("sip-orvelle:bob@example.org?orvelle-action=" + word);
			fixture.execute("sip-orvelle:?orvelle-action=" + word);
			QCOMPARE(capture.count(QtWarningMsg, QString("`%1` from a URI is refused").arg(word)), 2);
		}
		// Named by a parameter beside another action or the call the link places, too: the link is
		// refused whole, and neither runs.
		fixture.execute("sip-orvelle:bob@example.org?orvelle-action=show&orvelle-bye=1");
		fixture.execute("sip-orvelle:bob@example.org?orvelle-bye=1");
		fixture.execute("sips-orvelle:bob@example.org?ORVELLE-ACCEPT=yes");
		fixture.execute("sip-orvelle:?orvelle-show=1&decline=1");
		// The counts include the two from the loop. Bye gains two, beside show and alone; accept
		// gains one, in capitals under the sips scheme; decline gains one, without the program's
		// prefix.
		QCOMPARE(capture.count(QtWarningMsg, "`bye` from a URI is refused"), 4);
		QCOMPARE(capture.count(QtWarningMsg, "`accept` from a URI is refused"), 3);
		QCOMPARE(capture.count(QtWarningMsg, "`decline` from a URI is refused"), 3);
		// Empty also of "show" and "call", the other things these links asked for.
		QCOMPARE(fixture.core->events, QStringList());
	}

	void commandWaitsForTheCoreAndRunsOnce() {
		CliFixture fixture;
		runInCoreThread([&] {
			fixture.core->on = false;
			fixture.core->currentCall = "sip:carol@example.org";
		});
		fixture.execute("call sip-address=sip:bob@example.org");
		// A second waiting command, to check that the order is kept once the core is on.
		fixture.execute("bye");
		// Taken off the queue while waiting: an empty message has nothing to run twice.
		QCOMPARE(fixture.queue(), QStringList());
		QVERIFY(fixture.core->events.isEmpty());

		// A change of state that leaves the core off must release nothing.
		fixture.changeState(false);
		QVERIFY(fixture.core->events.isEmpty());

		fixture.changeState(true);
		QCOMPARE(fixture.core->events, (QStringList{"call sip:bob@example.org", "terminate sip:carol@example.org"}));
		// Neither another On nor a later Off may run the commands again, so the size stays 2.
		fixture.changeState(true);
		fixture.changeState(false);
		QCOMPARE(fixture.core->events.size(), 2);
	}

	void showDoesNotWaitForTheCore() {
		CliFixture fixture;
		// The core is off throughout, so the event can only come from a command that did not wait.
		runInCoreThread([&] { fixture.core->on = false; });
		fixture.execute("show");
		QCOMPARE(fixture.core->events, QStringList{"show"});
	}

	void commandLineFetchConfigIsAppliedWithoutAsking() {
		CliFixture fixture;
		runInCoreThread([&] { fixture.core->on = false; });
		fixture.execute("fetch-config=https://example.org/c.xml");
		QVERIFY(fixture.core->events.isEmpty());
		fixture.changeState(true);
		// No " ask" at the end, unlike the same address from a link in uriFetchConfigAlwaysAsks().
		QCOMPARE(fixture.core->events, QStringList{"fetch-config https://example.org/c.xml"});
		// Regression: a second, empty fetch-config ran after the restart.
		MessageCapture capture;
		fixture.runProcess();
		QCOMPARE(capture.count(QtInfoMsg, "Queue is empty. Nothing to do."), 1);
	}

	void uriFetchConfigAlwaysAsks() {
		CliFixture fixture;
		runInCoreThread([&] { fixture.core->on = false; });
		fixture.execute("orvelle-config:https://example.org/c.xml");
		// The link's show runs at once with the core off; only the fetch waits for the core.
		QCOMPARE(fixture.core->events, QStringList{"show"});
		fixture.changeState(true);
		QCOMPARE(fixture.core->events, (QStringList{"show", "fetch-config https://example.org/c.xml ask"}));
	}

	void fetchConfigWithoutUrlDoesNothing() {
		CliFixture fixture;
		MessageCapture capture;
		fixture.execute("fetch-config");
		QVERIFY(fixture.core->events.isEmpty());
		QCOMPARE(capture.count(QtWarningMsg, "Fetch config has no url to process, return"), 1);
	}

	// Without the driver's access the core never runs: commands wait, and nothing acts.
	void defaultAccessNeverRuns() {
		// Made without CliFixture, so the model keeps the access it was created with.
		std::shared_ptr<CliModel> cli;
		runInCoreThread([&] { cli = CliModel::create(); });
		QVERIFY(cli->getCoreAccess());
		QVERIFY(!cli->getCoreAccess()->isCoreOn());
		// Nor is there a default domain: complete addresses alone are read.
		QVERIFY(cli->getCoreAccess()->readAddress("sip:bob@example.org"));
		// The scheme may be left out as long as the host is there; "bob" alone has no host and is
		// refused.
		QVERIFY(cli->getCoreAccess()->readAddress("bob@example.org"));
		QVERIFY(!cli->getCoreAccess()->readAddress("bob"));
		QVERIFY(!cli->getCoreAccess()->readAddress(""));
		// Drops the test's reference in the core thread, where the model was made, instead of at
		// the end of the function in the test's thread.
		runInCoreThread([&] { cli.reset(); });
	}
};

ORVELLE_TEST(CliModelHandlersTest)
#include "CliModelHandlersTest.moc"
