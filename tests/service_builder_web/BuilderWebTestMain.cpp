// Main of the builder web window's test: a widget application, made after the attribute the web
// engine wants before any application object exists (its views share the OpenGL context).
#include "TestRegistry.h"

#include <QApplication>

int main(int argc, char *argv[]) {
	QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
	return orvelle::test::runTests(argc, argv, [](int &appArgc, char **appArgv) {
		return std::unique_ptr<QCoreApplication>(std::make_unique<QApplication>(appArgc, appArgv));
	});
}
