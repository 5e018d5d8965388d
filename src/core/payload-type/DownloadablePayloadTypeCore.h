// A codec fetched as a plug-in library rather than built in: where to download its packed
// library, its name in the codecs folder and the checksum the download must have. It installs
// the library (download, unpack, put in place), has its model load it, and only then records
// the installed version (the download URL) in "<MIME type>.txt" beside it.
#pragma once

#include "PayloadTypeCore.h"

#include <memory>

class DownloadablePayloadTypeModel;

class DownloadablePayloadTypeCore : public PayloadTypeCore {
	Q_OBJECT
public:
	// Core thread: the codec, joined to its model, moved to the UI thread.
	static QSharedPointer<DownloadablePayloadTypeCore> create(Family family, const QString &mimeType,
	                                                          const QString &encoderDescription,
	                                                          const QString &downloadUrl, const QString &installName,
	                                                          const QString &checksum);
	DownloadablePayloadTypeCore(Family family, const QString &mimeType, const QString &encoderDescription,
	                            const QString &downloadUrl, const QString &installName, const QString &checksum);
	~DownloadablePayloadTypeCore() override;
	void setSelf(QSharedPointer<DownloadablePayloadTypeCore> me);

	// The video codecs offered for download: none (tests set a catalogue of their own). Any thread.
	static QList<QSharedPointer<DownloadablePayloadTypeCore>> getVideoCatalogue();
	static void setVideoCatalogue(const QList<QSharedPointer<DownloadablePayloadTypeCore>> &catalogue);

	// UI thread: one installation; it ends with downloadError(), extractError() or
	// extractSuccess() followed by loaded(). An update is unpacked beside the installed library
	// and put in its place once whole.
	Q_INVOKABLE void downloadAndExtract(bool isUpdate = false);
	// Any thread: true unless the library is installed and its version file holds the download
	// URL (letter case aside).
	bool shouldDownloadUpdate() const;

	QString getVersionFilePath() const;
	QString getLibraryPath() const;

signals:
	void extractSuccess(QString filePath);
	void downloadError();
	void extractError();
	void installedChanged();
	void versionChanged();
	void loaded(bool success);

private:
	// After a successful load: the version file records what is installed.
	void writeVersion();

	QString mDownloadUrl;
	QString mInstallName;
	QString mChecksum;
	std::shared_ptr<DownloadablePayloadTypeModel> mModel;
	QSharedPointer<SafeConnection<DownloadablePayloadTypeCore, DownloadablePayloadTypeModel>> mModelConnection;
	DECLARE_ABSTRACT_OBJECT
};
