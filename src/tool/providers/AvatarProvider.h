// "image://avatar/<file name>": the avatar pictures stored in the avatars folder.
#pragma once

#include <QQuickImageProvider>

class AvatarProvider : public QQuickImageProvider {
public:
	static const QString ProviderId;

	// avatarsDirPath is the avatars folder (the application's Paths::getAvatarsDirPath()).
	explicit AvatarProvider(const QString &avatarsDirPath);

	// The file's picture at its natural size; a null picture when the id names no file of
	// the avatars folder (ids with separators or ".." never leave it).
	QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

private:
	const QString mAvatarsPath;
};
