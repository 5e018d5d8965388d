#include "ProgramDriver.h"

#include "DemoSipNetwork.h"
#include "app/App.h"

#include <QGuiApplication>
#include <QImage>
#include <QKeySequence>
#include <QPixmap>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QtTest>
#include <cstdio>

namespace {
constexpr int PollMs = 50;

void print(const QString &line) {
	std::printf("%s\n", qPrintable(line));
	std::fflush(stdout);
}

// The first item of that name, depth first, that is visible with all its ancestors.
QQuickItem *findVisible(QQuickItem *item, const QString &name) {
	if (!item || !item->isVisible()) return nullptr;
	if (item->objectName() == name) return item;
	for (QQuickItem *child : item->childItems())
		if (QQuickItem *found = findVisible(child, name)) return found;
	return nullptr;
}

QPoint centreOf(const QQuickItem *item) {
	return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}
} // namespace

ProgramDriver::ProgramDriver(App &app) : QObject(&app), mApp(app) {
	mPoll.setInterval(PollMs);
	connect(&mPoll, &QTimer::timeout, this, [this] { checkAwaits(); });
}

void ProgramDriver::prefill(const QString &name, const QString &text, const QString &unless) {
	mAwaits << Await{name, {}, {}, text, unless};
	mPoll.start();
	checkAwaits();
}

void ProgramDriver::holdSplash(QQuickWindow *window) {
	if (!window) return;
	mHoldingSplash = true;
	window->setProperty("coreStarted", false);
}

QQuickItem *ProgramDriver::find(const QString &path) const {
	// The main window first, then the program's other windows (calls, alerts) as they came.
	QList<QQuickWindow *> windows;
	if (QQuickWindow *main = mApp.getMainWindow()) windows << main;
	for (QWindow *window : QGuiApplication::topLevelWindows())
		if (auto *quick = qobject_cast<QQuickWindow *>(window); quick && quick->isVisible() && !windows.contains(quick))
			windows << quick;
	const QStringList names = path.split('/');
	for (QQuickWindow *window : windows) {
		QQuickItem *item = window->contentItem();
		for (const QString &name : names)
			if (!(item = findVisible(item, name))) break;
		if (item) return item;
	}
	return nullptr;
}

bool ProgramDriver::met(const Await &await) const {
	const QQuickItem *item = find(await.name);
	return item && (await.property.isEmpty() || item->property(qPrintable(await.property)).toString() == await.value);
}

void ProgramDriver::checkAwaits() {
	for (auto it = mAwaits.begin(); it != mAwaits.end();) {
		if (it->fill && !it->unless.isEmpty() && find(it->unless)) {
			it = mAwaits.erase(it);
		} else if (met(*it)) {
			if (it->fill) find(it->name)->setProperty("text", *it->fill);
			print((it->fill ? "filled " : "seen ") + it->name);
			it = mAwaits.erase(it);
		} else {
			++it;
		}
	}
	if (mAwaits.isEmpty()) mPoll.stop();
}

void ProgramDriver::run(const QString &command) {
	const QString verb = command.section(' ', 0, 0);
	const QString name = command.section(' ', 1, 1);
	const QString rest = command.section(' ', 2);
	QQuickWindow *window = mApp.getMainWindow();

	if (verb == "await") {
		Await await{name, rest.section('=', 0, 0), rest.section('=', 1)};
		mAwaits << await;
		mPoll.start();
		checkAwaits();
		return;
	}
	if (verb == "release-splash") {
		if (window && mHoldingSplash) {
			mHoldingSplash = false;
			window->setProperty("coreStarted", mApp.getCoreStarted());
			connect(&mApp, &App::coreStartedChanged, window,
			        [window](bool started) { window->setProperty("coreStarted", started); });
		}
		print("splash released");
		return;
	}
	if (verb == "shot" || verb == "shot-screen") {
		const QString file = command.section(' ', 1);
		QScreen *screen = QGuiApplication::primaryScreen();
		const QImage image = verb == "shot-screen" ? (screen ? screen->grabWindow(0).toImage() : QImage())
		                     : window              ? window->grabWindow()
		                                           : QImage();
		print((!image.isNull() && image.save(file) ? "shot saved " : "shot failed ") + file);
		return;
	}
	if (verb == "sim") {
		DemoSipNetwork::command(command.section(' ', 1));
		print("sim " + command.section(' ', 1));
		return;
	}
	QQuickItem *item = find(name);
	if (!item || !item->window()) {
		print("missing " + name);
		return;
	}
	// The item's own window: the calls window and the alerts are windows of their own.
	window = item->window();
	if (verb == "click" || verb == "type" || verb == "key") {
		window->requestActivate();
		QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centreOf(item));
	}
	if (verb == "key") {
		const QKeyCombination key = QKeySequence::fromString(rest)[0];
		QTest::keyClick(window, key.key(), key.keyboardModifiers());
		print("pressed " + name);
	} else if (verb == "click") {
		print("clicked " + name);
	} else if (verb == "type") {
		// Key by key, as typed (ASCII: what the tests type).
		for (const QChar c : rest)
			QTest::keyClick(window, c.toLatin1());
		print("typed " + name);
	} else {
		print("unknown " + verb);
	}
}
