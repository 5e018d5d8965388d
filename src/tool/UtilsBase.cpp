// Class core: log prefix and the string conversions shared with the telephony core.
#include "UtilsBase.h"

UtilsBase::UtilsBase(QObject *parent) : QObject(parent) {
}

QString UtilsBase::sLog() {
	return QStringLiteral("[Utils]: %1");
}

std::string UtilsBase::appStringToCoreString(const QString &text) {
	return text.toStdString();
}

QString UtilsBase::coreStringToAppString(const std::string &text) {
	return QString::fromStdString(text);
}
