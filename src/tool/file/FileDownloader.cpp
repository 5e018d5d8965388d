/*
 * Downloads one address at a time into a new file and reports the result by signals. download()
 * chooses the name, opens the file and sends the request; the reply's signals then write each
 * chunk, and a watchdog ends a transfer that stalls. Success and failure both pass through
 * endTransfer(), which drops the reply, closes the file and clears the downloading state;
 * failTransfer() also removes the file. The address and folder cannot change during a transfer.
 * synchronousDownload() wraps the same steps in a local event loop.
 */
#include "FileDownloader.h"

#include "tool/Constants.h"
#include "tool/Paths.h"
#include "tool/ToolHost.h"
#include "tool/UtilsBase.h"

#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QSslSocket>

DEFINE_ABSTRACT_OBJECT(FileDownloader)

namespace {
// The settings' download folder; without an application, the folder it defaults to.
QString settingsDownloadFolder() {
	const ToolHost *host = ToolHost::get();
	return host ? host->getDownloadFolder() : Paths::getDownloadDirPath();
}

// A download's address as its lines show it: without the user information, the query (where a
// token travels) and the fragment.
QString shownAddress(const QUrl &url) {
	// The mark shows that something was cut: an address ending in a.zip?key=1 is shown ending in
	// a.zip?….
	return url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment) +
	       (url.hasQuery() || url.hasFragment() ? QStringLiteral("?…") : QString());
}

// Qt's words for a failed transfer name the whole address: shown as above instead.
QString shownError(QString error, const QList<QUrl> &urls) {
	// The error text may spell the address in encoded or decoded form, so each form is tried.
	// Empty forms are skipped, because replacing an empty string would insert the address between
	// all characters.
	for (const QUrl &url : urls)
		for (const QString &form : {url.toString(), url.toString(QUrl::FullyEncoded), url.toDisplayString(),
		                            url.toDisplayString(QUrl::FullyEncoded)})
			if (!form.isEmpty()) error.replace(form, shownAddress(url));
	return error;
}

// A reply without an HTTP status gives 0 here and so is no redirect.
bool isRedirect(int status) {
	switch (status) {
	case 301:
	case 302:
	case 303:
	case 305:
	case 307:
	case 308:
		return true;
	default:
		return false;
	}
}
} // namespace

FileDownloader::FileDownloader(QObject *parent) : QObject(parent), mManager(new QNetworkAccessManager(this)) {
	mWatchdog.setInterval(DefaultWatchdogInterval);
	connect(&mWatchdog, &QTimer::timeout, this, &FileDownloader::handleWatchdogTick);
}

// Emits downloadFailed while the object is being destroyed, so a directly connected receiver must
// still be alive or already disconnected.
FileDownloader::~FileDownloader() {
	if (mDownloading) failTransfer();
}

void FileDownloader::download() {
	if (mDownloading) {
		qWarning().noquote() << log().arg("Unable to download file. Already downloading!");
		return;
	}
	// Set before any other signal goes out, so a receiver of downloadFolderChanged can neither
	// change the address or folder nor start a second download.
	setDownloading(true);

	if (mDownloadFolder.isEmpty()) {
		// The folder is kept, so later downloads of this object use it even if the setting
		// changes.
		mDownloadFolder = settingsDownloadFolder();
		emit downloadFolderChanged(mDownloadFolder);
	}
	const QString folder = QDir::cleanPath(mDownloadFolder) + "/";
	// Decoded before the name is cut out, so an encoded slash cannot lead to another folder:
	// a%2F..%2Fb.txt becomes a/../b.txt and gives b.txt.
	QString fileName = QFileInfo(mUrl.path(QUrl::FullyDecoded)).fileName();
	// "." and ".." would name the folder itself or its parent.
	if (fileName.isEmpty() || fileName == "." || fileName == "..")
		fileName = QString::fromLatin1(Constants::DownloadDefaultFileName);
	QString destination = folder + fileName;
	// The old file goes before the transfer starts. If it cannot be removed, the check below still
	// finds it and a numbered name is used.
	if (mOverwriteFile && QFileInfo::exists(destination)) QFile::remove(destination);
	if (QFileInfo::exists(destination)) {
		// Split at the last dot: photo.tar.gz gives photo.tar(n).gz. A name such as .profile has
		// no base, so the default name stands in before the number.
		const QFileInfo info(fileName);
		const QString base = info.completeBaseName().isEmpty() ? QString::fromLatin1(Constants::DownloadDefaultFileName)
		                                                       : info.completeBaseName();
		const QString suffix = info.suffix().isEmpty() ? QString() : "." + info.suffix();
		destination = UtilsBase::getFreeNumberedPath(
		    [&](int n) { return folder + base + "(" + QString::number(n) + ")" + suffix; });
	}
	mOutputFile.setFileName(destination);

	// Opened before anything is sent, so a transfer never starts without a target; unbuffered, as
	// data comes in network-sized chunks and a failed write must show at once. A new file: the name
	// was found free (or freed), and one taken since is another file, which a failed download
	// neither empties nor removes.
	if (!mOutputFile.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
		warnWriteFailure();
		// Not failTransfer(), which would delete whatever file now stands at that name.
		endTransfer();
		emit downloadFailed();
		return;
	}

	mReply = mManager->get(QNetworkRequest(mUrl));
	connect(mReply, &QNetworkReply::readyRead, this, &FileDownloader::handleReadyRead);
	connect(mReply, &QNetworkReply::finished, this, &FileDownloader::handleFinished);
	connect(mReply, &QNetworkReply::errorOccurred, this, &FileDownloader::handleError);
	connect(mReply, &QNetworkReply::downloadProgress, this, &FileDownloader::handleDownloadProgress);
	connect(mReply, &QNetworkReply::sslErrors, this, &FileDownloader::handleSslErrors);
	// With both at zero, a transfer that has written nothing by the first tick is ended as timed
	// out.
	mPreviousTickBytes = 0;
	mWrittenBytes = 0;
	mWatchdog.start();
}

// Refused while the file is open, that is, during a transfer. The file object keeps its name after
// closing, so this removes the last download.
bool FileDownloader::remove() {
	return mOutputFile.exists() && !mOutputFile.isOpen() && mOutputFile.remove();
}

void FileDownloader::handleReadyRead() {
	if (!writeAvailable()) {
		warnWriteFailure();
		failTransfer();
	}
}

void FileDownloader::handleFinished() {
	// Null once the transfer has ended; nothing is left to finish then.
	if (!mReply) return;
	if (mReply->error() != QNetworkReply::NoError) return handleError(mReply->error());

	const int status = mReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
	if (isRedirect(status)) {
		qWarning().noquote() << log().arg("Request was redirected.");
		failTransfer();
		return;
	}
	// Takes the bytes that came after the last readyRead; this must happen before endTransfer()
	// lets go of the reply.
	if (!writeAvailable()) {
		warnWriteFailure();
		failTransfer();
		return;
	}
	qInfo().noquote() << log().arg(
	    QStringLiteral("Download of %1 finished to %2").arg(shownAddress(mUrl), mOutputFile.fileName()));
	// Closes the file before its checksum is read, and clears the downloading state so that a
	// receiver of downloadFinished may start the next download.
	endTransfer();

	const QString filePath = mOutputFile.fileName();
	if (mChecksum.isEmpty() && mChecksumRequired) {
		qCritical().noquote() << log().arg("File cannot be downloaded : no checksum to verify it");
		failTransfer(); // already ended: the file is removed, downloadFailed emitted
		return;
	}
	if (!mChecksum.isEmpty()) {
		const QString actual = UtilsBase::getFileChecksum(filePath);
		// An exact comparison in which letter case counts, so the expected checksum must be
		// written the way getFileChecksum() returns it.
		if (actual != mChecksum) {
			qCritical().noquote() << log().arg(QStringLiteral("File cannot be downloaded : Bad checksum  ") + actual);
			failTransfer();
			return;
		}
	}
	emit downloadFinished(filePath);
}

void FileDownloader::handleError(QNetworkReply::NetworkError code) {
	if (!mReply) return;
	// A cancelled transfer still fails, but without a warning.
	if (code != QNetworkReply::OperationCanceledError)
		qWarning().noquote() << log().arg(
		    QStringLiteral("Download of %1 failed: %2")
		        .arg(shownAddress(mUrl), shownError(mReply->errorString(), {mReply->url(), mUrl})));
	failTransfer();
}

// Qt reports a total of -1 while the size is unknown, and that value is passed on to receivers.
void FileDownloader::handleDownloadProgress(qint64 received, qint64 total) {
	if (received != mReadBytes) {
		mReadBytes = received;
		emit readBytesChanged(mReadBytes);
	}
	if (total != mTotalBytes) {
		mTotalBytes = total;
		emit totalBytesChanged(mTotalBytes);
	}
}

void FileDownloader::handleSslErrors(const QList<QSslError> &errors) {
	// Not ignored: the transfer then fails through the error step.
	for (const QSslError &error : errors)
		qWarning().noquote() << log().arg(QStringLiteral("SSL error: %1").arg(error.errorString()));
}

void FileDownloader::handleWatchdogTick() {
	// Bytes written, not the progress signal: Qt throttles progress reports.
	if (mWrittenBytes != mPreviousTickBytes) {
		// Example: 4096 bytes at one tick are remembered; if the next tick still finds 4096, the
		// transfer fails. A stall is therefore noticed after one to two intervals.
		mPreviousTickBytes = mWrittenBytes;
		return;
	}
	qWarning().noquote() << log().arg(QStringLiteral("Download of %1 failed: timeout.").arg(shownAddress(mUrl)));
	failTransfer();
}

// Having no reply or no data counts as success, since nothing failed to be written. A partial
// write is a failure.
bool FileDownloader::writeAvailable() {
	if (!mReply) return true;
	const QByteArray data = mReply->readAll();
	if (data.isEmpty()) return true;
	if (mOutputFile.write(data) != data.size()) return false;
	mWrittenBytes += data.size();
	return true;
}

// Call this before ending the transfer, because closing the file resets its error string.
void FileDownloader::warnWriteFailure() {
	qWarning().noquote() << log().arg(
	    QStringLiteral("Could not write into `%1` (%2).").arg(mOutputFile.fileName(), mOutputFile.errorString()));
}

// Harmless when repeated: the reply is already null, the file closed and the state unchanged, so
// no signal is sent again. handleFinished() relies on this when a checksum fails.
void FileDownloader::endTransfer() {
	mWatchdog.stop();
	if (QNetworkReply *reply = mReply.data()) {
		mReply = nullptr;
		// Disconnected first: an abort reports synchronously and must not end the transfer twice.
		// A reply that has already failed is not aborted again.
		reply->disconnect(this);
		if (reply->isRunning() && reply->error() == QNetworkReply::NoError) reply->abort();
		// Deleted later because this often runs inside one of the reply's own signals.
		reply->deleteLater();
	}
	// Closed before the state changes, so a receiver of downloadingChanged can already call
	// remove().
	mOutputFile.close();
	setDownloading(false);
}

void FileDownloader::failTransfer() {
	endTransfer();
	if (mOutputFile.exists()) mOutputFile.remove();
	// Emitted last, when everything is reset, so a receiver may call download() again at once.
	emit downloadFailed();
}

void FileDownloader::setDownloading(bool downloading) {
	if (downloading == mDownloading) return;
	mDownloading = downloading;
	emit downloadingChanged(mDownloading);
}

QUrl FileDownloader::getUrl() const {
	return mUrl;
}

void FileDownloader::setUrl(const QUrl &url) {
	if (mDownloading) {
		qWarning().noquote() << log().arg("Unable to set url, a file is downloading.");
		return;
	}
	if (url == mUrl) return;
	mUrl = url;
	// Never fall back to plain http: the transfer fails instead of going out unprotected.
	if (mUrl.scheme() == "https" && !QSslSocket::supportsSsl())
		qWarning().noquote() << log().arg("Https has been requested but SSL is not supported: the download will fail. "
		                                  "Install the OpenSSL libraries.");
	emit urlChanged(mUrl);
}

QString FileDownloader::getDownloadFolder() const {
	return mDownloadFolder;
}

void FileDownloader::setDownloadFolder(const QString &downloadFolder) {
	if (mDownloading) {
		qWarning().noquote() << log().arg("Unable to set download folder, a file is downloading.");
		return;
	}
	if (downloadFolder == mDownloadFolder) return;
	mDownloadFolder = downloadFolder;
	emit downloadFolderChanged(mDownloadFolder);
}

QString FileDownloader::getChecksum() const {
	return mChecksum;
}

// Allowed during a transfer: the checksum is read only when the transfer finishes, so a new one
// applies to the running download too.
void FileDownloader::setChecksum(const QString &checksum) {
	if (checksum == mChecksum) return;
	mChecksum = checksum;
	emit checksumChanged();
}

bool FileDownloader::getChecksumRequired() const {
	return mChecksumRequired;
}

void FileDownloader::setChecksumRequired(bool required) {
	mChecksumRequired = required;
}

qint64 FileDownloader::getReadBytes() const {
	return mReadBytes;
}

qint64 FileDownloader::getTotalBytes() const {
	return mTotalBytes;
}

bool FileDownloader::getDownloading() const {
	return mDownloading;
}

// Read only when download() chooses the name; a change during a transfer affects the next one.
void FileDownloader::setOverwriteFile(bool overwrite) {
	mOverwriteFile = overwrite;
}

void FileDownloader::setWatchdogInterval(int milliseconds) {
	mWatchdog.setInterval(milliseconds);
}

// The name really used, including any number added. It remains after a failure, when the file
// itself has been removed.
QString FileDownloader::getDestinationFileName() const {
	return mOutputFile.fileName();
}

QString FileDownloader::synchronousDownload(const QUrl &url, const QString &folder, bool overwriteFile) {
	// Relative means without a scheme, which also covers an empty address.
	if (url.isRelative()) {
		qWarning() << "FileDownloader: The specified URL is not valid";
		return QString();
	}
	FileDownloader downloader;
	downloader.setUrl(url);
	downloader.setOverwriteFile(overwriteFile);
	downloader.setDownloadFolder(folder);

	// Declared after the downloader, so it is destroyed first and its connections go with it: a
	// downloadFailed from the downloader's destructor then no longer reaches the lambda and its
	// dead references.
	QEventLoop loop;
	bool ended = false;
	auto end = [&] {
		ended = true;
		loop.quit();
	};
	connect(&downloader, &FileDownloader::downloadFinished, &loop, end);
	connect(&downloader, &FileDownloader::downloadFailed, &loop, end);
	// Quits the loop without setting ended, which is how the deadline is told from a real end.
	QTimer::singleShot(SynchronousDownloadTimeout, &loop, &QEventLoop::quit);
	downloader.download();
	// download() may fail before it returns, for instance when the file cannot be opened. A quit()
	// before exec() has no effect, so without this check the loop would wait for the full
	// deadline.
	if (!ended) loop.exec();
	// Past the deadline the downloader's destruction cancels the transfer.
	if (!ended) return QString();

	const QString path = downloader.getDestinationFileName();
	if (QFileInfo::exists(path)) return path;
	qWarning() << "FileDownloader: Cannot download the specified file";
	return QString();
}
