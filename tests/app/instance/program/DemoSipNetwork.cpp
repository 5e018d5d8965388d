/*
 * Plays the other parties of the demo by reacting to account, call and chat events with timed
 * actions through the simulator. install reads the environment and, when the core starts, posts
 * attach, which hangs one network on the CoreModel and connects its signals. The first successful
 * registration stores the core and the user's address, on which the greeting, the incoming call
 * and the text commands all depend. Delayed steps run on timers bound to the network, so deleting
 * it cancels them, and those that need the core lock a weak pointer again when they fire.
 */
#include "DemoSipNetwork.h"

#include "app/App.h"
#include "model/core/CoreModel.h"
#include "tool/thread/ThreadHandoff.h"

#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <kestrova/sim.h>

namespace {
// attach and command find the network by this name among the driver's direct children, so both
// must use the same one.
const QString ObjectName = QStringLiteral("demoSipNetwork");

const char *const ChatAnswers[] = {
    "Hi! Yes, I'm at my desk.",
    "Sure, call me whenever you like.",
    "Thanks, talk soon!",
    "I'll send the details over in a minute.",
};

// Whoever sent the message to the room: the local user's identity.
std::string localIdentity(const std::shared_ptr<kestrova::ChatRoom> &room) {
	const auto address = room ? room->getLocalAddress() : nullptr;
	return address ? address->asStringUriOnly() : std::string();
}
} // namespace

// Messages the user sends to Maya's room.
class DemoSipNetwork::RoomListener : public kestrova::ChatRoomListener {
public:
	RoomListener(DemoSipNetwork *network, std::weak_ptr<kestrova::Core> core)
	    : mNetwork(network), mCore(std::move(core)) {
	}
	void onChatMessageSent(const RoomPtr &room, const EventPtr &) override {
		if (mNetwork) mNetwork->answerChat(mCore, localIdentity(room));
	}

private:
	// Becomes null when the network is deleted, so a listener called after that does nothing.
	QPointer<DemoSipNetwork> mNetwork;
	std::weak_ptr<kestrova::Core> mCore;
};

// Does nothing unless the delay is a whole number of seconds from 0 up and a domain is given. "5"
// gives callInMs 5000; an unset variable fails toInt and leaves the demo off. Only the first word
// of the registrar variable is the domain.
void DemoSipNetwork::install(App &app) {
	const QString callIn = qEnvironmentVariable("ORVELLE_TEST_DEMO_SIP");
	const QString domain = qEnvironmentVariable("ORVELLE_TEST_REGISTRAR").section(' ', 0, 0);
	bool ok = false;
	const int seconds = callIn.toInt(&ok);
	if (!ok || seconds < 0 || domain.isEmpty()) return;
	Timing timing;
	timing.callInMs = seconds * 1000;
	QObject::connect(&app, &App::coreStartedChanged, &app, [domain = domain.toStdString(), timing](bool started) {
		const auto driver = CoreModel::getInstance();
		if (!started || !driver) return;
		// Signals of the driver are connected and the network is created in the driver's own
		// thread, hence the post rather than a direct call.
		ThreadHandoff::post(driver.get(), [driver, domain, timing] { attach(*driver, domain, timing); });
	});
}

void DemoSipNetwork::attach(CoreModel &driver, const std::string &domain, const Timing &timing) {
	// The core may report its start more than once for the same driver; a second network would
	// answer every event twice.
	if (driver.findChild<QObject *>(ObjectName, Qt::FindDirectChildrenOnly)) return;
	auto *network = new DemoSipNetwork(domain, timing);
	network->setObjectName(ObjectName);
	network->setParent(&driver);
	// Naming the network as context ends both connections when it is deleted, so the raw pointer
	// in the lambdas is never used after that.
	connect(&driver, &CoreModel::accountRegistrationStateChanged, network,
	        [network](const CoreModel::CorePtr &core, const std::shared_ptr<kestrova::Account> &account,
	                  kestrova::RegistrationState state,
	                  const std::string &) { network->registrationChanged(core, account, state); });
	connect(&driver, &CoreModel::callStateChanged, network,
	        [network](const CoreModel::CorePtr &, const std::shared_ptr<kestrova::Call> &call,
	                  kestrova::Call::State state, const std::string &) { network->callChanged(call, state); });
}

void DemoSipNetwork::command(const QString &what) {
	const auto driver = CoreModel::getInstance();
	if (!driver) return;
	// The lookup waits until the driver's thread runs it, since the network belongs there. A
	// command that comes before attach finds no child and is dropped.
	ThreadHandoff::post(driver.get(), [driver, what] {
		if (auto *network =
		        static_cast<DemoSipNetwork *>(driver->findChild<QObject *>(ObjectName, Qt::FindDirectChildrenOnly)))
			network->run(what);
	});
}

// For "message maya Hello there", user is "maya" and the text is everything after the second
// space, "Hello there". Before the first registration mCore is empty, so someone stays null and
// callIn finds no core: those commands then have no effect.
void DemoSipNetwork::run(const QString &what) {
	const std::string user = what.section(' ', 1, 1).toStdString();
	const auto core = mCore.lock();
	const auto someone = core && !user.empty() ? kestrova::sim::peer("sip:" + user + "@" + mDomain) : nullptr;
	if (what == "call-in") {
		callIn(mCore, mIdentity);
	} else if (what.startsWith("message ") && someone) {
		someone->sendMessage(core, mIdentity, what.section(' ', 2).toStdString());
	} else if (what.startsWith("read ") && someone) {
		someone->read(core, mIdentity);
	} else if (what == "hang-up") {
		// Walks back from the newest call, discarding those that are gone or over, and stops at
		// the first live one. With an ended call on top of a running one, the running one is hung
		// up.
		while (!mCalls.empty()) {
			const auto call = mCalls.back().lock();
			mCalls.pop_back();
			if (!call || call->getState() == kestrova::Call::State::End ||
			    call->getState() == kestrova::Call::State::Released)
				continue;
			const auto remote = call->getRemoteAddress();
			if (const auto peer = remote ? kestrova::sim::peer(remote->asStringUriOnly()) : nullptr) peer->hangUp(call);
			return;
		}
	}
}

DemoSipNetwork::DemoSipNetwork(const std::string &domain, const Timing &timing) : mDomain(domain), mTiming(timing) {
}

std::string DemoSipNetwork::caller() const {
	return "\"Omar Haddad\" <sip:omar@" + mDomain + ">";
}

std::string DemoSipNetwork::chatter() const {
	return "\"Maya Chen\" <sip:maya@" + mDomain + ">";
}

void DemoSipNetwork::registrationChanged(const std::shared_ptr<kestrova::Core> &core,
                                         const std::shared_ptr<kestrova::Account> &account,
                                         kestrova::RegistrationState state) {
	// Accounts register again from time to time; mStarted lets only the first success with an
	// identity start the greeting and the call in.
	if (state != kestrova::RegistrationState::Ok || mStarted || !account) return;
	const auto identity = account->getParams()->getIdentityAddress();
	if (!identity) return;
	mStarted = true;
	const std::string to = identity->asStringUriOnly();
	const std::weak_ptr<kestrova::Core> weak = core;
	mCore = weak;
	mIdentity = to;
	QTimer::singleShot(mTiming.greetingMs, this, [this, weak, to] { greet(weak, to); });
	QTimer::singleShot(mTiming.callInMs, this, [this, weak, to] { callIn(weak, to); });
}

void DemoSipNetwork::callChanged(const std::shared_ptr<kestrova::Call> &call, kestrova::Call::State state) {
	if (const auto remote = call ? call->getRemoteAddress() : nullptr; remote && remote->getDomain() == mDomain) {
		// A call passes here once for each state it enters but may be listed once only. The list
		// holds weak pointers, so it keeps no finished call alive.
		const bool known =
		    std::any_of(mCalls.begin(), mCalls.end(),
		                [&call](const std::weak_ptr<kestrova::Call> &known) { return known.lock() == call; });
		if (!known) mCalls.push_back(call);
	}
	if (!call || call->getDir() != kestrova::Call::Dir::Outgoing || state != kestrova::Call::State::OutgoingRinging)
		return;
	// Only the demo's people: anyone else rings on, as nobody is there.
	const auto remote = call->getRemoteAddress();
	// The set keeps a repeated ringing report from starting a second answer timer for the same
	// call.
	if (!remote || remote->getDomain() != mDomain || mAnswering.contains(call.get())) return;
	mAnswering.insert(call.get());
	// Capturing the shared pointer keeps the call alive until the timer fires, so the address in
	// mAnswering cannot come to mean another call meanwhile.
	QTimer::singleShot(mTiming.twoRingsMs, this, [this, call, remote] {
		mAnswering.remove(call.get());
		if (const auto peer = kestrova::sim::peer(remote->asStringUriOnly())) peer->answer(call);
	});
}

void DemoSipNetwork::greet(const std::weak_ptr<kestrova::Core> &weak, const std::string &to) {
	const auto core = weak.lock();
	const auto peer = kestrova::sim::peer(chatter());
	if (!core || !peer) return;
	// Only what the program offers: the main window has no place to read or answer a SIP message
	// (a click on this one's alert opens Team chat), but a call to her is answered, and so is a
	// message to her in Team chat.
	const auto message = peer->sendMessage(
	    core, to, "Hi, it's Maya! Type maya in New call and pick my address to call me, or write to me in Team chat.");
	// The room is known only from the message just sent, so answers to the user start with the
	// greeting: without a room, no listener is attached.
	const auto room = message ? message->getChatRoom() : nullptr;
	if (!room) return;
	mRoomListener = std::make_shared<RoomListener>(this, weak);
	room->addListener(mRoomListener);
}

// With the default timing, Maya starts typing 1000 ms after the user's message and answers at 4000
// ms. Each message starts its own pair of timers, so two quick messages get two answers.
void DemoSipNetwork::answerChat(const std::weak_ptr<kestrova::Core> &weak, const std::string &to) {
	if (to.empty()) return;
	QTimer::singleShot(mTiming.typingMs, this, [this, weak, to] {
		const auto core = weak.lock();
		if (const auto peer = core ? kestrova::sim::peer(chatter()) : nullptr) peer->compose(core, to, true);
	});
	QTimer::singleShot(mTiming.typingMs + mTiming.answerMs, this, [this, weak, to] {
		const auto core = weak.lock();
		const auto peer = core ? kestrova::sim::peer(chatter()) : nullptr;
		if (!peer) return;
		peer->compose(core, to, false);
		// The remainder goes round the four answers: the fifth message gets the first answer
		// again.
		peer->sendMessage(core, to, ChatAnswers[mAnswers++ % std::size(ChatAnswers)]);
	});
}

void DemoSipNetwork::callIn(const std::weak_ptr<kestrova::Core> &weak, const std::string &to) {
	const auto core = weak.lock();
	const auto peer = kestrova::sim::peer(caller());
	const auto call = core && peer ? peer->call(core, to) : nullptr;
	if (!call) return;
	// Unanswered, it becomes a missed call.
	QTimer::singleShot(mTiming.callerGivesUpMs, this, [peer, call] {
		// Checked when the time is up, so a call that was answered or has already ended is left
		// alone.
		if (kestrova::Call::isIncomingRinging(call->getState())) peer->hangUp(call);
	});
}
