// Calls of the core: placing, receiving and ending them, and the history of ended calls.
#include "addresses.h"
#include "kestrova/account.h"
#include "kestrova/address.h"
#include "kestrova/call.h"
#include "kestrova/core.h"
#include "kestrova/participant.h"
#include "sim_chat.h"
#include "sim_conference.h"
#include "sim_state.h"

#include <algorithm>

namespace kestrova {

// One counter serves every prefix, so two ids made with the same mNextId never carry the same
// number: at 7, nextId("call-") gives call-7 and a following nextId("conference-chat-") gives
// conference-chat-8.
std::string Core::nextId(const std::string &prefix) {
	return prefix + std::to_string(mNextId++);
}

// A null call is a valid argument and gives the core's defaults; inviteAddressWithParams and
// receiveCall both start from them that way.
std::shared_ptr<CallParams> Core::createCallParams(const std::shared_ptr<Call> &call) const {
	if (call) {
		// What the call runs with now, whole (microphone, camera, record file, layout…): a change
		// made on them changes only what it names.
		auto params = call->getParams()->clone();
		params->setValid(sim::detail::callParamsValid());
		// The account whose identity matches the call's local address wins over the one its
		// parameters name. The default account is used only when there is neither.
		if (const auto account = detail::accountWithIdentity(getAccountList(), call->getCallLog()->getLocalAddress()))
			params->setAccount(account);
		else if (!params->getAccount())
			params->setAccount(getDefaultAccount());
		return params;
	}
	auto params = std::make_shared<CallParams>();
	params->setValid(sim::detail::callParamsValid());
	params->setAccount(getDefaultAccount());
	params->setMediaEncryption(getMediaEncryption());
	params->setConferenceVideoLayout(getDefaultConferenceLayout());
	return params;
}

// Returns nullptr only without an address or when the core is not On. Otherwise the caller gets a
// call, perhaps one that has already ended, so its state must be looked at. The destination is
// tried in a fixed order: the account's server, a conference server, another core, and last the
// simulated peer.
std::shared_ptr<Call> Core::inviteAddressWithParams(const std::shared_ptr<const Address> &address,
                                                    const std::shared_ptr<const CallParams> &params) {
	if (!address || mGlobalState != GlobalState::On) return nullptr;
	// Cloned, so that the call has parameters of its own. Parameters that are given are taken as
	// they are; the core's defaults are not merged into them.
	auto callParams = params ? params->clone() : createCallParams(nullptr);
	const auto account = callParams->getAccount() ? callParams->getAccount() : getDefaultAccount();
	const auto identity = detail::identityOf(account);
	// A missing identity does not stop the call: it goes out under an anonymous address.
	std::shared_ptr<const Address> local =
	    identity ? identity->clone() : Address::parse("sip:anonymous@anonymous.invalid");
	auto call = std::make_shared<Call>(weak_from_this(), Call::Dir::Outgoing, local, address->clone(), callParams,
	                                   nextId("call-"), findConferenceInformationFromUri(address));
	// Registered before the first state change: onCallEnded ignores a call that is not in mCalls,
	// so one that ended earlier would leave no log.
	registerCall(call);
	call->setState(Call::State::OutgoingInit, "Starting outgoing call");
	call->setState(Call::State::OutgoingProgress, "Outgoing call in progress");
	// passesServer has already ended the call when it answers false, so nothing is left to do but
	// return it.
	if (!passesServer(call, account)) return call;
	if (sim::detail::isConferenceServer(address)) {
		joinConferenceServer(call, address);
		return call;
	}
	const auto callee = sim::detail::coreAt(address);
	// An address that leads back to this same core is not routed; it falls through to the
	// simulated peer's answer.
	if (callee && callee.get() != this) {
		routeToCore(call, callee);
		return call;
	}
	// Ring leaves the call in OutgoingRinging, while Accept passes through that state before it is
	// answered. Decline and Busy end with the same status, Declined, and differ in the reason.
	switch (sim::detail::peerAnswer(address)) {
	case sim::Peer::Answer::Ring:
		call->setState(Call::State::OutgoingRinging, "Remote ringing");
		break;
	case sim::Peer::Answer::Accept:
		call->setState(Call::State::OutgoingRinging, "Remote ringing");
		call->answeredByPeer();
		break;
	case sim::Peer::Answer::Decline:
		call->end(Call::Status::Declined, Reason::Declined, "Call declined", true);
		break;
	case sim::Peer::Answer::Busy:
		call->end(Call::Status::Declined, Reason::Busy, "Busy Here", true);
		break;
	}
	return call;
}

// True means the call may go on, which includes the cases where no challenge applies: no account,
// no identity, no registrar for the domain, or a mode other than digest and bearer. False means
// the call was ended here.
bool Core::passesServer(const std::shared_ptr<Call> &call, const std::shared_ptr<Account> &account) {
	// The server the account registers at asks who calls as its registrar asks who registers.
	const auto params = account ? account->getParams() : nullptr;
	sim::Registrar server;
	// The order of the tests matters: registrar() fills server, so its mode is read only once that
	// lookup has succeeded.
	if (!params || !params->getIdentityAddress() || !sim::detail::registrar(params->getRegistrationDomain(), server) ||
	    (server.mode != sim::Registrar::Mode::RequireDigest && server.mode != sim::Registrar::Mode::RequireBearer))
		return true;
	switch (answerChallenge(account, server)) {
	case ChallengeOutcome::Passed:
		return true;
	case ChallengeOutcome::Refused:
		call->end(Call::Status::Aborted, Reason::Forbidden, "Forbidden", true);
		return false;
	// The call does not wait for credentials: being asked for them ends it, with Unauthorized
	// where a refusal gives Forbidden.
	case ChallengeOutcome::Asked:
		call->end(Call::Status::Aborted, Reason::Unauthorized, "Proxy Authentication Required", true);
		return false;
	}
	return true;
}

// Here to is the local side and from the remote one, the reverse of an outgoing call. The result
// is nullptr when an address is missing or the core is not On, and routeToCore reports that to the
// caller as NotFound.
std::shared_ptr<Call> Core::receiveCall(const std::shared_ptr<const Address> &from,
                                        const std::shared_ptr<const Address> &to,
                                        std::shared_ptr<ConferenceInfo> meeting, bool withVideo) {
	if (!from || !to || mGlobalState != GlobalState::On) return nullptr;
	// An incoming call starts from the core's defaults, on the account it reached.
	auto params = createCallParams(nullptr);
	// When no account has the called address, the default one set by createCallParams stays.
	if (const auto account = detail::accountWithIdentity(getAccountList(), to)) params->setAccount(account);
	auto call = std::make_shared<Call>(weak_from_this(), Call::Dir::Incoming, to->clone(), from->clone(), params,
	                                   nextId("call-"), std::move(meeting));
	// Set before registerCall, so that a listener told of the new call can already see whether
	// video is offered. For a call from another core, routeToCore later replaces these parameters
	// with the full offer.
	call->mRemoteParams->enableVideo(withVideo);
	call->mRemoteParams->setVideoDirection(withVideo ? MediaDirection::SendRecv : MediaDirection::Inactive);
	registerCall(call);
	call->setState(Call::State::IncomingReceived, "Incoming call received");
	return call;
}

// Works in two hops: a task on the callee's core creates the incoming call, then a task posted
// back to the caller's core reports ringing or failure. The addresses and the offer are taken
// before the first hop, as they stand when the call is placed.
void Core::routeToCore(const std::shared_ptr<Call> &call, const std::shared_ptr<Core> &callee) {
	const auto from = call->getCallLog()->getLocalAddress();
	const auto to = call->getRemoteAddress();
	const auto offered = call->getParams()->clone();
	// The network: the callee's core learns of the call in its own thread. The task sits in that
	// core's own queue, so it holds the core weakly: a core stopped before its next turn goes.
	callee->post([weakCallee = std::weak_ptr<Core>(callee), caller = call, from, to, offered] {
		const auto callee = weakCallee.lock();
		// The caller may have hung up before this task got its turn; the callee then never hears
		// of the call.
		if (!callee || Call::isEnded(caller->getState())) return;
		const auto incoming = callee->receiveCall(from, to, nullptr, offered->videoEnabled());
		const auto callerCore = caller->getCore();
		if (!callerCore) return;
		if (!incoming) {
			callerCore->post([caller] { caller->remoteEnded(nullptr, Reason::NotFound, true); });
			return;
		}
		{
			// scoped_lock takes both mutexes without risk of deadlock, whichever order another
			// thread locks them in. Under both, the two calls are linked to each other in one
			// step.
			std::scoped_lock guard(incoming->mMutex, caller->mMutex);
			incoming->mLinked = caller;
			incoming->mRemoteParams = offered;
			caller->mLinked = incoming;
		}
		callerCore->post([caller] {
			// The caller's state may have moved on before this task runs. Only a call still in
			// progress goes to ringing, so an ended or answered one is not set back.
			if (caller->getState() == Call::State::OutgoingProgress)
				caller->setState(Call::State::OutgoingRinging, "Remote ringing");
		});
	});
}

// The server answers at once, so the call goes through ringing to answered within this method, and
// the conference becomes Created after that.
void Core::joinConferenceServer(const std::shared_ptr<Call> &call, const std::shared_ptr<const Address> &address) {
	const auto local = call->getCallLog()->getLocalAddress();
	auto me = std::make_shared<Participant>(local->clone());
	const auto account = detail::accountWithIdentity(getAccountList(), local);
	if (account && account->getContactAddress()) me->addDevice(account->getContactAddress());
	auto conference = std::make_shared<Conference>(weak_from_this(), me, nullptr, nullptr);
	{
		// Call and conference refer to each other before the state changes below, so whoever
		// reacts to those finds the conference on the call.
		std::scoped_lock guard(conference->mMutex, call->mMutex);
		conference->mAddress = address->clone();
		conference->mCall = call;
		call->mConference = conference;
	}
	call->setState(Call::State::OutgoingRinging, "Remote ringing");
	call->answeredByPeer();
	conference->setState(Conference::State::Created);
}

void Core::processCalls() {
	// Read once, so that all calls are measured against the same moment.
	const long long now = sim::detail::nowMs();
	for (const auto &call : mCalls)
		call->reportStatsIfDue(now);
}

void Core::registerCall(const std::shared_ptr<Call> &call) {
	mCalls.push_back(call);
	notify([call](const auto &listener, const auto &core) { listener->onCallCreated(core, call); });
	// A size of 1 right after the insertion means there was no call before; a second call makes it
	// 2 and does not announce a first one again.
	if (mCalls.size() == 1) notify([](const auto &listener, const auto &core) { listener->onFirstCallStarted(core); });
}

// Files the log of a call once: the call leaves mCalls here, so a repeated report of its end finds
// nothing and returns.
void Core::onCallEnded(const std::shared_ptr<Call> &call) {
	const auto it = std::find(mCalls.begin(), mCalls.end(), call);
	if (it == mCalls.end()) return;
	mCalls.erase(it);
	const auto log = call->getCallLog();
	// The history is loaded before it is changed. The new log goes to the front, which keeps the
	// latest ended call first.
	loadCallLogs();
	mCallLogs.push_front(log);
	// A missed call counts for the core and also for the account it was meant for, if one matches.
	// Two missed on one account and one on an unknown address make 3 for the core and 2 for the
	// account.
	if (log->getDir() == Call::Dir::Incoming && log->getStatus() == Call::Status::Missed) {
		++mMissedCallsCount;
		if (const auto account = detail::accountWithIdentity(mAccounts, log->getToAddress())) {
			std::lock_guard<std::mutex> guard(account->mMutex);
			++account->mMissedCalls;
		}
	}
	saveCallLogs();
	notify([log](const auto &listener, const auto &core) { listener->onCallLogUpdated(core, log); });
	if (mCalls.empty()) notify([](const auto &listener, const auto &core) { listener->onLastCallEnded(core); });
}

int Core::getCallsNb() const {
	return int(mCalls.size());
}

std::list<std::shared_ptr<Call>> Core::getCalls() const {
	return mCalls;
}

// The earliest registered call that is connected or streaming; calls in other states, ringing ones
// included, are passed over.
std::shared_ptr<Call> Core::getCurrentCall() const {
	for (const auto &call : mCalls) {
		const auto state = call->getState();
		if (state == Call::State::Connected || state == Call::State::StreamsRunning) return call;
	}
	return nullptr;
}

std::shared_ptr<Call> Core::getCallByRemoteAddress2(const std::shared_ptr<const Address> &remoteAddress) const {
	if (!remoteAddress) return nullptr;
	for (const auto &call : mCalls)
		if (call->getRemoteAddress()->weakEqual(remoteAddress)) return call;
	return nullptr;
}

void Core::terminateAllCalls() {
	// Iterates over a copy, because a call that ends is erased from mCalls by onCallEnded, which
	// would invalidate the loop's iterator.
	for (const auto &call : std::list<std::shared_ptr<Call>>(mCalls))
		call->terminate();
}

int Core::getMissedCallsCount() const {
	loadCallLogs();
	return mMissedCallsCount;
}

// Clears the core's total only; the counts kept on the accounts stay as they are.
void Core::resetMissedCallsCount() {
	loadCallLogs();
	mMissedCallsCount = 0;
	saveCallLogs();
}

std::list<std::shared_ptr<CallLog>> Core::getCallLogs() const {
	loadCallLogs();
	return mCallLogs;
}

} // namespace kestrova
