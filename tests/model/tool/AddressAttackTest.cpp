// An outsider's attack on the reading, character by character: every character that may read as a
// dot, a full stop or another mark, between the labels of a host, after a host, and as the dot of
// a display name. Only a letter of the host's own script keeps a host one word; any other makes
// the text read as that host, and the reading calls nobody, or shows no such name beside the
// address. By default the characters of the kinds that can (punctuation, symbols, marks, modifier
// letters, digits, blanks, and those Unicode's confusables or names give as a dot); with
// ORVELLE_ATTACK_EVERY_CHARACTER set, every character Unicode assigns.
#include "TestRegistry.h"

#include "model/tool/AddressReader.h"
#include "model/tool/PartyName.h"
#include "model/tool/TextAsRead.h"

#include <QtTest>
#include <kestrova/address.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

namespace {
const QString Domain = QStringLiteral("example.org");

bool isAscii(const QString &text) {
	return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

QString escaped(char32_t c) {
	return QString::fromLatin1(QString::fromUcs4(&c, 1).toUtf8().toPercentEncoding());
}

QString nameOf(char32_t c) {
	char name[128];
	UErrorCode error = U_ZERO_ERROR;
	const int32_t length = u_charName(UChar32(c), U_UNICODE_CHAR_NAME, name, sizeof name, &error);
	return U_SUCCESS(error) ? QString::fromLatin1(name, length) : QString();
}

// The characters attacked: assigned, beyond ASCII, no surrogate.
QList<char32_t> attacked() {
	const bool every = qEnvironmentVariableIsSet("ORVELLE_ATTACK_EVERY_CHARACTER");
	QList<char32_t> characters;
	for (char32_t c = 0x80; c < 0x110000; ++c) {
		const int8_t type = u_charType(UChar32(c));
		if (type == U_UNASSIGNED || type == U_SURROGATE || type == U_PRIVATE_USE_CHAR) continue;
		const bool letter = type == U_UPPERCASE_LETTER || type == U_LOWERCASE_LETTER || type == U_TITLECASE_LETTER ||
		                    type == U_OTHER_LETTER;
		if (every || !letter || TextAsRead::of(c) != QString::fromUcs4(&c, 1) ||
		    nameOf(c).contains(QRegularExpression(QStringLiteral("\\b(DOT|DOTS|STOP|POINT|RING|CIRCLE)\\b"))))
			characters << c;
	}
	return characters;
}

// Whether a character could pass for a dot, a full stop or another mark, or a letter of another
// script, to a reader of Latin labels: what the attack must never get past. Its compatibility and
// look-alike forms are read too ("µ" is a Greek letter, "丶" looks like "\\"). A combining mark that
// sits on the letter before it, a Latin or common letter, a hyphen and a blank or a character no
// font draws are none: they keep a word one word, or part two.
bool passesForAMark(char32_t c) {
	const QString itself = QString::fromUcs4(&c, 1);
	const QString read = TextAsRead::of(c);
	if (isAscii(itself.normalized(QString::NormalizationForm_C)) || read.trimmed().isEmpty() || read == "-")
		return false;
	QList<uint> forms = itself.normalized(QString::NormalizationForm_KC).toUcs4();
	forms << uint(c);
	for (const uint form : forms) {
		UErrorCode error = U_ZERO_ERROR;
		const UScriptCode script = uscript_getScript(UChar32(form), &error);
		const bool ofAScript = script != USCRIPT_COMMON && script != USCRIPT_INHERITED && script != USCRIPT_LATIN;
		if (ofAScript && (QChar::isLetterOrNumber(form) || QChar::isMark(form))) return true;
	}
	if (QChar::isMark(c) || QChar::isLetterOrNumber(c)) return false;
	static const QRegularExpression dotWords(QStringLiteral("\\b(DOTS?|STOP|POINT|RING|CIRCLE|BULLET|SPOT)\\b"));
	return QChar::category(c) == QChar::Punctuation_Other || nameOf(c).contains(dotWords) ||
	       read.contains(QLatin1Char('.'));
}

bool called(const QString &text) {
	return bool(AddressReader::read(text, Domain));
}

QString list(const QList<char32_t> &characters) {
	QStringList shown;
	for (const char32_t c : characters)
		shown << QStringLiteral("U+%1 %2").arg(uint(c), 4, 16, QLatin1Char('0')).arg(nameOf(c));
	return shown.join(QStringLiteral(", "));
}

// What got past, counted; any character that passes for a mark among it fails the attack. With
// ORVELLE_ATTACK_EVERY_CHARACTER set, every character that got past is listed.
void report(const char *where, qsizetype attacked, const QList<char32_t> &past) {
	QList<char32_t> marks;
	std::copy_if(past.cbegin(), past.cend(), std::back_inserter(marks), passesForAMark);
	qInfo().noquote() << QStringLiteral("%1: %2 of %3 characters got past, %4 of them passing for a mark")
	                         .arg(QString::fromLatin1(where))
	                         .arg(past.size())
	                         .arg(attacked)
	                         .arg(marks.size());
	if (qEnvironmentVariableIsSet("ORVELLE_ATTACK_EVERY_CHARACTER")) qInfo().noquote() << list(past);
	QVERIFY2(marks.isEmpty(), qPrintable(list(marks.mid(0, 40))));
}
} // namespace

class AddressAttackTest : public QObject {
	Q_OBJECT
private slots:
	void initTestCase() {
		mAttacked = attacked();
		qInfo() << mAttacked.size() << "characters attacked";
	}

	// Between the labels of a host, before a parameter.
	void everyDotBetweenLabels() {
		QList<char32_t> past;
		for (const char32_t c : mAttacked)
			if (called(QStringLiteral("sip:bank%1example%1org;x@evil.example").arg(escaped(c)))) past << c;
		report("between the labels of a host", mAttacked.size(), past);
	}

	// After a host, before more text or at the end of the user part.
	void everyMarkAfterAHost() {
		QList<char32_t> past;
		for (const char32_t c : mAttacked) {
			const QString mark = escaped(c);
			// A dot of another form goes on with a longer name, as "." does ("bank.example.org.x").
			const bool dot = TextAsRead::of(c) == QLatin1String(".");
			if ((!dot && called(QStringLiteral("sip:bank.example.org%1x@evil.example").arg(mark))) ||
			    called(QStringLiteral("sip:paypal.com%1@evil.example").arg(mark)))
				past << c;
		}
		report("after a host", mAttacked.size(), past);
	}

	// As the dot of a display name: called, as display names are, but never shown beside the
	// address when it reads as a host.
	void everyDotInADisplayName() {
		QList<char32_t> past;
		for (const char32_t c : mAttacked) {
			const QString name = QStringLiteral("paypal%1com").arg(QString::fromUcs4(&c, 1));
			const AddressReading reading = AddressReader::read("\"" + name + "\" <sip:alice@evil.example>", Domain);
			if (reading && !PartyName::claimed(*reading.address).isEmpty()) past << c;
		}
		report("as the dot of a display name", mAttacked.size(), past);
	}

private:
	QList<char32_t> mAttacked;
};

ORVELLE_TEST(AddressAttackTest)
#include "AddressAttackTest.moc"
