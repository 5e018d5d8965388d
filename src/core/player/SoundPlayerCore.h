// The UI-thread mirror of one sound player: QML sends it requests (l…) and reads source, state,
// position, duration and video availability. The core thread builds a local player on the
// ringer or playback device, wrapped in a SoundPlayerModel, and builds it again after a forced
// stop, a new source or a change of the ringer device; each build ends with modelRebuilt().
//
// A request carries the source and state the mirror held when QML sent it. The model and its
// bridge are replaced in the core thread under one lock; the handlers hold the mirror weakly, so
// the mirror, its model and the library player go with the last handle.
#pragma once

#include "tool/AbstractObject.h"
#include "tool/KestrovaEnums.h"
#include "tool/thread/SafeConnection.h"

#include <QDateTime>
#include <QMutex>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <atomic>
#include <memory>

class CoreModel;
class SettingsModel;
class SoundPlayerModel;

class SoundPlayerCore : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(QString source READ getSource WRITE setSource NOTIFY sourceChanged)
	Q_PROPERTY(QString baseName READ getBaseName NOTIFY sourceChanged)
	Q_PROPERTY(KestrovaEnums::PlaybackState playbackState READ getPlaybackState WRITE setPlaybackState NOTIFY
	               playbackStateChanged)
	Q_PROPERTY(int duration READ getDuration NOTIFY durationChanged)
	Q_PROPERTY(bool hasVideo READ hasVideo NOTIFY hasVideoChanged)
	Q_PROPERTY(int position READ getPosition WRITE setPosition NOTIFY positionChanged)
	Q_PROPERTY(bool isRinger READ isRinger WRITE setIsRinger)
	Q_PROPERTY(QDateTime creationDateTime READ getCreationDateTime NOTIFY sourceChanged)
public:
	// UI thread: a mirror released with a deferred deletion, whose first build is posted.
	static QSharedPointer<SoundPlayerCore> create();
	explicit SoundPlayerCore(QObject *parent = nullptr);
	~SoundPlayerCore() override;
	void setSelf(QSharedPointer<SoundPlayerCore> me);
	// Core thread: builds the player, the model and their links (again).
	void buildInternalPlayer(QSharedPointer<SoundPlayerCore> me);

	QString getSource() const;
	// A new source stops and rebuilds the player and resets duration, video and position.
	void setSource(const QString &source);
	// The file name without folder, cut before its first dot.
	QString getBaseName() const;
	// The source file's birth time, else its last modification.
	QDateTime getCreationDateTime() const;
	KestrovaEnums::PlaybackState getPlaybackState() const;
	// The mirror's copy only; the player is not told.
	void setPlaybackState(KestrovaEnums::PlaybackState state);
	int getDuration() const;
	bool hasVideo() const;
	int getPosition() const;
	// The mirror's copy only: no seek.
	void setPosition(int position);
	// Whether the next build plays on the ringer device rather than the playback device.
	bool isRinger() const;
	void setIsRinger(bool isRinger);
	// Logs the text and announces it.
	void setError(const QString &error);

	// Any thread; empty before the first successful build.
	std::shared_ptr<SoundPlayerModel> getModel() const;

signals:
	bool lOpen();
	void lPause();
	bool lPlay();
	bool lRestart();
	void lStop(bool force = false);
	void lSeek(int offset);
	void lRefreshPosition();
	void paused();
	void playing();
	void stopped();
	void errorChanged(QString error);
	void eofReached();
	void sourceChanged(const QString &source);
	void playbackStateChanged(KestrovaEnums::PlaybackState playbackState);
	void positionChanged();
	void durationChanged();
	void hasVideoChanged();
	void modelRebuilt();

private:
	using ModelBridge = SafeConnection<SoundPlayerCore, SoundPlayerModel>;
	void connectRequests(const QWeakPointer<SoundPlayerCore> &me);
	void linkModel(const QWeakPointer<SoundPlayerCore> &me, const std::shared_ptr<SoundPlayerModel> &model,
	               const QSharedPointer<ModelBridge> &bridge);
	void setDuration(int duration);
	void setHasVideo(bool hasVideo);

	QString mSource;
	KestrovaEnums::PlaybackState mPlaybackState = KestrovaEnums::PlaybackState::StoppedState;
	std::atomic<bool> mIsRinger{false};
	bool mHasVideo = false;
	int mPosition = 0;
	int mDuration = 0;
	quint64 mStops = 0;        // stops asked for (an end of file asks for one): UI thread only
	mutable QMutex mModelLock; // the model and its bridge, replaced in the core thread
	std::shared_ptr<SoundPlayerModel> mModel;
	QSharedPointer<ModelBridge> mModelConnection;
	QSharedPointer<SafeConnection<SoundPlayerCore, CoreModel>> mCoreModelConnection;
	QSharedPointer<SafeConnection<SoundPlayerCore, SettingsModel>> mSettingsModelConnection;
	DECLARE_ABSTRACT_OBJECT
};
