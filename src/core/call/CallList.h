// The shared list of running calls.
#pragma once

#include <QObject>

class CallList : public QObject {
	Q_OBJECT
public:
	explicit CallList(QObject *parent = nullptr) : QObject(parent) {
	}
};
