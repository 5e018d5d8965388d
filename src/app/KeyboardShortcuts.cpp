/*
 * An event filter on the application compares each key press that reaches a window with three
 * combinations and calls the matching slot. The call slots ask the injected source for the list at
 * every press, take its first pending incoming call and emit a request on it. Without a source, a
 * list or such a call they do nothing. The source, the window opener and the quit handler are set
 * after construction, and each may be left empty.
 */
#include "KeyboardShortcuts.h"

#include "core/call/CallList.h"
#include "tool/thread/Thread.h"

#include <QCoreApplication>
#include <QDebug>
#include <QKeyEvent>
#include <QQuickWindow>

DEFINE_ABSTRACT_OBJECT(KeyboardShortcuts)

std::shared_ptr<KeyboardShortcuts> KeyboardShortcuts::gInstance;

std::shared_ptr<KeyboardShortcuts> KeyboardShortcuts::create(QQuickWindow *window) {
	// The window counts only in the call that makes the instance. gInstance holds a reference of
	// its own, so the object outlives the callers' pointers.
	if (!gInstance) gInstance = std::make_shared<KeyboardShortcuts>(window);
	return gInstance;
}

std::shared_ptr<KeyboardShortcuts> KeyboardShortcuts::getInstance() {
	return gInstance;
}

KeyboardShortcuts::KeyboardShortcuts(QQuickWindow *window) : mWindow(window) {
	Thread::mustBeInMainThread(getClassName());
	// Every window of the program, not only the one the shortcuts were made for.
	QCoreApplication::instance()->installEventFilter(this);
}

void KeyboardShortcuts::setCallListSource(std::function<QSharedPointer<CallList>()> source) {
	mCallListSource = std::move(source);
}

void KeyboardShortcuts::setCallsWindowOpener(std::function<void(const QSharedPointer<CallCore> &)> opener) {
	mOpenCallsWindow = std::move(opener);
}

void KeyboardShortcuts::setQuitHandler(std::function<void()> quit) {
	mQuit = std::move(quit);
}

QQuickWindow *KeyboardShortcuts::getWindow() const {
	return mWindow;
}

bool KeyboardShortcuts::eventFilter(QObject *watched, QEvent *event) {
	// A key press reaches its window first, then the focused item: act once, at the window.
	if (event->type() != QEvent::KeyPress || !watched->isWindowType()) return QObject::eventFilter(watched, event);
	const auto *key = static_cast<QKeyEvent *>(event);
	// The keypad flag is dropped so that it cannot spoil the comparison. Another extra modifier
	// does: Ctrl+Shift+Alt+A equals none of the combinations and goes on to the base filter.
	const QKeyCombination keys(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key()));
	// Ctrl+Q on every Linux desktop; a platform without a Quit binding of its own still has it.
	if (keys == QuitKeys || key->matches(QKeySequence::Quit))
		onQuitShortcut();
	else if (keys == AcceptKeys)
		onAcceptCallShortcut();
	else if (keys == DeclineKeys)
		onDeclineCallShortcut();
	else
		return QObject::eventFilter(watched, event);
	// A matched press is consumed even when no call was ringing, so the focused item does not see
	// it.
	return true;
}

void KeyboardShortcuts::onAcceptCallShortcut() {
	const QSharedPointer<CallList> calls = mCallListSource ? mCallListSource() : nullptr;
	const QSharedPointer<CallCore> call = calls ? calls->getFirstIncommingPendingCall() : nullptr;
	if (!call) return;
	qInfo().noquote() << log().arg("Accept call with shortcut :") << call.get();
	// The opener runs before the accept request goes out; the shared pointer held here keeps the
	// call object alive through both.
	if (mOpenCallsWindow) mOpenCallsWindow(call);
	emit call->lAccept(false);
}

void KeyboardShortcuts::onDeclineCallShortcut() {
	const QSharedPointer<CallList> calls = mCallListSource ? mCallListSource() : nullptr;
	const QSharedPointer<CallCore> call = calls ? calls->getFirstIncommingPendingCall() : nullptr;
	if (!call) return;
	qInfo().noquote() << log().arg("Decline call with shortcut :") << call.get();
	emit call->lDecline();
}

void KeyboardShortcuts::onQuitShortcut() {
	qInfo().noquote() << log().arg("Quit with shortcut");
	if (mQuit)
		mQuit();
	else
		QCoreApplication::quit();
}
