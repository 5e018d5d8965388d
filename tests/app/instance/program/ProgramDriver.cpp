#include "ProgramDriver.h"
#include "WaitLimit.h"

#include "CrashReporter.h"
#include "DemoSipNetwork.h"
#include "ProgramAudioBackend.h"
#include "app/App.h"
#include "app/notifier/Notifier.h"
#include "model/core/CoreModel.h"
#include "tool/thread/ThreadHandoff.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QKeySequence>
#include <QPixmap>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlListReference>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QtTest>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <kestrova/sim.h>

namespace {
constexpr int PollMs = 50;
// An item in place has kept its position for three looks 80 ms apart (an animation may start a
// frame late); it gets three seconds at most to get there.
constexpr int SettleMs = 80;
constexpr int StableChecks = 3;
constexpr int MaxSettleChecks = 40;
// A list that remakes its rows brings them back, a view ends its transition and a dialog shows
// within this, however slow the build and loaded the machine (seconds each under a sanitizer with
// the whole suite running beside).
constexpr int WaitLimitMs = 60000;
// A drag: its moves 20 ms apart, then a still moment before the button goes up, which leaves a
// list no speed to fling on with.
constexpr int DragSteps = 10;
constexpr int DragStepMs = 20;
constexpr int DragHoldMs = 300;

void print(const QString &line) {
	ProgramDriver::say(line);
}

// A name ending in * stands for every name that begins with the rest (rows named by their ids).
bool named(const QObject *object, const QString &name) {
	return name.endsWith('*') ? object->objectName().startsWith(QStringView(name).chopped(1))
	                          : object->objectName() == name;
}

// A popup is no item: the one of that name declared in item stands for the content it shows,
// once it is open (its content lives in the window's overlay).
QQuickItem *openPopup(const QQuickItem *item, const QString &name) {
	for (QObject *child : item->children()) {
		if (child->isQuickItemType() || !named(child, name) || !child->property("opened").toBool()) continue;
		if (auto *content = child->property("contentItem").value<QQuickItem *>(); content && content->isVisible())
			return content;
	}
	return nullptr;
}

// Every item of that name that is visible with all its ancestors, depth first.
void findAllVisible(QQuickItem *item, const QString &name, QList<QQuickItem *> &found, bool first = false) {
	if (!item || !item->isVisible()) return;
	if (named(item, name)) found << item;
	if (QQuickItem *popup = openPopup(item, name)) found << popup;
	for (QQuickItem *child : item->childItems()) {
		if (first && !found.isEmpty()) return;
		findAllVisible(child, name, found, first);
	}
}

// The first item of that name, depth first, that is visible with all its ancestors.
QQuickItem *findVisible(QQuickItem *item, const QString &name) {
	QList<QQuickItem *> found;
	findAllVisible(item, name, found, true);
	return found.isEmpty() ? nullptr : found.first();
}

bool descendsFrom(const QObject *object, const char *className) {
	for (const QMetaObject *meta = object->metaObject(); meta; meta = meta->superClass())
		if (qstrcmp(meta->className(), className) == 0) return true;
	return false;
}

// As a user scrolls to what they want to reach: every flickable around the item moves the least
// that shows it whole (vertically, the way the program's forms and lists go).
void scrollIntoView(QQuickItem *item) {
	for (QQuickItem *outer = item->parentItem(); outer; outer = outer->parentItem()) {
		if (!descendsFrom(outer, "QQuickFlickable")) continue;
		const QRectF rect = item->mapRectToItem(outer, QRectF(0, 0, item->width(), item->height()));
		const double contentY = outer->property("contentY").toDouble();
		if (rect.top() < 0)
			outer->setProperty("contentY", contentY + rect.top());
		else if (rect.bottom() > outer->height())
			outer->setProperty("contentY", contentY + std::min(rect.top(), rect.bottom() - outer->height()));
	}
}

// A stack view that pushes or pops a page takes no mouse input until the page is in place, and
// that page slides on the render thread while its position already reads as final: a click then
// is lost.
bool inTransition(const QQuickItem *item) {
	for (const QQuickItem *outer = item->parentItem(); outer; outer = outer->parentItem())
		if (descendsFrom(outer, "QQuickStackView") && outer->property("busy").toBool()) return true;
	return false;
}

bool isOpenFileDialog(const QObject *object) {
	return object && descendsFrom(object, "QQuickFileDialog") && object->property("visible").toBool();
}

// The file dialog that shows among the item's resources (where QML puts a dialog declared in an
// item) or its children (a dialog held in a property), or in those of the items inside it.
QObject *openFileDialog(QQuickItem *item) {
	QQmlListReference resources(item, "resources");
	for (qsizetype i = 0; i < resources.count(); ++i)
		if (isOpenFileDialog(resources.at(i))) return resources.at(i);
	for (QObject *child : item->children())
		if (isOpenFileDialog(child)) return child;
	for (QQuickItem *child : item->childItems())
		if (QObject *dialog = openFileDialog(child)) return dialog;
	return nullptr;
}

QPoint centreOf(const QQuickItem *item) {
	return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}
} // namespace

// The demo asks for quiet unless its user wants the driver's lines; the tests read them.
void ProgramDriver::say(const QString &line) {
	static const bool quiet = qEnvironmentVariableIntValue("ORVELLE_TEST_DRIVER_QUIET") == 1;
	if (quiet) return;
	std::printf("%s\n", qPrintable(line));
	std::fflush(stdout);
}

ProgramDriver::ProgramDriver(App &app) : QObject(&app), mApp(app) {
	mPoll.setInterval(PollMs);
	connect(&mPoll, &QTimer::timeout, this, [this] { checkAwaits(); });
	connect(&app, &QCoreApplication::aboutToQuit, this, [this] {
		for (const QPointer<QObject> &page : std::as_const(mPages))
			delete page.data();
	});
}

void ProgramDriver::prefill(const QString &name, const QString &text, const QString &unless) {
	mAwaits << Await{name, {}, {}, false, false, text, unless};
	mPoll.start();
	checkAwaits();
}

void ProgramDriver::holdSplash(QQuickWindow *window) {
	if (!window) return;
	mHoldingSplash = true;
	window->setProperty("coreStarted", false);
	// The write leaves the window's binding to the program's flag in place: a core that reports its
	// start after the window was made (a loaded machine) would end the splash the test waits for.
	// This connection comes after the binding's, so it has the last word.
	connect(&mApp, &App::coreStartedChanged, window, [this, window] {
		if (mHoldingSplash) window->setProperty("coreStarted", false);
	});
}

// The main window first, then the program's other windows (calls, alerts) as they came.
QList<QQuickWindow *> ProgramDriver::windows() const {
	QList<QQuickWindow *> windows;
	if (QQuickWindow *main = mApp.getMainWindow()) windows << main;
	for (QWindow *window : QGuiApplication::topLevelWindows())
		if (auto *quick = qobject_cast<QQuickWindow *>(window); quick && quick->isVisible() && !windows.contains(quick))
			windows << quick;
	return windows;
}

QQuickItem *ProgramDriver::find(const QString &path) const {
	const QList<QQuickItem *> items = findAll(path);
	return items.isEmpty() ? nullptr : items.first();
}

QList<QQuickItem *> ProgramDriver::findAll(const QString &path) const {
	const QStringList outer = path.split('/').mid(0, path.count('/'));
	const QString name = path.section('/', -1);
	QList<QQuickItem *> found;
	for (QQuickWindow *window : windows()) {
		QQuickItem *item = window->contentItem();
		for (const QString &step : outer)
			if (!(item = findOuter(item, step))) break;
		findAllVisible(item, name, found);
	}
	return found;
}

// "<name>" is the first visible item of that name, "<name>[<property>=<value>]" (or ~) the first
// that has that property's text.
QQuickItem *ProgramDriver::findOuter(QQuickItem *item, const QString &step) {
	static const QRegularExpression withCondition("^([^\\[]+)\\[(.+)\\]$");
	const QRegularExpressionMatch match = withCondition.match(step);
	if (!match.hasMatch()) return findVisible(item, step);
	const Await which = condition(match.captured(1), match.captured(2));
	QList<QQuickItem *> found;
	findAllVisible(item, which.name, found);
	const auto it = std::find_if(found.begin(), found.end(), [&which](QQuickItem *item) { return holds(item, which); });
	return it == found.end() ? nullptr : *it;
}

ProgramDriver::Await ProgramDriver::condition(const QString &name, const QString &text) {
	// The first = or ~ parts the property from the value.
	const qsizetype at = text.indexOf(QRegularExpression("[=~]"));
	return Await{name, text.left(at), at < 0 ? QString() : text.mid(at + 1), at >= 0 && text.at(at) == '~'};
}

bool ProgramDriver::holds(const QQuickItem *item, const Await &await) {
	if (await.property.isEmpty()) return true;
	// "a.b" is the property b of the object in the property a.
	const QStringList path = await.property.split('.');
	const QObject *object = item;
	for (qsizetype i = 0; object && i + 1 < path.size(); ++i)
		object = object->property(qPrintable(path[i])).value<QObject *>();
	const QString text = object ? object->property(qPrintable(path.last())).toString() : QString();
	return await.contains ? text.contains(await.value) : text == await.value;
}

bool ProgramDriver::met(const Await &await) const {
	const QList<QQuickItem *> items = findAll(await.name);
	return std::any_of(items.begin(), items.end(), [&await](const QQuickItem *item) { return holds(item, await); });
}

void ProgramDriver::pick(const QString &file, QElapsedTimer waited) {
	for (QQuickWindow *window : windows())
		if (QObject *dialog = openFileDialog(window->contentItem())) {
			// The dialog takes its choice from what shows it (Qt's own dialog in the window, where
			// no desktop dialog is at hand) as it is accepted.
			const QUrl url = QUrl::fromLocalFile(file);
			for (QObject *shown : window->findChildren<QObject *>())
				if (descendsFrom(shown, "QQuickFileDialogImpl")) {
					shown->setProperty("currentFolder", QUrl::fromLocalFile(QFileInfo(file).path()));
					shown->setProperty("selectedFile", url);
				}
			dialog->setProperty("selectedFile", url);
			QMetaObject::invokeMethod(dialog, "accept");
			print("picked " + file);
			return;
		}
	// A dialog shows a moment after the click that asks for it.
	if (waited.elapsed() < orvelle::test::waitLimit(WaitLimitMs)) {
		QTimer::singleShot(SettleMs, this, [this, file, waited] { pick(file, waited); });
		return;
	}
	print("no dialog " + file);
}

void ProgramDriver::showPage(const QString &component) {
	QQmlEngine *engine = mApp.getEngine();
	if (!engine || !QRegularExpression("^[A-Z]\\w*$").match(component).hasMatch()) {
		print("no page " + component);
		return;
	}
	// What makes the window goes with the engine.
	auto *window = new QQmlComponent(engine, engine);
	const auto create = [this, engine, window, component] {
		if (window->isLoading()) return;
		window->disconnect(this);
		QObject *shown = window->isReady() ? window->create() : nullptr;
		if (!shown) {
			qWarning().noquote() << window->errorString();
			print("no page " + component);
		} else {
			// Gone before the engine, as the program's own windows are.
			shown->setParent(engine);
			mPages << shown;
			print("page shown " + component);
		}
		window->deleteLater();
	};
	window->setData(QString("import QtQuick\nimport Kestrova\nWindow { width: 1200; height: 760; visible: true; "
	                        "color: \"white\"; title: \"%1\"; %1 { anchors.fill: parent } }")
	                    .arg(component)
	                    .toUtf8(),
	                QUrl::fromLocalFile(QDir::temp().filePath(component + "Window.qml")));
	if (window->isLoading())
		connect(window, &QQmlComponent::statusChanged, this, create);
	else
		create();
}

void ProgramDriver::checkAwaits() {
	for (auto it = mAwaits.begin(); it != mAwaits.end();) {
		if (it->fill && !it->unless.isEmpty() && find(it->unless)) {
			it = mAwaits.erase(it);
		} else if (it->gone ? !find(it->name) : met(*it)) {
			if (it->fill) find(it->name)->setProperty("text", *it->fill);
			print((it->fill ? "filled " : it->gone ? "gone " : "seen ") + it->name);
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

	if (verb == "await-gone") {
		Await await{name, {}, {}, false};
		await.gone = true;
		mAwaits << await;
		mPoll.start();
		checkAwaits();
		return;
	}
	if (verb == "await") {
		mAwaits << condition(name, rest);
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
	if (verb == "shot" || verb == "shot-screen" || verb == "shot-window") {
		QString file = command.section(' ', 1);
		if (verb == "shot-window") {
			// The window that shows the item named first.
			const QQuickItem *item = find(name);
			window = item ? item->window() : nullptr;
			file = rest;
		}
		QScreen *screen = QGuiApplication::primaryScreen();
		const QImage image = verb == "shot-screen" ? (screen ? screen->grabWindow(0).toImage() : QImage())
		                     : window              ? window->grabWindow()
		                                           : QImage();
		print((!image.isNull() && image.save(file) ? "shot saved " : "shot failed ") + file);
		return;
	}
	if (verb == "show-page") {
		showPage(name);
		return;
	}
	if (verb == "pick") {
		QElapsedTimer waited;
		waited.start();
		pick(command.section(' ', 1), waited);
		return;
	}
	if (verb == "crash") {
		const int signal = name == "abort" ? SIGABRT : SIGSEGV;
		const auto driver = CoreModel::getInstance();
		if (rest == "core" && driver)
			ThreadHandoff::post(driver.get(), [signal] { CrashReporter::crashHere(signal); });
		else
			CrashReporter::crashHere(signal);
		return;
	}
	if (verb == "sim") {
		DemoSipNetwork::command(command.section(' ', 1));
		print("sim " + command.section(' ', 1));
		return;
	}
	if (verb == "receive") {
		const auto driver = CoreModel::getInstance();
		if (!driver) return;
		ThreadHandoff::post(driver.get(), [driver, from = name.toStdString(), rest] {
			const QString text = rest.section(' ', 1);
			kestrova::sim::receiveMessages(driver->getCore(),
			                               {{from, rest.section(' ', 0, 0).toStdString(), text.toStdString()}});
			print("received " + text);
		});
		return;
	}
	if (verb == "close") {
		const QQuickItem *item = find(name);
		if (!item || !item->window()) {
			print("missing " + name);
			return;
		}
		item->window()->close();
		print("closed " + name);
		return;
	}
	if (verb == "alert") {
		Notifier *notifier = mApp.getNotifier();
		const QVariantMap data{{"message", command.section(' ', 1)}, {"chatRoomName", "Ada"}, {"remoteAddress", "Ada"}};
		print(notifier && notifier->createNotification(AbstractNotificationBackend::ReceivedMessage, data)
		          ? "alert shown"
		          : "alert refused");
		return;
	}
	if (verb == "tray") {
		if (name.isEmpty()) {
			const QSystemTrayIcon *tray = mApp.getSysTrayIcon();
			print(tray && tray->isVisible() ? "tray shown" : "no tray");
			return;
		}
		const bool available = name == "on";
		App::setSystemTrayAvailability([available] { return available; });
		print(available ? "tray on" : "tray off");
		return;
	}
	if (runDesktop(verb, command.section(' ', 1))) return;
	if (verb == "speak") {
		const QString file = command.section(' ', 1);
		print((ProgramAudioBackend::speak(file) ? "speaking " : "cannot speak ") + file);
		return;
	}
	if (verb != "click" && verb != "type" && verb != "key" && verb != "drag") {
		print("unknown " + verb);
		return;
	}
	QElapsedTimer waited;
	waited.start();
	QQuickItem *item = target(verb, name, rest);
	// A list that searches empties its rows until the results come: a command that comes then
	// waits for the row, as one that comes while the rows are made anew does.
	if (!item || !item->window()) {
		actWhenSettled(nullptr, verb, name, rest, QPoint(), 0, 0, waited);
		return;
	}
	scrollIntoView(item);
	actWhenSettled(item, verb, name, rest, centreOf(item), 0, 0, waited);
}

// A click may name which of the items of that name: the one with that property's text.
QQuickItem *ProgramDriver::target(const QString &verb, const QString &name, const QString &rest) const {
	if (verb != "click" || rest.isEmpty()) return find(name);
	const Await which = condition(name, rest);
	const QList<QQuickItem *> items = findAll(name);
	const auto it = std::find_if(items.begin(), items.end(), [&](QQuickItem *item) { return holds(item, which); });
	return it == items.end() ? nullptr : *it;
}

// As a user acts on what they see: once the item stays in place (a page sliding in, a popup
// growing), not where an animation happens to carry it, and not while its view still changes
// pages.
void ProgramDriver::actWhenSettled(QQuickItem *item, const QString &verb, const QString &name, const QString &rest,
                                   QPoint was, int checks, int stable, QElapsedTimer waited) {
	QTimer::singleShot(
	    SettleMs, this, [this, item = QPointer<QQuickItem>(item), verb, name, rest, was, checks, stable, waited] {
		    // A list that filters or refreshes makes its rows anew: the one now there of that name.
		    QQuickItem *now = item && item->isVisible() && item->window() ? item.data() : target(verb, name, rest);
		    if (now && !now->window()) now = nullptr;
		    const bool inTime = waited.elapsed() < orvelle::test::waitLimit(WaitLimitMs);
		    if (!now && inTime) {
			    // Between the rows a refresh takes away and those it brings.
			    actWhenSettled(nullptr, verb, name, rest, was, checks, 0, waited);
			    return;
		    }
		    if (!now) {
			    print("missing " + name);
			    return;
		    }
		    // A transition's turns count neither as moving nor as staying: it is waited out first.
		    if (inTransition(now) && inTime) {
			    actWhenSettled(now, verb, name, rest, centreOf(now), checks, 0, waited);
			    return;
		    }
		    // Rows that keep coming anew, or an item that keeps moving: it is acted on where it is now.
		    if (checks >= MaxSettleChecks) {
			    act(now, verb, name, rest);
			    return;
		    }
		    if (now != item) {
			    scrollIntoView(now);
			    actWhenSettled(now, verb, name, rest, centreOf(now), checks + 1, 0, waited);
			    return;
		    }
		    const QPoint centre = centreOf(item);
		    // checks counts the turns it moved, stable the turns in a row it stayed.
		    if (centre != was || stable < StableChecks) {
			    actWhenSettled(item, verb, name, rest, centre, checks + 1, centre == was ? stable + 1 : 0, waited);
			    return;
		    }
		    act(item, verb, name, rest);
	    });
}

void ProgramDriver::act(QQuickItem *item, const QString &verb, const QString &name, const QString &rest, int waits) {
	// The item's own window: the calls window and the alerts are windows of their own. Keys go
	// where the focus is, which only the active window has: typing waits for it, as a user waits
	// for the window they clicked to come forward (three seconds at most).
	QQuickWindow *window = item->window();
	if (!window->isActive() && verb != "click" && waits < MaxSettleChecks) {
		window->requestActivate();
		QTimer::singleShot(SettleMs, this, [this, item = QPointer<QQuickItem>(item), verb, name, rest, waits] {
			if (item && item->window())
				act(item, verb, name, rest, waits + 1);
			else
				print("missing " + name);
		});
		return;
	}
	window->requestActivate();
	if (verb == "drag") {
		const QPoint from = centreOf(item);
		const QPoint by(rest.section(' ', 0, 0).toInt(), rest.section(' ', 1, 1).toInt());
		QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
		for (int step = 1; step <= DragSteps; ++step)
			QTest::mouseMove(window, from + by * step / DragSteps, DragStepMs);
		QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, from + by, DragHoldMs);
		print("dragged " + name);
		return;
	}
	// Already in the field, a user types on where the cursor is rather than click elsewhere in it.
	if (verb != "type" || !item->hasActiveFocus())
		QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centreOf(item));
	if (verb == "key") {
		const QKeyCombination key = QKeySequence::fromString(rest)[0];
		QTest::keyClick(window, key.key(), key.keyboardModifiers());
		print("pressed " + name);
	} else if (verb == "click") {
		print("clicked " + name);
	} else {
		// Key by key, as typed (ASCII: what the tests type).
		for (const QChar c : rest)
			QTest::keyClick(window, c.toLatin1());
		print("typed " + name);
	}
}
