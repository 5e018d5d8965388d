#include "CallbackHelper.h"

#include <QQmlEngine>

CallbackHelper::CallbackHelper(QObject *parent) : QObject(parent) {
	QQmlEngine::setObjectOwnership(this, QQmlEngine::JavaScriptOwnership);
}
