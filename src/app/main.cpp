#include "app/App.h"
#include "tool/providers/EmojiProvider.h"
#include "tool/providers/ImageProvider.h"

#include <QDebug>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>
#include <clocale>

Q_IMPORT_QML_PLUGIN(KestrovaPlugin)

int main(int argc, char *argv[]) {
	qputenv("QML_DISABLE_DISK_CACHE", "true");
	setlocale(LC_CTYPE, "C.UTF-8");
	QSharedPointer<App> app(new App(argc, argv));

	if (app->isSecondary()) {
		qDebug() << "[Main] Sending command from secondary application";
		app->sendCommand(true);
		qInfo() << "[Main] Running secondary app success. Kill it now.";
		app->clean();
		return 0;
	}

	QQuickStyle::setStyle("Basic");
	app->setSelf(app);
	QQmlApplicationEngine engine;
	engine.addImportPath("qrc:/qt/qml");
	app->setEngine(&engine);
	app->initCppInterfaces();
	engine.addImageProvider(ImageProvider::ProviderId, new ImageProvider());
	engine.addImageProvider(EmojiProvider::ProviderId, new EmojiProvider());
	EmojiProvider::registerPictures();
	engine.load(QUrl("qrc:/qt/qml/Kestrova/view/Page/Window/Main/MainWindow.qml"));
	if (engine.rootObjects().isEmpty()) return -1;
	app->setMainWindow(qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst()));
	qDebug() << "[Main] Sending command from primary application";
	app->sendCommand(true);
	const int status = app->exec();
	app->clean();
	return status;
}
