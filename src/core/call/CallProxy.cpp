/*
 * Sits between QML and a CallList source: reads go to the list through callList(), and the list's
 * change signals come back queued as signals of the proxy. The handle of the current call is
 * fetched on the first read and cached until resetCurrentCall(), which drops it before bindings
 * are told to read again. Without a CallList as source the flags read false, the current call is
 * null and setting it does nothing.
 */
#include "CallProxy.h"

#include "CallGui.h"
#include "CallList.h"

#include <QQmlEngine>
#include <QRegularExpression>

DEFINE_ABSTRACT_OBJECT(CallProxy)

CallProxy::CallProxy(QObject *parent) {
	setParent(parent);
	// A changed filter reaches the views as rows inserted or removed, so the count in QML follows
	// it through these same signals.
	for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
		connect(this, signal, this, &SortFilterProxy::countChanged);
	connect(this, &QAbstractItemModel::modelReset, this, &SortFilterProxy::countChanged);
	connect(this, &QAbstractItemModel::layoutChanged, this, &SortFilterProxy::countChanged);
}

CallProxy::~CallProxy() = default;

CallList *CallProxy::callList() const {
	return qobject_cast<CallList *>(sourceModel());
}

CallGui *CallProxy::getCurrentCall() {
	if (!mCurrentCallHandle) {
		CallList *list = callList();
		CallGui *handle = list ? list->getCurrentCall() : nullptr;
		mCurrentCallHandle = handle;
		// A script reference of our own keeps the engine from collecting the cached handle.
		QJSEngine *engine = qjsEngine(this);
		if (engine && handle)
			mCurrentCallReference = engine->newQObject(handle);
		else if (handle)
			handle->setParent(this); // no engine to collect it: the proxy does
	}
	return mCurrentCallHandle;
}

void CallProxy::setCurrentCall(CallGui *call) {
	if (CallList *list = callList()) list->setCurrentCall(call);
}

void CallProxy::resetCurrentCall() {
	// Only a handle parented to the proxy is deleted here; one held through the engine is released
	// by dropping the script reference and left to garbage collection. deleteLater() keeps the
	// object alive for code still running with it.
	if (mCurrentCallHandle && mCurrentCallHandle->parent() == this) mCurrentCallHandle->deleteLater();
	mCurrentCallHandle = nullptr;
	mCurrentCallReference = QJSValue();
	// The row left out is the list's current call: another call has become it.
	if (!mShowCurrentCall) invalidateFilter();
	emit currentCallChanged();
}

bool CallProxy::getHaveCall() const {
	const CallList *list = callList();
	return list && list->getHaveCall();
}

bool CallProxy::getHaveNonAdminMeeting() const {
	const CallList *list = callList();
	return list && list->getHaveNonAdminMeeting();
}

bool CallProxy::showCurrentCall() const {
	return mShowCurrentCall;
}

void CallProxy::setShowCurrentCall(bool show) {
	if (mShowCurrentCall == show) return;
	mShowCurrentCall = show;
	emit showCurrentCallChanged();
}

void CallProxy::setSourceModel(QAbstractItemModel *source) {
	// callList() reads the source still in place, so the old links are cut before the base class
	// takes the new one.
	if (CallList *previous = callList()) {
		disconnect(previous, &CallList::currentCallChanged, this, nullptr);
		disconnect(previous, &CallList::haveCallChanged, this, nullptr);
		disconnect(previous, &CallList::haveNonAdminMeetingChanged, this, nullptr);
		disconnect(this, &CallProxy::lMergeAll, previous, nullptr);
	}
	if (auto *list = qobject_cast<CallList *>(source)) {
		connect(list, &CallList::currentCallChanged, this, &CallProxy::resetCurrentCall, Qt::QueuedConnection);
		connect(list, &CallList::haveCallChanged, this, &CallProxy::haveCallChanged, Qt::QueuedConnection);
		connect(list, &CallList::haveNonAdminMeetingChanged, this, &CallProxy::haveNonAdminMeetingChanged,
		        Qt::QueuedConnection);
		connect(this, &CallProxy::lMergeAll, list, &CallList::lMergeAll);
	}
	SortFilterProxy::setSourceModel(source);
}

bool CallProxy::filterAcceptsRow(int sourceRow, const QModelIndex &) const {
	const CallList *list = callList();
	const auto call = list ? list->getAt<CallCore>(sourceRow) : nullptr;
	if (!call) return false;
	if (!mShowCurrentCall && call == list->getCurrentCallCore()) return false;
	// An empty text or a lone * lets the row through. Other text is matched literally, ignoring
	// case, anywhere in the address: "1.2" does not find "152".
	const QString text = getFilterText();
	if (text.isEmpty() || text == QLatin1String("*")) return true;
	const QRegularExpression search(QRegularExpression::escape(text),
	                                QRegularExpression::CaseInsensitiveOption |
	                                    QRegularExpression::UseUnicodePropertiesOption);
	return call->getRemoteAddress().contains(search);
}

bool CallProxy::lessThan(const QModelIndex &left, const QModelIndex &right) const {
	const CallList *list = callList();
	const auto l = list ? list->getAt<CallCore>(left.row()) : nullptr;
	const auto r = list ? list->getAt<CallCore>(right.row()) : nullptr;
	// A row without a mirror makes the test false both ways, so it counts as equal. Addresses
	// compare by character code: "sip:Zoe" sorts before "sip:anna".
	return l && r && l->getRemoteAddress() < r->getRemoteAddress();
}
