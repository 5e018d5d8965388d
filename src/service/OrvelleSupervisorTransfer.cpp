#include "OrvelleSupervisorTransfer.h"

OrvelleSupervisorTransfer::OrvelleSupervisorTransfer(QObject *parent) : QObject(parent) {
}

void OrvelleSupervisorTransfer::context(const QString &keyPrefix, const QUrl &base, const QString &conversationId,
                                        const QString &folder, Requester requester, KeychainReader keychainReader,
                                        KeychainWriter keychainWriter) {
	// The closures follow every binding: they hold the controller's current state.
	mRequester = std::move(requester);
	mKeychainReader = std::move(keychainReader);
	mKeychainWriter = std::move(keychainWriter);
	if (keyPrefix == mKeyPrefix && base == mBase && conversationId == mConversationId && folder == mFolder) return;
	pause();
	mKeyPrefix = keyPrefix;
	mBase = base;
	mConversationId = conversationId;
	mFolder = folder;
	emit changed();
}

void OrvelleSupervisorTransfer::pause() {
	cancelPreview();
	if (!mBusy) return;
	mBusy = false;
	emit changed();
}

void OrvelleSupervisorTransfer::cancelPreview() {
}
