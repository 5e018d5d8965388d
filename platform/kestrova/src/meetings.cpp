// Scheduled meetings: the values, the scheduler and its simulated meeting server, the core's
// store and the invitations.
#include "addresses.h"
#include "icalendar.h"
#include "kestrova/account.h"
#include "kestrova/chat_message.h"
#include "kestrova/chat_room.h"
#include "kestrova/conference.h"
#include "kestrova/conference_params.h"
#include "kestrova/content.h"
#include "kestrova/core.h"
#include "kestrova/core_listener.h"
#include "kestrova/factory.h"
#include "kestrova/logging.h"
#include "kestrova/sim.h"
#include "locked.h"
#include "sim_chat.h"
#include "sim_conference.h"
#include "sim_state.h"

#include <QByteArray>
#include <QRandomGenerator>
#include <algorithm>

namespace kestrova {

// Values -----------------------------------------------------------------------------------------

ParticipantInfo::ParticipantInfo(std::shared_ptr<const Address> address) : mAddress(std::move(address)) {
}

// The address is cloned as well, so the copy and the original share no mutable state; a
// participant without an address stays without one. The role goes through its locked accessors,
// which makes this usable while another thread sets it.
std::shared_ptr<ParticipantInfo> ParticipantInfo::clone() const {
	auto copy = std::make_shared<ParticipantInfo>(mAddress ? mAddress->clone() : nullptr);
	copy->setRole(getRole());
	return copy;
}

std::shared_ptr<const Address> ParticipantInfo::getAddress() const {
	return mAddress;
}

KESTROVA_LOCKED_PROPERTY(ParticipantInfo, Participant::Role, getRole, setRole, mRole)

std::shared_ptr<ConferenceInfo> ConferenceInfo::clone() const {
	auto copy = std::make_shared<ConferenceInfo>();
	// Only the source is locked: the copy is not yet visible to another thread. The participants
	// are cloned while this lock is held, so a ParticipantInfo's own mutex is taken inside that of
	// its ConferenceInfo; taking them in the opposite order elsewhere could deadlock.
	std::lock_guard<std::mutex> guard(mMutex);
	copy->mFields = mFields;
	// The field copy brought over pointers to the source's participants. They are replaced by
	// clones, so that a role changed in one info does not show in the other; null entries are
	// dropped on the way. URI and organiser stay shared, as pointers to const addresses.
	copy->mFields.participants.clear();
	for (const auto &participant : mFields.participants)
		if (participant) copy->mFields.participants.push_back(participant->clone());
	return copy;
}

KESTROVA_LOCKED_PROPERTY(ConferenceInfo, std::string, getSubject, setSubject, mFields.subject)
KESTROVA_LOCKED_PROPERTY(ConferenceInfo, std::string, getDescription, setDescription, mFields.description)
KESTROVA_LOCKED_PROPERTY(ConferenceInfo, std::shared_ptr<const Address>, getUri, setUri, mFields.uri)
KESTROVA_LOCKED_PROPERTY(ConferenceInfo, ConferenceInfo::State, getState, setState, mFields.state)
KESTROVA_LOCKED_PROPERTY(ConferenceInfo, time_t, getDateTime, setDateTime, mFields.dateTime)
KESTROVA_LOCKED_PROPERTY(ConferenceInfo, unsigned int, getDuration, setDuration, mFields.duration)
KESTROVA_LOCKED_PROPERTY(ConferenceInfo, std::shared_ptr<const Address>, getOrganizer, setOrganizer, mFields.organizer)
KESTROVA_LOCKED_PROPERTY(ConferenceInfo, std::list<std::shared_ptr<ParticipantInfo>>, getParticipantInfos,
                         setParticipantInfos, mFields.participants)
KESTROVA_LOCKED_PROPERTY(ConferenceInfo, Conference::SecurityLevel, getSecurityLevel, setSecurityLevel,
                         mFields.securityLevel)

bool ConferenceInfo::getCapability(StreamType type) const {
	std::lock_guard<std::mutex> guard(mMutex);
	switch (type) {
	case StreamType::Audio:
		return mFields.audio;
	case StreamType::Video:
		return mFields.video;
	case StreamType::Text:
		return mFields.text;
	// A stream type without a flag of its own reads as disabled, matching setCapability(), which
	// ignores it.
	default:
		return false;
	}
}

void ConferenceInfo::setCapability(StreamType type, bool enabled) {
	std::lock_guard<std::mutex> guard(mMutex);
	if (type == StreamType::Audio)
		mFields.audio = enabled;
	else if (type == StreamType::Video)
		mFields.video = enabled;
	else if (type == StreamType::Text)
		mFields.text = enabled;
}

std::shared_ptr<ConferenceInfo> Factory::createConferenceInfo() const {
	return std::make_shared<ConferenceInfo>();
}

// The participant gets its own clone, so later edits of the caller's address do not reach it. A
// null address yields a null participant, which callers have to check for.
std::shared_ptr<ParticipantInfo> Factory::createParticipantInfo(const std::shared_ptr<const Address> &address) const {
	return address ? std::make_shared<ParticipantInfo>(address->clone()) : nullptr;
}

// The simulated meeting server ------------------------------------------------------------------------

namespace {
// State shared by the cores of the process, which is how an invitation received by one core can be
// checked against a meeting made through another. The mutex guards the other fields and is not
// recursive, so code holding it must not call a function that takes it again, such as mayChange().
struct MeetingServer {
	// Both pointers must be set before an entry is added, since the lookups dereference them
	// without a check.
	struct Owned {
		std::shared_ptr<const Address> uri;
		std::shared_ptr<const Address> owner; // the identity of the account that made it
	};
	std::mutex mutex;
	bool fails = false;
	// One entry per completed sendInvitations() call, kept until the server is reset.
	std::vector<sim::InvitationBatch> batches;
	std::vector<std::shared_ptr<Address>> failures;
	// Filled when submit() allocates an address. Cancelling a meeting leaves its entry, so
	// ownership is still enforced afterwards.
	std::vector<Owned> meetings;
};

// Built on first use, which C++ makes thread-safe; the fields still need the mutex.
MeetingServer &server() {
	static MeetingServer instance;
	return instance;
}

// A new meeting's address: random, so that nobody finds a meeting by counting.
std::shared_ptr<Address> newMeetingUri(const std::string &domain) {
	// Each 64-bit number is at most 16 hex digits and is padded to exactly 16, so the token has 32
	// digits whatever the draw: 255 becomes 00000000000000ff.
	const QByteArray token = QByteArray::number(QRandomGenerator::system()->generate64(), 16).rightJustified(16, '0') +
	                         QByteArray::number(QRandomGenerator::system()->generate64(), 16).rightJustified(16, '0');
	return Address::parse("sip:meeting-" + token.toStdString() + "@" + domain);
}

// Whether the server takes a change of the meeting at uri from identity: only from the account
// that made it. For a meeting it has no record of (made before it kept them), only from an
// account of the meeting's own domain that its core keeps as the organiser; recording that
// claim would let the first claimant shut the organiser out.
bool mayChange(const std::shared_ptr<Core> &core, const std::shared_ptr<const Address> &uri,
               const std::shared_ptr<const Address> &identity) {
	{
		std::lock_guard<std::mutex> guard(server().mutex);
		const auto &meetings = server().meetings;
		const auto it = std::find_if(meetings.begin(), meetings.end(),
		                             [&](const MeetingServer::Owned &owned) { return owned.uri->weakEqual(uri); });
		// A record settles the question alone, for or against; the core's stored copy is consulted
		// only when there is none. The lock covers just this lookup and is gone before the core is
		// called.
		if (it != meetings.end()) return it->owner->weakEqual(identity);
	}
	if (uri->getDomain() != identity->getDomain()) return false;
	const auto meetings = core->getConferenceInformationList();
	return std::any_of(meetings.begin(), meetings.end(), [&](const auto &stored) {
		const auto storedUri = stored->getUri();
		const auto organizer = stored->getOrganizer();
		return storedUri && storedUri->weakEqual(uri) && organizer && organizer->weakEqual(identity);
	});
}

// Infos are matched by URI, since clones of a meeting are different objects. Without a URI on both
// sides only the very same object matches, so two meetings not yet allocated are never confused;
// null matches only null.
bool sameMeeting(const std::shared_ptr<ConferenceInfo> &a, const std::shared_ptr<ConferenceInfo> &b) {
	if (a == b) return true;
	const auto uriA = a ? a->getUri() : nullptr;
	const auto uriB = b ? b->getUri() : nullptr;
	return uriA && uriB && uriA->weakEqual(uriB);
}

// Tells whether a meeting belongs in an account's list: the identity organises it or is among its
// participants. Null participants and participants without an address are passed over.
bool concerns(const std::shared_ptr<ConferenceInfo> &info, const std::shared_ptr<const Address> &identity) {
	if (!identity) return false;
	if (const auto organizer = info->getOrganizer(); organizer && organizer->weakEqual(identity)) return true;
	const auto participants = info->getParticipantInfos();
	return std::any_of(participants.begin(), participants.end(), [&](const auto &participant) {
		return participant && participant->getAddress() && participant->getAddress()->weakEqual(identity);
	});
}

// An invitation, a change or a cancellation that reached core from sender, as the network names
// it: a meeting is its organiser's, so it is kept only when sender is the organiser the
// invitation names and, for a meeting the core has already, the one it has.
void receiveInvitation(const std::shared_ptr<Core> &core, const std::shared_ptr<ConferenceInfo> &meeting,
                       const std::shared_ptr<const Address> &sender) {
	const auto uri = meeting->getUri();
	const auto owns = [&sender](const std::shared_ptr<ConferenceInfo> &info) {
		const auto organizer = info->getOrganizer();
		return sender && organizer && organizer->weakEqual(sender);
	};
	// This first test also guarantees that uri and sender are non-null for the checks that follow.
	// Each later check can only turn kept to false, so the invitation has to pass all of them.
	bool kept = uri && owns(meeting);
	// A meeting the server made is the account's that made it, whoever claims it first.
	if (kept) {
		std::lock_guard<std::mutex> guard(server().mutex);
		const auto &made = server().meetings;
		const auto it = std::find_if(made.begin(), made.end(),
		                             [&](const MeetingServer::Owned &owned) { return owned.uri->weakEqual(uri); });
		if (it != made.end()) kept = it->owner->weakEqual(sender);
	}
	// Stored meetings with another URI leave the result alone. For the same meeting the organiser
	// already on record must be the sender, so naming oneself organiser in the new text is not
	// enough to take it over.
	for (const auto &stored : core->getConferenceInformationList())
		if (kept && sameMeeting(stored, meeting)) kept = owns(stored);
	if (!kept) {
		LoggingService::get()->write("kestrova", LogLevel::Warning,
		                             "Meeting invitation from " +
		                                 (sender ? sender->asStringUriOnly() : std::string("nobody")) +
		                                 " dropped: only a meeting's organiser invites to it or changes it");
		return;
	}
	// The store keeps a clone, so listeners receive an object whose later edits do not alter the
	// stored meeting. Storing comes first, so that a listener looking the meeting up finds the new
	// version.
	core->storeConferenceInformation(meeting);
	core->notify(
	    [meeting](const auto &listener, const auto &current) { listener->onConferenceInfoReceived(current, meeting); });
}
} // namespace

namespace sim {
// Takes effect for submissions whose posted work has yet to read the flag, including ones already
// submitted.
void setMeetingServerFails(bool fails) {
	std::lock_guard<std::mutex> guard(server().mutex);
	server().fails = fails;
}

std::vector<InvitationBatch> invitationBatches() {
	std::lock_guard<std::mutex> guard(server().mutex);
	return server().batches;
}

// Replaces the previous list rather than adding to it, and an empty list ends the scripted
// failures. Text that does not parse as an address is skipped.
void setInvitationFailures(const std::vector<std::string> &addresses) {
	std::lock_guard<std::mutex> guard(server().mutex);
	server().failures.clear();
	for (const auto &text : addresses)
		if (auto address = Address::parse(text)) server().failures.push_back(address);
}

// Puts each field back to its initial value, so one scenario cannot influence the next; a field
// added to MeetingServer needs a line here too.
void detail::resetMeetingServer() {
	std::lock_guard<std::mutex> guard(server().mutex);
	server().fails = false;
	server().batches.clear();
	server().failures.clear();
	server().meetings.clear();
}
} // namespace sim

// Scheduler --------------------------------------------------------------------------------------

ConferenceScheduler::ConferenceScheduler(std::weak_ptr<Core> core, std::shared_ptr<Account> account)
    : mCore(std::move(core)), mAccount(std::move(account)) {
}

std::shared_ptr<Account> ConferenceScheduler::getAccount() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mAccount;
}

void ConferenceScheduler::setAccount(const std::shared_ptr<Account> &account) {
	std::lock_guard<std::mutex> guard(mMutex);
	mAccount = account;
}

std::shared_ptr<ConferenceInfo> ConferenceScheduler::getInfo() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mInfo;
}

ConferenceScheduler::State ConferenceScheduler::getState() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mState;
}

// Stores the state, then posts the listener calls to the core. When the core is gone the state
// still changes, but no listener hears of it.
void ConferenceScheduler::setState(State state) {
	{
		std::lock_guard<std::mutex> guard(mMutex);
		mState = state;
	}
	if (const auto core = mCore.lock()) {
		// The lock has ended by now, so a listener may call getState() without deadlock. The state
		// is captured by value: each listener call reports its own transition, even if mState has
		// since moved on. Capturing self keeps the scheduler alive until then and requires it to
		// be owned by a shared_ptr, as createConferenceScheduler() ensures.
		core->post([self = shared_from_this(), state] {
			for (const auto &listener : self->getListeners())
				listener->onStateChanged(self, state);
		});
	}
}

// The URI decides between creating and changing: an info without one asks the server for an
// address, one that has it updates the meeting there. Null is ignored without a state change.
void ConferenceScheduler::setInfo(const std::shared_ptr<ConferenceInfo> &info) {
	if (!info) return;
	submit(info, info->getUri() ? State::Updating : State::AllocationPending, false);
}

void ConferenceScheduler::cancelConference(const std::shared_ptr<ConferenceInfo> &info) {
	if (!info) return;
	submit(info, State::Updating, true);
}

// Common path of creation, change and cancellation. It sets the progress state, then posts the
// server's work, which ends in Ready or Error. With the core gone it returns before touching the
// state.
void ConferenceScheduler::submit(const std::shared_ptr<ConferenceInfo> &info, State progress, bool cancel) {
	const auto core = mCore.lock();
	if (!core) return;
	// The server works on what was submitted now; later edits of info are not part of it.
	auto submitted = info->clone();
	// Set before the work is posted; the other way round, progress could overwrite a Ready or
	// Error that the work had already reached.
	setState(progress);
	core->postWithCore([self = shared_from_this(), submitted, cancel](const std::shared_ptr<Core> &core) {
		bool fails = false;
		{
			std::lock_guard<std::mutex> guard(server().mutex);
			fails = server().fails;
		}
		// The account is read when the work runs, so a setAccount() made after the submission but
		// before this point counts. Without an identity there is nobody to own the meeting, hence
		// Error.
		const auto identity = detail::identityOf(self->getAccount());
		if (fails || !identity) {
			self->setState(State::Error);
			return;
		}
		if (const auto uri = submitted->getUri()) {
			if (!mayChange(core, uri, identity)) {
				LoggingService::get()->write("kestrova", LogLevel::Warning,
				                             "Meeting server: change of " + uri->asStringUriOnly() + " by " +
				                                 identity->asStringUriOnly() +
				                                 " refused: only the account that made it changes it");
				self->setState(State::Error);
				return;
			}
			submitted->setState(cancel ? ConferenceInfo::State::Cancelled : ConferenceInfo::State::Updated);
		} else if (cancel) {
			// A meeting that never got a URI has no owner on the server to check against, so it is
			// only marked as cancelled.
			submitted->setState(ConferenceInfo::State::Cancelled);
		} else {
			const auto uri = newMeetingUri(identity->getDomain());
			{
				std::lock_guard<std::mutex> guard(server().mutex);
				// The record holds clones, independent of the addresses in the submitted info. It
				// is what mayChange() and receiveInvitation() later judge ownership by.
				server().meetings.push_back({uri->clone(), identity->clone()});
			}
			sim::addConferenceServer(uri->asStringUriOnly());
			submitted->setUri(uri);
			submitted->setState(ConferenceInfo::State::New);
			// The meeting is its maker's: one that names no organiser has that account.
			if (!submitted->getOrganizer()) submitted->setOrganizer(identity->clone());
		}
		{
			// mInfo and the core's store are both updated before Ready is announced, so a listener
			// reacting to Ready can call getInfo() or sendInvitations() and get the finished
			// meeting with its URI. On Error neither is touched, and getInfo() keeps the previous
			// result.
			std::lock_guard<std::mutex> guard(self->mMutex);
			self->mInfo = submitted;
		}
		core->storeConferenceInformation(submitted);
		self->setState(State::Ready);
	});
}

// Sends the meeting of the last successful submission to each participant in a chat room of their
// own, records the attempt as a batch and reports the failed addresses to the listeners. Does
// nothing, and calls no listener, when there is no core, no meeting yet or no params.
void ConferenceScheduler::sendInvitations(const std::shared_ptr<ConferenceParams> &params) {
	const auto core = mCore.lock();
	const auto info = getInfo();
	if (!core || !info || !params) return;
	const auto chatParams = params->getChatParams();
	sim::InvitationBatch batch;
	batch.subject = params->getSubject();
	batch.group = params->isGroupEnabled();
	batch.backend = chatParams ? int(chatParams->getBackend()) : 0;
	batch.securityLevel = int(params->getSecurityLevel());
	batch.ephemeral = chatParams && chatParams->ephemeralEnabled();
	std::vector<std::shared_ptr<Address>> scriptedFailures;
	{
		// Copied under the lock so that the mutex is free while rooms are created and messages
		// sent below.
		std::lock_guard<std::mutex> guard(server().mutex);
		scriptedFailures = server().failures;
	}
	std::list<std::shared_ptr<Address>> failed;
	for (const auto &participant : info->getParticipantInfos()) {
		const auto address = participant ? participant->getAddress() : nullptr;
		if (!address) continue;
		// Recorded before the attempt, so the batch lists failed recipients too: with two
		// participants and one scripted failure it has two recipients, while the listeners get one
		// failed address.
		batch.recipients.push_back(address->asStringUriOnly());
		const bool scripted = std::any_of(scriptedFailures.begin(), scriptedFailures.end(),
		                                  [&](const auto &failure) { return failure->weakEqual(address); });
		// A scripted failure and a room the core could not create end the same way, as a null
		// room; the loop then goes on with the next participant.
		const auto room = scripted ? nullptr : core->createChatRoom(params, {address->clone()});
		if (!room) {
			failed.push_back(address->clone());
			continue;
		}
		auto message = room->createEmptyMessage();
		message->addFileContent(Content::createIcalendar(info->clone()));
		message->send();
		// The invitee's core keeps its own copy of the meeting, read from the invitation's text.
		if (const auto target = sim::detail::coreAt(address)) {
			// The text is written here, on the sending side, so the invitee reads the meeting as
			// it was when sent. Passing text instead of info also keeps the two cores from sharing
			// one object. An address with no core behind it just gets the chat message.
			target->postWithCore([text = detail::writeIcalendar({info}),
			                      sender = message->getFromAddress()](const std::shared_ptr<Core> &target) {
				const auto read = detail::readIcalendar(text);
				// Text that yields no meeting is ignored. Only the first is read, as exactly one
				// was written.
				if (!read.empty()) receiveInvitation(target, read.front(), sender);
			});
		}
	}
	{
		std::lock_guard<std::mutex> guard(server().mutex);
		server().batches.push_back(batch);
	}
	// Reported even when nobody failed; an empty list then means that no recipient was refused.
	core->post([self = shared_from_this(), failed] {
		for (const auto &listener : self->getListeners())
			listener->onInvitationsSent(self, failed);
	});
}

// The core's store ---------------------------------------------------------------------------------

std::shared_ptr<ConferenceScheduler> Core::createConferenceScheduler(const std::shared_ptr<Account> &account) {
	return std::make_shared<ConferenceScheduler>(weak_from_this(), account);
}

// The list is a copy but its entries are the stored objects, so an edit through one of them
// changes the store without a storeChanged().
std::list<std::shared_ptr<ConferenceInfo>> Core::getConferenceInformationList() const {
	return mMeetings;
}

// Adds a meeting or replaces the stored one with the same URI. The clone detaches the store from
// the caller's object.
void Core::storeConferenceInformation(const std::shared_ptr<ConferenceInfo> &info) {
	if (!info) return;
	auto copy = info->clone();
	const auto it =
	    std::find_if(mMeetings.begin(), mMeetings.end(), [&](const auto &stored) { return sameMeeting(stored, copy); });
	// Replacing in place keeps the meeting's position in the list. Pointers handed out earlier go
	// on showing the old version, so callers must fetch the meeting again.
	if (it == mMeetings.end())
		mMeetings.push_back(copy);
	else
		*it = copy;
	storeChanged(StoreKind::Meetings);
}

// The info need not be the stored object: another one with the same URI removes it as well. The
// change is signalled even if nothing matched.
void Core::deleteConferenceInformation(const std::shared_ptr<ConferenceInfo> &info) {
	mMeetings.remove_if([&](const auto &stored) { return sameMeeting(stored, info); });
	storeChanged(StoreKind::Meetings);
}

// The core's own store has precedence; the simulation is asked only for a meeting that is not in
// it.
std::shared_ptr<ConferenceInfo>
Core::findConferenceInformationFromUri(const std::shared_ptr<const Address> &uri) const {
	if (!uri) return nullptr;
	for (const auto &stored : mMeetings)
		if (const auto storedUri = stored->getUri(); storedUri && storedUri->weakEqual(uri)) return stored;
	return sim::detail::meetingAt(uri);
}

// Filters the core's store instead of keeping a list per account, so a meeting that concerns two
// accounts appears for both. An account without a core or an identity gets an empty list.
std::list<std::shared_ptr<ConferenceInfo>> Account::getConferenceInformationList() const {
	const auto core = getCore();
	if (!core) return {};
	std::list<std::shared_ptr<ConferenceInfo>> result;
	const auto identity = detail::identityOf(std::const_pointer_cast<Account>(shared_from_this()));
	for (const auto &info : core->getConferenceInformationList())
		if (concerns(info, identity)) result.push_back(info);
	return result;
}

} // namespace kestrova
