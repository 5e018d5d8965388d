// The poster frame of a video preview: its first frame, upright and at most 1280 × 720.
#pragma once

#include <QImage>
#include <QString>

class OrvelleMediaPoster {
public:
	static constexpr int MaxWidth = 1280;
	static constexpr int MaxHeight = 720;
	static constexpr int TimeoutMs = 10000;

	// Blocks for up to TimeoutMs; call it from a worker thread. A null image when no frame came.
	static QImage video(const QString &path);
};
