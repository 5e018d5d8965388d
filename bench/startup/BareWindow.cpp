// A bare QQmlApplicationEngine window set up as the program sets up its own (shared OpenGL
// contexts, no vertical sync, the Basic style, OpenGL), for the start-up benchmark. Built twice:
// one rectangle (bench_bare_window), and the sign-in page's first frame in plain controls
// (bench_bare_form), whose resources also carry the faces the program bundles.
#include "StartupProbe.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSurfaceFormat>
#include <clocale>

int main(int argc, char *argv[]) {
	QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
	QSurfaceFormat format = QSurfaceFormat::defaultFormat();
	format.setSwapInterval(0);
	QSurfaceFormat::setDefaultFormat(format);
	setlocale(LC_CTYPE, "C.UTF-8");
	QGuiApplication app(argc, argv);
	QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
	QQuickStyle::setStyle("Basic");
	StartupProbe::printMark("application", StartupProbe::now());
	for (QDirIterator fonts(QStringLiteral(":/bench/font"), QDir::Files); fonts.hasNext();)
		QFontDatabase::addApplicationFont(fonts.next());
	QQmlApplicationEngine engine;
	QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &app, [](QObject *object) {
		auto *window = qobject_cast<QQuickWindow *>(object);
		if (!window) {
			QCoreApplication::exit(1);
			return;
		}
		StartupProbe::printMark("window loaded", StartupProbe::now());
		StartupProbe::watch(window, [] { return true; });
	});
	engine.load(QUrl(QStringLiteral(ORVELLE_BARE_QML)));
	return app.exec();
}
