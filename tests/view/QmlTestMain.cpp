// Runner of the Qt Quick tests: the same application object, module set-up and singletons as
// the program, on an offscreen screen of a fixed size (tests/view/screens, 1920×1080 unless
// QT_QPA_PLATFORM names another), plus the test-only singleton TestProbe and recording fakes of
// the singletons the program does not register yet (tests/view/fakes, see README.md).
#include "CrashReporter.h"
#include "TestProbe.h"
#include "TestRegistry.h"
#include "tool/ReleasePictures.h"

#include "app/App.h"
#include "app/ShellContext.h"
#include "app/accessibility/FocusNavigator.h"
#include "core/setting/SettingsCore.h"
#include "model/core/CoreModel.h"
#include "model/setting/SettingsModel.h"
#include "service/Tovik7AttachmentImageProvider.h"
#include "tool/Constants.h"
#include "tool/Paths.h"
#include "tool/desktop/DesktopTools.h"
#include "tool/providers/AvatarProvider.h"
#include "tool/providers/EmojiProvider.h"
#include "tool/providers/ImageProvider.h"
#include "tool/providers/ScreenProvider.h"
#include "tool/providers/ThumbnailProvider.h"
#include "tool/providers/WindowIconProvider.h"
#include "tool/providers/WindowProvider.h"
#include "tool/thread/Thread.h"
#include "tool/thread/ThreadHandoff.h"

#include <QDir>
#include <QDirIterator>
#include <QPointer>
#include <QProcess>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>
#include <QtQuickTest>
#include <optional>
#include <vector>

Q_IMPORT_QML_PLUGIN(KestrovaPlugin)

namespace {
// fakes/<module>/<Name>.qml stands in for the singleton <Name> of <module> while the program
// registers none under that name; with `replaceProgram`, in place of the program's own, limited to
// `only` when it names any.
void registerSingletonFakes(const QString &folder, bool replaceProgram, const QStringList &only = {}) {
	const QDir fakes(folder);
	for (const QString &module : fakes.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
		const QByteArray uri = module.toUtf8();
		for (const QFileInfo &file : QDir(fakes.filePath(module)).entryInfoList({"*.qml"}, QDir::Files)) {
			const QByteArray name = file.completeBaseName().toUtf8();
			if (!replaceProgram && qmlTypeId(uri.constData(), 1, 0, name.constData()) >= 0) continue;
			if (!only.isEmpty() && !only.contains(file.completeBaseName())) continue;
			qmlRegisterSingletonType(QUrl::fromLocalFile(file.absoluteFilePath()), uri.constData(), 1, 0,
			                         name.constData());
		}
	}
}

// The page tests (ctest "view_pages", ORVELLE_VIEW_PAGES=1) put recording fakes in place of
// some of the program's own singletons: registered after them, a name resolves to the fake. A
// comma-separated list of names instead of 1 replaces only those (the gallery: Tovik7).
bool pageFakes() {
	return qEnvironmentVariableIsSet("ORVELLE_VIEW_PAGES");
}
QStringList pageFakeNames() {
	const QString value = qEnvironmentVariable("ORVELLE_VIEW_PAGES");
	return value == QLatin1String("1") ? QStringList() : value.split(',', Qt::SkipEmptyParts);
}
} // namespace

class QmlTestSetup : public QObject {
	Q_OBJECT
public slots:
	void qmlEngineAvailable(QQmlEngine *engine) {
		engine->addImportPath("qrc:/qt/qml");
		// The program's engine, as the application knows it: the C++ side reads the style
		// singletons (presence icons and colours) through it.
		App::getInstance()->setEngine(engine);
		// Each test file gets its own engine; the types stay registered for the process, and the
		// module refuses a second registration once an engine has loaded it.
		static const bool registered = [] {
			App::getInstance()->initCppInterfaces();
			if (pageFakes())
				registerSingletonFakes(QStringLiteral(QUICK_TEST_SOURCE_DIR "/../view_pages/fakes"), true,
				                       pageFakeNames());
			TestProbe::registerType();
			registerSingletonFakes(QStringLiteral(QUICK_TEST_SOURCE_DIR "/fakes"), false);
			return true;
		}();
		Q_UNUSED(registered)
		engine->addImageProvider(ImageProvider::ProviderId, new ImageProvider());
		engine->addImageProvider(EmojiProvider::ProviderId, new EmojiProvider());
		engine->addImageProvider(AvatarProvider::ProviderId, new AvatarProvider(Paths::getAvatarsDirPath()));
		// The pictures of chat files, as the program's engine has them.
		engine->addImageProvider(ThumbnailProvider::ProviderId, new ThumbnailProvider());
		engine->addImageProvider(Tovik7AttachmentImageProvider::ProviderId, new Tovik7AttachmentImageProvider());
		// The screen-sharing thumbnails, over the windows a test lists (TestProbe).
		auto *screens = new ScreenProvider();
		screens->stopWaitingWith(engine);
		engine->addImageProvider(ScreenProvider::ProviderId, screens);
		engine->addImageProvider(WindowProvider::ProviderId,
		                         new WindowProvider([](quint64 id) { return DesktopTools::takeScreenshot(id); }));
		engine->addImageProvider(WindowIconProvider::ProviderId,
		                         new WindowIconProvider([](quint64 id) { return DesktopTools::getWindowIcon(id); }));
		// As the program's engine has it (the dial-pad popup asks it how focus last moved).
		engine->rootContext()->setContextProperty("FocusNavigator", new FocusNavigator(engine));
		ShellContext::setProperties(engine->rootContext());
		// Qt's software scene graph (offscreen) deletes the textures of released pictures on its
		// next frame only, never with the window. When the test file's root goes, its items (which
		// would go right after) are let go first; then the picture cache is purged and the window
		// draws once more, so the leak check at exit holds every picture to account. The file's
		// view is made after its engine: it is looked up once the run has begun.
		QTimer::singleShot(0, engine, [engine] {
			for (QWindow *window : QGuiApplication::topLevelWindows()) {
				auto *view = qobject_cast<QQuickView *>(window);
				if (!view || view->engine() != engine || !view->rootObject()) continue;
				QObject::connect(view->rootObject(), &QObject::destroyed, view, [view](QObject *root) {
					QList<QPointer<QObject>> children;
					for (QObject *child : root->children())
						children << child;
					for (const QPointer<QObject> &child : children)
						delete child.data();
					view->releaseResources();
					view->grabWindow();
				});
			}
		});
	}
};

// The test files the arguments select ("-files Pattern", "-except-files Pattern": the entries
// split by file, as TestRegistry.h selects classes), each run as "-input <file>" in a process of
// its own, with the other arguments; nothing without those options.
std::optional<int> runFilesApart(int argc, char *argv[]) {
	orvelle::test::Selection selection;
	QStringList arguments;
	QString input = QStringLiteral(QUICK_TEST_SOURCE_DIR);
	for (int i = 1; i < argc; ++i) {
		const QString arg = QString::fromLocal8Bit(argv[i]);
		QStringList *list = selection.listOf(arg, QStringLiteral("file"), QStringLiteral("files"));
		if (list && i + 1 < argc)
			*list << QString::fromLocal8Bit(argv[++i]);
		else if (arg == "-input" && i + 1 < argc)
			input = QString::fromLocal8Bit(argv[++i]);
		else
			arguments << arg;
	}
	if (selection.patterns.isEmpty() && selection.excepted.isEmpty()) return std::nullopt;
	// As the runner finds them in a folder: every tst_*.qml under it, by name.
	QMap<QString, QString> files;
	QDirIterator found(input, {QStringLiteral("tst_*.qml")}, QDir::Files, QDirIterator::Subdirectories);
	while (found.hasNext()) {
		const QFileInfo file(found.next());
		files.insert(file.completeBaseName(), file.absoluteFilePath());
	}
	const std::optional<QStringList> selected =
	    orvelle::test::selectByName(files.keys(), selection, QStringLiteral("test file"));
	if (!selected) return 1;
	// Qt Quick Test runs once per process: a second run in the same process misses the messages
	// its tests expect.
	const QString program = QFileInfo(QString::fromLocal8Bit(argv[0])).absoluteFilePath();
	int status = 0;
	for (const QString &name : *selected)
		if (QProcess::execute(program, QStringList{"-input", files.value(name)} + arguments) != 0) status = 1;
	return status;
}

// The gallery's scenes the arguments select ("-scenes Pattern", "-except-scenes Pattern", by file
// name without ".qml": the entries of the gallery share them), handed to TestProbe and taken out
// of the arguments; false when the selection cannot be right.
bool selectScenes(QList<QByteArray> &arguments) {
	orvelle::test::Selection scenes;
	QList<QByteArray> rest;
	for (qsizetype i = 0; i < arguments.size(); ++i) {
		QStringList *list =
		    scenes.listOf(QString::fromLocal8Bit(arguments[i]), QStringLiteral("scene"), QStringLiteral("scenes"));
		if (list && i + 1 < arguments.size())
			*list << QString::fromLocal8Bit(arguments[++i]);
		else
			rest << arguments[i];
	}
	arguments = rest;
	if (scenes.names.isEmpty() && scenes.patterns.isEmpty() && scenes.excepted.isEmpty()) return true;
	QStringList all;
	for (const QString &file :
	     QDir(QStringLiteral(QUICK_TEST_SOURCE_DIR "/gallery/scenes")).entryList({"*.qml"}, QDir::Files))
		all << QFileInfo(file).completeBaseName();
	const std::optional<QStringList> selected =
	    orvelle::test::selectByName(all, scenes, QStringLiteral("gallery scene"));
	if (selected) TestProbe::selectScenes(*selected);
	return selected.has_value();
}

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
	// A crash shows where the runner's threads stood, as the program tests show the program's.
	CrashReporter::install(argv[0]);
	if (const std::optional<int> status = runFilesApart(argc, argv)) return *status;
	QList<QByteArray> arguments;
	for (int i = 0; i < argc; ++i)
		arguments << argv[i];
	if (!selectScenes(arguments)) return 1;
	QTemporaryDir home;
	if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
		qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" QUICK_TEST_SOURCE_DIR "/screens/1920x1080.json");
	orvelle::test::isolateEnvironment(home.path());
	qputenv("QML_DISABLE_DISK_CACHE", "true");
	int appArgc = 1;
	char *appArgv[] = {argv[0], nullptr};
	App app(appArgc, appArgv);
	if (!app.isPrimary()) qFatal("The test run shares its single-instance channel with another process.");
	QQuickStyle::setStyle("Basic");
	// The gallery in another language (ORVELLE_TEST_LANGUAGE=fr_FR): the run is otherwise in English.
	if (qEnvironmentVariableIsSet("ORVELLE_TEST_LANGUAGE"))
		app.initLocale(QLocale(qEnvironmentVariable("ORVELLE_TEST_LANGUAGE")), Constants::LanguagePath);
	app.setSettings(startSettings(QDir(home.path()).filePath("kestrovarc")));
	// As the program's start-up wires it: each save hands the auto-start value to the application.
	QObject::connect(app.getSettings().get(), &SettingsCore::autoStartChanged, &app, [&app] {
		// A save handed over as the run ends may come once the settings are let go.
		if (const auto settings = app.getSettings()) app.setAutoStart(settings->getAutoStart());
	});
	QmlTestSetup setup;
	std::vector<char *> testArgv;
	for (QByteArray &argument : arguments)
		testArgv.push_back(argument.data());
	testArgv.push_back(nullptr);
	const int status =
	    quick_test_main_with_setup(int(arguments.size()), testArgv.data(), "view", QUICK_TEST_SOURCE_DIR, &setup);
	app.setSettings(nullptr);
	QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
	// Windows a test made for itself (calls windows) went with their file; their pictures'
	// textures go now.
	orvelle::releaseCachedPictures();
	return status;
}

#include "QmlTestMain.moc"
