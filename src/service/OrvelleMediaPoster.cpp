#include "OrvelleMediaPoster.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QTimer>
#include <QTransform>
#include <QVideoFrame>
#include <QVideoSink>

QImage OrvelleMediaPoster::video(const QString &path) {
	if (!QFileInfo(path).isFile()) return {};
	// The player lives in this thread, in a loop of its own, and is gone before the function returns.
	QEventLoop loop;
	QMediaPlayer player;
	QVideoSink sink;
	player.setVideoSink(&sink);
	QImage poster;
	QObject::connect(&sink, &QVideoSink::videoFrameChanged, &loop, [&](const QVideoFrame &frame) {
		if (!poster.isNull() || !frame.isValid()) return;
		QImage image = frame.toImage();
		if (image.isNull()) return;
		if (const int angle = int(frame.rotationAngle()); angle != 0)
			image = image.transformed(QTransform().rotate(angle));
		if (image.width() > MaxWidth || image.height() > MaxHeight)
			image = image.scaled(MaxWidth, MaxHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
		poster = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
		loop.quit();
	});
	QObject::connect(&player, &QMediaPlayer::errorOccurred, &loop, &QEventLoop::quit);
	QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, &loop, [&loop](QMediaPlayer::MediaStatus status) {
		if (status == QMediaPlayer::InvalidMedia || status == QMediaPlayer::EndOfMedia) loop.quit();
	});
	QTimer::singleShot(TimeoutMs, &loop, &QEventLoop::quit);
	player.setSource(QUrl::fromLocalFile(path));
	player.play();
	if (poster.isNull()) loop.exec();
	player.stop();
	// The sink goes before the player and the poster is returned first: a frame the player hands
	// on while it lets the sink go must find no handler that writes into the poster.
	QObject::disconnect(&sink, nullptr, &loop, nullptr);
	return poster;
}
