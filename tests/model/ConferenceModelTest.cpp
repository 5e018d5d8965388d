// The conference model against a started driver and a simulated conference server: the screen
// share toggle and the layout rule that follows every sharing change (as the calls' updates the
// stand-in records), the order of its signals, and the paused and video rules of the device model.
#include "DriverFixture.h"

#include "model/conference/ConferenceModel.h"
#include "model/participant/ParticipantDeviceModel.h"
#include "model/participant/ParticipantModel.h"

#include <kestrova/address.h>
#include <kestrova/call.h>
#include <kestrova/conference.h>
#include <kestrova/participant.h>

using namespace orvelle::test;
using kestrova::MediaDirection;
using kestrova::StreamType;
using DeviceState = kestrova::ParticipantDevice::State;

namespace {
// init() registers the simulated server under this address and joinServer() calls it, so both have
// to use the same text.
const char *const ServerUri = "sip:conference@conf.example.org";

// Picks the call updates out of everything the simulation recorded, in order. The recorded name
// carries the parameters as text, so comparing the strings also compares sharing, layout, video
// and direction. The rfind() at position 0 is a test for the prefix.
QStringList callUpdates() {
	QStringList updates;
	for (const auto &operation : kestrova::sim::operations())
		if (operation.name.rfind("Call::update", 0) == 0) updates << QString::fromStdString(operation.name);
	return updates;
}
} // namespace

// Each test gets a new driver, and joins or hosts a conference itself if it needs one. The
// conference and the model are changed in the core thread; pump() then lets the consequences run
// before the results are read.
class ConferenceModelTest : public QObject {
	Q_OBJECT
	std::unique_ptr<DriverFixture> mFixture;
	// Null until a test joins or hosts a conference; the tests of the participant model and of a
	// device without an address leave it so.
	std::shared_ptr<kestrova::Conference> mConference;
	std::shared_ptr<ConferenceModel> mModel;

	std::shared_ptr<kestrova::Core> core() {
		return mFixture->core();
	}
	// Joins the server's conference with a call of that video direction; the model follows it.
	void joinServer(MediaDirection direction = MediaDirection::SendRecv, bool video = true) {
		// The model is created in the same step as the call, before pump() lets the core go on, so
		// it is already listening when the joining proceeds.
		runInCoreThread([this, direction, video] {
			auto params = core()->createCallParams(nullptr);
			params->enableVideo(video);
			params->setVideoDirection(direction);
			const auto call = core()->inviteAddressWithParams(kestrova::Address::parse(ServerUri), params);
			mConference = call->getConference();
			mModel = ConferenceModel::create(mConference);
		});
		mFixture->pump();
		// Joining leaves operations of its own in the record. Dropping them lets a test count from
		// zero.
		kestrova::sim::clearOperations();
	}
	// The first device of the local participant. It needs a joined conference and is called from
	// within core-thread steps.
	std::shared_ptr<kestrova::ParticipantDevice> myDevice() const {
		return mConference->getMe()->getDevices().front();
	}
	// Adds a simulated remote participant and returns its first device. It does not pump, so a
	// test that wants the consequences handled calls pump() or inConference() next. Joining twice
	// with one address gives two participants.
	std::shared_ptr<kestrova::ParticipantDevice> join(const char *address) {
		return inCore<std::shared_ptr<kestrova::ParticipantDevice>>(
		    [this, address] { return mConference->join(kestrova::Address::parse(address))->getDevices().front(); });
	}
	// Changes the conference as the server side would, then pumps, so that updates the model makes
	// in response are recorded by the time this returns.
	void inConference(const std::function<void(kestrova::Conference &)> &fn) {
		runInCoreThread([this, fn] { fn(*mConference); });
		mFixture->pump();
	}

private slots:
	// The server has to be known to the simulation before a test calls it, and the account is
	// added only once the driver runs and the registrar is set.
	void init() {
		mFixture = std::make_unique<DriverFixture>();
		mFixture->start();
		kestrova::sim::setRegistrar("example.org", {});
		kestrova::sim::addConferenceServer(ServerUri);
		addAccount(*mFixture, "sip:ann@example.org", true);
	}
	void cleanup() {
		runInCoreThread([this] {
			// The listener is taken off before the references are dropped. The check is needed
			// because some tests never create a model.
			if (mModel) mModel->onRemoveListener();
			mModel.reset();
			mConference.reset();
		});
		// The driver goes last, since the model and the conference released above belong to its
		// core.
		mFixture.reset();
	}

	void toggleScreenSharing_data() {
		QTest::addColumn<QString>("sharing"); // who shares before the toggle
		QTest::addColumn<int>("direction");
		QTest::addColumn<QStringList>("updates");
		// Builds the one expected record: update(1, 1, 3) gives "Call::update screenSharing=1
		// layout=1 video=1 direction=3".
		const auto update = [](int sharing, int layout, int direction) {
			return QStringList{QString("Call::update screenSharing=%1 layout=%2 video=1 direction=%3")
			                       .arg(sharing)
			                       .arg(layout)
			                       .arg(direction)};
		};
		// The directions are 0 inactive, 1 send only, 2 receive only and 3 both. Starting a share
		// adds sending and keeps receiving as it was: 2 becomes 3, 0 becomes 1, while 3 and 1
		// already send and stay.
		QTest::newRow("nobody, receive only → send and receive") << "nobody" << 2 << update(1, 1, 3);
		QTest::newRow("nobody, send and receive stays") << "nobody" << 3 << update(1, 1, 3);
		QTest::newRow("nobody, inactive → send only") << "nobody" << 0 << update(1, 1, 1);
		QTest::newRow("nobody, send only stays") << "nobody" << 1 << update(1, 1, 1);
		// Stopping leaves layout, video and direction as the call has them: the active speaker
		// the share's start gave it stays (fresh parameters once put the core's default back).
		QTest::newRow("local share stops") << "local" << 2 << update(0, 1, 2);
		// Somebody else's share is neither stopped nor replaced, so the expected list is empty.
		QTest::newRow("remote share: nothing") << "remote" << 3 << QStringList();
	}
	void toggleScreenSharing() {
		QFETCH(QString, sharing);
		QFETCH(int, direction);
		QFETCH(QStringList, updates);
		// The call starts in grid: enabling turns it into active speaker, stopping sets no layout.
		runInCoreThread([this] { core()->setDefaultConferenceLayout(kestrova::Conference::Layout::Grid); });
		// The default layout is set before this call because the parameters of the new call are
		// made from it; set later, it would not give a call that starts in grid.
		joinServer(MediaDirection(direction));
		// The share is put in place through the conference and not through the toggle, so the
		// toggle under test runs exactly once.
		if (sharing == "local")
			inConference([this](auto &conference) { conference.setDeviceScreenSharing(myDevice(), true); });
		if (sharing == "remote") {
			const auto bob = join("sip:bob@remote.org");
			inConference([bob](auto &conference) { conference.setDeviceScreenSharing(bob, true); });
		}
		// A share set up above has already triggered an update through the layout rule; only what
		// the toggle does may be counted.
		kestrova::sim::clearOperations();
		// Read in the same core-thread step: once the core answers, the sharing change applies the
		// layout rule with an update of its own, which a busy test thread could count as well.
		QStringList made;
		runInCoreThread([this, &made] {
			mModel->toggleScreenSharing();
			made = callUpdates();
		});
		QCOMPARE(made, updates);
	}

	void toggleWithoutCallOrValidParametersDoesNothing_data() {
		QTest::addColumn<bool>("hosted"); // a conference this core hosts has no call of its own
		QTest::newRow("invalid parameters") << false;
		QTest::newRow("no call") << true;
	}
	void toggleWithoutCallOrValidParametersDoesNothing() {
		QFETCH(bool, hosted);
		// Two ways to make the toggle give up: a hosted conference, where the model finds no call,
		// and a joined one whose call parameters are then declared invalid. The second is set
		// after joining, because joining needs usable parameters itself.
		if (hosted) {
			runInCoreThread([this] {
				mConference = core()->createConferenceWithParams(core()->createConferenceParams(nullptr));
				mModel = ConferenceModel::create(mConference);
			});
		} else {
			joinServer();
			kestrova::sim::setCallParamsValid(false);
		}
		kestrova::sim::clearOperations();
		// Announced before the toggle runs. It also demands the message: Qt Test fails the test if
		// no critical message matching the expression appears, so each row proves that it stopped
		// for its own reason.
		QTest::ignoreMessage(QtCriticalMsg,
		                     QRegularExpression(hosted ? "because call associated to this conference is null"
		                                               : "because parameters are invalid"));
		runInCoreThread([this] { mModel->toggleScreenSharing(); });
		QCOMPARE(callUpdates(), QStringList());
	}

	void sharingChangeAppliesTheLayoutRule_data() {
		QTest::addColumn<int>("layout"); // the core's default layout: what fresh parameters carry
		QTest::addColumn<bool>("video");
		QTest::addColumn<int>("updatedLayout");
		QTest::newRow("grid with video → active speaker") << 0 << true << 1;
		QTest::newRow("active speaker stays") << 1 << true << 1;
		QTest::newRow("grid without video stays") << 0 << false << 0;
	}
	// The toggle is not used here. The update comes from the model's reaction when another
	// participant's sharing starts or ends.
	void sharingChangeAppliesTheLayoutRule() {
		QFETCH(int, layout);
		QFETCH(bool, video);
		QFETCH(int, updatedLayout);
		runInCoreThread([this, layout] { core()->setDefaultConferenceLayout(kestrova::Conference::Layout(layout)); });
		joinServer(MediaDirection::SendRecv, video);
		const auto bob = join("sip:bob@remote.org");
		kestrova::sim::clearOperations();
		// Sharing is 0 because the sharing device is Bob's and not the local one. Grid with video
		// expects "screenSharing=0 layout=1 video=1 direction=3"; without video the layout stays
		// 0.
		const QString expected = QString("Call::update screenSharing=0 layout=%1 video=%2 direction=3")
		                             .arg(updatedLayout)
		                             .arg(video ? 1 : 0);
		// Starting and ending alike: the call is updated each time, whether the layout changed or not.
		inConference([bob](auto &conference) { conference.setDeviceScreenSharing(bob, true); });
		QCOMPARE(callUpdates(), QStringList{expected});
		inConference([bob](auto &conference) { conference.setDeviceScreenSharing(bob, false); });
		// The record was not cleared in between, so the list holds the update from the start of
		// the share and the one from its end.
		QCOMPARE(callUpdates(), (QStringList{expected, expected}));
	}

	void signalOrder() {
		joinServer();
		// Attached after joining, so the signals of the joining itself are not in the first list.
		// Each take() hands over what came since the one before.
		const auto recorder = SignalRecorder::inThreadOf(mModel.get());
		const auto bob = join("sip:bob@remote.org");
		mFixture->pump();
		// The device count is announced twice, once after the participant and once after its
		// device.
		QCOMPARE(recorder->take(), (QStringList{"participantAdded", "participantDeviceCountChanged",
		                                        "participantDeviceAdded", "participantDeviceCountChanged"}));

		inConference([bob](auto &conference) { conference.setDeviceScreenSharing(bob, true); });
		QCOMPARE(recorder->take(),
		         (QStringList{"participantDeviceScreenSharingChanged", "isScreenSharingEnabledChanged"}));
		// A remote share counts as sharing in the conference, but not as a local one.
		runInCoreThread([this] { QVERIFY(mModel->isScreenSharingEnabled() && !mModel->isLocalScreenSharing()); });

		// Created while somebody shares: the count and the sharing come before the state.
		inConference([](auto &conference) { conference.setState(kestrova::Conference::State::Created); });
		QCOMPARE(recorder->take(), (QStringList{"participantDeviceCountChanged", "isScreenSharingEnabledChanged",
		                                        "conferenceStateChanged"}));

		// The sharing device leaving: the sharing ends before the device goes.
		inConference([bob](auto &conference) { conference.leave(bob->getParticipant()); });
		// Bob leaves while his share is still on, so the model has to end the sharing itself. The
		// count again follows both the device and the participant.
		QCOMPARE(recorder->take(),
		         (QStringList{"isScreenSharingEnabledChanged", "participantDeviceRemoved",
		                      "participantDeviceCountChanged", "participantRemoved", "participantDeviceCountChanged"}));

		// A local share announces the local flag too.
		inConference([this](auto &conference) { conference.setDeviceScreenSharing(myDevice(), true); });
		// The local flag is announced before the general one, so a receiver of the general signal
		// can already rely on it.
		QCOMPARE(recorder->take(), (QStringList{"participantDeviceScreenSharingChanged", "isLocalScreenSharingChanged",
		                                        "isScreenSharingEnabledChanged"}));
		runInCoreThread([this] { QVERIFY(mModel->isLocalScreenSharing()); });
	}

	void removeParticipantByAddress_data() {
		QTest::addColumn<QString>("address");
		QTest::addColumn<int>("left");
		// Three participants join, two of them under Bob's address. Removing by address takes both
		// of his, 3 - 2 = 1. An unknown address leaves all three, and the local participant is not
		// in this list.
		QTest::newRow("matches two") << "sip:bob@remote.org" << 1;
		QTest::newRow("matches none") << "sip:dave@remote.org" << 3;
	}
	void removeParticipantByAddress() {
		QFETCH(QString, address);
		QFETCH(int, left);
		joinServer();
		join("sip:bob@remote.org");
		join("sip:carol@remote.org");
		join("sip:bob@remote.org");
		runInCoreThread(
		    [this, address] { mModel->removeParticipant(kestrova::Address::parse(address.toStdString())); });
		QCOMPARE(int(mConference->getParticipantList().size()), left);
	}

	// The device model ------------------------------------------------------------------------------

	void pausedAndVideoRules_data() {
		// Paused holds for a device on hold (state 6) or one that has left. Video holds when the
		// device is still there, its stream is available and its direction includes sending, 1 or
		// 3. Holding does not switch video off: the second row is paused and still has video.
		QTest::addColumn<bool>("left");
		QTest::addColumn<int>("state");
		QTest::addColumn<int>("capability");
		QTest::addColumn<bool>("available");
		QTest::addColumn<bool>("paused");
		QTest::addColumn<bool>("video");
		QTest::newRow("present, send and receive") << false << 1 << 3 << true << false << true;
		QTest::newRow("on hold") << false << 6 << 3 << true << true << true;
		QTest::newRow("send only") << false << 1 << 1 << true << false << true;
		QTest::newRow("receive only") << false << 1 << 2 << true << false << false;
		QTest::newRow("inactive") << false << 1 << 0 << true << false << false;
		QTest::newRow("video unavailable") << false << 1 << 3 << false << false << false;
		QTest::newRow("left, whatever its streams") << true << 1 << 3 << true << true << false;
	}
	void pausedAndVideoRules() {
		QFETCH(bool, left);
		QFETCH(int, state);
		QFETCH(int, capability);
		QFETCH(bool, available);
		QFETCH(bool, paused);
		QFETCH(bool, video);
		joinServer();
		const auto bob = join("sip:bob@remote.org");
		inConference([&](auto &conference) {
			conference.setDeviceState(bob, DeviceState(state));
			conference.setDeviceStreamCapability(bob, StreamType::Video, MediaDirection(capability));
			conference.setDeviceStreamAvailability(bob, StreamType::Video, available);
			// Leaving comes last, so the device goes with its video still set to available and
			// sending. The last row thus shows that having left outweighs the streams.
			if (left) conference.leave(bob->getParticipant());
		});
		runInCoreThread([&] {
			// Created after the changes and not registered as a listener, so its answers come from
			// the device itself and not from earlier callbacks.
			ParticipantDeviceModel model(bob);
			QCOMPARE(model.getPaused(), paused);
			QCOMPARE(model.isVideoEnabled(), video);
		});
	}

	void deviceModelSignals() {
		joinServer();
		const auto bob = join("sip:bob@remote.org");
		std::shared_ptr<ParticipantDeviceModel> model;
		std::unique_ptr<SignalRecorder> recorder;
		runInCoreThread([&] {
			model = std::make_shared<ParticipantDeviceModel>(bob);
			// The second pointer shares ownership with the model and points at its listener side,
			// so handing it over creates no second owner count for the same object.
			model->setSelf(std::shared_ptr<kestrova::ParticipantDeviceListener>(model, model.get()));
			recorder = std::make_unique<SignalRecorder>(model.get());
		});
		QList<int> streamTypes;
		// The receiver lives in the test thread, so the default connection would queue the call
		// and the list could still be empty when compared. The direct one fills it in the core
		// thread, during the step below.
		connect(
		    model.get(), &ParticipantDeviceModel::streamCapabilityChanged, this,
		    [&streamTypes](kestrova::StreamType type) { streamTypes << int(type); }, Qt::DirectConnection);
		inConference([bob](auto &conference) {
			conference.setDeviceSpeaking(bob, true);
			conference.setDeviceMuted(bob, true);
			conference.setDeviceState(bob, DeviceState::OnHold);
			conference.setDeviceStreamCapability(bob, StreamType::Audio, MediaDirection::RecvOnly);
			conference.setDeviceStreamAvailability(bob, StreamType::Text, true);
		});
		QCOMPARE(recorder->take(), (QStringList{"isSpeakingChanged", "isMutedChanged", "stateChanged",
		                                        "streamCapabilityChanged", "streamAvailabilityChanged"}));
		QCOMPARE(streamTypes, QList<int>{int(StreamType::Audio)}); // every stream type is passed on
		runInCoreThread([&] {
			// The recorder goes first because it is attached to the model. The model then stops
			// listening before its last reference held here is dropped, all in the core thread.
			recorder.reset();
			model->onRemoveListener();
			model.reset();
		});
	}

	// Regression: the state and stream callbacks read the device's address unchecked, and a
	// device without one crashed the core thread.
	void deviceWithoutAddress_data() {
		QTest::addColumn<QString>("change");
		QTest::addColumn<QString>("signal");
		QTest::newRow("state") << "state"
		                       << "stateChanged";
		QTest::newRow("stream capability") << "capability"
		                                   << "streamCapabilityChanged";
		QTest::newRow("stream availability") << "availability"
		                                     << "streamAvailabilityChanged";
	}
	void deviceWithoutAddress() {
		QFETCH(QString, change);
		QFETCH(QString, signal);
		QStringList emitted;
		runInCoreThread([&] {
			// Built by hand with a null address and outside any conference, which is why the
			// callbacks below are called directly.
			const auto device = std::make_shared<kestrova::ParticipantDevice>(nullptr, "no address");
			ParticipantDeviceModel model(device);
			QCOMPARE(model.getAddress(), QString());
			SignalRecorder recorder(&model);
			// Calls through the listener interface, the way the core reaches the model.
			kestrova::ParticipantDeviceListener &listener = model;
			if (change == "state")
				listener.onStateChanged(device, DeviceState::OnHold);
			else if (change == "capability")
				listener.onStreamCapabilityChanged(device, MediaDirection::SendOnly, StreamType::Video);
			else
				listener.onStreamAvailabilityChanged(device, false, StreamType::Audio);
			emitted = recorder.take();
		});
		// Exactly one signal: the callback ran to its end without an address and emitted nothing
		// besides.
		QCOMPARE(emitted, QStringList{signal});
	}

	// The participant model ------------------------------------------------------------------------

	void participantGetters_data() {
		QTest::addColumn<QString>("address");
		QTest::addColumn<bool>("admin");
		QTest::addColumn<int>("devices");
		QTest::newRow("display name, admin, two devices") << "\"Carol Doe\" <sip:carol@remote.org>" << true << 2;
		QTest::newRow("bare address, no device") << "sip:bob@remote.org" << false << 0;
	}
	void participantGetters() {
		QFETCH(QString, address);
		QFETCH(bool, admin);
		QFETCH(int, devices);
		runInCoreThread([&] {
			const auto parsed = kestrova::Address::parse(address.toStdString());
			// A participant made by hand needs no conference, so this test does not join the
			// server.
			const auto participant = std::make_shared<kestrova::Participant>(parsed, admin);
			participant->setCreationTime(1714550400);
			// The gr parameter gives each device an address of its own: two devices get gr=0 and
			// gr=1. With a count of 0 the loop adds none and the device list must be empty.
			for (int i = 0; i < devices; ++i)
				participant->addDevice(kestrova::Address::parse("sip:carol@remote.org;gr=" + std::to_string(i)));
			ParticipantModel model(participant);
			// The full address: a display name stays in it.
			QCOMPARE(model.getSipAddress(), address);
			QCOMPARE(model.getAddress(), participant->getAddress());
			QCOMPARE(model.getAdminStatus(), admin);
			QVERIFY(!model.isFocus());
			QCOMPARE(model.getCreationTime(), QDateTime::fromSecsSinceEpoch(1714550400));
			QCOMPARE(model.getDeviceCount(), devices);
			QCOMPARE(int(model.getDevices().size()), devices);
			QCOMPARE(model.getSecurityLevel(), participant->getSecurityLevel());
		});
	}

	void participantWithoutCoreObject() {
		runInCoreThread([] {
			// A null participant must be accepted by the constructor, and the address then comes
			// back null.
			ParticipantModel model(nullptr);
			QVERIFY(!model.getAddress());
		});
	}

	// Each device callback gives its signal the value the core reported.
	void deviceSignalValues() {
		joinServer();
		const auto bob = join("sip:bob@remote.org");
		std::shared_ptr<ParticipantDeviceModel> model;
		QStringList seen;
		QMutex mutex;
		// The lambdas run in the core thread and write to locals of this function by reference.
		// The mutex guards the list, and the model has to be gone before the function returns.
		const auto note = [&](const QString &entry) {
			QMutexLocker guard(&mutex);
			seen << entry;
		};
		runInCoreThread([&] {
			model = std::make_shared<ParticipantDeviceModel>(bob);
			model->setSelf(std::shared_ptr<kestrova::ParticipantDeviceListener>(model, model.get()));
			// The model serves as the context object too, so the notes are made in the core thread
			// in the order of the signals.
			auto *m = model.get();
			connect(m, &ParticipantDeviceModel::isSpeakingChanged, m,
			        [&](bool v) { note(QString("speaking %1").arg(v)); });
			connect(m, &ParticipantDeviceModel::isMutedChanged, m, [&](bool v) { note(QString("muted %1").arg(v)); });
			connect(m, &ParticipantDeviceModel::stateChanged, m,
			        [&](KestrovaEnums::ParticipantDeviceState v) { note(QString("state %1").arg(int(v))); });
			connect(m, &ParticipantDeviceModel::streamCapabilityChanged, m,
			        [&](StreamType v) { note(QString("capability %1").arg(int(v))); });
			connect(m, &ParticipantDeviceModel::streamAvailabilityChanged, m,
			        [&](StreamType v) { note(QString("availability %1").arg(int(v))); });
		});
		inConference([bob](auto &conference) {
			conference.setDeviceSpeaking(bob, true);
			conference.setDeviceMuted(bob, true);
			conference.setDeviceState(bob, DeviceState::OnHold);
			conference.setDeviceStreamCapability(bob, StreamType::Video, MediaDirection::SendOnly);
			conference.setDeviceStreamAvailability(bob, StreamType::Audio, false);
			conference.setDeviceSpeaking(bob, false);
			conference.setDeviceMuted(bob, false);
			conference.setDeviceState(bob, DeviceState::Present);
		});
		runInCoreThread([&] {
			QMutexLocker guard(&mutex);
			// One entry for each of the eight changes, in the order they were made. Speaking and
			// muted are switched on and off again, so both values are seen; state 6 is OnHold and
			// 1 is Present.
			QCOMPARE(seen, (QStringList{"speaking 1", "muted 1", "state 6",
			                            QString("capability %1").arg(int(StreamType::Video)),
			                            QString("availability %1").arg(int(StreamType::Audio)), "speaking 0", "muted 0",
			                            "state 1"}));
			model->onRemoveListener();
			model.reset();
		});
	}

	void deviceNames() {
		joinServer();
		const auto carol = join("\"Carol\" <sip:carol@remote.org>");
		const auto bob = join("sip:bob@remote.org");
		runInCoreThread([&] {
			ParticipantDeviceModel named(carol);
			// The display name is taken from the quoted part of the address, while getAddress()
			// leaves it out. The participant model's getSipAddress() differs in keeping it.
			QCOMPARE(named.getDisplayName(), QString("Carol"));
			QCOMPARE(named.getAddress(), QString("sip:carol@remote.org"));
			ParticipantDeviceModel plain(bob);
			// Without a display name the result is empty; the model does not fall back to the user
			// part of the address, which would give "bob".
			QCOMPARE(plain.getDisplayName(), QString());
			QCOMPARE(plain.getAddress(), QString("sip:bob@remote.org"));
		});
	}
};

ORVELLE_TEST(ConferenceModelTest)
#include "ConferenceModelTest.moc"
