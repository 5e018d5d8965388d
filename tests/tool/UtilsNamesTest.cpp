/*
 * Table-driven checks of the text helpers that draw initials, user names and display addresses out
 * of strings, and of the small maps built for QML. Most tests come in pairs: QtTest runs the _data
 * function first and then the function of the same name once per row. QFETCH finds a column by the
 * name and exact type given to addColumn, so both places have to change together. The class holds
 * no state, and no test depends on another.
 */
#include "TestRegistry.h"

#include "app/utils/Utils.h"

#include <QtTest>
#include <cstring>

namespace {
// U+1F600 (grinning face) and U+1F44D U+1F3FD (thumbs up, medium skin tone).
const QString Grinning = QString::fromUtf8("\xf0\x9f\x98\x80");
const QString ThumbsUp = QString::fromUtf8("\xf0\x9f\x91\x8d");
const QString SkinTone = QString::fromUtf8("\xf0\x9f\x8f\xbd");
const QString FlagFr = QString::fromUtf8("\xf0\x9f\x87\xab\xf0\x9f\x87\xb7");
// The first of the two code points that make up FlagFr. In a QString each of them is a surrogate
// pair, so a cut after one code point keeps two QChars.
const QString RegionalF = QString::fromUtf8("\xf0\x9f\x87\xab");
} // namespace

class UtilsNamesTest : public QObject {
	Q_OBJECT
private slots:
	void initials_data() {
		QTest::addColumn<QString>("name");
		QTest::addColumn<int>("letterCount");
		QTest::addColumn<QString>("expected");
		QTest::newRow("two words") << "Alice Smith" << 2 << "AS";
		QTest::newRow("dot separates") << "alice.smith" << 2 << "AS";
		QTest::newRow("one word") << "Alice" << 2 << "A";
		// The count is held between 1 and 2: here 3 still gives two letters, and two rows below 0
		// gives one.
		QTest::newRow("at most two, whatever the count") << "Alice Mary Smith" << 3 << "AM";
		QTest::newRow("count 1") << "Alice Smith" << 1 << "A";
		QTest::newRow("count 0 still gives one") << "Alice Smith" << 0 << "A";
		QTest::newRow("leading space") << " bob smith" << 2 << "BS";
		// Blanks and dots in any mix count as one separator, and the final dot adds no empty word.
		QTest::newRow("runs of blanks and dots") << "bob . \t..smith." << 2 << "BS";
		QTest::newRow("line feed separates") << "bob\nsmith" << 2 << "BS";
		QTest::newRow("empty") << "" << 2 << "";
		QTest::newRow("only dots") << "..." << 2 << "";
		QTest::newRow("only blanks") << "  \t " << 2 << "";
		// An emoji at the start ends the search: neither "A" nor "S" is added, although two
		// letters are asked for. In a later word it counts like a letter, as a row below shows.
		QTest::newRow("leading emoji stands alone") << Grinning + " Alice Smith" << 2 << Grinning;
		QTest::newRow("emoji with skin tone cut to its first code point")
		    << ThumbsUp + SkinTone + " Bob" << 2 << ThumbsUp;
		QTest::newRow("flag cut to its first code point") << FlagFr << 2 << RegionalF;
		QTest::newRow("emoji of a later word is kept") << "alice " + Grinning << 2 << "A" + Grinning;
		// The letter takes two QChars, so it has to be read and upper-cased as a pair; one QChar
		// alone would be half a character.
		QTest::newRow("letter outside the BMP counts as one")
		    << QString::fromUtf8("\xf0\x90\x90\xa8x y") << 2 << QString::fromUtf8("\xf0\x90\x90\x80") + "Y";
		QTest::newRow("accented letters upper-cased")
		    << QString::fromUtf8("élodie ørsted") << 2 << QString::fromUtf8("ÉØ");
	}
	void initials() {
		QFETCH(QString, name);
		QFETCH(int, letterCount);
		QFETCH(QString, expected);
		QCOMPARE(Utils::getInitials(name, letterCount), expected);
	}

	// A leading "sip:" is removed, repeated ones too, and the rest is cut at the last "@". The
	// prefix is compared with its case, so "SIP:" and "sips:" remain part of the result.
	void username_data() {
		QTest::addColumn<QString>("address");
		QTest::addColumn<QString>("expected");
		QTest::newRow("sip address") << "sip:alice@example"
		                             << "alice";
		QTest::newRow("user alone") << "alice"
		                            << "alice";
		QTest::newRow("other scheme stays") << "sips:bob@host"
		                                    << "sips:bob";
		QTest::newRow("cut at the last @") << "a@b@c"
		                                   << "a@b";
		QTest::newRow("every sip: removed") << "sip:sip:carol@host"
		                                    << "carol";
		QTest::newRow("only a leading sip: counts") << "bob sip:x@host"
		                                            << "bob sip:x";
		QTest::newRow("upper-case scheme stays") << "SIP:dan@host"
		                                         << "SIP:dan";
		QTest::newRow("empty") << ""
		                       << "";
	}
	void username() {
		QFETCH(QString, address);
		QFETCH(QString, expected);
		QCOMPARE(Utils::getUsername(address), expected);
	}

	// The text is split at the first space: what comes before is the given name, everything after
	// it the family name, unchanged. With two spaces the second one therefore stays at the front
	// of the family name.
	void fullName_data() {
		QTest::addColumn<QString>("fullName");
		QTest::addColumn<QString>("given");
		QTest::addColumn<QString>("family");
		QTest::newRow("three words") << "Anna Maria Berg"
		                             << "Anna"
		                             << "Maria Berg";
		QTest::newRow("one word") << "Alice"
		                          << "Alice"
		                          << "";
		QTest::newRow("two spaces keep an empty part") << "Anna  Berg"
		                                               << "Anna"
		                                               << " Berg";
		// The first space is at the very start, so the given name is empty.
		QTest::newRow("leading space") << " Berg"
		                               << ""
		                               << "Berg";
		QTest::newRow("empty") << ""
		                       << ""
		                       << "";
		QTest::newRow("tab is no separator") << "Anna\tBerg"
		                                     << "Anna\tBerg"
		                                     << "";
	}
	void fullName() {
		QFETCH(QString, fullName);
		QFETCH(QString, given);
		QFETCH(QString, family);
		QCOMPARE(Utils::getGivenNameFromFullName(fullName), given);
		QCOMPARE(Utils::getFamilyNameFromFullName(fullName), family);
	}

	void displayNamePlaceholder_data() {
		QTest::addColumn<QString>("address");
		QTest::addColumn<bool>("hasPlaceholder");
		QTest::addColumn<QString>("expected");
		// No placeholder at all, which differs from the "sip:" row, where there is one and it is
		// empty.
		QTest::newRow("sip alone gives none") << "sip" << false << "";
		QTest::newRow("sip with port") << "sip:alice@host:5060" << true << "alice";
		QTest::newRow("no scheme") << "bob@host" << true << "bob";
		QTest::newRow("telephone number") << "+33123456789" << true << "+33123456789";
		// Only a lower-case "sip:" is dropped; what shows then ends at the first ":" or "@". Here
		// that is the scheme itself, while "sip:alice@host:5060" gives "alice".
		QTest::newRow("other scheme shows its name") << "sips:carol@host" << true << "sips";
		QTest::newRow("sip and nothing after") << "sip:" << true << "";
		QTest::newRow("upper-case scheme is no scheme") << "SIP:dan@host" << true << "SIP";
	}
	void displayNamePlaceholder() {
		QFETCH(QString, address);
		QFETCH(bool, hasPlaceholder);
		QFETCH(QString, expected);
		const std::optional<QString> placeholder = Utils::getDisplayNamePlaceholder(address);
		QCOMPARE(placeholder.has_value(), hasPlaceholder);
		// Reading an empty optional is undefined behaviour, so the text is compared only when
		// there is one.
		if (placeholder) QCOMPARE(*placeholder, expected);
	}

	// The whole text has to fit: an optional lower-case scheme, optional angle brackets and a user
	// part of ASCII letters and the allowed signs. An "@" with a host makes it an address and no
	// user name.
	void isUsername_data() {
		QTest::addColumn<QString>("text");
		QTest::addColumn<bool>("expected");
		QTest::newRow("plain") << "alice" << true;
		QTest::newRow("sip") << "sip:alice" << true;
		QTest::newRow("sips in brackets") << "<sips:alice>" << true;
		QTest::newRow("allowed punctuation") << "a.b_c+d-e" << true;
		QTest::newRow("with host") << "alice@host" << false;
		QTest::newRow("upper-case scheme") << "SIP:alice" << false;
		QTest::newRow("space") << "alice smith" << false;
		QTest::newRow("empty") << "" << false;
		QTest::newRow("scheme alone") << "sip:" << false;
		QTest::newRow("non-ASCII letter") << QString::fromUtf8("élodie") << false;
	}
	void isUsername() {
		QFETCH(QString, text);
		QFETCH(bool, expected);
		QCOMPARE(Utils::isUsername(text), expected);
	}

	void isValidURL_data() {
		QTest::addColumn<QString>("url");
		QTest::addColumn<bool>("expected");
		QTest::newRow("https") << "https://example.org/config.xml" << true;
		QTest::newRow("relative path") << "config.xml" << true;
		// QUrl's tolerant mode encodes the space instead of refusing the text.
		QTest::newRow("tolerant: space") << "https://example.org/a b" << true;
		QTest::newRow("empty") << "" << false;
		// A port has 16 bits, so nothing above 65535 can be valid.
		QTest::newRow("bad port") << "http://example.org:99999999/" << false;
	}
	void isValidURL() {
		QFETCH(QString, url);
		QFETCH(bool, expected);
		QCOMPARE(Utils::isValidURL(url), expected);
	}

	void addressToDisplay_data() {
		// The last element is no map. The rows without a match go through the whole list and so
		// have to get past it.
		const QVariantList addresses{Utils::createFriendAddressVariant("work", "sip:bob@work.example"),
		                             Utils::createFriendAddressVariant("home", "sip:bob@home.example"),
		                             QVariant("not a map")};
		QTest::addColumn<QVariantList>("list");
		QTest::addColumn<QString>("filter");
		QTest::addColumn<QString>("expected");
		QTest::newRow("empty filter gives the default") << addresses << ""
		                                                << "default";
		// Both addresses contain "bob"; the order of the list decides.
		QTest::newRow("first match") << addresses << "bob"
		                             << "sip:bob@work.example";
		QTest::newRow("later match") << addresses << "home"
		                             << "sip:bob@home.example";
		QTest::newRow("case-sensitive") << addresses << "Bob"
		                                << "default";
		QTest::newRow("no match") << addresses << "alice"
		                          << "default";
		QTest::newRow("empty list") << QVariantList() << "bob"
		                            << "default";
	}
	void addressToDisplay() {
		QFETCH(QVariantList, list);
		QFETCH(QString, filter);
		QFETCH(QString, expected);
		QCOMPARE(Utils::getAddressToDisplay(list, filter, "default"), expected);
	}

	void variantBuilders() {
		// The parentheses around the map keep the preprocessor from splitting the macro's
		// arguments at the commas inside the braces.
		QCOMPARE(Utils::createFriendAddressVariant("work", "sip:a@b"),
		         (QVariantMap{{"label", "work"}, {"address", "sip:a@b"}}));
		QCOMPARE(Utils::createDeviceVariant("id", "name"), (QVariantMap{{"id", "id"}, {"name", "name"}}));
		const QVariantMap device = Utils::createFriendDeviceVariant(
		    "laptop", "sip:a@b;gr=1", KestrovaEnums::SecurityLevel::EndToEndEncryptedAndVerified);
		QCOMPARE(device.value("name"), QVariant("laptop"));
		QCOMPARE(device.value("address"), QVariant("sip:a@b;gr=1"));
		// Stored as the enum type itself, so QML sees the enum.
		QCOMPARE(device.value("securityLevel").metaType(), QMetaType::fromType<KestrovaEnums::SecurityLevel>());
		QCOMPARE(device.value("securityLevel").value<KestrovaEnums::SecurityLevel>(),
		         KestrovaEnums::SecurityLevel::EndToEndEncryptedAndVerified);
	}

	void rstrstr() {
		const char *text = "abcabc";
		// "bc" stands at positions 1 and 4, and the last one is wanted. QCOMPARE compares two C
		// strings by their characters, not their addresses; the tails of one text all differ in
		// length, so equal characters still mean the same position.
		QCOMPARE(Utils::rstrstr(text, "bc"), text + 4);
		QCOMPARE(Utils::rstrstr(text, "abcabc"), text);
		QCOMPARE(Utils::rstrstr(text, "x"), nullptr);
		// One character longer than the text: the search has to give up without stepping before
		// its start.
		QCOMPARE(Utils::rstrstr(text, "abcabca"), nullptr);
		// An empty search text is found at the last possible place, the terminating zero; for an
		// empty text that is also its start, as checked below.
		QCOMPARE(Utils::rstrstr(text, ""), text + std::strlen(text));
		const char *empty = "";
		QCOMPARE(Utils::rstrstr(empty, ""), empty);
		QCOMPARE(Utils::rstrstr(empty, "a"), nullptr);
	}
};

ORVELLE_TEST(UtilsNamesTest)
#include "UtilsNamesTest.moc"
