// EXIF header of a JPEG image: the tags of the image (IFD0), Exif and GPS directories and the
// thumbnail of IFD1. Reads the block of a JPEG file's EXIF segment, writes it back as a TIFF
// block and saves it into a JPEG file. One thread uses a header at a time.
#pragma once

#include "QExifValue.h"

#include <QDataStream>
#include <QImage>
#include <QMap>

class QIODevice;
class QExifImageHeaderPrivate;
struct ExifIfdHeader;

class QExifImageHeader {
public:
	// Tag numbers of the image directories (IFD0 and IFD1).
	enum ImageTag : quint16 {
		ImageWidth = 0x0100,
		ImageLength = 0x0101,
		BitsPerSample = 0x0102,
		Compression = 0x0103,
		PhotometricInterpretation = 0x0106,
		ImageDescription = 0x010E,
		Make = 0x010F,
		Model = 0x0110,
		StripOffsets = 0x0111,
		Orientation = 0x0112,
		SamplesPerPixel = 0x0115,
		RowsPerStrip = 0x0116,
		StripByteCounts = 0x0117,
		XResolution = 0x011A,
		YResolution = 0x011B,
		PlanarConfiguration = 0x011C,
		ResolutionUnit = 0x0128,
		TransferFunction = 0x012D,
		Software = 0x0131,
		DateTime = 0x0132,
		Artist = 0x013B,
		WhitePoint = 0x013E,
		PrimaryChromaticities = 0x013F,
		JpegInterchangeFormat = 0x0201,
		JpegInterchangeFormatLength = 0x0202,
		YCbCrCoefficients = 0x0211,
		YCbCrSubSampling = 0x0212,
		YCbCrPositioning = 0x0213,
		ReferenceBlackWhite = 0x0214,
		Copyright = 0x8298,
		ExifIfdPointer = 0x8769,
		GpsInfoIfdPointer = 0x8825
	};

	// Tag numbers of the Exif directory.
	enum ExifExtendedTag : quint16 {
		ExposureTime = 0x829A,
		FNumber = 0x829D,
		ExposureProgram = 0x8822,
		SpectralSensitivity = 0x8824,
		ISOSpeedRatings = 0x8827,
		Oecf = 0x8828,
		ExifVersion = 0x9000,
		DateTimeOriginal = 0x9003,
		DateTimeDigitized = 0x9004,
		ComponentsConfiguration = 0x9101,
		CompressedBitsPerPixel = 0x9102,
		ShutterSpeedValue = 0x9201,
		ApertureValue = 0x9202,
		BrightnessValue = 0x9203,
		ExposureBiasValue = 0x9204,
		MaxApertureValue = 0x9205,
		SubjectDistance = 0x9206,
		MeteringMode = 0x9207,
		LightSource = 0x9208,
		Flash = 0x9209,
		FocalLength = 0x920A,
		SubjectArea = 0x9214,
		MakerNote = 0x927C,
		UserComment = 0x9286,
		SubSecTime = 0x9290,
		SubSecTimeOriginal = 0x9291,
		SubSecTimeDigitized = 0x9292,
		FlashPixVersion = 0xA000,
		ColorSpace = 0xA001,
		PixelXDimension = 0xA002,
		PixelYDimension = 0xA003,
		RelatedSoundFile = 0xA004,
		InteroperabilityIfdPointer = 0xA005,
		FlashEnergy = 0xA20B,
		SpatialFrequencyResponse = 0xA20C,
		FocalPlaneXResolution = 0xA20E,
		FocalPlaneYResolution = 0xA20F,
		FocalPlaneResolutionUnit = 0xA210,
		SubjectLocation = 0xA214,
		ExposureIndex = 0xA215,
		SensingMethod = 0xA217,
		FileSource = 0xA300,
		SceneType = 0xA301,
		CfaPattern = 0xA302,
		CustomRendered = 0xA401,
		ExposureMode = 0xA402,
		WhiteBalance = 0xA403,
		DigitalZoomRatio = 0xA404,
		FocalLengthIn35mmFilm = 0xA405,
		SceneCaptureType = 0xA406,
		GainControl = 0xA407,
		Contrast = 0xA408,
		Saturation = 0xA409,
		Sharpness = 0xA40A,
		DeviceSettingDescription = 0xA40B,
		SubjectDistanceRange = 0xA40C,
		ImageUniqueId = 0xA420
	};

	// Tag numbers of the GPS directory.
	enum GpsTag : quint16 {
		GpsVersionId = 0x00,
		GpsLatitudeRef = 0x01,
		GpsLatitude = 0x02,
		GpsLongitudeRef = 0x03,
		GpsLongitude = 0x04,
		GpsAltitudeRef = 0x05,
		GpsAltitude = 0x06,
		GpsTimeStamp = 0x07,
		GpsSatellites = 0x08,
		GpsStatus = 0x09,
		GpsMeasureMode = 0x0A,
		GpsDop = 0x0B,
		GpsSpeedRef = 0x0C,
		GpsSpeed = 0x0D,
		GpsTrackRef = 0x0E,
		GpsTrack = 0x0F,
		GpsImageDirectionRef = 0x10,
		GpsImageDirection = 0x11,
		GpsMapDatum = 0x12,
		GpsDestLatitudeRef = 0x13,
		GpsDestLatitude = 0x14,
		GpsDestLongitudeRef = 0x15,
		GpsDestLongitude = 0x16,
		GpsDestBearingRef = 0x17,
		GpsDestBearing = 0x18,
		GpsDestDistanceRef = 0x19,
		GpsDestDistance = 0x1A,
		GpsProcessingMethod = 0x1B,
		GpsAreaInformation = 0x1C,
		GpsDateStamp = 0x1D,
		GpsDifferential = 0x1E
	};

	QExifImageHeader();
	explicit QExifImageHeader(const QString &fileName);
	~QExifImageHeader();
	QExifImageHeader(const QExifImageHeader &) = delete;
	QExifImageHeader &operator=(const QExifImageHeader &) = delete;

	bool loadFromJpeg(const QString &fileName);
	bool loadFromJpeg(QIODevice *device);
	bool saveToJpeg(const QString &fileName) const;
	bool saveToJpeg(QIODevice *device) const;

	// Parses a TIFF block starting at the device's current position.
	bool read(QIODevice *device);
	// Writes the TIFF block at the device's current position; returns the bytes written.
	qint64 write(QIODevice *device) const;
	// Bytes write() produces for the current content.
	qint64 size() const;
	// Bytes of one directory entry with its out-of-line data.
	quint32 sizeOf(const QExifValue &value) const;

	QDataStream::ByteOrder byteOrder() const;
	void clear();

	QList<ImageTag> imageTags() const;
	QList<ExifExtendedTag> extendedTags() const;
	QList<GpsTag> gpsTags() const;

	bool contains(ImageTag tag) const;
	bool contains(ExifExtendedTag tag) const;
	bool contains(GpsTag tag) const;

	QExifValue value(ImageTag tag) const;
	QExifValue value(ExifExtendedTag tag) const;
	QExifValue value(GpsTag tag) const;

	// The two directory pointers are written from the maps' content and cannot be set.
	void setValue(ImageTag tag, const QExifValue &value);
	void setValue(ExifExtendedTag tag, const QExifValue &value);
	void setValue(GpsTag tag, const QExifValue &value);

	void remove(ImageTag tag);
	void remove(ExifExtendedTag tag);
	void remove(GpsTag tag);

	QImage thumbnail() const;
	void setThumbnail(const QImage &thumbnail);

	// image turned upright for an Orientation tag value (2 to 8); any other value leaves it as is.
	static QImage oriented(const QImage &image, int orientation);

	// The most bytes one JPEG segment carries after its two length bytes.
	static constexpr int MaxSegmentPayload = 0xFFFF - 2;

private:
	// Reading.
	QByteArray extractExif(QIODevice *device) const;
	QList<ExifIfdHeader> readIfdHeaders(QDataStream &stream) const;
	QExifValue readIfdValue(QDataStream &stream, int base, const ExifIfdHeader &header) const;
	template <typename T>
	QMap<T, QExifValue> readIfdValues(QDataStream &stream, int base, const QList<ExifIfdHeader> &headers) const;
	template <typename T>
	QMap<T, QExifValue> readIfdValues(QDataStream &stream, int base, const QExifValue &pointer) const;

	// Writing.
	quint32 writeExifHeader(QDataStream &stream, quint16 tag, const QExifValue &value, quint32 offset) const;
	void writeExifValue(QDataStream &stream, const QExifValue &value) const;
	template <typename T> quint32 calculateSize(const QMap<T, QExifValue> &values) const;

	QExifImageHeaderPrivate *d;
};
