#include "TextAsRead.h"

#include <algorithm>
#include <bitset>
#include <unicode/uchar.h>
#include <unicode/uidna.h>
#include <unicode/uscript.h>
#include <unicode/uset.h>
#include <unicode/uspoof.h>
#include <unicode/utf16.h>

namespace {
USpoofChecker *checker() {
	static USpoofChecker *const opened = [] {
		UErrorCode error = U_ZERO_ERROR;
		USpoofChecker *checker = uspoof_open(&error);
		return U_SUCCESS(error) ? checker : nullptr;
	}();
	return opened;
}

QString single(char32_t c) {
	return QString::fromUcs4(&c, 1);
}

// What Unicode's confusables give a character as.
QString skeletonOf(char32_t c) {
	return TextAsRead::skeleton(single(c));
}

bool isAscii(const QString &text) {
	return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

bool holdsLetterOrDigit(const QString &text) {
	return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetterOrNumber(); });
}

bool isBlank(char32_t c) {
	return u_isUWhiteSpace(UChar32(c)) || u_hasBinaryProperty(UChar32(c), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

QString readOne(char32_t c) {
	if (c < 0x80) return single(c);
	if (isBlank(c)) return QStringLiteral(" ");
	const QString skeleton = skeletonOf(c);
	return isAscii(skeleton) && !skeleton.isEmpty() && !holdsLetterOrDigit(skeleton) ? skeleton : single(c);
}

// The characters UTS 39's general security profile allows in an identifier, a host label or a
// user name: the letters, marks and digits of the scripts in use today.
bool recommended(char32_t c) {
	static const USet *const set = [] {
		UErrorCode error = U_ZERO_ERROR;
		const USet *recommended = uspoof_getRecommendedSet(&error);
		return U_SUCCESS(error) ? recommended : nullptr;
	}();
	return set && uset_contains(set, UChar32(c));
}

// The scripts a character is written in (its script extensions, with the writing systems of UTS
// 39 that join them: Han with Japanese and Korean, kana with Japanese, Hangul with Korean); all of
// them for a character of every script (a digit, a combining mark).
using Scripts = std::bitset<USCRIPT_CODE_LIMIT>;

Scripts scriptsOf(char32_t c) {
	UScriptCode codes[32];
	UErrorCode error = U_ZERO_ERROR;
	const int32_t count = uscript_getScriptExtensions(UChar32(c), codes, 32, &error);
	Scripts scripts;
	if (U_FAILURE(error)) return scripts.set();
	for (int32_t i = 0; i < count; ++i) {
		switch (codes[i]) {
		case USCRIPT_COMMON:
		case USCRIPT_INHERITED:
			return scripts.set();
		case USCRIPT_HAN:
			scripts.set(USCRIPT_HAN_WITH_BOPOMOFO).set(USCRIPT_JAPANESE).set(USCRIPT_KOREAN);
			break;
		case USCRIPT_HIRAGANA:
		case USCRIPT_KATAKANA:
			scripts.set(USCRIPT_JAPANESE);
			break;
		case USCRIPT_HANGUL:
			scripts.set(USCRIPT_KOREAN);
			break;
		case USCRIPT_BOPOMOFO:
			scripts.set(USCRIPT_HAN_WITH_BOPOMOFO);
			break;
		default:
			break;
		}
		scripts.set(codes[i]);
	}
	return scripts;
}

// A combining mark written in no script of its own ("̸", "̣"): in the composed text, one that
// made no letter with the one before it.
bool unattachedMark(char32_t c) {
	UScriptCode codes[4];
	UErrorCode error = U_ZERO_ERROR;
	const int32_t count = uscript_getScriptExtensions(UChar32(c), codes, 4, &error);
	return QChar::isMark(c) && U_SUCCESS(error) && count == 1 && codes[0] == USCRIPT_INHERITED;
}

// A character of a word: a letter, a mark or a digit an identifier may hold.
bool ofAWord(char32_t c) {
	if (c < 0x80) return QChar::isLetterOrNumber(c) || c == U'-';
	return (QChar::isLetter(c) || QChar::isMark(c) || QChar::category(c) == QChar::Number_DecimalDigit) &&
	       recommended(c) && !unattachedMark(c);
}

UIDNA *idna() {
	static UIDNA *const opened = [] {
		UErrorCode error = U_ZERO_ERROR;
		UIDNA *uts46 = uidna_openUTS46(UIDNA_CHECK_CONTEXTO | UIDNA_NONTRANSITIONAL_TO_UNICODE, &error);
		return U_SUCCESS(error) ? uts46 : nullptr;
	}();
	return opened;
}

// The errors of a label as the international domain names read it.
uint32_t labelErrors(const QList<uint> &points) {
	if (!idna()) return ~0u;
	const QString label = QString::fromUcs4(reinterpret_cast<const char32_t *>(points.constData()), points.size());
	UChar out[64];
	UIDNAInfo info = UIDNA_INFO_INITIALIZER;
	UErrorCode error = U_ZERO_ERROR;
	uidna_labelToUnicode(idna(), reinterpret_cast<const UChar *>(label.utf16()), int32_t(label.size()), out, 64, &info,
	                     &error);
	return info.errors;
}

// A punctuation mark that the international domain names let a word hold where its neighbours
// say (the middle dot of the Catalan "l·l", the katakana middle dot among Japanese letters), and
// that stands there.
bool punctuationOfAWord(const QList<uint> &points, qsizetype at) {
	const uint c = points[at];
	if (c < 0x80 || QChar::isLetterOrNumber(c)) return false;
	if (!(labelErrors({U'a', c, U'a'}) & UIDNA_ERROR_CONTEXTO_PUNCTUATION)) return false;
	QList<uint> around{c};
	if (at > 0) around.prepend(points[at - 1]);
	if (at + 1 < points.size()) around.append(points[at + 1]);
	return !(labelErrors(around) & UIDNA_ERROR_CONTEXTO_PUNCTUATION);
}
} // namespace

QString TextAsRead::of(char32_t c) {
	if (c < 0x80) return single(c);
	if (isBlank(c)) return QStringLiteral(" ");
	QList<uint> compatible = single(c).normalized(QString::NormalizationForm_KC).toUcs4();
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
	return TextAsRead(text).reading();
}

QString TextAsRead::drawn(const QString &text) {
	QString shown;
	for (const char32_t c : text.toUcs4())
		if (!u_hasBinaryProperty(UChar32(c), UCHAR_DEFAULT_IGNORABLE_CODE_POINT) || u_isUWhiteSpace(UChar32(c)))
			shown += single(c);
	return shown;
}

TextAsRead::TextAsRead(const QString &text) {
	const QList<uint> points = text.normalized(QString::NormalizationForm_C).toUcs4();
	Scripts word;
	bool inWord = false;
	for (qsizetype at = 0; at < points.size(); ++at) {
		Character character;
		character.code = points[at];
		character.reading = of(character.code);
		const QList<uint> read = character.reading.toUcs4();
		if (std::all_of(read.cbegin(), read.cend(), [](uint c) { return c == U' ' || c < 0x20 || c == 0x7F; }))
			character.kind = Kind::Blank;
		else if (std::all_of(read.cbegin(), read.cend(), [](uint c) { return ofAWord(c); }) ||
		         punctuationOfAWord(points, at))
			character.kind = Kind::Letter;
		if (character.kind == Kind::Letter) {
			// Its scripts, and those of its compatibility form: "µ" is the Greek letter mu.
			Scripts scripts = scriptsOf(character.code);
			for (const uint c : single(character.code).normalized(QString::NormalizationForm_KC).toUcs4())
				scripts &= scriptsOf(c);
			const Scripts shared = word & scripts;
			character.newScript = inWord && shared.none();
			word = inWord && shared.any() ? shared : scripts;
		}
		inWord = character.kind == Kind::Letter;
		mCharacters.append(character);
	}
}

const QList<TextAsRead::Character> &TextAsRead::characters() const {
	return mCharacters;
}

qsizetype TextAsRead::size() const {
	return mCharacters.size();
}

QString TextAsRead::text(qsizetype from, qsizetype to) const {
	QString text;
	for (qsizetype at = std::max<qsizetype>(from, 0); at < std::min(to, size()); ++at)
		text += single(mCharacters[at].code);
	return text;
}

QString TextAsRead::reading(qsizetype from, qsizetype to) const {
	QString read;
	for (qsizetype at = std::max<qsizetype>(from, 0); at < std::min(to, size()); ++at)
		read += mCharacters[at].reading;
	return read;
}

QString TextAsRead::reading() const {
	return reading(0, size());
}

QString TextAsRead::skeleton(const QString &text) {
	if (!checker() || text.isEmpty()) return text;
	const auto *in = reinterpret_cast<const UChar *>(text.utf16());
	UErrorCode error = U_ZERO_ERROR;
	const int32_t size = uspoof_getSkeleton(checker(), 0, in, int32_t(text.size()), nullptr, 0, &error);
	if (error != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(error)) return text;
	QString skeleton(size, Qt::Uninitialized);
	error = U_ZERO_ERROR;
	uspoof_getSkeleton(checker(), 0, in, int32_t(text.size()), reinterpret_cast<UChar *>(skeleton.data()), size,
	                   &error);
	return U_SUCCESS(error) ? skeleton : text;
}
