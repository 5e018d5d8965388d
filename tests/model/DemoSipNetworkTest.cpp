// The SIP side of the demo (the program's test hooks) on a started driver: a line registered at
// the demo's domain gets Maya's greeting and Omar's call, which rings until he gives up; a call
// placed there is answered two rings later (one elsewhere is not), Maya's too, by the name her
// greeting gives; Maya types, then answers what she is sent.
#include "DemoSipNetwork.h"
#include "DriverFixture.h"
#include "model/tool/ToolModel.h"

#include "WaitLimit.h"
#include <QElapsedTimer>
#include <QMutex>

using namespace orvelle::test;

namespace {
const QString Domain = "demo.example";
const QString Greeting =
    "Hi, it's Maya! Type maya in New call and pick my address to call me, or write to me in Team chat.";
constexpr int TwoRingsMs = 300;
constexpr int Never = 600000;

// What the driver reports (core thread), in order, as "<what> <who>".
class EventLog : public QObject {
public:
	explicit EventLog(CoreModel *driver) {
		connect(
		    driver, &CoreModel::callStateChanged, this,
		    [this](const CoreModel::CorePtr &, const std::shared_ptr<kestrova::Call> &call, kestrova::Call::State state,
		           const std::string &) {
			    note(QString("call %1 %2").arg(int(state)).arg(name(call->getRemoteAddress())));
		    },
		    Qt::DirectConnection);
		connect(
		    driver, &CoreModel::isComposingReceived, this,
		    [this](const CoreModel::CorePtr &, const std::shared_ptr<kestrova::ChatRoom> &room) {
			    note("composing " + name(room->getPeerAddress()));
		    },
		    Qt::DirectConnection);
		connect(
		    driver, &CoreModel::messageReceived, this,
		    [this](const CoreModel::CorePtr &, const std::shared_ptr<kestrova::ChatRoom> &,
		           const std::shared_ptr<kestrova::ChatMessage> &message) {
			    note("message " + QString::fromStdString(message->getUtf8Text()));
		    },
		    Qt::DirectConnection);
	}
	QStringList entries() const {
		QMutexLocker guard(&mMutex);
		return mEntries;
	}
	// Milliseconds from the first entry equal to from to the first equal to to; -1 until both came.
	qint64 between(const QString &from, const QString &to) const {
		QMutexLocker guard(&mMutex);
		const qsizetype first = mEntries.indexOf(from), second = mEntries.indexOf(to);
		return first < 0 || second < 0 ? -1 : mTimes.at(second) - mTimes.at(first);
	}

private:
	static QString name(const std::shared_ptr<const kestrova::Address> &address) {
		return address ? QString::fromStdString(address->getUsername()) : QString();
	}
	void note(const QString &entry) {
		QMutexLocker guard(&mMutex);
		mEntries << entry;
		mTimes << mClock.elapsed();
	}

	mutable QMutex mMutex;
	QStringList mEntries;
	QList<qint64> mTimes;
	QElapsedTimer mClock = [] {
		QElapsedTimer clock;
		clock.start();
		return clock;
	}();
};

QString callState(kestrova::Call::State state, const QString &who) {
	return QString("call %1 %2").arg(int(state)).arg(who);
}
} // namespace

class DemoSipNetworkTest : public QObject {
	Q_OBJECT
	std::unique_ptr<DriverFixture> mFixture;
	std::unique_ptr<EventLog> mLog;

	// The demo on the driver, then the line registered at its domain.
	void start(const DemoSipNetwork::Timing &timing) {
		runInCoreThread([timing] { DemoSipNetwork::attach(*CoreModel::getInstance(), Domain.toStdString(), timing); });
		addAccount(*mFixture, "sip:me@" + Domain, true);
	}
	std::shared_ptr<kestrova::ChatRoom> mayaRoom() {
		const auto core = mFixture->core();
		return inCore<std::shared_ptr<kestrova::ChatRoom>>([core] {
			for (const auto &room : core->getChatRooms())
				if (room->getPeerAddress() && room->getPeerAddress()->getUsername() == "maya") return room;
			return std::shared_ptr<kestrova::ChatRoom>();
		});
	}

private slots:
	void init() {
		mFixture = std::make_unique<DriverFixture>();
		mFixture->start();
		kestrova::sim::setRegistrar(Domain.toStdString(), {});
		mLog = std::make_unique<EventLog>(CoreModel::getInstance().get());
	}
	void cleanup() {
		mLog.reset();
		mFixture.reset();
	}

	void greetingThenACallThatGivesUp() {
		start({TwoRingsMs, 0, 200, 0, Never, Never});
		QTRY_VERIFY_WITH_TIMEOUT(mLog->entries().contains(callState(kestrova::Call::State::End, "omar")),
		                         waitLimit(5000));
		const QStringList entries = mLog->entries();
		QVERIFY(entries.indexOf(callState(kestrova::Call::State::IncomingReceived, "omar")) >= 0);
		QVERIFY(entries.indexOf(callState(kestrova::Call::State::IncomingReceived, "omar")) <
		        entries.indexOf(callState(kestrova::Call::State::End, "omar")));
		// Regression: the greeting asked for SIP chat messages, which the main window has no place
		// to read or answer; it invites what the program offers.
		QTRY_VERIFY_WITH_TIMEOUT(mLog->entries().contains("message " + Greeting), waitLimit(5000));
		QVERIFY(mayaRoom());
		// Unanswered: a missed call in the history.
		const auto core = mFixture->core();
		QCOMPARE(inCore<int>([core] { return int(core->getCallLogs().size()); }), 1);
	}

	void callsAreAnsweredAfterTwoRings() {
		start({TwoRingsMs, Never, Never, Never, Never, Never});
		const auto core = mFixture->core();
		runInCoreThread([core] {
			for (const std::string &address :
			     {std::string("sip:stranger@elsewhere.example"), "sip:felix@" + Domain.toStdString()})
				core->inviteAddressWithParams(kestrova::Address::parse(address), core->createCallParams(nullptr));
		});
		const QString ringing = callState(kestrova::Call::State::OutgoingRinging, "felix");
		const QString running = callState(kestrova::Call::State::StreamsRunning, "felix");
		QTRY_VERIFY_WITH_TIMEOUT(mLog->entries().contains(running), waitLimit(5000));
		QVERIFY(mLog->between(ringing, running) >= TwoRingsMs);
		// Nobody of the demo's lives elsewhere: that call still rings.
		QVERIFY(mLog->entries().contains(callState(kestrova::Call::State::OutgoingRinging, "stranger")));
		QVERIFY(!mLog->entries().contains(callState(kestrova::Call::State::StreamsRunning, "stranger")));
	}

	// What the greeting invites holds: "maya" typed in New call calls her, and she picks up.
	void mayaPicksUpACallToTheNameTheGreetingGives() {
		start({TwoRingsMs, Never, Never, Never, Never, Never});
		QCOMPARE(inCore<ToolModel::CallCreation>([] { return ToolModel::createCall("maya"); }),
		         ToolModel::CallCreation::Placed);
		QTRY_VERIFY_WITH_TIMEOUT(mLog->entries().contains(callState(kestrova::Call::State::StreamsRunning, "maya")),
		                         waitLimit(5000));
	}

	void mayaTypesThenAnswers() {
		start({TwoRingsMs, Never, Never, 0, 0, 0});
		QTRY_VERIFY_WITH_TIMEOUT(mayaRoom(), waitLimit(5000));
		const auto room = mayaRoom();
		runInCoreThread([room] { room->createMessageFromUtf8("Are you there?")->send(); });
		const QString answer = "message Hi! Yes, I'm at my desk.";
		QTRY_VERIFY_WITH_TIMEOUT(mLog->entries().contains(answer), waitLimit(5000));
		const QStringList entries = mLog->entries();
		QVERIFY(entries.indexOf("composing maya") >= 0);
		QVERIFY(entries.indexOf("composing maya") < entries.indexOf(answer));
	}
};

ORVELLE_TEST(DemoSipNetworkTest)
#include "DemoSipNetworkTest.moc"
