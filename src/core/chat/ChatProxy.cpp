/*
 * Puts a sorted view over a ChatList of its own and passes traffic both ways: a new filter text
 * goes down to the list as filterChanged, and a room the list announces comes up as chatAdded with
 * a fresh QML handle. Sorting reads the rows' mirrors and leaves the order alone while a filter
 * text is set. Lookups return the proxy's row numbers, not the list's.
 */
#include "ChatProxy.h"

#include "ChatGui.h"
#include "tool/thread/QmlAnnouncement.h"

DEFINE_ABSTRACT_OBJECT(ChatProxy)

ChatProxy::ChatProxy(QObject *parent) {
	setParent(parent);
	connect(this, &ChatProxy::rowsInserted, this, &ChatProxy::countChanged);
	connect(this, &ChatProxy::rowsRemoved, this, &ChatProxy::countChanged);
	connect(this, &ChatProxy::modelReset, this, &ChatProxy::countChanged);
	mList = ChatList::create();
	setSourceModel(mList.get());
}

ChatProxy::~ChatProxy() = default;

void ChatProxy::setSourceModel(QAbstractItemModel *model) {
	// The ties to the previous list are cut first; otherwise a replaced list would still receive
	// filter texts and announce its rooms here.
	for (const auto &connection : std::as_const(mListConnections))
		disconnect(connection);
	mListConnections.clear();
	if (auto *list = qobject_cast<ChatList *>(model)) {
		mListConnections << connect(this, &ChatProxy::filterTextChanged, list,
		                            [this, list] { emit list->filterChanged(getFilterText()); });
		mListConnections << connect(list, &ChatList::chatAdded, this, [this](const QSharedPointer<ChatCore> &chat) {
			if (!chat) return;
			QmlAnnouncement::announce(new ChatGui(chat), [this](ChatGui *handle) { emit chatAdded(handle); });
		});
		emit list->lUpdate();
	}
	SortFilterProxy::setSourceModel(model);
	sort(0, Qt::AscendingOrder);
	emit modelChanged();
}

bool ChatProxy::lessThan(const QModelIndex &left, const QModelIndex &right) const {
	// The core has filtered and ordered the rooms of a search: keep its order.
	if (!getFilterText().isEmpty()) return false;
	const auto *list = qobject_cast<const ChatList *>(sourceModel());
	if (!list) return false;
	const auto a = list->getAt<ChatCore>(left.row());
	const auto b = list->getAt<ChatCore>(right.row());
	if (!a || !b) return false;
	// Greater-than puts the latest update first under the ascending sort; equal times compare
	// false both ways, as a sort predicate must.
	return a->getLastUpdatedTime() > b->getLastUpdatedTime();
}

int ChatProxy::findChatIndex(ChatGui *chatGui) const {
	const auto *list = qobject_cast<const ChatList *>(sourceModel());
	if (!list) return -1;
	const int row = list->findChatIndex(chatGui);
	return row < 0 ? -1 : mapFromSource(list->index(row, 0)).row();
}

bool ChatProxy::addChatInList(ChatGui *chatGui) {
	auto *list = qobject_cast<ChatList *>(sourceModel());
	return list && chatGui && list->addChatInList(chatGui->getCore(), true);
}
