/*
 * Holds one EXIF value as a reference-counted private object whose subclass fixes the element
 * type. Public constructors build that object through make() or makeAscii(), or fall back to the
 * shared null object. The to…() readers go back through as(), which compares the stored type code
 * before it casts, so a reader that does not fit the type yields zero or an empty result. Text
 * with a character code is kept as Undefined bytes behind an eight-byte prefix, which encoding()
 * and toString() interpret again.
 */
#include "QExifValue.h"

#include <QSharedData>
#include <QStringDecoder>
#include <QStringEncoder>

// Type code and count; the subclass for the type code adds the elements.
class QExifValuePrivate : public QSharedData {
public:
	// The count is passed in rather than taken from the data, because for Ascii it is not the
	// length of the stored string.
	QExifValuePrivate(quint16 type, quint32 count) : type(type), count(count) {
	}
	// Must stay virtual: the shared pointer deletes through this base class, and the subclass
	// still has its data to destroy.
	virtual ~QExifValuePrivate() = default;

	quint16 type;
	quint32 count;
};

template <QExifValue::Type TypeCode, typename Data> class QExifTypedValuePrivate : public QExifValuePrivate {
public:
	QExifTypedValuePrivate(const Data &data, quint32 count) : QExifValuePrivate(TypeCode, count), data(data) {
	}
	~QExifTypedValuePrivate() override = default;

	static constexpr QExifValue::Type Code = TypeCode;
	// Const because copies of a QExifValue share this object without ever detaching.
	const Data data;
};

using QExifByteValuePrivate = QExifTypedValuePrivate<QExifValue::Byte, QList<quint8>>;
using QExifAsciiValuePrivate = QExifTypedValuePrivate<QExifValue::Ascii, QString>;
using QExifShortValuePrivate = QExifTypedValuePrivate<QExifValue::Short, QList<quint16>>;
using QExifLongValuePrivate = QExifTypedValuePrivate<QExifValue::Long, QList<quint32>>;
using QExifRationalValuePrivate = QExifTypedValuePrivate<QExifValue::Rational, QList<QPair<quint32, quint32>>>;
using QExifUndefinedValuePrivate = QExifTypedValuePrivate<QExifValue::Undefined, QByteArray>;
using QExifSignedLongValuePrivate = QExifTypedValuePrivate<QExifValue::SignedLong, QList<qint32>>;
using QExifSignedRationalValuePrivate =
	QExifTypedValuePrivate<QExifValue::SignedRational, QList<QPair<qint32, qint32>>>;

namespace {

// The one null object: an empty Byte value that lives until the process ends (the extra
// reference keeps the last value that lets go of it from deleting it).
QExifValuePrivate *qExifValuePrivateSharedNull() {
	// A function-local static is built on first use, so static QExifValue objects in other files
	// can rely on it during their own initialisation.
	static QExifValuePrivate *const null = [] {
		auto *p = new QExifByteValuePrivate(QList<quint8>(), 0);
		p->ref.ref();
		return p;
	}();
	return null;
}

// The explicit length keeps the padding zeros; built from the bare literal, the array would end at
// the first zero and hold 5 bytes instead of 8.
const QByteArray AsciiPrefix("ASCII\0\0\0", 8);
const QByteArray JisPrefix("JIS\0\0\0\0\0", 8);
const QByteArray UnicodePrefix("UNICODE\0", 8);
const QByteArray UndefinedPrefix(8, '\0');

// Looked up by name at run time, and Qt may lack the converter, so each use checks isValid()
// first.
constexpr const char *JisConverterName = "JIS X 0208";
constexpr const char *Utf16ConverterName = "UTF-16";

// The cast holds only while every object carrying a type code is an instance of the matching
// subclass; a new type needs its own alias above.
template <typename P> const P *as(const QExifValuePrivate *d) {
	return d->type == P::Code ? static_cast<const P *>(d) : nullptr;
}

// Counts elements, not bytes: a list of three rationals has count 3, although it holds six
// numbers.
template <typename P, typename Data> QExifValuePrivate *make(const Data &data) {
	return new P(data, quint32(data.size()));
}

// Count is in UTF-8 bytes plus the terminating zero, which is not stored: "é" is one character but
// two bytes, so its count is 3, and an empty text has count 1.
QExifValuePrivate *makeAscii(const QString &text) {
	return new QExifAsciiValuePrivate(text, quint32(text.toUtf8().size() + 1));
}

} // namespace

const QString QExifValue::DateTimeFormat = QStringLiteral("yyyy:MM:dd HH:mm:ss");

QExifValue::QExifValue() : d(qExifValuePrivateSharedNull()) {
}

QExifValue::QExifValue(QExifValuePrivate *data) : d(data) {
}

// The braces matter: QList<quint8>{5} holds the single element 5, while parentheses would give
// five zeros. The other single-value constructors follow the same pattern.
QExifValue::QExifValue(quint8 value) : QExifValue(QList<quint8>{value}) {
}

QExifValue::QExifValue(const QList<quint8> &value) : d(make<QExifByteValuePrivate>(value)) {
}

// Starts out null, so a missing converter can simply return and leave a null value. "Hi" with
// AsciiEncoding becomes an Undefined value of 8 + 2 = 10 bytes; with NoEncoding it becomes an
// Ascii value of count 3.
QExifValue::QExifValue(const QString &value, TextEncoding encoding) : d(qExifValuePrivateSharedNull()) {
	QByteArray bytes;
	switch (encoding) {
	case AsciiEncoding:
		bytes = AsciiPrefix + value.toUtf8();
		break;
	case JisEncoding: {
		QStringEncoder encoder(JisConverterName);
		if (!encoder.isValid()) return;
		bytes = JisPrefix + QByteArray(encoder(value));
		break;
	}
	case UnicodeEncoding: {
		QStringEncoder encoder(Utf16ConverterName);
		if (!encoder.isValid()) return;
		bytes = UnicodePrefix + QByteArray(encoder(value));
		break;
	}
	case UndefinedEncoding:
		// Depends on the system's local encoding, so the text may read back differently on a
		// machine set up otherwise.
		bytes = UndefinedPrefix + value.toLocal8Bit();
		break;
	default:
		d = makeAscii(value);
		return;
	}
	d = make<QExifUndefinedValuePrivate>(bytes);
}

QExifValue::QExifValue(quint16 value) : QExifValue(QList<quint16>{value}) {
}

QExifValue::QExifValue(const QList<quint16> &value) : d(make<QExifShortValuePrivate>(value)) {
}

QExifValue::QExifValue(quint32 value) : QExifValue(QList<quint32>{value}) {
}

QExifValue::QExifValue(const QList<quint32> &value) : d(make<QExifLongValuePrivate>(value)) {
}

QExifValue::QExifValue(const QPair<quint32, quint32> &value) : QExifValue(QList<QPair<quint32, quint32>>{value}) {
}

QExifValue::QExifValue(const QList<QPair<quint32, quint32>> &value) : d(make<QExifRationalValuePrivate>(value)) {
}

QExifValue::QExifValue(const QByteArray &value) : d(make<QExifUndefinedValuePrivate>(value)) {
}

QExifValue::QExifValue(qint32 value) : QExifValue(QList<qint32>{value}) {
}

QExifValue::QExifValue(const QList<qint32> &value) : d(make<QExifSignedLongValuePrivate>(value)) {
}

QExifValue::QExifValue(const QPair<qint32, qint32> &value) : QExifValue(QList<QPair<qint32, qint32>>{value}) {
}

QExifValue::QExifValue(const QList<QPair<qint32, qint32>> &value) : d(make<QExifSignedRationalValuePrivate>(value)) {
}

// An invalid date becomes an empty Ascii text of count 1, not a null value; toDateTime() turns it
// back into an invalid date.
QExifValue::QExifValue(const QDateTime &value)
	: d(makeAscii(value.isValid() ? value.toString(DateTimeFormat) : QString())) {
}

// Defaulted here rather than in the header, where QExifValuePrivate is incomplete and the shared
// pointer could not delete it.
QExifValue::QExifValue(const QExifValue &other) = default;
QExifValue &QExifValue::operator=(const QExifValue &other) = default;
QExifValue::~QExifValue() = default;

bool QExifValue::operator==(const QExifValue &other) const {
	return d == other.d;
}

// Tests identity, not content: a value built from an empty QList<quint8> has the same type and
// count as the null object but is not null.
bool QExifValue::isNull() const {
	return d.data() == qExifValuePrivateSharedNull();
}

QExifValue::Type QExifValue::type() const {
	return Type(d->type);
}

quint32 QExifValue::count() const {
	return d->count;
}

QExifValue::TextEncoding QExifValue::encoding() const {
	const auto *undefined = as<QExifUndefinedValuePrivate>(d.data());
	// A prefix with no text after it counts as no encoding, so an empty text stored with
	// AsciiEncoding reports NoEncoding.
	if (!undefined || undefined->count <= 8) return NoEncoding;
	const QByteArray prefix = undefined->data.left(8);
	if (prefix == AsciiPrefix) return AsciiEncoding;
	if (prefix == JisPrefix) return JisEncoding;
	if (prefix == UnicodePrefix) return UnicodeEncoding;
	if (prefix == UndefinedPrefix) return UndefinedEncoding;
	return NoEncoding;
}

// Zero also stands for a wrong type or count; check type() and count() where a real 0 must be told
// apart.
quint8 QExifValue::toByte() const {
	const auto *p = as<QExifByteValuePrivate>(d.data());
	return p && p->count == 1 ? p->data.first() : 0;
}

QList<quint8> QExifValue::toByteVector() const {
	const auto *p = as<QExifByteValuePrivate>(d.data());
	return p ? p->data : QList<quint8>();
}

// Widens a single Byte but refuses a Long, which might not fit. The count check comes first
// because first() needs a non-empty list.
quint16 QExifValue::toShort() const {
	if (d->count != 1) return 0;
	if (const auto *p = as<QExifShortValuePrivate>(d.data())) return p->data.first();
	if (const auto *p = as<QExifByteValuePrivate>(d.data())) return p->data.first();
	return 0;
}

// Unlike toShort(), the list readers do not widen: a Byte value gives an empty list here.
QList<quint16> QExifValue::toShortVector() const {
	const auto *p = as<QExifShortValuePrivate>(d.data());
	return p ? p->data : QList<quint16>();
}

quint32 QExifValue::toLong() const {
	if (d->count != 1) return 0;
	if (const auto *p = as<QExifLongValuePrivate>(d.data())) return p->data.first();
	// Keeps the bits, not the value: -1 reads as 4294967295. toSignedLong() does the reverse.
	if (const auto *p = as<QExifSignedLongValuePrivate>(d.data())) return quint32(p->data.first());
	if (const auto *p = as<QExifShortValuePrivate>(d.data())) return p->data.first();
	if (const auto *p = as<QExifByteValuePrivate>(d.data())) return p->data.first();
	return 0;
}

QList<quint32> QExifValue::toLongVector() const {
	const auto *p = as<QExifLongValuePrivate>(d.data());
	return p ? p->data : QList<quint32>();
}

qint32 QExifValue::toSignedLong() const {
	if (d->count != 1) return 0;
	if (const auto *p = as<QExifSignedLongValuePrivate>(d.data())) return p->data.first();
	if (const auto *p = as<QExifLongValuePrivate>(d.data())) return qint32(p->data.first());
	if (const auto *p = as<QExifShortValuePrivate>(d.data())) return p->data.first();
	if (const auto *p = as<QExifByteValuePrivate>(d.data())) return p->data.first();
	return 0;
}

QList<qint32> QExifValue::toSignedLongVector() const {
	const auto *p = as<QExifSignedLongValuePrivate>(d.data());
	return p ? p->data : QList<qint32>();
}

// Returns 0/0 when there is no single rational, so test the second number before dividing.
QPair<quint32, quint32> QExifValue::toRational() const {
	const auto *p = as<QExifRationalValuePrivate>(d.data());
	return p && p->count == 1 ? p->data.first() : QPair<quint32, quint32>(0, 0);
}

QList<QPair<quint32, quint32>> QExifValue::toRationalVector() const {
	const auto *p = as<QExifRationalValuePrivate>(d.data());
	return p ? p->data : QList<QPair<quint32, quint32>>();
}

QPair<qint32, qint32> QExifValue::toSignedRational() const {
	const auto *p = as<QExifSignedRationalValuePrivate>(d.data());
	return p && p->count == 1 ? p->data.first() : QPair<qint32, qint32>(0, 0);
}

QList<QPair<qint32, qint32>> QExifValue::toSignedRationalVector() const {
	const auto *p = as<QExifSignedRationalValuePrivate>(d.data());
	return p ? p->data : QList<QPair<qint32, qint32>>();
}

// Undefined bytes come back with any prefix still in front; Ascii text comes back without its
// terminating zero, one byte fewer than count().
QByteArray QExifValue::toByteArray() const {
	if (const auto *p = as<QExifUndefinedValuePrivate>(d.data())) return p->data;
	if (const auto *p = as<QExifAsciiValuePrivate>(d.data())) return p->data.toUtf8();
	return QByteArray();
}

QString QExifValue::toString() const {
	if (const auto *p = as<QExifAsciiValuePrivate>(d.data())) return p->data;
	const auto *undefined = as<QExifUndefinedValuePrivate>(d.data());
	if (!undefined) return QString();
	// Data shorter than eight bytes gives an empty array here, and encoding() then answers
	// NoEncoding.
	const QByteArray text = undefined->data.mid(8);
	switch (encoding()) {
	case AsciiEncoding:
		return QString::fromUtf8(text);
	case JisEncoding: {
		QStringDecoder decoder(JisConverterName);
		return decoder.isValid() ? QString(decoder(text)) : QString();
	}
	case UnicodeEncoding: {
		// Follows a leading byte order mark if there is one, otherwise assumes the machine's own
		// byte order, which is also what the constructor writes.
		QStringDecoder decoder(Utf16ConverterName);
		return decoder.isValid() ? QString(decoder(text)) : QString::fromLocal8Bit(text);
	}
	case UndefinedEncoding:
		return QString::fromLocal8Bit(text);
	case NoEncoding:
		break;
	}
	return QString();
}

QDateTime QExifValue::toDateTime() const {
	const auto *p = as<QExifAsciiValuePrivate>(d.data());
	// 19 characters of the format plus the zero; any other length is refused before parsing.
	if (!p || p->count != 20) return QDateTime();
	// The text carries no time zone, so the result is in local time even if the value was built
	// from a UTC date.
	return QDateTime::fromString(p->data, DateTimeFormat);
}
