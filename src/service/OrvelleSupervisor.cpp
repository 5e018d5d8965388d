#include "OrvelleSupervisor.h"

OrvelleSupervisor::OrvelleSupervisor(QObject *parent) : QObject(parent) {
}

void OrvelleSupervisor::setCallActive(bool active) {
	mCallActive = active;
	emit changed();
}

void OrvelleSupervisor::setMediaFolder(const QString &folder) {
	mMediaFolder = folder;
}

void OrvelleSupervisor::context(const QUrl &base, const QString &identity, bool authorized, Requester requester,
                                KeychainReader keychainReader, KeychainWriter keychainWriter) {
	if (base == mBase && identity == mIdentity && authorized == mAuthorized) return;
	mBase = base;
	mIdentity = identity;
	mAuthorized = authorized;
	mRequester = std::move(requester);
	mKeychainReader = std::move(keychainReader);
	mKeychainWriter = std::move(keychainWriter);
	emit changed();
}

void OrvelleSupervisor::setVoiceTicketProvider(VoiceTicketProvider provider) {
	mVoiceTicketProvider = std::move(provider);
}
