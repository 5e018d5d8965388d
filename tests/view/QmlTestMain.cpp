// Runner of the Qt Quick tests: the same application object and module set-up as the program.
#include "TestRegistry.h"

#include "app/App.h"
#include "tool/providers/EmojiProvider.h"
#include "tool/providers/ImageProvider.h"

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
		// Registrations are process-wide and the module is locked once imported: register once,
		// not for each test file's engine.
		static bool registered = false;
		if (!registered) App::getInstance()->initCppInterfaces();
		registered = true;
		engine->addImageProvider(ImageProvider::ProviderId, new ImageProvider());
		engine->addImageProvider(EmojiProvider::ProviderId, new EmojiProvider());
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
