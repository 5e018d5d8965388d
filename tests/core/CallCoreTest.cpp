// The call mirror against a started driver: what it reads of a call when it is built, its
// setters' change rules, its requests reaching the call and the call's events reaching it.
#include "../model/DriverFixture.h"
#include "../model/ToastWindow.h"
#include "SanitizerSlowdown.h"

#include "core/call/CallCore.h"
#include "core/conference/ConferenceCore.h"
#include "model/call/CallModel.h"
#include "model/tool/ToolModel.h"

#include "WaitLimit.h"
#include <QFileInfo>
#include <QSignalSpy>
#include <fluxwane/sim.h>
#include <kestrova/conference.h>
#include <kestrova/conference_params.h>

using namespace orvelle::test;
using State = KestrovaEnums::CallState;

class CallCoreTest : public QObject {
	Q_OBJECT
	std::unique_ptr<DriverFixture> mFixture;
	QList<QSharedPointer<CallCore>> mMirrors;

	std::shared_ptr<kestrova::Core> core() {
		return mFixture->core();
	}
	std::shared_ptr<kestrova::Call> incomingCall(const char *from = "sip:bob@remote.org") {
		const auto current = core();
		return inCore<std::shared_ptr<kestrova::Call>>(
		    [&] { return kestrova::sim::peer(from)->call(current, "sip:ann@example.org"); });
	}
	QSharedPointer<CallCore> mirror(const std::shared_ptr<kestrova::Call> &call) {
		auto made = inCore<QSharedPointer<CallCore>>([&] { return CallCore::create(call); });
		mMirrors << made;
		return made;
	}
	// An LDAP directory that names the caller of incomingCall(), asked by user name during calls.
	void useDirectoryKnowingBob() {
		runInCoreThread(
		    [this] { core()->getConfig()->setBool("ui", "username_only_for_ldap_lookups_in_calls", true); });
		kestrova::sim::addDirectoryContact("ldap://directory.test", "Bob From Directory", "sip:bob@remote.org");
		runInCoreThread([this] {
			core()->addRemoteContactDirectory(std::make_shared<kestrova::RemoteContactDirectory>(
			    kestrova::RemoteContactDirectory::Type::Ldap, "ldap://directory.test"));
		});
	}
	// Listener registrations made since the last clear and still in place: (object, listener).
	static QSet<QPair<const void *, const void *>> stillRegistered() {
		QSet<QPair<const void *, const void *>> held;
		for (const auto &entry : kestrova::sim::listenerCalls()) {
			const QPair<const void *, const void *> key{entry.object, entry.listener};
			if (entry.added)
				held.insert(key);
			else
				held.remove(key);
		}
		return held;
	}
	// Lets the core deliver its callbacks and the mirror take what they handed over.
	void settle() {
		mFixture->pump();
		syncCoreThread();
		QCoreApplication::processEvents();
	}

private slots:
	void init() {
		mFixture = std::make_unique<DriverFixture>();
		mFixture->start();
		kestrova::sim::setRegistrar("example.org", {});
		addAccount(*mFixture, "sip:ann@example.org", true);
	}
	void cleanup() {
		mMirrors.clear();
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		mFixture.reset();
	}

	void constructionReadsTheCall_data() {
		QTest::addColumn<QString>("act"); // what happens to an incoming call before its mirror is built
		QTest::addColumn<int>("state");
		QTest::addColumn<bool>("paused");
		QTest::addColumn<bool>("recordable");
		QTest::newRow("ringing") << "" << int(State::IncomingReceived) << false << false;
		QTest::newRow("streaming") << "accept" << int(State::StreamsRunning) << false << true;
		QTest::newRow("paused") << "pause" << int(State::Paused) << true << false;
		QTest::newRow("paused by remote") << "remote hold" << int(State::PausedByRemote) << true << false;
	}
	void constructionReadsTheCall() {
		QFETCH(QString, act);
		QFETCH(int, state);
		QFETCH(bool, paused);
		QFETCH(bool, recordable);
		const auto call = incomingCall();
		runInCoreThread([&] {
			if (!act.isEmpty()) call->accept();
			if (act == "pause") call->pause();
			if (act == "remote hold") kestrova::sim::peer("sip:bob@remote.org")->hold(call);
		});
		const auto made = mirror(call);
		QCOMPARE(int(made->getState()), state);
		QCOMPARE(made->getPaused(), paused);
		QCOMPARE(made->getRecordable(), recordable);
		QCOMPARE(int(made->getDir()), int(KestrovaEnums::CallDir::Incoming));
		QCOMPARE(made->getRemoteAddress(), QString("sip:bob@remote.org"));
		QCOMPARE(made->getLocalAddress(), QString("sip:ann@example.org"));
		QCOMPARE(made->getCallId(), QString::fromStdString(call->getCallLog()->getCallId()));
		QCOMPARE(made->getRemoteName(), QString("bob@remote.org")); // no contact, no directory: the address
		QCOMPARE(made->getRemoteClaimedName(), QString());
		QCOMPARE(made->thread(), qApp->thread());
		QVERIFY(made->getModel());
	}

	void conferenceSecurityAndEncryptionText_data() {
		QTest::addColumn<int>("level"); // -1: no conference
		QTest::addColumn<int>("encryption");
		QTest::addColumn<int>("mirrorLevel");
		QTest::addColumn<QString>("text");
		QTest::newRow("end to end") << int(kestrova::Conference::SecurityLevel::EndToEnd)
		                            << int(kestrova::MediaEncryption::ZRTP)
		                            << int(KestrovaEnums::ConferenceSecurityLevel::EndToEnd) << "SRTP";
		QTest::newRow("point to point") << int(kestrova::Conference::SecurityLevel::PointToPoint)
		                                << int(kestrova::MediaEncryption::None)
		                                << int(KestrovaEnums::ConferenceSecurityLevel::PointToPoint) << "SRTP";
		// The stand-in's ZRTP agrees on a post-quantum key (X25519/Kyber512).
		QTest::newRow("zrtp, no conference")
		    << -1 << int(kestrova::MediaEncryption::ZRTP) << int(KestrovaEnums::ConferenceSecurityLevel::None)
		    << "Post quantum ZRTP";
		QTest::newRow("dtls, no conference") << -1 << int(kestrova::MediaEncryption::DTLS)
		                                     << int(KestrovaEnums::ConferenceSecurityLevel::None) << "DTLS";
	}
	void conferenceSecurityAndEncryptionText() {
		QFETCH(int, level);
		QFETCH(int, encryption);
		QFETCH(int, mirrorLevel);
		QFETCH(QString, text);
		kestrova::sim::peer("sip:bob@remote.org")->setAnswer(kestrova::sim::Peer::Answer::Accept);
		const auto call = inCore<std::shared_ptr<kestrova::Call>>([&] {
			auto callParams = core()->createCallParams(nullptr);
			callParams->setMediaEncryption(kestrova::MediaEncryption(encryption));
			const auto address = kestrova::Address::parse("sip:bob@remote.org");
			if (level < 0) return core()->inviteAddressWithParams(address, callParams);
			auto params = core()->createConferenceParams(nullptr);
			params->setSecurityLevel(kestrova::Conference::SecurityLevel(level));
			auto conference = core()->createConferenceWithParams(params);
			conference->inviteParticipants({address->clone()}, callParams);
			return core()->getCalls().back();
		});
		const auto made = mirror(call);
		QCOMPARE(int(made->getConferenceSecurityLevel()), mirrorLevel);
		QCOMPARE(made->getEncryptionString(), text);
		QCOMPARE(made->isConference(), level >= 0);
		if (level >= 0) QCOMPARE(int(made->getEncryption()), int(KestrovaEnums::MediaEncryption::Srtp));
	}

	// Guards "Post quantum ZRTP" shown for every ZRTP call: only a post-quantum key agreement is.
	void zrtpIsNamedPostQuantumOnlyWithTheFlag() {
		CallCore mirror;
		mirror.setEncryption(KestrovaEnums::MediaEncryption::Zrtp);
		QCOMPARE(mirror.getEncryptionString(), QStringLiteral("ZRTP"));
		QSignalSpy security(&mirror, &CallCore::securityUpdated);
		ZrtpStats stats;
		stats.cipherAlgo = "AES-256";
		mirror.setZrtpStats(stats);
		QCOMPARE(security.size(), 0);
		stats.isPostQuantum = true;
		mirror.setZrtpStats(stats);
		QCOMPARE(security.size(), 1);
		QCOMPARE(mirror.getEncryptionString(), QStringLiteral("Post quantum ZRTP"));
		mirror.setEncryption(KestrovaEnums::MediaEncryption::Srtp);
		QCOMPARE(mirror.getEncryptionString(), QStringLiteral("SRTP"));
	}

	// Regression: the candidate codes of a ZRTP call, the peer's true one among them, were logged
	// at info; the user compares them aloud with the peer, and the log is sent with reports.
	void zrtpCodesAreCountedNeverLogged() {
		MessageCapture capture;
		const auto call = incomingCall();
		const auto made = mirror(call);
		QVERIFY(made->getRemoteTokens().isEmpty()); // ringing, no media yet
		runInCoreThread([&] {
			auto params = core()->createCallParams(call);
			params->setMediaEncryption(kestrova::MediaEncryption::ZRTP);
			call->acceptWithParams(params);
		});
		const auto answered = [&] {
			settle();
			return made->getRemoteTokens().size();
		};
		QTRY_COMPARE_WITH_TIMEOUT(answered(), qsizetype(4), waitLimit(5000));
		const QStringList codes = made->getRemoteTokens() << made->getLocalToken();
		for (const QString &line : capture.all())
			for (const QString &code : codes)
				QVERIFY2(!line.contains(code), qPrintable(code + " in: " + line));
		QCOMPARE(capture.count(QtInfoMsg, "[CallCore]: set 4 zrtp remote tokens"), 1);
	}

	void settersEmitOnlyOnChange() {
		CallCore mirror;
		QSignalSpy started(&mirror, &CallCore::isStartedChanged);
		QSignalSpy duration(&mirror, &CallCore::durationChanged);
		QStringList order;
		connect(&mirror, &CallCore::isStartedChanged, this, [&order] { order << "started"; });
		connect(&mirror, &CallCore::durationChanged, this, [&order] { order << "duration"; });
		mirror.setDuration(5);
		mirror.setDuration(5);
		QCOMPARE(order, (QStringList{"started", "duration"}));
		QVERIFY(mirror.isStarted());
		mirror.setDuration(0);
		QVERIFY(!mirror.isStarted());

		QSignalSpy quality(&mirror, &CallCore::qualityChanged);
		mirror.setCurrentQuality(3.99f);
		QCOMPARE(mirror.property("quality").toInt(), 3);
		QCOMPARE(quality.count(), 1);
		QCOMPARE(quality.first().first().toFloat(), 3.99f);

		QSignalSpy tokens(&mirror, &CallCore::remoteTokensChanged);
		mirror.setRemoteTokens({"AB12", "CD34"});
		mirror.setRemoteTokens({"AB12", "CD34"});
		QCOMPARE(tokens.count(), 1);
		QSignalSpy name(&mirror, &CallCore::remoteNameChanged);
		mirror.setProperty("remoteName", "Bob");
		mirror.setProperty("remoteName", "Bob");
		QCOMPARE(name.count(), 1);
	}

	void qmlWritesRequestAndWaitForTheModel() {
		const auto call = incomingCall();
		runInCoreThread([&] { call->accept(); });
		const auto made = mirror(call);
		settle();
		QSignalSpy requested(made.get(), &CallCore::lSetSpeakerMuted);
		made->setProperty("speakerMuted", true);
		QCOMPARE(requested.count(), 1);
		QVERIFY(!made->getSpeakerMuted()); // until the model reports back
		QTRY_VERIFY_WITH_TIMEOUT(made->getSpeakerMuted(), waitLimit(5000));
		QVERIFY(call->getSpeakerMuted());
		// Requests keep their order: the last one wins.
		emit made->lSetMicrophoneMuted(true);
		emit made->lSetMicrophoneMuted(false);
		emit made->lSetMicrophoneMuted(true);
		QTRY_VERIFY_WITH_TIMEOUT(made->getMicrophoneMuted(), waitLimit(5000));
		syncCoreThread();
		QVERIFY(call->getMicrophoneMuted());
	}

	void statesSetRecordableAndPaused() {
		const auto call = incomingCall();
		const auto made = mirror(call);
		runInCoreThread([&] { call->accept(); });
		settle();
		QTRY_COMPARE_WITH_TIMEOUT(int(made->getState()), int(State::StreamsRunning), waitLimit(5000));
		QVERIFY(made->getRecordable());
		QVERIFY(!made->getPaused());
		runInCoreThread([&] { kestrova::sim::peer("sip:bob@remote.org")->hold(call); });
		QTRY_COMPARE_WITH_TIMEOUT(int(made->getState()), int(State::PausedByRemote), waitLimit(5000));
		QVERIFY(made->getPaused());
		QVERIFY(!made->getRecordable());
		runInCoreThread([&] { kestrova::sim::peer("sip:bob@remote.org")->resume(call); });
		QTRY_COMPARE_WITH_TIMEOUT(int(made->getState()), int(State::StreamsRunning), waitLimit(5000));
		QVERIFY(!made->getPaused());
	}

	void connectedCopiesBothMuteFlags() {
		const auto call = incomingCall();
		runInCoreThread([&] {
			call->setMicrophoneMuted(true);
			call->setSpeakerMuted(true);
		});
		const auto made = mirror(call);
		QVERIFY(made->getMicrophoneMuted()); // read at construction
		runInCoreThread([&] {
			call->setSpeakerMuted(false);
			call->accept();
		});
		QTRY_COMPARE_WITH_TIMEOUT(int(made->getState()), int(State::StreamsRunning), waitLimit(5000));
		QVERIFY(!made->getSpeakerMuted());
		QVERIFY(made->getMicrophoneMuted());
	}

	// Guards against a meeting turning the microphone back on: the join and another's screen
	// share each rebuilt the call's parameters from the defaults, microphone, encryption and
	// record file included, and the calls window went on saying "not muted".
	void meetingKeepsTheMicrophoneTurnedOff_data() {
		QTest::addColumn<QString>("then"); // what changes the call after the join
		QTest::newRow("the join") << "";
		QTest::newRow("a participant's screen share") << "bob shares";
		QTest::newRow("the user's camera") << "camera";
		QTest::newRow("the user's layout") << "layout";
		QTest::newRow("the user's screen share") << "own share";
	}
	void meetingKeepsTheMicrophoneTurnedOff() {
		QFETCH(QString, then);
		const char *const meeting = "sip:weekly@conf.example.org";
		kestrova::sim::addConferenceServer(meeting);
		kestrova::sim::addMeeting(meeting, "Weekly");
		fluxwane::sim::setCardLevel("sim:mic", -10);
		std::string recordFile;
		QSharedPointer<CallCore> made;
		const auto call = inCore<std::shared_ptr<kestrova::Call>>([&] {
			// As the waiting room asks for it, with the microphone off.
			ToolModel::createCall(meeting, {{"microEnabled", false}, {"localVideoEnabled", false}});
			const auto placed = core()->getCalls().front();
			recordFile = placed->getParams()->getRecordFile();
			// Made as the call list makes it, as the call is created: made in a later turn of the
			// core, it found the call already joined and missed the join's update.
			made = CallCore::create(placed);
			return placed;
		});
		mMirrors << made;
		QVERIFY(!recordFile.empty());
		const auto updates = [] {
			int count = 0;
			for (const auto &operation : kestrova::sim::operations())
				count += operation.name.rfind("Call::update", 0) == 0;
			return count;
		};
		// Joined, the call becomes the conference and is updated to receive its video.
		QTRY_VERIFY_WITH_TIMEOUT(made->getConferenceCore(), waitLimit(5000));
		QTRY_VERIFY_WITH_TIMEOUT(updates() > 0, waitLimit(5000));
		const auto params = [&call] {
			return inCore<std::shared_ptr<const kestrova::CallParams>>([&] { return call->getParams(); });
		};
		const int before = updates();
		if (then == "bob shares") {
			const auto conference = call->getConference();
			runInCoreThread([&] {
				const auto bob = conference->join(kestrova::Address::parse("sip:bob@remote.org"))->getDevices().front();
				conference->setDeviceScreenSharing(bob, true);
			});
		} else if (then == "camera") {
			emit made->lSetCameraEnabled(true);
		} else if (then == "layout") {
			emit made->lSetConferenceVideoLayout(KestrovaEnums::ConferenceLayout::Grid);
		} else if (then == "own share") {
			emit made->getConferenceCore()->lToggleScreenSharing();
		}
		if (!then.isEmpty()) QTRY_VERIFY_WITH_TIMEOUT(updates() > before, waitLimit(5000));
		settle();
		QVERIFY(params()->videoEnabled());
		QVERIFY(!params()->micEnabled());
		QCOMPARE(params()->getMediaEncryption(), kestrova::MediaEncryption::ZRTP);
		QCOMPARE(inCore<float>([&] { return call->getRecordVolume(); }), -120.0f);
		QVERIFY(made->getMicrophoneMuted()); // what the calls window shows

		// A recording made now goes to the call's file, and the calls window says where.
		QCOMPARE(params()->getRecordFile(), recordFile);
		ToastWindow callsWindow(ToastWindow::Role::Calls);
		emit made->lStartRecording();
		QTRY_VERIFY_WITH_TIMEOUT(made->getRecording(), waitLimit(5000));
		emit made->lStopRecording();
		const QString file = QString::fromStdString(recordFile);
		QTRY_COMPARE_WITH_TIMEOUT(callsWindow.toasts(),
		                          QStringList{"Recording ended|Recording has been saved in file : " + file + "|true"},
		                          waitLimit(5000));
		QVERIFY(QFileInfo(file).size() > 0);

		// The user turns it on in the calls window: it is on.
		emit made->lSetMicrophoneMuted(false);
		QTRY_VERIFY_WITH_TIMEOUT(!made->getMicrophoneMuted(), waitLimit(5000));
		QCOMPARE(inCore<float>([&] { return call->getRecordVolume(); }), -10.0f);
	}

	void tokenVerificationAndEncryption() {
		const auto call = incomingCall();
		const auto made = mirror(call);
		QSignalSpy verified(made.get(), &CallCore::tokenVerified);
		for (int i = 0; i < 2; ++i) {
			runInCoreThread([&] { call->checkAuthenticationTokenSelected("nope"); });
			QTRY_COMPARE_WITH_TIMEOUT(verified.count(), i + 1, waitLimit(5000)); // each answer, changed or not
		}
		QVERIFY(!made->getTokenVerified());
		QVERIFY(made->isMismatch());
	}

	void srtpEncryptionChangeKeepsZrtpStatistics() {
		kestrova::sim::peer("sip:bob@remote.org")->setAnswer(kestrova::sim::Peer::Answer::Accept);
		const auto call = inCore<std::shared_ptr<kestrova::Call>>([&] {
			auto params = core()->createCallParams(nullptr);
			params->setMediaEncryption(kestrova::MediaEncryption::SRTP);
			return core()->inviteAddressWithParams(kestrova::Address::parse("sip:bob@remote.org"), params);
		});
		const auto made = mirror(call);
		QSignalSpy security(made.get(), &CallCore::securityUpdated);
		QSignalSpy zrtp(made.get(), &CallCore::zrtpStatsChanged);
		settle();
		QTRY_COMPARE_WITH_TIMEOUT(int(made->getEncryption()), int(KestrovaEnums::MediaEncryption::Srtp),
		                          waitLimit(5000));
		QCOMPARE(zrtp.count(), 0);
		QCOMPARE(made->getZrtpStats(), ZrtpStats());
	}

	void statisticsReachTheMirror() {
		const auto call = incomingCall();
		const auto made = mirror(call);
		runInCoreThread([&] { call->accept(); });
		QTRY_VERIFY_WITH_TIMEOUT(!made->getAudioStats().codec.isEmpty(), waitLimit(5000));
		QCOMPARE(made->getAudioStats().codec, QString("Codec: opus / 48 kHz"));
		const VideoStats before = made->getVideoStats();
		QSignalSpy audio(made.get(), &CallCore::audioStatsChanged);
		QSignalSpy video(made.get(), &CallCore::videoStatsChanged);
		runInCoreThread([&] { call->reportStats(kestrova::CallStats::Type::Text); });
		settle();
		QCOMPARE(audio.count(), 0);
		QCOMPARE(video.count(), 0);
		QCOMPARE(made->getVideoStats(), before);
	}

	// Guards a call to a contact's phone number showing the number instead of her name.
	void remoteNameOfAContact_data() {
		QTest::addColumn<QString>("from");
		QTest::newRow("her SIP address") << "sip:grace@remote.org";
		QTest::newRow("her phone number") << "sip:+15550199@remote.org";
	}
	void remoteNameOfAContact() {
		QFETCH(QString, from);
		const auto current = core();
		runInCoreThread([&] {
			auto grace = current->createFriend();
			grace->setName("Grace Hopper");
			grace->addAddress(kestrova::Address::parse("sip:grace@remote.org"));
			grace->addPhoneNumber("+1 555 0199");
			ToolModel::getAppFriendList()->addFriend(grace);
		});
		const auto made = mirror(incomingCall(qPrintable(from)));
		QCOMPARE(made->getRemoteAddress(), from);
		QCOMPARE(made->getRemoteName(), QString("Grace Hopper"));
	}

	// A directory's name is a name from outside: beside the address reached, which names the party.
	void remoteNameFromTheDirectory() {
		useDirectoryKnowingBob();
		const auto made = mirror(incomingCall());
		QTRY_COMPARE_WITH_TIMEOUT(made->getRemoteClaimedName(), QString("Bob From Directory"), waitLimit(5000));
		QCOMPARE(made->getRemoteName(), QString("bob@remote.org"));
	}

	// The party of a call from outside is the address reached, and the name it gives itself is shown
	// beside it only where it reads as no other address or host.
	// Regression: the calls window named each call by its caller's display name, "paypal.cоm" or
	// "+1 800 555 0100" for a call from evil.example.
	void remoteNameOfACallFromOutside_data() {
		QTest::addColumn<QString>("from");
		QTest::addColumn<QString>("name");
		QTest::addColumn<QString>("claimed");
		QTest::newRow("a name") << "\"Alice Smith\" <sip:alice@evil.example>"
		                        << "alice@evil.example"
		                        << "Alice Smith";
		QTest::newRow("a host for a name")
		    << QString::fromUtf8("\"paypal.cоm\" <sip:alice@evil.example>") << "alice@evil.example"
		    << "";
		QTest::newRow("a number for a name") << "\"+1 800 555 0100\" <sip:alice@evil.example>"
		                                     << "alice@evil.example"
		                                     << "";
		QTest::newRow("an internationalised host")
		    << "\"Info\" <sip:info@xn--bcher-kva.example>"
		    << QString::fromUtf8("info@xn--bcher-kva.example (bücher.example)") << "Info";
	}
	void remoteNameOfACallFromOutside() {
		QFETCH(QString, from);
		QFETCH(QString, name);
		QFETCH(QString, claimed);
		const auto made = mirror(incomingCall(qPrintable(from)));
		QCOMPARE(made->getRemoteName(), name);
		QCOMPARE(made->getRemoteClaimedName(), claimed);
	}

	// A contact the user keeps names the party, whatever name the call carries.
	void remoteNameOfAContactOverTheCallsName() {
		const auto current = core();
		runInCoreThread([&] {
			auto grace = current->createFriend();
			grace->setName("Grace Hopper");
			grace->addAddress(kestrova::Address::parse("sip:grace@remote.org"));
			ToolModel::getAppFriendList()->addFriend(grace);
		});
		const auto made = mirror(incomingCall("\"PayPal Support\" <sip:grace@remote.org>"));
		QCOMPARE(made->getRemoteName(), QString("Grace Hopper"));
		QCOMPARE(made->getRemoteClaimedName(), QString());
	}

	// Guards a leak: the remote friend search stayed registered (and alive) on its search object for
	// good, once per call.
	void remoteSearchLetsItsListenerGo_data() {
		QTest::addColumn<bool>("mirrorGoesFirst");
		QTest::newRow("search answered") << false;
		QTest::newRow("mirror gone before the answer") << true;
	}
	void remoteSearchLetsItsListenerGo() {
		QFETCH(bool, mirrorGoesFirst);
		useDirectoryKnowingBob();
		const auto call = incomingCall();
		const void *onCall = static_cast<const kestrova::Listenable<kestrova::CallListener> *>(call.get());
		kestrova::sim::clearListenerCalls();
		const auto otherThanCall = [onCall] {
			const auto held = stillRegistered();
			return std::count_if(held.begin(), held.end(),
			                     [onCall](const auto &entry) { return entry.first != onCall; });
		};
		// Counted in the core thread as the mirror is made: the core's pump may answer the search
		// before this thread looks, on a loaded machine.
		qsizetype searching = 0;
		auto made = inCore<QSharedPointer<CallCore>>([&] {
			auto created = CallCore::create(call);
			searching = otherThanCall();
			return created;
		});
		QVERIFY(searching > 0); // the search is under way
		if (mirrorGoesFirst) {
			CoreBlocker blocker; // no answer before the mirror is gone
			made.reset();
			QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		} else {
			QTRY_COMPARE_WITH_TIMEOUT(made->getRemoteClaimedName(), QString("Bob From Directory"), waitLimit(5000));
			QTRY_COMPARE_WITH_TIMEOUT(otherThanCall(), 0, waitLimit(5000));
			made.reset();
			QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		}
		settle();
		QTRY_VERIFY_WITH_TIMEOUT(stillRegistered().isEmpty(), waitLimit(5000));
	}

	// Guards the conference handler, which runs in the core thread, reading its mirror after the
	// UI thread deleted it (a use after free that the address sanitizer reports): the handler is
	// held, by its first log line, until the mirror is gone.
	void conferenceChangeOutlivesItsMirror() {
		kestrova::sim::peer("sip:bob@remote.org")->setAnswer(kestrova::sim::Peer::Answer::Accept);
		std::shared_ptr<kestrova::Conference> conference;
		const auto call = inCore<std::shared_ptr<kestrova::Call>>([&] {
			conference = core()->createConferenceWithParams(core()->createConferenceParams(nullptr));
			conference->inviteParticipants({kestrova::Address::parse("sip:bob@remote.org")},
			                               core()->createCallParams(nullptr));
			return core()->getCalls().back();
		});
		settle();
		auto made = inCore<QSharedPointer<CallCore>>([&] { return CallCore::create(call); });
		const std::shared_ptr<CallModel> model = made->getModel();
		static std::atomic<bool> holding{false}, held{false}, released{false};
		static QtMessageHandler previous = nullptr;
		holding = true;
		previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
			// The conference's mirror is made before the handler's own line.
			if (holding && text.contains("new  ConferenceModel")) {
				holding = false;
				held = true;
				while (!released)
					QThread::yieldCurrentThread();
			}
			previous(type, context, text);
		});
		ThreadHandoff::post(App::getKestrovaThread()->getThreadId(),
		                    [model, conference] { emit model->conferenceChanged(conference); });
		QTRY_VERIFY_WITH_TIMEOUT(held, waitLimit(5000));
		made.reset();
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		released = true;
		syncCoreThread();
		qInstallMessageHandler(previous);
		settle();
	}

	void mirrorDestroyedWithEventsInFlight() {
		const auto call = incomingCall();
		auto made = mirror(call);
		mMirrors.clear();
		{
			CoreBlocker blocker;
			emit made->lAccept(false);
			emit made->lSetMicrophoneMuted(true);
			made.reset(); // the bridge keeps both ends until the posted requests ran
		}
		settle();
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		QTRY_COMPARE_WITH_TIMEOUT(call->getState(), kestrova::Call::State::StreamsRunning, waitLimit(5000));
		settle();
	}
};

ORVELLE_TEST(CallCoreTest)
#include "CallCoreTest.moc"
