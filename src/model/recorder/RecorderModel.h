// The core-thread side of the voice-message recorder: one recorder of the telephony core, started
// into a new file named after the moment it starts, in the folder of the call recordings. It
// keeps no copy of state, file, duration or level: every getter asks the recorder.
#pragma once

#include "tool/AbstractObject.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <kestrova/recorder.h>
#include <memory>

class RecorderModel : public QObject, public AbstractObject {
	Q_OBJECT
public:
	explicit RecorderModel(std::shared_ptr<kestrova::Recorder> recorder, QObject *parent = nullptr);
	// Closes a recorder still running or paused: the microphone is not left open and the file
	// ends whole.
	~RecorderModel() override;

	std::shared_ptr<kestrova::Recorder> getRecorder();
	int getDuration() const;
	float getCaptureVolume() const;
	kestrova::Recorder::State getState() const;
	QString getFile() const;

	// Opens "vocal_<start time>.mka" (or its first free numbered variant) in the saved-calls
	// folder and records into it. Whatever happens, announces the state and the file.
	void start();
	void pause();
	// Closes the recorder, which ends the file.
	void stop();
	// The clock that names the recordings (the local time by default).
	void setClock(std::function<QDateTime()> now);

	// "vocal", the date and the time with what follows it; the name alone when it is not a
	// recording name of this form.
	static QStringList splitSavedFilename(const QString &filename);
	// The local start time in a recording name given without its extension; invalid otherwise.
	static QDateTime getDateTimeSavedFilename(const QString &filename);

signals:
	void stateChanged();
	void fileChanged();
	void errorChanged(QString error);

private:
	std::shared_ptr<kestrova::Recorder> mRecorder;
	std::function<QDateTime()> mNow = &QDateTime::currentDateTime;
	DECLARE_ABSTRACT_OBJECT
};
