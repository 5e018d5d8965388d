/*
 * Turns a file into a recording object and carries out export and deletion on it. The constructor
 * takes a date from the file system, then lets the file name override it and supply the names;
 * create() adds the measured facts and hands the object to the UI thread. Later media changes all
 * pass through setMediaInfo(), so one signal covers them. removeFile() and exportTo() answer by
 * return value and tell listeners through removed() and exportFailed().
 */
#include "RecordingCore.h"

#include "model/cli/LogText.h"
#include "tool/file/ChosenFileWriter.h"
#include "tool/thread/Thread.h"
#include "tool/thread/ThreadHandoff.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTimeZone>

DEFINE_ABSTRACT_OBJECT(RecordingCore)

QSharedPointer<RecordingCore> RecordingCore::create(const QFileInfo &file, int duration, bool isVideo, bool isValid,
                                                    const QString &displayName) {
	auto *recording = new RecordingCore(file);
	// The fields are set directly, without signals: nobody can be connected before the pointer is
	// handed out.
	recording->mDuration = duration;
	recording->mIsVideo = isVideo;
	recording->mIsValid = isValid;
	if (!displayName.isEmpty()) recording->mDisplayName = displayName;
	return ThreadHandoff::shareInThreadOf(recording, QCoreApplication::instance());
}

RecordingCore::RecordingCore(const QFileInfo &file) : mFilePath(file.absoluteFilePath()), mFileName(file.fileName()) {
	// The shared pointer decides the lifetime; the QML engine must not delete a recording it has
	// been given.
	QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
	const QDateTime birth = file.fileTime(QFileDevice::FileBirthTime);
	// Some file systems keep no birth time, so the modification time stands in. Either one lasts
	// only until parseFileName() finds a valid date in the name.
	mDateTime = birth.isValid() ? birth : file.fileTime(QFileDevice::FileModificationTime);
	parseFileName();
}

RecordingCore::~RecordingCore() {
	Thread::mustBeInMainThread("~" + getClassName());
}

// For "call_2024-03-05_14-07-09-123_bob_home.mkv" the base name gives the date, the time and the
// tail "bob_home"; the part after the last underscore is cut, leaving "bob". A tail without an
// underscore is taken whole. A name that does not match becomes the display name as it is, and the
// name part stays empty.
void RecordingCore::parseFileName() {
	// [word_]date_time[-digits][_]tail: call recordings and voice messages alike.
	static const QRegularExpression pattern(
	    QStringLiteral("^(?:[A-Za-z]+_)?(\\d{4}-\\d{2}-\\d{2})_(\\d{2}-\\d{2}-\\d{2})(?:-\\d+)?_?(.*)$"));
	const QString baseName = QFileInfo(mFilePath).completeBaseName();
	const QRegularExpressionMatch match = pattern.match(baseName);
	if (!match.hasMatch()) {
		mDisplayName = baseName;
		return;
	}
	QDateTime date = QDateTime::fromString(match.captured(1) + '_' + match.captured(2), "yyyy-MM-dd_hh-mm-ss");
	// Digits can fit the pattern without being a date, as in month 13; the file's own date is then
	// kept and the tail is still read.
	if (date.isValid()) {
		date.setTimeZone(QTimeZone::systemTimeZone());
		mDateTime = date;
	}
	const QString tail = match.captured(3);
	const int lastUnderscore = int(tail.lastIndexOf('_'));
	if (lastUnderscore < 0)
		mNamePart = tail;
	else {
		mNamePart = tail.left(lastUnderscore);
		// With the only underscore in front, as in "_home", the left part is empty, so the text
		// after it is used.
		if (mNamePart.isEmpty()) mNamePart = tail.mid(lastUnderscore + 1);
	}
	mDisplayName = mNamePart.isEmpty() ? baseName : mNamePart;
}

QString RecordingCore::getFilePath() const {
	return mFilePath;
}

QString RecordingCore::getFileName() const {
	return mFileName;
}

QString RecordingCore::getDisplayName() const {
	return mDisplayName;
}

void RecordingCore::setDisplayName(const QString &name) {
	if (name.isEmpty() || name == mDisplayName) return;
	mDisplayName = name;
	emit displayNameChanged();
}

QString RecordingCore::getNamePart() const {
	return mNamePart;
}

QDateTime RecordingCore::getDateTime() const {
	return mDateTime;
}

int RecordingCore::getDuration() const {
	return mDuration;
}

void RecordingCore::setDuration(int duration) {
	setMediaInfo(duration, mIsVideo, mIsValid);
}

bool RecordingCore::isVideo() const {
	return mIsVideo;
}

void RecordingCore::setIsVideo(bool isVideo) {
	setMediaInfo(mDuration, isVideo, mIsValid);
}

bool RecordingCore::isValid() const {
	return mIsValid;
}

void RecordingCore::setIsValid(bool isValid) {
	setMediaInfo(mDuration, mIsVideo, isValid);
}

void RecordingCore::setMediaInfo(int duration, bool isVideo, bool isValid) {
	if (duration == mDuration && isVideo == mIsVideo && isValid == mIsValid) return;
	mDuration = duration;
	mIsVideo = isVideo;
	mIsValid = isValid;
	emit mediaInfoChanged();
}

// Fractions of a second are dropped: 59999 ms gives "00:59". For 3725000 ms there are 3725
// seconds, so 1 hour, 125 / 60 = 2 minutes and 5 seconds: "1:02:05".
QString RecordingCore::buildDurationString(int durationMs) {
	const int totalSeconds = durationMs / 1000;
	const int minutes = (totalSeconds % 3600) / 60;
	const int seconds = totalSeconds % 60;
	if (durationMs < 3600000)
		return QStringLiteral("%1:%2").arg(minutes, 2, 10, QChar('0')).arg(seconds, 2, 10, QChar('0'));
	return QStringLiteral("%1:%2:%3")
	    .arg(durationMs / 3600000)
	    .arg(minutes, 2, 10, QChar('0'))
	    .arg(seconds, 2, 10, QChar('0'));
}

QString RecordingCore::getDurationString() const {
	return buildDurationString(mDuration);
}

bool RecordingCore::removeFile() {
	Thread::mustBeInMainThread(log().arg(Q_FUNC_INFO));
	QFile file(mFilePath);
	if (!file.exists() || file.remove()) {
		// RecordingList answers this signal by dropping the row and with it a reference to this
		// object, so no member is used after the emit.
		emit removed();
		return true;
	}
	qWarning().noquote() << log().arg(QStringLiteral("Unable to delete %1 : %2").arg(mFilePath, file.errorString()));
	return false;
}

namespace {
// Copies source to target through a temporary file beside the target, put in place only once
// complete: a failed copy leaves an earlier target as it was.
bool copyWhole(const QString &source, const QString &target, bool replace) {
	// The source is opened first, so an unreadable source fails before the writer is opened.
	QFile in(source);
	if (!in.open(QIODevice::ReadOnly)) return false;
	ChosenFileWriter out(target, replace);
	if (!out.open()) return false;
	char buffer[64 * 1024];
	for (;;) {
		// A negative count is a read error and zero is the end. A file of 153600 bytes is read as
		// 65536, 65536, 22528 and then 0.
		const qint64 read = in.read(buffer, sizeof buffer);
		if (read < 0) {
			out.cancelWriting();
			return false;
		}
		if (read == 0) break;
		// A short write counts as a failure too, otherwise a truncated copy would be committed.
		if (out.write(buffer, read) != read) {
			out.cancelWriting();
			return false;
		}
	}
	out.setPermissions(in.permissions());
	return out.commit();
}
} // namespace

bool RecordingCore::exportTo(const QString &destinationPath, bool replace) {
	Thread::mustBeInMainThread(log().arg(Q_FUNC_INFO));
	if (destinationPath.isEmpty()) return false;
	const QFileInfo destination(destinationPath);
	// Into a folder: its file of that name was not asked about.
	const bool folder = destination.isDir();
	const QString target = folder ? QDir(destinationPath).absoluteFilePath(mFileName) : destinationPath;
	// Exporting a recording onto itself succeeds with nothing to do, so the file is never both
	// source and target of the copy.
	if (QFileInfo(target) == QFileInfo(mFilePath)) return true;
	if (copyWhole(mFilePath, target, replace && !folder)) return true;
	// The target is a file name the user chose: its length only.
	qWarning().noquote() << log().arg(
	    QStringLiteral("Unable to export %1 to %2").arg(mFilePath, LogText::length(target)));
	emit exportFailed(mFilePath);
	return false;
}
