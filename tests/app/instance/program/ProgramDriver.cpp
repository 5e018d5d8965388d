#include "ProgramDriver.h"

#include "app/App.h"

#include <QGuiApplication>
#include <QImage>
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

QQuickItem *ProgramDriver::find(const QString &name) const {
	QQuickWindow *window = mApp.getMainWindow();
	return window ? findVisible(window->contentItem(), name) : nullptr;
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
	QQuickItem *item = find(name);
	if (!item || !window) {
		print("missing " + name);
		return;
	}
	if (verb == "click" || verb == "type") QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centreOf(item));
	if (verb == "click") {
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
