/*
 * Stands between one EventLogList and QML. Requests come in with proxy rows and are turned into
 * list rows; the list answers with signals, whose rows are turned back before they are emitted
 * again. All this wiring is made in setSourceModel, so it follows the model set last. The initial
 * and maximum numbers of items adjust each other in their setters, while the step is also the page
 * size given to the list. Search results come through signals and not as return values, so a
 * caller must be connected before it asks.
 */
#include "EventLogProxy.h"

#include "EventLogGui.h"
#include "core/chat/ChatCore.h"
#include "core/chat/ChatGui.h"
#include "core/chat/message/ChatMessageCore.h"
#include "tool/TranslatedText.h"
#include "tool/UtilsBase.h"

#include <QDebug>

DEFINE_ABSTRACT_OBJECT(EventLogProxy)

namespace {
const TranslatedText ErrorTitle{QT_TRANSLATE_NOOP("EventLogProxy", "info_popup_error_title"), "Error", "EventLogProxy"};
const TranslatedText ReplyNotFound{QT_TRANSLATE_NOOP("EventLogProxy", "info_popup_reply_message_not_found_error"),
                                   "Original message not found. It may have been deleted", "EventLogProxy"};
} // namespace

EventLogProxy::EventLogProxy(QObject *parent) : QSortFilterProxyModel(parent) {
	// The count is read from rowCount() and not stored, so each change of the rows has to be
	// announced for QML to read it again.
	connect(this, &EventLogProxy::rowsInserted, this, &EventLogProxy::countChanged);
	connect(this, &EventLogProxy::rowsRemoved, this, &EventLogProxy::countChanged);
	connect(this, &EventLogProxy::modelReset, this, &EventLogProxy::countChanged);
	mList = EventLogList::create();
	// A virtual call in a constructor runs this class's own version, which is the one wanted here.
	// The field initialisers have run by then, so the list starts with the step of 5.
	setSourceModel(mList.get());
}

EventLogProxy::~EventLogProxy() = default;

void EventLogProxy::setSourceModel(QAbstractItemModel *model) {
	// Without this, a replaced list would go on answering with rows mapped against the new one,
	// and setting the same list twice would double each answer. It also cuts the connection whose
	// lambda holds the list's raw pointer.
	for (const auto &connection : std::as_const(mListConnections))
		disconnect(connection);
	mListConnections.clear();
	// A model of another type is accepted but not wired; getList() is then null and the requests
	// below do nothing.
	if (auto *list = qobject_cast<EventLogList *>(model)) {
		// The list loads with the proxy's step from the start.
		list->setDisplayItemsStep(mDisplayItemsStep);
		mListConnections << connect(this, &EventLogProxy::displayItemsStepChanged, list,
		                            [this, list] { list->setDisplayItemsStep(mDisplayItemsStep); });
		// The maximum is raised before the signal, so it already covers the hit when QML hears of
		// it. A miss is passed on as -1 and leaves the maximum alone.
		mListConnections << connect(list, &EventLogList::messageWithFilterFound, this, [this](int row) {
			const int found = proxyRow(row);
			if (row != -1) showRow(found);
			emit indexWithFilterFound(found);
		});
		mListConnections << connect(list, &EventLogList::foundMessagById, this, [this](int row) {
			// Unlike the text search, a miss by identifier ends in a popup and foundMessagById is
			// not emitted.
			if (row == -1) {
				UtilsBase::showInformationPopup(ErrorTitle.translated(), ReplyNotFound.translated(), false);
				return;
			}
			const int found = proxyRow(row);
			showRow(found);
			qInfo().noquote() << log().arg("Found index by id, request highlight at index") << found;
			emit foundMessagById(found);
		});
		mListConnections << connect(list, &EventLogList::eventInsertedByUser, this,
		                            [this](int row) { emit eventInsertedByUser(proxyRow(row)); });
		mListConnections << connect(list, &EventLogList::modelUpdated, this, &EventLogProxy::modelUpdated);
		mListConnections << connect(list, &EventLogList::chatGuiChanged, this, &EventLogProxy::chatGuiChanged);
	}
	// The base class resets the model here; by now the list has its step and its signals are
	// connected.
	QSortFilterProxyModel::setSourceModel(model);
}

EventLogList *EventLogProxy::getList() const {
	return qobject_cast<EventLogList *>(sourceModel());
}

int EventLogProxy::getCount() const {
	return rowCount();
}

// A list row that the proxy does not show maps to an invalid index, whose row is -1 too, so
// callers have one value to test.
int EventLogProxy::proxyRow(int listRow) const {
	const EventLogList *list = getList();
	if (listRow < 0 || !list) return -1;
	return mapFromSource(list->index(listRow, 0)).row();
}

// With a step of 5 and a maximum of 20, row 19 changes nothing and row 32 raises the maximum to
// 37.
void EventLogProxy::showRow(int proxyRow) {
	if (proxyRow >= mMaxDisplayItems) setMaxDisplayItems(proxyRow + mDisplayItemsStep);
}

// Room ----------------------------------------------------------------------------------------------

ChatGui *EventLogProxy::getChatGui() const {
	const EventLogList *list = getList();
	return list ? list->getChat() : nullptr;
}

void EventLogProxy::setChatGui(ChatGui *chatGui) {
	EventLogList *list = getList();
	if (!list) return;
	const auto chat = chatGui ? chatGui->getCore() : nullptr;
	// The same room stops here, before chatAboutToChange. A null handle always goes on to the
	// list, which is how the room is cleared.
	if (chatGui && chat == list->getChatCore()) return;
	// Emitted before the list is touched, so a listener can still read the old room and its rows.
	emit chatAboutToChange();
	list->setChatGui(chatGui);
}

// Paging numbers ------------------------------------------------------------------------------------

int EventLogProxy::getInitialDisplayItems() const {
	return mInitialDisplayItems;
}

void EventLogProxy::setInitialDisplayItems(int initialDisplayItems) {
	if (initialDisplayItems == mInitialDisplayItems) return;
	mInitialDisplayItems = initialDisplayItems;
	// The maximum is raised to the initial number but not lowered: setting 20 turns a maximum of
	// -1 into 20 and leaves one of 50 as it is.
	if (mMaxDisplayItems <= initialDisplayItems) setMaxDisplayItems(initialDisplayItems);
	setStepFromMax(initialDisplayItems);
	emit initialDisplayItemsChanged();
}

void EventLogProxy::setStepFromMax(int max) {
	if (max < 1 || mDisplayItemsStep > 0) return;
	mDisplayItemsStep = max;
	emit displayItemsStepChanged();
}

int EventLogProxy::getMaxDisplayItems() const {
	return mMaxDisplayItems;
}

void EventLogProxy::setMaxDisplayItems(int maxDisplayItems) {
	if (maxDisplayItems == mMaxDisplayItems) return;
	const EventLogList *list = getList();
	const int count = list ? list->rowCount() : 0;
	// A negative maximum means no limit. With 30 rows, going from 20 to 40 changes the number
	// shown from 20 to 30 and invalidates the proxy; going from 40 to 60 gives 30 both times and
	// does not.
	const auto shown = [count](int max) { return max < 0 ? count : qMin(count, max); };
	const int before = shown(mMaxDisplayItems);
	const int after = shown(maxDisplayItems);
	mMaxDisplayItems = maxDisplayItems;
	// The initial number may not exceed the maximum: with 20 initial items, a maximum of 10 brings
	// them down to 10.
	if (mInitialDisplayItems > maxDisplayItems) {
		mInitialDisplayItems = maxDisplayItems;
		setStepFromMax(maxDisplayItems);
		emit initialDisplayItemsChanged();
	}
	setStepFromMax(maxDisplayItems);
	emit maxDisplayItemsChanged();
	if (list && after != before) invalidate();
}

int EventLogProxy::getDisplayItemsStep() const {
	return mDisplayItemsStep;
}

void EventLogProxy::setDisplayItemsStep(int displayItemsStep) {
	// Zero and negative steps are refused. showRow and loadUntil rely on this, since row plus step
	// must lie past the row.
	if (displayItemsStep <= 0 || displayItemsStep == mDisplayItemsStep) return;
	mDisplayItemsStep = displayItemsStep;
	emit displayItemsStepChanged();
}

QString EventLogProxy::getFilterText() const {
	return mFilterText;
}

// The text is what searches look for; it hides no row.
void EventLogProxy::setFilterText(const QString &filterText) {
	if (filterText == mFilterText) return;
	mFilterText = filterText;
	invalidateFilter();
	emit filterTextChanged();
}

// Requests ------------------------------------------------------------------------------------------

void EventLogProxy::displayMore() {
	if (EventLogList *list = getList()) list->displayMore();
}

// Only moves the maximum past the index; older history is asked for through displayMore.
void EventLogProxy::loadUntil(int index) {
	if (index >= mMaxDisplayItems) setMaxDisplayItems(index + mDisplayItemsStep);
}

QSharedPointer<EventLogCore> EventLogProxy::getEventCoreAtIndex(int i) const {
	const EventLogList *list = getList();
	// The index is a proxy row and is checked against the proxy's own count before it is mapped to
	// the list.
	if (!list || i < 0 || i >= rowCount()) return nullptr;
	return list->getAt<EventLogCore>(mapToSource(index(i, 0)).row());
}

QSharedPointer<EventLogCore> EventLogProxy::getAt(int i) const {
	return getEventCoreAtIndex(i);
}

EventLogGui *EventLogProxy::getEventAtIndex(int i) {
	const auto entry = getEventCoreAtIndex(i);
	return entry ? new EventLogGui(entry) : nullptr;
}

// An answer of 0 can mean that the newest row is unread or that no unread message is loaded;
// callers cannot tell the two apart. The maximum is raised to cover the row found.
int EventLogProxy::findFirstUnreadIndex() {
	const EventLogList *list = getList();
	if (!list) return 0;
	const int row = proxyRow(list->findFirstUnreadIndex());
	if (row < 0) return 0;
	showRow(row);
	return row;
}

// Sends the request straight to the message; a notice or an index out of range is ignored.
void EventLogProxy::markIndexAsRead(int proxyIndex) {
	const auto entry = getEventCoreAtIndex(proxyIndex);
	if (const auto message = entry ? entry->getChatMessageCore() : nullptr) emit message->lMarkAsRead();
}

void EventLogProxy::findIndexCorrespondingToFilter(int startIndex, bool forward, bool isFirstResearch) {
	EventLogList *list = getList();
	// With an empty text no search starts and no indexWithFilterFound follows.
	if (mFilterText.isEmpty() || !list) return;
	// A start row outside the proxy becomes -1, which the list takes as a search without a start
	// event.
	const int listRow = startIndex >= 0 && startIndex < rowCount() ? mapToSource(index(startIndex, 0)).row() : -1;
	list->findChatMessageWithFilter(mFilterText, listRow, forward, isFirstResearch);
}

void EventLogProxy::findChatMessageById(QString messageId) {
	if (EventLogList *list = getList()) list->findChatMessageById(messageId);
}
