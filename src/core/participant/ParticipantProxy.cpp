/*
 * Sorts and filters the rows of one ParticipantList for QML and hands the view's requests back to
 * that list. Rows run from the list through SortFilterList, which decides order and visibility,
 * into the LimitProxy base. Requests go the other way and change no row here; the list's own
 * signals report what came of them.
 */
#include "ParticipantProxy.h"

#include "ParticipantCore.h"
#include "core/call/CallGui.h"

#include <QDebug>
#include <limits>

DEFINE_ABSTRACT_OBJECT(ParticipantProxy)

ParticipantProxy::SortFilterList::SortFilterList(QAbstractItemModel *list) : SortFilterProxy(list, Qt::AscendingOrder) {
}

bool ParticipantProxy::SortFilterList::filterAcceptsRow(int sourceRow, const QModelIndex &) const {
	const auto *list = static_cast<const ParticipantList *>(sourceModel());
	return mShowMe || list->getAt<ParticipantCore>(sourceRow);
}

// The sort runs ascending, so true means that left is shown first: a participant created at 2000
// ms gives true against one created at 1000 ms. The row number settles what is still equal, so two
// different rows never compare as equivalent.
bool ParticipantProxy::SortFilterList::lessThan(const QModelIndex &left, const QModelIndex &right) const {
	const auto *list = static_cast<const ParticipantList *>(sourceModel());
	const auto a = list->getAt<ParticipantCore>(left.row());
	const auto b = list->getAt<ParticipantCore>(right.row());
	if (!a || !b) return left.row() < right.row();
	// One strict order: creation time descending (none counts as the earliest), the user after
	// another participant of the same time, then the list's order.
	const auto time = [](const QSharedPointer<ParticipantCore> &row) {
		const QDateTime created = row->getCreationTime();
		return created.isValid() ? created.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
	};
	if (time(a) != time(b)) return time(a) > time(b);
	if (a->isMe() != b->isMe()) return !a->isMe();
	return left.row() < right.row();
}

ParticipantProxy::ParticipantProxy(QObject *parent) : LimitProxy(parent), mList(ParticipantList::create()) {
	// A change of call reported by the list becomes this proxy's currentCallChanged, which in turn
	// raises countChanged.
	connect(this, &ParticipantProxy::currentCallChanged, this, &ParticipantProxy::countChanged);
	connect(mList.get(), &ParticipantList::currentCallChanged, this, &ParticipantProxy::currentCallChanged);
	mSortFilterList = new SortFilterList(mList.get());
	mSortFilterList->setParent(this);
	setSourceModels(mSortFilterList);
}

ParticipantProxy::~ParticipantProxy() = default;

ParticipantList *ParticipantProxy::getList() const {
	return mList.get();
}

CallGui *ParticipantProxy::getCurrentCall() const {
	return mList ? mList->getCurrentCall() : nullptr;
}

void ParticipantProxy::setCurrentCall(CallGui *call) {
	qDebug() << "[ParticipantProxy] set current call " << this << " => " << call;
	// Nothing is emitted here: currentCallChanged comes back from the list through the
	// constructor's connection.
	mList->setCurrentCall(call);
}

bool ParticipantProxy::getShowMe() const {
	return mSortFilterList->mShowMe;
}

void ParticipantProxy::setShowMe(bool show) {
	if (mSortFilterList->mShowMe == show) return;
	mSortFilterList->mShowMe = show;
	emit showMeChanged();
	mSortFilterList->invalidateFilter();
}

void ParticipantProxy::addAddress(const QString &address) {
	mList->addAddress(address);
}

void ParticipantProxy::addAddresses(const QStringList &addresses) {
	// Each address gets the list's own duplicate check, so one already present does not stop the
	// others.
	for (const auto &address : addresses)
		mList->addAddress(address);
}

void ParticipantProxy::removeParticipant(ParticipantCore *participant) {
	if (participant) mList->remove(participant);
}

void ParticipantProxy::setParticipantAdminStatus(ParticipantCore *participant, bool status) {
	emit mList->lSetParticipantAdminStatus(participant, status);
}
