// The builder web window's module, which the program loads on the first hand-off rather than at
// start: it lies where the program looks for it, and loads in the program with every symbol it
// needs resolved (what it takes from the program, the program exports). Its window is opened in a
// process set up as the program's (tests/app_builder).
#include "TestRegistry.h"

#include "app/builder/OrvelleBuilderWindows.h"
#include "service/OrvelleSupervisorBuilder.h"

#include <QFileInfo>
#include <QtTest>

class BuilderModuleTest : public QObject {
	Q_OBJECT

private slots:
	void cleanup() {
		OrvelleSupervisorBuilder::setWindowFactory({});
	}

	void loadsOnFirstUse() {
		if (OrvelleBuilderWindows::modulePath().isEmpty()) QSKIP("Built without a web engine");
		QVERIFY2(QFileInfo::exists(OrvelleBuilderWindows::modulePath()),
		         qPrintable(OrvelleBuilderWindows::modulePath()));
		OrvelleBuilderWindows::install();
		QVERIFY(OrvelleSupervisorBuilder::available());
		QString error;
		QVERIFY2(OrvelleBuilderWindows::load(&error), qPrintable(error));
		// Once loaded, it stays: a second hand-off finds it at once.
		QVERIFY(OrvelleBuilderWindows::load());
	}
};

ORVELLE_TEST(BuilderModuleTest)
#include "BuilderModuleTest.moc"
