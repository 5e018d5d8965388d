/*
 * Feeds the transcript model pairs of message lists written in a small text notation and checks
 * which row signals it sends on the way from one to the other. The helper records() turns the
 * notation into the variant maps the model takes, and recordSignals() writes what the model emits
 * into a string list, so a whole update compares as plain text. One table-driven test pins the
 * exact signals, a random one checks only the resulting rows, and the last covers roles and index
 * limits. In the first two, Qt's model tester watches the same model and fails the test when its
 * signals and rows disagree.
 */
#include "TestRegistry.h"

#include "service/OrvelleSupervisorMessages.h"

#include <QAbstractItemModelTester>
#include <QRandomGenerator>
#include <QtTest>

namespace {
// "a b:Queued" → records a and b, b with that delivery state.
QList<QVariant> records(const QString &text) {
	// Empty text gives an empty list, because empty pieces are skipped. An item without a colon
	// gets no deliveryState key at all, which is not the same as an empty state.
	QList<QVariant> list;
	for (const QString &item : text.split(' ', Qt::SkipEmptyParts)) {
		const QStringList parts = item.split(':');
		QVariantMap record{{"id", parts.at(0)}, {"text", "text of " + parts.at(0)}};
		if (parts.size() > 1) record.insert("deliveryState", parts.at(1));
		list << record;
	}
	return list;
}

// Every signal of the model, as one line each.
void recordSignals(OrvelleSupervisorMessages &model, QStringList &log) {
	// The log is captured by reference, so it has to stay alive for as long as the model may still
	// emit these signals.
	QObject::connect(
	    &model, &QAbstractItemModel::rowsInserted, &model,
	    [&log](const QModelIndex &, int first, int last) { log << QString("insert %1-%2").arg(first).arg(last); });
	QObject::connect(
	    &model, &QAbstractItemModel::rowsRemoved, &model,
	    [&log](const QModelIndex &, int first, int last) { log << QString("remove %1-%2").arg(first).arg(last); });
	QObject::connect(&model, &QAbstractItemModel::rowsMoved, &model,
	                 [&log](const QModelIndex &, int first, int, const QModelIndex &, int to) {
		                 // Qt gives the destination of a move as the row before which the item
		                 // lands, counted before the move, so "b" going from row 1 to the front
		                 // reads "move 1 to 0".
		                 log << QString("move %1 to %2").arg(first).arg(to);
	                 });
	QObject::connect(&model, &QAbstractItemModel::dataChanged, &model,
	                 [&log](const QModelIndex &from, const QModelIndex &to, const QList<int> &roles) {
		                 // Roles are logged as numbers, so the expected text also pins which roles
		                 // a change names, not just its rows.
		                 QStringList names;
		                 for (int role : roles)
			                 names << QString::number(role);
		                 log << QString("change %1-%2 %3").arg(from.row()).arg(to.row()).arg(names.join(','));
	                 });
	// Resets and layout changes are logged too, so replacing everything wholesale would show up as
	// an unexpected line and fail the comparison.
	QObject::connect(&model, &QAbstractItemModel::modelReset, &model, [&log] { log << "reset"; });
	QObject::connect(&model, &QAbstractItemModel::layoutChanged, &model, [&log] { log << "layout"; });
}
} // namespace

// The transcript model turns each new list into single-row signals, and only for what changed.
class OrvelleSupervisorMessagesTest : public QObject {
	Q_OBJECT
private slots:
	void replace_data() {
		QTest::addColumn<QString>("before");
		QTest::addColumn<QString>("after");
		QTest::addColumn<QStringList>("expected");
		QTest::newRow("into empty") << ""
		                            << "a b c" << QStringList{"insert 0-0", "insert 1-1", "insert 2-2"};
		QTest::newRow("identical") << "a b:Queued c"
		                           << "a b:Queued c" << QStringList();
		// The id stays and only the state differs, so row 1 is changed in place. 257 is
		// Qt::UserRole + 1, the message role.
		QTest::newRow("delivery state") << "a b:Queued"
		                                << "a b:Sending…" << QStringList{"change 1-1 257"};
		QTest::newRow("removal") << "a b c"
		                         << "a c" << QStringList{"remove 1-1"};
		// Going from the bottom keeps the remaining row numbers valid: "c" leaves row 2 first,
		// then "a" leaves row 0. From the top the same removals would read 0, then 1.
		QTest::newRow("removals bottom up") << "a b c d"
		                                    << "b d" << QStringList{"remove 2-2", "remove 0-0"};
		// The two new rows go in front one by one, and "c" and "d" shift down without any signal
		// of their own.
		QTest::newRow("older page") << "c d"
		                            << "a b c d" << QStringList{"insert 0-0", "insert 1-1"};
		// One move is enough for a swap. A removal and an insertion would give the same rows but
		// fail here.
		QTest::newRow("swap") << "a b"
		                      << "b a" << QStringList{"move 1 to 0"};
		QTest::newRow("emptied") << "a b"
		                         << "" << QStringList{"remove 1-1", "remove 0-0"};
	}
	void replace() {
		QFETCH(QString, before);
		QFETCH(QString, after);
		QFETCH(QStringList, expected);
		OrvelleSupervisorMessages model;
		QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
		// The starting list goes in before the log is connected, so the log holds only the signals
		// of the second replace.
		model.replace(records(before));
		QStringList log;
		recordSignals(model, log);
		model.replace(records(after));
		QCOMPARE(log, expected);
		QCOMPARE(model.rows(), records(after));
	}

	// Random lists after random lists: the rows always end equal to the list handed over.
	void replaceRandom() {
		OrvelleSupervisorMessages model;
		QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
		// The fixed seed gives the same lists on each run, so a failing round can be repeated. The
		// model lives across the rounds, which makes each list a change from the one before.
		QRandomGenerator random(20261215);
		for (int round = 0; round < 500; ++round) {
			QStringList ids;
			// bounded(3) yields 0 to 2 and 0 drops the id, so about two thirds of the twelve stay.
			// Id and state form one string, so shuffling moves them together, and no id occurs
			// twice in a list.
			for (int i = 0; i < 12; ++i)
				if (random.bounded(3)) ids << QString("m%1:%2").arg(i).arg(random.bounded(2) ? "Queued" : "Sent");
			std::shuffle(ids.begin(), ids.end(), random);
			const QList<QVariant> list = records(ids.join(' '));
			model.replace(list);
			QCOMPARE(model.rows(), list);
			// Reads the rows through data() as well, since rows() alone would not show that views
			// get the same records.
			for (int row = 0; row < list.size(); ++row)
				QCOMPARE(model.data(model.index(row), OrvelleSupervisorMessages::MessageRole), list.at(row));
		}
	}

	void data() {
		OrvelleSupervisorMessages model;
		model.replace(records("a b"));
		// The number 257 is written out here, so renumbering the role fails this test even if the
		// enum and its users change together.
		QCOMPARE(model.roleNames(), (QHash<int, QByteArray>{{257, "message"}}));
		QCOMPARE(model.data(model.index(1), 257).toMap().value("id"), "b");
		// 256 is Qt::UserRole itself, which the model does not offer. Row 2 lies just past the two
		// records, and the default index names no row. Each has to give an invalid variant.
		QVERIFY(!model.data(model.index(1), 256).isValid());
		QVERIFY(!model.data(model.index(2), 257).isValid());
		QVERIFY(!model.data(QModelIndex(), 257).isValid());
		// A flat list has no children, so a real row used as parent must report zero rows.
		QCOMPARE(model.rowCount(model.index(0)), 0);
	}
};

// The moc include after this line is needed because the Q_OBJECT class is defined in a .cpp file.
ORVELLE_TEST(OrvelleSupervisorMessagesTest)
#include "OrvelleSupervisorMessagesTest.moc"
