// Calls of the core stand-in beyond ringing and hanging up: two cores calling each other, hold
// and resume, renegotiation, DTMF, transfer, ending with an error, ZRTP, statistics, recording
// and the call history that a new core over the same files finds again.
#include "PlatformTestHelpers.h"
#include "TestRegistry.h"

#include <QTemporaryDir>
#include <QtTest>
#include <fluxwane/media_file.h>
#include <kestrova/kestrova.h>
#include <kestrova/sim.h>

namespace {
using namespace kestrova;
using State = Call::State;

// The states and other call callbacks of every call of one core, one line each.
class CallRecorder : public CoreListener {
public:
	// Keeps the states as plain ints, in the order they arrive, so a test can compare a whole run
	// of them with one QCOMPARE. It also holds the call itself, which is how the tests get at the
	// callee's side of a call that they did not create.
	void onCallStateChanged(const CorePtr &, const std::shared_ptr<Call> &call, State state,
	                        const std::string &) override {
		lastCall = call;
		states << int(state);
	}
	void onDtmfReceived(const CorePtr &, const std::shared_ptr<Call> &, int dtmf) override {
		// The digit arrives as a character code, so the key 7 is recorded as "dtmf 7" and not as
		// its number.
		events << QString("dtmf %1").arg(QChar(dtmf));
	}
	void onCallEncryptionChanged(const CorePtr &, const std::shared_ptr<Call> &, bool on,
	                             const std::string &token) override {
		// Records the length of the token and not its text, as the text is not known in advance:
		// "encryption 1 4" means switched on with a token of four characters.
		events << QString("encryption %1 %2").arg(on).arg(token.size());
	}
	void onCallStatsUpdated(const CorePtr &, const std::shared_ptr<Call> &,
	                        const std::shared_ptr<const CallStats> &stats) override {
		// The stream type is written as its enum number. An audio call yields "stats 0", and
		// "stats 1" joins it once video is on.
		events << QString("stats %1").arg(int(stats->getType()));
	}
	void onTransferStateChanged(const CorePtr &, const std::shared_ptr<Call> &, State state) override {
		events << QString("transfer %1").arg(int(state));
	}
	// Hands over what was gathered and empties the list, so each comparison covers just what
	// happened since the last take. A test that skips a take finds the older states in front of
	// the new ones.
	QList<int> takeStates() {
		QList<int> taken = states;
		states.clear();
		return taken;
	}
	QStringList takeEvents() {
		QStringList taken = events;
		events.clear();
		return taken;
	}
	// A strong reference to the call of the latest state change. With two calls on one core it is
	// replaced by whichever changed last, so tests copy it right after the step they care about.
	std::shared_ptr<Call> lastCall;
	QList<int> states;
	QStringList events;
};

// What a call's own listener hears that the core does not relay.
class OwnCallRecorder : public CallListener {
public:
	void onRemoteRecording(const CallPtr &, bool recording) override {
		events << QString("remote recording %1").arg(recording);
	}
	void onAuthenticationTokenVerified(const CallPtr &, bool verified) override {
		events << QString("verified %1").arg(verified);
	}
	void onAudioDeviceChanged(const CallPtr &, const std::shared_ptr<AudioDevice> &device) override {
		// A null device is recorded as an empty id instead of being dereferenced.
		events << "device " + QString::fromStdString(device ? device->getId() : "");
	}
	// Never emptied here, so a test compares everything heard since the listener was added to the
	// call.
	QStringList events;
};

// One party: a core over files of its own with one registered account.
struct Party {
	std::shared_ptr<Core> core;
	// Owned by the party and not by the core, so the same recorder is attached again when the core
	// is replaced.
	std::shared_ptr<CallRecorder> recorder = std::make_shared<CallRecorder>();
	QString dir;
	std::string identity;

	// Builds a core over the party's directory, with its settings in the file "rc". The listener
	// goes in before start() so that nothing reported during the start is missed.
	void open() {
		core = std::make_shared<Core>(Config::newWithFactory((dir + "/rc").toStdString(), ""), dir.toStdString());
		core->addListener(recorder);
		core->start();
	}
	// Kept apart from open() because reopen() must show what a new core finds in the files by
	// itself. The identity has to be set and a core opened before this is called.
	void addAccount() {
		auto params = core->createAccountParams();
		params->setIdentityAddress(Address::parse(identity));
		params->enableRegister(true);
		auto account = core->createAccount(params);
		core->addAccount(account);
		core->setDefaultAccount(account);
	}
	// Stands in for a restart of the program: the old core is stopped and let go before the new
	// one is built, so that two cores do not work on the same files at once. Calls and logs
	// fetched earlier belong to the old core.
	void reopen() {
		core->stop();
		core.reset();
		open();
	}
};
} // namespace

class CoreCallControlTest : public QObject {
	Q_OBJECT
	QTemporaryDir mDir;
	Party mAnn;
	Party mBob;

	// Gives each core its turns, ann first. What ann causes for bob can be handled in the same
	// round, but his reply has to wait for her next turn, so a full exchange needs more than one
	// round.
	void iterateBoth(int rounds = 3) {
		for (int i = 0; i < rounds; ++i) {
			mAnn.core->iterate();
			mBob.core->iterate();
		}
	}
	// A call of ann to a simulated peer, answered and streaming.
	std::shared_ptr<Call> runningCallToPeer(const std::shared_ptr<CallParams> &params = nullptr) {
		// The peer's behaviour has to be chosen before the invitation goes out. Asking for the
		// same address later reaches the same peer, which is how tests steer it during the call.
		sim::peer("sip:carol@remote.org")->setAnswer(sim::Peer::Answer::Accept);
		auto call = mAnn.core->inviteAddressWithParams(Address::parse("sip:carol@remote.org"), params);
		mAnn.core->iterate();
		// Throws away what the call setup reported, so that a test starting from here compares its
		// own steps alone.
		mAnn.recorder->takeStates();
		mAnn.recorder->takeEvents();
		return call;
	}

private slots:
	// Qt runs this before every test function and before each data row. The simulation is reset
	// first, because the cores opened further down depend on its clock and registrar.
	void init() {
		sim::reset();
		// Time moves by sim::advance and not by the wall clock, which lets the tests expect exact
		// durations such as 3 seconds or 2500 ms.
		sim::useManualClock();
		sim::setRegistrar("example.org", {});
		QVERIFY(QDir(mDir.path()).mkpath("ann") && QDir(mDir.path()).mkpath("bob"));
		mAnn = Party{nullptr, std::make_shared<CallRecorder>(), mDir.filePath("ann"), "sip:ann@example.org"};
		mBob = Party{nullptr, std::make_shared<CallRecorder>(), mDir.filePath("bob"), "sip:bob@example.org"};
		for (Party *party : {&mAnn, &mBob}) {
			// The temporary directory is shared by all tests of this object, so an earlier test's
			// calls would be counted in the next one. The file has to go before open(), as a new
			// core reads the history again.
			QFile::remove(party->dir + "/call-history.db");
			party->open();
			party->addAccount();
		}
		// Lets both accounts finish registering before a test places a call to them.
		iterateBoth();
	}
	// Qt calls this after a failed test too, so a core does not live on into the next one.
	void cleanup() {
		mAnn.core.reset();
		mBob.core.reset();
	}

	void twoCoresCallHoldResumeAndKeepTheirHistory() {
		auto outgoing = mAnn.core->inviteAddressWithParams(Address::parse("sip:bob@example.org"), nullptr);
		QVERIFY(outgoing);
		iterateBoth();
		QCOMPARE(mAnn.recorder->takeStates(),
		         (QList<int>{int(State::OutgoingInit), int(State::OutgoingProgress), int(State::OutgoingRinging)}));
		auto incoming = mBob.recorder->lastCall;
		QVERIFY(incoming);
		QCOMPARE(mBob.recorder->takeStates(), QList<int>{int(State::IncomingReceived)});
		QCOMPARE(incoming->getRemoteAddress()->getUsername(), std::string("ann"));
		// Ties the two ends together: bob's call is the other half of this very call and not just
		// one with a matching address.
		QCOMPARE(incoming->getLinkedCall(), outgoing);

		QCOMPARE(incoming->accept(), 0);
		iterateBoth();
		const QList<int> answered{int(State::Connected), int(State::StreamsRunning)};
		QCOMPARE(mBob.recorder->takeStates(), answered);
		QCOMPARE(mAnn.recorder->takeStates(), answered);

		QCOMPARE(outgoing->pause(), 0);
		iterateBoth();
		QCOMPARE(mAnn.recorder->takeStates(), (QList<int>{int(State::Pausing), int(State::Paused)}));
		QCOMPARE(mBob.recorder->takeStates(), QList<int>{int(State::PausedByRemote)});
		QCOMPARE(incoming->resume(), -1); // only the side that holds resumes

		QCOMPARE(outgoing->resume(), 0);
		iterateBoth();
		QCOMPARE(mAnn.recorder->takeStates(), (QList<int>{int(State::Resuming), int(State::StreamsRunning)}));
		QCOMPARE(mBob.recorder->takeStates(), QList<int>{int(State::StreamsRunning)});

		QCOMPARE(outgoing->sendDtmf('7'), 0);
		iterateBoth();
		QVERIFY(mBob.recorder->takeEvents().contains("dtmf 7"));

		// Passes while the call is running, and becomes the duration of 3 seconds found in the
		// history below.
		sim::advance(3000);
		QCOMPARE(incoming->terminate(), 0);
		iterateBoth();
		const QList<int> ended{int(State::End), int(State::Released)};
		QCOMPARE(mBob.recorder->takeStates(), ended);
		QCOMPARE(mAnn.recorder->takeStates(), ended);
		// Taken before the cores are replaced, to show that the entry read back from the files is
		// this call.
		const std::string callId = outgoing->getCallLog()->getCallId();

		mAnn.reopen();
		mBob.reopen();
		const auto annLogs = mAnn.core->getCallLogs();
		const auto bobLogs = mBob.core->getCallLogs();
		QCOMPARE(int(annLogs.size()), 1);
		QCOMPARE(int(bobLogs.size()), 1);
		QCOMPARE(annLogs.front()->getCallId(), callId);
		QCOMPARE(annLogs.front()->getDir(), Call::Dir::Outgoing);
		QCOMPARE(annLogs.front()->getStatus(), Call::Status::Success);
		QCOMPARE(annLogs.front()->getRemoteAddress()->getUsername(), std::string("bob"));
		QCOMPARE(annLogs.front()->getDuration(), 3);
		QCOMPARE(bobLogs.front()->getDir(), Call::Dir::Incoming);
		QCOMPARE(bobLogs.front()->getStatus(), Call::Status::Success);
		QCOMPARE(bobLogs.front()->getLocalAddress()->getUsername(), std::string("bob"));
	}

	// The network hands a call over in the callee's own queue: a callee let go before its next
	// turn goes all the same, and the caller's call is not taken with it.
	void calleeLetGoBeforeItsTurnGoes() {
		// Weak, so that the test itself does not keep the core alive and can see when it is
		// destroyed.
		const std::weak_ptr<Core> bob = mBob.core;
		auto outgoing = mAnn.core->inviteAddressWithParams(Address::parse("sip:bob@example.org"), nullptr);
		QVERIFY(outgoing);
		// Makes sure the call is still waiting in bob's queue. Without this the test could pass
		// without ever meeting the case it is about.
		QVERIFY(mBob.core->pendingCallbacks() > 0);
		mBob.core->stop();
		mBob.core.reset();
		// The waiting callback must not own the core, or this reference would still be valid.
		QVERIFY(bob.expired());
		mAnn.core->iterate();
		QCOMPARE(outgoing->getCore(), mAnn.core);
	}

	void missedCallsAndTheirCountOutliveTheCore() {
		auto outgoing = mAnn.core->inviteAddressWithParams(Address::parse("sip:bob@example.org"), nullptr);
		iterateBoth();
		// Ann gives up before bob answers, which makes it a missed call on his side.
		QCOMPARE(outgoing->terminate(), 0);
		iterateBoth();
		QCOMPARE(mBob.core->getMissedCallsCount(), 1);
		// The second missed call comes from a simulated peer and is counted at once, with no turn
		// of bob's core in between.
		auto peerCall = sim::peer("sip:carol@remote.org")->call(mBob.core, "sip:bob@example.org");
		sim::peer("sip:carol@remote.org")->hangUp(peerCall);
		QCOMPARE(mBob.core->getMissedCallsCount(), 2);
		mBob.reopen();
		QCOMPARE(mBob.core->getMissedCallsCount(), 2);
		const auto logs = mBob.core->getCallLogs();
		QCOMPARE(int(logs.size()), 2);
		QCOMPARE(logs.front()->getRemoteAddress()->getUsername(), std::string("carol")); // newest first
		QCOMPARE(logs.back()->getStatus(), Call::Status::Missed);
		// The reset has to be stored as well: a new core must start from 0 and not count the two
		// missed entries again.
		mBob.core->resetMissedCallsCount();
		mBob.reopen();
		QCOMPARE(mBob.core->getMissedCallsCount(), 0);
	}

	void declineWithErrorInfoReachesTheOtherSide() {
		auto outgoing = mAnn.core->inviteAddressWithParams(Address::parse("sip:bob@example.org"), nullptr);
		iterateBoth();
		auto incoming = mBob.recorder->lastCall;
		auto info = Factory::get()->createErrorInfo();
		info->setProtocol("SIP");
		info->setReason(Reason::Declined);
		info->setProtocolCode(603);
		info->setPhrase("Decline");
		QCOMPARE(incoming->terminateWithErrorInfo(info), 0);
		iterateBoth();
		QCOMPARE(incoming->getCallLog()->getStatus(), Call::Status::Declined);
		// After the rounds above the call is already past its error state, yet the reason and the
		// error info can still be read from it.
		QCOMPARE(outgoing->getState(), State::Released);
		QCOMPARE(outgoing->getReason(), Reason::Declined);
		QVERIFY(outgoing->getErrorInfo());
		QCOMPARE(outgoing->getErrorInfo()->getProtocolCode(), 603);
		QCOMPARE(outgoing->getErrorInfo()->getPhrase(), std::string("Decline"));
		// The states since the invitation were not taken before, so the list begins with the
		// ringing ones. That is why this looks for the error among them instead of comparing the
		// whole list.
		QVERIFY(mAnn.recorder->takeStates().contains(int(State::Error)));
	}

	void peerHoldsDtmfAndUpdates() {
		auto call = runningCallToPeer();
		auto carol = sim::peer("sip:carol@remote.org");
		carol->hold(call);
		mAnn.core->iterate();
		QCOMPARE(mAnn.recorder->takeStates(), QList<int>{int(State::PausedByRemote)});
		QCOMPARE(call->pause(), 0); // held by both
		carol->resume(call);
		mAnn.core->iterate();
		// The peer's resume adds no state of its own, because ann's hold is still in force. The
		// call goes from held by both to held by ann, and runs again after her resume.
		QCOMPARE(mAnn.recorder->takeStates(), (QList<int>{int(State::Pausing), int(State::Paused)}));
		QCOMPARE(call->resume(), 0);
		mAnn.core->iterate();
		QCOMPARE(mAnn.recorder->takeStates(), (QList<int>{int(State::Resuming), int(State::StreamsRunning)}));

		QCOMPARE(call->sendDtmf('#'), 0);
		QCOMPARE(call->sendDtmf('1'), 0);
		QCOMPARE(carol->getReceivedDtmfs(), std::string("#1"));
		// Clears the events so far, so that the statistics after the update can be compared as an
		// exact list.
		mAnn.recorder->takeEvents();

		auto params = mAnn.core->createCallParams(call);
		params->enableVideo(true);
		params->setConferenceVideoLayout(Conference::Layout::ActiveSpeaker);
		QCOMPARE(call->update(params), 0);
		mAnn.core->iterate();
		QCOMPARE(mAnn.recorder->takeStates(), (QList<int>{int(State::Updating), int(State::StreamsRunning)}));
		QCOMPARE(call->getParams()->getConferenceVideoLayout(), Conference::Layout::ActiveSpeaker);
		QCOMPARE(call->getCurrentParams()->getUsedVideoPayloadType()->getMimeType(), std::string("VP8"));
		QCOMPARE(call->getCurrentParams()->getSentVideoDefinition()->getName(), std::string("720p"));
		QVERIFY(call->getVideoStats());
		// One report for each stream, as the call now carries video beside its audio.
		QCOMPARE(mAnn.recorder->takeEvents(), (QStringList{"stats 0", "stats 1"}));
	}

	// Guards an audio call showing the other side's video as on: a peer's parameters said it sent
	// video whether or not it had any.
	void remoteVideoIsWhatThePeerSends_data() {
		QTest::addColumn<QString>("how");         // "ringing", "answered" or "calls in"
		QTest::addColumn<bool>("video");          // video offered
		QTest::addColumn<int>("direction");       // the direction offered, for "answered"
		QTest::addColumn<int>("remoteDirection"); // what the peer's parameters say
		using D = MediaDirection;
		// Video is offered, but a peer that has not answered sends none yet.
		QTest::newRow("ringing at the peer") << "ringing" << true << int(D::SendRecv) << int(D::Inactive);
		// With video off the offered direction has no effect, so RecvOnly does not turn into
		// SendOnly here.
		QTest::newRow("audio call answered") << "answered" << false << int(D::RecvOnly) << int(D::Inactive);
		QTest::newRow("video call answered") << "answered" << true << int(D::SendRecv) << int(D::SendRecv);
		// The peer's direction mirrors the offer: if ann just receives, the peer just sends, and
		// the next row has it the other way round.
		QTest::newRow("video only received") << "answered" << true << int(D::RecvOnly) << int(D::SendOnly);
		QTest::newRow("video only sent") << "answered" << true << int(D::SendOnly) << int(D::RecvOnly);
		// The third column is not read for incoming calls, so its 0 has no meaning.
		QTest::newRow("audio call in") << "calls in" << false << 0 << int(D::Inactive);
		QTest::newRow("video call in") << "calls in" << true << 0 << int(D::SendRecv);
	}
	void remoteVideoIsWhatThePeerSends() {
		QFETCH(QString, how);
		QFETCH(bool, video);
		QFETCH(int, direction);
		QFETCH(int, remoteDirection);
		std::shared_ptr<Call> call;
		if (how == "calls in") {
			sim::CallOptions options;
			options.video = video;
			call = sim::peer("sip:carol@remote.org")->call(mAnn.core, "sip:ann@example.org", options);
		} else {
			auto params = mAnn.core->createCallParams(nullptr);
			params->enableVideo(video);
			params->setVideoDirection(MediaDirection(direction));
			if (how == "answered") {
				call = runningCallToPeer(params);
			} else {
				sim::peer("sip:carol@remote.org")->setAnswer(sim::Peer::Answer::Ring);
				call = mAnn.core->inviteAddressWithParams(Address::parse("sip:carol@remote.org"), params);
			}
		}
		QVERIFY(call);
		mAnn.core->iterate();
		QCOMPARE(call->getState(), how == "answered"   ? State::StreamsRunning
		                           : how == "calls in" ? State::IncomingReceived
		                                               : State::OutgoingRinging);
		QCOMPARE(int(call->getRemoteParams()->getVideoDirection()), remoteDirection);
		// Two things are needed: video in the offer and a peer that has stated its own parameters.
		// The ringing row has the first without the second and expects false.
		QCOMPARE(call->getRemoteParams()->videoEnabled(), video && how != "ringing");
	}

	void transferReportsItsStatesAndEndsTheCall() {
		auto call = runningCallToPeer();
		// Dave's call is left unanswered. It serves as the target that carol's call is handed to.
		auto other = sim::peer("sip:dave@remote.org")->call(mAnn.core, "sip:ann@example.org");
		QCOMPARE(call->transferToAnother(nullptr), -1);
		QCOMPARE(call->transferToAnother(other), 0);
		mAnn.core->iterate();
		QCOMPARE(call->getTransferTarget()->getUsername(), std::string("dave"));
		QCOMPARE(call->getTransferState(), State::Connected);
		// The numbers are Call::State values cast to int, so reordering that enum changes these
		// strings. The refused attempt with a null target left no event.
		QCOMPARE(mAnn.recorder->takeEvents(), (QStringList{"transfer 3", "transfer 4", "transfer 7"}));
		QCOMPARE(call->getState(), State::Released);
	}

	void statisticsAreReportedWhileTheStreamsRun() {
		auto call = runningCallToPeer();
		mAnn.core->iterate();
		// A turn alone reports nothing, because no time has passed on the manual clock.
		QVERIFY(mAnn.recorder->takeEvents().isEmpty());
		sim::advance(Call::StatsIntervalMs);
		mAnn.core->iterate();
		QCOMPARE(mAnn.recorder->takeEvents(), QStringList{"stats 0"});
		QCOMPARE(call->getCurrentParams()->getUsedAudioPayloadType()->getClockRate(), 48000);
		QCOMPARE(call->getAudioStats()->getZrtpCipherAlgo(), std::string()); // no ZRTP
		QCOMPARE(call->pause(), 0);
		// A full interval goes by again, so the missing report is due to the hold and not to the
		// clock.
		sim::advance(Call::StatsIntervalMs);
		mAnn.core->iterate();
		QVERIFY(!mAnn.recorder->takeEvents().contains("stats 0")); // nothing while held
	}

	void zrtpTokensVerificationAndCache() {
		auto params = mAnn.core->createCallParams(nullptr);
		// Set by the caller alone. Bob's side accepts without parameters and still ends up with
		// ZRTP.
		params->setMediaEncryption(MediaEncryption::ZRTP);
		auto outgoing = mAnn.core->inviteAddressWithParams(Address::parse("sip:bob@example.org"), params);
		iterateBoth();
		auto incoming = mBob.recorder->lastCall;
		auto own = std::make_shared<OwnCallRecorder>();
		incoming->addListener(own);
		incoming->accept();
		iterateBoth();
		QVERIFY(mAnn.recorder->takeEvents().contains("encryption 1 4"));
		QCOMPARE(incoming->getCurrentParams()->getMediaEncryption(), MediaEncryption::ZRTP);
		QVERIFY(incoming->getAudioStats()->isZrtpKeyAgreementAlgoPostQuantum());
		QVERIFY(!incoming->getAudioStats()->getZrtpCipherAlgo().empty());
		// Each side picks the other's token among four candidates.
		const auto candidates = incoming->getRemoteAuthenticationTokens();
		QCOMPARE(int(candidates.size()), 4);
		const std::string annToken = outgoing->getLocalAuthenticationToken();
		QVERIFY(std::find(candidates.begin(), candidates.end(), annToken) != candidates.end());
		// Raised by hand so that the right choice below can be seen to clear it.
		incoming->setZrtpCacheMismatchFlag(true);
		// The wrong token is one of the offered candidates, as a user would pick by mistake, and
		// not an arbitrary string.
		const std::string wrong =
		    *std::find_if(candidates.begin(), candidates.end(), [&](const auto &token) { return token != annToken; });
		incoming->checkAuthenticationTokenSelected(wrong);
		QVERIFY(!incoming->getAuthenticationTokenVerified());
		incoming->checkAuthenticationTokenSelected(annToken);
		QVERIFY(incoming->getAuthenticationTokenVerified());
		QVERIFY(!incoming->getZrtpCacheMismatchFlag());
		// The results can be read from the call at once, but its listener hears of them in the
		// core's next turn.
		mBob.core->iterate();
		QCOMPARE(own->events, (QStringList{"verified 0", "verified 1"}));
	}

	void recordingWritesTheFileAndTellsTheOtherSide() {
		const QString path = mDir.filePath("recording.mkv");
		auto params = mAnn.core->createCallParams(nullptr);
		// The file is named in the call's parameters up front. startRecording() takes no path.
		params->setRecordFile(path.toStdString());
		auto outgoing = mAnn.core->inviteAddressWithParams(Address::parse("sip:bob@example.org"), params);
		iterateBoth();
		outgoing->startRecording();
		QVERIFY(!outgoing->getParams()->isRecording()); // not before the call is answered
		auto incoming = mBob.recorder->lastCall;
		auto own = std::make_shared<OwnCallRecorder>();
		incoming->addListener(own);
		incoming->accept();
		iterateBoth();
		outgoing->startRecording();
		QVERIFY(outgoing->getParams()->isRecording());
		// The time between start and stop, which must come back as the length of the written file.
		sim::advance(2500);
		iterateBoth();
		QVERIFY(incoming->getRemoteParams()->isRecording());
		outgoing->stopRecording();
		iterateBoth();
		QVERIFY(!outgoing->getParams()->isRecording());
		// Exactly two events: the attempt made before the answer told the other side nothing.
		QCOMPARE(own->events, (QStringList{"remote recording 1", "remote recording 0"}));
		const auto written = fluxwane::media::probe(path.toStdString()); // a Matroska file that reads back
		QVERIFY(written);
		QCOMPARE(written->durationMs, 2500LL);
	}

	void perCallDevicesAndMute() {
		auto call = runningCallToPeer();
		auto own = std::make_shared<OwnCallRecorder>();
		call->addListener(own);
		const auto devices = mAnn.core->getExtendedAudioDevices();
		const auto headset = *std::find_if(devices.begin(), devices.end(),
		                                   [](const auto &device) { return device->getId() == "sim:headset"; });
		call->setInputAudioDevice(headset);
		QCOMPARE(call->getInputAudioDevice()->getId(), std::string("sim:headset"));
		QCOMPARE(call->getOutputAudioDevice(), mAnn.core->getOutputAudioDevice()); // the core's own while unset
		// The device change reaches the call's listener in this turn of the core. Setting the
		// input gives one event, and the output still follows the core.
		mAnn.core->iterate();
		QCOMPARE(own->events, QStringList{"device sim:headset"});
		call->setMicrophoneMuted(true);
		QVERIFY(call->getMicrophoneMuted());
		// While muted, the recording volume reads as this floor value.
		QCOMPARE(call->getRecordVolume(), -120.0f);
	}
};

ORVELLE_TEST(CoreCallControlTest)
#include "CoreCallControlTest.moc"
