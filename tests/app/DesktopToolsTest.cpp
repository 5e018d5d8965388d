/*
 * Runs DesktopTools against two fakes, one recording requests to hold or release the display, the
 * other serving a scripted window list and images. Both go in through static setters, so they hold
 * for the whole process rather than for one DesktopTools object. init() and cleanup() renew the
 * inhibitor around each test, while the window system stays as the last test left it. Qt Test runs
 * the slots in the order they are declared, which is what keeps the first one ahead of the tests
 * that install a window system.
 */
#include "TestRegistry.h"

#include "tool/desktop/DesktopTools.h"
#include "tool/desktop/ScreenSaverInhibitor.h"
#include "tool/desktop/WindowSystem.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

namespace {
class FakeInhibitor : public ScreenSaverInhibitor {
public:
	std::optional<quint32> inhibit(const QString &reason) override {
		// Recorded before the outcome is decided, so reasons counts attempts, refused ones
		// included. A refusal uses up no cookie.
		reasons.append(reason);
		if (!inhibitSucceeds) return std::nullopt;
		return ++lastCookie;
	}
	bool uninhibit(quint32 cookie) override {
		// A refused release is recorded too, which lets a test see that a retry brings the same
		// cookie.
		released.append(cookie);
		return uninhibitSucceeds;
	}
	bool inhibitSucceeds = true;
	bool uninhibitSucceeds = true;
	// Incremented before it is returned: the first successful request of each test gets 41, the
	// number the tests compare with.
	quint32 lastCookie = 40;
	QStringList reasons;
	QList<quint32> released;
};

// Answers with whatever the test stored and notes the identifiers it was asked for. It does no
// filtering, so what is missing from getWindows() was dropped by DesktopTools.
class FakeWindowSystem : public WindowSystem {
public:
	QList<WindowDescription> windows() override {
		return descriptions;
	}
	QImage windowIcon(quint32 windowId) override {
		iconsAsked.append(windowId);
		return icon;
	}
	QImage windowImage(quint32 windowId) override {
		imagesAsked.append(windowId);
		return image;
	}
	QList<WindowDescription> descriptions;
	QImage icon;
	QImage image;
	QList<quint32> iconsAsked;
	QList<quint32> imagesAsked;
};

// An empty optional stands for a property the system did not tell, which differs from an empty
// title or layer 0.
WindowDescription window(std::optional<quint32> number, std::optional<int> layer, std::optional<QString> name,
                         const QString &owner = "Editor", bool minimized = false) {
	return WindowDescription{number, layer, name, owner, minimized};
}
} // namespace

class DesktopToolsTest : public QObject {
	Q_OBJECT
private:
	// Shared with DesktopTools, so a test can switch the outcome of later requests after the fake
	// is installed.
	std::shared_ptr<FakeInhibitor> mInhibitor;

private slots:
	// Must run before a test replaces the window system.
	void offscreenListsNoWindows() {
		// The empty results below are those of this platform, so another one is reported by name
		// first.
		QCOMPARE(QGuiApplication::platformName(), QString("offscreen"));
		QVERIFY(DesktopTools::getWindows().isEmpty());
		QVERIFY(DesktopTools::takeScreenshot(1).isNull());
		QVERIFY(DesktopTools::getWindowIcon(1).isNull());
	}

	void init() {
		mInhibitor = std::make_shared<FakeInhibitor>();
		DesktopTools::setScreenSaverInhibitor(mInhibitor);
	}
	void cleanup() {
		// Leave the process with its display free to blank, whatever a test did.
		mInhibitor->uninhibitSucceeds = true;
		// Comes while the fake is still installed, so a cookie goes back to the inhibitor that
		// gave it. It must also succeed after tests that hold nothing.
		QVERIFY(DesktopTools::enableScreenSaver());
		DesktopTools::setScreenSaverInhibitor(nullptr);
	}

	void settingTheSameStatusDoesNothing() {
		DesktopTools tools;
		QSignalSpy spy(&tools, &DesktopTools::screenSaverStatusChanged);
		// A new object reports true, the display being free to blank, so this is no change and
		// must reach neither the inhibitor nor the signal.
		tools.setScreenSaverStatus(true);
		QCOMPARE(spy.count(), 0);
		QVERIFY(mInhibitor->reasons.isEmpty());
		QVERIFY(mInhibitor->released.isEmpty());
	}

	void keepsTheDisplayAwakeOnceAndReleasesIt() {
		DesktopTools tools;
		QSignalSpy spy(&tools, &DesktopTools::screenSaverStatusChanged);
		tools.setScreenSaverStatus(false);
		// The repeat must add neither a second request nor a second signal.
		tools.setScreenSaverStatus(false);
		QCOMPARE(mInhibitor->reasons, QStringList{"Inhibit asked for video stream"});
		QCOMPARE(spy.count(), 1);
		QCOMPARE(spy.at(0).at(0).toBool(), false);
		QVERIFY(!tools.getScreenSaverStatus());

		tools.setScreenSaverStatus(true);
		QCOMPARE(mInhibitor->released, QList<quint32>{41});
		QCOMPARE(spy.count(), 2);
		QCOMPARE(spy.at(1).at(0).toBool(), true);
		QVERIFY(tools.getScreenSaverStatus());
	}

	void failedRequestsChangeNothing() {
		DesktopTools tools;
		QSignalSpy spy(&tools, &DesktopTools::screenSaverStatusChanged);
		mInhibitor->inhibitSucceeds = false;
		tools.setScreenSaverStatus(false);
		QVERIFY(tools.getScreenSaverStatus());
		QCOMPARE(spy.count(), 0);

		mInhibitor->inhibitSucceeds = true;
		tools.setScreenSaverStatus(false);
		// Two attempts: the refused one left the status at true, so the second call is a real
		// change and is not skipped as a repeat.
		QCOMPARE(mInhibitor->reasons.size(), 2);
		QVERIFY(!tools.getScreenSaverStatus());

		mInhibitor->uninhibitSucceeds = false;
		tools.setScreenSaverStatus(true);
		QVERIFY(!tools.getScreenSaverStatus());
		// The one signal is from the successful hold; the refused release announces nothing.
		QCOMPARE(spy.count(), 1);
		// The assertion is still held: releasing again uses the same cookie.
		mInhibitor->uninhibitSucceeds = true;
		tools.setScreenSaverStatus(true);
		// The inner parentheses are needed: braces do not shield the comma from the macro, which
		// would see three arguments.
		QCOMPARE(mInhibitor->released, (QList<quint32>{41, 41}));
		QVERIFY(tools.getScreenSaverStatus());
		QCOMPARE(spy.count(), 2);
	}

	void destructionReleasesTheDisplay() {
		// On the heap, so that the destructor runs in mid-test and its effects can be checked
		// afterwards.
		auto *tools = new DesktopTools;
		tools->setScreenSaverStatus(false);
		QList<bool> announced;
		// Connected after the hold, so only the destructor's signal is recorded. It has to be
		// emitted before the QObject base is torn down, as the connections go with it.
		connect(tools, &DesktopTools::screenSaverStatusChanged, this,
		        [&announced](bool status) { announced.append(status); });
		delete tools;
		QCOMPARE(mInhibitor->released, QList<quint32>{41});
		QCOMPARE(announced, QList<bool>{true});
	}

	void oneAssertionForTheWholeProcess() {
		DesktopTools first;
		DesktopTools second;
		first.setScreenSaverStatus(false);
		second.setScreenSaverStatus(false);
		QCOMPARE(mInhibitor->reasons.size(), 1);
		QVERIFY(!second.getScreenSaverStatus());
		// Requests are not counted per object: second asked as well, yet first alone gives the
		// display back.
		first.setScreenSaverStatus(true);
		QCOMPARE(mInhibitor->released.size(), 1);
	}

	// Of the ten windows 1, 8 and 0xFFFFFFF0 remain, in the order given. Windows 7 and 8 share
	// title and layer, so only the owner can tell them apart.
	void windowsAreFiltered() {
		auto system = std::make_shared<FakeWindowSystem>();
		system->descriptions = {
		    window(1, 0, "Editor"),
		    window(2, 0, ""),                                 // no title
		    window(3, 0, std::nullopt),                       // title unknown
		    window(4, std::nullopt, "No layer"),              // layer unknown
		    window(std::nullopt, 0, "No number"),             // number unknown
		    window(5, 25, "Panel"),                           // not an application window
		    window(6, 0, "Minimised", "Editor", true),        // minimised
		    window(7, 0, "StatusIndicator", "Window Server"), // the system's own
		    window(8, 0, "StatusIndicator", "Monitor"),       // same title, another owner
		    window(0xFFFFFFF0u, 0, "Browser"),
		};
		DesktopTools::setWindowSystem(system);
		const QVariantList windows = DesktopTools::getWindows();
		QCOMPARE(windows.size(), 3);
		const QVariantMap first = windows.at(0).toMap();
		QCOMPARE(first.value("name").toString(), QString("Editor"));
		// The type matters as well as the value: 0xFFFFFFF0 held in a signed int would read as
		// -16.
		QCOMPARE(first.value("windowId").typeId(), QMetaType::UInt);
		QCOMPARE(first.value("windowId").toUInt(), 1u);
		QCOMPARE(windows.at(1).toMap().value("windowId").toUInt(), 8u);
		QCOMPARE(windows.at(2).toMap().value("windowId").toUInt(), 0xFFFFFFF0u);
	}

	void iconsAndImagesComeFromTheWindowSystem() {
		auto system = std::make_shared<FakeWindowSystem>();
		// The two sizes differ, so an icon returned in place of an image would show. The pixels
		// are never compared.
		system->icon = QImage(16, 16, QImage::Format_ARGB32);
		system->image = QImage(64, 48, QImage::Format_RGB32);
		DesktopTools::setWindowSystem(system);
		QCOMPARE(DesktopTools::getWindowIcon(12).size(), QSize(16, 16));
		QCOMPARE(DesktopTools::takeScreenshot(13).size(), QSize(64, 48));
		QCOMPARE(system->iconsAsked, QList<quint32>{12});
		QCOMPARE(system->imagesAsked, QList<quint32>{13});
		// With the fake taken out, the answers are again the empty ones of the offscreen platform.
		DesktopTools::setWindowSystem(nullptr);
		QVERIFY(DesktopTools::getWindows().isEmpty());
		QVERIFY(DesktopTools::takeScreenshot(13).isNull());
	}

	void displaysFollowTheScreens() {
		DesktopTools::init();
		const QList<QScreen *> screens = QGuiApplication::screens();
		QVERIFY(!screens.isEmpty());
		QList<quint32> ids;
		for (int i = 0; i < screens.size(); ++i) {
			const quint32 id = DesktopTools::getDisplay(i);
			// Zero is kept for "no such display", the answer checked below for an index of -1 or
			// one past the end.
			QVERIFY(id != 0);
			QVERIFY2(!ids.contains(id), "each screen has its own identifier");
			QCOMPARE(id, DesktopTools::displayIdOf(screens.at(i)));
			QCOMPARE(DesktopTools::getDisplayIndex(id), i);
			ids.append(id);
		}
		QCOMPARE(DesktopTools::getDisplay(-1), 0u);
		QCOMPARE(DesktopTools::getDisplay(int(screens.size())), 0u);
		// Finds the smallest identifier from 1 up that no screen has: with 1 and 2 taken it stops
		// at 3.
		quint32 unknown = 1;
		while (ids.contains(unknown))
			++unknown;
		// An unknown identifier gives index 0, which is also the first screen's, so the caller
		// cannot tell the two apart from the result.
		QCOMPARE(DesktopTools::getDisplayIndex(unknown), 0);
	}
};

ORVELLE_TEST(DesktopToolsTest)
#include "DesktopToolsTest.moc"
