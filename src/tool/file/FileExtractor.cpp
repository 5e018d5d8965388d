#include "FileExtractor.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

DEFINE_ABSTRACT_OBJECT(FileExtractor)

namespace {
bool isReadableFile(const QString &path) {
	const QFileInfo info(path);
	return info.isFile() && info.isReadable();
}
} // namespace

FileExtractor::FileExtractor(QObject *parent) : QObject(parent) {
}

void FileExtractor::extract() {
	if (mExtracting) {
		qWarning().noquote() << log().arg("Unable to extract file. Already extracting!");
		return;
	}
	setExtracting(true);

	if (!isReadableFile(mFile)) return failWithCode(-1);

	const QString name = mExtractName.isEmpty() ? QFileInfo(mFile).completeBaseName() : mExtractName;
	mDestination = QDir::cleanPath(mExtractFolder) + "/" + name;
	if (QFileInfo::exists(mDestination) && !QFile::remove(mDestination)) return failOutput();

	QTimer::singleShot(0, this, &FileExtractor::runExtraction);
}

void FileExtractor::runExtraction() {
	// bzip2 names its output after the input minus ".bz2"; with that suffix on the working copy
	// the output lands exactly at the destination, whatever the downloaded file was called.
	const QString workingCopy = mDestination + ".bz2";
	// A file already at that place (downloaded next to its destination) is unpacked where it is
	// and kept: it is its owner's to remove.
	const bool inPlace = QFileInfo(mFile).absoluteFilePath() == QFileInfo(workingCopy).absoluteFilePath();
	// A copy left by an interrupted run would make the copy below fail and be extracted instead.
	if (!inPlace && QFileInfo::exists(workingCopy)) QFile::remove(workingCopy);
	if (!isReadableFile(mFile)) return failWithCode(-1);
	if (!inPlace && !QFile::copy(mFile, workingCopy)) {
		QFile::remove(workingCopy);
		return failOutput();
	}

	QProcess bzip2;
	bzip2.start(QStringLiteral("bzip2"), {QString::fromLatin1(inPlace ? "-dqk" : "-dq"), workingCopy});
	const bool started = bzip2.waitForStarted(-1);
	// No time limit: a large file on a slow disk must not be cut off half way.
	if (started) bzip2.waitForFinished(-1);
	if (!inPlace && QFileInfo::exists(workingCopy)) QFile::remove(workingCopy);

	const bool succeeded = started && bzip2.exitStatus() == QProcess::NormalExit && bzip2.exitCode() == 0;
	// The destination was cleared before the run: anything there now is a failed run's partial output.
	if (!succeeded && QFileInfo(mDestination).isFile()) QFile::remove(mDestination);

	if (!started) return failMissingProgram();
	if (bzip2.exitStatus() == QProcess::CrashExit) return failOutput();
	if (bzip2.exitCode() != 0) return failWithCode(bzip2.exitCode());
	if (!QFileInfo::exists(mDestination)) return failOutput();
	succeed();
}

void FileExtractor::succeed() {
	setReadBytes(mTotalBytes);
	setExtracting(false);
	emit extractFinished();
}

void FileExtractor::failWithCode(int code) {
	fail(QStringLiteral("Unable to extract file with bzip2: `%1` (code: %2).").arg(mFile, QString::number(code)));
}

void FileExtractor::failOutput() {
	fail(QStringLiteral("Could not write into `%1`.").arg(mDestination));
}

void FileExtractor::failMissingProgram() {
	fail(QStringLiteral("Unable to extract file `%1`. bzip2 is unavailable, please install it.").arg(mFile));
}

void FileExtractor::fail(const QString &warning) {
	qWarning().noquote() << warning;
	setExtracting(false);
	emit extractFailed();
}

bool FileExtractor::remove() {
	return QFileInfo(mDestination).isFile() && QFile::remove(mDestination);
}

void FileExtractor::setExtracting(bool extracting) {
	if (extracting == mExtracting) return;
	mExtracting = extracting;
	emit extractingChanged(mExtracting);
}

QString FileExtractor::getFile() const {
	return mFile;
}

void FileExtractor::setFile(const QString &file) {
	if (mExtracting) {
		qWarning().noquote() << log().arg("Unable to set file, a file is extracting.");
		return;
	}
	if (file == mFile) return;
	mFile = file;
	emit fileChanged(mFile);
}

QString FileExtractor::getExtractFolder() const {
	return mExtractFolder;
}

void FileExtractor::setExtractFolder(const QString &extractFolder) {
	if (mExtracting) {
		qWarning().noquote() << log().arg("Unable to set extract folder, a file is extracting.");
		return;
	}
	if (extractFolder == mExtractFolder) return;
	mExtractFolder = extractFolder;
	emit extractFolderChanged(mExtractFolder);
}

QString FileExtractor::getExtractName() const {
	return mExtractName;
}

void FileExtractor::setExtractName(const QString &extractName) {
	if (mExtracting) {
		qWarning() << "Unable to set extract name, a file is extracting.";
		return;
	}
	if (extractName == mExtractName) return;
	mExtractName = extractName;
	emit extractNameChanged(mExtractName);
}

bool FileExtractor::getExtracting() const {
	return mExtracting;
}

qint64 FileExtractor::getReadBytes() const {
	return mReadBytes;
}

void FileExtractor::setReadBytes(qint64 readBytes) {
	mReadBytes = readBytes;
	emit readBytesChanged(mReadBytes);
}

qint64 FileExtractor::getTotalBytes() const {
	return mTotalBytes;
}

void FileExtractor::setTotalBytes(qint64 totalBytes) {
	mTotalBytes = totalBytes;
	emit totalBytesChanged(mTotalBytes);
}
