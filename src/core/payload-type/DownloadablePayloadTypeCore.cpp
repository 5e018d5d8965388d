/*
 * Installs a codec library and tells whether an installation is due. downloadAndExtract() chains
 * download, unpacking and, for an update, the swap with the old file through signals.
 * extractSuccess then crosses to the model, which loads the library, and its loaded signal crosses
 * back to record the version. shouldDownloadUpdate() later compares that record with the download
 * URL. The catalogue of offered codecs is shared by the whole process and guarded by a mutex.
 */
#include "DownloadablePayloadTypeCore.h"

#include "model/payload-type/DownloadablePayloadTypeModel.h"
#include "tool/Paths.h"
#include "tool/UtilsBase.h"
#include "tool/file/FileDownloader.h"
#include "tool/file/FileExtractor.h"
#include "tool/thread/Thread.h"
#include "tool/thread/ThreadHandoff.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <wholefile/WholeFileWriter.h>

DEFINE_ABSTRACT_OBJECT(DownloadablePayloadTypeCore)

namespace {
struct CodecCatalogue {
	QMutex mutex;
	QList<QSharedPointer<DownloadablePayloadTypeCore>> entries;
};
// A function-local static is built on first use, and C++ makes that construction thread-safe; the
// mutex then guards the entries.
CodecCatalogue &codecCatalogue() {
	static CodecCatalogue catalogue;
	return catalogue;
}
} // namespace

QList<QSharedPointer<DownloadablePayloadTypeCore>> DownloadablePayloadTypeCore::getVideoCatalogue() {
	QMutexLocker guard(&codecCatalogue().mutex);
	// The list is copied while the lock is held, so the caller can walk it without the lock even
	// if setVideoCatalogue() replaces the entries meanwhile.
	return codecCatalogue().entries;
}

void DownloadablePayloadTypeCore::setVideoCatalogue(
    const QList<QSharedPointer<DownloadablePayloadTypeCore>> &catalogue) {
	QMutexLocker guard(&codecCatalogue().mutex);
	codecCatalogue().entries = catalogue;
}

QSharedPointer<DownloadablePayloadTypeCore>
DownloadablePayloadTypeCore::create(Family family, const QString &mimeType, const QString &encoderDescription,
                                    const QString &downloadUrl, const QString &installName, const QString &checksum) {
	// The last reference may be dropped in any thread, while the destructor insists on the main
	// thread; hence the custom deleter.
	QSharedPointer<DownloadablePayloadTypeCore> me(
	    new DownloadablePayloadTypeCore(family, mimeType, encoderDescription, downloadUrl, installName, checksum),
	    &ThreadHandoff::deleteLater);
	me->setSelf(me);
	// The move comes last because Qt lets an object be pushed to another thread only from the one
	// it lives in. Without an application object the codec stays in the creating thread.
	if (const QCoreApplication *app = QCoreApplication::instance()) me->moveToThread(app->thread());
	return me;
}

DownloadablePayloadTypeCore::DownloadablePayloadTypeCore(Family family, const QString &mimeType,
                                                         const QString &encoderDescription, const QString &downloadUrl,
                                                         const QString &installName, const QString &checksum)
    : PayloadTypeCore(family, mimeType, encoderDescription), mDownloadUrl(downloadUrl), mInstallName(installName),
      mChecksum(checksum), mModel(UtilsBase::makeQObject_ptr<DownloadablePayloadTypeModel>()) {
}

DownloadablePayloadTypeCore::~DownloadablePayloadTypeCore() {
	Thread::mustBeInMainThread(log().arg("virtual DownloadablePayloadTypeCore::~DownloadablePayloadTypeCore()"));
}

// This hides the base's setSelf(), which create() therefore does not run. The base's own
// connection stays null, so save() returns at once for such a codec.
void DownloadablePayloadTypeCore::setSelf(QSharedPointer<DownloadablePayloadTypeCore> me) {
	using Bridge = SafeConnection<DownloadablePayloadTypeCore, DownloadablePayloadTypeModel>;
	mModelConnection = Bridge::create(me, mModel);
	// The handlers hold the bridge weakly, so a signal connection does not prolong its life. Once
	// it is gone they do nothing.
	const QWeakPointer<Bridge> weak = mModelConnection;
	connect(
	    this, &DownloadablePayloadTypeCore::extractSuccess, mModel.get(),
	    [weak](QString filePath) {
		    // The direct connection runs this in the emitting thread, and the bridge carries the
		    // load to the model's side. The strong copy keeps the bridge alive until the posted
		    // step has run.
		    if (const auto bridge = weak.toStrongRef())
			    bridge->invokeToModel([bridge, filePath] { bridge->mModel->loadLibrary(filePath); });
	    },
	    Qt::DirectConnection);
	connect(
	    mModel.get(), &DownloadablePayloadTypeModel::loaded, this,
	    [weak](bool success) {
		    if (const auto bridge = weak.toStrongRef())
			    bridge->invokeToCore([bridge, success] {
				    // The version is written before loaded is emitted, so a listener that calls
				    // shouldDownloadUpdate() finds the new record. A failed load leaves the
				    // version file as it was.
				    if (success) bridge->mCore->writeVersion();
				    emit bridge->mCore->loaded(success);
			    });
	    },
	    Qt::DirectConnection);
}

QString DownloadablePayloadTypeCore::getVersionFilePath() const {
	// No separator is added, so the folder path has to end with one. A MIME type of H264 gives the
	// file name H264.txt.
	return Paths::getCodecsDirPath() + getMimeType() + ".txt";
}

QString DownloadablePayloadTypeCore::getLibraryPath() const {
	return Paths::getCodecsDirPath() + mInstallName;
}

void DownloadablePayloadTypeCore::downloadAndExtract(bool isUpdate) {
	Thread::mustBeInMainThread(log().arg("void DownloadablePayloadTypeCore::downloadAndExtract(bool)"));
	qInfo().noquote() << log().arg(QStringLiteral("Downloading `%1` codec…").arg(getMimeType()));
	const QString folder = Paths::getCodecsDirPath();
	auto *downloader = new FileDownloader(this);
	downloader->setUrl(QUrl::fromUserInput(mDownloadUrl));
	downloader->setDownloadFolder(folder);
	// Code that will be loaded: the download must match a checksum, in any letter case.
	downloader->setChecksumRequired(true);
	downloader->setChecksum(mChecksum.toLower());
	// The extractor is a child of the downloader, so deleting the downloader in the handlers below
	// frees both.
	auto *extractor = new FileExtractor(downloader);
	extractor->setExtractFolder(folder);
	// An update for libcodec.so is unpacked as libcodec.so.in, which leaves the installed file
	// untouched during download and unpacking.
	extractor->setExtractName(isUpdate ? mInstallName + ".in" : mInstallName);

	connect(downloader, &FileDownloader::downloadFinished, this, [extractor](const QString &filePath) {
		extractor->setFile(filePath);
		extractor->extract();
	});
	connect(downloader, &FileDownloader::downloadFailed, this, [this, downloader] {
		downloader->deleteLater();
		emit downloadError();
	});
	connect(extractor, &FileExtractor::extractFinished, this, [this, downloader, extractor, isUpdate] {
		QString path = extractor->getExtractFolder() + "/" + extractor->getExtractName();
		downloader->remove();
		downloader->deleteLater();
		if (isUpdate) {
			// The unpacked update takes the installed library's place only once it is whole.
			const QString library = getLibraryPath();
			// QFile::rename() does not overwrite an existing file, so the old library has to go
			// first.
			QFile::remove(library);
			if (!QFile::rename(path, library)) {
				qWarning().noquote() << log().arg(QStringLiteral("Unable to put `%1` in place.").arg(library));
				QFile::remove(path);
				emit extractError();
				return;
			}
			// From here on the path names the installed file, so the model loads that one and not
			// the temporary name.
			path = library;
		}
		emit extractSuccess(path);
	});
	connect(extractor, &FileExtractor::extractFailed, this, [this, downloader] {
		downloader->remove();
		downloader->deleteLater();
		emit extractError();
	});
	// Started last, when every handler is connected, so that no result can be missed.
	downloader->download();
}

void DownloadablePayloadTypeCore::writeVersion() {
	const QString versionFile = getVersionFilePath();
	if (!WholeFileWriter::write(versionFile, QByteArray::fromStdString(UtilsBase::appStringToCoreString(mDownloadUrl))))
		qWarning().noquote() << log().arg(QStringLiteral("Unable to write codec version in: `%1`.").arg(versionFile));
}

// Either file alone counts as no installation. With both present the stored text decides: a record
// ending in v1.zip against a download URL ending in v2.zip gives true. The text is not trimmed, so
// an extra line break would count as a difference too.
bool DownloadablePayloadTypeCore::shouldDownloadUpdate() const {
	const QString versionFile = getVersionFilePath();
	const bool hasVersion = QFile::exists(versionFile);
	const bool hasLibrary = QFile::exists(getLibraryPath());
	if (!hasVersion && !hasLibrary) {
		qInfo().noquote() << log().arg(QStringLiteral("Codec `%1` is not installed.").arg(versionFile));
		return true;
	}
	QFile file(versionFile);
	// A version without its library is no installation either.
	if (!hasLibrary || !file.open(QIODevice::ReadOnly)) {
		qWarning().noquote() << log().arg(
		    QStringLiteral("Codec `%1` : unable to read codec version, attempting download.").arg(versionFile));
		return true;
	}
	if (QString::fromUtf8(file.readAll()).compare(mDownloadUrl, Qt::CaseInsensitive) != 0) return true;
	qInfo().noquote() << log().arg(QStringLiteral("Codec `%1` is installed and up to date.").arg(versionFile));
	return false;
}
