#include "app/App.h"
#include "tool/providers/EmojiProvider.h"
#include "tool/providers/ImageProvider.h"

#include <QDebug>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QtQml/QQmlExtensionPlugin>
#include <clocale>

Q_IMPORT_QML_PLUGIN(KestrovaPlugin)

int main(int argc, char *argv[]) {
	qputenv("QML_DISABLE_DISK_CACHE", "true");
	setlocale(LC_CTYPE, "C.UTF-8");
	App app(argc, argv);
	QQuickStyle::setStyle("Basic");

	QQmlApplicationEngine engine;
	engine.addImportPath("qrc:/qt/qml");
	app.setEngine(&engine);
	engine.addImageProvider(ImageProvider::ProviderId, new ImageProvider());
	engine.addImageProvider(EmojiProvider::ProviderId, new EmojiProvider());
	EmojiProvider::registerPictures();
	engine.load(QUrl("qrc:/qt/qml/Kestrova/view/Page/Window/Main/MainWindow.qml"));
	if (engine.rootObjects().isEmpty()) return -1;
	const int status = app.exec();
	app.clean();
	return status;
}
