// The shared list of meetings.
#pragma once

#include <QObject>

class ConferenceInfoList : public QObject {
	Q_OBJECT
public:
	explicit ConferenceInfoList(QObject *parent = nullptr) : QObject(parent) {
	}
};
