/*
 * Checks how windows are brought to the front or kept in the background, and how toasts reach the
 * right window with the right text. makeWindow() builds real QML windows that record the toasts
 * they are asked to show, putInState() gives them a starting state, and takeFocusElsewhere() moves
 * the focus away so that a later activation can be noticed. The tests share the application
 * object's main window, last active window and settings, which cleanup() clears after each of
 * them. Focus changes and toasts from the core thread arrive through the event loop, so those
 * tests wait or process events before they look.
 */
#include "CoreThreadHelpers.h"
#include "TestRegistry.h"

#include "app/App.h"
#include "app/utils/Utils.h"
#include "core/setting/SettingsCore.h"

#include "WaitLimit.h"
#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QtTest>
#include <memory>

using namespace orvelle::test;

namespace {
// A window with the toast function of the program's windows, recording its calls.
const QByteArray StubWindow = R"(
import QtQuick
Window {
	width: 200; height: 100
	property int popupCount: 0
	property string lastPopup
	function showInformationPopup(title, description, isSuccess) {
		lastPopup = title + "|" + description + "|" + isSuccess
		++popupCount
	}
	property string lastLasting
	function showLastingInformationPopup(title, description, isSuccess) {
		lastLasting = title + "|" + description + "|" + isSuccess
	}
}
)";

// Hidden means never shown. MinimizedFromMaximized ends minimised like Minimized, but with a
// maximised state before it, to see whether that one comes back.
enum class StartState { Hidden, Windowed, Maximized, FullScreen, Minimized, MinimizedFromMaximized };
} // namespace
// Makes the type known to Qt's meta-type system, through which test tables store their values. The
// macro has to stand outside the namespace.
Q_DECLARE_METATYPE(StartState)

class UtilsWindowsTest : public QObject {
	Q_OBJECT

	std::unique_ptr<QQuickWindow> makeWindow() {
		QQmlComponent component(&mEngine);
		component.setData(StubWindow, QUrl("qrc:/tests/StubWindow.qml"));
		// create() gives null when the QML has an error, and the cast gives null when the root is
		// no window; either way the caller gets an empty pointer. The created window does not
		// depend on the local component, but it does need the engine to outlive it.
		auto *window = qobject_cast<QQuickWindow *>(component.create());
		if (!window) qWarning() << component.errors();
		return std::unique_ptr<QQuickWindow>(window);
	}

	static void putInState(QQuickWindow *window, StartState state) {
		switch (state) {
		case StartState::Hidden:
			// A QML Window starts invisible, so there is nothing to do.
			break;
		case StartState::Windowed:
			window->show();
			break;
		case StartState::Maximized:
			window->showMaximized();
			break;
		case StartState::FullScreen:
			window->showFullScreen();
			break;
		case StartState::Minimized:
			window->showMinimized();
			break;
		case StartState::MinimizedFromMaximized:
			// The order matters: the window must have been maximised before it is minimised.
			window->showMaximized();
			window->showMinimized();
			break;
		}
	}

	// Another window takes the focus, so that an activation can be seen.
	std::unique_ptr<QQuickWindow> takeFocusElsewhere() {
		// The caller has to hold on to the returned window for the whole test. Once it is
		// destroyed the focus may move on by itself, and the checks would no longer show what the
		// tested call did.
		auto other = makeWindow();
		other->show();
		other->requestActivate();
		// The focus window changes only when the platform's events are handled, so the event loop
		// has to run here.
		if (!QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == other.get(); }, waitLimit(5000)))
			qWarning("the other window did not get the focus");
		return other;
	}

	// Shared by all windows of this class. The tests keep their windows in local variables, so
	// these are gone before the engine is.
	QQmlEngine mEngine;

private slots:
	// Runs after every test and every table row. The windows were local to the test and no longer
	// exist, so the application must stop referring to them. Dropping the settings matters as
	// well: the row "no settings yet" follows one that sets them.
	void cleanup() {
		App *app = App::getInstance();
		app->setMainWindow(nullptr);
		app->setLastActiveWindow(nullptr);
		app->setSettings(nullptr);
	}

	void smartShowWindowPerVisibility_data() {
		QTest::addColumn<StartState>("state");
		QTest::addColumn<QWindow::Visibility>("expected");
		QTest::newRow("hidden") << StartState::Hidden << QWindow::Windowed;
		QTest::newRow("windowed") << StartState::Windowed << QWindow::Windowed;
		// Regression: QWindow::show() after the state was restored brought it back to normal size.
		QTest::newRow("maximised stays maximised") << StartState::Maximized << QWindow::Maximized;
		QTest::newRow("full screen stays full screen") << StartState::FullScreen << QWindow::FullScreen;
		// A minimised window returns to normal size whatever it was before; the next row shows
		// that an earlier maximised state is not brought back.
		QTest::newRow("minimised comes back normal") << StartState::Minimized << QWindow::Windowed;
		QTest::newRow("minimised from maximised comes back normal")
		    << StartState::MinimizedFromMaximized << QWindow::Windowed;
	}
	void smartShowWindowPerVisibility() {
		QFETCH(StartState, state);
		QFETCH(QWindow::Visibility, expected);
		auto window = makeWindow();
		QVERIFY(window);
		putInState(window.get(), state);
		auto other = takeFocusElsewhere();
		// Another window is entered as the last active one, so the check below passes only if the
		// tested call changes it.
		Utils::setLastActiveWindow(other.get());

		// Starts after the preparation, so that the counts below belong to the tested call alone.
		MessageCapture messages;
		Utils::smartShowWindow(window.get());
		QVERIFY(window->isVisible());
		QCOMPARE(window->visibility(), expected);
		QCOMPARE(Utils::getLastActiveWindow(), window.get());
		// Visibility is right as soon as the call returns, but the focus comes later, hence the
		// wait.
		QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::focusWindow(), window.get(), waitLimit(5000));
		QCOMPARE(messages.count(QtInfoMsg, "[Utils] : raise window"), 1);
		QCOMPARE(messages.count(QtInfoMsg, "[Utils] : request activate"), 1);
	}

	void smartShowWindowIgnoresNull() {
		auto window = makeWindow();
		Utils::setLastActiveWindow(window.get());
		// Null must leave the last active window alone rather than clear it.
		Utils::smartShowWindow(nullptr);
		QCOMPARE(Utils::getLastActiveWindow(), window.get());
	}

	void callsWindowKeptInBackground_data() {
		QTest::addColumn<StartState>("state");
		QTest::addColumn<bool>("visible");
		QTest::addColumn<QWindow::Visibility>("expected");
		// The one row in which the state changes: the window has to exist for the user, yet must
		// not cover anything. The visible and the minimised rows are left exactly as they were.
		QTest::newRow("hidden is shown minimised") << StartState::Hidden << true << QWindow::Minimized;
		QTest::newRow("visible stays as it is") << StartState::Windowed << true << QWindow::Windowed;
		QTest::newRow("minimised stays minimised") << StartState::Minimized << true << QWindow::Minimized;
		QTest::newRow("maximised stays maximised") << StartState::Maximized << true << QWindow::Maximized;
	}
	void callsWindowKeptInBackground() {
		QFETCH(StartState, state);
		QFETCH(bool, visible);
		QFETCH(QWindow::Visibility, expected);
		// The calls window follows the value in force (the model's), as an undo brings it back.
		auto settings = QSharedPointer<SettingsCore>::create();
		// Starts from empty values and turns on just the one that showCallsWindow() is to follow,
		// so no other setting can explain the result.
		SettingsValues inForce = SettingsValues::empty();
		inForce.keepCallViewInBackgroundInForce = true;
		settings->reset(inForce);
		App::getInstance()->setSettings(settings);
		auto window = makeWindow();
		putInState(window.get(), state);
		auto other = takeFocusElsewhere();
		Utils::setLastActiveWindow(other.get());

		MessageCapture messages;
		Utils::showCallsWindow(window.get());
		QCOMPARE(window->isVisible(), visible);
		QCOMPARE(window->visibility(), expected);
		QCOMPARE(messages.count(QtInfoMsg, "[Utils] : keep calls window in background"), 1);
		// Together with the count above, this shows that the background branch was taken instead
		// of raising the window, not in addition to it.
		QCOMPARE(messages.count(QtInfoMsg, "[Utils] : raise window"), 0);
		// An activation requested by mistake would still be on its way; handling the events lets
		// it show before the focus is checked.
		QCoreApplication::processEvents();
		// Not brought to the front: the last active window stays, and a visible window keeps
		// the focus where it was (the offscreen platform activates any window it shows).
		QCOMPARE(Utils::getLastActiveWindow(), other.get());
		if (state != StartState::Hidden) QCOMPARE(QGuiApplication::focusWindow(), other.get());
	}

	void callsWindowShownWithoutTheSetting_data() {
		QTest::addColumn<bool>("withSettings");
		QTest::newRow("setting off") << true;
		QTest::newRow("no settings yet") << false;
	}
	void callsWindowShownWithoutTheSetting() {
		QFETCH(bool, withSettings);
		// Fresh settings have the option off. Without any settings object the call must behave the
		// same way, bringing the window to the front.
		if (withSettings) App::getInstance()->setSettings(QSharedPointer<SettingsCore>::create());
		auto window = makeWindow();
		window->showMinimized();
		auto other = takeFocusElsewhere();
		Utils::showCallsWindow(window.get());
		QCOMPARE(window->visibility(), QWindow::Windowed);
		QCOMPARE(Utils::getLastActiveWindow(), window.get());
		QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::focusWindow(), window.get(), waitLimit(5000));
		// Null changes nothing here either: the window shown before remains the last active one.
		Utils::showCallsWindow(nullptr);
		QCOMPARE(Utils::getLastActiveWindow(), window.get());
	}

	void informationPopupOnTheGivenOrMainWindow() {
		auto main = makeWindow();
		auto calls = makeWindow();
		App::getInstance()->setMainWindow(main.get());
		QCOMPARE(Utils::getMainWindow(), main.get());

		// Neither outcome nor window is given, so the toast goes to the main window and counts as
		// a success, recorded as "true".
		Utils::showInformationPopup("Saved", "The contact is saved");
		QCOMPARE(main->property("popupCount").toInt(), 1);
		QCOMPARE(main->property("lastPopup").toString(), QString("Saved|The contact is saved|true"));

		Utils::showInformationPopup("Error", "No call", false, calls.get());
		QCOMPARE(calls->property("popupCount").toInt(), 1);
		QCOMPARE(calls->property("lastPopup").toString(), QString("Error|No call|false"));
		// Still 1 from the first toast: a toast with a window of its own is not shown on the main
		// window too.
		QCOMPARE(main->property("popupCount").toInt(), 1);
	}

	// What a toast is given as plain text is shown as typed by the toast's styled text: it lays out
	// exactly as the same text in plain text does, and holds no link.
	void toastShowsItsTextAsTyped_data() {
		QTest::addColumn<QString>("text");
		QTest::newRow("markup") << "<b>bold</b> & <i>italic</i> <font size=7>big</font>";
		QTest::newRow("link") << "<a href=\"https://evil.example\">update now</a>";
		QTest::newRow("image") << "<img src=\"file:///usr/share/icons/x.png\" width=400 height=400>";
		QTest::newRow("entities") << "&lt;b&gt; &amp;amp; &quot;";
		QTest::newRow("line break") << "two\nlines";
		QTest::newRow("quotes") << "it's \"quoted\"";
	}
	void toastShowsItsTextAsTyped() {
		QFETCH(QString, text);
		auto main = makeWindow();
		App::getInstance()->setMainWindow(main.get());
		Utils::showInformationPopup("Title", text);
		// The stub records "Title|text|true". Taking the second to the last but one field drops
		// title and outcome, and a "|" inside the text would survive: "Title|a|b|true" gives
		// "a|b".
		const QString description = main->property("lastPopup").toString().section('|', 1, -2);

		QQmlComponent component(&mEngine);
		component.setData(R"(
import QtQuick
Item {
	property alias styled: styledText.text
	property alias plain: plainText.text
	Text { id: styledText; objectName: "styled"; textFormat: Text.StyledText; font.pixelSize: 13 }
	Text { id: plainText; objectName: "plain"; textFormat: Text.PlainText; font.pixelSize: 13 }
}
)",
		                  QUrl("qrc:/tests/ToastText.qml"));
		std::unique_ptr<QObject> texts(component.create());
		QVERIFY2(texts, qPrintable(component.errorString()));
		// The styled item gets the text as the toast received it, the plain item the text as
		// typed. Both use the same font size, so a difference in layout can only come from the
		// text.
		texts->setProperty("styled", description);
		texts->setProperty("plain", text);
		auto *styled = texts->findChild<QObject *>("styled");
		auto *plain = texts->findChild<QObject *>("plain");
		// Markup that took effect would show here: a larger font or an image changes the size, a
		// decoded entity makes the text narrower, and a lost line break changes the line count.
		QCOMPARE(styled->property("lineCount"), plain->property("lineCount"));
		QCOMPARE(styled->property("contentWidth"), plain->property("contentWidth"));
		QCOMPARE(styled->property("contentHeight"), plain->property("contentHeight"));
		QString link;
		// Called by name, as Qt has no public C++ class for the Text item. The middle of the text
		// is probed because in the "link" row a link that took effect would cover it.
		QMetaObject::invokeMethod(styled, "linkAt", Q_RETURN_ARG(QString, link),
		                          Q_ARG(qreal, styled->property("contentWidth").toReal() / 2),
		                          Q_ARG(qreal, styled->property("contentHeight").toReal() / 2));
		QCOMPARE(link, QString());
	}

	// The program's own markup (a download link it built) reaches the toast as it is.
	void richToastKeepsItsMarkup() {
		auto main = makeWindow();
		App::getInstance()->setMainWindow(main.get());
		// No escaping takes place on this path, so outside text must be escaped before it is built
		// into the markup.
		Utils::showRichInformationPopup("New version", "Get it <a href='https://example.org'>here</a>");
		QCOMPARE(main->property("lastPopup").toString(),
		         QString("New version|Get it <a href='https://example.org'>here</a>|true"));
	}

	void informationPopupWithoutAnyWindow() {
		MessageCapture messages;
		// With neither a given nor a main window there is nowhere to show the toast. It is dropped
		// without a message, so a caller may use it before the windows exist.
		Utils::showInformationPopup("title", "text");
		QCOMPARE(messages.all(), QStringList());
	}

	void informationPopupFromTheCoreThread() {
		auto main = makeWindow();
		App::getInstance()->setMainWindow(main.get());
		runInCoreThread([] { Utils::showInformationPopup("Error", "Call could not be created", false); });
		// Windows may be touched only in their own thread, so the toast is handed over through the
		// event loop and is not there yet when the core thread is done.
		QTRY_COMPARE_WITH_TIMEOUT(main->property("popupCount").toInt(), 1, waitLimit(5000));
		QCOMPARE(main->property("lastPopup").toString(), QString("Error|Call could not be created|false"));
	}

	// A notice about what the user keeps goes to the main window as one that lasts, in the error
	// look, its text escaped, from whichever thread.
	void lastingPopupOnTheMainWindow() {
		auto main = makeWindow();
		App::getInstance()->setMainWindow(main.get());
		runInCoreThread([] { Utils::showLastingInformationPopup("Error", "<b>/home/ann/chats.json</b>"); });
		QTRY_COMPARE_WITH_TIMEOUT(main->property("lastLasting").toString(),
		                          QString("Error|&lt;b&gt;/home/ann/chats.json&lt;/b&gt;|false"), waitLimit(5000));
		// The lasting notice takes the place of the ordinary toast; showing both would count here.
		QCOMPARE(main->property("popupCount").toInt(), 0);
	}

	// Regression: a toast for a window that closes before the UI thread gets to it must not
	// land on the main window instead.
	void informationPopupForAWindowGoneMeanwhile() {
		auto main = makeWindow();
		App::getInstance()->setMainWindow(main.get());
		auto calls = makeWindow();
		QQuickWindow *target = calls.get();
		// The lambda captures a plain pointer, as the window's owner is reset just below.
		runInCoreThread([target] { Utils::showInformationPopup("Error", "text", false, target); });
		// The window goes before this thread has handled any events, so the toast is delivered
		// after its target has gone.
		calls.reset();
		// Delivers what is waiting. Without it the count would be 0 in any case and the check
		// would prove nothing.
		QCoreApplication::processEvents();
		QCOMPARE(main->property("popupCount").toInt(), 0);
	}
};

ORVELLE_TEST(UtilsWindowsTest)
#include "UtilsWindowsTest.moc"
