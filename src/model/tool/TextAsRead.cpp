#include "TextAsRead.h"

#include <QByteArrayView>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/uspoof.h>
#include <unicode/utf16.h>

namespace {
// Unicode's name of a character, in capitals ("MIDDLE DOT"); empty when it has none.
QString nameOf(char32_t c) {
	char name[128];
	UErrorCode error = U_ZERO_ERROR;
	const int32_t length = u_charName(UChar32(c), U_UNICODE_CHAR_NAME, name, sizeof name, &error);
	return U_SUCCESS(error) ? QString::fromLatin1(name, length) : QString();
}

// Whether a character's name says it is a dot: a full stop, or a dot or dots ("RAISED DOT",
// "ARABIC TONE ONE DOT BELOW", "TWO DOT LEADER"), not what is only dotted ("DOTTED CIRCLE").
bool namedADot(char32_t c) {
	static const QRegularExpression separator(QStringLiteral("[ -]"));
	const QString name = nameOf(c);
	if (name.contains(QLatin1String("FULL STOP"))) return true;
	const QStringList words = name.split(separator);
	return words.contains(QLatin1String("DOT")) || words.contains(QLatin1String("DOTS"));
}

bool isLetterOrDigit(char32_t c) {
	return QChar::isLetterOrNumber(c);
}

// The one character Unicode's confusables give a character as; 0 when they give it as several or
// none.
char32_t confusableOf(char32_t c) {
	static USpoofChecker *const checker = [] {
		UErrorCode error = U_ZERO_ERROR;
		USpoofChecker *opened = uspoof_open(&error);
		return U_SUCCESS(error) ? opened : nullptr;
	}();
	if (!checker) return 0;
	UChar in[2];
	int32_t length = 0;
	U16_APPEND_UNSAFE(in, length, UChar32(c));
	UChar skeleton[8];
	UErrorCode error = U_ZERO_ERROR;
	const int32_t size = uspoof_getSkeleton(checker, 0, in, length, skeleton, 8, &error);
	if (U_FAILURE(error) || size < 1 || size > 2) return 0;
	UChar32 first = 0;
	int32_t at = 0;
	U16_NEXT(skeleton, at, size, first);
	return at == size ? char32_t(first) : 0;
}

// The characters the confusables give a full stop as, when that is no ASCII mark: "˳" (the
// modifier letter low ring) for the ideographic full stop, which looks like it.
const QSet<char32_t> &fullStopLookAlikes() {
	static const QSet<char32_t> lookAlikes = [] {
		QSet<char32_t> found;
		UErrorCode error = U_ZERO_ERROR;
		u_enumCharNames(
		    0, 0x110000,
		    [](void *context, UChar32 c, UCharNameChoice, const char *name, int32_t length) -> UBool {
			    if (QByteArrayView(name, length).contains("FULL STOP")) {
				    const char32_t confusable = confusableOf(char32_t(c));
				    if (confusable >= 0x80 && !isLetterOrDigit(confusable))
					    static_cast<QSet<char32_t> *>(context)->insert(confusable);
			    }
			    return true;
		    },
		    &found, U_UNICODE_CHAR_NAME, &error);
		return found;
	}();
	return lookAlikes;
}

// What ASCII mark a character looks like: the confusable's, when it is one; "." for a confusable
// that is a dot (the middle dot, a combining dot) or that a full stop is confusable with ("˳");
// 0 for none.
char32_t looksLike(char32_t c) {
	const char32_t confusable = confusableOf(c);
	if (confusable == 0 || isLetterOrDigit(confusable)) return 0;
	if (confusable < 0x80) return confusable;
	return namedADot(confusable) || fullStopLookAlikes().contains(confusable) ? U'.' : 0;
}

QString single(char32_t c) {
	return QString::fromUcs4(&c, 1);
}

QString readOne(char32_t c) {
	if (c < 0x80) return single(c);
	const char32_t looks = looksLike(c);
	if (isLetterOrDigit(c)) return single(looks != 0 ? looks : c);
	// What it looks like comes first ("։", ARMENIAN FULL STOP, is seen as ":"), but a name's dot
	// before a word's mark ("۔", ARABIC FULL STOP, drawn as a dash).
	const bool ofAWord = looks == U'-' || looks == U'_';
	if (looks != 0 && looks != U'.' && !ofAWord) return single(looks);
	if (looks == U'.' || namedADot(c)) return QStringLiteral(".");
	if (looks != 0) return single(looks);
	const QChar::Category category = QChar::category(c);
	if ((category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing) &&
	    nameOf(c).contains(QLatin1String("OVERLAY")))
		return QStringLiteral("/");
	if (category == QChar::Punctuation_Other) return QStringLiteral(".");
	return single(c);
}
} // namespace

QString TextAsRead::of(char32_t c) {
	if (c < 0x80) return single(c);
	if (u_hasBinaryProperty(UChar32(c), UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) return QStringLiteral(" ");
	const QString itself = QString::fromUcs4(&c, 1);
	QList<uint> compatible = itself.normalized(QString::NormalizationForm_KC).toUcs4();
	if (compatible.size() == 1 && compatible.first() == c) return readOne(c);
	// A spacing mark is a space and the mark: the space is not seen.
	if (compatible.size() > 1 && compatible.first() == U' ' &&
	    std::all_of(compatible.cbegin() + 1, compatible.cend(), [](uint mark) { return QChar::isMark(mark); }))
		compatible.removeFirst();
	QString read;
	for (const uint part : compatible)
		read += readOne(part);
	return read;
}

QString TextAsRead::of(const QString &text) {
	QString read;
	// The script of the letter a mark would go on; none after anything else.
	UScriptCode letter = USCRIPT_INVALID_CODE;
	for (const char32_t c : text.toUcs4()) {
		UErrorCode error = U_ZERO_ERROR;
		const UScriptCode script = uscript_getScript(UChar32(c), &error);
		const bool ownScript = U_SUCCESS(error) && script != USCRIPT_COMMON && script != USCRIPT_INHERITED;
		if (QChar::isMark(c) && ownScript && script == letter) {
			read += QString::fromUcs4(&c, 1);
			continue;
		}
		if (!QChar::isMark(c)) letter = QChar::isLetter(c) && ownScript ? script : USCRIPT_INVALID_CODE;
		read += of(c);
	}
	return read;
}
