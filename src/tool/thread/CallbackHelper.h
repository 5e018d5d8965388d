// An application-side closure handed to QML, which calls it back with one value.
#pragma once

#include <QObject>
#include <QVariant>

class CallbackHelper : public QObject {
	Q_OBJECT
public:
	explicit CallbackHelper(QObject *parent = nullptr);

signals:
	void cb(QVariant arg);
};
