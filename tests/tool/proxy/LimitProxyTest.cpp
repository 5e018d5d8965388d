/*
 * Checks a paged view that shows the first rows of a filtered list and can grow in steps. Rows
 * flow from a value list through an inner filter proxy into the limit proxy; filter settings
 * travel the other way, from the view to the inner proxy. Paged builds this chain, and its watch()
 * logs the signals so that tests can compare their order as well as the final state. Watching
 * starts after the setup, which would otherwise add signals of its own. A limit of -1 means no
 * limit, while 0 shows nothing.
 */
#include "ModelFixtures.h"
#include "TestRegistry.h"

#include "tool/proxy/LimitProxy.h"
#include "tool/proxy/ListProxy.h"
#include "tool/proxy/VariantList.h"

#include <QtTest>

using namespace orvelle::test;

namespace {
// The upper bound is left out: numbers(100, 104) gives 100 to 103, and equal bounds give an empty
// list.
QVariantList numbers(int from, int to) {
	QVariantList values;
	for (int n = from; n < to; ++n)
		values << n;
	return values;
}

// Type 1: even numbers only; a text keeps the numbers whose digits contain it.
class NumberFilter : public SortFilterProxy {
public:
	using SortFilterProxy::SortFilterProxy;
	// Both conditions have to hold: with type 1 and the text "3", 13 is refused as odd while 30 is
	// kept. Types other than 1 leave the choice to the text.
	bool filterAcceptsRow(int sourceRow, const QModelIndex &) const override {
		const int n = sourceModel()->data(sourceModel()->index(sourceRow, 0), 0).toInt();
		if (getFilterType() == 1 && n % 2) return false;
		return QString::number(n).contains(getFilterText());
	}
	// Reads through the proxy, so the values come filtered and in proxy order.
	QVariantList shown() const {
		QVariantList values;
		for (int row = 0; row < rowCount(); ++row)
			values << getAt(row);
		return values;
	}
};

// list -> inner filter -> paged view, each checked against the item-model contract.
struct Paged {
	// This struct does not delete the inner proxy. It must stay alive even after the view has been
	// given another one, since a test still changes its filter then.
	explicit Paged(int rows) : list(numbers(0, rows)), inner(new NumberFilter(&list)) {
		view.setSourceModels(inner);
		checkModel(&list);
		checkModel(inner);
		checkModel(&view);
	}
	// The view must show exactly the first rows of the inner proxy, in its order.
	bool isWindowExact() const {
		// Compares with the inner proxy created above, so the check no longer applies once the
		// view has been given another one. With 30 inner rows, a limit of 20 asks for the first 20
		// and a limit of -1 for all 30.
		const QVariantList all = inner->shown();
		return view.getAll() == all.mid(0, LimitProxy::getDisplayCount(int(all.size()), view.getMaxDisplayItems()));
	}
	void watch(SignalLog &log) {
		log.watchRows(&view);
		log.watch(&view, &LimitProxy::countChanged, "count");
		// haveMoreChanged is emitted from within countChanged: it must follow each one, and by
		// then the value must already be right.
		QObject::connect(&view, &LimitProxy::haveMoreChanged, &view, [this] {
			++haveMoreSignals;
			// With &= one wrong value sticks, and later right ones cannot hide it.
			haveMoreWasRight &= view.getHaveMore() == (view.getCount() < inner->getCount());
		});
		// Expects haveMoreChanged to have arrived by the time this handler runs: one at the first
		// count signal, two at the second. A missing or extra one leaves the totals unequal.
		QObject::connect(&view, &LimitProxy::countChanged, &view,
		                 [this] { haveMoreWasRight &= haveMoreSignals == ++countSignals; });
		log.watch(&view, &LimitProxy::initialDisplayItemsChanged, "initial");
		log.watch(&view, &LimitProxy::maxDisplayItemsChanged, "max");
		log.watch(&view, &LimitProxy::displayItemsStepChanged, "step");
		log.watch(&view, &LimitProxy::filterTextChanged, "text");
		log.watch(&view, &LimitProxy::filterTypeChanged, "type");
	}

	// The member order matters: inner is built on list, so list must come first, and the view is
	// destroyed before the list its rows come from.
	VariantList list;
	NumberFilter *inner;
	LimitProxy view;
	int countSignals = 0;
	int haveMoreSignals = 0;
	bool haveMoreWasRight = true;
};

enum class Op { SetInitial, SetMax, SetStep, DisplayMore, Append, Prepend, Remove };
} // namespace

// The macro specialises a Qt template, so it has to stand outside the unnamed namespace that holds
// Op.
Q_DECLARE_METATYPE(Op)

class LimitProxyTest : public QObject {
	Q_OBJECT
private slots:
	void newViewShowsEverything() {
		Paged paged(30);
		QCOMPARE(paged.view.getCount(), 30);
		QCOMPARE(paged.view.getHaveMore(), false);
		QCOMPARE(paged.view.getMaxDisplayItems(), -1);
		QCOMPARE(paged.view.getInitialDisplayItems(), -1);
		QCOMPARE(paged.view.getDisplayItemsStep(), 5);
	}

	// Each data row puts the view into the state (initial, max, step), performs one operation and
	// gives the state and the signals expected after it. The signal order is part of the
	// expectation.
	void window_data() {
		QTest::addColumn<int>("rows");
		QTest::addColumn<int>("initial");
		QTest::addColumn<int>("max");
		QTest::addColumn<int>("step");
		QTest::addColumn<Op>("op");
		QTest::addColumn<int>("arg");
		QTest::addColumn<int>("expectedInitial");
		QTest::addColumn<int>("expectedMax");
		QTest::addColumn<int>("expectedCount");
		QTest::addColumn<QStringList>("signals");
		const QStringList none;
		// rows, initial, max, step | op, arg | initial, max, count shown | signals in order
		QTest::newRow("initial size sets the limit") << 30 << -1 << -1 << 5 << Op::SetInitial << 20 << 20 << 20 << 20
		                                             << QStringList{"max", "removed 20-29", "count", "initial"};
		// The limit of 40 already lies above the new initial size, so it stays and no row moves.
		QTest::newRow("initial size under the limit")
		    << 30 << -1 << 40 << 5 << Op::SetInitial << 20 << 20 << 40 << 30 << QStringList{"initial"};
		QTest::newRow("growth to the end") << 50 << 20 << 20 << 30 << Op::DisplayMore << 0 << 20 << 50 << 50
		                                   << QStringList{"max", "inserted 20-49", "count"};
		QTest::newRow("growth by a step") << 50 << 20 << 20 << 10 << Op::DisplayMore << 0 << 20 << 30 << 30
		                                  << QStringList{"max", "inserted 20-29", "count"};
		QTest::newRow("growth with all shown")
		    << 50 << 50 << 50 << 10 << Op::DisplayMore << 0 << 50 << 50 << 50 << none;
		// With no further rows to show, the limit is not raised in advance.
		QTest::newRow("growth of an empty view") << 0 << 20 << 20 << 5 << Op::DisplayMore << 0 << 20 << 20 << 0 << none;
		// Guards against an unlimited view shrinking to one step.
		QTest::newRow("growth without a limit")
		    << 30 << -1 << -1 << 5 << Op::DisplayMore << 0 << -1 << -1 << 30 << none;
		// The initial size may not stay above the limit, so it falls from 20 to 10 too and is
		// announced before the limit.
		QTest::newRow("limit under the initial size") << 30 << 20 << 20 << 5 << Op::SetMax << 10 << 10 << 10 << 10
		                                              << QStringList{"initial", "max", "removed 10-19", "count"};
		// Lifting the limit takes the initial size back to -1 as well.
		QTest::newRow("limit -1") << 30 << 20 << 20 << 5 << Op::SetMax << -1 << -1 << -1 << 30
		                          << QStringList{"initial", "max", "inserted 20-29", "count"};
		// The limit moves from 40 to 50 but both exceed the 30 rows, so the count stays silent.
		QTest::newRow("limit above the rows")
		    << 30 << -1 << 40 << 5 << Op::SetMax << 50 << -1 << 50 << 30 << QStringList{"max"};
		QTest::newRow("limit 0") << 30 << -1 << -1 << 5 << Op::SetMax << 0 << -1 << 0 << 0
		                         << QStringList{"max", "removed 0-29", "count"};
		QTest::newRow("step 0 refused") << 30 << -1 << -1 << 5 << Op::SetStep << 0 << -1 << -1 << 30 << none;
		QTest::newRow("step -3 refused") << 30 << -1 << -1 << 5 << Op::SetStep << -3 << -1 << -1 << 30 << none;
		QTest::newRow("step 7") << 30 << -1 << -1 << 5 << Op::SetStep << 7 << -1 << -1 << 30 << QStringList{"step"};
		// A limit of 0 keeps the view closed: it does not grow with the list, unlike the full
		// window in the next case.
		QTest::newRow("limit 0 ignores insertions") << 30 << -1 << 0 << 5 << Op::Append << 0 << -1 << 0 << 0 << none;
		// The limit grows with the list, from 20 to 21. The row that comes into view is row 20 of
		// the list, not the appended one, which sits at row 30.
		QTest::newRow("append to a full window") << 30 << 20 << 20 << 5 << Op::Append << 0 << 20 << 21 << 21
		                                         << QStringList{"max", "inserted 20-20", "count"};
		// Here the new row lands inside the window, so it is inserted first and the limit follows.
		// No row is pushed out at the end.
		QTest::newRow("prepend to a full window")
		    << 30 << 20 << 20 << 5 << Op::Prepend << 0 << 20 << 21 << 21 << QStringList{"inserted 0-0", "count", "max"};
		QTest::newRow("append under the limit")
		    << 10 << 20 << 20 << 5 << Op::Append << 0 << 20 << 20 << 11 << QStringList{"inserted 10-10", "count"};
		// The window refills in two steps: the count drops to 19, then the first hidden row enters
		// at position 19. Hence two count signals.
		QTest::newRow("remove a shown row") << 30 << 20 << 20 << 5 << Op::Remove << 5 << 20 << 20 << 20
		                                    << QStringList{"removed 5-5", "count", "inserted 19-19", "count"};
		QTest::newRow("remove a hidden row") << 30 << 20 << 20 << 5 << Op::Remove << 25 << 20 << 20 << 20 << none;
		QTest::newRow("remove under the limit")
		    << 10 << 20 << 20 << 5 << Op::Remove << 0 << 20 << 20 << 9 << QStringList{"removed 0-0", "count"};
	}
	void window() {
		QFETCH(int, rows);
		QFETCH(int, arg);
		QFETCH(Op, op);
		Paged paged(rows);
		LimitProxy &view = paged.view;
		QFETCH(int, step);
		// The limit is set last because setting an initial size on an unlimited view also sets the
		// limit, as the first data row shows.
		view.setDisplayItemsStep(step);
		QFETCH(int, initial);
		view.setInitialDisplayItems(initial);
		QFETCH(int, max);
		view.setMaxDisplayItems(max);
		QVERIFY(paged.isWindowExact());

		SignalLog log;
		paged.watch(log);
		switch (op) {
		case Op::SetInitial:
			view.setInitialDisplayItems(arg);
			break;
		case Op::SetMax:
			view.setMaxDisplayItems(arg);
			break;
		case Op::SetStep:
			view.setDisplayItemsStep(arg);
			break;
		case Op::DisplayMore:
			// Called by name, as QML would, so displayMore also has to stay invokable.
			QVERIFY(QMetaObject::invokeMethod(&view, "displayMore"));
			break;
		case Op::Append:
			paged.list.add(QVariant(1000));
			break;
		case Op::Prepend:
			paged.list.prepend(QVariant(1000));
			break;
		case Op::Remove:
			paged.list.removeRow(arg);
			break;
		}
		const QStringList seen = log.take();
		QTEST(seen, "signals");
		// Each count signal must have brought exactly one haveMoreChanged.
		QCOMPARE(paged.haveMoreSignals, seen.count("count"));
		QVERIFY(paged.haveMoreWasRight);
		QTEST(view.getInitialDisplayItems(), "expectedInitial");
		QTEST(view.getMaxDisplayItems(), "expectedMax");
		QTEST(view.getCount(), "expectedCount");
		QCOMPARE(view.property("count").toInt(), view.getCount());
		QCOMPARE(view.getHaveMore(), view.getCount() < paged.inner->getCount());
		QVERIFY(paged.isWindowExact());
		// A step below 1 is refused and the former step stays in force.
		if (op == Op::SetStep) QCOMPARE(view.getDisplayItemsStep(), arg >= 1 ? arg : step);
	}

	// Guards against a step re-filtering the whole inner list: paging a long list must cost the
	// rows that enter or leave the window, not the rows behind it.
	void stepFiltersOnlyItsOwnRows_data() {
		QTest::addColumn<int>("max");
		QTest::addColumn<int>("firstTouched");
		QTest::addColumn<int>("lastTouched");
		// Starting from a limit of 20, growing to 30 may filter rows 20 to 29, and shrinking to 5
		// may filter rows 5 to 19. A limit of 5000 ends at the last of the 1000 rows, 999.
		QTest::newRow("grow by a step") << 30 << 20 << 29;
		QTest::newRow("shrink") << 5 << 5 << 19;
		QTest::newRow("grow past the end") << 5000 << 20 << 999;
	}
	void stepFiltersOnlyItsOwnRows() {
		class CountingView : public LimitProxy {
		public:
			bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override {
				touched << sourceRow;
				return LimitProxy::filterAcceptsRow(sourceRow, sourceParent);
			}
			// Mutable because filterAcceptsRow is const. As a set it tells which rows were
			// filtered, not how often.
			mutable QSet<int> touched;
		};
		VariantList list(numbers(0, 1000));
		CountingView view;
		view.setSourceModels(new NumberFilter(&list));
		view.setInitialDisplayItems(20);
		QCOMPARE(view.getCount(), 20);
		// The setup has filtered rows as well, and they must not count.
		view.touched.clear();

		QFETCH(int, max);
		view.setMaxDisplayItems(max);
		QFETCH(int, firstTouched);
		QFETCH(int, lastTouched);
		// On an empty set min_element returns the end iterator, which must not be dereferenced
		// below.
		QVERIFY(!view.touched.isEmpty());
		QCOMPARE(*std::min_element(view.touched.cbegin(), view.touched.cend()), firstTouched);
		QCOMPARE(*std::max_element(view.touched.cbegin(), view.touched.cend()), lastTouched);
		QCOMPARE(view.getAll(), numbers(0, LimitProxy::getDisplayCount(1000, max)));
	}

	// Guards against the window keeping stale rows (or gaps) when the inner filter changes.
	void filterChangesKeepTheWindowExact() {
		Paged paged(40);
		// The view has no limit yet, so this sets the limit to 5 too.
		paged.view.setInitialDisplayItems(5);
		paged.view.setFilterType(1);
		QCOMPARE(paged.view.getAll(), (QVariantList{0, 2, 4, 6, 8}));
		paged.view.setFilterType(0);
		QCOMPARE(paged.view.getAll(), (QVariantList{0, 1, 2, 3, 4}));
		paged.view.setFilterText("3");
		// The matches come from all of 0 to 39, not from the five rows shown before: the filter
		// works ahead of the limit.
		QCOMPARE(paged.view.getAll(), (QVariantList{3, 13, 23, 30, 31}));
		paged.view.setFilterText("");
		QVERIFY(paged.isWindowExact());
		QCOMPARE(paged.view.getCount(), 5);
		QVERIFY(paged.view.getHaveMore());
	}

	void filterIsForwardedAndSurvivesANewInnerProxy() {
		Paged paged(30);
		SignalLog log;
		paged.watch(log);
		// setProperty returns true for a declared property, so this also checks the name that QML
		// uses.
		QVERIFY(paged.view.setProperty("filterText", "abc"));
		paged.view.setFilterType(2);
		QCOMPARE(paged.inner->getFilterText(), QString("abc"));
		QCOMPARE(paged.inner->getFilterType(), 2);
		QStringList seen = log.take();
		QVERIFY(seen.indexOf("text") < seen.indexOf("type"));
		QCOMPARE(seen.count("text"), 1);
		QCOMPARE(seen.count("type"), 1);

		auto *replacement = new NumberFilter(&paged.list);
		checkModel(replacement);
		paged.view.setSourceModels(replacement);
		// The new inner proxy was created without these settings, so the view must have handed
		// them over.
		QCOMPARE(replacement->getFilterText(), QString("abc"));
		QCOMPARE(replacement->getFilterType(), 2);
		seen = log.take();
		// On replacement the type is announced before the text, the reverse of the order in which
		// they were set above.
		QCOMPARE(seen.mid(0, 2), (QStringList{"type", "text"}));
		QCOMPARE(paged.view.getFilterText(), QString("abc"));

		// Guards against the old inner proxy still speaking for the view.
		paged.inner->setFilterText("old");
		QVERIFY(!log.take().contains("text"));
		replacement->setFilterText("");
		QCOMPARE(log.take().count("text"), 1);
	}

	// Guards against doubled list handlers after the inner proxy was replaced over the same list.
	void newInnerProxyOverTheSameListGrowsOnce() {
		Paged paged(30);
		paged.view.setInitialDisplayItems(20);
		paged.view.setSourceModels(new NumberFilter(&paged.list));
		paged.view.setSourceModels(new NumberFilter(&paged.list));
		// One new row must raise the limit once, from 20 to 21. A handler left over from an
		// earlier inner proxy would raise it again.
		paged.list.add(QVariant(1000));
		QCOMPARE(paged.view.getMaxDisplayItems(), 21);
		QCOMPARE(paged.view.getCount(), 21);
	}

	void listResetRefilters() {
		Paged paged(30);
		paged.view.setInitialDisplayItems(10);
		SignalLog log;
		paged.watch(log);
		// Four rows take the place of thirty and stay under the limit of 10, so nothing is left to
		// load.
		paged.list.setModel(numbers(100, 104));
		QCOMPARE(paged.view.getAll(), (QVariantList{100, 101, 102, 103}));
		QVERIFY(log.take().contains("count"));
		QVERIFY(!paged.view.getHaveMore());
	}

	void rowsByIndexAndAll() {
		Paged paged(3);
		QCOMPARE(paged.view.getAll(), (QVariantList{0, 1, 2}));
		QVariant value;
		QVERIFY(QMetaObject::invokeMethod(&paged.view, "getAt", Q_RETURN_ARG(QVariant, value), Q_ARG(int, 2)));
		QCOMPARE(value, QVariant(2));
		QVERIFY(!paged.view.getAt(3).isValid());
		QVERIFY(!paged.view.getAt(-1).isValid());

		// A view without source models behaves like an empty one, and displayMore leaves its limit
		// alone.
		LimitProxy empty;
		QVERIFY(empty.getAll().isEmpty());
		QVERIFY(!empty.getAt(0).isValid());
		QVERIFY(!empty.getHaveMore());
		empty.setMaxDisplayItems(2);
		empty.displayMore();
		QCOMPARE(empty.getMaxDisplayItems(), 2);
	}

	void typedItemOfAnInnerRow() {
		class ByName : public SortFilterProxy {
		public:
			using SortFilterProxy::SortFilterProxy;
			// The indexes belong to the source model, so their rows can be used on the list
			// directly. The cast requires that source to be a ListProxy, and the list may hold no
			// null rows, as the names are read unchecked.
			bool lessThan(const QModelIndex &left, const QModelIndex &right) const override {
				auto *list = static_cast<ListProxy *>(sourceModel());
				return list->getAt(left.row())->objectName() < list->getAt(right.row())->objectName();
			}
		};
		ListProxy list;
		auto b = QSharedPointer<ItemCore>::create("b"), a = QSharedPointer<ItemCore>::create("a");
		// The list holds b, a and then c, while the sorted view shows a, b, c: view row 0 is list
		// row 1.
		list.add<ItemCore>({b, a});
		list.add(QSharedPointer<OtherCore>::create());
		list.getAt(2)->setObjectName("c");
		LimitProxy view;
		view.setSourceModels(new ByName(&list, Qt::AscendingOrder));
		QCOMPARE((view.getItemAt<ByName, ListProxy, ItemCore>(0)), a);
		QCOMPARE((view.getItemAt<ByName, ListProxy, ItemCore>(1)), b);
		// View row 2 holds an OtherCore, which does not cast to ItemCore, and row 3 is past the
		// end. Both give null.
		QVERIFY((view.getItemAt<ByName, ListProxy, ItemCore>(2)).isNull());
		QVERIFY((view.getItemAt<ByName, ListProxy, ItemCore>(3)).isNull());
		QCOMPARE(view.getAt(0).value<QObject *>(), a.get());
	}
};

ORVELLE_TEST(LimitProxyTest)
#include "LimitProxyTest.moc"
