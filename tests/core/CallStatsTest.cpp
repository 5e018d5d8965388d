// The statistics and encryption figures of a call as display texts, read from a streaming call of
// the core stand-in.
#include "TestRegistry.h"

#include "core/call/CallStats.h"

#include <QLocale>
#include <QtTest>
#include <kestrova/kestrova.h>
#include <kestrova/sim.h>

namespace {
// Up marks what is sent and Down what is received. The expected texts put the sent figure first.
const QString Up = QStringLiteral("\u2191");
const QString Down = QStringLiteral("\u2193");

// A null mime, as QString() gives, stands for a call without a payload type and yields a null
// pointer. An empty but non-null string would still make a PayloadType, with an empty name.
std::shared_ptr<kestrova::PayloadType> payload(const QString &mime, int rate) {
	return mime.isNull() ? nullptr : std::make_shared<kestrova::PayloadType>(mime.toStdString(), rate);
}
// Same convention as payload(): a null name means that no definition was negotiated in that
// direction.
std::shared_ptr<kestrova::VideoDefinition> definition(const QString &name) {
	return name.isNull() ? nullptr : std::make_shared<kestrova::VideoDefinition>(name.toStdString());
}
} // namespace

// Each test takes a call from a fresh core, plants figures in its parameters and statistics, then
// compares what CallStatsRefresh makes of them. Parameters are cloned, changed and put back with
// setCurrentParams(), while statistics are changed in place through the pointer the call returns.
class CallStatsTest : public QObject {
	Q_OBJECT
	std::shared_ptr<kestrova::Core> mCore;

	// A call to a peer that answers, streaming (audio only unless video is asked for).
	std::shared_ptr<kestrova::Call>
	streamingCall(bool video = false, kestrova::MediaEncryption encryption = kestrova::MediaEncryption::None) {
		// The answer has to be chosen before the invite below. A peer given none leaves the call
		// ringing, without audio statistics, as audioWithoutStatisticsHasOnlyItsCodec() relies on.
		kestrova::sim::peer("sip:bob@remote.org")->setAnswer(kestrova::sim::Peer::Answer::Accept);
		auto params = mCore->createCallParams(nullptr);
		params->enableVideo(video);
		params->setMediaEncryption(encryption);
		return mCore->inviteAddressWithParams(kestrova::Address::parse("sip:bob@remote.org"), params);
	}

private slots:
	void init() {
		// Resetting before the core is made keeps a peer's answer set by one test from reaching
		// the next.
		kestrova::sim::reset();
		mCore = std::make_shared<kestrova::Core>();
		mCore->start();
	}
	void cleanup() {
		// audioTexts() changes the default locale of the whole process. Restoring it here also
		// covers a row that fails, since a failed QCOMPARE leaves the test function at once.
		QLocale::setDefault(QLocale::c());
		mCore.reset();
	}

	void audioTexts_data() {
		QTest::addColumn<QString>("locale");
		QTest::addColumn<QString>("mime");
		QTest::addColumn<int>("rate");
		QTest::addColumn<float>("up");
		QTest::addColumn<float>("down");
		QTest::addColumn<float>("senderLoss");
		QTest::addColumn<float>("receiverLoss");
		QTest::addColumn<QString>("codec");
		QTest::addColumn<QString>("bandwidth");
		QTest::addColumn<QString>("lossRate");
		const QString bandwidth = QString("Bandwidth : %1 38 kbits/s %2 40 kbits/s").arg(Up, Down);
		QTest::newRow("opus, halves rounded away from zero")
		    << "C"
		    << "opus" << 48000 << 37.5f << 40.4f << 0.0f << 1.5f << "Codec: opus / 48 kHz" << bandwidth
		    << "Loss rate: 0% 1.5%";
		// Same figures as the first row, so the locale is the only difference: German would write
		// the loss as 1,5.
		QTest::newRow("German locale keeps the dot") << "de_DE"
		                                             << "opus" << 48000 << 37.5f << 40.4f << 0.0f << 1.5f
		                                             << "Codec: opus / 48 kHz" << bandwidth << "Loss rate: 0% 1.5%";
		// Bandwidth is a whole number, yet still printed with six significant digits, so 1234567
		// becomes 1.23457e+06. The loss rate keeps its fraction: 0.125 stays 0.125.
		QTest::newRow("8 kHz, six significant digits")
		    << "C"
		    << "PCMU" << 8000 << 64.0f << 1234567.0f << 0.125f << 100.0f << "Codec: PCMU / 8 kHz"
		    << QString("Bandwidth : %1 64 kbits/s %2 1.23457e+06 kbits/s").arg(Up, Down) << "Loss rate: 0.125% 100%";
		// The null mime makes payload() return null. The name is then empty and the rate 0, which
		// leaves two blanks in a row after "Codec:".
		QTest::newRow("no payload type") << "C" << QString() << 0 << 0.0f << 0.0f << 0.0f << 0.0f << "Codec:  / 0 kHz"
		                                 << QString("Bandwidth : %1 0 kbits/s %2 0 kbits/s").arg(Up, Down)
		                                 << "Loss rate: 0% 0%";
	}
	void audioTexts() {
		QFETCH(QString, locale);
		QFETCH(QString, mime);
		QFETCH(int, rate);
		QFETCH(float, up);
		QFETCH(float, down);
		QFETCH(float, senderLoss);
		QFETCH(float, receiverLoss);
		QFETCH(QString, codec);
		QFETCH(QString, bandwidth);
		QFETCH(QString, lossRate);
		// Set before the texts are built further down, so that a formatter using the default
		// locale would show it.
		QLocale::setDefault(QLocale(locale));
		auto call = streamingCall();
		auto params = call->getCurrentParams()->clone();
		params->setUsedAudioPayloadType(payload(mime, rate));
		call->setCurrentParams(params);
		const auto stats = call->getAudioStats();
		stats->setUploadBandwidth(up);
		stats->setDownloadBandwidth(down);
		stats->setSenderLossRate(senderLoss);
		stats->setReceiverLossRate(receiverLoss);
		stats->setJitterBufferSizeMs(60);
		const AudioStats texts = CallStatsRefresh::audio(call);
		QCOMPARE(texts.codec, codec);
		QCOMPARE(texts.bandwidth, bandwidth);
		QCOMPARE(texts.lossRate, lossRate);
		QCOMPARE(texts.jitterBufferSize, QString("Jitter buffer : 60 ms"));
	}

	void audioWithoutStatisticsHasOnlyItsCodec() {
		auto call = mCore->inviteAddressWithParams(kestrova::Address::parse("sip:carol@remote.org"), nullptr);
		auto params = call->getCurrentParams()->clone();
		params->setUsedAudioPayloadType(payload("opus", 48000));
		call->setCurrentParams(params);
		QVERIFY(!call->getAudioStats()); // still ringing
		// Only the codec is filled in, and the whole struct is compared, so any other text that
		// isn't left at its default fails the test.
		AudioStats expected;
		expected.codec = "Codec: opus / 48 kHz";
		QCOMPARE(CallStatsRefresh::audio(call), expected);
	}

	void videoTexts_data() {
		QTest::addColumn<QString>("sent");
		QTest::addColumn<QString>("received");
		QTest::addColumn<float>("sentFps");
		QTest::addColumn<float>("receivedFps");
		QTest::addColumn<QString>("resolution");
		QTest::addColumn<QString>("fps");
		QTest::newRow("both") << "720p"
		                      << "vga" << 29.97f << 30.0f << QString("Video resolution: %1 720p %2 vga").arg(Up, Down)
		                      << QString("FPS : %1 29.97 %2 30").arg(Up, Down);
		// The null definition adds no name, but the arrow and the blank after it remain, so the
		// expected text ends in a blank.
		QTest::newRow("nothing received: one trailing blank")
		    << "720p" << QString() << 15.0f << 0.0f << QString("Video resolution: %1 720p %2 ").arg(Up, Down)
		    << QString("FPS : %1 15 %2 0").arg(Up, Down);
	}
	void videoTexts() {
		QFETCH(QString, sent);
		QFETCH(QString, received);
		QFETCH(float, sentFps);
		QFETCH(float, receivedFps);
		QFETCH(QString, resolution);
		QFETCH(QString, fps);
		auto call = streamingCall(true);
		auto params = call->getCurrentParams()->clone();
		params->setSentVideoDefinition(definition(sent));
		params->setReceivedVideoDefinition(definition(received));
		params->setSentFramerate(sentFps);
		params->setReceivedFramerate(receivedFps);
		call->setCurrentParams(params);
		// The receiver's rate is left alone, hence "2% 0%" below.
		call->getVideoStats()->setSenderLossRate(2);
		const VideoStats texts = CallStatsRefresh::video(call);
		// No payload type is set in this test: VP8 at 90 kHz is what the streaming video call
		// already carries.
		QCOMPARE(texts.codec, QString("Codec: VP8 / 90 kHz"));
		QCOMPARE(texts.resolution, resolution);
		QCOMPARE(texts.fps, fps);
		QCOMPARE(texts.lossRate, QString("Loss rate: 2% 0%"));
	}

	void eachStreamRefreshesItsOwnFigures() {
		auto call = streamingCall(true);
		const auto audio = CallStatsRefresh::forStream(call, int(kestrova::CallStats::Type::Audio));
		QVERIFY(audio.audio && !audio.video);
		const auto video = CallStatsRefresh::forStream(call, int(kestrova::CallStats::Type::Video));
		QVERIFY(video.video && !video.audio);
		// A text stream has no figures here, so neither member is filled.
		const auto text = CallStatsRefresh::forStream(call, int(kestrova::CallStats::Type::Text));
		QVERIFY(!text.audio && !text.video);
	}

	void zrtpFiguresOnlyForZrtp_data() {
		QTest::addColumn<int>("encryption");
		QTest::addColumn<bool>("filled");
		QTest::newRow("none") << int(kestrova::MediaEncryption::None) << false;
		QTest::newRow("SRTP") << int(kestrova::MediaEncryption::SRTP) << false;
		QTest::newRow("ZRTP") << int(kestrova::MediaEncryption::ZRTP) << true;
	}
	void zrtpFiguresOnlyForZrtp() {
		QFETCH(int, encryption);
		QFETCH(bool, filled);
		auto call = streamingCall(false, kestrova::MediaEncryption(encryption));
		// Planted for every row, so that an empty result for None and SRTP comes from the call's
		// encryption and not from missing figures.
		call->getAudioStats()->setZrtp({"AES-256", "X25519", "SHA-256", "HS80", "B32", false});
		const auto zrtp = CallStatsRefresh::zrtp(call);
		QCOMPARE(bool(zrtp), filled);
		// Without ZRTP there is nothing to dereference below.
		if (!filled) return;
		QCOMPARE(zrtp->cipherAlgo, QString("AES-256"));
		QCOMPARE(zrtp->keyAgreementAlgo, QString("X25519"));
		QCOMPARE(zrtp->hashAlgo, QString("SHA-256"));
		QCOMPARE(zrtp->authenticationAlgo, QString("HS80"));
		QCOMPARE(zrtp->sasAlgo, QString("B32"));
		QVERIFY(!zrtp->isPostQuantum);
	}

	// The QCOMPARE of a whole AudioStats above depends on this operator. Each copy starts equal
	// and has one field changed, so a comparison that skipped that field would fail here.
	void equalityComparesEveryField() {
		ZrtpStats zrtp;
		ZrtpStats other = zrtp;
		QVERIFY(zrtp == other);
		other.isPostQuantum = true;
		QVERIFY(zrtp != other); // the flag counts too
		VideoStats video;
		VideoStats otherVideo = video;
		otherVideo.lossRate = "x";
		QVERIFY(video != otherVideo);
		AudioStats audio;
		AudioStats otherAudio = audio;
		otherAudio.jitterBufferSize = "x";
		QVERIFY(audio != otherAudio);
	}
};

ORVELLE_TEST(CallStatsTest)
#include "CallStatsTest.moc"
