// Class core: the singleton and the asynchronous answers.
#include "Utils.h"

#include "app/App.h"

DEFINE_ABSTRACT_OBJECT(Utils)

Utils::Utils(QObject *parent) : UtilsBase(parent) {
}

VariantObject *Utils::createAnswer(const QString &name, const QVariant &initial) {
	const App *app = App::getInstance();
	if (!app || !app->getCoreStarted()) return nullptr;
	return new VariantObject(name, initial);
}
