#include "Utils.h"

DEFINE_ABSTRACT_OBJECT(Utils)

Utils::Utils(QObject *parent) : QObject(parent) {
}

QString Utils::sLog() {
	return QStringLiteral("[%1]: %2").arg(QString::fromUtf8(gClassName), QStringLiteral("%1"));
}

std::string Utils::appStringToCoreString(const QString &text) {
	return text.toStdString();
}

QString Utils::coreStringToAppString(const std::string &text) {
	return QString::fromStdString(text);
}
