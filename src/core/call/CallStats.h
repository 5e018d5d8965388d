// The figures of a call's statistics and encryption panels: value types whose fields are
// finished display texts (only isPostQuantum is a flag), and their refresh from the call. The
// refresh reads the call, so it runs in the core thread; the values cross to the UI thread by
// copy.
#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

namespace kestrova {
class Call;
}

class ZrtpStats {
	Q_GADGET
	Q_PROPERTY(QString cipherAlgo MEMBER cipherAlgo)
	Q_PROPERTY(QString keyAgreementAlgo MEMBER keyAgreementAlgo)
	Q_PROPERTY(QString hashAlgo MEMBER hashAlgo)
	Q_PROPERTY(QString authenticationAlgo MEMBER authenticationAlgo)
	Q_PROPERTY(QString sasAlgo MEMBER sasAlgo)
	Q_PROPERTY(bool isPostQuantum MEMBER isPostQuantum)
public:
	bool isPostQuantum = false;
	QString cipherAlgo;
	QString keyAgreementAlgo;
	QString hashAlgo;
	QString authenticationAlgo;
	QString sasAlgo;

	bool operator==(const ZrtpStats &other) const;
	bool operator!=(const ZrtpStats &other) const {
		return !(*this == other);
	}
};

class AudioStats {
	Q_GADGET
	Q_PROPERTY(QString codec MEMBER codec)
	Q_PROPERTY(QString bandwidth MEMBER bandwidth)
	Q_PROPERTY(QString lossRate MEMBER lossRate)
	Q_PROPERTY(QString jitterBufferSize MEMBER jitterBufferSize)
public:
	QString codec;
	QString bandwidth;
	QString lossRate;
	QString jitterBufferSize;

	bool operator==(const AudioStats &other) const;
	bool operator!=(const AudioStats &other) const {
		return !(*this == other);
	}
};

class VideoStats {
	Q_GADGET
	Q_PROPERTY(QString codec MEMBER codec)
	Q_PROPERTY(QString bandwidth MEMBER bandwidth)
	Q_PROPERTY(QString resolution MEMBER resolution)
	Q_PROPERTY(QString fps MEMBER fps)
	Q_PROPERTY(QString lossRate MEMBER lossRate)
public:
	QString codec;
	QString bandwidth;
	QString resolution;
	QString fps;
	QString lossRate;

	bool operator==(const VideoStats &other) const;
	bool operator!=(const VideoStats &other) const {
		return !(*this == other);
	}
};

Q_DECLARE_METATYPE(ZrtpStats)
Q_DECLARE_METATYPE(AudioStats)
Q_DECLARE_METATYPE(VideoStats)

// The refresh of the three values from a call, core thread.
namespace CallStatsRefresh {
// From the used audio payload type and the audio statistics (empty figures without them).
AudioStats audio(const std::shared_ptr<kestrova::Call> &call);
// From the current parameters and the video statistics.
VideoStats video(const std::shared_ptr<kestrova::Call> &call);
// The ZRTP algorithms of the audio stream; nothing unless the call's encryption is ZRTP and it
// has audio statistics.
std::optional<ZrtpStats> zrtp(const std::shared_ptr<kestrova::Call> &call);
// What a statistics report of one stream refreshes: the audio figures for the audio stream,
// the video figures for the video stream, nothing for any other.
struct Report {
	std::optional<AudioStats> audio;
	std::optional<VideoStats> video;
};
Report forStream(const std::shared_ptr<kestrova::Call> &call, int streamType);
} // namespace CallStatsRefresh
