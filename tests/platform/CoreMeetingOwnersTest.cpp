// A meeting is its organiser's: a stranger who knows its address changes nothing that ann (the
// organiser) and bob (invited) keep, through the meeting server or through invitations, also
// after they restart; new meetings have addresses nobody can count to.
#include "PlatformTestHelpers.h"
#include "TestRegistry.h"

#include <QRegularExpression>
#include <QtTest>
#include <kestrova/kestrova.h>
#include <kestrova/sim.h>

using namespace kestrova;
using platform_test::LogRecorder;

namespace {
const char *const Ann = "sip:ann@home.example";
const char *const Bob = "sip:bob@home.example";
const char *const Mallory = "sip:mallory@evil.example";

std::shared_ptr<ParticipantInfo> participant(const char *address) {
	return Factory::get()->createParticipantInfo(Address::parse(address));
}

// What a user sees of a meeting.
QString shown(const std::shared_ptr<const ConferenceInfo> &info) {
	if (!info) return "none";
	QStringList participants;
	for (const auto &participant : info->getParticipantInfos())
		participants << QString::fromStdString(participant->getAddress()->asStringUriOnly());
	const auto organizer = info->getOrganizer();
	return QStringList{QString::fromStdString(info->getSubject()),
	                   QString::number(info->getDateTime()),
	                   QString::number(info->getDuration()),
	                   organizer ? QString::fromStdString(organizer->asStringUriOnly()) : "",
	                   participants.join(','),
	                   QString::number(int(info->getState()))}
	    .join(" | ");
}

std::shared_ptr<ConferenceInfo> meetingAt(const std::shared_ptr<Core> &core, const std::string &uri) {
	const auto address = Address::parse(uri);
	for (const auto &info : core->getConferenceInformationList())
		if (info->getUri() && info->getUri()->weakEqual(address)) return info;
	return nullptr;
}

// The invitations go out as one-to-one messages of the scheduler's account.
std::shared_ptr<ConferenceParams> invitationParams(const std::shared_ptr<ConferenceScheduler> &scheduler) {
	auto params = std::make_shared<ConferenceParams>();
	params->enableChat(true);
	params->enableGroup(false);
	params->getChatParams()->setBackend(ChatParams::Backend::Basic);
	params->setAccount(scheduler->getAccount());
	return params;
}
} // namespace

class CoreMeetingOwnersTest : public QObject {
	Q_OBJECT
	platform_test::NamedCores mCores; // ann, bob, eve

	std::shared_ptr<Core> startCore(const QString &name, const QString &identity) {
		return mCores.start(name, identity.toStdString());
	}
	void pump() {
		mCores.pump();
	}
	void restart(const QString &name) {
		mCores.restart(name);
	}
	std::shared_ptr<Core> core(const QString &name) {
		return mCores[name];
	}
	// Submits info through a scheduler of the core's account, sends the invitations when the
	// server takes it; the scheduler's last state.
	ConferenceScheduler::State submit(const QString &name, const std::shared_ptr<ConferenceInfo> &info,
	                                  bool cancel = false) {
		const auto scheduler = core(name)->createConferenceScheduler(core(name)->getDefaultAccount());
		if (cancel)
			scheduler->cancelConference(info);
		else
			scheduler->setInfo(info);
		pump();
		if (scheduler->getState() == ConferenceScheduler::State::Ready) {
			scheduler->sendInvitations(invitationParams(scheduler));
			pump();
			if (!info->getUri()) info->setUri(scheduler->getInfo()->getUri()->clone());
		}
		return scheduler->getState();
	}
	// Ann's meeting with bob: scheduled now, or kept from an earlier version under an address of
	// that version's numbering, which the meeting server has no record of.
	std::string annsMeeting(bool earlier) {
		auto info = Factory::get()->createConferenceInfo();
		info->setSubject("Budget");
		info->setDateTime(1717423200);
		info->setDuration(60);
		info->setOrganizer(Address::parse(Ann));
		info->setParticipantInfos({participant(Bob)});
		if (!earlier) {
			if (submit("ann", info) != ConferenceScheduler::State::Ready) return {};
			return info->getUri()->asStringUriOnly();
		}
		info->setUri(Address::parse("sip:meeting-1@home.example"));
		core("ann")->storeConferenceInformation(info);
		core("bob")->storeConferenceInformation(info);
		return "sip:meeting-1@home.example";
	}

private slots:
	void init() {
		sim::reset();
		startCore("ann", Ann);
		startCore("bob", Bob);
		pump();
	}
	void cleanup() {
		mCores.clear();
	}

	// Guards against a stranger's update or cancellation changing the meeting ann and bob keep.
	void aStrangerChangesNothing_data() {
		QTest::addColumn<bool>("earlier");     // the meeting is kept from an earlier version
		QTest::addColumn<QString>("eve");      // the stranger's account
		QTest::addColumn<bool>("cancel");      // a cancellation rather than an update
		QTest::addColumn<bool>("forged");      // the stranger names ann as the organiser
		QTest::addColumn<bool>("serverTakes"); // the server has no record that refuses it
		const QString away = "sip:eve@evil.example";
		const QString near = "sip:eve@home.example";
		QTest::newRow("update") << false << away << false << false << false;
		QTest::newRow("update, organiser forged") << false << away << false << true << false;
		QTest::newRow("cancellation") << false << away << true << false << false;
		QTest::newRow("cancellation, organiser forged") << false << away << true << true << false;
		QTest::newRow("update from the same domain") << false << near << false << false << false;
		QTest::newRow("cancellation from the same domain, forged") << false << near << true << true << false;
		// The organiser's name on another port, in capitals, or with parameters is another sender.
		QTest::newRow("update from the organiser's name on another port")
		    << false << "sip:ann@home.example:5070" << false << true << false;
		QTest::newRow("cancellation from the organiser's name in capitals")
		    << false << "sip:Ann@home.example" << true << true << false;
		QTest::newRow("earlier meeting, update from the organiser's name on another port")
		    << true << "sip:ann@home.example:5070" << false << true << false;
		QTest::newRow("earlier meeting, update") << true << away << false << false << false;
		QTest::newRow("earlier meeting, update, forged") << true << near << false << true << false;
		// The server takes these from the account its core names the organiser; the
		// invitations that follow are what ann's and bob's cores refuse.
		QTest::newRow("earlier meeting, update from the same domain") << true << near << false << false << true;
		QTest::newRow("earlier meeting, cancellation from the same domain") << true << near << true << false << true;
	}
	void aStrangerChangesNothing() {
		QFETCH(bool, earlier);
		QFETCH(QString, eve);
		QFETCH(bool, cancel);
		QFETCH(bool, forged);
		QFETCH(bool, serverTakes);
		const std::string uri = annsMeeting(earlier);
		QVERIFY(!uri.empty());
		const QString before = shown(meetingAt(core("ann"), uri));
		QCOMPARE(shown(meetingAt(core("bob"), uri)), before);
		const auto log = std::make_shared<LogRecorder>();
		LoggingService::get()->addListener(log);

		// Eve, never invited, takes the address: a new subject, time and organiser, and mallory.
		startCore("eve", eve);
		pump();
		auto forgery = Factory::get()->createConferenceInfo();
		forgery->setUri(Address::parse(uri));
		forgery->setSubject("Moved: see the new link");
		forgery->setDateTime(1717430000);
		forgery->setDuration(5);
		forgery->setOrganizer(Address::parse(forged ? Ann : eve.toStdString()));
		forgery->setParticipantInfos({participant(Ann), participant(Bob), participant(Mallory)});
		// Her core keeps her version, as the organiser it names.
		core("eve")->storeConferenceInformation(forgery);
		const int batches = int(sim::invitationBatches().size());
		const auto state = submit("eve", forgery, cancel);
		LoggingService::get()->removeListener(log);
		QCOMPARE(state, serverTakes ? ConferenceScheduler::State::Ready : ConferenceScheduler::State::Error);
		QCOMPARE(int(sim::invitationBatches().size()), batches + (serverTakes ? 1 : 0));
		QCOMPARE(shown(meetingAt(core("ann"), uri)), before);
		QCOMPARE(shown(meetingAt(core("bob"), uri)), before);
		const QString refusal = serverTakes ? "dropped: only a meeting's organiser" : "refused: only the account";
		QVERIFY2(!log->all().filter(refusal).isEmpty(), qPrintable(log->all().join('\n')));
		restart("ann");
		restart("bob");
		QCOMPARE(shown(meetingAt(core("ann"), uri)), before);
		QCOMPARE(shown(meetingAt(core("bob"), uri)), before);
		// Their meetings files hold nothing of hers (her message stays in their chats with her).
		for (const char *name : {"ann", "bob"}) {
			const QByteArray meetings = platform_test::readFile(mCores.folder(name) + "/meetings.ics");
			QVERIFY(meetings.contains("Budget"));
			QVERIFY(!meetings.contains("mallory"));
			QVERIFY(!meetings.contains("Moved: see"));
		}

		// Ann's own change still reaches bob, and goes to bob alone.
		const auto own = meetingAt(core("ann"), uri)->clone();
		own->setSubject("Budget, second round");
		QCOMPARE(submit("ann", own), ConferenceScheduler::State::Ready);
		QCOMPARE(sim::invitationBatches().back().recipients, std::vector<std::string>{Bob});
		QCOMPARE(QString::fromStdString(meetingAt(core("bob"), uri)->getSubject()), QString("Budget, second round"));
		QCOMPARE(meetingAt(core("bob"), uri)->getOrganizer()->asStringUriOnly(), std::string(Ann));
	}

	// Guards against an invitation whose organiser is not its sender being kept.
	void anInvitationIsKeptFromItsOrganiserOnly_data() {
		QTest::addColumn<QString>("organizer");
		QTest::addColumn<bool>("kept");
		QTest::newRow("eve's own meeting") << "sip:eve@evil.example" << true;
		QTest::newRow("in ann's name") << Ann << false;
		QTest::newRow("in ann's name, another form") << "\"Ann\" <sip:ann@home.example;transport=tcp>" << false;
		// The server names the account that made it.
		QTest::newRow("no organiser") << "" << true;
	}
	void anInvitationIsKeptFromItsOrganiserOnly() {
		QFETCH(QString, organizer);
		QFETCH(bool, kept);
		startCore("eve", "sip:eve@evil.example");
		pump();
		auto info = Factory::get()->createConferenceInfo();
		info->setSubject("Party");
		if (!organizer.isEmpty()) info->setOrganizer(Address::parse(organizer.toStdString()));
		info->setParticipantInfos({participant(Bob)});
		QCOMPARE(submit("eve", info), ConferenceScheduler::State::Ready);
		const auto received = meetingAt(core("bob"), info->getUri()->asStringUriOnly());
		QCOMPARE(received != nullptr, kept);
		if (received) QCOMPARE(received->getOrganizer()->asStringUriOnly(), std::string("sip:eve@evil.example"));
		restart("bob");
		QCOMPARE(meetingAt(core("bob"), info->getUri()->asStringUriOnly()) != nullptr, kept);
	}

	// Regression: an invitee who knew the address of ann's meeting sent carol, not invited yet, an
	// invitation to it in her own name; carol kept eve's subject and time, and then refused ann's
	// own invitation, whose organiser was not the one she had.
	void anInviteeCannotClaimTheOrganisersMeeting() {
		startCore("carol", "sip:carol@home.example");
		startCore("eve", "sip:eve@evil.example");
		pump();
		auto info = Factory::get()->createConferenceInfo();
		info->setSubject("Budget");
		info->setOrganizer(Address::parse(Ann));
		info->setParticipantInfos({participant(Bob), participant("sip:eve@evil.example")});
		QCOMPARE(submit("ann", info), ConferenceScheduler::State::Ready);
		const std::string uri = info->getUri()->asStringUriOnly();
		QVERIFY(meetingAt(core("eve"), uri));

		// Eve's core sends her own copy, under ann's address, in her name.
		const auto scheduler = core("eve")->createConferenceScheduler(core("eve")->getDefaultAccount());
		auto own = Factory::get()->createConferenceInfo();
		own->setSubject("Eve's");
		scheduler->setInfo(own);
		pump();
		QCOMPARE(scheduler->getState(), ConferenceScheduler::State::Ready);
		const auto claimed = scheduler->getInfo();
		claimed->setUri(Address::parse(uri));
		claimed->setSubject("Budget moved: see the new link");
		claimed->setParticipantInfos({participant("sip:carol@home.example")});
		scheduler->sendInvitations(invitationParams(scheduler));
		pump();
		QVERIFY(!meetingAt(core("carol"), uri));

		// Ann invites carol: carol keeps ann's meeting, also after a restart.
		const auto update = meetingAt(core("ann"), uri)->clone();
		update->setParticipantInfos({participant(Bob), participant("sip:eve@evil.example"),
		                             participant("sip:carol@home.example")});
		QCOMPARE(submit("ann", update), ConferenceScheduler::State::Ready);
		restart("carol");
		const auto kept = meetingAt(core("carol"), uri);
		QVERIFY(kept);
		QCOMPARE(QString::fromStdString(kept->getSubject()), QString("Budget"));
		QCOMPARE(kept->getOrganizer()->asStringUriOnly(), std::string(Ann));
	}

	// Guards against meeting addresses that can be found by counting.
	void newMeetingAddressesCannotBeGuessed() {
		QStringList uris;
		for (int i = 0; i < 3; ++i) {
			auto info = Factory::get()->createConferenceInfo();
			info->setOrganizer(Address::parse(Ann));
			QCOMPARE(submit("ann", info), ConferenceScheduler::State::Ready);
			uris << QString::fromStdString(info->getUri()->asStringUriOnly());
		}
		QCOMPARE(QSet<QString>(uris.begin(), uris.end()).size(), 3);
		for (const QString &uri : uris) {
			// A token of 128 random bits in hexadecimal, in the account's domain.
			QVERIFY2(QRegularExpression("^sip:meeting-[0-9a-f]{32}@home\\.example$").match(uri).hasMatch(),
			         qPrintable(uri));
			QVERIFY(core("ann")->findConferenceInformationFromUri(Address::parse(uri.toStdString())));
		}
	}
};

ORVELLE_TEST(CoreMeetingOwnersTest)
#include "CoreMeetingOwnersTest.moc"
