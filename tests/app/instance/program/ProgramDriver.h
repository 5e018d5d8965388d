// Steers the program's main window from a test that runs the program as a process: commands come
// one per line on the program's standard input, answers go one per line to its standard output.
// Items are named by their objectName and found among the visible items of the main window, then
// of the program's other windows (calls window, alerts); "<outer>/<name>" names the item inside
// the first visible <outer>, "<outer>[<property>=<value>]/<name>" (or ~, as await) inside the
// first visible <outer> that has that property's text (no blanks in it); a property "a.b" is the
// property b of the object in a; a name ending in * stands for every name that begins with the rest.
// An open popup (a QML Popup is no item) is found by its name and stands for its content.
//
//   await <name> [<property>=<value>]  "seen <name>" once a visible item of that name has it (the
//                                       text of that property is value, or with ~ instead of =
//                                       contains it); waits as long as it takes
//   await-gone <name>                  "gone <name>" once no item of that name is visible
//   click <name> [<property>=<value>]  a left click in its middle (of the first such item that has
//                                       the property's text, as await), scrolled into view and once it
//                                       stays in place, its stack view done changing pages: "clicked <name>"
//   type <name> <text>                 a click into it (unless it has the focus), then the text key
//                                       by key once its window is active: "typed <name>"
//   key <name> <key>                   a click into it, then that key (QKeySequence text, e.g.
//                                       Return): "pressed <name>"
//   drag <name> <dx> <dy>              the left button pressed in its middle, moved by dx, dy at a
//                                       hand's pace, held still and let go, so that a list rests where
//                                       it was taken (dy > 0 scrolls towards the top): "dragged <name>"
//   sim <what>                         the simulated people act (DemoSipNetwork::command): "sim <what>"
//   receive <from> <to> <text>         a message from one address to another reaches the core, without
//                                       a registrar: "received <text>" once the core has it
//   speak <file>                       the microphone says that 16 kHz mono WAV file next
//                                       (ProgramAudioBackend): "speaking <file>" or "cannot speak <file>"
//   shot <file>                        a picture of the window: "shot saved <file>" or "shot failed <file>"
//   shot-screen <file>                 the same of the whole screen, with every window of the program
//   shot-window <name> <file>          the same of the window that shows that item (calls window)
//   pick <file>                        the file dialog the program shows takes that file, as a user
//                                       would choose it there: "picked <file>" or "no dialog <file>"
//   show-page <Component>              a window of its own showing that component of the program's
//                                       QML module (a page no window of the program shows), on the
//                                       program's engine and core: "page shown <Component>"
//   release-splash                     the window follows the core again (see holdSplash)
//   crash segv|abort [core]            the program faults or aborts, in the window thread or the
//                                       core thread (CrashReporter): no answer, a crash report
//   close <name>                       the window that shows that item is closed, as its close
//                                       button closes it: "closed <name>"
//   alert <text>                       a desktop alert card of a message with that text:
//                                       "alert shown" (or "alert refused")
//   tray [on|off]                      the desktop has a system tray from now on, or not: "tray on",
//                                       "tray off"; without a word, whether the program shows its
//                                       tray icon: "tray shown" or "no tray"
//   builder <title>                    a window of the Assistant's builder, titled so, as a hand-off
//                                       opens it, on a draft page already reached (closing it asks
//                                       first): "builder shown <title>" ("no builder" in a build
//                                       without one)
//   close-window <title>               the shown window of that title is closed as its close button
//                                       closes it: "window closed <title>", or "window kept <title>"
//                                       when it refused (once its user answered, if it asked)
//   question                           what the message box shown asks: "question <text>", or
//                                       "no question"
//   press-button <text>                the button of that text in a shown widget window (the
//                                       builder's Continue), clicked: "button pressed <text>"
//   answer <button>                    that button of the message box shown, clicked once the box
//                                       shows: "answered <button> to <text>" ("no question <button>")
//   tray-menu <entry>                  that entry of the tray icon's menu, triggered: "triggered
//                                       <entry>" once it has run
// A name that no visible item has for a minute answers "missing <name>" (click, type, key), as a
// window, a button or an entry that is not there does at once (close-window, press-button,
// tray-menu).
// With ORVELLE_TEST_DRIVER_QUIET=1 the commands still work but nothing is printed (the demo's
// console, unless its user asks for the driver).
#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QTimer>
#include <optional>

class QQuickItem;
class QQuickWindow;
class App;
class OrvelleSupervisorBuilder;

class ProgramDriver : public QObject {
public:
	explicit ProgramDriver(App &app);

	// One line of the driver's (and the test hooks') on the standard output, unless quiet.
	static void say(const QString &line);

	// Keeps the main window on its splash until release-splash, whatever the core does: the
	// splash of a fast start would otherwise go before anyone sees it.
	void holdSplash(QQuickWindow *window);
	// Puts text into the item's text property as soon as it is visible ("filled <name>"), as an
	// earlier visit would have left it; forgotten once an item named unless shows first.
	void prefill(const QString &name, const QString &text, const QString &unless);
	void run(const QString &command);

private:
	struct Await {
		QString name;
		QString property;
		QString value;
		bool contains = false;
		bool gone = false;
		// Text to put in once it is visible, instead of reporting it seen, unless the item named
		// unless shows first.
		std::optional<QString> fill = std::nullopt;
		QString unless = {};
	};
	static Await condition(const QString &name, const QString &text);
	static bool holds(const QQuickItem *item, const Await &await);
	static QQuickItem *findOuter(QQuickItem *item, const QString &step);
	QQuickItem *find(const QString &name) const;
	QQuickItem *target(const QString &verb, const QString &name, const QString &rest) const;
	QList<QQuickItem *> findAll(const QString &name) const;
	QList<QQuickWindow *> windows() const;
	void pick(const QString &file, QElapsedTimer waited);
	void showPage(const QString &component);
	// The commands on the widget windows, the tray and message boxes (ProgramDriverDesktop.cpp);
	// false for any other verb.
	bool runDesktop(const QString &verb, const QString &argument);
	void openBuilder(const QString &title);
	void answer(const QString &button, QElapsedTimer waited);
	void actWhenSettled(QQuickItem *item, const QString &verb, const QString &name, const QString &rest, QPoint was,
	                    int checks, int stable, QElapsedTimer waited);
	void act(QQuickItem *item, const QString &verb, const QString &name, const QString &rest, int waits = 0);
	bool met(const Await &await) const;
	void checkAwaits();

	App &mApp;
	bool mHoldingSplash = false;
	QList<Await> mAwaits;
	QTimer mPoll;
	// The windows show-page opened.
	QList<QPointer<QObject>> mPages;
	// What the builder command opens its windows with.
	QPointer<OrvelleSupervisorBuilder> mBuilder;
	// While a desktop command runs from its timer rather than from the input's handler.
	bool mDeferred = false;
};
