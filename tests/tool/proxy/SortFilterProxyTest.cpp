/*
 * Tests a filtering and sorting proxy over a flat list of names. NameProxy supplies the filter and
 * order rules, counts filter runs and reads back the rows as shown; the tests change the proxy or
 * its source list, then compare those rows, the counts and the signals. Two kinds of row number
 * must not be mixed: the filter and order rules get source rows, while getAt and remove take shown
 * rows.
 */
#include "ModelFixtures.h"
#include "TestRegistry.h"

#include "tool/proxy/SortFilterProxy.h"
#include "tool/proxy/VariantList.h"

#include <QPointer>
#include <QtTest>

using namespace orvelle::test;

namespace {
// Type 0: names containing the text; type 1: names starting with it. Sorted by name.
class NameProxy : public SortFilterProxy {
public:
	using SortFilterProxy::SortFilterProxy;
	// Mutable because the const filterAcceptsRow counts here. Tests zero it right before the step
	// they measure, so filtering done during setup is left out.
	mutable int filterCalls = 0;

	// Reads role 0, the display role, straight from the source, so it needs a source model to be
	// set.
	QString nameAt(int sourceRow) const {
		return sourceModel()->data(sourceModel()->index(sourceRow, 0), 0).toString();
	}
	bool filterAcceptsRow(int sourceRow, const QModelIndex &) const override {
		++filterCalls;
		const QString name = nameAt(sourceRow);
		return getFilterType() == 1 ? name.startsWith(getFilterText()) : name.contains(getFilterText());
	}
	bool lessThan(const QModelIndex &left, const QModelIndex &right) const override {
		return nameAt(left.row()) < nameAt(right.row());
	}
	QStringList shown() const {
		QStringList names;
		for (int row = 0; row < rowCount(); ++row)
			names << getAt(row).toString();
		return names;
	}
};

// Unsorted, so a sorted result differs from source order. Both alice and mallory contain "al" but
// only alice starts with it, which tells the two filter types apart.
const QVariantList gNames{"carol", "alice", "bob", "dave", "mallory"};
} // namespace

class SortFilterProxyTest : public QObject {
	Q_OBJECT
private slots:
	void unchangedFilterIsSilent() {
		VariantList list(gNames);
		auto *proxy = new NameProxy(&list);
		checkModel(proxy);
		proxy->filterCalls = 0;
		SignalLog log;
		log.watch(proxy, &SortFilterProxy::filterTextChanged, "text");
		log.watch(proxy, &SortFilterProxy::filterTypeChanged, "type");

		// A new proxy already has these values, so neither setter may filter or signal.
		proxy->setFilterText("");
		proxy->setFilterType(0);
		QCOMPARE(proxy->filterCalls, 0);
		QCOMPARE(log.take(), QStringList());

		proxy->setFilterText("a");
		QVERIFY(proxy->filterCalls > 0);
		QCOMPARE(log.take(), QStringList{"text"});
		proxy->filterCalls = 0;
		proxy->setFilterText("a");
		proxy->setProperty("filterText", "a");
		QCOMPARE(proxy->filterCalls, 0);
		QCOMPARE(log.take(), QStringList());

		proxy->setFilterType(1);
		QVERIFY(proxy->filterCalls > 0);
		QCOMPARE(log.take(), QStringList{"type"});
		proxy->filterCalls = 0;
		proxy->setProperty("filterType", 1);
		QCOMPARE(proxy->filterCalls, 0);
		QCOMPARE(log.take(), QStringList());
	}

	// The change signal reports a filter that is already applied.
	void filterChangesRefilterBeforeTheirSignal() {
		VariantList list(gNames);
		auto *proxy = new NameProxy(&list);
		checkModel(proxy);
		QList<int> countsSeen;
		connect(proxy, &SortFilterProxy::filterTextChanged, this, [&] { countsSeen << proxy->getCount(); });
		connect(proxy, &SortFilterProxy::filterTypeChanged, this,
				[&](int type) { countsSeen << type << proxy->getCount(); });

		proxy->setFilterText("al");
		QCOMPARE(countsSeen, QList<int>{2}); // alice, mallory
		proxy->setFilterType(1);
		QCOMPARE(countsSeen, (QList<int>{2, 1, 1}));

		proxy->setFilterText("");
		proxy->setFilterType(0);
		QCOMPARE(proxy->getCount(), 5);
	}

	void countFollowsInsertionsAndRemovalsOnly() {
		VariantList list({"carol", "alice", "bob"});
		auto *proxy = new NameProxy(&list);
		checkModel(proxy);
		QCOMPARE(proxy->getCount(), 3);
		QCOMPARE(proxy->property("count").toInt(), 3);
		SignalLog log;
		log.watch(proxy, &SortFilterProxy::countChanged, "count");

		list.add(QVariant("dave"));
		QCOMPARE(log.take(), QStringList{"count"});
		list.removeRow(0);
		QCOMPARE(log.take(), QStringList{"count"});
		// Replacing the whole list takes the count from 3 to 1, yet countChanged stays quiet.
		list.setModel({"x"});
		QCOMPARE(log.take(), QStringList());
		QCOMPARE(proxy->getCount(), 1);

		// Built without a list, a proxy connects nothing.
		NameProxy bare;
		SignalLog bareLog;
		bareLog.watch(&bare, &SortFilterProxy::countChanged, "count");
		// The count is right without the signal: 2, for x and y.
		bare.setSourceModel(&list);
		list.add(QVariant("y"));
		QCOMPARE(bareLog.take(), QStringList());
		QCOMPARE(bare.getCount(), 2);
	}

	void getAtReadsTheShownRow() {
		VariantList list(gNames);
		auto *proxy = new NameProxy(&list, Qt::AscendingOrder);
		QCOMPARE(proxy->shown(), (QStringList{"alice", "bob", "carol", "dave", "mallory"}));
		QVERIFY(!proxy->getAt(-1).isValid());
		QVERIFY(!proxy->getAt(proxy->getCount()).isValid());
		// Lookup by name works only while the meta-object knows setSortOrder with this argument
		// type.
		QVERIFY(QMetaObject::invokeMethod(proxy, "setSortOrder", Q_ARG(Qt::SortOrder, Qt::DescendingOrder)));
		QCOMPARE(proxy->getAt(0), QVariant("mallory"));

		NameProxy orphan;
		QVERIFY(!orphan.getAt(0).isValid());
	}

	// Guards against the ordered constructor sorting and filtering with the base class's rules,
	// which are the only ones in force while the subclass is not built yet.
	void orderedConstructionUsesTheSubclassRules() {
		class ShortestFirst : public NameProxy {
		public:
			using NameProxy::NameProxy;
			bool filterAcceptsRow(int sourceRow, const QModelIndex &) const override {
				return nameAt(sourceRow).size() >= 4;
			}
			bool lessThan(const QModelIndex &left, const QModelIndex &right) const override {
				return nameAt(left.row()).size() < nameAt(right.row()).size();
			}
		};
		VariantList list({"mallory", "carol", "bob", "dave"});
		auto *proxy = new ShortestFirst(&list, Qt::AscendingOrder);
		checkModel(proxy);
		// bob has three letters and is filtered out; the rest go by length 4, 5, 7. NameProxy's
		// rules would give bob, carol, dave, mallory.
		QCOMPARE(proxy->shown(), (QStringList{"dave", "carol", "mallory"}));
		// Later rows follow the same rules: eve is too short, and walter with 6 letters lands
		// between carol (5) and mallory (7).
		list.add(QVariant("eve"));
		list.add(QVariant("walter"));
		QCOMPARE(proxy->shown(), (QStringList{"dave", "carol", "walter", "mallory"}));
	}

	void removeTakesTheShownRows() {
		VariantList list(gNames);
		auto *proxy = new NameProxy(&list, Qt::DescendingOrder);
		checkModel(proxy);
		checkModel(&list);
		// Shown: mallory, dave, carol, bob, alice.
		QVERIFY(QMetaObject::invokeMethod(proxy, "remove", Q_ARG(int, 1)));
		QCOMPARE(list.getModel(), (QVariantList{"carol", "alice", "bob", "mallory"}));
		// Shown: mallory, carol, bob, alice.
		proxy->remove(1, 2);
		// Shown rows 1 and 2 were carol and bob, at source rows 0 and 2, so one call has to remove
		// rows that are not adjacent in the list.
		QCOMPARE(list.getModel(), (QVariantList{"alice", "mallory"}));
		// Two rows are left, so row 2 is past the end and nothing goes.
		proxy->remove(2);
		QCOMPARE(list.getCount(), 2);
	}

	void newSourceDropsConnectionsIntoTheOldOne() {
		VariantList oldList(gNames);
		VariantList newList({"zoe"});
		NameProxy proxy;
		proxy.setSourceModel(&oldList);
		connect(&proxy, &SortFilterProxy::filterTextChanged, &oldList, &VariantList::clearData);
		connect(&proxy, &SortFilterProxy::filterTextChanged, &newList, &VariantList::clearData);
		// The switch cuts only the connection into the old list; the one to newList was made
		// earlier and must survive.
		proxy.setSourceModel(&newList);
		proxy.setFilterText("z");
		QCOMPARE(oldList.getCount(), gNames.size());
		QCOMPARE(newList.getCount(), 0);
	}

	void deleteSourceOnDestruction_data() {
		QTest::addColumn<bool>("deleteSource");
		QTest::newRow("set") << true;
		QTest::newRow("clear") << false;
	}
	void deleteSourceOnDestruction() {
		QFETCH(bool, deleteSource);
		QPointer<VariantList> list = new VariantList(gNames);
		auto *proxy = new NameProxy;
		proxy->setSourceModel(list);
		proxy->deleteSourceOnDestruction = deleteSource;
		delete proxy;
		// Deletion is deferred: the list outlives the proxy until the DeferredDelete events are
		// sent by hand.
		QVERIFY(list);
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		QCOMPARE(list.isNull(), deleteSource);
		// Frees the list in the "clear" case; in the "set" case the pointer is null and delete
		// does nothing.
		delete list;
	}

	void survivesListChangesUnderFilter() {
		VariantList list(gNames);
		auto *proxy = new NameProxy(&list, Qt::AscendingOrder);
		checkModel(proxy);
		proxy->setFilterText("a");
		list.add(QVariantList{"zara", "quinn", "aaron"});
		list.prepend(QVariant("bart"));
		list.removeRows(2, 3);
		proxy->setFilterType(1);
		// Text "a" and type 1 outlast the replacement: ada and anna pass, ben does not.
		list.setModel({"anna", "ada", "ben"});
		QCOMPARE(proxy->shown(), (QStringList{"ada", "anna"}));
		// With no text ben shows too, so the three removed rows are the whole list.
		proxy->setFilterText("");
		proxy->remove(0, 3);
		QCOMPARE(proxy->getCount(), 0);
	}
};

ORVELLE_TEST(SortFilterProxyTest)
#include "SortFilterProxyTest.moc"
