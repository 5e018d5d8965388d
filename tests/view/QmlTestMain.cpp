// Runner of the Qt Quick tests: the same application object and module set-up as the program.
#include "TestRegistry.h"

#include "app/App.h"

#include <QQmlEngine>
#include <QQuickStyle>
#include <QTemporaryDir>
#include <QtQml/QQmlExtensionPlugin>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(KestrovaPlugin)

class QmlTestSetup : public QObject {
	Q_OBJECT
public slots:
	void qmlEngineAvailable(QQmlEngine *engine) {
		engine->addImportPath("qrc:/qt/qml");
		App::getInstance()->initCppInterfaces();
	}
};

int main(int argc, char *argv[]) {
	QTemporaryDir home;
	orvelle::test::isolateEnvironment(home.path());
	qputenv("QML_DISABLE_DISK_CACHE", "true");
	int appArgc = 1;
	char *appArgv[] = {argv[0], nullptr};
	App app(appArgc, appArgv);
	if (!app.isPrimary()) qFatal("The test run shares its single-instance channel with another process.");
	QQuickStyle::setStyle("Basic");
	QmlTestSetup setup;
	return quick_test_main_with_setup(argc, argv, "view", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "QmlTestMain.moc"
