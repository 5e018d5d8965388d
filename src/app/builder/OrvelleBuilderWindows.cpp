#include "OrvelleBuilderWindows.h"

#include "service/OrvelleSupervisorBuilder.h"
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace {
using MakeWindow = OrvelleBuilderWindow *(*)(OrvelleBuilderController *controller);

struct Module {
	bool tried = false;
	MakeWindow make = nullptr;
	QString failure;
};

Module &module() {
	static Module loaded;
	return loaded;
}
} // namespace

// <package>/lib/orvelle, the package being the program's folder when it holds lib/ (the build
// tree's src/ and tests/ do not), else the one above (an installed bin/).
QString OrvelleBuilderWindows::modulePath() {
	QDir package(QCoreApplication::applicationDirPath());
	if (!package.exists(QStringLiteral("lib"))) package.cdUp();
	return package.filePath(QStringLiteral("lib/orvelle/" ORVELLE_BUILDER_MODULE));
}

bool OrvelleBuilderWindows::load(QString *error) {
	Module &loaded = module();
	if (!loaded.tried) {
		loaded.tried = true;
		// Kept loaded for the rest of the process: its windows and their pages come and go.
		QLibrary library(modulePath());
		library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
		loaded.make = reinterpret_cast<MakeWindow>(library.resolve("orvelleBuilderWebWindow"));
		if (!loaded.make) loaded.failure = library.errorString();
	}
	if (!loaded.make && error) *error = loaded.failure;
	return loaded.make;
}

void OrvelleBuilderWindows::install() {
	// A build whose module is missing from the package opens no window, and says so at the hand-off.
	if (!QFileInfo::exists(modulePath())) {
		qWarning().noquote() << "[Builder] No builder window:" << modulePath() << "is missing";
		return;
	}
	OrvelleSupervisorBuilder::setWindowFactory([](OrvelleBuilderController *controller) {
		QString error;
		if (!load(&error)) {
			qWarning().noquote() << "[Builder] The builder window cannot be loaded:" << error;
			return std::unique_ptr<OrvelleBuilderWindow>();
		}
		return std::unique_ptr<OrvelleBuilderWindow>(module().make(controller));
	});
}
