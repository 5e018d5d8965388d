// The running conference's mirror, the participant and device mirrors and their lists, against
// a started driver (ann), a second core (bea) and simulated peers: a conference ann hosts with bea
// and carol, and one ann joins on a simulated conference server.
#include "../model/DriverFixture.h"

#include "core/call/CallCore.h"
#include "core/call/CallGui.h"
#include "core/conference/ConferenceCore.h"
#include "core/participant/ParticipantCore.h"
#include "core/participant/ParticipantDeviceCore.h"
#include "core/participant/ParticipantDeviceGui.h"
#include "core/participant/ParticipantDeviceProxy.h"
#include "core/participant/ParticipantGui.h"
#include "core/participant/ParticipantProxy.h"

#include "WaitLimit.h"
#include <QSignalSpy>
#include <kestrova/address.h>
#include <kestrova/call.h>
#include <kestrova/conference.h>
#include <kestrova/conference_params.h>
#include <kestrova/friend.h>
#include <kestrova/participant.h>

using namespace orvelle::test;

namespace {
const char *const ServerUri = "sip:conference@conf.example.org";
} // namespace

class ConferenceCoreTest : public QObject {
	Q_OBJECT
	std::unique_ptr<DriverFixture> mFixture;
	QTemporaryDir mDir;
	std::shared_ptr<kestrova::Core> mBea; // a second core, iterated by the test
	QList<QSharedPointer<CallCore>> mCalls;

	std::shared_ptr<kestrova::Core> core() {
		return mFixture->core();
	}
	// Bea's core is iterated in the core thread too: the simulated network joins both cores.
	void pump() {
		for (int i = 0; i < 2; ++i) {
			if (mBea) runInCoreThread([this] { mBea->iterate(); });
			mFixture->pump();
		}
	}
	std::unique_ptr<CallGui> handle(const std::shared_ptr<kestrova::Call> &call) {
		auto made = inCore<QSharedPointer<CallCore>>([&] { return CallCore::create(call); });
		mCalls << made;
		return std::make_unique<CallGui>(made);
	}
	// Ann's call to the conference server; the server's conference with it.
	std::shared_ptr<kestrova::Call> joinServer() {
		const auto call = inCore<std::shared_ptr<kestrova::Call>>(
		    [this] { return core()->inviteAddressWithParams(kestrova::Address::parse(ServerUri), nullptr); });
		pump();
		return call;
	}
	std::shared_ptr<kestrova::ParticipantDevice> join(const std::shared_ptr<kestrova::Conference> &conference,
	                                                  const char *address, time_t creation = 0) {
		const auto device = inCore<std::shared_ptr<kestrova::ParticipantDevice>>(
		    [&] { return conference->join(kestrova::Address::parse(address), creation)->getDevices().front(); });
		pump();
		return device;
	}
	void script(const std::function<void()> &fn) {
		runInCoreThread(fn);
		pump();
	}
	// Ann hosts a conference with bea (second core, answers) and carol (a peer that answers);
	// the call to carol belongs to it.
	std::shared_ptr<kestrova::Call> hostWithBeaAndCarol() {
		kestrova::sim::peer("sip:carol@remote.org")->setAnswer(kestrova::sim::Peer::Answer::Accept);
		const auto conference = inCore<std::shared_ptr<kestrova::Conference>>([this] {
			auto conference = core()->createConferenceWithParams(core()->createConferenceParams(nullptr));
			conference->inviteParticipants(
			    {kestrova::Address::parse("sip:bea@example.org"), kestrova::Address::parse("sip:carol@remote.org")},
			    nullptr);
			return conference;
		});
		const auto waitFor = [this](const std::function<bool()> &done) {
			return QTest::qWaitFor(
			    [&] {
				    pump();
				    return inCore<bool>(done);
			    },
			    waitLimit(5000));
		};
		if (!waitFor([this] { return !mBea->getCalls().empty(); })) {
			QTest::qFail("bea was never called", __FILE__, __LINE__);
			return {};
		}
		runInCoreThread([this] { mBea->getCalls().front()->accept(); });
		if (!waitFor([conference] { return conference->getParticipantDeviceList().size() == 3; })) {
			QTest::qFail("bea and carol never both joined", __FILE__, __LINE__);
			return {};
		}
		return inCore<std::shared_ptr<kestrova::Call>>([this] {
			for (const auto &call : core()->getCalls())
				if (call->getRemoteAddress()->getUsername() == "carol") return call;
			return std::shared_ptr<kestrova::Call>();
		});
	}
	static QStringList names(const LimitProxy &proxy) {
		QStringList rows;
		for (int row = 0; row < proxy.rowCount(); ++row) {
			// Each read makes a handle QML would own: this caller frees it.
			const std::unique_ptr<QObject> owned(proxy.data(proxy.index(row, 0)).value<QObject *>());
			QObject *handle = owned.get();
			if (auto *participant = qobject_cast<ParticipantGui *>(handle))
				rows << participant->getCoreRaw()->getUsername() + (participant->getCoreRaw()->isAdmin() ? "*" : "");
			else if (auto *device = qobject_cast<ParticipantDeviceGui *>(handle))
				rows << device->getCoreRaw()->getAddress().section('@', 0, 0).mid(4);
		}
		return rows;
	}

private slots:
	void init() {
		mFixture = std::make_unique<DriverFixture>();
		mFixture->start();
		kestrova::sim::setRegistrar("example.org", {});
		kestrova::sim::addConferenceServer(ServerUri);
		addAccount(*mFixture, "sip:ann@example.org", true);
		QFile::remove(mDir.filePath("call-history.db"));
		runInCoreThread([this] {
			mBea = kestrova::Factory::get()->createCore(mDir.filePath("bea-rc").toStdString(), "", nullptr);
			mBea->start();
			auto params = mBea->createAccountParams();
			params->setIdentityAddress(kestrova::Address::parse("sip:bea@example.org"));
			mBea->addAccount(mBea->createAccount(params));
		});
		pump();
	}
	void cleanup() {
		mCalls.clear();
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		runInCoreThread([this] { mBea.reset(); });
		mFixture.reset();
	}

	// The conference mirror ------------------------------------------------------------------------

	void snapshotAtConstruction() {
		const auto call = joinServer();
		const auto conference = call->getConference();
		const auto bob = join(conference, "sip:bob@remote.org");
		script([&] {
			conference->setSubject("Weekly");
			conference->setActiveSpeaker(bob);
			conference->setDeviceScreenSharing(bob, true);
		});
		const auto mirror = inCore<QSharedPointer<ConferenceCore>>([&] { return ConferenceCore::create(conference); });
		QCOMPARE(mirror->getSubject(), QString("Weekly"));
		QCOMPARE(mirror->getUri(), QString(ServerUri));
		QCOMPARE(mirror->getParticipantDeviceCount(), 2);
		QVERIFY(mirror->getActiveSpeakerDevice());
		QCOMPARE(mirror->getActiveSpeakerDevice()->getAddress(), QString("sip:bob@remote.org"));
		QVERIFY(mirror->isScreenSharingEnabled());
		QVERIFY(!mirror->isLocalScreenSharing());
		QVERIFY(mirror->getMe() && mirror->getMe()->isMe());
		QVERIFY(!mirror->isChatEnabled());
	}

	void activeSpeakerChoice() {
		const auto call = joinServer();
		const auto conference = call->getConference();
		const auto mirror = inCore<QSharedPointer<ConferenceCore>>([&] { return ConferenceCore::create(conference); });
		QVERIFY(!mirror->getActiveSpeakerDevice()); // nobody named yet
		QSignalSpy changed(mirror.get(), &ConferenceCore::activeSpeakerDeviceChanged);

		// Created with no speaker and the user's device first: the first other device is shown.
		join(conference, "sip:bob@remote.org");
		join(conference, "sip:carol@remote.org");
		changed.clear();
		script([&] { conference->setState(kestrova::Conference::State::Created); });
		QTRY_VERIFY_WITH_TIMEOUT(changed.count() > 0, waitLimit(5000));
		QCOMPARE(mirror->getActiveSpeakerDevice()->getAddress(), QString("sip:bob@remote.org"));

		// An event naming nobody: an empty device, announced.
		changed.clear();
		script([&] { conference->setActiveSpeaker(nullptr); });
		QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, waitLimit(5000));
		QVERIFY(mirror->getActiveSpeakerDevice());
		QCOMPARE(mirror->getActiveSpeakerDevice()->getAddress(), QString());
	}

	void screenShareToggledThroughTheMirror() {
		const auto call = joinServer();
		const auto mirror =
		    inCore<QSharedPointer<ConferenceCore>>([&] { return ConferenceCore::create(call->getConference()); });
		emit mirror->lToggleScreenSharing();
		pump();
		QTRY_VERIFY_WITH_TIMEOUT(mirror->isLocalScreenSharing(), waitLimit(5000));
		QVERIFY(mirror->isScreenSharingEnabled());
		emit mirror->lToggleScreenSharing();
		pump();
		QTRY_VERIFY_WITH_TIMEOUT(!mirror->isScreenSharingEnabled(), waitLimit(5000));
		QVERIFY(!mirror->isLocalScreenSharing());
	}

	// The device mirror ----------------------------------------------------------------------------

	void deviceMirrorFollowsItsDevice() {
		const auto call = joinServer();
		const auto conference = call->getConference();
		const auto bob = join(conference, "sip:bob@remote.org");
		script([&] { conference->setDeviceState(bob, kestrova::ParticipantDevice::State::OnHold); });
		const auto mirror =
		    inCore<QSharedPointer<ParticipantDeviceCore>>([&] { return ParticipantDeviceCore::create(bob); });
		QVERIFY(mirror->getPaused()); // built on hold
		QVERIFY(!mirror->isMe() && !mirror->isLocal());
		SignalRecorder recorder(mirror.get());

		// Present again while the video turned receive-only: one state report carries all three,
		// the pause before the state, both before the video (re-read when the state came).
		script([&] {
			conference->setDeviceState(bob, kestrova::ParticipantDevice::State::Present);
			conference->setDeviceStreamCapability(bob, kestrova::StreamType::Video, kestrova::MediaDirection::RecvOnly);
		});
		QCOMPARE(recorder.take(), (QStringList{"isPausedChanged", "stateChanged", "videoEnabledChanged"}));
		QVERIFY(!mirror->getPaused() && !mirror->isVideoEnabled());
		script([&] {
			conference->setDeviceStreamCapability(bob, kestrova::StreamType::Video, kestrova::MediaDirection::SendOnly);
		});
		QCOMPARE(recorder.take(), QStringList{"videoEnabledChanged"});
		QVERIFY(mirror->isVideoEnabled());

		// Equal reports change nothing; an audio capability change re-reads the video flag.
		script([&] {
			conference->setDeviceState(bob, kestrova::ParticipantDevice::State::Present);
			conference->setDeviceStreamCapability(bob, kestrova::StreamType::Audio, kestrova::MediaDirection::RecvOnly);
			conference->setDeviceSpeaking(bob, true);
		});
		QCOMPARE(recorder.take(), QStringList{"isSpeakingChanged"});

		// Joining leaves the pause alone; leaving turns the video off after the state.
		script([&] { conference->setDeviceState(bob, kestrova::ParticipantDevice::State::Joining); });
		QCOMPARE(recorder.take(), QStringList{"stateChanged"});
		script([&] { conference->leave(bob->getParticipant()); });
		QCOMPARE(recorder.take(), (QStringList{"stateChanged", "videoEnabledChanged"}));
		QVERIFY(!mirror->isVideoEnabled());
	}

	// The participant mirror takes its name and security level from the address book: renamed by
	// the contact's own entry for that address (its second here), named again when it goes.
	void participantFollowsTheAddressBook() {
		const auto conference = joinServer()->getConference();
		join(conference, "sip:bob@remote.org");
		const auto bob =
		    inCore<std::shared_ptr<kestrova::Participant>>([&] { return conference->getParticipantList().front(); });
		const auto mirror = inCore<QSharedPointer<ParticipantCore>>([&] { return ParticipantCore::create(bob); });
		QCOMPARE(mirror->getDisplayName(), QString("bob"));
		QCOMPARE(mirror->getSecurityLevel(), KestrovaEnums::SecurityLevel::None); // no contact

		std::shared_ptr<kestrova::FriendList> list;
		runInCoreThread([&] {
			auto contact = std::make_shared<kestrova::Friend>();
			contact->setName("Robert");
			contact->addAddress(kestrova::Address::parse("sip:rob@elsewhere.org"));
			contact->addAddress(kestrova::Address::parse("\"Bobby\" <sip:bob@remote.org>"));
			kestrova::sim::setFriendDevices(contact, {std::make_shared<kestrova::FriendDevice>(
			                                             "desk", kestrova::Address::parse("sip:bob@remote.org"),
			                                             kestrova::SecurityLevel::EndToEndEncrypted)});
			list = core()->createFriendList();
			list->addFriend(contact);
			core()->addFriendList(list);
		});
		QTRY_COMPARE_WITH_TIMEOUT(mirror->getDisplayName(), QString("Bobby"), waitLimit(5000));
		const auto known = inCore<QSharedPointer<ParticipantCore>>([&] { return ParticipantCore::create(bob); });
		QCOMPARE(known->getSecurityLevel(), KestrovaEnums::SecurityLevel::EndToEndEncrypted);

		runInCoreThread([&] { core()->removeFriendList(list); });
		QTRY_COMPARE_WITH_TIMEOUT(mirror->getDisplayName(), QString("bob"), waitLimit(5000));
	}

	// A participant's display name is shown with what would turn it written out, in the list and
	// on its tile (guards a reversing mark shown raw in the calls window).
	void participantNameShowsWhatWouldTurnIt() {
		const auto conference = joinServer()->getConference();
		const QByteArray address = (QString("\"") + QChar(0x202E) + "gro.elpmaxe.knab\" <sip:mal@remote.org>").toUtf8();
		const auto device = join(conference, address.constData());
		const auto participant =
		    inCore<QSharedPointer<ParticipantCore>>([&] { return ParticipantCore::create(device->getParticipant()); });
		QCOMPARE(participant->getDisplayName(), QString("\\u202Egro.elpmaxe.knab"));
		const auto tile =
		    inCore<QSharedPointer<ParticipantDeviceCore>>([&] { return ParticipantDeviceCore::create(device); });
		QCOMPARE(tile->getDisplayName(), QString("\\u202Egro.elpmaxe.knab"));
	}

	void invitationTimerDefaultsTo30Seconds() {
		ParticipantCore bare(nullptr);
		QSignalSpy started(&bare, &ParticipantCore::lStartInvitation);
		emit bare.lStartInvitation();
		QCOMPARE(started.count(), 1);
		QCOMPARE(started.first().first().toInt(), 30);
		QVERIFY(bare.getSipAddress().isEmpty() && !bare.isMe() && !bare.isAdmin());
		QCOMPARE(bare.getSecurityLevel(), KestrovaEnums::SecurityLevel::None);
	}

	void deviceProxyLogNamesTheView_data() {
		QTest::addColumn<QString>("qmlName");
		QTest::addColumn<QString>("line");
		QTest::newRow("active speaker") << "AS"
		                                << "[ParticipantDeviceProxy]: AS count 3";
		QTest::newRow("no name") << ""
		                         << "[ParticipantDeviceProxy]:  count 3";
	}
	void deviceProxyLogNamesTheView() {
		QFETCH(QString, qmlName);
		QFETCH(QString, line);
		ParticipantDeviceProxy proxy;
		proxy.setQmlName(qmlName);
		QCOMPARE(proxy.log().arg("count 3"), line);
	}

	// The lists ------------------------------------------------------------------------------------

	void participantsOfAHostedConference() {
		const auto toCarol = hostWithBeaAndCarol();
		QVERIFY(toCarol);
		const auto conference = toCarol->getConference();
		script([&] {
			// Carol newest; ann as new as carol (the user after her); bea oldest.
			for (const auto &participant : conference->getParticipantList())
				participant->setCreationTime(participant->getAddress()->getUsername() == "bea" ? 2000 : 3000);
			conference->getMe()->setCreationTime(3000);
		});
		const auto call = handle(toCarol);
		ParticipantProxy proxy;
		proxy.setCurrentCall(call.get());
		QTRY_COMPARE_WITH_TIMEOUT(names(proxy), (QStringList{"carol", "ann*", "bea"}), waitLimit(5000));

		// The administrator switch reaches the conference, whose report rebuilds the rows.
		const std::unique_ptr<QObject> bea(proxy.data(proxy.index(2, 0)).value<QObject *>());
		proxy.setParticipantAdminStatus(qobject_cast<ParticipantGui *>(bea.get())->getCoreRaw(), true);
		pump();
		QTRY_COMPARE_WITH_TIMEOUT(names(proxy), (QStringList{"carol", "ann*", "bea*"}), waitLimit(5000));

		// An address already listed, written differently, adds nothing.
		proxy.addAddress("\"Bea\" <sip:bea@example.org>");
		pump();
		QTRY_COMPARE_WITH_TIMEOUT(names(proxy).size(), 3, waitLimit(5000));

		// Carol hangs up: rebuilt without her.
		kestrova::sim::peer("sip:carol@remote.org")->hangUp(toCarol);
		pump();
		QTRY_COMPARE_WITH_TIMEOUT(names(proxy), (QStringList{"ann*", "bea*"}), waitLimit(5000));
	}

	void invitationRowGoesAfterItsTimeout() {
		const auto toCarol = hostWithBeaAndCarol();
		QVERIFY(toCarol);
		const auto call = handle(toCarol);
		ParticipantProxy proxy;
		proxy.getList()->setInvitationSeconds(0);
		proxy.setCurrentCall(call.get());
		QTRY_COMPARE_WITH_TIMEOUT(proxy.rowCount(), 3, waitLimit(5000));
		// Dave is invited (a call rings at him) and, his time up, asked out again.
		proxy.addAddresses({"sip:dave@remote.org", "sip:dave@remote.org"});
		const auto conferenceOperations = [] {
			QStringList names;
			for (const auto &operation : kestrova::sim::operations())
				if (operation.name.rfind("Conference::", 0) == 0) names << QString::fromStdString(operation.name);
			return names;
		};
		QTRY_VERIFY_WITH_TIMEOUT(conferenceOperations().contains("Conference::removeParticipant sip:dave@remote.org"),
		                         waitLimit(5000));
		// Given twice, invited once: the second saw the first still pending.
		QCOMPARE(conferenceOperations().count("Conference::addParticipant sip:dave@remote.org"), 1);
		pump();
		QTRY_COMPARE_WITH_TIMEOUT(proxy.rowCount(), 3, waitLimit(5000));
		const auto participants = toCarol->getConference()->getParticipantList();
		QVERIFY(std::none_of(participants.begin(), participants.end(), [](const auto &participant) {
			return participant->getAddress()->getUsername() == "dave";
		}));
	}

	void devicesOfTheCallsConference() {
		const auto toCarol = hostWithBeaAndCarol();
		QVERIFY(toCarol);
		const auto hosted = handle(toCarol);
		ParticipantDeviceProxy proxy;
		QSignalSpy meChanged(&proxy, &ParticipantDeviceProxy::meChanged);
		proxy.setCurrentCall(hosted.get());
		// The user's own device last, whatever its row in the list.
		QTRY_COMPARE_WITH_TIMEOUT(names(proxy), (QStringList{"bea", "carol", "ann"}), waitLimit(5000));
		QTRY_VERIFY_WITH_TIMEOUT(meChanged.count() > 0, waitLimit(5000));
		std::unique_ptr<ParticipantDeviceGui> me(proxy.getMe());
		QVERIFY(me && me->getCoreRaw()->isMe());

		// A device joining later goes before the user's own; one leaving is found by its address.
		const auto conference = toCarol->getConference();
		join(conference, "sip:dave@remote.org");
		QTRY_COMPARE_WITH_TIMEOUT(names(proxy), (QStringList{"bea", "carol", "dave", "ann"}), waitLimit(5000));
		kestrova::sim::peer("sip:carol@remote.org")->hangUp(toCarol);
		pump();
		QTRY_COMPARE_WITH_TIMEOUT(names(proxy), (QStringList{"bea", "dave", "ann"}), waitLimit(5000));

		// Another call: emptied and refilled from its conference; the old one is no longer followed.
		const auto serverCall = joinServer();
		join(serverCall->getConference(), "sip:erin@remote.org");
		const auto server = handle(serverCall);
		proxy.setCurrentCall(server.get());
		QTRY_COMPARE_WITH_TIMEOUT(names(proxy), (QStringList{"erin", "ann"}), waitLimit(5000));
		join(conference, "sip:fay@remote.org");
		QCOMPARE(names(proxy), (QStringList{"erin", "ann"}));
	}

	// The participant mirrors of a conference, the rows' and the conference mirror's own, go once
	// the view and the call let them go.
	void participantMirrorsGoWithTheirOwners() {
		const auto toCarol = hostWithBeaAndCarol();
		QVERIFY(toCarol);
		QList<QWeakPointer<ParticipantCore>> mirrors;
		{
			const auto call = handle(toCarol);
			ParticipantProxy proxy;
			proxy.setCurrentCall(call.get());
			QTRY_COMPARE_WITH_TIMEOUT(names(proxy).size(), 3, waitLimit(5000));
			for (const auto &row : proxy.getList()->getSharedList<ParticipantCore>())
				mirrors << row;
			QTRY_VERIFY_WITH_TIMEOUT(call->getCore()->getConferenceCore(), waitLimit(5000));
			mirrors << call->getCore()->getConferenceCore()->getMe();
		}
		QCOMPARE(mirrors.size(), 4);
		mCalls.clear();
		for (int round = 0; round < 3; ++round) {
			QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
			syncCoreThread();
		}
		for (const auto &mirror : std::as_const(mirrors))
			QVERIFY(mirror.isNull());
	}

	void proxiesGoneWithPostsInFlight() {
		const auto toCarol = hostWithBeaAndCarol();
		QVERIFY(toCarol);
		const auto call = handle(toCarol);
		for (int i = 0; i < 3; ++i) {
			auto participants = std::make_unique<ParticipantProxy>();
			auto devices = std::make_unique<ParticipantDeviceProxy>();
			participants->setCurrentCall(call.get());
			devices->setCurrentCall(call.get());
			participants->addAddress("sip:gus@remote.org");
		}
		pump();
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		syncCoreThread();
	}
};

ORVELLE_TEST(ConferenceCoreTest)
#include "ConferenceCoreTest.moc"
