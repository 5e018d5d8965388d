// File names, media types and checksums.
#include "UtilsBase.h"

#include "tool/Paths.h"
#include "tool/file/FileNameLimit.h"
#include "tool/providers/AvatarProvider.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QMimeDatabase>
#include <QMutex>

namespace {
// Finds free names for files to be saved, tells media types apart, and handles checksums and
// avatar files. getSafeFilePath() and proposedSavePath() share one search, which tries the path
// itself and then numbered variants up to this limit; the first also reserves its result, the
// second does not. Reservations live in one table for the whole process and are guarded by its
// lock. The media checks start from the type Qt detects, and some then open the image to count its
// frames. Removing an avatar resolves its URI to a path and goes ahead only inside the avatars
// folder.
constexpr int MaxSafeFileNumber = 99;

// By content and name for an existing file, by name alone otherwise.
QString mimeName(const QFileInfo &info) {
	return QMimeDatabase().mimeTypeForFile(info).name();
}
} // namespace

namespace {
// Paths handed out lately whose files may not exist yet. The key is the cleaned path, the value
// the clock reading in milliseconds when it was given. An entry is dropped once it is more than a
// minute old, so a path that was never written becomes free again.
struct Reservations {
	static constexpr qint64 KeptMs = 60000;
	QMutex lock;
	QElapsedTimer clock;
	QHash<QString, qint64> given;

	// With the lock held.
	void forgetOld() {
		// The first call starts the clock, so this function has to run before anyone else reads
		// clock.elapsed().
		if (!clock.isValid()) clock.start();
		const qint64 now = clock.elapsed();
		// erase() already returns the following entry, which is why the loop header does not
		// advance.
		for (auto it = given.begin(); it != given.end();)
			it = now - it.value() > KeptMs ? given.erase(it) : std::next(it);
	}
};

Reservations &reservations() {
	static Reservations instance;
	return instance;
}
} // namespace

bool UtilsBase::pathTaken(const QString &path) {
	const QFileInfo info(path);
	// exists() follows a link and is false when its target is gone; isSymLink() still finds the
	// link, whose name is in use.
	if (info.exists() || info.isSymLink()) return true;
	Reservations &r = reservations();
	QMutexLocker locker(&r.lock);
	r.forgetOld();
	// Cleaned here as in reservePath(), so that "a//b" and "a/b" are one entry.
	return r.given.contains(QDir::cleanPath(path));
}

void UtilsBase::reservePath(const QString &path) {
	Reservations &r = reservations();
	QMutexLocker locker(&r.lock);
	// Also starts the clock that the next line reads. Reserving a path again renews its minute.
	r.forgetOld();
	r.given.insert(QDir::cleanPath(path), r.clock.elapsed());
}

namespace {
// The path getSafeFilePath gives, not reserved: what a proposal offers as well.
QString freeFilePath(const QString &path, bool *ok = nullptr) {
	if (ok) *ok = true;
	if (!UtilsBase::pathTaken(path)) return path;

	// The split is at the first dot, so that a compound extension stays whole: "data.tar.gz"
	// becomes "data (1).tar.gz".
	const QFileInfo info(path);
	const QString folder = info.absolutePath() + "/";
	const QString base = info.baseName();
	const QString suffix = info.completeSuffix();
	// One-pass arg() so a "%" in the name is never taken for a placeholder. A name without a
	// suffix keeps the pattern's dot: "notes" becomes "notes (1).". The number stays whole, and
	// the name within the file system's limit: the base gives way first; a suffix too long for
	// the number as well ("a.b.c.…") keeps its extension and gives way in its middle.
	const auto nameFor = [&](int n) {
		const QString number = QStringLiteral(" (%1)").arg(n);
		const QString rest = QStringLiteral(".%1").arg(suffix);
		// Worked out anew for each number, since " (10)" takes more room than " (9)".
		const qsizetype room = FileNameLimit::NameBytes - FileNameLimit::bytes(number);
		if (FileNameLimit::bytes(rest) <= room)
			return folder + FileNameLimit::leftBytes(base, room - FileNameLimit::bytes(rest)) + number + rest;
		// The head gets at most half the room. What it really takes is measured on the next line,
		// so the suffix gains whatever a short base leaves over.
		const QString head = FileNameLimit::leftBytes(base, room / 2);
		return folder + head + number + FileNameLimit::fit(rest, room - FileNameLimit::bytes(head));
	};
	const QString free = UtilsBase::getFreeNumberedPath(nameFor, MaxSafeFileNumber);
	if (ok) *ok = !free.isEmpty();
	return free;
}
} // namespace

QString UtilsBase::getSafeFilePath(const QString &path, bool *ok) {
	// One choice at a time: two threads asking for one name must not both find it free.
	static QMutex choosing;
	// Held from the search to the reservation. pathTaken() and reservePath() each take and release
	// the table's lock on their own, and another thread could otherwise choose the same name in
	// between.
	QMutexLocker locker(&choosing);
	const QString free = freeFilePath(path, ok);
	// With all numbers in use the result is empty, *ok is false and nothing is reserved.
	if (!free.isEmpty()) reservePath(free);
	return free;
}

QString UtilsBase::proposedSavePath(const QString &path) {
	// The folder is created even though the path is only a proposal. When no number is free, the
	// path itself is offered.
	QDir().mkpath(QFileInfo(path).absolutePath());
	const QString free = freeFilePath(path);
	return free.isEmpty() ? path : free;
}

QUrl UtilsBase::proposedSaveFile(const QUrl &folder, const QString &name) {
	return QUrl::fromLocalFile(proposedSavePath(QDir(folder.toLocalFile()).absoluteFilePath(safeFileName(name))));
}

QUrl UtilsBase::localFileUrl(const QUrl &chosen) {
	// A URL that already names a scheme or host is returned as it came. Only bare text is rebuilt:
	// "/tmp/a?b#c" is parsed as path "/tmp/a", query "b" and fragment "c", then joined again into
	// one file name.
	if (!chosen.scheme().isEmpty() || !chosen.host().isEmpty()) return chosen;
	// Whole, as typed: a "?" or "#" in the name is not a query or a fragment.
	QString path = chosen.path(QUrl::FullyDecoded);
	if (chosen.hasQuery()) path += '?' + chosen.query(QUrl::FullyDecoded);
	if (chosen.hasFragment()) path += '#' + chosen.fragment(QUrl::FullyDecoded);
	// A relative path has no folder to start from here and is returned unchanged.
	return QDir::isAbsolutePath(path) ? QUrl::fromLocalFile(QDir::cleanPath(path)) : chosen;
}

bool UtilsBase::saveWouldReplace(const QUrl &file) {
	const QFileInfo info(file.toLocalFile());
	// Differs from fileDialogAskedToReplace() for a link whose target is gone: this one answers
	// true, the other false.
	return file.isLocalFile() && (info.exists() || info.isSymLink());
}

bool UtilsBase::fileDialogAskedToReplace(const QUrl &file) {
	return file.isLocalFile() && QFileInfo::exists(file.toLocalFile());
}

QString UtilsBase::getFreeNumberedPath(const std::function<QString(int)> &nameFor, int last,
                                       const std::function<bool(const QString &)> &taken) {
	// Numbers start at 1, and the first free candidate wins. The caller's optional test is asked
	// only about paths that pathTaken() finds free. Nothing is reserved, and an empty text means
	// that none was left.
	for (int n = 1; n <= last; ++n) {
		QString candidate = nameFor(n);
		if (!pathTaken(candidate) && !(taken && taken(candidate))) return candidate;
	}
	return QString();
}

QString UtilsBase::safeFileName(const QString &name) {
	return FileNameLimit::safeName(name);
}

QString UtilsBase::generateSavedFilename(const QString &from, const QString &to) {
	static const QRegularExpression unfit(QStringLiteral("[<>:\"/\\\\?*+|_-]+"));
	// Takes its text by value because remove() changes it in place. Underscores go too, so "a_b"
	// and "c-d" end the name as "_ab_cd".
	auto clean = [](QString text) { return text.remove(unfit); };
	// The three texts go into one arg() call, so a "%1" inside a name is not filled by the next
	// one.
	return QStringLiteral("%1_%2_%3")
	    .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss")), clean(from), clean(to));
}

QString UtilsBase::getFileChecksum(const QString &filePath) {
	QFile file(filePath);
	if (!file.open(QIODevice::ReadOnly)) return QString();
	QCryptographicHash hash(QCryptographicHash::Sha256);
	// The file is read through the device rather than loaded whole. A failed read gives an empty
	// text, like a failed open, while an empty file still has a checksum of 64 hex digits.
	if (!hash.addData(&file)) return QString();
	return QString::fromLatin1(hash.result().toHex());
}

bool UtilsBase::isExecutableFile(const QString &path) {
	if (path.isEmpty()) return false;
	const QFileInfo info(path);
	// isFile() is needed because folders usually carry the execute permission as well.
	if (info.isFile() && info.isExecutable()) return true;
	static const QStringList runnable{"application/x-executable",
	                                  "application/x-sharedlib",
	                                  "application/x-pie-executable",
	                                  "application/x-desktop",
	                                  "application/x-shellscript",
	                                  "application/x-executable-script",
	                                  "application/x-ms-dos-executable",
	                                  "application/x-msdownload",
	                                  "application/x-msi",
	                                  "application/x-bat",
	                                  "application/x-java-archive",
	                                  "application/x-perl",
	                                  "text/x-python",
	                                  "text/x-python3",
	                                  "application/x-ruby",
	                                  "application/vnd.appimage"};
	const QMimeType mime = QMimeDatabase().mimeTypeForFile(info);
	// inherits() also accepts types derived from a listed one.
	for (const QString &type : runnable)
		if (mime.inherits(type)) return true;
	return false;
}

bool UtilsBase::isVideo(const QString &path) {
	return !path.isEmpty() && mimeName(QFileInfo(path)).contains("video/");
}

bool UtilsBase::isPdf(const QString &path) {
	return !path.isEmpty() && mimeName(QFileInfo(path)).contains("application/pdf");
}

bool UtilsBase::isText(const QString &path) {
	return !path.isEmpty() && mimeName(QFileInfo(path)).contains("text");
}

bool UtilsBase::isImage(const QString &path) {
	if (path.isEmpty()) return false;
	const QFileInfo info(path);
	// Without a file to read, or with VfsEncrypted set, the media type alone decides and the
	// frames are not counted.
	if (!info.exists() || VfsEncrypted) return mimeName(info).contains("image/");
	if (!mimeName(info).contains("image/")) return false;
	QImageReader reader(path);
	// A file with several frames is left to isAnimatedImage().
	return reader.canRead() && reader.imageCount() == 1;
}

bool UtilsBase::isAnimatedImage(const QString &path) {
	if (path.isEmpty()) return false;
	const QFileInfo info(path);
	if (!info.exists() || !mimeName(info).contains("image/")) return false;
	QImageReader reader(path);
	return reader.canRead() && reader.supportsAnimation() && reader.imageCount() > 1;
}

// isImage || isAnimatedImage || isVideo, with one media type lookup and one reader.
bool UtilsBase::canHaveThumbnail(const QString &path) {
	if (path.isEmpty()) return false;
	const QFileInfo info(path);
	const QString mime = mimeName(info);
	if (!info.exists() || VfsEncrypted) return mime.contains("image/") || mime.contains("video/");
	// A video is settled by its type; only images go on to the reader.
	if (!mime.contains("image/")) return mime.contains("video/");
	QImageReader reader(path);
	if (!reader.canRead()) return false;
	const int count = reader.imageCount();
	// One frame matches isImage(), several with animation match isAnimatedImage(). Several without
	// animation match neither.
	return count == 1 || (count > 1 && reader.supportsAnimation());
}

bool UtilsBase::fileExists(const QString &path) {
	return !path.isEmpty() && QFileInfo::exists(path);
}

QImage UtilsBase::getImage(const QString &pUri) {
	QImageReader reader(pUri);
	// Applies the orientation stored in the file, so a photo taken sideways comes out upright. The
	// second reader needs the same setting.
	reader.setAutoTransform(true);
	const QImage image = reader.read();
	if (!image.isNull()) return image;
	// A name that misleads about the format: the content decides.
	QImageReader sniffer(pUri);
	sniffer.setAutoTransform(true);
	sniffer.setDecideFormatFromContent(true);
	return sniffer.read();
}

QString UtilsBase::getFilename(const QUrl &url) {
	return url.fileName(QUrl::FullyDecoded);
}

bool UtilsBase::isInteger(const QString &text) {
	// Anchored, so the whole text must be digits: "12" passes, while "", "-5" and "12a" do not.
	// The size of the number is not checked.
	static const QRegularExpression digits(QRegularExpression::anchoredPattern(QStringLiteral("\\d+")));
	return digits.match(text).hasMatch();
}

QVariantList UtilsBase::append(const QVariantList &a, const QVariantList &b) {
	return a + b;
}

bool UtilsBase::stringMatchFormat(const QString &toMatch, const QRegularExpression &regExp) {
	// One match anywhere in the text is enough unless the expression is anchored. An invalid
	// expression matches nothing.
	return regExp.isValid() && regExp.match(toMatch).hasMatch();
}

QString UtilsBase::getAvatarFilePath(const QString &pictureUri) {
	const QString prefix = QStringLiteral("image://%1/").arg(AvatarProvider::ProviderId);
	if (pictureUri.startsWith(prefix)) return Paths::getAvatarsDirPath() + pictureUri.mid(prefix.size());
	return pictureUri;
}

bool UtilsBase::isInAvatarsFolder(const QString &filePath) {
	// Canonical paths have links and ".." resolved, so a path that merely passes through the
	// folder does not count. They are empty for a missing file, which is then reported as outside.
	// The added "/" keeps a sibling such as "avatars-old" from matching "avatars".
	const QString folder = QFileInfo(Paths::getAvatarsDirPath()).canonicalFilePath();
	const QString file = QFileInfo(filePath).canonicalFilePath();
	return !folder.isEmpty() && !file.isEmpty() && file.startsWith(folder + QLatin1Char('/'));
}

UtilsBase::AvatarRemoval UtilsBase::removeAvatarFile(const QString &pictureUri, QString *path) {
	const QString file = getAvatarFilePath(pictureUri);
	// Filled before the checks, so the caller learns the path whatever the outcome. A missing file
	// is Spared, not Failed, because isInAvatarsFolder() cannot resolve it.
	if (path) *path = file;
	if (!isInAvatarsFolder(file)) return AvatarRemoval::Spared;
	return QFile::remove(file) ? AvatarRemoval::Removed : AvatarRemoval::Failed;
}
