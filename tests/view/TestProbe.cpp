#include "TestProbe.h"

#include "app/App.h"
#include "app/desktop/DesktopTools.h"
#include "app/desktop/ScreenSaverInhibitor.h"
#include "model/core/CoreModel.h"
#include "model/tool/ToolModel.h"

#include <kestrova/account.h>
#include <kestrova/address.h>
#include <kestrova/call.h>
#include <kestrova/core.h>
#include <kestrova/sim.h>

#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQmlEngine>
#include <QQuickFramebufferObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>

namespace {
// Every scheme the program hands to the desktop; an unhandled one would reach the system's
// opener.
const char *const CaughtSchemes[] = {"http", "https", "file", "mailto", "sip", "sips", "tel", "callto", "orvelle"};
const QString ModuleRoot = QStringLiteral(":/qt/qml/Kestrova/");

// Grants every request and counts those not yet released.
class RecordingInhibitor : public ScreenSaverInhibitor {
public:
	std::optional<quint32> inhibit(const QString &) override {
		held.insert(++lastCookie);
		return lastCookie;
	}
	bool uninhibit(quint32 cookie) override {
		return held.remove(cookie);
	}
	QSet<quint32> held;
	quint32 lastCookie = 0;
};

// A video renderer that fills its frame with one colour.
class FilledRenderer : public QQuickFramebufferObject::Renderer {
public:
	explicit FilledRenderer(const QColor &colour) : mColour(colour) {
	}
	void render() override {
		QOpenGLFunctions *gl = QOpenGLContext::currentContext()->functions();
		gl->glClearColor(mColour.redF(), mColour.greenF(), mColour.blueF(), 1);
		gl->glClear(GL_COLOR_BUFFER_BIT);
	}

private:
	const QColor mColour;
};
} // namespace

TestProbe::TestProbe(QObject *parent) : QObject(parent) {
	for (const char *scheme : CaughtSchemes)
		QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "openUrl");
}

TestProbe::~TestProbe() {
	for (const char *scheme : CaughtSchemes)
		QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void TestProbe::registerType() {
	qmlRegisterSingletonType<TestProbe>(
	    "OrvelleTest", 1, 0, "TestProbe",
	    [](QQmlEngine *engine, QJSEngine *) -> QObject * { return new TestProbe(engine); });
}

QStringList TestProbe::operations() const {
	QStringList names;
	for (const auto &operation : kestrova::sim::operations())
		names << QString::fromStdString(operation.name);
	return names;
}

void TestProbe::clearOperations() {
	kestrova::sim::clearOperations();
}

void TestProbe::setCoreStarted(bool started) {
	App::getInstance()->setCoreStarted(started);
}

void TestProbe::addRegisteredAccount(const QString &identity) {
	App::postModelSync([identity] {
		const auto core = CoreModel::currentCore();
		const auto address = kestrova::Address::parse(identity.toStdString());
		if (!core || !address) return;
		kestrova::sim::setRegistrar(address->getDomain(), {});
		auto params = core->createAccountParams();
		params->setIdentityAddress(address);
		const auto account = core->createAccount(params);
		core->addAccount(account);
		core->setDefaultAccount(account);
		core->iterate(); // the registrar answers here
	});
}

QStringList TestProbe::callees() const {
	QStringList addresses;
	App::postModelSync([&addresses] {
		if (const auto core = CoreModel::currentCore()) {
			for (const auto &call : core->getCalls())
				addresses << ToolModel::uriOnly(call->getRemoteAddress());
		}
	});
	return addresses;
}

QVariant TestProbe::callVideoEnabled(const QString &address) const {
	QVariant enabled;
	App::postModelSync([&enabled, address] {
		if (const auto core = CoreModel::currentCore()) {
			for (const auto &call : core->getCalls())
				if (ToolModel::uriOnly(call->getRemoteAddress()) == address)
					enabled = call->getParams()->videoEnabled();
		}
	});
	return enabled;
}

int TestProbe::screenSaverInhibitions() {
	static const auto inhibitor = [] {
		auto recording = std::make_shared<RecordingInhibitor>();
		DesktopTools::setScreenSaverInhibitor(recording);
		return recording;
	}();
	return int(inhibitor->held.size());
}

void TestProbe::clearTelephony() {
	App::postModelSync([] {
		const auto core = CoreModel::currentCore();
		if (!core) return;
		core->terminateAllCalls();
		for (const auto &account : core->getAccountList())
			core->removeAccount(account);
		core->iterate();
	});
}

double TestProbe::screenRatio() const {
	return App::getInstance()->getScreenRatio();
}

QStringList TestProbe::openedUrls() const {
	return mOpenedUrls;
}

void TestProbe::clearOpenedUrls() {
	mOpenedUrls.clear();
}

void TestProbe::openUrl(const QUrl &url) {
	mOpenedUrls << url.toString();
}

QStringList TestProbe::moduleQmlFiles() const {
	QStringList files;
	QDirIterator it(ModuleRoot, {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
	while (it.hasNext())
		files << it.next().mid(ModuleRoot.size());
	files.sort();
	return files;
}

bool TestProbe::resourceExists(const QString &path) const {
	return path.startsWith(':') && QFileInfo(path).isFile();
}

QStringList TestProbe::qmlFilesIn(const QUrl &folder) const {
	return QDir(folder.toLocalFile()).entryList({"*.qml"}, QDir::Files, QDir::Name);
}

int TestProbe::shoot(QQuickItem *item, const QString &name) const {
	QQuickWindow *window = item ? item->window() : nullptr;
	if (!window) return 0;
	const QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
	const qreal ratio = window->effectiveDevicePixelRatio();
	const QImage shot = window->grabWindow().copy(QRectF(area.topLeft() * ratio, area.size() * ratio).toAlignedRect());
	if (shot.isNull()) return 0;
	const QString dir = qEnvironmentVariable("ORVELLE_SHOT_DIR");
	if (!dir.isEmpty() && !(QDir().mkpath(dir) && shot.save(QDir(dir).filePath(name + ".png")))) return 0;
	QSet<QRgb> colours;
	const QImage pixels = shot.convertToFormat(QImage::Format_RGB32);
	for (int y = 0; y < pixels.height(); ++y) {
		const QRgb *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
		for (int x = 0; x < pixels.width(); ++x)
			colours.insert(line[x]);
	}
	return colours.size();
}

void TestProbe::useFilledVideoRenderers(const QColor &colour) {
	if (!colour.isValid()) {
		kestrova::sim::setVideoRendererFactory(nullptr);
		return;
	}
	kestrova::sim::setVideoRendererFactory([colour] {
		return static_cast<void *>(static_cast<QQuickFramebufferObject::Renderer *>(new FilledRenderer(colour)));
	});
}
