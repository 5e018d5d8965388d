/*
 * Checks the list models that hold plain values and shared objects: contents, return values, and
 * the order of row and count signals. The tests change a list through its public calls and take
 * the signal log after a step, so an expectation covers what was logged since the last take. A
 * block of rows is announced once, with the count signal after the row signal. Empty insertions
 * and refused removals stay silent. Object lists also write messages when they remove or replace,
 * and these are checked as well.
 */
#include "../CoreThreadHelpers.h"
#include "ModelFixtures.h"
#include "TestRegistry.h"

#include "tool/proxy/ListProxy.h"
#include "tool/proxy/VariantList.h"

#include <QSignalSpy>
#include <QtTest>

using namespace orvelle::test;

namespace {
QVariantList texts(const VariantList &list) {
	return list.getModel();
}

QSharedPointer<ItemCore> makeItem(const QString &name) {
	return QSharedPointer<ItemCore>::create(name);
}

using Items = QList<QSharedPointer<ItemCore>>;
} // namespace

// The list base through its two instances: plain values and shared objects.
class ListModelTest : public QObject {
	Q_OBJECT
private slots:
	void insertionsAreAnnouncedAsOneBlock() {
		VariantList list({"x"});
		checkModel(&list);
		SignalLog log;
		log.watchRows(&list);
		log.watch(&list, &Proxy::countChanged, "count");

		list.add(QVariantList{"a", "b"});
		// Both values enter as one block at rows 1 to 2, followed by a single count signal.
		QCOMPARE(texts(list), (QVariantList{"x", "a", "b"}));
		QCOMPARE(log.take(), (QStringList{"inserted 1-2", "count"}));

		list.prepend(QVariantList{"c", "d"});
		// A prepended block keeps its own order: c, d and not d, c.
		QCOMPARE(texts(list), (QVariantList{"c", "d", "x", "a", "b"}));
		QCOMPARE(log.take(), (QStringList{"inserted 0-1", "count"}));

		list.add(QVariant("e"));
		list.prepend(QVariant("f"));
		QCOMPARE(texts(list), (QVariantList{"f", "c", "d", "x", "a", "b", "e"}));
		QCOMPARE(log.take(), (QStringList{"inserted 5-5", "count", "inserted 0-0", "count"}));

		list.add(QVariantList{});
		list.prepend(QVariantList{});
		QCOMPARE(log.take(), QStringList());
		QCOMPARE(list.getCount(), 7);
		// The two properties count and length report the same number.
		QCOMPARE(list.property("count").toInt(), 7);
		QCOMPARE(list.property("length").toInt(), 7);
	}

	void removeRows_data() {
		QTest::addColumn<int>("row");
		QTest::addColumn<int>("count");
		QTest::addColumn<bool>("result");
		QTest::addColumn<QVariantList>("rows");
		QTest::addColumn<QStringList>("signals");
		const QVariantList all{"a", "b", "c"};
		QTest::newRow("tail") << 1 << 2 << true << QVariantList{"a"} << QStringList{"removed 1-2", "count"};
		// Two rows from row 2 of 3 would need a row 3, so the whole call is refused; row 2 is not
		// removed by itself.
		QTest::newRow("past the end") << 2 << 2 << false << all << QStringList();
		QTest::newRow("negative row") << -1 << 1 << false << all << QStringList();
		QTest::newRow("negative count") << 0 << -1 << false << all << QStringList();
		QTest::newRow("row N") << 3 << 1 << false << all << QStringList();
		// Guards against announcing an empty range (first > last), which breaks every view.
		QTest::newRow("empty at 0") << 0 << 0 << true << all << QStringList();
		QTest::newRow("empty at N") << 3 << 0 << true << all << QStringList();
		// Position 3, just behind the last row, is still valid for an empty removal; 4 is not.
		QTest::newRow("empty past N") << 4 << 0 << false << all << QStringList();
	}
	void removeRows() {
		QFETCH(int, row);
		QFETCH(int, count);
		VariantList list({"a", "b", "c"});
		checkModel(&list);
		SignalLog log;
		log.watchRows(&list);
		log.watch(&list, &Proxy::countChanged, "count");
		QTEST(list.removeRows(row, count), "result");
		QTEST(texts(list), "rows");
		QTEST(log.take(), "signals");
		// removeRow has to agree with removeRows for a count of 1. The data rows concerned are -1
		// and 3, both refused.
		if (count == 1) {
			VariantList single({"a", "b", "c"});
			QTEST(single.removeRow(row), "result");
		}
	}

	void readingOutsideTheRows() {
		VariantList list({"a", "b"});
		QCOMPARE(list.data(list.index(1), 0), QVariant("b"));
		// Role 0 is the one role the list has, as roleNames() confirms below.
		QVERIFY(!list.data(list.index(1), 1).isValid());
		QVERIFY(!list.data(list.index(2), 0).isValid());
		QVERIFY(!list.data(QModelIndex(), 0).isValid());
		QVERIFY(!list.getAt(-1).isValid());
		QVERIFY(!list.getAt(2).isValid());
		QCOMPARE(list.roleNames(), (QHash<int, QByteArray>{{0, "$modelData"}}));
		// Rows of a list have no children.
		QCOMPARE(list.rowCount(list.index(0)), 0);

		// Outside its rows an object list gives a null pointer, where a value list gives an
		// invalid QVariant.
		ListProxy objects;
		QVERIFY(objects.getAt(0).isNull());
		QVERIFY(objects.getAt<ItemCore>(-1).isNull());
	}

	void resetsAlwaysAnnounce() {
		VariantList list({"a", "b"});
		checkObjectModel(&list);
		SignalLog log;
		log.watchRows(&list);
		log.watch(&list, &Proxy::countChanged, "count");
		log.watch(&list, &VariantList::modelChanged, "model");

		// Setting equal content still counts as a reset and is announced in full.
		list.resetData({"a", "b"});
		QCOMPARE(log.take(), (QStringList{"reset", "count"}));
		// setModel emits the two signals of resetData and then modelChanged.
		list.setModel({"a", "b"});
		QCOMPARE(log.take(), (QStringList{"reset", "count", "model"}));
		list.setModel({});
		QCOMPARE(log.take(), (QStringList{"reset", "count", "model"}));
		QCOMPARE(list.getCount(), 0);

		list.setModel({QVariantMap{{"label", "home"}}, QVariantMap{{"label", "work"}}, QVariantMap{{"label", "cell"}}});
		QCOMPARE(log.take(), (QStringList{"reset", "count", "model"}));
		QCOMPARE(list.getAt(2).toMap().value("label"), QVariant("cell"));

		// Emptying is not a new model.
		QVERIFY(QMetaObject::invokeMethod(&list, "clearData"));
		QCOMPARE(log.take(), (QStringList{"reset", "count"}));
		QVERIFY(list.getModel().isEmpty());
	}

	// QObject emits destroyed from its own destructor, which runs after that of the list. The
	// reset and the count signal must therefore come earlier, while receivers can still let go of
	// the rows.
	void destructionResetsFirst() {
		auto *list = new VariantList({"a"});
		QStringList order;
		connect(list, &QAbstractItemModel::modelAboutToBeReset, this, [&] { order << "reset"; });
		connect(list, &Proxy::countChanged, this, [&] { order << "count"; });
		connect(list, &QObject::destroyed, this, [&] { order << "destroyed"; });
		delete list;
		QCOMPARE(order, (QStringList{"reset", "count", "destroyed"}));
	}

	// The count is forwarded once someone listens, whichever way and from whichever thread they
	// connect; guards against a receiver that never hears about a change.
	void countReachesEveryKindOfReceiver() {
		VariantList list;
		// A connection made by signal name has to start the forwarding just as the
		// function-pointer one below does.
		QSignalSpy byName(&list, SIGNAL(countChanged()));
		list.add(QVariant("a"));
		QCOMPARE(byName.count(), 1);

		// Connected from the core thread: the forwarding is set up there.
		VariantList other;
		QObject receiver;
		int heard = 0;
		runInCoreThread([&] { connect(&other, &Proxy::countChanged, &receiver, [&] { ++heard; }); });
		other.add(QVariantList{"a", "b"});
		other.removeRow(0);
		other.clearData();
		// Adding two values at once is one change; with the removal and the clearing that makes
		// three.
		QCOMPARE(heard, 3);
	}

	void variantReplaceIsSilent() {
		VariantList list({"a", "b"});
		SignalLog log;
		log.watchRows(&list);
		log.watch(&list, &VariantList::modelChanged, "model");
		// The value changes without dataChanged or modelChanged, so an attached view is not told
		// to read it again.
		list.replace(1, "z");
		// Index 2 lies past the two rows, so the call has no effect.
		list.replace(2, "ignored");
		QCOMPARE(list.data(list.index(1), 0), QVariant("z"));
		QCOMPARE(texts(list), (QVariantList{"a", "z"}));
		QCOMPARE(log.take(), QStringList());
		auto item = makeItem("x");
		QVERIFY(!list.remove(item.get()));
		QCOMPARE(list.getClassName(), QString("VariantList"));
	}

	void objectRowsReachQmlAsObjects() {
		ListProxy list;
		checkObjectModel(&list);
		auto a = makeItem("a");
		list.add(a);
		list.add(QSharedPointer<ItemCore>());
		list.prepend(QSharedPointer<ItemCore>());
		// A null pointer still makes a row of its own: the list now holds null, a, null.
		QCOMPARE(list.getCount(), 3);
		QCOMPARE(list.data(list.index(1), 0).value<QObject *>(), a.get());
		const QVariant nullRow = list.data(list.index(2), 0);
		// A null row carries a null pointer of type QObject *, not an invalid QVariant, so it can
		// be told from a row past the end.
		QCOMPARE(nullRow.metaType(), QMetaType::fromType<QObject *>());
		QVERIFY(!nullRow.value<QObject *>());
		QVERIFY(!list.data(list.index(3), 0).isValid());

		list.resetData<ItemCore>({a, nullptr});
		QCOMPARE(list.getCount(), 2);
		QVERIFY(list.getAt(1).isNull());
	}

	void removeByObject() {
		ListProxy list;
		checkObjectModel(&list);
		auto a = makeItem("a"), b = makeItem("b"), c = makeItem("c");
		list.add<ItemCore>({a, b, c, b});
		SignalLog log;
		log.watchRows(&list);
		MessageCapture capture;

		// remove takes a raw or a shared pointer, so the cast picks the overload. A null pointer
		// is refused without a message.
		QVERIFY(!list.remove(static_cast<QObject *>(nullptr)));
		QVERIFY(capture.all().isEmpty());

		// b is in the list twice: the first one, at row 1, goes and the one at the end stays.
		QVERIFY(list.remove(b.get()));
		QCOMPARE(log.take(), QStringList{"removed 1-1"});
		QCOMPARE(list.getSharedList<ItemCore>(), (Items{a, c, b}));
		const QString className = ItemCore::staticMetaObject.className();
		QCOMPARE(capture.count(QtInfoMsg, QString("Removing  %1  : ").arg(className)), 1);

		// With b gone, c has moved up to row 1.
		QVERIFY(list.remove(qSharedPointerCast<QObject>(c)));
		QCOMPARE(log.take(), QStringList{"removed 1-1"});

		auto absent = makeItem("absent");
		// Drops the messages of the two removals above, so the counts below belong to the failed
		// one.
		capture.clear();
		QVERIFY(!list.remove(absent.get()));
		QCOMPARE(log.take(), QStringList());
		QCOMPARE(capture.messages(QtInfoMsg).size(), 1);
		const QStringList warnings = capture.messages(QtWarningMsg);
		QCOMPARE(warnings.size(), 1);
		QVERIFY2(
			warnings.first().startsWith(QString("\"Item not found. Unable to remove \" %1 \" : \"").arg(className)),
			qPrintable(warnings.first()));
		// The index in the message equals the count of 2: it points behind the last row because
		// nothing was found.
		QVERIFY2(warnings.first().endsWith(", Count= 2 , index= 2"), qPrintable(warnings.first()));
	}

	void getFindsTheFirstRow() {
		ListProxy list;
		auto a = makeItem("a"), b = makeItem("b");
		list.add<ItemCore>({a, b, b});
		// -5 is neither a row nor the -1 that stands for not found, so the checks show that get()
		// writes the index in both cases.
		int index = -5;
		QCOMPARE(list.get(b.get(), &index), qSharedPointerCast<QObject>(b));
		QCOMPARE(index, 1);
		auto absent = makeItem("absent");
		QVERIFY(list.get(absent.get(), &index).isNull());
		QCOMPARE(index, -1);
		QVERIFY(list.get(absent.get()).isNull());
	}

	// Adding a typed list also reports a change from the former last row to the new last one: with
	// 2 rows present and 2 added, rows 1 to 3. Views thus read the row that is no longer last
	// again. An empty list has no former row, so the range starts at 0.
	void typedAddRefreshesTheFormerLastRow() {
		ListProxy list;
		checkObjectModel(&list);
		SignalLog log;
		log.watchRows(&list);
		auto x = makeItem("x"), y = makeItem("y");

		list.add<ItemCore>(Items{x});
		QCOMPARE(log.take(), (QStringList{"inserted 0-0", "changed 0-0"}));
		list.add<ItemCore>(Items{y});
		QCOMPARE(log.take(), (QStringList{"inserted 1-1", "changed 0-1"}));
		list.add<ItemCore>(Items{makeItem("a"), nullptr});
		QCOMPARE(log.take(), (QStringList{"inserted 2-3", "changed 1-3"}));
		QVERIFY(list.getAt(3).isNull());
		list.add<ItemCore>(Items{});
		QCOMPARE(log.take(), QStringList());
	}

	void typedReadsCastOrGiveNull() {
		ListProxy list;
		auto a = makeItem("a");
		auto other = QSharedPointer<OtherCore>::create();
		list.add(a);
		list.add(other);
		list.add(QSharedPointer<ItemCore>());
		QCOMPARE(list.getAt<ItemCore>(0), a);
		QVERIFY(list.getAt<ItemCore>(1).isNull());
		QCOMPARE(list.getAt<OtherCore>(1), other);
		QVERIFY(list.getAt<ItemCore>(2).isNull());
		QVERIFY(list.getAt<ItemCore>(3).isNull());
		// The result keeps one entry per row, null where the cast fails, so its positions still
		// match those of the list.
		QCOMPARE(list.getSharedList<ItemCore>(), (Items{a, nullptr, nullptr}));
		QCOMPARE(list.getSharedList<QObject>().size(), 3);
	}

	void replaceInPlace() {
		ListProxy list;
		checkObjectModel(&list);
		auto a = makeItem("a"), b = makeItem("b"), c = makeItem("c");
		list.add<ItemCore>({a, b});
		SignalLog log;
		log.watchRows(&list);
		log.watch(&list, &Proxy::countChanged, "count");
		MessageCapture capture;

		list.replace(b, c);
		// An exchange in place touches one row and leaves the count signal out.
		QCOMPARE(log.take(), QStringList{"changed 1-1"});
		QCOMPARE(list.getAt<ItemCore>(1), c);

		// b has already left the list, so nothing is replaced and a warning is logged.
		list.replace(b, a);
		QCOMPARE(log.take(), QStringList());
		QCOMPARE(list.getSharedList<ItemCore>(), (Items{a, c}));
		QCOMPARE(capture.count(QtWarningMsg, "not found in list"), 1);
		// The info message appears for both calls, the failed one included.
		QCOMPARE(capture.count(QtInfoMsg, "Replacing "), 2);
	}

	void clearAndResetEmptyWithOneReset() {
		ListProxy list;
		checkObjectModel(&list);
		list.add<ItemCore>({makeItem("a"), makeItem("b")});
		SignalLog log;
		log.watchRows(&list);
		QVERIFY(QMetaObject::invokeMethod(&list, "clearData"));
		QCOMPARE(log.take(), QStringList{"reset"});
		list.add(makeItem("c"));
		// Discards the insertion signals, so the next check sees the reset alone.
		log.take();
		// Without an argument resetData leaves the list empty.
		list.resetData();
		QCOMPARE(log.take(), QStringList{"reset"});
		QCOMPARE(list.getCount(), 0);
	}
};

ORVELLE_TEST(ListModelTest)
#include "ListModelTest.moc"
