// The shared list of chat rooms.
#pragma once

#include <QObject>

class ChatList : public QObject {
	Q_OBJECT
public:
	explicit ChatList(QObject *parent = nullptr) : QObject(parent) {
	}
};
