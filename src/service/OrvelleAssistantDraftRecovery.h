// Carries a staged Assistant attachment from a conversation the service deleted into the
// conversation that replaces it: the draft record moves to the new conversation's keychain item
// under a new identity, with a verified private copy of its file, and only then are the old
// record and copy removed. Safe to repeat: a move that was interrupted is finished by the next.
#pragma once

#include "service/OrvelleSupervisorTransfer.h"

#include <QString>
#include <QUrl>
#include <functional>

class OrvelleAssistantDraftRecovery {
public:
	// done(true): the target conversation owns the draft and its copy and the source record is
	// gone, or there was no draft. done(false): nothing was moved and the source record stays.
	// alive is asked first in every completion; false stops the move without calling done.
	static void move(const QString &storageKey, const QUrl &base, const QString &mediaDirectory,
	                 const QString &fromConversationId, const QString &toConversationId,
	                 OrvelleSupervisorTransfer::KeychainReader keychainRead,
	                 OrvelleSupervisorTransfer::KeychainWriter keychainWrite, std::function<bool()> alive,
	                 std::function<void(bool moved)> done);
};
