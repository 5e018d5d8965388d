// One saved recording of the recordings folder for the recordings page: its path and names, a
// display name and a date read from the file name, the media facts the folder scan measured,
// and the user's two actions on the file (export a copy, delete it). Built in the core thread
// by the scan, used in the UI thread.
#pragma once

#include "tool/AbstractObject.h"

#include <QDateTime>
#include <QFileInfo>
#include <QObject>
#include <QSharedPointer>

class RecordingCore : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(QString filePath READ getFilePath CONSTANT)
	Q_PROPERTY(QString fileName READ getFileName CONSTANT)
	Q_PROPERTY(QString displayName READ getDisplayName WRITE setDisplayName NOTIFY displayNameChanged)
	Q_PROPERTY(QDateTime dateTime READ getDateTime CONSTANT)
	Q_PROPERTY(int duration READ getDuration WRITE setDuration NOTIFY mediaInfoChanged)
	Q_PROPERTY(QString durationString READ getDurationString NOTIFY mediaInfoChanged)
	Q_PROPERTY(bool isVideo READ isVideo WRITE setIsVideo NOTIFY mediaInfoChanged)
	Q_PROPERTY(bool isValid READ isValid WRITE setIsValid NOTIFY mediaInfoChanged)
public:
	// Core thread: the recording of that file with the scan's media facts, moved to the UI
	// thread. An empty display name keeps the one read from the file name.
	static QSharedPointer<RecordingCore> create(const QFileInfo &file, int duration, bool isVideo, bool isValid,
	                                            const QString &displayName);
	explicit RecordingCore(const QFileInfo &file);
	~RecordingCore() override;

	QString getFilePath() const;
	QString getFileName() const;
	QString getDisplayName() const;
	// An empty name is ignored.
	void setDisplayName(const QString &name);
	// The other party's name in the file name; empty when it holds none.
	QString getNamePart() const;
	QDateTime getDateTime() const;
	int getDuration() const;
	void setDuration(int duration);
	bool isVideo() const;
	void setIsVideo(bool isVideo);
	bool isValid() const;
	void setIsValid(bool isValid);
	// One mediaInfoChanged when any of the three differs.
	void setMediaInfo(int duration, bool isVideo, bool isValid);

	// "MM:SS" below an hour, "H:MM:SS" from an hour on.
	static QString buildDurationString(int durationMs);
	QString getDurationString() const;

	// UI thread. True when the file is gone afterwards (also when it was gone already); then
	// removed() follows.
	Q_INVOKABLE bool removeFile();
	// UI thread. Copies the file to the destination, or into it when it is a folder. What is there
	// is replaced, only once the copy is whole, when the user agreed to (replace); a name taken
	// otherwise is kept and the export refused.
	Q_INVOKABLE bool exportTo(const QString &destinationPath, bool replace = false);

signals:
	void displayNameChanged();
	void mediaInfoChanged();
	void removed();
	void exportFailed(QString filePath);

private:
	void parseFileName();

	QString mFilePath;
	QString mFileName;
	QString mDisplayName;
	QString mNamePart;
	QDateTime mDateTime;
	int mDuration = 0;
	bool mIsVideo = false;
	bool mIsValid = true;
	DECLARE_ABSTRACT_OBJECT
};
