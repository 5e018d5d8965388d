// The list models against the bare Qt models they stand on, fed the same rows.
#include "BenchMain.h"

#include "tool/proxy/LimitProxy.h"
#include "tool/proxy/ListProxy.h"
#include "tool/proxy/SortFilterProxy.h"
#include "tool/proxy/VariantList.h"

#include <QRandomGenerator>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <optional>

namespace {
// Declared inside a .cpp, so the moc output for Q_OBJECT has to be included in this same
// translation unit; that is the ListBench.moc at the very end.
class RowCore : public QObject {
	Q_OBJECT
};

// The comparison titles at the end spell these sizes out as text ("10,000 objects", "steps of 50",
// "99,950 shown"), so a change here has to be repeated there by hand.
constexpr int kObjects = 10000;
constexpr int kRows = 100000;
constexpr int kStep = 50;

// The list is built at the first call and kept until the process ends, so both models are fed the
// same pointers. It also holds a reference to each row, so destroying a model never deletes the
// row objects.
const QList<QSharedPointer<RowCore>> &objects() {
	static const QList<QSharedPointer<RowCore>> rows = [] {
		QList<QSharedPointer<RowCore>> list;
		for (int i = 0; i < kObjects; ++i)
			list.append(QSharedPointer<RowCore>::create());
		return list;
	}();
	return rows;
}

// A list model of shared pointers with nothing but the model's own notifications.
class BareList : public QAbstractListModel {
public:
	int rowCount(const QModelIndex &parent = QModelIndex()) const override {
		// A flat list: a valid parent is itself a row, and rows have no children.
		return parent.isValid() ? 0 : int(mRows.size());
	}
	QVariant data(const QModelIndex &index, int role) const override {
		// Role 0 is Qt::DisplayRole; other roles get an empty variant.
		if (!index.isValid() || index.row() >= mRows.size() || role != 0) return QVariant();
		// Hands out a raw pointer; the row stays owned by the shared pointers in mRows.
		return QVariant::fromValue(mRows.at(index.row()).get());
	}
	void add(QSharedPointer<QObject> item) {
		// Both bounds are inclusive and are taken before the append, so one row added to a list of
		// 5 is announced as 5 to 5.
		beginInsertRows(QModelIndex(), rowCount(), rowCount());
		mRows.append(std::move(item));
		endInsertRows();
	}
	void add(const QList<QSharedPointer<QObject>> &items) {
		// The last row is inclusive, hence the -1: 10,000 items added to an empty list are rows 0
		// to 9,999. The batch must hold at least one item, or the last row would come before the
		// first.
		beginInsertRows(QModelIndex(), rowCount(), rowCount() + int(items.size()) - 1);
		mRows.append(items);
		endInsertRows();
	}

private:
	QList<QSharedPointer<QObject>> mRows;
};

// Builds the model inside the timing and destroys it outside.
template <class Model, class Fill> void timeFilling(benchmark::State &state, Fill fill) {
	for (auto _ : state) {
		// The optional lets the loop choose when the model is constructed and destroyed within one
		// iteration.
		std::optional<Model> model;
		model.emplace();
		fill(*model);
		benchmark::DoNotOptimize(model->rowCount());
		state.PauseTiming();
		model.reset();
		// The clock has to run again before the iteration ends, because the library stops a
		// running timer after the last one.
		state.ResumeTiming();
	}
}

void BM_ListProxyAddOneByOne(benchmark::State &state) {
	timeFilling<ListProxy>(state, [](ListProxy &list) {
		for (const auto &item : objects())
			list.add<RowCore>(item);
	});
}

void BM_BareListAddOneByOne(benchmark::State &state) {
	timeFilling<BareList>(state, [](BareList &list) {
		for (const auto &item : objects())
			list.add(item);
	});
}

void BM_ListProxyAddBatch(benchmark::State &state) {
	timeFilling<ListProxy>(state, [](ListProxy &list) { list.add<RowCore>(objects()); });
}

void BM_BareListAddBatch(benchmark::State &state) {
	// The pointers are converted to QObject pointers once, before the timed loop starts, so the
	// batch figure holds no conversion cost. Being static, the list can be used by the lambda
	// without a capture.
	static const QList<QSharedPointer<QObject>> items = [] {
		QList<QSharedPointer<QObject>> list;
		for (const auto &item : objects())
			list.append(item);
		return list;
	}();
	timeFilling<BareList>(state, [](BareList &list) { list.add(items); });
}

// 100,000 names in random order; the filter texts narrow, widen and miss.
VariantList &names() {
	static VariantList list([] {
		QVariantList values;
		// A fixed seed gives the same names in the same order on every run, so figures can be
		// compared between runs.
		QRandomGenerator random(17);
		// Zero padding to six digits makes text order equal number order: 723 becomes "Contact
		// 000723" and sorts before "Contact 001000".
		for (int i = 0; i < kRows; ++i)
			values.append(QString("Contact %1").arg(random.bounded(1000000), 6, 10, QChar('0')));
		return values;
	}());
	return list;
}
// "7" keeps about 47% of the rows (1 - 0.9^6, a 7 in any of six digits), while "123456" can match
// just that one number. "contact 1" matches only if case is ignored.
const QStringList gFilterTexts{"7", "72", "723", "72", "", "9", "contact 1", "123456", "1", ""};

QString nameAt(const QAbstractItemModel *source, int row) {
	// The cast is unchecked: source must be the VariantList itself, not a proxy over it, and row
	// must be a row of that list.
	return static_cast<const VariantList *>(source)->getAt(row).toString();
}

// How a subclass of ours filters and sorts: reading the typed row from its list.
class NameProxy : public SortFilterProxy {
public:
	using SortFilterProxy::SortFilterProxy;
	bool filterAcceptsRow(int sourceRow, const QModelIndex &) const override {
		return nameAt(sourceModel(), sourceRow).contains(getFilterText(), Qt::CaseInsensitive);
	}
	// Both indexes belong to the source model, so their rows go to nameAt without mapping.
	bool lessThan(const QModelIndex &left, const QModelIndex &right) const override {
		return nameAt(sourceModel(), left.row()) < nameAt(sourceModel(), right.row());
	}
};

// The bare proxy with the very same rules.
class BareNameProxy : public QSortFilterProxyModel {
public:
	void setText(const QString &text) {
		// Stored first, because the refiltering started by the next call reads mText through
		// filterAcceptsRow.
		mText = text;
		invalidateFilter();
	}
	bool filterAcceptsRow(int sourceRow, const QModelIndex &) const override {
		return nameAt(sourceModel(), sourceRow).contains(mText, Qt::CaseInsensitive);
	}
	bool lessThan(const QModelIndex &left, const QModelIndex &right) const override {
		return nameAt(sourceModel(), left.row()) < nameAt(sourceModel(), right.row());
	}

private:
	QString mText;
};

void BM_SortFilterProxy(benchmark::State &state) {
	for (auto _ : state) {
		// A new proxy per iteration, so each one pays for the first sort of all 100,000 rows as
		// well as for the ten filter changes.
		NameProxy proxy(&names(), Qt::AscendingOrder);
		benchmark::DoNotOptimize(proxy.rowCount());
		for (const QString &text : gFilterTexts) {
			proxy.setFilterText(text);
			benchmark::DoNotOptimize(proxy.rowCount());
		}
	}
}

void BM_BareSortFilterSameRules(benchmark::State &state) {
	for (auto _ : state) {
		BareNameProxy proxy;
		proxy.setSourceModel(&names());
		proxy.sort(0, Qt::AscendingOrder);
		// QSortFilterProxyModel builds its row mapping on demand; asking for the count makes it do
		// the filtering and sorting inside the timing.
		benchmark::DoNotOptimize(proxy.rowCount());
		for (const QString &text : gFilterTexts) {
			proxy.setText(text);
			benchmark::DoNotOptimize(proxy.rowCount());
		}
	}
}

// Qt's own fixed-string filter and display-role sort.
void BM_BareSortFilterBuiltIn(benchmark::State &state) {
	for (auto _ : state) {
		QSortFilterProxyModel proxy;
		// Needed for the same matches as the two subclasses, which ignore case in contains().
		proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
		proxy.setSourceModel(&names());
		proxy.sort(0, Qt::AscendingOrder);
		benchmark::DoNotOptimize(proxy.rowCount());
		for (const QString &text : gFilterTexts) {
			proxy.setFilterFixedString(text);
			benchmark::DoNotOptimize(proxy.rowCount());
		}
	}
}

// A paged view over an inner proxy (accepting every row) over 100,000 rows.
struct Paged {
	// Member order matters: list is constructed before inner takes its address, and view, declared
	// last, is destroyed first, while list still exists.
	Paged() : inner(new SortFilterProxy(&list)) {
		QVariantList values;
		for (int i = 0; i < kRows; ++i)
			values.append(i);
		list.setModel(values);
		view.setSourceModels(inner);
		view.setDisplayItemsStep(kStep);
	}
	VariantList list;
	SortFilterProxy *inner;
	LimitProxy view;
};

void BM_LimitProxyGrowToEnd(benchmark::State &state) {
	Paged paged;
	for (auto _ : state) {
		state.PauseTiming();
		// Shrinks the window back to 50 rows off the clock; otherwise each later iteration would
		// start at the end with nothing to grow.
		paged.view.setMaxDisplayItems(kStep);
		state.ResumeTiming();
		// From 50 rows to 100,000 by 50 takes 1,999 calls of displayMore.
		while (paged.view.getHaveMore())
			paged.view.displayMore();
		benchmark::DoNotOptimize(paged.view.getCount());
	}
}

// The same rows shown at once by a bare proxy over the same inner proxy.
void BM_BareShowAllAtOnce(benchmark::State &state) {
	Paged paged;
	for (auto _ : state) {
		// Created anew each time, so its mapping over all the rows is built again in every
		// iteration.
		QSortFilterProxyModel direct;
		direct.setSourceModel(paged.inner);
		benchmark::DoNotOptimize(direct.rowCount());
	}
}

// One step of growth with state.range(0) rows already shown.
void BM_LimitProxyStep(benchmark::State &state) {
	Paged paged;
	const int shown = int(state.range(0));
	for (auto _ : state) {
		// Resets the window between steps; with manual time only the span passed to
		// SetIterationTime counts, so this costs nothing in the result.
		paged.view.setMaxDisplayItems(shown);
		const auto start = std::chrono::steady_clock::now();
		paged.view.displayMore();
		const auto end = std::chrono::steady_clock::now();
		state.SetIterationTime(std::chrono::duration<double>(end - start).count());
		// Guards the figure against a step that did less work than claimed. With 99,950 shown the
		// step ends exactly at row 100,000; a larger argument would leave no full step and trip
		// this check.
		if (paged.view.getCount() != shown + kStep) state.SkipWithError("the window did not grow by one step");
	}
}
} // namespace

BENCHMARK(BM_ListProxyAddOneByOne)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareListAddOneByOne)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ListProxyAddBatch)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareListAddBatch)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SortFilterProxy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareSortFilterSameRules)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareSortFilterBuiltIn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LimitProxyGrowToEnd)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareShowAllAtOnce)->Unit(benchmark::kMillisecond);
// The arguments become part of the benchmark names, such as BM_LimitProxyStep/1000, which the
// registrations below repeat.
BENCHMARK(BM_LimitProxyStep)->Arg(1000)->Arg(10000)->Arg(kRows - kStep)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The array exists for its initialisers, which register the comparisons during static
// initialisation, before main. Benchmarks are referred to by name as strings, so the compiler
// won't notice when a renamed function no longer matches.
static const int gComparisons[] = {
    orvelle::bench::registerRatio("ListProxy: 10,000 objects one by one vs bare list model", "BM_ListProxyAddOneByOne",
                                  "BM_BareListAddOneByOne", 1.2),
    orvelle::bench::registerRatio("ListProxy: 10,000 objects in one batch vs bare list model", "BM_ListProxyAddBatch",
                                  "BM_BareListAddBatch", 1.2),
    orvelle::bench::registerRatio("SortFilterProxy: 100,000 rows, 10 filters vs bare, same rules", "BM_SortFilterProxy",
                                  "BM_BareSortFilterSameRules", 1.5),
    orvelle::bench::registerRatio("SortFilterProxy: 100,000 rows, 10 filters vs bare, Qt's own filter",
                                  "BM_SortFilterProxy", "BM_BareSortFilterBuiltIn", 1.5),
    orvelle::bench::registerRatio("LimitProxy: 100,000 rows shown by steps of 50 vs all at once",
                                  "BM_LimitProxyGrowToEnd", "BM_BareShowAllAtOnce", 0),
    // A step shows its rows in time proportional to the step, wherever the window ends.
    orvelle::bench::registerTimeCeiling("LimitProxy: one step of 50, 100,000 rows, 1,000 shown",
                                        "BM_LimitProxyStep/1000", 50e3),
    orvelle::bench::registerTimeCeiling("LimitProxy: one step of 50, 100,000 rows, 99,950 shown",
                                        "BM_LimitProxyStep/" + std::to_string(kRows - kStep), 50e3),
    orvelle::bench::registerFlat(
        "LimitProxy: cost of one step of 50 over 100,000 rows, by rows shown",
        {"BM_LimitProxyStep/1000", "BM_LimitProxyStep/10000", "BM_LimitProxyStep/" + std::to_string(kRows - kStep)},
        {"1,000 shown", "10,000 shown", "99,950 shown"}, 1.5),
};

#include "ListBench.moc"
