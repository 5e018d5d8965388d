/*
 * Puts a search filter and paging over one history list that proxies get from CoreHost. The
 * constructor takes the registered list, or creates and registers one, then stacks SortFilterList
 * between it and the paging of LimitProxy. Removals and reloads go straight to the list, past the
 * filter.
 */
#include "CallHistoryProxy.h"

#include "CallHistoryCore.h"
#include "CallHistoryGui.h"
#include "core/host/CoreHost.h"
#include "model/call-history/CallHistoryModel.h"

#include <QRegularExpression>

DEFINE_ABSTRACT_OBJECT(CallHistoryProxy)

CallHistoryProxy::SortFilterList::SortFilterList(QAbstractItemModel *list) : SortFilterProxy(list) {
}

bool CallHistoryProxy::SortFilterList::filterAcceptsRow(int sourceRow, const QModelIndex &) const {
	const auto *list = qobject_cast<const CallHistoryList *>(sourceModel());
	const auto entry = list ? list->getAt<CallHistoryCore>(sourceRow) : nullptr;
	// A source model of another type or a row without an entry is hidden.
	if (!entry) return false;
	const QString text = getFilterText();
	if (text.isEmpty() || text == QLatin1String("*")) return true;
	// Escaping makes a typed "a.b" match just those characters, not "axb".
	const QRegularExpression search(QRegularExpression::escape(text),
	                                QRegularExpression::CaseInsensitiveOption |
	                                    QRegularExpression::UseUnicodePropertiesOption);
	return entry->getDisplayName().contains(search) || entry->getRemoteAddress().contains(search);
}

CallHistoryProxy::CallHistoryProxy(QObject *parent) : LimitProxy(parent) {
	CoreHost *app = CoreHost::get();
	mList = app ? app->getCallHistoryList() : nullptr;
	if (!mList) {
		mList = CallHistoryList::create();
		if (app) {
			app->setCallHistoryList(mList);
			// Read back, so that this proxy uses the list the host really holds.
			mList = app->getCallHistoryList();
		}
	}
	connect(mList.get(), &CallHistoryList::listAboutToBeReset, this, &CallHistoryProxy::listAboutToBeReset);
	// The layer goes with this proxy rather than with the shared list.
	auto *layer = new SortFilterList(mList.get());
	layer->setParent(this);
	setSourceModels(layer);
	if (app) app->onCurrentDateChanged(this, [this] { emit mList->lUpdate(true); });
}

CallHistoryProxy::~CallHistoryProxy() = default;

void CallHistoryProxy::removeAllEntries() {
	mList->removeAllEntries();
}

void CallHistoryProxy::removeEntriesWithFilter(const QString &address) {
	mList->removeEntriesWithFilter(address);
}

void CallHistoryProxy::reload() {
	emit mList->lUpdate(true);
}

int CallHistoryProxy::findRow(CallHistoryGui *entry) const {
	// Call logs are compared because a reload makes new entry objects for the same logs. Only rows
	// this proxy counts are scanned, so a filtered-out call gives -1.
	const auto wanted = entry && entry->getCore() ? entry->getCore()->getModel() : nullptr;
	const auto log = wanted ? wanted->getCallLog() : nullptr;
	if (!log) return -1;
	for (int row = 0; row < rowCount(); ++row) {
		const auto shown = getItemAt<SortFilterList, CallHistoryList, CallHistoryCore>(row);
		const auto model = shown ? shown->getModel() : nullptr;
		if (model && model->getCallLog() == log) return row;
	}
	return -1;
}
