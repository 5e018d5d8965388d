#include "../service/VoiceFixture.h"
#include "SanitizerSlowdown.h"
#include "TestRegistry.h"

#include "WaitLimit.h"
#include <QAudioDevice>
#include <QMediaDevices>
#include <QTemporaryDir>
#include <QtTest>

using orvelle::test::waitLimit;

using namespace voice_test;

// The product's sound devices (Qt Multimedia) once, on a private PulseAudio daemon that plays
// into a null sink (tests/view_audio/with-pulse.sh starts it around this program): live voice
// sends its frames and hears its answers out, and a voice note of a second is a valid file.
class OrvelleQtAudioBackendTest : public QObject {
	Q_OBJECT

private slots:
	void init() {
		if (qEnvironmentVariableIsEmpty("PULSE_SERVER"))
			QFAIL("No PulseAudio daemon: run this test through its ctest entry, which starts one.");
		QVERIFY2(!QMediaDevices::audioInputs().isEmpty(), "the daemon offers no input");
		QVERIFY2(!QMediaDevices::audioOutputs().isEmpty(), "the daemon offers no output");
	}

	void voice() {
		VoiceService service;
		OrvelleSupervisorVoice voice;
		voice.setApplicationState(Qt::ApplicationActive);
		voice.start(QUrl(Base), service.account.accessToken(), service.assistant.issueVoiceTicket());
		QTRY_COMPARE_WITH_TIMEOUT(voice.getPhase(), "listening", waitLimit(10000));
		// The input runs in real time: a few 20 ms frames within a second or two.
		QTRY_VERIFY_WITH_TIMEOUT(service.stream.audioFrames >= 10, waitLimit(10000));
		QCOMPARE(service.stream.otherBinary, 0);
		// Under a sanitizer the sound server's client runs several times slower than real time and
		// hands the capture over in bursts of a second or more: the slow-connection rule (a second
		// of capture unsent) then rightly ends the session. The answer's playback is checked in the
		// plain build only.
		if (orvelle::test::SanitizerSlowdown > 1) QSKIP("Real-time playback is not checked under a sanitizer");

		// A quarter of a second of answer plays out, and the session listens again.
		service.stream.audio(samples(6000, 4000));
		// "idle" here means the session ended: its error says why.
		QTRY_VERIFY2_WITH_TIMEOUT(voice.getPhase() == "speaking",
		                          qPrintable(voice.getPhase() + " (error: \"" + voice.getError() + "\")"),
		                          waitLimit(5000));
		QTRY_COMPARE_WITH_TIMEOUT(voice.getPhase(), "listening", waitLimit(10000));
		QVERIFY(voice.getError().isEmpty());
		voice.stop();
		QTRY_COMPARE_WITH_TIMEOUT(service.stream.stops, 1, waitLimit(5000));
	}

	void voiceNote() {
		QTemporaryDir dir;
		OrvelleVoiceRecording recording;
		recording.setApplicationState(Qt::ApplicationActive);
		recording.start(dir.filePath("recordings"));
		QCOMPARE(recording.getState(), "recording");
		QTest::qWait(1000);
		QVERIFY(recording.getDuration() >= 800);
		recording.stop();
		QCOMPARE(recording.getError(), "");
		QCOMPARE(recording.getState(), "ready");
		const QString path = recording.getFile().toLocalFile();
		QVERIFY(OrvelleVoiceRecording::valid(path));
		QVERIFY(QFileInfo(path).size() > 44 + 48000);
	}
};

ORVELLE_TEST(OrvelleQtAudioBackendTest)
#include "OrvelleQtAudioBackendTest.moc"
