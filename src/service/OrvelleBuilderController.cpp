/*
 * Decides what the builder window may do, from fields its owner fills in and events the owner
 * reports, and answers through return values and the notice. Continue, navigations and page
 * messages first pass valid(), so a changed account stops them and says so. Opening is one-way:
 * once a load ends at the destination, Continue does nothing more and closing asks for
 * confirmation unless it is forced. Without the current callback every validity check fails.
 */
#include "OrvelleBuilderController.h"

#include "service/OrvelleSupervisorWorkflow.h"

#include <QPointer>

const QString OrvelleBuilderController::SignInHint =
    QStringLiteral("Sign in to the same CRM account, then click Continue. Saving and activation are separate.");
const QString OrvelleBuilderController::AccountChanged =
    QStringLiteral("Your account or plan changed. Close this draft and reopen it from the right chat.");
const QString OrvelleBuilderController::SignInAgain =
    QStringLiteral("Sign in to the matching CRM account, then click Continue.");
const QString OrvelleBuilderController::Outside = QStringLiteral("This link is outside the CRM builder.");
const QString OrvelleBuilderController::Reached =
    QStringLiteral("Save any changes you want to keep. Activation is separate.");
const QString OrvelleBuilderController::LoadFailed =
    QStringLiteral("The builder could not load. Check your connection and try again.");
const QString OrvelleBuilderController::StayHere = QStringLiteral("Finish this draft in the current window.");
const QString OrvelleBuilderController::CloseQuestion = QStringLiteral("Close this draft?");
const QString OrvelleBuilderController::CloseInformation =
    QStringLiteral("Make sure any changes you want to keep have been saved in the builder.");

OrvelleBuilderController::OrvelleBuilderController(QObject *parent) : QObject(parent), mNotice(SignInHint) {
}

QUrl OrvelleBuilderController::firstPage() const {
	// Stripping the slash keeps an origin that ends in one from giving //app/dashboard.
	return QUrl(origin.toString(QUrl::StripTrailingSlash) + "/app/dashboard");
}

void OrvelleBuilderController::setNotice(const QString &notice) {
	if (notice == mNotice) return;
	mNotice = notice;
	emit noticeChanged();
}

bool OrvelleBuilderController::valid() {
	if (current && current()) return true;
	setNotice(AccountChanged);
	return false;
}

void OrvelleBuilderController::proceed() {
	// valid() comes first, so a changed account is reported even after the draft was opened.
	if (!valid() || mOpened || !runScript) return;
	// The script may finish after the controller is destroyed; the guarded pointer makes that late
	// answer do nothing.
	const QPointer<OrvelleBuilderController> self(this);
	runScript(script, [self](bool failed) {
		if (self && failed) self->setNotice(SignInAgain);
	});
}

bool OrvelleBuilderController::allowNavigation(const QUrl &url) {
	// A failed check keeps its own notice.
	if (!valid()) return false;
	if (OrvelleSupervisorWorkflow::browserURL(url, origin)) return true;
	setNotice(Outside);
	return false;
}

void OrvelleBuilderController::navigationFinished(const QUrl &url) {
	// An exact match of the encoded text: an added query or trailing slash does not count as
	// arrival.
	if (url.toString(QUrl::FullyEncoded) != destination) return;
	setNotice(Reached);
	if (mOpened) return;
	mOpened = true;
	emit openedChanged();
}

void OrvelleBuilderController::navigationFailed() {
	setNotice(LoadFailed);
}

bool OrvelleBuilderController::allowNewWindow() {
	setNotice(StayHere);
	return false;
}

bool OrvelleBuilderController::allowMediaCapture() const {
	return false;
}

void OrvelleBuilderController::scriptMessage(bool mainFrame, const QUrl &frameOrigin, const QVariant &body) {
	if (!valid() || !mainFrame || frameOrigin.host() != origin.host()) return;
	// toMap and toString would convert other types, so the body and its text are checked by exact
	// type first.
	if (body.typeId() != QMetaType::QVariantMap) return;
	const QVariantMap message = body.toMap();
	const QVariant text = message.value("message");
	if (message.value("type") != QVariant(QStringLiteral("error")) || text.typeId() != QMetaType::QString) return;
	// The page's words, shown as plain text by the notice line.
	setNotice(text.toString().left(MessageLimit));
}

bool OrvelleBuilderController::shouldClose(const std::function<bool()> &confirm) const {
	// Before the draft was reached nothing is asked. Afterwards a missing confirm keeps the window
	// open.
	if (forcedClose || !mOpened) return true;
	return confirm && confirm();
}
