// A caller's value as a command line receives it: the names of real people in their scripts as
// they are, every character a program reads as syntax left out or given as a letter of the same
// look, and no word that a program would take for an option or a command of its own.
#include "TestRegistry.h"

#include "tool/CommandValue.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class CommandValueTest : public QObject {
	Q_OBJECT
private slots:
	void reduced_data() {
		QTest::addColumn<QString>("value");
		QTest::addColumn<QString>("enclosing");
		QTest::addColumn<QString>("expected");
		// Names and numbers as people have them.
		QTest::newRow("Latin") << u"Omar Haddad"_s << QString() << u"Omar Haddad"_s;
		QTest::newRow("an apostrophe") << u"Seán O'Brien"_s << QString() << u"Seán OʼBrien"_s;
		QTest::newRow("a typographic apostrophe") << u"D’Angelo"_s << QString() << u"DʼAngelo"_s;
		QTest::newRow("a nickname in quotes") << u"Robert \"Bob\" Smith"_s << QString() << u"Robert ˮBobˮ Smith"_s;
		QTest::newRow("curly quotes") << u"“Bob”"_s << QString() << u"ˮBobˮ"_s;
		QTest::newRow("a hyphen and initials")
		    << u"Jean-Luc J.R.R. Tolkien"_s << QString() << u"Jean-Luc J.R.R. Tolkien"_s;
		QTest::newRow("an en dash") << u"Paris–Berlin"_s << QString() << u"Paris-Berlin"_s;
		QTest::newRow("Catalan") << u"Camil·la Puig"_s << QString() << u"Camil·la Puig"_s;
		QTest::newRow("katakana with its middle dot") << u"ジョン・スミス"_s << QString() << u"ジョン・スミス"_s;
		QTest::newRow("Arabic") << u"عمر حداد"_s << QString() << u"عمر حداد"_s;
		QTest::newRow("Persian with a joiner") << u"علی\u200Cاکبر"_s << QString() << u"علی\u200Cاکبر"_s;
		QTest::newRow("Hindi with its marks") << u"अनुराग शर्मा"_s << QString() << u"अनुराग शर्मा"_s;
		QTest::newRow("Chinese") << u"王小明"_s << QString() << u"王小明"_s;
		QTest::newRow("Korean") << u"김민준"_s << QString() << u"김민준"_s;
		QTest::newRow("Greek") << u"Νίκος Παπαδόπουλος"_s << QString() << u"Νίκος Παπαδόπουλος"_s;
		QTest::newRow("a number") << u"+1 555 0100"_s << QString() << u"+1 555 0100"_s;
		QTest::newRow("Arabic-Indic digits") << u"+٩٧١ ٥٠"_s << QString() << u"+٩٧١ ٥٠"_s;
		QTest::newRow("an address") << u"omar.haddad@example.org"_s << QString() << u"omar.haddad@example.org"_s;
		QTest::newRow("a SIP address") << u"sip:omar@example.org"_s << QString() << u"sip:omar@example.org"_s;
		QTest::newRow("a user name") << u"omar_h-2"_s << QString() << u"omar_h-2"_s;
		QTest::newRow("a meeting's subject") << u"Weekly sync: Q3 (draft)"_s << QString() << u"Weekly sync: Q3 draft"_s;
		QTest::newRow("a comma and an ampersand") << u"Haddad, Omar & Co."_s << QString() << u"Haddad Omar Co."_s;
		QTest::newRow("an emoji") << u"Omar 🎉"_s << QString() << u"Omar"_s;
		QTest::newRow("other blanks") << u"Omar\u00A0Haddad\u3000王\tx\u2028y"_s << QString()
		                              << u"Omar Haddad 王 x y"_s;
		QTest::newRow("empty") << QString() << QString() << QString();
		// What programs read as syntax.
		QTest::newRow("tmux's format command") << u"Omar #(touch x)"_s << QString() << u"Omar touch x"_s;
		QTest::newRow("a command substitution") << u"$(touch x)"_s << QString() << u"touch x"_s;
		QTest::newRow("backquotes") << u"`id`"_s << QString() << u"ʼidʼ"_s;
		QTest::newRow("a semicolon and a line") << u"x; touch a\ntouch b"_s << QString() << u"x touch a touch b"_s;
		QTest::newRow("out of quotes") << u"'); system('id'); ('"_s << QString() << u"ʼ system ʼidʼ ʼ"_s;
		QTest::newRow("pipes and redirections") << u"a|b&c>d<e"_s << QString() << u"a b c d e"_s;
		QTest::newRow("brackets and braces") << u"{a}[b](c)<d>"_s << QString() << u"a b c d"_s;
		QTest::newRow("a backslash") << u"a\\\"b"_s << QString() << u"a ˮb"_s;
		QTest::newRow("parameters, globs and formats")
		    << u"$HOME ~root *.* %s %n ?"_s << QString() << u"HOME root s n"_s;
		QTest::newRow("a comment, a bang and an equals sign") << u"a#b !c d=e"_s << QString() << u"a b c d e"_s;
		QTest::newRow("bidirectional controls") << u"a\u202Eb\u2066c"_s << QString() << u"a b c"_s;
		QTest::newRow("a question mark that is a semicolon") << u"a\u037Eb"_s << QString() << u"a b"_s;
		QTest::newRow("numbers in parentheses, with a stop or a comma") << u"⑴ ⒈ 🄁"_s << QString() << u"⒈"_s;
		QTest::newRow("full-width punctuation") << u"ａ；ｂ＄（ｃ）"_s << QString() << u"ａ ｂ ｃ"_s;
		// What a program takes at the start of a word.
		QTest::newRow("options") << u"-o/tmp/x --exec=sh Omar -rf"_s << QString() << u"o tmp x exec sh Omar rf"_s;
		QTest::newRow("a dash of another look") << u"–rf —x"_s << QString() << u"rf x"_s;
		QTest::newRow("sqlite's dot command") << u".shell touch x"_s << QString() << u"shell touch x"_s;
		QTest::newRow("an editor's commands") << u"+w x :!id @a _b"_s << QString() << u"w x id a b"_s;
		QTest::newRow("a leading joiner or dot") << u"\u200Dab ·cd"_s << QString() << u"ab cd"_s;
		QTest::newRow("plus signs") << u"++1 +x 1+2"_s << QString() << u"+1 x 1+2"_s;
		// What the line writes around the value.
		QTest::newRow("sed's delimiter") << u"touch PWNED:ew out"_s << u":"_s << u"touch PWNED ew out"_s;
		QTest::newRow("two delimiters") << u"a@b.c:-d"_s << u"@-"_s << u"a b.c: d"_s;
	}
	void reduced() {
		QFETCH(QString, value);
		QFETCH(QString, enclosing);
		QFETCH(QString, expected);
		QCOMPARE(CommandValue::reduced(value, enclosing), expected);
	}

	void enclosing_data() {
		QTest::addColumn<QString>("before");
		QTest::addColumn<QString>("after");
		QTest::addColumn<QString>("expected");
		QTest::newRow("sed's substitution") << "s:^:"
		                                    << ":"
		                                    << ":";
		QTest::newRow("perl's q") << "print qq@a."
		                          << "@."
		                          << ".@";
		QTest::newRow("an address before") << "https://example.org/?name="
		                                   << ""
		                                   << "";
		QTest::newRow("a dash after") << "Call from "
		                              << " - incoming"
		                              << "";
		QTest::newRow("quotes are no value's") << "'"
		                                       << "'"
		                                       << "";
	}
	void enclosing() {
		QFETCH(QString, before);
		QFETCH(QString, after);
		QFETCH(QString, expected);
		QCOMPARE(CommandValue::enclosing(before, after), expected);
	}

	// Every character, between letters and at the start of a word: what comes out is letters,
	// marks, digits, single blanks and the table's punctuation, in their compatibility forms too,
	// and no word begins with what a program would read as an option or a command. (Characters
	// not assigned, or for private use, are tried by one of each: the rule's table has none.)
	void everyCharacterComesOutAsText() {
		const QString kept = u".-_@+:\u00B7\u30FB\u200C\u200D"_s;
		const auto isText = [&kept](char32_t c) {
			return QChar::isLetterOrNumber(c) || QChar::isMark(c) || c == U' ' ||
			       (c < 0x10000 && kept.contains(QChar(char16_t(c))));
		};
		const auto beginsWord = [](const QList<uint> &word) {
			return QChar::isLetterOrNumber(word.first()) || QChar::isMark(word.first()) ||
			       (word.size() > 1 && word.first() == U'+' && QChar::isDigit(word.at(1)));
		};
		int failures = 0;
		for (char32_t c = 1; c < 0x110000 && failures < 10; ++c) {
			const QChar::Category category = QChar::category(c);
			if ((category == QChar::Other_NotAssigned && c != 0x0378) ||
			    (category == QChar::Other_PrivateUse && c != 0xE000) || category == QChar::Other_Surrogate)
				continue;
			const QString character = QString::fromUcs4(&c, 1);
			for (const QString &value : {u"a"_s + character + u"b"_s, character + u"x"_s}) {
				const QString out = CommandValue::reduced(value);
				bool text = !out.startsWith(u' ') && !out.endsWith(u' ') && !out.contains(u"  "_s);
				for (const QString &form : {out, out.normalized(QString::NormalizationForm_KC)})
					for (const uint part : form.toUcs4())
						text = text && isText(part);
				for (const QString &word : out.split(u' ', Qt::SkipEmptyParts))
					text = text && beginsWord(word.toUcs4());
				if (!text) {
					++failures;
					qWarning("U+%04X: \"%s\" came out as \"%s\"", unsigned(c), qPrintable(value), qPrintable(out));
				}
			}
		}
		QCOMPARE(failures, 0);
	}
};

ORVELLE_TEST(CommandValueTest)
#include "CommandValueTest.moc"
