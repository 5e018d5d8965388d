// Decompresses one bzip2 file into a chosen folder and name with the system's bzip2 program.
// The run is deferred to the next pass of the event loop and then waits for bzip2 in this
// thread; it ends with exactly one of extractFinished / extractFailed after
// extractingChanged(false), and a failed run leaves neither working copy nor output.
#pragma once

#include "tool/AbstractObject.h"

#include <QObject>
#include <QString>

class FileExtractor : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(QString file READ getFile WRITE setFile NOTIFY fileChanged)
	Q_PROPERTY(QString extractFolder READ getExtractFolder WRITE setExtractFolder NOTIFY extractFolderChanged)
	Q_PROPERTY(QString extractName READ getExtractName WRITE setExtractName NOTIFY extractNameChanged)
	Q_PROPERTY(bool extracting READ getExtracting NOTIFY extractingChanged)
	Q_PROPERTY(qint64 readBytes READ getReadBytes NOTIFY readBytesChanged)
	Q_PROPERTY(qint64 totalBytes READ getTotalBytes NOTIFY totalBytesChanged)
public:
	explicit FileExtractor(QObject *parent = nullptr);

	Q_INVOKABLE void extract();
	// Deletes the output at the destination; true when a file was deleted.
	Q_INVOKABLE bool remove();

	QString getFile() const;
	void setFile(const QString &file);
	QString getExtractFolder() const;
	void setExtractFolder(const QString &extractFolder);
	// Empty means the input's name without its last suffix.
	QString getExtractName() const;
	void setExtractName(const QString &extractName);
	bool getExtracting() const;
	qint64 getReadBytes() const;
	void setReadBytes(qint64 readBytes);
	qint64 getTotalBytes() const;
	void setTotalBytes(qint64 totalBytes);

signals:
	void fileChanged(QString file);
	void extractFolderChanged(QString extractFolder);
	void extractNameChanged(QString extractName);
	void readBytesChanged(qint64 readBytes);
	void totalBytesChanged(qint64 totalBytes);
	void extractingChanged(bool extracting);
	void extractFinished();
	void extractFailed();

private:
	void runExtraction();
	void succeed();
	void failWithCode(int code);
	void failOutput();
	void failMissingProgram();
	void fail(const QString &warning);
	void setExtracting(bool extracting);

	QString mFile;
	QString mExtractFolder;
	QString mExtractName;
	QString mDestination;
	bool mExtracting = false;
	qint64 mReadBytes = 0;
	qint64 mTotalBytes = 0;
	DECLARE_ABSTRACT_OBJECT
};
