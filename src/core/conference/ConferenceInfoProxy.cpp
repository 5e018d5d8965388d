/*
 * Chains two models over the host's meeting list: the inner one decides which rows exist and in
 * what order, the outer one limits how many are shown. The list's signals mostly arrive queued;
 * they re-run the inner model or are passed on with a new handle for the meeting concerned. A list
 * entry without a meeting stands for today, and loadUntil carries a list row through both models
 * to the row on screen.
 */
#include "ConferenceInfoProxy.h"

#include "core/host/CoreHost.h"
#include "core/setting/SettingsCore.h"
#include "tool/UtilsBase.h"
#include "tool/thread/QmlAnnouncement.h"

#include <QMetaMethod>

DEFINE_ABSTRACT_OBJECT(ConferenceInfoProxy)

namespace {
const ConferenceInfoList *listOf(const QAbstractItemModel *model) {
	return qobject_cast<const ConferenceInfoList *>(model);
}

bool showPastMeetings() {
	CoreHost *app = CoreHost::get();
	const auto settings = app ? app->getSettings() : nullptr;
	return settings && settings->getShowPastMeetings();
}
} // namespace

ConferenceInfoProxy::SortFilterList::SortFilterList(QAbstractItemModel *list, Qt::SortOrder order)
    : SortFilterProxy(list, order) {
}

bool ConferenceInfoProxy::SortFilterList::filterAcceptsRow(int sourceRow, const QModelIndex &) const {
	const auto *list = listOf(sourceModel());
	if (!list) return false;
	const auto meeting = list->getAt<ConferenceInfoCore>(sourceRow);
	const QString filter = getFilterText();
	// The current-date row passes only while the list reports no current date and nothing is
	// searched. This test must stay ahead of the lines that dereference the meeting.
	if (!meeting) return !list->haveCurrentDate() && filter.isEmpty();
	if (meeting->getDuration() == 0) return false;
	// Past means a day before today as the user's clock tells the days, not the UTC calendar.
	if (!showPastMeetings() && meeting->getDateTimeSystem().toLocalTime().date() < QDate::currentDate()) return false;
	if (!meeting->getSubject().contains(filter, Qt::CaseInsensitive)) return false;
	// A running meeting still counts as future: with start 10:00 and end 11:00, at 10:30 its end
	// is not yet reached. An unknown type hides every meeting, but not the current-date row, which
	// was decided above.
	switch (getFilterType()) {
	case -1:
	case None:
		return true;
	case Future:
		return meeting->getEndDateTimeUtc() >= QDateTime::currentDateTimeUtc();
	default:
		return false;
	}
}

bool ConferenceInfoProxy::SortFilterList::lessThan(const QModelIndex &left, const QModelIndex &right) const {
	const auto *list = listOf(sourceModel());
	if (!list) return false;
	const auto a = list->getAt<ConferenceInfoCore>(left.row());
	const auto b = list->getAt<ConferenceInfoCore>(right.row());
	// The current-date row stands at today's local date among the meetings' local start dates.
	const QDate today = QDate::currentDate();
	if (a && b) return a->getDateTimeUtc() < b->getDateTimeUtc();
	// With today at 5 May, a meeting on 4 May sorts before the row and one on 6 May after it; for
	// one on 5 May neither side is less.
	if (!a && b) return today < b->getDateTimeSystem().toLocalTime().date();
	if (a && !b) return a->getDateTimeSystem().toLocalTime().date() < today;
	return false;
}

ConferenceInfoProxy::ConferenceInfoProxy(QObject *parent) : LimitProxy(parent) {
	CoreHost *app = CoreHost::get();
	// The first view creates the list in the host and later ones share it; without a host the view
	// keeps a list of its own.
	if (app && !app->getConferenceInfoList()) app->setConferenceInfoList(ConferenceInfoList::create());
	mList = app ? app->getConferenceInfoList() : ConferenceInfoList::create();
	setSourceModels(new SortFilterList(mList.get(), Qt::AscendingOrder));
	auto *list = mList.get();
	connect(
	    list, &ConferenceInfoList::haveCurrentDateChanged, this,
	    [this] {
		    // Refilter first: whether the current-date row is accepted depends on haveCurrentDate,
		    // and loadUntil maps through the filtered rows. The null pointer asks for today's
		    // place.
		    invalidate();
		    emit haveCurrentDateChanged();
		    loadUntil(QSharedPointer<ConferenceInfoCore>());
	    },
	    Qt::QueuedConnection);
	connect(
	    list, &QAbstractItemModel::rowsRemoved, this, [this] { invalidate(); }, Qt::QueuedConnection);
	connect(
	    list, &ConferenceInfoList::confInfoInserted, this,
	    [this](QSharedPointer<ConferenceInfoCore> meeting) {
		    invalidate();
		    if (isSignalConnected(QMetaMethod::fromSignal(&ConferenceInfoProxy::conferenceInfoCreated)))
			    QmlAnnouncement::announce(new ConferenceInfoGui(meeting),
			                              [this](ConferenceInfoGui *handle) { emit conferenceInfoCreated(handle); });
	    },
	    Qt::QueuedConnection);
	connect(
	    list, &ConferenceInfoList::confInfoUpdated, this,
	    [this](QSharedPointer<ConferenceInfoCore> meeting) {
		    if (isSignalConnected(QMetaMethod::fromSignal(&ConferenceInfoProxy::conferenceInfoUpdated)))
			    QmlAnnouncement::announce(new ConferenceInfoGui(meeting),
			                              [this](ConferenceInfoGui *handle) { emit conferenceInfoUpdated(handle); });
	    },
	    Qt::QueuedConnection);
	connect(list, &ConferenceInfoList::accountConnectedChanged, this, &ConferenceInfoProxy::accountConnectedChanged);
}

ConferenceInfoProxy::~ConferenceInfoProxy() {
	// The inner proxy is a child of the shared list, which outlives this view.
	auto *inner = getInner();
	// Detach before deleting, so that the base is not left with a freed model. mList is released
	// only after this body, so the inner proxy goes before its parent.
	setSourceModels(nullptr);
	delete inner;
}

bool ConferenceInfoProxy::haveCurrentDate() const {
	return mList && mList->haveCurrentDate();
}

bool ConferenceInfoProxy::getAccountConnected() const {
	return mList && mList->getAccountConnected();
}

// Acts on the shared list, so other views over it are affected too.
void ConferenceInfoProxy::clear() {
	if (mList) mList->resetData();
}

// Needed because the filter also reads the clock and a setting, which can change while the list
// does not.
void ConferenceInfoProxy::invalidate() {
	if (auto *inner = getInner()) inner->invalidate();
}

ConferenceInfoGui *ConferenceInfoProxy::getCurrentDateConfInfo(bool enableCancelledConference) {
	const auto meeting = mList ? mList->getCurrentDateConfInfo(enableCancelledConference) : nullptr;
	return meeting ? new ConferenceInfoGui(meeting) : nullptr;
}

int ConferenceInfoProxy::loadUntil(ConferenceInfoGui *confInfo) {
	return loadUntil(confInfo ? confInfo->getSharedCore() : QSharedPointer<ConferenceInfoCore>());
}

int ConferenceInfoProxy::loadUntil(QSharedPointer<ConferenceInfoCore> confInfo) {
	auto *inner = dynamic_cast<SortFilterProxy *>(sourceModel());
	auto *list = inner ? qobject_cast<ConferenceInfoList *>(inner->sourceModel()) : nullptr;
	if (!list) return -1;
	int listRow = -1;
	if (confInfo)
		list->get(confInfo.get(), &listRow);
	else
		listRow = list->getCurrentDateIndex();
	if (listRow < 0) return -1;
	const int sortedRow = inner->mapFromSource(list->index(listRow, 0)).row();
	// A window without limit (negative) shows the row already.
	const int max = getMaxDisplayItems();
	// Row 25 with a limit of 20 and a step of 20 raises the limit to 45. A limit of 25 must grow
	// too, as it ends at row 24.
	if (sortedRow >= 0 && max >= 0 && max <= sortedRow) setMaxDisplayItems(sortedRow + getDisplayItemsStep());
	if (sortedRow < 0) return -1;
	return mapFromSource(inner->index(sortedRow, 0)).row();
}
