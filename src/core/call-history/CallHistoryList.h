// The shared list of the call history.
#pragma once

#include <QObject>

class CallHistoryList : public QObject {
	Q_OBJECT
public:
	explicit CallHistoryList(QObject *parent = nullptr) : QObject(parent) {
	}
};
