/*
 * Turns a call's raw media figures into display texts, one line per figure. The file-local helpers
 * each fill one translated label, and audio(), video() and zrtp() collect the results into value
 * objects that share nothing with the call afterwards. The codec, resolution and frame rate come
 * from the current parameters, while bandwidth, loss rate and jitter come from the stream's
 * statistics, so either half can be missing without emptying the other. forStream() picks the
 * refresh that fits a statistics report.
 */
#include "CallStats.h"

#include "tool/TranslatedText.h"
#include "tool/UtilsBase.h"

#include <cmath>
#include <kestrova/call.h>
#include <tuple>

namespace {
// In all these labels arg() fills the lowest-numbered marker left, so a translation may move the
// markers but must keep their numbers.
const TranslatedText CodecLabel{QT_TRANSLATE_NOOP("CallCore", "call_stats_codec_label"), "Codec: %1 / %2 kHz",
                                "CallCore"};
// The arrows are arguments too: %1 and %3 take the arrows, %2 the upload and %4 the download
// figure.
const TranslatedText BandwidthLabel{QT_TRANSLATE_NOOP("CallCore", "call_stats_bandwidth_label"),
                                    "Bandwidth : %1 %2 kbits/s %3 %4 kbits/s", "CallCore"};
const TranslatedText LossRateLabel{QT_TRANSLATE_NOOP("CallCore", "call_stats_loss_rate_label"), "Loss rate: %1% %2%",
                                   "CallCore"};
const TranslatedText JitterBufferLabel{QT_TRANSLATE_NOOP("CallCore", "call_stats_jitter_buffer_label"),
                                       "Jitter buffer : %1 ms", "CallCore"};
const TranslatedText ResolutionLabel{QT_TRANSLATE_NOOP("CallCore", "call_stats_resolution_label"),
                                     "Video resolution: %1 %2 %3 %4", "CallCore"};
const TranslatedText FpsLabel{QT_TRANSLATE_NOOP("CallCore", "call_stats_fps_label"), "FPS : %1 %2 %3 %4", "CallCore"};

const QString Up = QStringLiteral("\u2191");
const QString Down = QStringLiteral("\u2193");

// "g" notation, six significant digits, always with a dot (QString::number ignores the locale).
QString number(double value) {
	// From seven digits before the dot the exponent form appears: 1234567 gives "1.23457e+06",
	// while 12.5 stays "12.5".
	return QString::number(value, 'g', 6);
}

QString codec(const std::shared_ptr<const kestrova::PayloadType> &type) {
	const QString mime = type ? UtilsBase::coreStringToAppString(type->getMimeType()) : QString();
	// The clock rate is in hertz and the division drops the rest: 48000 shows 48 and 44100 shows
	// 44. Without a payload type the label still appears, with an empty name and 0.
	return CodecLabel.translated().arg(mime).arg(type ? type->getClockRate() / 1000 : 0);
}

// An upload of 64.5 is shown as 65, and one of 64.4 as 64.
QString bandwidth(const kestrova::CallStats &stats) {
	// Rounded halves away from zero, so they show as whole numbers.
	return BandwidthLabel.translated()
	    .arg(Up)
	    .arg(number(std::round(stats.getUploadBandwidth())))
	    .arg(Down)
	    .arg(number(std::round(stats.getDownloadBandwidth())));
}

QString lossRate(const kestrova::CallStats &stats) {
	// The sender's rate comes first: 0.5 and 2 give "Loss rate: 0.5% 2%" with the source text.
	return LossRateLabel.translated().arg(number(stats.getSenderLossRate())).arg(number(stats.getReceiverLossRate()));
}

QString definitionName(const std::shared_ptr<const kestrova::VideoDefinition> &definition) {
	return definition ? UtilsBase::coreStringToAppString(definition->getName()) : QString();
}
} // namespace

bool ZrtpStats::operator==(const ZrtpStats &other) const {
	// Compares the finished texts, not the figures behind them. A field added to one of these
	// types must join both sides of its tie, or a change in it goes unnoticed.
	return std::tie(cipherAlgo, keyAgreementAlgo, hashAlgo, authenticationAlgo, sasAlgo, isPostQuantum) ==
	       std::tie(other.cipherAlgo, other.keyAgreementAlgo, other.hashAlgo, other.authenticationAlgo, other.sasAlgo,
	                other.isPostQuantum);
}

bool AudioStats::operator==(const AudioStats &other) const {
	return std::tie(codec, bandwidth, lossRate, jitterBufferSize) ==
	       std::tie(other.codec, other.bandwidth, other.lossRate, other.jitterBufferSize);
}

bool VideoStats::operator==(const VideoStats &other) const {
	return std::tie(codec, bandwidth, resolution, fps, lossRate) ==
	       std::tie(other.codec, other.bandwidth, other.resolution, other.fps, other.lossRate);
}

namespace CallStatsRefresh {

AudioStats audio(const std::shared_ptr<kestrova::Call> &call) {
	AudioStats result;
	const auto params = call->getCurrentParams();
	result.codec = codec(params ? params->getUsedAudioPayloadType() : nullptr);
	// Without statistics these three texts stay empty strings, without even their label, whereas
	// the codec line is filled either way.
	if (const auto stats = call->getAudioStats()) {
		result.bandwidth = bandwidth(*stats);
		result.lossRate = lossRate(*stats);
		result.jitterBufferSize = JitterBufferLabel.translated().arg(number(stats->getJitterBufferSizeMs()));
	}
	return result;
}

VideoStats video(const std::shared_ptr<kestrova::Call> &call) {
	VideoStats result;
	const auto params = call->getCurrentParams();
	result.codec = codec(params ? params->getUsedVideoPayloadType() : nullptr);
	if (const auto stats = call->getVideoStats()) {
		result.bandwidth = bandwidth(*stats);
		result.lossRate = lossRate(*stats);
	}
	if (params) {
		// The four texts go in with one arg() call, which replaces all markers in a single pass,
		// so a percent sign in a definition name is not taken for a marker. A missing definition
		// leaves its place empty.
		result.resolution = ResolutionLabel.translated().arg(Up, definitionName(params->getSentVideoDefinition()), Down,
		                                                     definitionName(params->getReceivedVideoDefinition()));
		result.fps = FpsLabel.translated()
		                 .arg(Up)
		                 .arg(number(params->getSentFramerate()))
		                 .arg(Down)
		                 .arg(number(params->getReceivedFramerate()));
	}
	return result;
}

std::optional<ZrtpStats> zrtp(const std::shared_ptr<kestrova::Call> &call) {
	// An absent result means there is nothing to show for ZRTP; it differs from a ZrtpStats whose
	// texts are empty.
	if (call->getParams()->getMediaEncryption() != kestrova::MediaEncryption::ZRTP) return std::nullopt;
	const auto stats = call->getAudioStats();
	if (!stats) return std::nullopt;
	ZrtpStats result;
	result.cipherAlgo = UtilsBase::coreStringToAppString(stats->getZrtpCipherAlgo());
	result.keyAgreementAlgo = UtilsBase::coreStringToAppString(stats->getZrtpKeyAgreementAlgo());
	result.hashAlgo = UtilsBase::coreStringToAppString(stats->getZrtpHashAlgo());
	result.authenticationAlgo = UtilsBase::coreStringToAppString(stats->getZrtpAuthTagAlgo());
	result.sasAlgo = UtilsBase::coreStringToAppString(stats->getZrtpSasAlgo());
	result.isPostQuantum = stats->isZrtpKeyAgreementAlgoPostQuantum();
	return result;
}

Report forStream(const std::shared_ptr<kestrova::Call> &call, int streamType) {
	Report report;
	// At most one of the two members is set, so the receiver can tell a stream that was not
	// reported from one whose texts are empty.
	if (streamType == int(kestrova::CallStats::Type::Audio))
		report.audio = audio(call);
	else if (streamType == int(kestrova::CallStats::Type::Video))
		report.video = video(call);
	return report;
}

} // namespace CallStatsRefresh
