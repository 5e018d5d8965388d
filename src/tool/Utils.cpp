// Class core: log prefix, the string conversions shared with the telephony core and the
// asynchronous answers.
#include "Utils.h"

#include "app/App.h"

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

VariantObject *Utils::createAnswer(const QString &name, const QVariant &initial) {
	const App *app = App::getInstance();
	if (!app || !app->getCoreStarted()) return nullptr;
	return new VariantObject(name, initial);
}
