// The core-thread model of a call against a started driver: what it sends to the call (accept,
// decline, hold, DTMF, layout, transfer, screen sharing), what it re-emits of the call's
// callbacks and when its timers speak.
#include "BusTestSupport.h"

#include "app/utils/Utils.h"
#include "model/call/CallModel.h"
#include "model/tool/ToolModel.h"
#include "model/videoSource/VideoSourceDescriptorModel.h"

#include "WaitLimit.h"
#include <QRegularExpression>
#include <kestrova/conference_params.h>
#include <kestrova/error_info.h>
#include <kestrova/factory.h>
#include <kestrova/video_source.h>

using namespace orvelle::test;

namespace {
// The log lines of the calls model written while it lives (any thread).
class CallModelLog {
public:
	CallModelLog() {
		// Under the lock: the core thread may still log through the handler a previous capture left.
		QMutexLocker guard(&gMutex);
		gLines.clear();
		guard.unlock();
		mPrevious = qInstallMessageHandler(&CallModelLog::handle);
	}
	~CallModelLog() {
		qInstallMessageHandler(mPrevious);
	}
	QStringList lines() const {
		QMutexLocker guard(&gMutex);
		return gLines;
	}

private:
	static void handle(QtMsgType, const QMessageLogContext &, const QString &message) {
		QMutexLocker guard(&gMutex);
		if (message.contains("[CallModel]")) gLines << message;
	}
	QtMessageHandler mPrevious;
	inline static QMutex gMutex;
	inline static QStringList gLines;
};

QStringList operationsNamed(const QString &prefix) {
	QStringList names;
	for (const auto &operation : kestrova::sim::operations()) {
		const QString name = QString::fromStdString(operation.name);
		if (name.startsWith(prefix)) names << name;
	}
	return names;
}
} // namespace

class CallModelTest : public QObject {
	Q_OBJECT
	std::unique_ptr<DriverFixture> mFixture;
	std::shared_ptr<CallModel> mModel;
	SignalRecorder::Owned mSignals;

	// Receiver of the test's own connections: they go with it at the end of each test, before
	// the locals they capture.
	std::unique_ptr<QObject> mReceiver;

	DriverFixture &fixture() {
		return *mFixture;
	}
	// A model listening to the call, as its mirror makes it, with its signals recorded. Core thread
	// only: the recorder is made there (the model's timers emit there) before the model listens,
	// so no report of the call can come in between.
	SignalRecorder *listenTo(const std::shared_ptr<kestrova::Call> &call) {
		mModel = Utils::makeQObject_ptr<CallModel>(call);
		auto *recorder = new SignalRecorder(mModel.get());
		mModel->setSelf(std::shared_ptr<kestrova::CallListener>(mModel, mModel.get()));
		return recorder;
	}
	void follow(const std::shared_ptr<kestrova::Call> &call) {
		SignalRecorder *recorder = nullptr;
		runInCoreThread([&] { recorder = listenTo(call); });
		mSignals = SignalRecorder::Owned(recorder);
	}
	// The signals since the last take, without the 50 ms microphone ticks (and the clock's, when
	// asked: a loaded machine may let a second pass).
	QStringList signalsSoFar(bool withClock = true) {
		QStringList names = mSignals->take();
		names.removeAll("microphoneVolumeChanged");
		if (!withClock) {
			names.removeAll("durationChanged");
			names.removeAll("qualityUpdated");
		}
		return names;
	}
	std::shared_ptr<kestrova::Call> incomingCall(const char *from = "sip:bob@remote.org") {
		const auto core = fixture().core();
		return inCore<std::shared_ptr<kestrova::Call>>(
		    [&] { return kestrova::sim::peer(from)->call(core, "sip:ann@example.org"); });
	}
	// An incoming call answered through the model and streaming.
	std::shared_ptr<kestrova::Call> runningCall() {
		auto call = incomingCall();
		follow(call);
		runInCoreThread([&] { mModel->accept(false); });
		fixture().pump();
		mSignals->take();
		return call;
	}
	void inModel(const std::function<void(CallModel &)> &fn) {
		runInCoreThread([&] { fn(*mModel); });
	}

private slots:
	void init() {
		mReceiver = std::make_unique<QObject>();
		mFixture = std::make_unique<DriverFixture>();
		fixture().start();
		setRegistrar(kestrova::sim::Registrar::Mode::Accept);
		addAccount(fixture(), "sip:ann@example.org", true);
		kestrova::sim::clearOperations();
	}
	void cleanup() {
		mReceiver.reset();
		mSignals.reset();
		if (mModel) {
			runInCoreThread([&] {
				mModel->onRemoveListener();
				mModel.reset();
			});
		}
		mFixture.reset();
	}

	void errorTextFollowsTheReasonTable_data() {
		QTest::addColumn<int>("reason");
		QTest::addColumn<QString>("text");
		using R = kestrova::Reason;
		QTest::newRow("declined") << int(R::Declined) << "User declined the call";
		QTest::newRow("busy") << int(R::Busy) << "User is busy";
		QTest::newRow("not acceptable") << int(R::NotAcceptable) << "User can't accept your call";
		QTest::newRow("server timeout") << int(R::ServerTimeout) << "Server timeout";
		QTest::newRow("none") << int(R::None) << "";
		QTest::newRow("unauthorized: not in the table") << int(R::Unauthorized) << "";
	}
	void errorTextFollowsTheReasonTable() {
		QFETCH(int, reason);
		QFETCH(QString, text);
		follow(incomingCall());
		QStringList emitted;
		connect(
		    mModel.get(), &CallModel::errorMessageChanged, mReceiver.get(),
		    [&emitted](const QString &error) { emitted << error; }, Qt::DirectConnection);
		CallModelLog log;
		inModel([reason](CallModel &model) { model.updateCallErrorFromReason(kestrova::Reason(reason)); });
		QCOMPARE(emitted, QStringList{text}); // emitted even when empty: it clears the mirror's text
		const bool infoLine = !log.lines().filter("Call terminated with error").isEmpty();
		QCOMPARE(infoLine, !text.isEmpty());
	}

	void microphoneLevelScale_data() {
		QTest::addColumn<float>("volume");
		QTest::addColumn<float>("level");
		QTest::newRow("-30 dB") << -30.0f << 0.0f;
		QTest::newRow("-20 dB") << -20.0f << 0.0f;
		QTest::newRow("-10 dB") << -10.0f << 0.5f;
		QTest::newRow("0 dB") << 0.0f << 1.0f;
		QTest::newRow("3 dB") << 3.0f << 1.0f;
	}
	void microphoneLevelScale() {
		QFETCH(float, volume);
		QFETCH(float, level);
		QCOMPARE(CallModel::microphoneLevel(volume), level);
	}

	void sendDtmfSendsAndPlaysTheFirstLatin1Unit_data() {
		QTest::addColumn<QString>("text");
		QTest::addColumn<int>("tone");
		QTest::newRow("first of two") << "12" << int('1');
		QTest::newRow("empty") << "" << 0;
		QTest::newRow("beyond Latin-1") << QString::fromUtf8("\u0394#") << 0;
		QTest::newRow("Latin-1 letter") << QString::fromUtf8("\u00e9") << 0xe9;
	}
	void sendDtmfSendsAndPlaysTheFirstLatin1Unit() {
		QFETCH(QString, text);
		QFETCH(int, tone);
		runningCall();
		kestrova::sim::clearOperations();
		inModel([&text](CallModel &model) { model.sendDtmf(text); });
		QCOMPARE(operationsNamed("Call::sendDtmf"), QStringList{QString("Call::sendDtmf %1").arg(tone)});
		QCOMPARE(operationsNamed("Core::playDtmf"), QStringList{QString("Core::playDtmf %1 200").arg(tone)});
	}

	// A code typed on the keypad in a call, key by key as the pad sends it: each key is logged as
	// sent, none by its value.
	void typedKeysAreNotLogged() {
		runningCall();
		const QString code = "4729#*";
		CallModelLog log;
		for (const QChar key : code)
			inModel([key](CallModel &model) { model.sendDtmf(QString(key)); });
		const QStringList sent = log.lines().filter("Send dtmf");
		QCOMPARE(sent.size(), code.size());
		for (const QString &line : sent)
			for (const QChar key : code)
				QVERIFY2(!line.contains(key), qPrintable(line));
	}

	void receivedToneIsPlayedBeforeItIsAnnounced() {
		const auto call = runningCall();
		kestrova::sim::clearOperations();
		// What had been played when each tone was announced (core thread).
		auto played = std::make_shared<QStringList>();
		auto done = std::make_shared<std::atomic<bool>>(false);
		connect(
		    mModel.get(), &CallModel::dtmfReceived, mReceiver.get(),
		    [played, done](const auto &, int dtmf) {
			    *played << QString::number(dtmf) << operationsNamed("Core::playDtmf");
			    *done = true;
		    },
		    Qt::DirectConnection);
		runInCoreThread([&] { kestrova::sim::peer("sip:bob@remote.org")->sendDtmf(call, '9'); });
		QTRY_VERIFY_WITH_TIMEOUT(*done, waitLimit(5000));
		QCOMPARE(*played, (QStringList{"57", "Core::playDtmf 57 200"}));
	}

	void acceptWithoutVideo() {
		const auto call = incomingCall();
		follow(call);
		// Written in the core thread, which goes on to announce StreamsRunning (both flags again):
		// read in the turn of the accept, and kept for a late signal.
		auto flags = std::make_shared<QList<bool>>();
		connect(
		    mModel.get(), &CallModel::localVideoEnabledChanged, mReceiver.get(), [flags](bool on) { *flags << on; },
		    Qt::DirectConnection);
		connect(
		    mModel.get(), &CallModel::cameraEnabledChanged, mReceiver.get(), [flags](bool on) { *flags << on; },
		    Qt::DirectConnection);
		QList<bool> announced;
		inModel([&](CallModel &model) {
			model.accept(false);
			announced = *flags;
		});
		QCOMPARE(announced, (QList<bool>{false, false}));
		const auto params = call->getParams();
		QCOMPARE(params->getVideoDirection(), kestrova::MediaDirection::RecvOnly);
		QVERIFY(!params->cameraEnabled());
		const QString recordFile = QString::fromStdString(params->getRecordFile());
		QVERIFY2(recordFile.startsWith(Paths::getCapturesDirPath()), qPrintable(recordFile));
		QVERIFY2(
		    QRegularExpression(R"(/\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d_ann_( \(\d+\))?\.mkv$)").match(recordFile).hasMatch(),
		    qPrintable(recordFile));
		QCOMPARE(uri(params->getAccount()->getParams()->getIdentityAddress()), QString("sip:ann@example.org"));
	}

	void acceptSendsVideoForScreenSharing() {
		const auto call = incomingCall();
		auto params = inCore<std::shared_ptr<kestrova::CallParams>>([&] {
			auto p = fixture().core()->createCallParams(call);
			p->enableScreenSharing(true);
			CallModel::activateLocalVideo(p, false);
			return p;
		});
		QCOMPARE(params->getVideoDirection(), kestrova::MediaDirection::SendRecv);
	}

	void streamsRunningAnnouncesInOrderAndEndStopsTheClock() {
		// The core reports statistics again each second of its own clock: held still, only the
		// reports of StreamsRunning are counted below, however long a loaded machine takes.
		kestrova::sim::useManualClock();
		// The core tells of the incoming call in one of its own later turns, to whoever listens
		// then: the model listens from the turn the call comes in, and the test waits for that
		// report before answering, however soon or late the core's next turn comes.
		std::shared_ptr<kestrova::Call> call;
		SignalRecorder *recorder = nullptr;
		runInCoreThread([&] {
			call = kestrova::sim::peer("sip:bob@remote.org")->call(fixture().core(), "sip:ann@example.org");
			recorder = listenTo(call);
		});
		mSignals = SignalRecorder::Owned(recorder);
		QStringList incoming; // QTRY_VERIFY takes once more at the end
		QTRY_VERIFY_WITH_TIMEOUT(!(incoming << signalsSoFar(false)).isEmpty(), waitLimit(5000));
		QCOMPARE(incoming, QStringList{"stateChanged"});
		inModel([](CallModel &model) { model.accept(false); });
		fixture().pump();
		// accept, then the queued states Connected, StreamsRunning and the statistics of both
		// streams (video follows the global setting). The call moves on in the core's turns, not
		// only through its queue: a loaded machine may be a turn behind.
		const QStringList expected{"localVideoEnabledChanged",
		                           "cameraEnabledChanged",
		                           "stateChanged",
		                           "localVideoEnabledChanged",
		                           "cameraEnabledChanged",
		                           "remoteVideoEnabledChanged",
		                           "conferenceVideoLayoutChanged",
		                           "stateChanged",
		                           "statsUpdated",
		                           "statsUpdated"};
		QStringList announced;
		QTRY_VERIFY_WITH_TIMEOUT((announced << signalsSoFar(false)).size() >= expected.size(), waitLimit(5000));
		QCOMPARE(announced, expected);
		QStringList seen; // QTRY_VERIFY evaluates once more at the end
		QTRY_VERIFY_WITH_TIMEOUT((seen << mSignals->take()).contains("durationChanged"), waitLimit(5000));
		runInCoreThread([&] { kestrova::sim::peer("sip:bob@remote.org")->hangUp(call); });
		fixture().pump();
		QCOMPARE(signalsSoFar(false), (QStringList{"errorMessageChanged", "stateChanged", "stateChanged"}));
		// Nothing of the clock after End, while the microphone keeps sampling past its second.
		auto ticks = std::make_shared<std::atomic<int>>(0); // outlives the test for a late tick
		// Connected in the core thread, where the model emits: no tick can meet a half-made slot.
		runInCoreThread([&] {
			connect(
			    mModel.get(), &CallModel::microphoneVolumeChanged, mReceiver.get(), [ticks] { ++*ticks; },
			    Qt::DirectConnection);
		});
		QTRY_VERIFY_WITH_TIMEOUT(*ticks >= 30, waitLimit(20000)); // 1.5 s of 50 ms samples
		const QStringList later = signalsSoFar();
		QVERIFY2(!later.contains("durationChanged") && !later.contains("qualityUpdated"), qPrintable(later.join(',')));
	}

	void aCallThatNeverStreamsHasNoClock() {
		follow(incomingCall());
		auto ticks = std::make_shared<std::atomic<int>>(0); // outlives the test for a late tick
		// Connected in the core thread, where the model emits: no tick can meet a half-made slot.
		runInCoreThread([&] {
			connect(
			    mModel.get(), &CallModel::microphoneVolumeChanged, mReceiver.get(), [ticks] { ++*ticks; },
			    Qt::DirectConnection);
		});
		QTRY_VERIFY_WITH_TIMEOUT(*ticks >= 30, waitLimit(20000)); // 1.5 s of 50 ms samples
		const QStringList emitted = signalsSoFar();
		QVERIFY2(!emitted.contains("durationChanged") && !emitted.contains("qualityUpdated"),
		         qPrintable(emitted.join(',')));
	}

	void layoutOutsideAConferenceIsActiveSpeakerOnce() {
		runningCall(); // audio only, no conference: announced once at StreamsRunning
		QList<int> layouts;
		connect(
		    mModel.get(), &CallModel::conferenceVideoLayoutChanged, mReceiver.get(),
		    [&layouts](KestrovaEnums::ConferenceLayout layout) { layouts << int(layout); }, Qt::DirectConnection);
		inModel([](CallModel &model) { model.updateConferenceVideoLayout(); });
		QVERIFY(layouts.isEmpty());
	}

	void audioOnlyLayoutIsSentAsGridWithoutVideo() {
		const auto call = runningCall();
		runInCoreThread([&] {
			auto params = fixture().core()->createCallParams(call);
			params->enableVideo(true);
			params->enableScreenSharing(true);
			call->update(params);
		});
		fixture().pump();
		mSignals->take();
		inModel(
		    [](CallModel &model) { model.changeConferenceVideoLayout(KestrovaEnums::ConferenceLayout::AudioOnly); });
		QVERIFY(!signalsSoFar().contains("conferenceVideoLayoutChanged")); // announced by the renegotiation
		const auto params = call->getParams();
		QCOMPARE(params->getConferenceVideoLayout(), kestrova::Conference::Layout::Grid);
		QVERIFY(!params->videoEnabled());
		QVERIFY(!params->cameraEnabled());
		QVERIFY(!params->screenSharingEnabled());
	}

	void conferenceCallsHoldByLeavingAndResumeByEntering() {
		const auto core = fixture().core();
		std::shared_ptr<kestrova::Call> call;
		std::shared_ptr<kestrova::Conference> conference;
		kestrova::sim::peer("sip:bob@remote.org")->setAnswer(kestrova::sim::Peer::Answer::Accept);
		runInCoreThread([&] {
			auto params = core->createConferenceParams(nullptr);
			conference = core->createConferenceWithParams(params);
			conference->inviteParticipants({kestrova::Address::parse("sip:bob@remote.org")}, nullptr);
			call = core->getCalls().front();
		});
		follow(call);
		fixture().pump();
		inModel([](CallModel &model) { model.setPaused(true); });
		QVERIFY(!conference->isIn());
		QCOMPARE(call->getState(), kestrova::Call::State::StreamsRunning); // the call itself stays up
		runInCoreThread([&] { call->pause(); });
		inModel([](CallModel &model) { model.setPaused(false); });
		QVERIFY(conference->isIn());
		QCOMPARE(call->getState(), kestrova::Call::State::StreamsRunning);
		QCOMPARE(mModel->getConference(), conference);

		QList<bool> muted;
		connect(
		    mModel.get(), &CallModel::microphoneMutedChanged, mReceiver.get(), [&muted](bool on) { muted << on; },
		    Qt::DirectConnection);
		inModel([](CallModel &model) { model.setMicrophoneMuted(true); });
		QVERIFY(conference->getMicrophoneMuted());
		QVERIFY(!call->getMicrophoneMuted());
		QCOMPARE(muted, QList<bool>{true});
	}

	void conferenceIsAnnouncedOnlyWhenItChanges() {
		runningCall();
		QList<bool> announced;
		connect(
		    mModel.get(), &CallModel::conferenceChanged, mReceiver.get(),
		    [&announced](const auto &conference) { announced << bool(conference); }, Qt::DirectConnection);
		const auto conference = std::make_shared<kestrova::Conference>();
		inModel([&](CallModel &model) {
			model.setConference(nullptr); // already none
			model.setConference(conference);
			model.setConference(conference);
			model.setConference(nullptr);
		});
		QCOMPARE(announced, (QList<bool>{true, false}));
	}

	void transferToNoCallDoesNothing() {
		const auto call = runningCall();
		CallModelLog log;
		inModel([](CallModel &model) { model.transferToAnother(nullptr); });
		QVERIFY(log.lines().isEmpty());
		QCOMPARE(call->getState(), kestrova::Call::State::StreamsRunning);
	}

	void transferOfAnEndedCallLogsAWarning() {
		const auto call = runningCall();
		runInCoreThread([&] { call->terminate(); });
		CallModelLog log;
		inModel([](CallModel &model) { model.transferTo(kestrova::Address::parse("sip:carol@remote.org")); });
		QCOMPARE(log.lines().filter("Unable to transfer: `sip:carol@remote.org`.").size(), 1);
	}

	void declineGivesThePeer603() {
		const auto call = incomingCall();
		follow(call);
		inModel([](CallModel &model) { model.decline(); });
		const auto info = kestrova::sim::peer("sip:bob@remote.org")->getLastErrorInfo();
		QVERIFY(info);
		QCOMPARE(info->getProtocol(), std::string("SIP"));
		QCOMPARE(info->getProtocolCode(), 603);
		QCOMPARE(info->getPhrase(), std::string("Decline"));
		QCOMPARE(info->getReason(), kestrova::Reason::Declined);
		QCOMPARE(call->getCallLog()->getStatus(), kestrova::Call::Status::Declined);
	}

	void screenSharingIndex() {
		runningCall();
		auto source = inCore<std::shared_ptr<VideoSourceDescriptorModel>>(
		    [] { return Utils::makeQObject_ptr<VideoSourceDescriptorModel>(); });
		int changes = 0;
		connect(
		    mModel.get(), &CallModel::videoDescriptorChanged, mReceiver.get(), [&changes] { ++changes; },
		    Qt::DirectConnection);
		auto index = [this] { return inCore<int>([this] { return mModel->getScreenSharingIndex(); }); };
		QCOMPARE(index(), -1);
		runInCoreThread([&] {
			source->setScreenSharingWindow(reinterpret_cast<void *>(0x2a));
			mModel->setVideoSourceDescriptorModel(source);
		});
		QCOMPARE(index(), -1);
		runInCoreThread([&] {
			// The call reads the display's handle as its index.
			auto display = kestrova::Factory::get()->createVideoSourceDescriptor();
			display->setScreenSharing(kestrova::VideoSourceScreenSharingType::Display, reinterpret_cast<void *>(2));
			mModel->setVideoSourceDescriptorModel(Utils::makeQObject_ptr<VideoSourceDescriptorModel>(display));
		});
		QCOMPARE(index(), 2);
		runInCoreThread([&] { mModel->setVideoSourceDescriptorModel(nullptr); });
		QCOMPARE(index(), -1);
		QCOMPARE(changes, 3);
		runInCoreThread([&] { source.reset(); });
	}

	void speakerAndDevicesReachTheCall() {
		const auto call = runningCall();
		QStringList names;
		connect(
		    mModel.get(), &CallModel::inputAudioDeviceChanged, mReceiver.get(),
		    [&names](const std::string &name) { names << QString::fromStdString(name); }, Qt::DirectConnection);
		runInCoreThread([&] {
			mModel->setSpeakerMuted(true);
			mModel->setInputAudioDevice(
			    ToolModel::findAudioDevice("sim:headset", kestrova::AudioDevice::CapabilityRecord));
			mModel->setInputAudioDevice(nullptr);
		});
		QVERIFY(call->getSpeakerMuted());
		QCOMPARE(names.size(), 2);
		QVERIFY(!names.first().isEmpty());
		QCOMPARE(names.last(), QString());
		fixture().pump();
		QVERIFY(mSignals->take().contains("audioDeviceChanged"));
	}
};

ORVELLE_TEST(CallModelTest)
#include "CallModelTest.moc"
