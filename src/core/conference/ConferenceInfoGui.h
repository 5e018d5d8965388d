// QML handle of a meeting. Stand-in of the conferences subsystem: nothing of the meeting yet,
// only the handle the calls window is given.
#pragma once

#include <QObject>

class ConferenceInfoGui : public QObject {
	Q_OBJECT
public:
	explicit ConferenceInfoGui(QObject *parent = nullptr) : QObject(parent) {
	}
};
