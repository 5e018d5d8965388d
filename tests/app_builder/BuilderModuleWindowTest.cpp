// The builder web window made through the module the program loads on the first hand-off, in a
// process set up as the program sets itself up: the engine then starts long after the application
// object, from the module, and needs the shared OpenGL contexts the program asks for first.
#include "app/builder/OrvelleBuilderWindows.h"
#include "service/OrvelleSupervisorBuilder.h"

#include "WaitLimit.h"
#include <QApplication>
#include <QJsonObject>
#include <QQuickWindow>
#include <QWidget>
#include <QtTest>
#include <algorithm>

using orvelle::test::waitLimit;

class BuilderModuleWindowTest : public QObject {
	Q_OBJECT

private slots:
	void opensAndClosesItsWindow() {
		if (OrvelleBuilderWindows::modulePath().isEmpty()) QSKIP("Built without a web engine");
		OrvelleBuilderWindows::install();
		QVERIFY(OrvelleSupervisorBuilder::available());
		const auto shown = [] {
			const QWidgetList windows = QApplication::topLevelWidgets();
			return std::count_if(windows.cbegin(), windows.cend(), [](QWidget *widget) { return widget->isVisible(); });
		};
		OrvelleSupervisorBuilder builder;
		// Nothing answers on this host: the page fails to load, which the window shows in its notice.
		builder.open({{"origin", "https://crm.tovik7.example"},
		              {"url", "https://crm.tovik7.example/app/workflow/new"},
		              {"title", "Builder"}},
		             [] { return true; });
		QVERIFY(builder.controller());
		QTRY_COMPARE_WITH_TIMEOUT(shown(), 1, waitLimit(5000));
		builder.close();
		QVERIFY(!builder.controller());
		QTRY_COMPARE_WITH_TIMEOUT(shown(), 0, waitLimit(5000));
	}
};

int main(int argc, char *argv[]) {
	// As the program's main does, before the application object.
	QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
	// The test runs as root in CI, where the engine's sandbox cannot start; the program keeps it.
	qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
	QApplication app(argc, argv);
	QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
	BuilderModuleWindowTest test;
	return QTest::qExec(&test, argc, argv);
}

#include "BuilderModuleWindowTest.moc"
