// Main of the builder web window's test: a widget application, made after the attribute the web
// engine wants before any application object exists (its views share the OpenGL context).
#include "TestRegistry.h"

#include <QApplication>

#if defined(__SANITIZE_ADDRESS__)
// The web engine (its own allocator underneath) frees some of its objects with a size other than
// the one they were made with, inside the engine alone, whenever a page goes: the address
// sanitizer's check of delete sizes would end every run there. Options given in ASAN_OPTIONS
// still come after this one.
extern "C" const char *__asan_default_options() {
	return "new_delete_type_mismatch=0";
}
#endif

int main(int argc, char *argv[]) {
	QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
	return orvelle::test::runTests(argc, argv, [](int &appArgc, char **appArgv) {
		return std::unique_ptr<QCoreApplication>(std::make_unique<QApplication>(appArgc, appArgv));
	});
}
