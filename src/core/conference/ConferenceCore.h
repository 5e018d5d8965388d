// UI-side mirror of a conference. Least form for the calls: its subject, whether it records and
// the local participant; the conferences subsystem completes it.
#pragma once

#include "tool/AbstractObject.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <memory>

class ParticipantCore;

namespace kestrova {
class Conference;
}

class ConferenceCore : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(QString subject READ getSubject NOTIFY subjectChanged)
	Q_PROPERTY(bool isRecording READ isRecording NOTIFY isRecordingChanged)
public:
	// Core thread: read from the conference, then moved to the UI thread; released with a
	// deferred deletion. Null for a null conference.
	static QSharedPointer<ConferenceCore> create(const std::shared_ptr<kestrova::Conference> &conference);

	QString getSubject() const;
	void setSubject(const QString &subject);
	bool isRecording() const;
	void setRecording(bool recording);
	// The local participant; null when the conference has none.
	QSharedPointer<ParticipantCore> getMe() const;

signals:
	void subjectChanged();
	void isRecordingChanged();

private:
	ConferenceCore() = default;

	QString mSubject;
	bool mRecording = false;
	QSharedPointer<ParticipantCore> mMe;
	DECLARE_ABSTRACT_OBJECT
};
