/*
 * Lists the ringtones on offer from a JSON catalogue and imports a chosen file into a store
 * arranged by content. The list is rebuilt from disk on each call, and the current ringtone is
 * matched by path or by checksum, so a copy kept elsewhere can still select its catalogue entry.
 * An import runs its cheap checks first, then reads the file once; those same bytes are validated,
 * hashed and written, so what is stored is what was checked.
 */
#include "Tovik7Ringtone.h"

#include "tool/UtilsBase.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <wholefile/WholeFileWriter.h>

namespace {
const QString CatalogPath = QStringLiteral("tovik7/ringtones/catalog.json");

// Lower-case hexadecimal, 64 characters, which serves as a folder name.
QByteArray sha256Hex(const QByteArray &bytes) {
	return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// The digest of a file of at most MaxSize bytes; empty otherwise.
QString fileDigest(const QString &path) {
	// The limit bounds the hashing done each time the list is built. A larger current ringtone can
	// then be matched by path only.
	if (path.isEmpty() || QFileInfo(path).size() > Tovik7Ringtone::MaxSize) return {};
	return UtilsBase::getFileChecksum(path);
}
} // namespace

QVariantList Tovik7Ringtone::presets(const QString &packageFolder, const QString &currentPath) {
	const QDir package(packageFolder);
	QJsonArray catalog;
	QFile catalogFile(package.filePath(CatalogPath));
	// A missing or malformed catalogue leaves the array empty; the list then holds just the custom
	// entry, or nothing if there is no current path.
	if (catalogFile.open(QIODevice::ReadOnly)) catalog = QJsonDocument::fromJson(catalogFile.readAll()).array();

	const QString digest = fileDigest(currentPath);
	const QString currentAbsolute = QFileInfo(currentPath).absoluteFilePath();
	QVariantList list;
	bool anySelected = false;
	for (const auto &element : catalog) {
		const QJsonObject entry = element.toObject();
		const QFileInfo file(package.filePath(entry.value("path").toString()));
		// Also drops an entry without a "path", since that resolves to the package folder, which
		// is not a file.
		if (!file.isFile() || !file.isReadable()) continue;
		const QString name = entry.value("name").toString();
		if (name.isEmpty()) continue;
		// At most one entry is selected, the first that matches, even if a later one matches by
		// path and this one by content. The empty check keeps an entry without "sha256" from
		// matching a current ringtone that has no digest.
		const bool selected = !anySelected && (file.absoluteFilePath() == currentAbsolute ||
		                                       (!digest.isEmpty() && entry.value("sha256").toString() == digest));
		anySelected = anySelected || selected;
		list << QVariantMap{
		    {"name", name}, {"source", QUrl::fromLocalFile(file.absoluteFilePath())}, {"selected", selected}};
	}
	if (!anySelected && !currentPath.isEmpty())
		list.prepend(QVariantMap{{"name", QFileInfo(currentPath).fileName() + QStringLiteral(" (custom)")},
		                         {"source", QUrl::fromLocalFile(currentAbsolute)},
		                         {"selected", true}});
	return list;
}

Tovik7Ringtone::ImportResult Tovik7Ringtone::importFile(const QUrl &source, const QString &storeFolder) {
	auto failure = [](const char *text) { return ImportResult{QString(), QString::fromUtf8(text)}; };
	if (!source.isLocalFile()) return failure("Choose an audio file from your computer.");
	const QFileInfo info(source.toLocalFile());
	const QString suffix = info.suffix().toLower();
	if (suffix != "wav" && suffix != "mkv") return failure("Choose a WAV or MKV audio file.");
	if (!info.isFile() || !info.isReadable()) return failure("This file is unavailable. Choose it again.");
	const qint64 size = info.size();
	if (size < 1 || size > MaxSize) return failure("Choose a nonempty audio file smaller than 20 MB.");
	QFile file(info.absoluteFilePath());
	if (!file.open(QIODevice::ReadOnly)) return failure("This file could not be opened.");
	// Asking for one byte over the limit caps memory and exposes growth. If 1000 bytes were
	// announced, getting 900 or 1200 is refused alike.
	const QByteArray bytes = file.read(MaxSize + 1);
	if (bytes.size() != size || !file.atEnd()) return failure("The file changed while reading it. Choose it again.");
	// Only the opening bytes are compared; the audio is not decoded. For WAV, bytes 4 to 7 are
	// skipped. A file too short for the comparison simply fails it, as mid and startsWith do not
	// read past the end.
	const bool valid = suffix == "wav" ? bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WAVE"
	                                   : bytes.startsWith(QByteArray::fromHex("1a45dfa3"));
	if (!valid) return failure("This is not a valid WAV or MKV file. Choose another audio file.");

	// Naming the folder by content keeps two different "bell.wav" files apart, while the same
	// content under another name lands beside the first copy.
	const QString folder = QDir(storeFolder).filePath(QString::fromLatin1(sha256Hex(bytes)));
	const char *storageFailure = "Tovik7 could not save this audio file. Check available storage.";
	if (!QDir().mkpath(folder)) return failure(storageFailure);
	const QString target = QDir(folder).filePath(info.fileName());
	QFile existing(target);
	// Importing the same file again returns the stored copy without writing. A stored file whose
	// content differs goes on to be written again.
	if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes) return {target, QString()};
	if (!WholeFileWriter::write(target, bytes)) return failure(storageFailure);
	return {target, QString()};
}
