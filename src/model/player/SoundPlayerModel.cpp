#include "SoundPlayerModel.h"

#include "tool/TranslatedText.h"
#include "tool/UtilsBase.h"
#include "tool/thread/Thread.h"

#include <QDebug>

DEFINE_ABSTRACT_OBJECT(SoundPlayerModel)

namespace {
const TranslatedText OpenError{QT_TRANSLATE_NOOP("SoundPlayerModel", "sound_player_open_error"), "Unable to open: `%1`",
                               "SoundPlayerModel"};
const TranslatedText PlayError{QT_TRANSLATE_NOOP("SoundPlayerModel", "sound_player_play_error"), "Unable to play %1",
                               "SoundPlayerModel"};
const TranslatedText PauseError{QT_TRANSLATE_NOOP("SoundPlayerModel", "sound_player_pause_error"), "Unable to pause",
                                "SoundPlayerModel"};
using State = KestrovaEnums::PlaybackState;
} // namespace

SoundPlayerModel::SoundPlayerModel(const std::shared_ptr<kestrova::Player> &player, QObject *parent)
    : ::Listener<kestrova::Player, kestrova::PlayerListener>(player, parent) {
	Thread::mustBeInKestrovaThread(getClassName());
}

SoundPlayerModel::~SoundPlayerModel() {
	if (mMonitor) mMonitor->close();
}

void SoundPlayerModel::closePlayer() {
	if (mMonitor) mMonitor->close();
	mPath.clear();
}

bool SoundPlayerModel::open(QString source) {
	if (mMonitor && mMonitor->getState() != kestrova::Player::State::Closed) {
		if (source == mPath) return true;
		closePlayer();
	}
	const int status = mMonitor ? mMonitor->open(UtilsBase::appStringToCoreString(source)) : -1;
	if (status != 0) {
		qWarning().noquote()
		    << QStringLiteral("[SoundPlayerModel] Unable to open `%1` (status %2)").arg(source).arg(status);
		return false;
	}
	mPath = source;
	emit durationChanged(mMonitor->getDuration());
	emit videoAvailabilityChanged(mMonitor->getIsVideoAvailable());
	emit open();
	return true;
}

void SoundPlayerModel::reportOpenFailure(const QString &operation, const QString &source) {
	qWarning().noquote() << QStringLiteral("[SoundPlayerModel] %1 Unable to open: `%2`").arg(operation, source);
	emit errorChanged(OpenError.translated().arg(source));
}

bool SoundPlayerModel::play(QString source, bool fromStart) {
	if (source.isEmpty()) return false;
	if (fromStart) {
		closePlayer();
		emit stopped(false);
		emit playbackStateChanged(State::StoppedState);
	}
	if (!open(source)) {
		reportOpenFailure(Q_FUNC_INFO, source);
		return false;
	}
	if (mMonitor->start() != 0) {
		emit errorChanged(PlayError.translated().arg(source));
		emit playbackStateChanged(State::ErrorState);
		return false;
	}
	emit playing();
	emit playbackStateChanged(State::PlayingState);
	return true;
}

void SoundPlayerModel::pause() {
	if (!mMonitor || mMonitor->pause() != 0) {
		emit errorChanged(PauseError.translated());
		emit playbackStateChanged(State::ErrorState);
		return;
	}
	emit paused();
	emit playbackStateChanged(State::PausedState);
}

void SoundPlayerModel::stop(bool force) {
	closePlayer();
	emit playbackStateChanged(State::StoppedState);
	emit stopped(force);
}

void SoundPlayerModel::seek(QString source, int offset) {
	if (!open(source)) {
		reportOpenFailure(Q_FUNC_INFO, source);
		return;
	}
	mMonitor->seek(offset);
	emit positionChanged(mMonitor->getCurrentPosition());
}

int SoundPlayerModel::getPosition() const {
	return mMonitor ? mMonitor->getCurrentPosition() : 0;
}

int SoundPlayerModel::getDuration() const {
	return mMonitor ? mMonitor->getDuration() : 0;
}

bool SoundPlayerModel::hasVideo() const {
	return mMonitor && mMonitor->getIsVideoAvailable();
}

void *SoundPlayerModel::createWindowId() {
	return mMonitor ? mMonitor->createWindowId() : nullptr;
}

void SoundPlayerModel::setWindowId(void *windowId) {
	if (mMonitor) mMonitor->setWindowId(windowId);
}

void SoundPlayerModel::onEofReached(const std::shared_ptr<kestrova::Player> &player) {
	if (player == mMonitor) emit eofReached(player);
}
