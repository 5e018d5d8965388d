// Pictures and a short video for the demo's social inbox, drawn here rather than shipped: photos
// as JPEG or PNG, and a two-second MP4 whose frames are JPEG pictures (an MP4 file of one
// motion-JPEG video track, which players read and content sniffing names "video/mp4"). No text is
// drawn, so that a process without a GUI application can make them.
#pragma once

#include <QByteArray>
#include <QImage>

namespace orvelle::test {

class FakeDemoMedia {
public:
	enum class Scene { Cake, Storefront, Croissants, Flowers };

	static QImage picture(Scene scene, int width = 640, int height = 480);
	// The picture encoded in that format ("JPEG" or "PNG").
	static QByteArray encoded(const QImage &image, const char *format);
	static QByteArray jpeg(Scene scene) {
		return encoded(picture(scene), "JPEG");
	}
	static QByteArray png(Scene scene) {
		return encoded(picture(scene), "PNG");
	}
	// A cake being cut: frames at four a second.
	static QByteArray video(int frames = 8, int width = 320, int height = 240);
	// An MP4 file of one video track of these JPEG frames, shown one after another at that rate.
	static QByteArray motionJpeg(const QList<QByteArray> &frames, int width, int height, int framesPerSecond);
	// A one-page A4 PDF whose page draws this content stream, with Helvetica as its font /F1.
	static QByteArray onePagePdf(const QByteArray &content);
};

} // namespace orvelle::test
