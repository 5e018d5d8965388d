/*
 * Presents a MagicSearchList through an inner list that filters and sorts, with the display limit
 * on top. Parameters are kept by the list, so proxies sharing it see the same ones, while the
 * search text and the filter belong to each proxy. setList() is the one place where a list is
 * attached: it swaps the connections and builds a new inner list. Row numbers passed between the
 * layers differ, and the methods here map list rows to inner rows before returning or announcing
 * them.
 */
#include "MagicSearchProxy.h"

#include "core/contact/FriendCore.h"
#include "core/contact/FriendGui.h"
#include "core/host/CoreHost.h"

namespace {
using Filter = MagicSearchProxy::FilteringTypes;
// Plain integers, since an enum class has no & operator and the filter type is an int combining
// several bits: 3 is Favorites and App.
constexpr int FavoritesBit = int(Filter::Favorites);
constexpr int AppBit = int(Filter::App);
constexpr int LdapBit = int(Filter::Ldap);
constexpr int CardDavBit = int(Filter::CardDAV);
constexpr int OtherBit = int(Filter::Other);

// The same test the list answers for its "isStored" role; contacts that fail it are sorted behind
// the others.
bool isReal(const FriendCore &contact) {
	return contact.getIsStored() || contact.isLdap() || contact.isCardDAV();
}
} // namespace

// Sorting and filtering ----------------------------------------------------------------------------

MagicSearchProxy::SortFilterList::SortFilterList(QAbstractItemModel *list) : SortFilterProxy(list, Qt::AscendingOrder) {
}

// Null when the source is no MagicSearchList or the row holds no contact; callers check for both
// at once.
QSharedPointer<FriendCore> MagicSearchProxy::SortFilterList::contactAt(int sourceRow) const {
	const auto *list = qobject_cast<const MagicSearchList *>(sourceModel());
	return list ? list->getAt<FriendCore>(sourceRow) : nullptr;
}

// Favorites narrows, the other bits add up. Filter 2 (App) keeps stored contacts that are not
// LDAP; 5 (Favorites and Ldap) keeps only starred LDAP contacts; 7 adds the starred stored ones. A
// filter of 0 shows nothing.
bool MagicSearchProxy::SortFilterList::filterAcceptsRow(int sourceRow, const QModelIndex &) const {
	const auto contact = contactAt(sourceRow);
	const int filter = getFilterType();
	if (!contact || filter == 0) return false;
	if ((filter & FavoritesBit) && !contact->getStarred()) return false;
	const bool stored = contact->getIsStored();
	const bool ldap = contact->isLdap();
	// Favourites alone keep every starred contact; with Ldap, only the kinds the other bits keep.
	const bool kept = ((filter & LdapBit) ? ldap : (filter & FavoritesBit) != 0) ||
	                  ((filter & CardDavBit) && contact->isCardDAV()) || ((filter & AppBit) && stored && !ldap) ||
	                  ((filter & OtherBit) && !stored && !ldap);
	if (!kept) return false;
	// One shared address is enough to hide a contact. The other proxy answers from its inner list,
	// so a contact it filters out does not count, while one beyond its display limit does.
	if (!mHideListProxy) return true;
	for (const QVariant &entry : contact->getAllAddresses())
		if (mHideListProxy->findFriendIndexByAddress(entry.toMap().value(QStringLiteral("address")).toString()) != -1)
			return false;
	return true;
}

bool MagicSearchProxy::SortFilterList::lessThan(const QModelIndex &left, const QModelIndex &right) const {
	const auto l = contactAt(left.row());
	const auto r = contactAt(right.row());
	// Rows without a contact go last.
	if (!l || !r) return l && !r;
	const bool realLeft = isReal(*l);
	// The kind outweighs the name: a stored "zoe" comes before a temporary "adam".
	if (realLeft != isReal(*r)) return realLeft;
	const auto *list = qobject_cast<const MagicSearchList *>(sourceModel());
	const QString search = list ? list->getSearch() : QString();
	const QString leftName = l->getFullName().toLower();
	const QString rightName = r->getFullName().toLower();
	// The contact named exactly as searched comes first; two such contacts keep their order.
	if (leftName == search) return rightName != search;
	if (rightName == search) return false;
	// Ordered by character code and not by locale, so "é" comes after "z".
	return leftName < rightName;
}

MagicSearchProxy *MagicSearchProxy::SortFilterList::getHideListProxy() const {
	return mHideListProxy;
}

void MagicSearchProxy::SortFilterList::setHideListProxy(MagicSearchProxy *proxy, bool resort) {
	// The former proxy's signals are cut first, or its changes would go on refreshing this list.
	for (const auto &connection : std::as_const(mHideListConnections))
		disconnect(connection);
	mHideListConnections.clear();
	mHideListProxy = proxy;
	// Also needed when proxy is null: the rows hidden until now have to come back.
	invalidate();
	if (!proxy) return;
	const auto refresh = [this, resort] {
		if (resort)
			invalidate();
		else
			invalidateFilter();
	};
	// Queued: a view announces its new count while the rows that go are still in its inner list.
	mHideListConnections << connect(proxy, &LimitProxy::countChanged, this, refresh, Qt::QueuedConnection)
	                     << connect(proxy, &QAbstractItemModel::modelReset, this, refresh, Qt::QueuedConnection);
}

// The proxy ------------------------------------------------------------------------------------------

MagicSearchProxy::MagicSearchProxy(QObject *parent) : LimitProxy(parent) {
	const auto list = MagicSearchList::create();
	setList(list);
	// forceUpdate() is a signal, so QML can call it like a method; the search starts within that
	// call.
	connect(this, &MagicSearchProxy::forceUpdate, this, &MagicSearchProxy::search, Qt::DirectConnection);
	// A new day searches again. A section proxy would search its main proxy's list without the
	// typed text and fill every section with all contacts: the main proxy's refresh covers it.
	if (CoreHost *app = CoreHost::get())
		app->onCurrentDateChanged(this, [this] {
			if (!mParentProxy) forceUpdate();
		});
	// Only the own list's results: a section proxy follows its main proxy's signal instead.
	connect(list.get(), &MagicSearchList::resultsProcessed, this, &MagicSearchProxy::resultsProcessed);
}

MagicSearchProxy::~MagicSearchProxy() {
	// Taken before the source is detached, since getSortFilterList() finds it through the source
	// model.
	SortFilterList *inner = getSortFilterList();
	setSourceModels(nullptr);
	// Its list may live on under other proxies: the inner list would go on filtering it.
	if (inner) inner->deleteLater();
	mList.reset();
}

MagicSearchProxy::SortFilterList *MagicSearchProxy::getSortFilterList() const {
	// SortFilterList declares no Q_OBJECT, so qobject_cast could not tell it from its base class.
	// Null while no inner list is set.
	return dynamic_cast<SortFilterList *>(sourceModel());
}

QSharedPointer<MagicSearchList> MagicSearchProxy::getList() const {
	return mList;
}

// Called with the proxy's own list at construction and with another proxy's list by
// setParentProxy(). Setting the current list again changes nothing.
void MagicSearchProxy::setList(QSharedPointer<MagicSearchList> list) {
	if (list == mList) return;
	for (const auto &connection : std::as_const(mListConnections))
		disconnect(connection);
	mListConnections.clear();
	// Read before the new inner list takes its place: its hide-list proxy is carried over below,
	// and it still has to be deleted.
	SortFilterList *previous = getSortFilterList();
	mList = list;
	if (!list) return;
	mListConnections << connect(list.get(), &MagicSearchList::sourceFlagsChanged, this,
	                            &MagicSearchProxy::sourceFlagsChanged, Qt::QueuedConnection)
	                 << connect(list.get(), &MagicSearchList::aggregationFlagChanged, this,
	                            &MagicSearchProxy::aggregationFlagChanged, Qt::QueuedConnection)
	                 // At once: the list lets the contact's handle go once it is announced.
	                 << connect(list.get(), &MagicSearchList::friendCreated, this, &MagicSearchProxy::onFriendCreated,
	                            Qt::DirectConnection)
	                 << connect(list.get(), &MagicSearchList::initialized, this, &MagicSearchProxy::initialized,
	                            Qt::QueuedConnection);
	auto *inner = new SortFilterList(list.get());
	if (previous && previous->getHideListProxy()) inner->setHideListProxy(previous->getHideListProxy(), true);
	mListConnections << connect(
	    list.get(), &MagicSearchList::friendStarredChanged, this,
	    [this, inner] {
		    // The call is queued, so the inner list may have been replaced by the time it arrives.
		    // A star matters to the filter only with the Favorites bit; without it there is
		    // nothing to refresh.
		    if (getSortFilterList() == inner && (getFilterType() & FavoritesBit)) inner->invalidate();
	    },
	    Qt::QueuedConnection);
	// Carries the filter bits and text of the previous inner list over.
	setSourceModels(inner);
	// Only now, since setSourceModels() still needed the old inner list.
	if (previous) previous->deleteLater();
}

QString MagicSearchProxy::getSearchText() const {
	return mSearchText;
}

// The text goes to the list before the signal, so a receiver of searchTextChanged finds the list
// already updated. With a shared list this changes the rows of every proxy on it.
void MagicSearchProxy::setSearchText(const QString &search) {
	if (search == mSearchText) return;
	mSearchText = search;
	if (mList) mList->setSearch(search);
	emit searchTextChanged();
}

int MagicSearchProxy::getSourceFlags() const {
	// Without a list the getters fall back to fixed values: 0 here, -1 for the limit, false for
	// showMe and Friend for the aggregation.
	return mList ? mList->getSourceFlags() : 0;
}

void MagicSearchProxy::setSourceFlags(int flags) {
	if (mList) mList->setSourceFlags(flags);
}

int MagicSearchProxy::getMaxResults() const {
	return mList ? mList->getMaxResults() : -1;
}

void MagicSearchProxy::setMaxResults(int maxResults) {
	if (mList) mList->setMaxResults(maxResults);
}

bool MagicSearchProxy::getShowMe() const {
	return mList && mList->getShowMe();
}

void MagicSearchProxy::setShowMe(bool showMe) {
	if (mList) mList->setShowMe(showMe);
}

KestrovaEnums::MagicSearchAggregation MagicSearchProxy::getAggregationFlag() const {
	return mList ? mList->getAggregationFlag() : KestrovaEnums::MagicSearchAggregation::Friend;
}

void MagicSearchProxy::setAggregationFlag(KestrovaEnums::MagicSearchAggregation flag) {
	if (mList) mList->setAggregationFlag(flag);
}

MagicSearchProxy *MagicSearchProxy::getParentProxy() const {
	return mParentProxy;
}

void MagicSearchProxy::setParentProxy(MagicSearchProxy *proxy) {
	if (!proxy || !proxy->mList) return;
	mParentProxy = proxy;
	// Takes the list that proxy holds at this moment; the call sets up no tracking of a later
	// change there.
	setList(proxy->mList);
	emit parentProxyChanged();
}

MagicSearchProxy *MagicSearchProxy::getHideListProxy() const {
	SortFilterList *inner = getSortFilterList();
	return inner ? inner->getHideListProxy() : nullptr;
}

void MagicSearchProxy::setHideListProxy(MagicSearchProxy *proxy) {
	SortFilterList *inner = getSortFilterList();
	if (!inner || inner->getHideListProxy() == proxy) return;
	inner->setHideListProxy(proxy);
	emit hideListProxyChanged();
}

// Emits the request itself instead of calling setSearch(), which would only empty the rows for an
// empty text. The list's stored search text is left as it was.
void MagicSearchProxy::search() {
	if (mList)
		emit mList->lSearch(mSearchText, mList->getSourceFlags(), mList->getAggregationFlag(), mList->getMaxResults());
}

void MagicSearchProxy::onFriendCreated(int index, FriendGui *data) {
	SortFilterList *inner = getSortFilterList();
	if (!inner) return;
	// Refreshed first, so that the mapping below already knows the new row.
	inner->invalidate();
	const FriendCore *contact = data ? data->getCoreRaw() : nullptr;
	if (!contact || contact->isLdap() || contact->isCardDAV() || !mList) return;
	// Translates the list's row into the sorted one: a contact appended as row 4 may be announced
	// as 0. It is -1 when the filter rejects the contact. LDAP and CardDAV contacts are not
	// announced.
	emit localFriendCreated(inner->mapFromSource(mList->index(index, 0)).row());
}

int MagicSearchProxy::findFriendIndexByAddress(const QString &address) {
	SortFilterList *inner = getSortFilterList();
	if (!inner || !mList) return -1;
	const int row = mList->findFriendIndexByAddress(address);
	// The list's row and the inner row differ by sorting and filtering; an address whose contact
	// is filtered out maps to an invalid index, whose row is -1.
	return row < 0 ? -1 : inner->mapFromSource(mList->index(row, 0)).row();
}

int MagicSearchProxy::loadUntil(const QString &address) {
	const int row = findFriendIndexByAddress(address);
	const int max = getMaxDisplayItems();
	// A limit of -1 means that all rows are shown. With a limit of 20, row 12 is visible already;
	// row 25 with a step of 20 raises the limit to 45.
	if (row == -1 || max == -1 || row < max) return row;
	setMaxDisplayItems(row + getDisplayItemsStep());
	return row;
}

// Looks through the whole list, so unlike findFriendIndexByAddress() it also finds a contact that
// this proxy's filter hides.
FriendGui *MagicSearchProxy::findFriendByAddress(const QString &address) {
	const auto contact = mList ? mList->findFriendByAddress(address) : nullptr;
	return contact ? new FriendGui(contact) : nullptr;
}
