/*
 * Puts a sorting layer between the device list and QML. The current call is passed straight to the
 * list, which does the loading, and the list's signals are forwarded as this view's own.
 */
#include "ParticipantDeviceProxy.h"

#include "ParticipantDeviceCore.h"
#include "ParticipantDeviceGui.h"
#include "core/call/CallGui.h"

#include <QDebug>

DEFINE_ABSTRACT_OBJECT(ParticipantDeviceProxy)

ParticipantDeviceProxy::SortFilterList::SortFilterList(QAbstractItemModel *list)
    : SortFilterProxy(list, Qt::AscendingOrder) {
}

// No row is hidden; this layer only orders them.
bool ParticipantDeviceProxy::SortFilterList::filterAcceptsRow(int, const QModelIndex &) const {
	return true;
}

// The cast relies on the constructor below, which gives this layer a ParticipantDeviceList as its
// source. If only the right row is the user's own, the left one sorts first; otherwise the source
// rows decide. Source rows me, A, B are shown as A, B, me.
bool ParticipantDeviceProxy::SortFilterList::lessThan(const QModelIndex &left, const QModelIndex &right) const {
	const auto *list = static_cast<const ParticipantDeviceList *>(sourceModel());
	const auto a = list->getAt<ParticipantDeviceCore>(left.row());
	const auto b = list->getAt<ParticipantDeviceCore>(right.row());
	const bool aMine = a && a->isMe();
	const bool bMine = b && b->isMe();
	if (aMine != bMine) return bMine;
	return left.row() < right.row();
}

ParticipantDeviceProxy::ParticipantDeviceProxy(QObject *parent)
    : LimitProxy(parent), mList(ParticipantDeviceList::create()) {
	// Queued, so that QML reads getMe again only after the list has finished the change that
	// altered its count.
	connect(mList.get(), &ParticipantDeviceList::countChanged, this, &ParticipantDeviceProxy::meChanged,
	        Qt::QueuedConnection);
	connect(mList.get(), &ParticipantDeviceList::currentCallChanged, this, &ParticipantDeviceProxy::currentCallChanged);
	auto *layer = new SortFilterList(mList.get());
	layer->setParent(this);
	setSourceModels(layer);
}

ParticipantDeviceList *ParticipantDeviceProxy::getList() const {
	return mList.get();
}

// The name is put in front of a fresh placeholder, so callers can still add their own text: with
// the name "grid", the inner string is "grid %1" and the result still takes one arg.
QString ParticipantDeviceProxy::log() const {
	return AbstractObject::log().arg(QStringLiteral("%1 %2").arg(mQmlName, QStringLiteral("%1")));
}

CallGui *ParticipantDeviceProxy::getCurrentCall() const {
	return mList ? mList->getCurrentCall() : nullptr;
}

void ParticipantDeviceProxy::setCurrentCall(CallGui *call) {
	qDebug().noquote() << log().arg("Set current call") << this << " => " << call;
	if (mList) mList->setCurrentCall(call);
}

// Returns a new handle on each call, or null while no row is the user's own device.
ParticipantDeviceGui *ParticipantDeviceProxy::getMe() const {
	const auto me = mList ? mList->getMe() : nullptr;
	return me ? new ParticipantDeviceGui(me) : nullptr;
}

QString ParticipantDeviceProxy::getQmlName() const {
	return mQmlName;
}

void ParticipantDeviceProxy::setQmlName(const QString &name) {
	if (mQmlName == name) return;
	mQmlName = name;
	emit qmlNameChanged();
}
