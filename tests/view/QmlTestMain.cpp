// Runner of the Qt Quick tests: the same application object and module set-up as the program.
#include "TestRegistry.h"

#include "app/App.h"
#include "core/setting/SettingsCore.h"
#include "model/core/CoreModel.h"
#include "model/setting/SettingsModel.h"
#include "tool/providers/EmojiProvider.h"
#include "tool/providers/ImageProvider.h"
#include "tool/thread/Thread.h"
#include "tool/thread/ThreadHandoff.h"

#include <QDir>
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
		// Each test file gets its own engine; the types stay registered for the process, and the
		// module refuses a second registration once an engine has loaded it.
		static const bool registered = (App::getInstance()->initCppInterfaces(), true);
		Q_UNUSED(registered)
		engine->addImageProvider(ImageProvider::ProviderId, new ImageProvider());
		engine->addImageProvider(EmojiProvider::ProviderId, new EmojiProvider());
	}
};

// The settings the pages see ("SettingsCpp"), as the start-up makes them, over a configuration
// file of the run's own.
QSharedPointer<SettingsCore> startSettings(const QString &configPath) {
	CoreModel::create(configPath, App::getKestrovaThread());
	QSharedPointer<SettingsCore> settings;
	ThreadHandoff::post(
	    App::getKestrovaThread()->getThreadId(),
	    [&settings] {
		    CoreModel::getInstance()->start();
		    SettingsModel::create();
		    settings = SettingsCore::create();
	    },
	    Qt::BlockingQueuedConnection);
	return settings;
}

int main(int argc, char *argv[]) {
	QTemporaryDir home;
	orvelle::test::isolateEnvironment(home.path());
	qputenv("QML_DISABLE_DISK_CACHE", "true");
	int appArgc = 1;
	char *appArgv[] = {argv[0], nullptr};
	App app(appArgc, appArgv);
	if (!app.isPrimary()) qFatal("The test run shares its single-instance channel with another process.");
	QQuickStyle::setStyle("Basic");
	app.setSettings(startSettings(QDir(home.path()).filePath("kestrovarc")));
	QmlTestSetup setup;
	const int status = quick_test_main_with_setup(argc, argv, "view", QUICK_TEST_SOURCE_DIR, &setup);
	app.setSettings(nullptr);
	QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
	return status;
}

#include "QmlTestMain.moc"
