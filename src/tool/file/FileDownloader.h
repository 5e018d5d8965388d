// Downloads one URL into a folder, with progress, a stall watchdog, a numbered name when the
// name is taken and an optional SHA-256 check. Each started transfer ends with exactly one of
// downloadFinished / downloadFailed, after downloadingChanged(false); a failure leaves no file.
#pragma once

#include "tool/AbstractObject.h"

#include <QFile>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QSslError>
#include <QTimer>
#include <QUrl>

class QNetworkAccessManager;

class FileDownloader : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(QUrl url READ getUrl WRITE setUrl NOTIFY urlChanged)
	Q_PROPERTY(QString downloadFolder READ getDownloadFolder WRITE setDownloadFolder NOTIFY downloadFolderChanged)
	Q_PROPERTY(qint64 readBytes READ getReadBytes NOTIFY readBytesChanged)
	Q_PROPERTY(qint64 totalBytes READ getTotalBytes NOTIFY totalBytesChanged)
	Q_PROPERTY(bool downloading READ getDownloading NOTIFY downloadingChanged)
	Q_PROPERTY(QString checksum READ getChecksum WRITE setChecksum NOTIFY checksumChanged)
public:
	static constexpr int DefaultWatchdogInterval = 5000;
	static constexpr int SynchronousDownloadTimeout = 5000;

	explicit FileDownloader(QObject *parent = nullptr);
	// A transfer still running is cancelled: its file is deleted and downloadFailed emitted.
	~FileDownloader() override;

	Q_INVOKABLE void download();
	// Deletes the output file when it exists and is not being written.
	Q_INVOKABLE bool remove();

	QUrl getUrl() const;
	void setUrl(const QUrl &url);
	QString getDownloadFolder() const;
	void setDownloadFolder(const QString &downloadFolder);
	QString getChecksum() const;
	// Lower-case hex SHA-256 the file must have; empty means no check unless one is required.
	void setChecksum(const QString &checksum);
	// For files that are run or loaded as code: an empty expected checksum then fails the download.
	bool getChecksumRequired() const;
	void setChecksumRequired(bool required);
	qint64 getReadBytes() const;
	qint64 getTotalBytes() const;
	bool getDownloading() const;
	void setOverwriteFile(bool overwrite);
	// A transfer fails when no byte arrived during a whole interval.
	void setWatchdogInterval(int milliseconds);
	// The output path (once a download has started).
	QString getDestinationFileName() const;

	// Downloads and waits at most SynchronousDownloadTimeout ms while processing the calling
	// thread's events; the file's path, or empty.
	static QString synchronousDownload(const QUrl &url, const QString &folder, bool overwriteFile);

signals:
	void urlChanged(QUrl url);
	void downloadFolderChanged(QString downloadFolder);
	void readBytesChanged(qint64 readBytes);
	void totalBytesChanged(qint64 totalBytes);
	void downloadingChanged(bool downloading);
	void downloadFinished(QString filePath);
	void downloadFailed();
	void checksumChanged();

private:
	void handleReadyRead();
	void handleFinished();
	void handleError(QNetworkReply::NetworkError code);
	void handleDownloadProgress(qint64 received, qint64 total);
	void handleSslErrors(const QList<QSslError> &errors);
	void handleWatchdogTick();

	bool writeAvailable();
	void warnWriteFailure();
	// Ends the transfer: the reply is released, the watchdog stopped, downloading cleared.
	void endTransfer();
	// endTransfer(), the output file deleted, downloadFailed.
	void failTransfer();
	void setDownloading(bool downloading);

	QUrl mUrl;
	QString mDownloadFolder;
	QFile mOutputFile;
	QString mChecksum;
	bool mChecksumRequired = false;
	qint64 mReadBytes = 0;
	qint64 mTotalBytes = 0;
	bool mDownloading = false;
	bool mOverwriteFile = false;
	QPointer<QNetworkReply> mReply;
	QNetworkAccessManager *mManager = nullptr;
	qint64 mWrittenBytes = 0;
	qint64 mPreviousTickBytes = 0;
	QTimer mWatchdog;
	DECLARE_ABSTRACT_OBJECT
};
