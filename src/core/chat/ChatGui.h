// QML handle of a chat room.
#pragma once

#include <QObject>

class ChatGui : public QObject {
	Q_OBJECT
public:
	explicit ChatGui(QObject *parent = nullptr) : QObject(parent) {
	}
};
