/*
 * Holds the two texts and signals a change only when a setter brings a different one, so bindings
 * are not evaluated again for an equal value.
 */
#include "RequestDialog.h"

RequestDialog::RequestDialog(const QString &message, const QString &details, QObject *parent)
    : QObject(parent), mMessage(message), mDetails(details) {
}

QString RequestDialog::getMessage() const {
	return mMessage;
}

void RequestDialog::setMessage(const QString &message) {
	if (message == mMessage) return;
	mMessage = message;
	emit messageChanged();
}

QString RequestDialog::getDetails() const {
	return mDetails;
}

void RequestDialog::setDetails(const QString &details) {
	if (details == mDetails) return;
	mDetails = details;
	emit detailsChanged();
}
