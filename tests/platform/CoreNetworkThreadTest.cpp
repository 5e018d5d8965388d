// What the simulated network does reaches a core in the core's own thread, as a network's events
// do, whichever thread the test drives a peer from: an act is taken at the core's next turn, and
// what hands something back (a call, a message, a room, an event) was taken in a turn of the core.
#include "PlatformTestHelpers.h"
#include "TestRegistry.h"

#include <QTemporaryDir>
#include <QtTest>
#include <chrono>
#include <condition_variable>
#include <kestrova/kestrova.h>
#include <kestrova/sim.h>
#include <mutex>
#include <thread>

namespace {
using namespace kestrova;
using platform_test::startCoreWithAccount;

const char *const Ann = "sip:ann@example.org";
const char *const Bob = "sip:bob@remote.org";
const char *const Carol = "sip:carol@remote.org";

// The thread a core lives in: it iterates the core a turn at a time and runs the work it is given
// between two turns; paused, it stands between two turns until resumed.
class CoreThread {
public:
	CoreThread(std::shared_ptr<Core> core, std::chrono::milliseconds interval)
	    : mCore(std::move(core)), mInterval(interval), mThread([this] { loop(); }) {
		waitForTurns(1);
	}
	~CoreThread() {
		{
			std::lock_guard<std::mutex> lock(mMutex);
			mStopping = true;
		}
		mChanged.notify_all();
		mThread.join();
	}
	std::thread::id id() const {
		return mThread.get_id();
	}
	// Runs work in the core's thread between two turns, and waits for it.
	void run(const std::function<void()> &work) {
		std::unique_lock<std::mutex> lock(mMutex);
		bool done = false;
		mWork.push_back([&] {
			work();
			std::lock_guard<std::mutex> guard(mMutex);
			done = true;
		});
		mChanged.notify_all();
		mChanged.wait(lock, [&] { return done; });
	}
	template <typename Result> Result read(const std::function<Result()> &work) {
		Result result{};
		run([&] { result = work(); });
		return result;
	}
	// Returns once the thread stands between two turns.
	void pause() {
		std::unique_lock<std::mutex> lock(mMutex);
		mPaused = true;
		mChanged.notify_all();
		mChanged.wait(lock, [&] { return mParked; });
	}
	void resume() {
		{
			std::lock_guard<std::mutex> lock(mMutex);
			mPaused = false;
		}
		mChanged.notify_all();
	}
	void waitForTurns(size_t count) {
		std::unique_lock<std::mutex> lock(mMutex);
		const size_t target = mTurns + count;
		mChanged.wait(lock, [&] { return mTurns >= target; });
	}

private:
	void loop() {
		std::unique_lock<std::mutex> lock(mMutex);
		while (!mStopping) {
			if (mPaused) {
				mParked = true;
				mChanged.notify_all();
				mChanged.wait(lock, [&] { return !mPaused || mStopping; });
				mParked = false;
				continue;
			}
			std::vector<std::function<void()>> work;
			work.swap(mWork);
			lock.unlock();
			for (const auto &each : work)
				each();
			mCore->iterate();
			lock.lock();
			++mTurns;
			mChanged.notify_all();
			mChanged.wait_for(lock, mInterval, [&] { return mStopping || mPaused || !mWork.empty(); });
		}
	}

	const std::shared_ptr<Core> mCore;
	const std::chrono::milliseconds mInterval;
	std::mutex mMutex;
	std::condition_variable mChanged;
	std::vector<std::function<void()>> mWork;
	size_t mTurns = 0;
	bool mPaused = false;
	bool mParked = false;
	bool mStopping = false;
	std::thread mThread;
};

// The threads the core's listeners were told in.
class ThreadRecorder : public CoreListener, public AccountListener {
public:
	void onCallStateChanged(const CorePtr &, const std::shared_ptr<Call> &, Call::State, const std::string &) override {
		record();
	}
	void onMessageReceived(const CorePtr &, const std::shared_ptr<ChatRoom> &,
	                       const std::shared_ptr<ChatMessage> &) override {
		record();
	}
	void onMessagesReceived(const CorePtr &, const std::shared_ptr<ChatRoom> &,
	                        const std::list<std::shared_ptr<ChatMessage>> &) override {
		record();
	}
	void onNewMessageReaction(const CorePtr &, const std::shared_ptr<ChatRoom> &, const std::shared_ptr<ChatMessage> &,
	                          const std::shared_ptr<const ChatMessageReaction> &) override {
		record();
	}
	void onIsComposingReceived(const CorePtr &, const std::shared_ptr<ChatRoom> &) override {
		record();
	}
	void onNotifyPresenceReceived(const CorePtr &, const std::shared_ptr<Friend> &) override {
		record();
	}
	void onMessageWaitingIndicationChanged(const std::shared_ptr<Account> &,
	                                       const std::shared_ptr<const MessageWaitingIndication> &) override {
		record();
	}
	std::vector<std::thread::id> threads() {
		std::lock_guard<std::mutex> lock(mMutex);
		return mThreads;
	}

private:
	void record() {
		std::lock_guard<std::mutex> lock(mMutex);
		mThreads.push_back(std::this_thread::get_id());
	}
	std::mutex mMutex;
	std::vector<std::thread::id> mThreads;
};

// What an act works on, made in the core's thread.
struct Scene {
	std::shared_ptr<Call> call;
	std::shared_ptr<ChatMessage> message;
	std::shared_ptr<Friend> contact;
	std::shared_ptr<const PresenceModel> presence;
};

bool isIn(Call::State state, std::initializer_list<Call::State> states) {
	return std::find(states.begin(), states.end(), state) != states.end();
}
} // namespace

class CoreNetworkThreadTest : public QObject {
	Q_OBJECT
	QTemporaryDir mDir;
	int mCores = 0;
	std::shared_ptr<Core> mCore;
	std::shared_ptr<ThreadRecorder> mRecorder;

	void startCore() {
		mRecorder = std::make_shared<ThreadRecorder>();
		mCore = startCoreWithAccount(mDir.filePath(QString::number(++mCores)), Ann, {}, mRecorder);
		mCore->getDefaultAccount()->addListener(mRecorder);
	}

	// Made in the core's thread, with the turns it takes to settle.
	Scene makeScene(CoreThread &thread, const QString &act) {
		const auto bob = sim::peer(Bob);
		Scene scene;
		thread.run([&] {
			if (act == "answer" || act == "decline") {
				scene.call = mCore->inviteAddressWithParams(Address::parse(Bob), mCore->createCallParams(nullptr));
			} else if (act == "hang up" || act == "hold" || act == "resume") {
				scene.call = bob->call(mCore, Ann);
				if (act != "hang up") scene.call->accept();
			} else if (act == "react" || act == "remove reaction" || act == "read") {
				scene.message = bob->sendMessage(mCore, Ann, "hello");
				if (act == "remove reaction") bob->react(mCore, scene.message, "👍");
				if (act == "read") {
					scene.message = scene.message->getChatRoom()->createMessageFromUtf8("seen?");
					scene.message->send();
				}
			} else if (act == "publish presence") {
				auto list = mCore->createFriendList();
				scene.contact = std::make_shared<Friend>();
				scene.contact->setAddress(Address::parse(Bob));
				list->addFriend(scene.contact);
				mCore->addFriendList(list);
				auto presence = mCore->createPresenceModel();
				presence->setActivity(PresenceActivity::Busy, "busy");
				scene.presence = presence;
			}
		});
		thread.waitForTurns(3);
		if (act == "resume") {
			thread.run([&] { bob->hold(scene.call); });
			thread.waitForTurns(2);
		}
		return scene;
	}

	// Whether the act has reached the core.
	bool reached(const QString &act, const Scene &scene) {
		if (act == "answer") return isIn(scene.call->getState(), {Call::State::Connected, Call::State::StreamsRunning});
		if (act == "decline" || act == "hang up") return Call::isEnded(scene.call->getState());
		if (act == "hold") return scene.call->getState() == Call::State::PausedByRemote;
		if (act == "resume") return scene.call->getState() == Call::State::StreamsRunning;
		if (act == "react") return scene.message->getReactions().size() == 1;
		if (act == "remove reaction") return scene.message->getReactions().empty();
		if (act == "read") return scene.message->getState() == ChatMessage::State::Displayed;
		if (act == "compose") return mCore->getChatRooms().size() == 1;
		if (act == "publish presence") return scene.contact->getPresenceModel() == scene.presence;
		return false;
	}

	void actNow(const QString &act, const Scene &scene) {
		const auto bob = sim::peer(Bob);
		if (act == "answer") bob->answer(scene.call);
		if (act == "decline") bob->decline(scene.call);
		if (act == "hang up") bob->hangUp(scene.call);
		if (act == "hold") bob->hold(scene.call);
		if (act == "resume") bob->resume(scene.call);
		if (act == "react") bob->react(mCore, scene.message, "👍");
		if (act == "remove reaction") bob->removeReaction(mCore, scene.message);
		if (act == "read") bob->read(mCore, Ann);
		if (act == "compose") sim::peer(Carol)->compose(mCore, Ann, true);
		if (act == "publish presence") bob->publishPresence(mCore, scene.presence);
	}

	void toldInItsThread(const CoreThread &thread) {
		const auto threads = mRecorder->threads();
		QVERIFY(!threads.empty());
		for (const auto &id : threads)
			QVERIFY(id == thread.id());
	}

private slots:
	void init() {
		sim::reset();
		sim::setSynchronousStorage(false);
	}
	void cleanup() {
		mCore.reset();
		mRecorder.reset();
	}

	// Regression: a peer driven from the test's thread changed the core there, while the core's
	// own thread iterated it (the thread sanitizer saw the call history's store written from one
	// thread and read from the other).
	void anActIsTakenAtTheCoresNextTurn_data() {
		QTest::addColumn<QString>("act");
		for (const char *act : {"answer", "decline", "hang up", "hold", "resume", "react", "remove reaction", "read",
		                        "compose", "publish presence"})
			QTest::newRow(act) << QString(act);
	}
	void anActIsTakenAtTheCoresNextTurn() {
		QFETCH(QString, act);
		startCore();
		sim::peer(Bob)->setAnswer(sim::Peer::Answer::Ring);
		CoreThread thread(mCore, std::chrono::milliseconds(2));
		const Scene scene = makeScene(thread, act);
		QVERIFY(!thread.read<bool>([&] { return reached(act, scene); }));

		// The core's thread between two turns: the act waits for the next.
		thread.pause();
		actNow(act, scene);
		QVERIFY2(!reached(act, scene), "the act changed the core outside its thread");
		thread.resume();
		thread.waitForTurns(1);
		QVERIFY(thread.read<bool>([&] { return reached(act, scene); }));
		toldInItsThread(thread);
	}

	// What an act hands back the core took in one of its turns, in its thread, and holds.
	void whatAnActHandsBackWasTakenInATurn_data() {
		QTest::addColumn<QString>("act");
		for (const char *act : {"call", "message", "messages", "history", "room event", "message waiting"})
			QTest::newRow(act) << QString(act);
	}
	void whatAnActHandsBackWasTakenInATurn() {
		QFETCH(QString, act);
		startCore();
		// Turns far apart: an act that did not wait for one returns between two.
		CoreThread thread(mCore, std::chrono::milliseconds(200));
		std::shared_ptr<ChatRoom> room;
		if (act == "room event")
			room = thread.read<std::shared_ptr<ChatRoom>>(
			    [&] { return sim::peer(Bob)->sendMessage(mCore, Ann, "hello")->getChatRoom(); });
		EventLog::Details details;
		details.participant = Address::parse(Carol);
		std::shared_ptr<Call> call;
		std::shared_ptr<ChatMessage> message;
		std::shared_ptr<ChatRoom> history;
		std::shared_ptr<EventLog> event;
		bool waiting = false;
		const size_t turns = mCore->getIterateCount();
		if (act == "call") call = sim::peer(Bob)->call(mCore, Ann);
		if (act == "message") message = sim::peer(Bob)->sendMessage(mCore, Ann, "hello");
		if (act == "messages") {
			const auto received = sim::receiveMessages(mCore, {{Bob, Ann, "hello"}});
			if (!received.empty()) message = received.front();
		}
		if (act == "history") history = sim::scriptHistory(mCore, Bob, Ann, "line", 3);
		if (act == "room event")
			event = sim::addChatRoomEvent(room, EventLog::Type::ConferenceParticipantAdded, details);
		if (act == "message waiting") waiting = sim::notifyMessageWaiting(mCore, Ann, true, {{1, 0, 0, 0}});
		QVERIFY2(mCore->getIterateCount() > turns, "handed back before the core's turn");

		const auto inHistory = [](const std::shared_ptr<ChatRoom> &in,
		                          const std::function<bool(const std::shared_ptr<EventLog> &)> &which) {
			const auto events = in ? in->getHistoryEvents(0) : std::list<std::shared_ptr<EventLog>>{};
			return std::any_of(events.begin(), events.end(), which);
		};
		QVERIFY(thread.read<bool>([&] {
			if (call) return mCore->getCalls() == std::list<std::shared_ptr<Call>>{call};
			if (message)
				return inHistory(message->getChatRoom(),
				                 [&](const auto &each) { return each->getChatMessage() == message; });
			if (history) return history->getHistoryEventsSize() == 3;
			if (event) return inHistory(room, [&](const auto &each) { return each == event; });
			return waiting;
		}));
		thread.waitForTurns(1);
		toldInItsThread(thread);
	}

	// In the core's own thread, or before anything iterates the core, an act is taken at once.
	void anActInTheCoresThreadIsTakenAtOnce() {
		startCore();
		const auto call = sim::peer(Bob)->call(mCore, Ann);
		QVERIFY(call);
		sim::peer(Bob)->hangUp(call);
		QVERIFY(Call::isEnded(call->getState()));
		auto fresh = std::make_shared<Core>();
		fresh->start();
		const auto message = sim::peer(Bob)->sendMessage(fresh, Ann, "hello");
		QVERIFY(message);
		sim::peer(Bob)->react(fresh, message, "👍");
		QCOMPARE(message->getReactions().size(), size_t(1));
	}
};

ORVELLE_TEST(CoreNetworkThreadTest)
#include "CoreNetworkThreadTest.moc"
