// The shared list of the call history. Stand-in of the calls subsystem: rows only.
#pragma once

#include "tool/proxy/ListProxy.h"

#include <QSharedPointer>

class CallHistoryList : public ListProxy {
	Q_OBJECT
public:
	static QSharedPointer<CallHistoryList> create();

	explicit CallHistoryList(QObject *parent = nullptr);
};
