// The driver's commands on what the desktop shows beside the program's Qt Quick windows: the
// tray icon's menu, the Assistant's builder window (a widget window), and the questions message
// boxes ask.
#include "ProgramDriver.h"
#include "WaitLimit.h"

#include "app/App.h"
#include "service/OrvelleBuilderController.h"
#include "service/OrvelleSupervisorBuilder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QJsonObject>
#include <QMenu>
#include <QMessageBox>
#include <QScopedValueRollback>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWindow>

namespace {
// As long as a loaded machine may take to show a question.
constexpr int QuestionWaitMs = 60000;
constexpr int QuestionPollMs = 80;

// Nothing listens there: the builder's first page fails at once, the draft stays as it is.
const QString BuilderOrigin = QStringLiteral("https://127.0.0.1");

QString plain(const QString &text) {
	return QString(text).remove('&');
}

QMessageBox *shownQuestion() {
	for (QWidget *widget : QApplication::topLevelWidgets())
		if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible()) return box;
	return nullptr;
}
} // namespace

bool ProgramDriver::runDesktop(const QString &verb, const QString &argument) {
	// A window may ask its user as it closes, or a click start what asks: the question's own event
	// loop then takes the next commands, which the loop of the input's handler would hold back.
	if (!mDeferred && (verb == "close-window" || verb == "press-button" || verb == "tray-menu")) {
		QTimer::singleShot(0, this, [this, verb, argument] {
			const QScopedValueRollback deferred(mDeferred, true);
			runDesktop(verb, argument);
		});
		return true;
	}
	if (verb == "builder") {
		openBuilder(argument);
	} else if (verb == "close-window") {
		QWindow *found = nullptr;
		for (QWindow *window : QGuiApplication::topLevelWindows())
			if (window->isVisible() && window->title() == argument) found = window;
		if (!found)
			say("missing " + argument);
		else
			// A window that asks its user answers once the user did.
			say((found->close() ? "window closed " : "window kept ") + argument);
	} else if (verb == "question") {
		const QMessageBox *box = shownQuestion();
		say(box ? "question " + box->text() : QStringLiteral("no question"));
	} else if (verb == "answer") {
		QElapsedTimer waited;
		waited.start();
		answer(argument, waited);
	} else if (verb == "press-button") {
		QAbstractButton *found = nullptr;
		for (QWidget *widget : QApplication::topLevelWidgets())
			if (widget->isVisible())
				for (QAbstractButton *button : widget->findChildren<QAbstractButton *>())
					if (button->isVisible() && plain(button->text()) == argument) found = button;
		if (!found) {
			say("missing " + argument);
		} else {
			found->click();
			say("button pressed " + argument);
		}
	} else if (verb == "tray-menu") {
		const QSystemTrayIcon *tray = mApp.getSysTrayIcon();
		QAction *entry = nullptr;
		if (tray && tray->contextMenu())
			for (QAction *action : tray->contextMenu()->actions())
				if (plain(action->text()) == argument) entry = action;
		if (!entry) {
			say("missing " + argument);
		} else {
			entry->trigger();
			say("triggered " + argument);
		}
	} else {
		return false;
	}
	return true;
}

void ProgramDriver::openBuilder(const QString &title) {
	if (!OrvelleSupervisorBuilder::available()) {
		say("no builder");
		return;
	}
	if (!mBuilder) {
		mBuilder = new OrvelleSupervisorBuilder(this);
		// Torn down as the program's own, before the application goes.
		connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { delete mBuilder.data(); });
	}
	const QString draft = BuilderOrigin + "/app/workflow/draft";
	mBuilder->open(QJsonObject{{"origin", BuilderOrigin}, {"url", draft}, {"script", ""}, {"title", title}},
	               [] { return true; });
	OrvelleBuilderController *controller = mBuilder->controller();
	if (!controller) {
		say("no builder");
		return;
	}
	// The page reached the draft: from now on closing the window asks first.
	controller->navigationFinished(QUrl(draft));
	say("builder shown " + title);
}

void ProgramDriver::answer(const QString &button, QElapsedTimer waited) {
	if (QMessageBox *box = shownQuestion()) {
		for (QAbstractButton *shown : box->buttons())
			if (plain(shown->text()) == button) {
				const QString text = box->text();
				shown->click();
				say("answered " + button + " to " + text);
				return;
			}
	}
	// A question shows a moment after what asks for it.
	if (waited.elapsed() < orvelle::test::waitLimit(QuestionWaitMs)) {
		QTimer::singleShot(QuestionPollMs, this, [this, button, waited] { answer(button, waited); });
		return;
	}
	say("no question " + button);
}
