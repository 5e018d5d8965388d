// Shared main of the grouped test executables that stand on the whole program: the application
// object is the program's own App.
#include "ConfigReadCheck.h"
#include "TestRegistry.h"
#include "tool/ReleasePictures.h"

#include "app/App.h"

#include <kestrova/sim.h>

namespace {
// The program's App, which under the leak sanitizer leaves no picture of its windows behind:
// its windows go first, then the textures of their pictures.
class TestApp : public App {
public:
	using App::App;
	~TestApp() override {
#if defined(__SANITIZE_ADDRESS__)
		clean();
		orvelle::releaseCachedPictures();
#endif
	}
};
} // namespace

int main(int argc, char *argv[]) {
	// Flushing each commit to disk can take seconds on a busy machine, and the core commits as it
	// stops: tests that end the core thread would wait for the disk, not for the program.
	kestrova::sim::setSynchronousStorage(false);
	orvelle::test::ConfigReadCheck::install();
	return orvelle::test::runTests(argc, argv, [](int &appArgc, char **appArgv) {
		auto app = std::make_unique<TestApp>(appArgc, appArgv);
		if (!app->isPrimary()) qFatal("The test run shares its single-instance channel with another process.");
		// As the program does before its first engine: a module an engine has imported takes no
		// more types, so a later registration would leave the C++ types out of every test after it.
		app->initCppInterfaces();
		return std::unique_ptr<QCoreApplication>(std::move(app));
	});
}
