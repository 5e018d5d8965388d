// A long session: chats opened and closed again and again, calls of three participants followed by
// the participant list and hung up. What a client that runs for days keeps of each must not grow:
// resident memory after the whole session against after its first hundred of each.
#include "BenchReport.h"
#include "ResidentMemory.h"
#include "model/DriverFixture.h"

#include "app/utils/Utils.h"
#include "core/call/CallCore.h"
#include "core/call/CallGui.h"
#include "core/chat/ChatCore.h"
#include "core/chat/ChatGui.h"
#include "core/participant/ParticipantCore.h"
#include "core/participant/ParticipantProxy.h"
#include "tool/thread/VariantObject.h"

#include <QLoggingCategory>
#include <kestrova/account.h>
#include <kestrova/address.h>
#include <kestrova/call.h>
#include <kestrova/conference.h>
#include <kestrova/participant.h>

#include <cstdio>

using namespace orvelle::test;

namespace {
const char *const ServerUri = "sip:conference@conf.example.org";
constexpr int Chats = 1000;
constexpr int Calls = 200;
constexpr int Warm = 100; // the first of each, after which memory is read the first time
constexpr int Peers = 10; // chats go round these peers: their rooms exist after the first turn
constexpr double MaxGrowthMb = 5;

// Lets go what the test thread and the core thread still hold for later deletion.
void flush() {
	for (int round = 0; round < 3; ++round) {
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		syncCoreThread();
		QCoreApplication::processEvents();
	}
}
} // namespace

class SessionBench : public QObject {
	Q_OBJECT
	std::unique_ptr<DriverFixture> mFixture;

	// The chat of a peer, looked up as QML does, its handle held as a page holds it, then let go.
	void openChat(int index) {
		const QString address = QStringLiteral("sip:peer%1@example.org").arg(index % Peers);
		std::unique_ptr<VariantObject> answer(Utils::getChatForAddress(address));
		QTRY_VERIFY(answer->getValue().value<ChatGui *>());
		delete answer->getValue().value<ChatGui *>();
	}
	// A call to the conference server that three others join, with its participant list shown.
	void oneCall(int index) {
		const auto core = mFixture->core();
		const auto call = inCore<std::shared_ptr<kestrova::Call>>(
		    [&] { return core->inviteAddressWithParams(kestrova::Address::parse(ServerUri), nullptr); });
		mFixture->pump();
		QVERIFY(call && call->getConference());
		runInCoreThread([&] {
			for (int peer = 0; peer < 3; ++peer)
				call->getConference()->join(
				    kestrova::Address::parse(
				        QStringLiteral("sip:guest%1-%2@remote.org").arg(index).arg(peer).toStdString()),
				    0);
		});
		mFixture->pump();
		{
			auto mirror = inCore<QSharedPointer<CallCore>>([&] { return CallCore::create(call); });
			CallGui handle(mirror);
			ParticipantProxy proxy;
			proxy.setCurrentCall(&handle);
			QTRY_VERIFY(proxy.getList()->getSharedList<ParticipantCore>().size() >= 3);
		}
		runInCoreThread([&] { call->terminate(); });
		mFixture->pump();
	}

private slots:
	void initTestCase() {
		App::getInstance()->setCoreStarted(true);
		mFixture = std::make_unique<DriverFixture>();
		mFixture->start();
		kestrova::sim::addConferenceServer(ServerUri);
		addAccount(*mFixture, "sip:ann@example.org", true);
	}
	void cleanupTestCase() {
		mFixture.reset();
		App::getInstance()->setCoreStarted(false);
	}

	void longSession() {
		// Thousands of mirrors come and go: their log lines would only slow the session down.
		QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\n*.warning=false"));
		for (int i = 0; i < Warm; ++i) {
			openChat(i);
			oneCall(i);
		}
		flush();
		const double warm = residentKb();
		for (int i = Warm; i < Chats; ++i) {
			openChat(i);
			if (i < Calls) oneCall(i);
		}
		flush();
		const double after = residentKb();
		const double growthMb = (after - warm) / 1024;
		char value[64];
		std::snprintf(value, sizeof value, "%+.1f MB", growthMb);
		const bool ok = orvelle::bench::printCeiling(
		    "resident memory growth, 1,000 chats and 200 three-party calls against the first 100 of each", value,
		    growthMb, MaxGrowthMb, "<= +5 MB");
		QVERIFY2(ok, value);
	}
};

ORVELLE_TEST(SessionBench)
#include "SessionBench.moc"
