#include "CallHistoryList.h"

#include "tool/thread/ThreadHandoff.h"

QSharedPointer<CallHistoryList> CallHistoryList::create() {
	return QSharedPointer<CallHistoryList>(new CallHistoryList(), &ThreadHandoff::deleteLater);
}

CallHistoryList::CallHistoryList(QObject *parent) : ListProxy(parent) {
}
