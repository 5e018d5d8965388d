/*
 * Builds a widget window around a web page and lets the controller decide what the page may do.
 * Navigation, new windows and closing are asked through BuilderPage and BuilderFrame. Messages
 * travel from the injected script over the web channel to OrvelleBuilderBridge and on to the
 * controller; scripts travel back through controller->runScript. The constructor wires all this,
 * show() loads the first page, and detach() clears the controller pointers again.
 */
#include "OrvelleBuilderWebWindow.h"

#include "service/OrvelleBuilderController.h"

#include <QCloseEvent>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWebChannel>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {
// Defines the message handler the bootstrap script posts to, in the main frame of the builder's
// own script world: the page's scripts and its sub-frames never see the channel.
const char Shim[] = R"js(
(function () {
  var target = null;
  var pending = [];
  new QWebChannel(qt.webChannelTransport, function (channel) {
    target = channel.objects.orvelleBuilder;
    pending.forEach(function (body) { target.post(body); });
    pending = [];
  });
  window.webkit = window.webkit || {};
  window.webkit.messageHandlers = window.webkit.messageHandlers || {};
  window.webkit.messageHandlers.orvelleBuilder = {
    postMessage: function (body) {
      if (target) target.post(body);
      else pending.push(body);
    }
  };
})();
)js";

class BuilderPage : public QWebEnginePage {
public:
	BuilderPage(QWebEngineProfile *profile, QObject *parent) : QWebEnginePage(profile, parent) {
	}
	QPointer<OrvelleBuilderController> controller;

protected:
	bool acceptNavigationRequest(const QUrl &url, NavigationType, bool) override {
		// Returning false refuses the navigation, so once the controller is gone or detached the
		// page can go nowhere.
		return controller && controller->allowNavigation(url);
	}
	QWebEnginePage *createWindow(WebWindowType) override {
		if (controller) controller->allowNewWindow();
		// A null page tells the engine to open no window; the controller has only been told of the
		// wish.
		return nullptr;
	}
};

class BuilderFrame : public QWidget {
public:
	QPointer<OrvelleBuilderController> controller;

protected:
	void closeEvent(QCloseEvent *event) override {
		// Without a controller the window closes unasked. Otherwise the controller gets the
		// question as a callback and decides whether to put it to the user.
		const bool closes = !controller || controller->shouldClose([this] {
			QMessageBox box(QMessageBox::Warning, OrvelleBuilderController::CloseQuestion,
			                OrvelleBuilderController::CloseQuestion, QMessageBox::NoButton, this);
			box.setTextFormat(Qt::PlainText);
			box.setInformativeText(OrvelleBuilderController::CloseInformation);
			QPushButton *keep = box.addButton(QStringLiteral("Keep editing"), QMessageBox::RejectRole);
			QPushButton *close = box.addButton(QStringLiteral("Close"), QMessageBox::AcceptRole);
			// Enter keeps editing. Only a click on "Close" counts as consent, so dismissing the
			// box also keeps the window.
			box.setDefaultButton(keep);
			box.exec();
			return box.clickedButton() == close;
		});
		if (closes)
			event->accept();
		else
			event->ignore();
	}
};
} // namespace

// What the page's message handler reaches: the controller, with the page's address as the origin.
class OrvelleBuilderBridge : public QObject {
	Q_OBJECT
public:
	using QObject::QObject;
	QPointer<OrvelleBuilderController> controller;
	QPointer<QWebEnginePage> page;

	Q_INVOKABLE void post(const QVariant &body) {
		// The address is read from the page, not from the message body, so the script cannot
		// choose the origin it is reported under.
		if (controller && page) controller->scriptMessage(true, page->url(), body);
	}
};

OrvelleBuilderWebWindow::OrvelleBuilderWebWindow(OrvelleBuilderController *controller)
    : mController(controller), mProfile(std::make_unique<QWebEngineProfile>()) {
	// A profile without a name keeps nothing: no cookies, storage or cache outlive the window.
	auto *frame = new BuilderFrame();
	frame->controller = controller;
	mFrame.reset(frame);
	mFrame->resize(1060, 760);

	// The frame owns the page, which uses the profile: destroying the frame first is what keeps
	// that order right.
	auto *page = new BuilderPage(mProfile.get(), mFrame.get());
	page->controller = controller;
	mPage = page;
	// A page's script opens no window by itself; one the user asks for goes to the controller.
	page->settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
	QObject::connect(page, &QWebEnginePage::featurePermissionRequested, page,
	                 [page](const QUrl &origin, QWebEnginePage::Feature feature) {
		                 page->setFeaturePermission(origin, feature, QWebEnginePage::PermissionDeniedByUser);
	                 });
	// A navigation the controller refused, or a stop, ends as "stopped": only a real failure is
	// one, and an error page shown in place of a page is no arrival.
	QObject::connect(page, &QWebEnginePage::loadingChanged, page, [this](const QWebEngineLoadingInfo &info) {
		if (!mController) return;
		if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus && !info.isErrorPage())
			mController->navigationFinished(info.url());
		else if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus)
			mController->navigationFailed();
	});

	auto *bridge = new OrvelleBuilderBridge(page);
	bridge->controller = controller;
	bridge->page = page;
	mBridge = bridge;
	mChannel = new QWebChannel(page);
	mChannel->registerObject(QStringLiteral("orvelleBuilder"), bridge);
	// The channel's transport exists only in the script world named here, so the shim below must
	// run in the same one.
	page->setWebChannel(mChannel, QWebEngineScript::ApplicationWorld);
	QFile channelScript(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
	channelScript.open(QIODevice::ReadOnly);
	QWebEngineScript shim;
	shim.setName(QStringLiteral("orvelleBuilder"));
	// Runs before the document's own content, so the handler is already defined when later scripts
	// post to it.
	shim.setInjectionPoint(QWebEngineScript::DocumentCreation);
	shim.setWorldId(QWebEngineScript::ApplicationWorld);
	shim.setRunsOnSubFrames(false);
	// The library comes first, because the shim calls the QWebChannel constructor as soon as it
	// runs.
	shim.setSourceCode(QString::fromUtf8(channelScript.readAll()) + QString::fromUtf8(Shim));
	page->scripts().insert(shim);

	// The controller keeps this function and may call it after the page is gone; the guarded
	// pointer then turns the call into a reported failure.
	const QPointer<QWebEnginePage> target(page);
	controller->runScript = [target](const QString &script, std::function<void(bool failed)> done) {
		if (!target) {
			done(true);
			return;
		}
		// The script's own value is dropped: the wrapper yields true when it ran to its end and
		// false when it threw. A script that does not even parse yields no value, which toBool()
		// also reads as false, so done(true) reports the failure. The line break after %1 keeps a
		// trailing line comment from swallowing the rest.
		target->runJavaScript(QStringLiteral("try {\n%1\n;true} catch (e) { false }").arg(script),
		                      QWebEngineScript::ApplicationWorld,
		                      [done](const QVariant &result) { done(!result.toBool()); });
	};

	auto *notice = new QLabel(controller->getNotice());
	notice->setTextFormat(Qt::PlainText);
	notice->setWordWrap(true);
	notice->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
	mNotice = notice;
	QObject::connect(controller, &OrvelleBuilderController::noticeChanged, notice,
	                 [notice, controller] { notice->setText(controller->getNotice()); });
	auto *proceed = new QPushButton(QStringLiteral("Continue"));
	QObject::connect(proceed, &QPushButton::clicked, controller, &OrvelleBuilderController::proceed);

	auto *bar = new QWidget();
	bar->setMinimumHeight(60);
	auto *barLayout = new QHBoxLayout(bar);
	barLayout->setSpacing(12);
	barLayout->setContentsMargins(16, 12, 16, 12);
	barLayout->addWidget(notice, 1);
	barLayout->addWidget(proceed, 0);

	mView = new QWebEngineView();
	mView->setPage(page);
	auto *layout = new QVBoxLayout(mFrame.get());
	layout->setSpacing(0);
	layout->setContentsMargins(0, 0, 0, 0);
	layout->addWidget(bar);
	layout->addWidget(mView, 1);
}

OrvelleBuilderWebWindow::~OrvelleBuilderWebWindow() {
	mFrame.reset(); // the view and the page before their profile
}

QWidget *OrvelleBuilderWebWindow::widget() const {
	return mFrame.get();
}

QWebEnginePage *OrvelleBuilderWebWindow::page() const {
	return mPage;
}

void OrvelleBuilderWebWindow::show(const QString &title) {
	mFrame->setWindowTitle(title);
	if (mController && mView) mView->load(mController->firstPage());
	// Centres the frame in the area free of panels: with 1920×1080 available at 0, 0 and the
	// 1060×760 frame, the centres 959, 539 and 529, 379 put it at 430, 160.
	if (const QScreen *screen = QGuiApplication::primaryScreen())
		mFrame->move(screen->availableGeometry().center() - mFrame->rect().center());
	mFrame->show();
	mFrame->raise();
	mFrame->activateWindow();
}

void OrvelleBuilderWebWindow::stopLoading() {
	if (mView) mView->stop();
}

// After this the page's navigations are refused, its messages are dropped and close() asks
// nothing. The window itself stays until it is closed or destroyed.
void OrvelleBuilderWebWindow::detach() {
	if (mChannel && mBridge) mChannel->deregisterObject(mBridge);
	if (auto *bridge = qobject_cast<OrvelleBuilderBridge *>(mBridge.data())) bridge->controller = nullptr;
	// BuilderPage has no Q_OBJECT, so qobject_cast cannot name it; the static cast holds because
	// mPage is only ever set to a BuilderPage.
	if (auto *page = static_cast<BuilderPage *>(mPage.data())) page->controller = nullptr;
	static_cast<BuilderFrame *>(mFrame.get())->controller = nullptr;
	if (mController) {
		mController->runScript = {};
		if (mNotice) QObject::disconnect(mController, nullptr, mNotice, nullptr);
	}
}

void OrvelleBuilderWebWindow::close() {
	// Goes through BuilderFrame::closeEvent, so an attached controller can still keep the window
	// open.
	mFrame->close();
}

#include "OrvelleBuilderWebWindow.moc"
