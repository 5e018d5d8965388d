// Application-wide shortcuts: for the first call ringing in, Ctrl+Shift+A accepts it and opens
// the calls window, Ctrl+Shift+D declines it; the platform's Quit keys (Ctrl+Q) ask to end the
// program, which a desktop without a tray menu offers no other way to do (the program asks its
// user what quitting would lose first). One instance per process, made for the main window once
// it exists.
//
// The keys are caught by an application event filter rather than by QShortcut objects: in a
// QApplication, a QShortcut owned by a Qt Quick window never fires while no widget window is
// active, which is always the case here.
#pragma once

#include "tool/AbstractObject.h"

#include <QKeyCombination>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <functional>
#include <memory>

class CallCore;
class CallList;
class QQuickWindow;

class KeyboardShortcuts : public QObject, public AbstractObject {
	Q_OBJECT
public:
	static constexpr QKeyCombination AcceptKeys{Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_A};
	static constexpr QKeyCombination DeclineKeys{Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_D};
	static constexpr QKeyCombination QuitKeys{Qt::ControlModifier, Qt::Key_Q};

	// The process-wide instance; a later call returns it whatever the window.
	static std::shared_ptr<KeyboardShortcuts> create(QQuickWindow *window);
	static std::shared_ptr<KeyboardShortcuts> getInstance();

	explicit KeyboardShortcuts(QQuickWindow *window);

	// Where the calls are, and how the calls window opens on one: the application's call list
	// and calls window. Without a call list the shortcuts find no call.
	void setCallListSource(std::function<QSharedPointer<CallList>()> source);
	void setCallsWindowOpener(std::function<void(const QSharedPointer<CallCore> &)> opener);
	// What the Quit keys do: QCoreApplication::quit unless replaced (the program asks first).
	void setQuitHandler(std::function<void()> quit);

	QQuickWindow *getWindow() const;

public slots:
	void onAcceptCallShortcut();
	void onDeclineCallShortcut();
	void onQuitShortcut();

protected:
	bool eventFilter(QObject *watched, QEvent *event) override;

private:
	QPointer<QQuickWindow> mWindow;
	std::function<QSharedPointer<CallList>()> mCallListSource;
	std::function<void(const QSharedPointer<CallCore> &)> mOpenCallsWindow;
	std::function<void()> mQuit;

	static std::shared_ptr<KeyboardShortcuts> gInstance;
	DECLARE_ABSTRACT_OBJECT
};
