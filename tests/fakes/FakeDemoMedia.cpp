/*
 * Draws small scenes with QPainter and assembles complete image, MP4 and PDF files as bytes in
 * memory. The drawing functions place every shape as a fraction of the given area, so a scene
 * scales with the picture's size. picture() paints one scene over a gradient, and encoded() turns
 * an image into file bytes. video() paints the cake once per frame with a growing cut, encodes the
 * frames as JPEG and passes them to motionJpeg(), which nests length-prefixed boxes around them.
 * onePagePdf() stands apart and records byte offsets while it appends. No state is kept between
 * calls.
 */
#include "FakeDemoMedia.h"

#include <QBuffer>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtEndian>
#include <cmath>

namespace orvelle::test {

namespace {
// MP4 stores its numbers big-endian whatever the machine's order: 1000 becomes 00 00 03 E8.
QByteArray u32(quint32 value) {
	QByteArray bytes(4, '\0');
	qToBigEndian(value, bytes.data());
	return bytes;
}

QByteArray u16(quint16 value) {
	QByteArray bytes(2, '\0');
	qToBigEndian(value, bytes.data());
	return bytes;
}

// The length in front counts its own four bytes and the four of the type, so an empty payload
// gives 8. Exactly four characters of type are read, which is why "url " carries a trailing space.
QByteArray box(const char *type, const QByteArray &payload) {
	return u32(quint32(8 + payload.size())) + QByteArray(type, 4) + payload;
}

// A box with a version byte and 24 bits of flags before its payload.
QByteArray fullBox(const char *type, quint8 version, quint32 flags, const QByteArray &payload) {
	// Version and flags share one 32-bit word, version in the top byte: version 0 with flags 3
	// gives 00 00 00 03. The mask keeps large flags from spilling into the version.
	return box(type, u32((quint32(version) << 24) | (flags & 0xFFFFFF)) + payload);
}

// The unit transformation of a track or movie.
QByteArray matrix() {
	// Nine numbers, 36 bytes. The two scales are 1.0 in 16.16 fixed point, while the last number
	// is 1.0 in 2.30, hence the different constant.
	return u32(0x00010000) + u32(0) + u32(0) + u32(0) + u32(0x00010000) + u32(0) + u32(0) + u32(0) + u32(0x40000000);
}

// Paints from the plate upwards, so later shapes cover earlier ones. A cut of 0 leaves the cake
// whole; 1 is the widest slice.
void drawCake(QPainter &painter, const QRectF &area, double cut) {
	const double w = area.width();
	const double h = area.height();
	painter.setPen(Qt::NoPen);
	painter.setBrush(QColor("#E8D9C4"));
	painter.drawEllipse(QRectF(area.left() + w * 0.12, area.top() + h * 0.80, w * 0.76, h * 0.12));
	const QColor layers[] = {QColor("#F2B5C4"), QColor("#FBE3A8"), QColor("#F7C6D3")};
	for (int i = 0; i < 3; ++i) {
		// Tiers narrow as they rise: insets of 0.18, 0.25 and 0.32 leave widths of 0.64, 0.50 and
		// 0.36. Each is 0.20 high but only 0.17 above the last, so neighbours overlap by 0.03 and
		// no gap shows.
		const double inset = w * (0.18 + 0.07 * i);
		const QRectF tier(area.left() + inset, area.top() + h * (0.62 - 0.17 * i), w - 2 * inset, h * 0.2);
		painter.setBrush(layers[i]);
		painter.drawRoundedRect(tier, 10, 10);
		painter.setBrush(QColor(255, 255, 255, 200));
		painter.drawRoundedRect(QRectF(tier.left(), tier.top(), tier.width(), tier.height() * 0.22), 8, 8);
	}
	for (int i = 0; i < 5; ++i) {
		const double x = area.left() + w * (0.38 + 0.06 * i);
		painter.setBrush(QColor("#6FA8DC"));
		// The candle ends at 0.16 + 0.12 = 0.28 of the height, the top edge of the highest tier
		// (0.62 - 0.34). Moving the tiers means moving the candles too.
		painter.drawRect(QRectF(x, area.top() + h * 0.16, w * 0.018, h * 0.12));
		painter.setBrush(QColor("#FFB000"));
		painter.drawEllipse(QRectF(x - w * 0.006, area.top() + h * 0.10, w * 0.03, h * 0.06));
	}
	if (cut > 0) {
		// A slice taken out, growing with each frame.
		painter.setBrush(QColor("#FFF7EC"));
		QPainterPath slice;
		const QPointF centre(area.left() + w * 0.5, area.top() + h * 0.55);
		slice.moveTo(centre);
		// Qt measures angles counter-clockwise in degrees, so negative values run clockwise from
		// three o'clock. The wedge starts at -20 and ends at -60 for a full cut, or at -40 for a
		// cut of 0.5. arcTo() also draws the line from the centre to the arc's start.
		slice.arcTo(QRectF(centre.x() - w * 0.33, centre.y() - h * 0.40, w * 0.66, h * 0.80), -20, -40 * cut);
		slice.closeSubpath();
		painter.drawPath(slice);
	}
}

void drawStorefront(QPainter &painter, const QRectF &area) {
	const double w = area.width();
	const double h = area.height();
	painter.setPen(Qt::NoPen);
	painter.setBrush(QColor("#C9D6E3"));
	painter.drawRect(area);
	painter.setBrush(QColor("#8C6A4F"));
	painter.drawRect(QRectF(area.left() + w * 0.08, area.top() + h * 0.22, w * 0.84, h * 0.70));
	// Eight stripes of 0.11 reach from 0.06 to 0.94, so the awning overhangs the wall (0.08 to
	// 0.92) by 0.02 on both sides.
	for (int i = 0; i < 8; ++i) {
		painter.setBrush(i % 2 ? QColor("#FFFFFF") : QColor("#D94F5C"));
		painter.drawRect(QRectF(area.left() + w * (0.06 + 0.11 * i), area.top() + h * 0.18, w * 0.11, h * 0.12));
	}
	painter.setBrush(QColor("#FCE9B2"));
	painter.drawRect(QRectF(area.left() + w * 0.14, area.top() + h * 0.40, w * 0.30, h * 0.30));
	painter.drawRect(QRectF(area.left() + w * 0.56, area.top() + h * 0.40, w * 0.30, h * 0.30));
	painter.setBrush(QColor("#4E3B2C"));
	painter.drawRect(QRectF(area.left() + w * 0.45, area.top() + h * 0.50, w * 0.10, h * 0.42));
	// The three pastries lie inside the left window: the last one ends at 0.34 + 0.06 = 0.40,
	// before the window's edge at 0.44.
	painter.setBrush(QColor("#E8A33D"));
	for (int i = 0; i < 3; ++i)
		painter.drawEllipse(QRectF(area.left() + w * (0.18 + 0.08 * i), area.top() + h * 0.58, w * 0.06, h * 0.07));
}

void drawCroissants(QPainter &painter, const QRectF &area) {
	const double w = area.width();
	const double h = area.height();
	painter.setPen(Qt::NoPen);
	painter.setBrush(QColor("#6B4F3A"));
	painter.drawRoundedRect(QRectF(area.left() + w * 0.06, area.top() + h * 0.18, w * 0.88, h * 0.66), 18, 18);
	for (int row = 0; row < 2; ++row)
		for (int column = 0; column < 3; ++column) {
			const QPointF centre(area.left() + w * (0.24 + 0.26 * column), area.top() + h * (0.36 + 0.30 * row));
			painter.setBrush(QColor("#E0A458"));
			// This overload takes a centre and two radii, not a rectangle, so the croissant is
			// 0.20 of the width across. The ridges stay within it.
			painter.drawEllipse(centre, w * 0.10, h * 0.09);
			painter.setBrush(QColor("#C98235"));
			for (int ridge = -1; ridge <= 1; ++ridge)
				painter.drawEllipse(centre + QPointF(ridge * w * 0.04, 0), w * 0.012, h * 0.07);
		}
}

void drawFlowers(QPainter &painter, const QRectF &area) {
	const double w = area.width();
	const double h = area.height();
	// This pen draws the stems. The petals need no outline, so the loop saves the painter's state
	// and restores it for the next stem.
	painter.setPen(QPen(QColor("#3D7A3A"), w * 0.012));
	const QColor petals[] = {QColor("#F06292"), QColor("#FFD54F"), QColor("#BA68C8"), QColor("#FF8A65")};
	for (int i = 0; i < 4; ++i) {
		const QPointF head(area.left() + w * (0.25 + 0.17 * i), area.top() + h * (0.30 + 0.08 * (i % 2)));
		// All stems meet at 0.78 of the height, inside the vase (0.70 to 0.94). The vase is drawn
		// last to hide their ends.
		painter.drawLine(head, QPointF(area.left() + w * 0.5, area.top() + h * 0.78));
		painter.save();
		painter.setPen(Qt::NoPen);
		painter.setBrush(petals[i]);
		for (int petal = 0; petal < 6; ++petal) {
			const double angle = petal * M_PI / 3;
			// Six petals sit 60 degrees apart. Both offsets use the width, which keeps the ring
			// round when the picture is not square.
			painter.drawEllipse(head + QPointF(std::cos(angle) * w * 0.04, std::sin(angle) * w * 0.04), w * 0.035,
			                    w * 0.035);
		}
		painter.setBrush(QColor("#FFF59D"));
		painter.drawEllipse(head, w * 0.025, w * 0.025);
		painter.restore();
	}
	painter.setPen(Qt::NoPen);
	painter.setBrush(QColor("#90A4AE"));
	painter.drawRoundedRect(QRectF(area.left() + w * 0.38, area.top() + h * 0.70, w * 0.24, h * 0.24), 12, 12);
}
} // namespace

QImage FakeDemoMedia::picture(Scene scene, int width, int height) {
	QImage image(width, height, QImage::Format_RGB32);
	QPainter painter(&image);
	painter.setRenderHint(QPainter::Antialiasing);
	QLinearGradient light(0, 0, 0, height);
	light.setColorAt(0, QColor("#FDF6EC"));
	light.setColorAt(1, QColor("#F3E3CF"));
	// A new QImage has undefined pixels, so the gradient must cover the whole picture before a
	// scene is drawn.
	painter.fillRect(image.rect(), light);
	const QRectF area(0, 0, width, height);
	switch (scene) {
	case Scene::Cake:
		drawCake(painter, area, 0);
		break;
	case Scene::Storefront:
		drawStorefront(painter, area);
		break;
	case Scene::Croissants:
		drawCroissants(painter, area);
		break;
	case Scene::Flowers:
		drawFlowers(painter, area);
		break;
	}
	return image;
}

// The buffer writes into bytes as the image is saved. The quality of 85 affects JPEG's loss, while
// PNG stays lossless. An image that is null or a format Qt cannot write gives an empty result.
QByteArray FakeDemoMedia::encoded(const QImage &image, const char *format) {
	QByteArray bytes;
	QBuffer buffer(&bytes);
	buffer.open(QIODevice::WriteOnly);
	image.save(&buffer, format, 85);
	return bytes;
}

QByteArray FakeDemoMedia::video(int frames, int width, int height) {
	QList<QByteArray> pictures;
	for (int i = 0; i < frames; ++i) {
		QImage image(width, height, QImage::Format_RGB32);
		image.fill(QColor("#FDF6EC"));
		QPainter painter(&image);
		painter.setRenderHint(QPainter::Antialiasing);
		// The cut runs from 0 in the first frame to 1 in the last: with 8 frames it grows by 1/7
		// each time. The lower bound of 1 avoids dividing by zero for a single frame, which then
		// shows the whole cake.
		drawCake(painter, QRectF(0, 0, width, height), double(i) / std::max(1, frames - 1));
		painter.end();
		pictures << encoded(image, "JPEG");
	}
	return motionJpeg(pictures, width, height, 4);
}

QByteArray FakeDemoMedia::motionJpeg(const QList<QByteArray> &frames, int width, int height, int framesPerSecond) {
	constexpr quint32 Timescale = 1000;
	// Durations count thousandths of a second: 4 frames a second give 250 each, and 8 frames last
	// 2000. The rate must lie between 1 and 1000, since zero cannot divide and a higher rate
	// rounds the delta down to 0. Rates that do not divide 1000 are rounded too: 3 gives 333.
	const quint32 delta = Timescale / quint32(framesPerSecond);
	const quint32 duration = delta * quint32(frames.size());
	const QByteArray fileType = box("ftyp", QByteArray("isom") + u32(512) + "isomiso2mp41");

	// Called twice: once with 0 to measure the description, then with the real position of the
	// frames. That works because the offset takes four bytes whatever its value.
	const auto movie = [&](quint32 dataOffset) {
		const QByteArray header =
		    fullBox("mvhd", 0, 0,
		            u32(0) + u32(0) + u32(Timescale) + u32(duration) + u32(0x00010000) + u16(0x0100) +
		                QByteArray(10, '\0') + matrix() + QByteArray(24, '\0') + u32(2));
		const QByteArray track =
		    fullBox("tkhd", 0, 3,
		            u32(0) + u32(0) + u32(1) + u32(0) + u32(duration) + QByteArray(8, '\0') + u16(0) + u16(0) + u16(0) +
		                u16(0) + matrix() + u32(quint32(width) << 16) + u32(quint32(height) << 16));
		const QByteArray mediaHeader =
		    fullBox("mdhd", 0, 0, u32(0) + u32(0) + u32(Timescale) + u32(duration) + u16(0x55C4) + u16(0));
		const QByteArray handler =
		    fullBox("hdlr", 0, 0, u32(0) + "vide" + QByteArray(12, '\0') + QByteArray("VideoHandler", 13));
		// A fixed field of 32 bytes: a length byte, the name, then zeros. replace() swaps four
		// bytes for four, so the size holds.
		QByteArray compressor(32, '\0');
		compressor[0] = char(4);
		compressor.replace(1, 4, "JPEG");
		const QByteArray entry =
		    box("jpeg", QByteArray(6, '\0') + u16(1) + u16(0) + u16(0) + QByteArray(12, '\0') + u16(quint16(width)) +
		                    u16(quint16(height)) + u32(0x00480000) + u32(0x00480000) + u32(0) + u16(1) + compressor +
		                    u16(0x0018) + u16(0xFFFF));
		// Sizes are listed in frame order, which must match the order in the data below: a reader
		// finds a frame by adding up the sizes before it.
		QByteArray sizes;
		for (const QByteArray &frame : frames)
			sizes += u32(quint32(frame.size()));
		// All frames form a single chunk, so one offset in "stco" is enough. The zero at the start
		// of "stsz" says that the sizes differ and follow one by one.
		const QByteArray table =
		    box("stbl", fullBox("stsd", 0, 0, u32(1) + entry) +
		                    fullBox("stts", 0, 0, u32(1) + u32(quint32(frames.size())) + u32(delta)) +
		                    fullBox("stsc", 0, 0, u32(1) + u32(1) + u32(quint32(frames.size())) + u32(1)) +
		                    fullBox("stsz", 0, 0, u32(0) + u32(quint32(frames.size())) + sizes) +
		                    fullBox("stco", 0, 0, u32(1) + u32(dataOffset)));
		const QByteArray information =
		    box("minf", fullBox("vmhd", 0, 1, QByteArray(8, '\0')) +
		                    box("dinf", fullBox("dref", 0, 0, u32(1) + fullBox("url ", 0, 1, {}))) + table);
		return box("moov", header + box("trak", track + box("mdia", mediaHeader + handler + information)));
	};
	// The frames follow the movie's description; its size does not depend on where they start.
	const quint32 offset = quint32(fileType.size() + movie(0).size() + 8);
	QByteArray data;
	for (const QByteArray &frame : frames)
		data += frame;
	// With 8 frames the type box takes 28 bytes and the movie 599, so the first frame starts at 28
	// + 599 + 8 = 635, just past the data box's own header.
	return fileType + movie(offset) + box("mdat", data);
}

QByteArray FakeDemoMedia::onePagePdf(const QByteArray &content) {
	// The newline keeps "endstream" on its own line. One added here is not counted in /Length,
	// which covers only the caller's content.
	const QByteArray stream = content.endsWith('\n') ? content : content + '\n';
	// The position in this list is the object's number, starting at 1, and references such as "4 0
	// R" rely on it. Inserting an object in the middle means renumbering them.
	const QList<QByteArray> objects{
	    "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
	    "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> "
	    ">> >>",
	    "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + stream + "endstream",
	    "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"};
	QByteArray pdf = "%PDF-1.4\n";
	QList<qsizetype> offsets;
	for (qsizetype i = 0; i < objects.size(); ++i) {
		// The offset is taken before the object is appended, so it points at the object's number.
		// The first is 9, the length of the header line.
		offsets << pdf.size();
		pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects.at(i) + "\nendobj\n";
	}
	const qsizetype table = pdf.size();
	pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
	// Cross-reference entries must be exactly 20 bytes, line end included, because readers jump to
	// them by number. Hence the padding to ten digits and the space before the newline: offset 9
	// becomes 0000000009.
	for (const qsizetype offset : offsets)
		pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
	pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
	       QByteArray::number(table) + "\n%%EOF\n";
	return pdf;
}

} // namespace orvelle::test
