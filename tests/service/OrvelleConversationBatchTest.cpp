/*
 * Drives a batch of conversation actions with an executor under the test's control. The batch
 * hands each id to the executor with a done function, and the Recorder keeps these, so a test
 * chooses when and in what order ids succeed or fail. Follow-up starts are posted to the event
 * loop, which is why the tests poll or wait after an answer. The outcome is read from the state
 * map and the changed and finished signals.
 */
#include "TestRegistry.h"

#include "service/OrvelleConversationBatch.h"

#include "WaitLimit.h"
#include <QSignalSpy>
#include <QtTest>

using orvelle::test::waitLimit;

namespace {
// An executor that records its calls and keeps their done functions for the test to answer.
struct Recorder {
	QStringList started;
	// Entries stay after an answer, so a test can also report after the run has ended.
	QHash<QString, OrvelleConversationBatch::Done> done;
	int outstanding = 0;
	int mostOutstanding = 0;

	// The executor holds a pointer to this Recorder, which therefore has to stay in place while
	// the batch may still call it.
	OrvelleConversationBatch::Executor executor() {
		return [this](const QString &id, const QString &, OrvelleConversationBatch::Done report) {
			started << id;
			mostOutstanding = qMax(mostOutstanding, ++outstanding);
			done.insert(id, [this, report](bool ok, const QString &error) {
				// Lowered before the report is passed on, so a start made from inside it would be
				// counted rightly: with 4 open, one answered and one started, the peak stays 4 and
				// not 5.
				--outstanding;
				report(ok, error);
			});
		};
	}
	void answer(const QString &id, bool ok, const QString &error = {}) {
		done.value(id)(ok, error);
	}
};

// State and signals carry variant lists, so the expected ids are brought to the same type for
// QCOMPARE.
QVariantList ids(const QStringList &list) {
	QVariantList result;
	for (const QString &id : list)
		result << id;
	return result;
}
} // namespace

class OrvelleConversationBatchTest : public QObject {
	Q_OBJECT

private slots:
	void refusals_data() {
		QTest::addColumn<QVariantList>("ids");
		QTest::addColumn<QString>("action");
		QVariantList many;
		// The bound is inclusive, which gives MaxIds + 1 ids, one more than is accepted.
		for (int i = 0; i <= OrvelleConversationBatch::MaxIds; ++i)
			many << QString::number(i);
		QTest::newRow("5001 ids") << many << "read";
		QTest::newRow("none") << QVariantList() << "read";
		QTest::newRow("action in another case") << ids({"a"}) << "Delete";
		QTest::newRow("unknown action") << ids({"a"}) << "hide";
		// A valid "a" stands beside the bad id here and in the next row: one bad id refuses the
		// whole selection rather than being skipped.
		QTest::newRow("201 characters") << ids({"a", QString(201, 'x')}) << "delete";
		QTest::newRow("empty id") << ids({"a", ""}) << "delete";
	}
	void refusals() {
		QFETCH(QVariantList, ids);
		QFETCH(QString, action);
		OrvelleConversationBatch batch;
		QSignalSpy changed(&batch, &OrvelleConversationBatch::changed);
		Recorder recorder;
		const QVariantMap before = batch.state();
		batch.start(ids, action, recorder.executor(), 1);
		QCOMPARE(changed.size(), 0);
		QCOMPARE(batch.state(), before);
		QVERIFY(recorder.started.isEmpty());

		// A second start while one runs is refused the same way.
		batch.start({"x"}, "read", recorder.executor(), 1);
		// Drops the signals of the accepted start, so the count below belongs to the refused one
		// alone.
		changed.clear();
		batch.start({"y"}, "read", recorder.executor(), 1);
		QCOMPARE(changed.size(), 0);
		QCOMPARE(recorder.started, QStringList{"x"});
	}

	void runsInOrderWithoutRepeats() {
		OrvelleConversationBatch batch;
		QSignalSpy finished(&batch, &OrvelleConversationBatch::finished);
		Recorder recorder;
		// The second "a" is dropped and the number 4 becomes the text "4", so four entries make a
		// total of 3.
		batch.start({"a", "a", "b", 4}, "read", recorder.executor(), 1);
		QCOMPARE(batch.state().value("total").toLongLong(), 3);
		QCOMPARE(batch.state().value("busy").toBool(), true);
		QCOMPARE(recorder.started, QStringList{"a"}); // the next one waits for the report
		recorder.answer("a", true);
		QTRY_COMPARE_WITH_TIMEOUT(recorder.started, QStringList({"a", "b"}), waitLimit(5000));
		recorder.answer("b", true);
		QTRY_COMPARE_WITH_TIMEOUT(recorder.started, QStringList({"a", "b", "4"}), waitLimit(5000));
		recorder.answer("4", true);
		QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, waitLimit(5000));
		QCOMPARE(finished.first().at(0).toString(), "read");
		QCOMPARE(finished.first().at(1).toList(), ids({"a", "b", "4"}));
		QCOMPARE(finished.first().at(2).toList(), QVariantList());
	}

	void parallel_data() {
		QTest::addColumn<int>("parallel");
		QTest::addColumn<int>("most");
		// The requested number is brought into the range 1 to 4.
		QTest::newRow("0 as 1") << 0 << 1;
		QTest::newRow("4") << 4 << 4;
		QTest::newRow("9 as 4") << 9 << 4;
	}
	void parallel() {
		QFETCH(int, parallel);
		QFETCH(int, most);
		OrvelleConversationBatch batch;
		QSignalSpy finished(&batch, &OrvelleConversationBatch::finished);
		Recorder recorder;
		QVariantList selection;
		for (int i = 0; i < 10; ++i)
			selection << QString::number(i);
		batch.start(selection, "delete", recorder.executor(), parallel);
		while (finished.isEmpty()) {
			// The oldest open id is answered each time, so the open ones are the tail of started.
			// With "0" to "4" started and 4 outstanding, mid(1) begins at "1".
			const QStringList open = recorder.started.mid(recorder.started.size() - recorder.outstanding);
			// Ends the test instead of looping forever if the run is unfinished but nothing is
			// open.
			QVERIFY(!open.isEmpty());
			recorder.answer(open.first(), true);
			// Lets the posted start run; without it the next pass could find nothing open.
			QTest::qWait(1);
		}
		QCOMPARE(recorder.started.size(), 10);
		QCOMPARE(recorder.mostOutstanding, most);
		QCOMPARE(batch.state().value("completed").toLongLong(), 10);
	}

	// A failure reported before the executor returns ends the run at once: no more starts.
	void failureInsideTheExecutor() {
		OrvelleConversationBatch batch;
		QSignalSpy changed(&batch, &OrvelleConversationBatch::changed);
		QSignalSpy finished(&batch, &OrvelleConversationBatch::finished);
		QStringList started;
		batch.start(
		    {"a", "b", "c"}, "delete",
		    [&started](const QString &id, const QString &, OrvelleConversationBatch::Done done) {
			    started << id;
			    done(false, "Nope.");
		    },
		    1);
		QCOMPARE(changed.size(), 3);
		QCOMPARE(finished.size(), 1);
		QTest::qWait(5); // the posted continuation finds nothing to do
		QCOMPARE(changed.size(), 3);
		QCOMPARE(started, QStringList{"a"});
		const QVariantMap state = batch.state();
		QCOMPARE(state.value("busy").toBool(), false);
		QCOMPARE(state.value("completed").toLongLong(), 0);
		// The failed id stays in the remaining list together with those that were not started, so
		// a retry covers all three.
		QCOMPARE(state.value("remaining").toList(), ids({"a", "b", "c"}));
		QCOMPARE(state.value("error").toString(), "Nope.");
	}

	// The first failure's text stays; an empty one gets the general sentence; outstanding
	// successes still count after a failure.
	void failureTexts_data() {
		QTest::addColumn<QString>("first");
		QTest::addColumn<QString>("error");
		QTest::newRow("given") << "First."
		                       << "First.";
		QTest::newRow("empty") << ""
		                       << "The action was not confirmed. Retry the remaining selection.";
	}
	void failureTexts() {
		QFETCH(QString, first);
		OrvelleConversationBatch batch;
		QSignalSpy finished(&batch, &OrvelleConversationBatch::finished);
		Recorder recorder;
		batch.start({"a", "b", "c", "d"}, "read", recorder.executor(), 3);
		QCOMPARE(recorder.started, QStringList({"a", "b", "c"}));
		// "b" fails before "a" although it started later: the error kept is the first one
		// reported, not that of the first id in the selection.
		recorder.answer("b", false, first);
		recorder.answer("a", false, "Second.");
		recorder.answer("c", true);
		QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, waitLimit(5000));
		QTEST(batch.state().value("error").toString(), "error");
		QCOMPARE(batch.state().value("succeeded").toList(), ids({"c"}));
		// Listed in the order of the selection, with failed and unstarted ids together.
		QCOMPARE(batch.state().value("remaining").toList(), ids({"a", "b", "d"}));
		QCOMPARE(recorder.started.size(), 3); // "d" never started
	}

	void watchdog() {
		OrvelleConversationBatch batch;
		// Short, since "slow" is left unanswered until the watchdog has ended the run.
		batch.setWatchdogInterval(30);
		QSignalSpy finished(&batch, &OrvelleConversationBatch::finished);
		Recorder recorder;
		batch.start({"slow", "next"}, "delete", recorder.executor(), 1);
		QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, waitLimit(5000));
		QCOMPARE(batch.state().value("error").toString(), "The action timed out. Retry the remaining selection.");
		// Made after the run has ended, so it counts what the late answer causes and nothing
		// earlier.
		QSignalSpy changed(&batch, &OrvelleConversationBatch::changed);
		recorder.answer("slow", true); // too late
		QCOMPARE(changed.size(), 0);
		// The late success is not counted: "slow" stays among the ids to retry.
		QCOMPARE(batch.state().value("remaining").toList(), ids({"slow", "next"}));
		QCOMPARE(recorder.started, QStringList{"slow"});
	}

	void resetAbandonsTheRun() {
		OrvelleConversationBatch batch;
		QSignalSpy changed(&batch, &OrvelleConversationBatch::changed);
		QSignalSpy finished(&batch, &OrvelleConversationBatch::finished);
		Recorder recorder;
		// Both ids are open at the reset, so one late success and one late failure can be tried
		// against it.
		batch.start({"a", "b"}, "read", recorder.executor(), 2);
		changed.clear();
		batch.reset();
		QCOMPARE(changed.size(), 1);
		recorder.answer("a", true);
		recorder.answer("b", false, "Late.");
		// Gives anything posted by the late answers time to run before the counts are compared.
		QTest::qWait(5);
		QCOMPARE(changed.size(), 1);
		QCOMPARE(finished.size(), 0);
		const QVariantMap state = batch.state();
		QCOMPARE(state.value("busy").toBool(), false);
		QCOMPARE(state.value("total").toLongLong(), 0);
		QCOMPARE(state.value("error").toString(), QString());
		QCOMPARE(state.value("action").toString(), QString());
	}

	void partialSuccess() {
		OrvelleConversationBatch batch;
		QSignalSpy finished(&batch, &OrvelleConversationBatch::finished);
		Recorder recorder;
		batch.start({"1", "2", "3", "4", "5"}, "delete", recorder.executor(), 4);
		// The four answers come without a return to the event loop. The success of "2" makes room
		// for "5", but "4" fails before a posted start could run, so "5" remains.
		recorder.answer("2", true);
		recorder.answer("4", false, "No.");
		recorder.answer("1", true);
		recorder.answer("3", true);
		QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, waitLimit(5000));
		const QVariantMap state = batch.state();
		QCOMPARE(state.value("busy").toBool(), false);
		QCOMPARE(state.value("total").toLongLong(), 5);
		QCOMPARE(state.value("completed").toLongLong(), 3);
		// Successes stand in the order they were reported, while the remaining ids keep the order
		// of the selection.
		QCOMPARE(state.value("succeeded").toList(), ids({"2", "1", "3"}));
		QCOMPARE(state.value("remaining").toList(), ids({"4", "5"}));
		QCOMPARE(finished.first().at(2).toList(), ids({"4", "5"}));
	}
};

ORVELLE_TEST(OrvelleConversationBatchTest)
#include "OrvelleConversationBatchTest.moc"
