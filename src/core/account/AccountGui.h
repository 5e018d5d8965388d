// QML handle of an account.
#pragma once

#include <QObject>

class AccountGui : public QObject {
	Q_OBJECT
public:
	explicit AccountGui(QObject *parent = nullptr) : QObject(parent) {
	}
};
