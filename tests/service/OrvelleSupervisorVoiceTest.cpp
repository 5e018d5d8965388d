#include "TestRegistry.h"
#include "VoiceFixture.h"

#include "WaitLimit.h"
#include <QDateTime>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

using orvelle::test::waitLimit;

using namespace voice_test;
using Access = OrvelleSupervisorVoiceTestAccess;

// A live voice session against the fake voice stream, with scripted sound devices: start-up and
// its checks, the protocol and its phases, the ways a session ends, and the audio pipeline
// (framing, mute, back-pressure, playback accounting, watchdog).
class OrvelleSupervisorVoiceTest : public QObject {
	Q_OBJECT
	std::unique_ptr<VoiceService> mService;
	std::unique_ptr<OrvelleSupervisorVoice> mVoice;
	QStringList mPhases; // every phase the voice went through, in order
	QJsonObject mTicket; // the ticket of the latest start

	void start(const QString &base = Base) {
		mTicket = mService->assistant.issueVoiceTicket();
		mVoice->start(QUrl(base), mService->account.accessToken(), mTicket);
	}
	// Started and past "ready".
	bool listen() {
		start();
		return QTest::qWaitFor([this] { return mVoice->getPhase() == u"listening"; }, waitLimit(5000));
	}
	void serverSends(const QJsonObject &message) {
		mService->stream.send(message);
	}
	QString phase() const {
		return mVoice->getPhase();
	}

private slots:
	void init() {
		mService = std::make_unique<VoiceService>();
		mVoice = std::make_unique<OrvelleSupervisorVoice>();
		mVoice->setBackend(mService->audio);
		mVoice->setApplicationState(Qt::ApplicationActive);
		mPhases.clear();
		OrvelleSupervisorVoice *voice = mVoice.get();
		connect(voice, &OrvelleSupervisorVoice::changed, this, [this, voice] {
			if (mPhases.isEmpty() || mPhases.last() != voice->getPhase()) mPhases << voice->getPhase();
		});
	}
	void cleanup() {
		mVoice.reset();
		mService.reset();
	}

	void session_data() {
		QTest::addColumn<QString>("base");
		QTest::newRow("app api") << Base;
		QTest::newRow("api") << "https://app.tovik7.example/api/v2";
	}
	// The main road: the socket opens on the stream path with the bearer, authenticates once,
	// waits for "ready", speaks while an answer plays and listens again when it has been heard.
	void session() {
		QFETCH(QString, base);
		QSignalSpy history(mVoice.get(), &OrvelleSupervisorVoice::historyChanged);
		// The socket is made by the first session, not with the voice object.
		QVERIFY(!Access::existingSocket(*mVoice));
		start(base);
		QVERIFY(Access::existingSocket(*mVoice));
		QCOMPARE(phase(), "connecting");
		QTRY_COMPARE_WITH_TIMEOUT(phase(), "listening", waitLimit(5000));
		QCOMPARE(mService->stream.authenticates, 1);
		QCOMPARE(mService->stream.messages.first(),
		         QJsonObject({{"type", "authenticate"}, {"ticket", mTicket.value("ticket")}}));
		// The one-use ticket is gone once sent.
		QVERIFY(Access::ticket(*mVoice).isEmpty());
		QCOMPARE(mService->audio->made, 1);

		mService->stream.audio(samples(2400));
		QTRY_COMPARE_WITH_TIMEOUT(phase(), "speaking", waitLimit(5000));
		QCOMPARE(mService->audio->chunks, QList<QByteArray>{samples(2400)});
		mService->stream.audio(samples(1200));
		QTRY_COMPARE_WITH_TIMEOUT(mService->audio->waiting(), 2, waitLimit(5000));
		mService->audio->complete(1);
		QTest::qWait(20);
		QCOMPARE(phase(), "speaking"); // one chunk still plays
		mService->audio->complete(1);
		QTRY_COMPARE_WITH_TIMEOUT(phase(), "listening", waitLimit(5000));
		QCOMPARE(mPhases, QStringList({"connecting", "listening", "speaking", "listening"}));

		for (const char *type : {"history_saved", "task_settled", "supervisor_result"})
			serverSends({{"type", type}});
		QTRY_COMPARE_WITH_TIMEOUT(history.count(), 3, waitLimit(5000));
		// "ready" once more changes nothing.
		serverSends({{"type", "ready"}});
		mService->stream.send("notice", {{"code", "other"}});
		QTest::qWait(50);
		QCOMPARE(mService->audio->made, 1);
		QCOMPARE(phase(), "listening");
		QVERIFY(mVoice->getError().isEmpty());

		mVoice->stop();
		QCOMPARE(phase(), "idle");
		QTRY_COMPARE_WITH_TIMEOUT(mService->stream.stops, 1, waitLimit(5000));
		QTRY_COMPARE_WITH_TIMEOUT(mService->stream.closeCodes, QList<int>{1000}, waitLimit(5000));
		QCOMPARE(history.count(), 4);
		QCOMPARE(mService->audio->alive, 0);

		// The ticket served its one session: the stream refuses it a second time.
		mVoice->start(QUrl(base), mService->account.accessToken(), mTicket);
		QTRY_COMPARE_WITH_TIMEOUT(mService->stream.authenticates, 2, waitLimit(5000));
		QTRY_COMPARE_WITH_TIMEOUT(phase(), "idle", waitLimit(5000));
		QCOMPARE(mVoice->getError(), Disconnected);
		QCOMPARE(mService->stream.openSockets(), 0);
		QCOMPARE(mService->audio->made, 1);
	}

	void answers_data() {
		QTest::addColumn<QJsonObject>("message");
		QTest::addColumn<int>("played"); // bytes played; 0: the session ends
		const auto audio = [](const QByteArray &pcm, const QJsonValue &rate = 24000) {
			return QJsonObject{{"type", "audio"}, {"pcm", QString::fromLatin1(pcm.toBase64())}, {"sampleRate", rate}};
		};
		QTest::newRow("largest chunk") << audio(QByteArray(262144, '\1')) << 262144;
		QTest::newRow("rate as a whole float") << audio(samples(10), 24000.0) << 20;
		QTest::newRow("odd size") << audio(QByteArray(3, '\1')) << 0;
		QTest::newRow("empty") << audio(QByteArray()) << 0;
		QTest::newRow("one frame too large") << audio(QByteArray(262146, '\1')) << 0;
		QTest::newRow("input rate") << audio(samples(10), 16000) << 0;
		QTest::newRow("rate as text") << audio(samples(10), "24000") << 0;
		QTest::newRow("no rate") << QJsonObject{{"type", "audio"}, {"pcm", "AAAA"}} << 0;
		QTest::newRow("bad base64") << QJsonObject{{"type", "audio"}, {"pcm", "AA*A"}, {"sampleRate", 24000}} << 0;
		QTest::newRow("pcm not text") << QJsonObject{{"type", "audio"}, {"pcm", 12}, {"sampleRate", 24000}} << 0;
	}
	// Answer chunks are played only when whole and within bounds; anything else ends the session.
	void answers() {
		QFETCH(QJsonObject, message);
		QFETCH(int, played);
		QVERIFY(listen());
		serverSends(message);
		if (played) {
			QTRY_COMPARE_WITH_TIMEOUT(phase(), "speaking", waitLimit(5000));
			QCOMPARE(mService->audio->chunks.size(), 1);
			QCOMPARE(mService->audio->chunks.first().size(), played);
			QVERIFY(mVoice->getError().isEmpty());
		} else {
			QTRY_COMPARE_WITH_TIMEOUT(phase(), "idle", waitLimit(5000));
			QCOMPARE(mVoice->getError(), InvalidAudio);
			QVERIFY(mService->audio->chunks.isEmpty());
			QTRY_COMPARE_WITH_TIMEOUT(mService->stream.stops, 1, waitLimit(5000));
		}
	}

	// The playback queue holds at most 90 s; a server that goes beyond ends the session.
	void playbackBound() {
		QVERIFY(listen());
		const QByteArray largest(262144, '\0');
		for (int i = 0; i < 16; ++i)
			QVERIFY(mVoice->play(largest));
		const QByteArray rest((2160000 - 16 * 131072) * 2, '\0');
		QVERIFY(mVoice->play(rest));
		QCOMPARE(Access::queued(*mVoice), 2160000);
		QVERIFY(!mVoice->play(samples(1)));
		QCOMPARE(Access::queued(*mVoice), 2160000);
		mService->stream.audio(samples(1));
		QTRY_COMPARE_WITH_TIMEOUT(phase(), "idle", waitLimit(5000));
		QCOMPARE(mVoice->getError(), InvalidAudio);
	}

	void messages_data() {
		QTest::addColumn<QByteArray>("text");
		QTest::addColumn<bool>("binary");
		QTest::addColumn<QString>("error"); // empty: ignored, the session goes on
		const QString invalid = "Voice received an invalid response.";
		QTest::newRow("no type") << QByteArray(R"({"code":"x"})") << false << invalid;
		QTest::newRow("empty type") << QByteArray(R"({"type":""})") << false << invalid;
		QTest::newRow("type not text") << QByteArray(R"({"type":7})") << false << invalid;
		QTest::newRow("array") << QByteArray(R"([{"type":"ready"}])") << false << invalid;
		QTest::newRow("not JSON") << QByteArray("ready") << false << invalid;
		QTest::newRow("binary JSON") << QByteArray(R"({"type":"closed","code":"x"})") << true << QString(Disconnected);
		QTest::newRow("unknown type") << QByteArray(R"({"type":"later"})") << false << QString();
		QTest::newRow("type in another case") << QByteArray(R"({"type":"Ready"})") << false << QString();
	}
	void messages() {
		QFETCH(QByteArray, text);
		QFETCH(bool, binary);
		QFETCH(QString, error);
		QVERIFY(listen());
		if (binary)
			mService->stream.sendBinary(text);
		else
			mService->stream.sendText(text);
		if (error.isEmpty()) {
			serverSends({{"type", "history_saved"}});
			QSignalSpy history(mVoice.get(), &OrvelleSupervisorVoice::historyChanged);
			QVERIFY(history.wait(waitLimit(5000)));
			QCOMPARE(phase(), "listening");
		} else {
			QTRY_COMPARE_WITH_TIMEOUT(phase(), "idle", waitLimit(5000));
			QCOMPARE(mVoice->getError(), error);
		}
	}

	void endings_data() {
		QTest::addColumn<QString>("how");
		QTest::addColumn<QString>("error");
		QTest::newRow("complete") << "voice_session_complete" << QString();
		QTest::newRow("other code") << "voice_limit" << QString(Disconnected);
		QTest::newRow("no code") << "" << QString(Disconnected);
		QTest::newRow("server close") << "close" << QString(Disconnected);
		QTest::newRow("dropped socket") << "drop" << QString(Disconnected);
		QTest::newRow("device change") << "devices"
		                               << "Your audio device changed. Tap the microphone to reconnect.";
		// An interrupted answer whose speakers would not open again: the turn does not stay
		// "speaking" with nothing to hear.
		QTest::newRow("speakers lost") << "output"
		                               << "The speakers stopped working (2). Check your audio device, then reconnect.";
	}
	// Every end leaves nothing running and tells the controller to read the history again.
	void endings() {
		QFETCH(QString, how);
		QFETCH(QString, error);
		QVERIFY(listen());
		QSignalSpy history(mVoice.get(), &OrvelleSupervisorVoice::historyChanged);
		if (how == u"drop")
			mService->stream.drop();
		else if (how == u"close")
			mService->stream.closeAll(1001);
		else if (how == u"devices")
			QVERIFY(mService->audio->changeDevices());
		else if (how == u"output")
			QVERIFY(mService->audio->failOutput(2));
		else if (how.isEmpty())
			serverSends({{"type", "closed"}});
		else
			serverSends({{"type", "closed"}, {"code", how}});
		QTRY_COMPARE_WITH_TIMEOUT(phase(), "idle", waitLimit(5000));
		QCOMPARE(mVoice->getError(), error);
		QCOMPARE(history.count(), 1);
		QCOMPARE(mService->audio->alive, 0);
		QVERIFY(!mVoice->isMuted());
		QCOMPARE(mVoice->getLevel(), 0.0);
		// The socket's own signals after the end change nothing.
		QTest::qWait(50);
		QCOMPARE(mVoice->getError(), error);
		QCOMPARE(history.count(), 1);
	}

	// "voice_no_audio" is shown only while the microphone is on; muting flushes once.
	void muteAndNotice() {
		QVERIFY(listen());
		mVoice->mute();
		QVERIFY(mVoice->isMuted());
		QVERIFY(mService->audio->muted);
		mService->stream.send("notice", {{"code", "voice_no_audio"}});
		QTest::qWait(50);
		QVERIFY(mVoice->getError().isEmpty());
		mVoice->mute();
		QVERIFY(!mVoice->isMuted());
		QVERIFY(!mService->audio->muted);
		mService->stream.send("notice", {{"code", "voice_no_audio"}});
		QTRY_COMPARE_WITH_TIMEOUT(mVoice->getError(), "No microphone audio detected. Check your microphone.",
		                          waitLimit(5000));
		QCOMPARE(phase(), "listening");
		QTRY_COMPARE_WITH_TIMEOUT(mService->stream.flushes, 1, waitLimit(5000));
		QTest::qWait(50);
		QCOMPARE(mService->stream.flushes, 1);
	}

	// While idle the controls send nothing; stop still clears the error.
	void idleControls() {
		mVoice->finish("old");
		mVoice->mute();
		mVoice->interrupt();
		QVERIFY(!mVoice->isMuted());
		mVoice->stop();
		QVERIFY(mVoice->getError().isEmpty());
		QCOMPARE(mService->streamRequests(), 0);
	}

	// An interruption returns to listening at once; the stopped chunks' completions count for
	// nothing, even when they arrive after the next answer began.
	void interruptions() {
		QVERIFY(listen());
		mService->stream.audio(samples(2400));
		QTRY_COMPARE_WITH_TIMEOUT(phase(), "speaking", waitLimit(5000));
		mVoice->interrupt();
		QCOMPARE(phase(), "listening");
		QCOMPARE(Access::queued(*mVoice), 0);
		QCOMPARE(mService->audio->playbackStops, 1);
		QTRY_COMPARE_WITH_TIMEOUT(mService->stream.interrupts, 1, waitLimit(5000));
		// The next answer starts before the dropped chunk's completion reaches the voice.
		QVERIFY(mVoice->play(samples(480)));
		QTest::qWait(20);
		QCOMPARE(phase(), "speaking");
		QCOMPARE(Access::queued(*mVoice), 480);
		// The server cuts that answer: the same without sending anything.
		serverSends({{"type", "interrupted"}});
		QTRY_COMPARE_WITH_TIMEOUT(phase(), "listening", waitLimit(5000));
		QCOMPARE(mService->audio->playbackStops, 2);
		QTest::qWait(20);
		QCOMPARE(phase(), "listening");
		QCOMPARE(Access::queued(*mVoice), 0);
		QCOMPARE(mService->stream.interrupts, 1);
	}

	// Interrupting before "ready" would leave a session that listens without audio.
	void interruptWhileConnecting() {
		mService->stream.readyOnAuthenticate = false;
		start();
		QTRY_COMPARE_WITH_TIMEOUT(mService->stream.authenticates, 1, waitLimit(5000));
		mVoice->interrupt();
		serverSends({{"type", "interrupted"}});
		QTest::qWait(50);
		QCOMPARE(phase(), "connecting");
		serverSends({{"type", "ready"}});
		QTRY_COMPARE_WITH_TIMEOUT(phase(), "listening", waitLimit(5000));
		QCOMPARE(mService->audio->alive, 1);
	}

	void startRefused_data() {
		QTest::addColumn<QString>("base");
		QTest::addColumn<QString>("token");
		QTest::addColumn<QString>("key");
		QTest::addColumn<QJsonValue>("value"); // undefined: the key is removed
		QTest::addColumn<QString>("inner");    // a key of "inputAudio" instead
		const QString token = "access-1.fake-session-token";
		QTest::newRow("ticket of 42") << Base << token << "ticket" << QJsonValue(QString(42, 'a')) << "";
		QTest::newRow("ticket of 44") << Base << token << "ticket" << QJsonValue(QString(44, 'a')) << "";
		QTest::newRow("ticket with +") << Base << token << "ticket" << QJsonValue(QString(42, 'a') + '+') << "";
		QTest::newRow("input rate 16001") << Base << token << "sampleRate" << QJsonValue(16001) << "inputAudio";
		QTest::newRow("input rate fraction") << Base << token << "sampleRate" << QJsonValue(16000.5) << "inputAudio";
		QTest::newRow("input rate text") << Base << token << "sampleRate" << QJsonValue("16000") << "inputAudio";
		QTest::newRow("two channels") << Base << token << "channels" << QJsonValue(2) << "inputAudio";
		QTest::newRow("output rate") << Base << token << "sampleRate" << QJsonValue(16000) << "outputAudio";
		QTest::newRow("encoding") << Base << token << "encoding" << QJsonValue("PCM_S16LE") << "outputAudio";
		QTest::newRow("authentication case")
		    << Base << token << "authentication" << QJsonValue("Bearer_header_and_one_use_ticket") << "";
		QTest::newRow("other path") << Base << token << "websocketPath" << QJsonValue("/voice") << "";
		QTest::newRow("no output") << Base << token << "outputAudio" << QJsonValue(QJsonValue::Undefined) << "";
		QTest::newRow("short token") << Base << "access-1"
		                             << "" << QJsonValue() << "";
		QTest::newRow("token with space") << Base << "access 1.fake-session-token"
		                                  << "" << QJsonValue() << "";
		QTest::newRow("http") << "http://app.tovik7.example/app/api/v2" << token << "" << QJsonValue() << "";
		QTest::newRow("other host") << "https://www.tovik7.example/app/api/v2" << token << "" << QJsonValue() << "";
		QTest::newRow("other port") << "https://app.tovik7.example:8443/app/api/v2" << token << "" << QJsonValue()
		                            << "";
		QTest::newRow("query") << Base + "?x=1" << token << "" << QJsonValue() << "";
		QTest::newRow("user") << "https://u@app.tovik7.example/app/api/v2" << token << "" << QJsonValue() << "";
	}
	// A ticket, token or base that breaks a rule opens no socket.
	void startRefused() {
		QFETCH(QString, base);
		QFETCH(QString, token);
		QFETCH(QString, key);
		QFETCH(QJsonValue, value);
		QFETCH(QString, inner);
		QJsonObject ticket = orvelle::test::FakeAssistant::validVoiceTicket();
		QVERIFY(OrvelleSupervisorVoice::valid(QUrl(Base), "access-1.fake-session-token", ticket));
		if (!inner.isEmpty()) {
			QJsonObject format = ticket.value(inner).toObject();
			format.insert(key, value);
			ticket.insert(inner, format);
		} else if (value.isUndefined()) {
			ticket.remove(key);
		} else if (!key.isEmpty()) {
			ticket.insert(key, value);
		}
		QSignalSpy history(mVoice.get(), &OrvelleSupervisorVoice::historyChanged);
		mVoice->start(QUrl(base), token, ticket);
		QCOMPARE(phase(), "idle");
		QCOMPARE(mVoice->getError(), Unavailable);
		// No socket is made (nor the TLS libraries it loads) for a session that does not start.
		QVERIFY(!Access::existingSocket(*mVoice));
		QCOMPARE(history.count(), 0);
	}

	// Without microphone access no session starts.
	void noMicrophone() {
		mService->audio->status = OrvelleAudioBackend::Refused;
		start();
		QCOMPARE(mVoice->getError(), Unavailable);
		// No socket is made (nor the TLS libraries it loads) for a session that does not start.
		QVERIFY(!Access::existingSocket(*mVoice));
	}

	// A web host setting moved outside the service's domain still passes the base check, but the
	// token never leaves for it.
	void webHostOutsideDomain() {
		QSettings().setValue("tovik7/webHost", "app.elsewhere.example");
		const QUrl base("https://app.elsewhere.example/app/api/v2");
		QJsonObject ticket = orvelle::test::FakeAssistant::validVoiceTicket();
		QVERIFY(OrvelleSupervisorVoice::valid(base, mService->account.accessToken(), ticket));
		mVoice->start(base, mService->account.accessToken(), ticket);
		QCOMPARE(mVoice->getError(), Unavailable);
		// No socket is made (nor the TLS libraries it loads) for a session that does not start.
		QVERIFY(!Access::existingSocket(*mVoice));
		QTest::qWait(50);
		QVERIFY(mService->server.requests().isEmpty());
	}

	void background() {
		mService->stream.readyOnAuthenticate = false;
		start();
		QTRY_COMPARE_WITH_TIMEOUT(mService->stream.authenticates, 1, waitLimit(5000));
		mVoice->setApplicationState(Qt::ApplicationInactive);
		QCOMPARE(phase(), "idle");
		QCOMPARE(mVoice->getError(), "Voice stopped while Orvelle was in the background.");
		QTRY_COMPARE_WITH_TIMEOUT(mService->stream.closeCodes, QList<int>{1000}, waitLimit(5000));
		start();
		QCOMPARE(mVoice->getError(), "Return to Orvelle and tap the microphone to connect.");
		QCOMPARE(mService->streamRequests(), 1);
	}

	// No "ready" in time, or a stream that refuses the connection.
	void couldNotConnect() {
		const QString text = "Voice could not connect. Tap the microphone to try again.";
		mService->stream.readyOnAuthenticate = false;
		start();
		QTRY_COMPARE_WITH_TIMEOUT(mService->stream.authenticates, 1, waitLimit(5000));
		mVoice->setTimings(100, 1000, 4000); // the wait for "ready" starts again, shorter
		QTRY_COMPARE_WITH_TIMEOUT(phase(), "idle", waitLimit(5000));
		QCOMPARE(mVoice->getError(), text);
		mService->account.expireAccessToken();
		mVoice->start(QUrl(Base), "expired-2.fake-session-token", mService->assistant.issueVoiceTicket());
		QCOMPARE(phase(), "connecting");
		QTRY_COMPARE_WITH_TIMEOUT(phase(), "idle", waitLimit(5000));
		QCOMPARE(mVoice->getError(), text);
		QCOMPARE(mService->stream.authenticates, 1);
	}

	// A voice object that goes away in a session says "stop" and closes.
	void destroyedInSession() {
		QVERIFY(listen());
		mVoice.reset();
		QTRY_COMPARE_WITH_TIMEOUT(mService->stream.closeCodes, QList<int>{1000}, waitLimit(5000));
		QCOMPARE(mService->stream.stops, 1);
	}

	void audioFailures_data() {
		QTest::addColumn<int>("rate");
		QTest::addColumn<int>("channels");
		QTest::addColumn<int>("startError");
		QTest::addColumn<QString>("error");
		QTest::newRow("no channel") << 48000 << 0 << 0
		                            << "No microphone input is available. Choose a connected input device.";
		QTest::newRow("no rate") << 0 << 1 << 0 << "No microphone input is available. Choose a connected input device.";
		QTest::newRow("device refuses")
		    << 48000 << 1 << 5
		    << "The audio device could not start (5). Check your microphone and speakers, then reconnect.";
	}
	// Audio that cannot start ends the session at "ready" and leaves no graph.
	void audioFailures() {
		QFETCH(int, rate);
		QFETCH(int, channels);
		QFETCH(int, startError);
		QFETCH(QString, error);
		mService->audio->format = {rate, channels};
		mService->audio->startError = startError;
		start();
		QTRY_COMPARE_WITH_TIMEOUT(phase(), "idle", waitLimit(5000));
		QCOMPARE(mVoice->getError(), error);
		QVERIFY(!Access::hasAudio(*mVoice));
		QCOMPARE(mService->audio->alive, 0);
		QTRY_COMPARE_WITH_TIMEOUT(mService->stream.stops, 1, waitLimit(5000));
	}

	// Capture goes out in binary frames of 640 bytes; the rest waits for the next buffer.
	void framing() {
		QVERIFY(listen());
		const quint64 session = Access::session(*mVoice);
		mVoice->input(samples(350, 16384), session);
		QCOMPARE(Access::pending(*mVoice).size(), 60);
		QCOMPARE(mVoice->getLevel(), 0.5);
		mVoice->input(samples(290, -32768), session);
		QVERIFY(Access::pending(*mVoice).isEmpty());
		QCOMPARE(mVoice->getLevel(), 1.0);
		QTRY_COMPARE_WITH_TIMEOUT(mService->stream.audioFrames, 2, waitLimit(5000));
		QCOMPARE(mService->stream.otherBinary, 0);

		// Muted: silence keeps going out and the meter stays at 0.
		mVoice->mute();
		mVoice->input(samples(320, 20000), session);
		QCOMPARE(mVoice->getLevel(), 0.0);
		QTRY_COMPARE_WITH_TIMEOUT(mService->stream.audioFrames, 3, waitLimit(5000));
		QCOMPARE(mService->stream.lastFrame, QByteArray(640, '\0'));
	}

	// A buffer of an ended session is dropped, even while a new one runs.
	void staleBuffer() {
		QVERIFY(listen());
		const quint64 old = Access::session(*mVoice);
		mVoice->stop();
		QVERIFY(listen());
		mVoice->input(samples(320), old);
		mVoice->input(samples(320), Access::session(*mVoice));
		QTRY_COMPARE_WITH_TIMEOUT(mService->stream.audioFrames, 1, waitLimit(5000));
		QTest::qWait(50);
		QCOMPARE(mService->stream.audioFrames, 1);
	}

	void captureRates_data() {
		QTest::addColumn<int>("rate");
		QTest::addColumn<int>("channels");
		QTest::newRow("48000 mono") << 48000 << 1;
		QTest::newRow("44100 stereo") << 44100 << 2;
		QTest::newRow("16000 mono") << 16000 << 1;
		QTest::newRow("8000 mono") << 8000 << 1;
	}
	// Whatever the device delivers becomes 16 kHz mono frames of exactly 640 bytes.
	void captureRates() {
		QFETCH(int, rate);
		QFETCH(int, channels);
		mService->audio->format = {rate, channels};
		QVERIFY(listen());
		// One second of a 440 Hz tone in buffers of 960 frames.
		QByteArray buffer(960 * 2 * channels, Qt::Uninitialized);
		int frame = 0;
		for (int n = 0; n < rate / 960; ++n) {
			for (int i = 0; i < 960; ++i, ++frame)
				for (int c = 0; c < channels; ++c)
					qToLittleEndian(qint16(8000 * std::sin(2 * M_PI * 440 * frame / rate)),
					                buffer.data() + 2 * (i * channels + c));
			QVERIFY(mService->audio->feed(buffer));
		}
		// About a second of 20 ms frames (the converters keep a few ms back).
		QTRY_VERIFY_WITH_TIMEOUT(mService->stream.audioFrames >= 45, waitLimit(5000));
		QVERIFY(mService->stream.audioFrames <= 50);
		QCOMPARE(mService->stream.otherBinary, 0);
		QVERIFY(mVoice->getLevel() > 0.05);
		QVERIFY(Access::pending(*mVoice).size() < 640);
	}

	// A send queue of 32001 bytes or more ends the session instead of growing.
	void slowConnection() {
		QVERIFY(listen());
		const quint64 session = Access::session(*mVoice);
		// Sent in one go, before the socket could write any of it.
		mVoice->input(samples(16000), session);
		QVERIFY(Access::socket(*mVoice).bytesToWrite() >= 32001);
		mVoice->input(samples(320), session);
		QCOMPARE(phase(), "idle");
		QCOMPARE(mVoice->getError(), "The connection is too slow for voice. Tap the microphone to reconnect.");
	}

	// No captured audio for longer than allowed ends the session; every buffer puts that off.
	void watchdog() {
		QVERIFY(listen());
		const qint64 past = QDateTime::currentMSecsSinceEpoch() - 4500;
		Access::setLastInput(*mVoice, past);
		mVoice->input(samples(320), Access::session(*mVoice));
		Access::watchdogTick(*mVoice);
		QCOMPARE(phase(), "listening");
		Access::setLastInput(*mVoice, past);
		Access::watchdogTick(*mVoice);
		QCOMPARE(phase(), "idle");
		const QString text = "No microphone audio is arriving. Check your input device and reconnect.";
		QCOMPARE(mVoice->getError(), text);

		// The watchdog runs on its own from "ready". A tenth of a second of silence may end the
		// session before a poll sees "listening": the phases the voice went through show it.
		mVoice->setTimings(25000, 20, 100);
		mPhases.clear();
		start();
		QTRY_COMPARE_WITH_TIMEOUT(mPhases, QStringList({"connecting", "listening", "idle"}), waitLimit(5000));
		QCOMPARE(mVoice->getError(), text);
	}
};

ORVELLE_TEST(OrvelleSupervisorVoiceTest)
#include "OrvelleSupervisorVoiceTest.moc"
