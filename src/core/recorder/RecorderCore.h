// The UI-thread mirror of one voice recorder: the core thread makes the library recorder and its
// RecorderModel and announces ready(), with the recorder's first duration and level, once both
// exist. QML then sends lStart, lPause, lStop and lRefresh and reads state, file, duration and
// capture level.
#pragma once

#include "tool/AbstractObject.h"
#include "tool/KestrovaEnums.h"
#include "tool/thread/SafeConnection.h"

#include <QMutex>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <memory>

class CoreModel;
class RecorderModel;

class RecorderCore : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(KestrovaEnums::RecorderState state READ getState NOTIFY stateChanged)
	Q_PROPERTY(QString file READ getFile NOTIFY fileChanged)
	Q_PROPERTY(int duration READ getDuration NOTIFY durationChanged)
	Q_PROPERTY(int captureVolume READ getCaptureVolume NOTIFY captureVolumeChanged)
public:
	// UI thread: a mirror released with a deferred deletion, whose set-up is posted. The
	// argument is not used.
	static QSharedPointer<RecorderCore> create(QObject *parent = nullptr);
	explicit RecorderCore(QObject *parent = nullptr);
	~RecorderCore() override;
	void setSelf(QSharedPointer<RecorderCore> me);
	// Core thread: the library recorder, the model and their links; nothing without a recorder.
	void buildRecorder(QSharedPointer<RecorderCore> me);

	KestrovaEnums::RecorderState getState() const;
	void setState(KestrovaEnums::RecorderState state);
	QString getFile() const;
	void setFile(const QString &file);
	int getDuration() const;
	void setDuration(int duration);
	float getCaptureVolume() const;
	// Kept truncated toward zero; announced whenever the new value differs from the kept one.
	void setCaptureVolume(float volume);

	// Any thread; empty before ready().
	std::shared_ptr<RecorderModel> getModel() const;

signals:
	void lStart();
	void lPause();
	void lStop();
	void lRefresh();
	void stateChanged(KestrovaEnums::RecorderState state);
	void fileChanged();
	void durationChanged();
	void captureVolumeChanged();
	void errorChanged(QString error);
	void ready();

private:
	using ModelBridge = SafeConnection<RecorderCore, RecorderModel>;
	void linkModel(const std::shared_ptr<RecorderModel> &model, const QSharedPointer<ModelBridge> &bridge);

	mutable QMutex mModelLock; // the model and its bridge, set in the core thread
	std::shared_ptr<RecorderModel> mModel;
	QString mFile;
	KestrovaEnums::RecorderState mState = KestrovaEnums::RecorderState::Closed;
	int mDuration = 0;
	int mCaptureVolume = 0;
	QSharedPointer<ModelBridge> mModelConnection;
	QSharedPointer<SafeConnection<RecorderCore, CoreModel>> mCoreModelConnection;
	DECLARE_ABSTRACT_OBJECT
};
