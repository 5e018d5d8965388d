// Chat rooms of ToolModel: the parameters of one-to-one rooms (basic or end to end, from the
// account's mode and the remote party's domain), and finding or creating the room of a call, of
// an address and of a group.
#include "ToolModel.h"

#include "model/call/CallModel.h"
#include "model/core/CoreModel.h"
#include "model/setting/SettingsModel.h"
#include "tool/UtilsBase.h"

#include <QDebug>
#include <kestrova/account.h>
#include <kestrova/address.h>
#include <kestrova/call.h>
#include <kestrova/chat_room.h>
#include <kestrova/conference.h>
#include <kestrova/conference_params.h>
#include <kestrova/config.h>
#include <kestrova/core.h>
#include <kestrova/participant.h>

namespace {
const QString Log = QStringLiteral("[ToolModel]: %1");

// Called with whatever the core returned, null included, so a failed creation also replaces the
// room kept before. Rooms made by createCurrentCallChat do not pass through here.
void keepLastCreated(const std::shared_ptr<kestrova::ChatRoom> &room) {
	if (const auto driver = CoreModel::getInstance()) driver->setLastCreatedChatRoom(room);
}

// The call a model wraps; null (with a log line) for a missing model or call.
std::shared_ptr<kestrova::Call> monitoredCall(const std::shared_ptr<CallModel> &callModel, const char *function) {
	// A copy of the shared pointer, so the call outlives a model that lets go of it while the
	// caller still works.
	const auto call = callModel ? callModel->mMonitor : nullptr;
	if (!call) qWarning().noquote() << Log.arg("%1: no call, no chat room.").arg(function);
	return call;
}
} // namespace

bool ToolModel::isEndToEndEncryptedChatAvailable() {
	const auto core = CoreModel::currentCore();
	if (!core || !core->limeX3DhEnabled()) return false;
	const auto account = core->getDefaultAccount();
	const auto params = account ? account->getParams() : nullptr;
	// Both texts must be set: an account with a LIME server but no conference factory counts as
	// unavailable, as does a missing default account.
	return params && !params->getLimeServerUrl().empty() && !params->getConferenceFactoryUri().empty();
}

std::shared_ptr<kestrova::ConferenceParams>
ToolModel::getChatRoomParams(const std::shared_ptr<kestrova::Call> &call,
                             const std::shared_ptr<kestrova::Address> &remoteAddress) {
	// The call's own core comes first; the current one serves only when there is no call, as for
	// the two functions that start from an address.
	const auto core = call ? call->getCore() : CoreModel::currentCore();
	if (!core) {
		qWarning().noquote() << Log.arg("No telephony core: no chat room parameters.");
		return nullptr;
	}
	const auto local = call ? call->getCallLog()->getLocalAddress() : nullptr;
	std::shared_ptr<const kestrova::Address> remote = remoteAddress;
	// An address given by the caller wins over the call's remote party. With neither, remote stays
	// null, which is allowed: it only makes the domain test below fail.
	if (!remote && call && call->getRemoteAddress()) remote = call->getRemoteAddress()->clone();

	// The account the call runs on is preferred, so that the room belongs to the identity the peer
	// already sees. The default account steps in when none matches the call's local address.
	auto account = findAccount(local);
	if (!account) account = core->getDefaultAccount();
	const auto accountParams = account ? account->getParams() : nullptr;
	if (!accountParams) {
		qWarning().noquote() << Log.arg("failed to get account, return");
		return nullptr;
	}

	auto params = core->createConferenceParams(call ? call->getConference() : nullptr);
	// From here to deactivateEphemeral the parameters are fixed for every one-to-one room. Lookup
	// and creation both get them from this function, so a setting changed here changes what is
	// searched for as well as what is made.
	params->enableChat(true);
	params->enableGroup(false);
	params->setSubject(UtilsBase::appStringToCoreString(tr("Dummy subject")));
	params->setAccount(account);
	params->enableAudio(false);
	params->enableVideo(false);
	const auto chatParams = params->getChatParams();
	if (!chatParams) {
		qWarning().noquote() << Log.arg("failed to get chat params from conference params, return");
		return nullptr;
	}
	chatParams->deactivateEphemeral();

	const std::string remoteDomain = remote ? remote->getDomain() : std::string();
	// Three domains must agree: the remote's, the configured default and the account's. With
	// remote and default both at domain A but the account at domain B, there is no match. The
	// texts are compared exactly, so letter case counts, and a null remote never matches.
	const bool domainMatch =
	    remote &&
	    UtilsBase::coreStringToAppString(remoteDomain) == SettingsModel::getDefaultDomain(core->getConfig()) &&
	    remoteDomain == accountParams->getDomain();
	// Sets backend and security level in one step, so that they stay paired: Hosted with EndToEnd,
	// Basic with None. It returns the same params object that was prepared above, not a copy.
	const auto choose = [&](const char *line, kestrova::ChatParams::Backend backend,
	                        kestrova::Conference::SecurityLevel level) {
		qDebug().noquote() << Log.arg(QString::fromUtf8(line));
		chatParams->setBackend(backend);
		params->setSecurityLevel(level);
		return params;
	};
	// Mandatory encryption leaves two outcomes, end to end or no room; there is no fall back to a
	// basic one. Callers must therefore read null as "no chat allowed here" and stop before they
	// ask the core.
	if (accountParams->getInstantMessagingEncryptionMandatory()) {
		if (domainMatch)
			return choose("Account is in secure mode & domain matches, requesting E2E encryption",
			              kestrova::ChatParams::Backend::Hosted, kestrova::Conference::SecurityLevel::EndToEnd);
		qDebug().noquote() << Log.arg("Account is in secure mode, can't chat with SIP address of different domain");
		return nullptr;
	}
	// In interop mode the domains play no part: with LIME available, a remote at another domain
	// still gets Hosted and EndToEnd.
	if (!isEndToEndEncryptedChatAvailable())
		return choose("Account is in interop mode and LIME is not available, disabling E2E encryption",
		              kestrova::ChatParams::Backend::Basic, kestrova::Conference::SecurityLevel::None);
	return choose("Account is in interop mode but LIME is available, requesting E2E encryption",
	              kestrova::ChatParams::Backend::Hosted, kestrova::Conference::SecurityLevel::EndToEnd);
}

std::shared_ptr<kestrova::ChatRoom> ToolModel::lookupCurrentCallChat(const std::shared_ptr<CallModel> &callModel) {
	const auto call = monitoredCall(callModel, "lookupCurrentCallChat");
	if (!call) return nullptr;
	// A conference brings its own room, so nothing is searched and no parameters are built. The
	// result is null when the conference has no chat room.
	if (const auto conference = callModel->getConference()) return conference->getChatRoom();

	const auto params = getChatRoomParams(call, nullptr);
	const auto remote = call->getRemoteAddress();
	const auto local = call->getCallLog()->getLocalAddress();
	// The core is never asked with no parameters: a room that may not be made is not looked for.
	if (!params) {
		qInfo().noquote() << "[ToolModel] No chat may be made with" << uriOnly(remote) << ": not looking for one";
		return nullptr;
	}
	std::list<std::shared_ptr<kestrova::Address>> participants;
	// The list gets a copy, so the call's own address is not shared with the search. Without a
	// remote address the list stays empty.
	if (remote) participants.push_back(remote->clone());
	qInfo().noquote() << "[ToolModel] Looking for chat with local address" << uriOnly(local) << "and participant"
	                  << uriOnly(remote);
	const auto core = call->getCore();
	const auto room = core ? core->searchChatRoom(params, local, nullptr, participants) : nullptr;
	qInfo().noquote() << (room ? "[ToolModel] Found existing chat" : "[ToolModel] Did not find existing chat");
	return room;
}

std::shared_ptr<kestrova::ChatRoom> ToolModel::createCurrentCallChat(const std::shared_ptr<CallModel> &callModel) {
	const auto call = monitoredCall(callModel, "createCurrentCallChat");
	if (!call) return nullptr;
	const auto remote = call->getRemoteAddress();
	std::list<std::shared_ptr<kestrova::Address>> participants;
	// In a conference the members come from its participant list and the call's remote address is
	// not added. A participant without an address is skipped: three participants, one of them
	// without, give a list of two.
	if (const auto conference = call->getConference()) {
		for (const auto &participant : conference->getParticipantList())
			if (participant && participant->getAddress()) participants.push_back(participant->getAddress()->clone());
	} else if (remote) {
		participants.push_back(remote->clone());
	}
	// The kind of room follows the domain of the call's remote address, even when the members
	// above came from a conference.
	const auto params = getChatRoomParams(call, nullptr);
	if (!params) {
		qWarning().noquote() << Log.arg("failed to create chatroom params for call with") << uriOnly(remote);
		return nullptr;
	}
	const auto core = call->getCore();
	return core ? core->createChatRoom(params, participants) : nullptr;
}

std::shared_ptr<kestrova::ChatRoom>
ToolModel::lookupChatForAddress(const std::shared_ptr<kestrova::Address> &remoteAddress) {
	const auto core = CoreModel::currentCore();
	const auto account = core ? core->getDefaultAccount() : nullptr;
	// This one test covers a missing core too, since account is null then; core is used further
	// down without another check.
	if (!account) return nullptr;
	const auto identity = account->getParams() ? account->getParams()->getIdentityAddress() : nullptr;
	if (!identity || !remoteAddress) {
		qWarning().noquote() << Log.arg("No local or remote address: no chat to look for.");
		return nullptr;
	}
	// Cleaned on a copy, because the identity belongs to the account's parameters and must stay as
	// configured.
	auto local = identity->clone();
	local->clean();

	const auto params = getChatRoomParams(nullptr, remoteAddress);
	// This changes the caller's object, and does so before the refusal below, so the address comes
	// back cleaned even when no room is looked for. A caller that needs it unchanged passes a
	// clone.
	remoteAddress->clean();
	if (!params) {
		qInfo().noquote() << Log.arg("No chat may be made with") << uriOnly(remoteAddress) << ": not looking for one";
		return nullptr;
	}
	const std::list<std::shared_ptr<kestrova::Address>> participants{remoteAddress};
	qInfo().noquote() << Log.arg("Looking for chat with local address") << uriOnly(local) << "and participant"
	                  << uriOnly(remoteAddress);
	const auto room = core->searchChatRoom(params, local, nullptr, participants);
	qInfo().noquote() << Log.arg(room ? "Found existing chat" : "Did not find existing chat");
	return room;
}

std::shared_ptr<kestrova::ChatRoom>
ToolModel::createChatForAddress(const std::shared_ptr<kestrova::Address> &remoteAddress) {
	const auto core = CoreModel::currentCore();
	if (!core || !remoteAddress) {
		qWarning().noquote() << Log.arg("No core or no address: no chat to create.");
		return nullptr;
	}
	// A copy goes into the room, so the caller's address is left as it was, unlike in
	// lookupChatForAddress.
	const std::list<std::shared_ptr<kestrova::Address>> participants{remoteAddress->clone()};
	const auto params = getChatRoomParams(nullptr, remoteAddress);
	if (!params) {
		qWarning().noquote() << Log.arg("failed to create chatroom params for address") << uriOnly(remoteAddress);
		return nullptr;
	}
	const auto room = core->createChatRoom(params, participants);
	// Runs before the return even for a null room, so the kept room always reflects the latest
	// attempt that reached the core.
	keepLastCreated(room);
	return room;
}

std::shared_ptr<kestrova::ChatRoom>
ToolModel::createGroupChatRoom(const QString &subject,
                               const std::list<std::shared_ptr<kestrova::Address>> &participants) {
	const auto core = CoreModel::currentCore();
	if (!core) {
		qWarning().noquote() << Log.arg("No telephony core: no group chat.");
		return nullptr;
	}
	auto params = core->createConferenceParams(nullptr);
	params->enableChat(true);
	params->enableGroup(true);
	params->setSubject(UtilsBase::appStringToCoreString(subject));
	params->setAccount(core->getDefaultAccount());
	// Level and backend are set directly, not through getChatRoomParams: neither the account's
	// mode nor the members' domains are consulted, and there is no basic variant of a group room.
	params->setSecurityLevel(kestrova::Conference::SecurityLevel::EndToEnd);
	const auto chatParams = params->getChatParams();
	if (!chatParams) {
		qWarning().noquote() << Log.arg("failed to get chat params from conference params, return");
		return nullptr;
	}
	chatParams->deactivateEphemeral();
	chatParams->setBackend(kestrova::ChatParams::Backend::Hosted);
	// Null entries are dropped here; order and duplicates are kept, so A, null, B, A becomes A, B,
	// A. The addresses are passed on as the same objects, not as copies.
	std::list<std::shared_ptr<kestrova::Address>> members;
	for (const auto &participant : participants) {
		if (participant)
			members.push_back(participant);
		else
			qWarning().noquote() << Log.arg("A participant without address is left out of the group chat.");
	}
	const auto room = core->createChatRoom(params, members);
	// A failure is only logged: null still goes to keepLastCreated and back to the caller, who has
	// to test for it.
	if (!room) qWarning().noquote() << "[ToolModel] Failed to create group chat";
	keepLastCreated(room);
	return room;
}
