// The stand-in's contacts: vCard writing and reading, a contact's addresses, numbers, card fields
// and devices, friend lists (look-ups, synchronisation, storage) and the replaceable dial plans.
#include "PlatformTestHelpers.h"
#include "TestRegistry.h"

#include "../../platform/kestrova/src/sqlite_db.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <kestrova/kestrova.h>
#include <kestrova/sim.h>

using namespace kestrova;

namespace {
using Numbers = std::list<std::pair<std::string, std::string>>; // number, label

std::list<std::shared_ptr<FriendPhoneNumber>> numbers(const Numbers &entries) {
	std::list<std::shared_ptr<FriendPhoneNumber>> result;
	for (const auto &[number, label] : entries)
		result.push_back(Factory::get()->createFriendPhoneNumber(number, label));
	return result;
}

Numbers entries(const std::list<std::shared_ptr<FriendPhoneNumber>> &numbers) {
	Numbers result;
	for (const auto &number : numbers)
		result.emplace_back(number->getPhoneNumber(), number->getLabel());
	return result;
}

// Whether a card, or a file holding one, holds the password, read through the folds of its lines:
// a line of a card goes on in the next after 75 octets, and may cut the password there.
bool holdsSecret(QByteArray text) {
	return text.replace("\r\n ", "").replace("\r\n\t", "").contains("secret");
}
bool holdsSecret(const std::string &card) {
	return holdsSecret(QByteArray::fromStdString(card));
}

QStringList uris(const std::list<std::shared_ptr<Address>> &addresses) {
	QStringList result;
	for (const auto &address : addresses)
		result << QString::fromStdString(address->asStringUriOnly());
	return result;
}

class SyncRecorder : public FriendListListener {
public:
	void onSyncStatusChanged(const std::shared_ptr<FriendList> &, int status, const std::string &) override {
		statuses << status;
	}
	QList<int> statuses;
};

// Keeps who reported, not the contact itself: the contact holds its listener.
class PresenceRecorder : public FriendListener {
public:
	void onPresenceReceived(const std::shared_ptr<Friend> &contact) override {
		received << contact.get();
	}
	QList<const Friend *> received;
};
} // namespace

Q_DECLARE_METATYPE(Numbers)

class CoreFriendsTest : public QObject {
	Q_OBJECT
	QTemporaryDir mDir;

	std::shared_ptr<Core> makeCore() {
		Factory::get()->setDataDir(mDir.path().toStdString());
		auto core = Factory::get()->createCore(mDir.filePath("rc").toStdString(), "", nullptr);
		core->start();
		return core;
	}

	// A friends database as an earlier version wrote it: its tables, then the rows of inserts.
	void writeEarlierDatabase(const std::string &inserts) {
		detail::Database database;
		QVERIFY(database.open(mDir.filePath("friends.db").toStdString()));
		const std::string rows =
		    "CREATE TABLE friend_lists(id INTEGER PRIMARY KEY, name TEXT NOT NULL, type INTEGER NOT NULL, "
		    "subscriptions INTEGER NOT NULL, uri TEXT NOT NULL DEFAULT '');"
		    "CREATE TABLE friends(id INTEGER PRIMARY KEY, list_id INTEGER NOT NULL, name TEXT NOT NULL, "
		    "address TEXT NOT NULL, vcard TEXT NOT NULL DEFAULT '', starred INTEGER NOT NULL DEFAULT 0, "
		    "remote_href TEXT NOT NULL DEFAULT '', remote_etag TEXT NOT NULL DEFAULT '');"
		    "CREATE TABLE friend_addresses(friend_id INTEGER NOT NULL, address TEXT NOT NULL);"
		    "CREATE TABLE friend_phone_numbers(friend_id INTEGER NOT NULL, number TEXT NOT NULL, "
		    "label TEXT NOT NULL);"
		    "INSERT INTO friend_lists VALUES(1, 'app_friends', 0, 1, '');" +
		    inserts;
		QCOMPARE(sqlite3_exec(database.db, rows.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
	}

private slots:
	void init() {
		sim::reset();
		QFile::remove(mDir.filePath("friends.db"));
	}

	void vcardRoundTrip_data() {
		QTest::addColumn<QString>("fullName");
		QTest::addColumn<QString>("organization");
		QTest::addColumn<Numbers>("phones");
		QTest::newRow("plain") << "Ann Lee"
		                       << "Acme" << Numbers{{"+33 1 23", "work"}, {"0612", ""}};
		QTest::newRow("escapes") << "Lee, Ann; \\ the\nsecond"
		                         << "A;B,C" << Numbers{{"1;2,3", "x"}};
		QTest::newRow("label with separators and quotes")
		    << "Ann"
		    << "" << Numbers{{"+1", "home, \"main\"; ^1:2"}, {"+2", "a\nb"}};
		// Long enough to fold, with two-byte and four-byte characters across the fold points.
		QTest::newRow("folded utf-8") << QString(60, QChar(0xe9)) + QString::fromUtf8("\xf0\x9f\x98\x80").repeated(20)
		                              << QString("x").repeated(200) << Numbers{{"+44", QString(90, 'l').toStdString()}};
	}
	void vcardRoundTrip() {
		QFETCH(QString, fullName);
		QFETCH(QString, organization);
		QFETCH(Numbers, phones);
		auto card = Factory::get()->createVcard();
		card->setFullName(fullName.toStdString());
		card->setGivenName("Ann;x");
		card->setFamilyName("Lee\\y");
		card->setOrganization(organization.toStdString());
		card->setJobTitle("Boss, chief");
		card->setPhoto("image://avatar/ann.png");
		card->setSipAddresses({"sip:ann@example.org", "sip:ann2@example.org"});
		card->setPhoneNumbersWithLabel(numbers(phones));
		const std::string text = card->asVcard4String();
		for (const QString &line : QString::fromStdString(text).split("\r\n")) {
			QVERIFY2(line.toUtf8().size() <= 75, qPrintable(line));
			QVERIFY(!line.contains(QChar::ReplacementCharacter)); // never cut inside a character
		}
		QVERIFY(QString::fromStdString(text).startsWith("BEGIN:VCARD\r\nVERSION:4.0\r\n"));

		const auto read = Vcard::parse(text);
		QVERIFY(read);
		QCOMPARE(QString::fromStdString(read->getFullName()), fullName);
		QCOMPARE(read->getGivenName(), std::string("Ann;x"));
		QCOMPARE(read->getFamilyName(), std::string("Lee\\y"));
		QCOMPARE(QString::fromStdString(read->getOrganization()), organization);
		QCOMPARE(read->getJobTitle(), std::string("Boss, chief"));
		QCOMPARE(read->getPhoto(), std::string("image://avatar/ann.png"));
		QCOMPARE(read->getSipAddresses(), (std::list<std::string>{"sip:ann@example.org", "sip:ann2@example.org"}));
		QCOMPARE(entries(read->getPhoneNumbersWithLabel()), phones);
		QCOMPARE(read->asVcard4String(), text);
	}

	void readsVcard3() {
		const std::string text = "garbage before\n"
		                         "BEGIN:VCARD\r\n"
		                         "VERSION:3.0\r\n"
		                         "item1.FN:Bob \r\n"
		                         " Martin\r\n"
		                         "N:Martin;Bob;;;\r\n"
		                         "ORG:Acme;Sales\r\n"
		                         "TEL;WORK;VOICE:+33 1\r\n"
		                         "TEL;TYPE=\"cell,main\":tel:+33 6\r\n"
		                         "tel;type=home:+33 7\r\n"
		                         "PHOTO;ENCODING=b;TYPE=PNG:iVBO\r\n"
		                         "\tRw==\r\n"
		                         "X-SIP:sip:bob@example.org\r\n"
		                         "X-UNKNOWN;A=1:kept out\r\n"
		                         "END:VCARD\r\n";
		const auto card = Vcard::parse(text);
		QVERIFY(card);
		QCOMPARE(card->getFullName(), std::string("Bob Martin"));
		QCOMPARE(card->getGivenName(), std::string("Bob"));
		QCOMPARE(card->getOrganization(), std::string("Acme"));
		QCOMPARE(entries(card->getPhoneNumbersWithLabel()),
		         (Numbers{{"+33 1", "WORK"}, {"+33 6", "cell,main"}, {"+33 7", "home"}}));
		QCOMPARE(card->getPhoto(), std::string("data:image/png;base64,iVBORw=="));
		QCOMPARE(card->getSipAddresses(), std::list<std::string>{"sip:bob@example.org"});

		QVERIFY(!Vcard::parse("BEGIN:VCARD\r\nFN:no end\r\n"));
		QVERIFY(!Vcard::parse("FN:no card\r\n"));
	}

	// Guards a peer's card whose value carries a line break: written back (what goes to a CardDAV
	// server), it must not start a property of its own and plant a number or address.
	void lineBreaksStayInsideTheirValue_data() {
		QTest::addColumn<QByteArray>("property"); // one line of a card between FN and END
		QTest::addColumn<int>("numbers");         // numbers and addresses of the card as read
		QTest::addColumn<int>("addresses");
		QTest::newRow("escaped line break in the UID") << QByteArray("UID:x\\nTEL:+666") << 0 << 0;
		QTest::newRow("folded escaped line break in the UID") << QByteArray("UID:x\\\r\n nTEL:+666") << 0 << 0;
		QTest::newRow("upper-case escape, address planted")
		    << QByteArray("UID:x\\NIMPP:sip:eve@evil.example") << 0 << 0;
		QTest::newRow("escaped line break in the name") << QByteArray("TITLE:Boss\\nTEL:+666") << 0 << 0;
		QTest::newRow("escaped line break in a number") << QByteArray("TEL:+1\\nIMPP:sip:eve@evil.example") << 1 << 0;
		QTest::newRow("caret line break in a label")
		    << QByteArray("TEL;TYPE=a^nIMPP:sip:eve@evil.example:+1") << 1 << 0;
		QTest::newRow("caret line break in a picture type")
		    << QByteArray("PHOTO;ENCODING=b;TYPE=png^nTEL:+666:AAAA") << 0 << 0;
		QTest::newRow("carriage return inside an address") << QByteArray("IMPP:sip:a@b.example\rTEL:+666") << 0 << 1;
		QTest::newRow("escaped line break in the family name") << QByteArray("N:Lee\\nTEL:+666;Ann;;;") << 0 << 0;
		// Regression: folding looked for the start of a character for ever in a value without one.
		QTest::newRow("no character start in a long value") << "TITLE:" + QByteArray(80, '\x80') << 0 << 0;
		// Found by fuzzing: blanks before control characters were kept, then trimmed on reading
		// back, so the card read back was not the card written.
		QTest::newRow("control characters after a blank") << QByteArray("UID:ann\t\0\0", 10) << 0 << 0;
		QTest::newRow("control characters after a blank, number") << QByteArray("TEL:+1 \x05\0", 9) << 1 << 0;
		QTest::newRow("control characters after a blank, address")
		    << QByteArray("IMPP:sip:a@b.example\t\x05", 22) << 0 << 1;
		QTest::newRow("number behind two schemes") << QByteArray("TEL:tel: tel:+1") << 1 << 0;
	}
	void lineBreaksStayInsideTheirValue() {
		QFETCH(QByteArray, property);
		QFETCH(int, numbers);
		QFETCH(int, addresses);
		const QByteArray card = "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Ann\r\n" + property + "\r\nEND:VCARD\r\n";
		const auto read = Vcard::parse(card.toStdString());
		QVERIFY(read);
		QCOMPARE(int(read->getPhoneNumbersWithLabel().size()), numbers);
		QCOMPARE(int(read->getSipAddresses().size()), addresses);

		const std::string written = read->asVcard4String();
		const QStringList lines = QString::fromStdString(written).split("\r\n");
		QCOMPARE(lines.filter(QRegularExpression("^TEL[;:]")).size(), numbers);
		QCOMPARE(lines.filter(QRegularExpression("^IMPP[;:]")).size(), addresses);
		for (const QString &line : lines)
			QVERIFY2(!line.contains('\r') && !line.contains('\n'), qPrintable(line));

		// What was read is written back the same: read again, every value is equal.
		const auto again = Vcard::parse(written);
		QVERIFY(again);
		QCOMPARE(again->getUid(), read->getUid());
		QCOMPARE(again->getJobTitle(), read->getJobTitle());
		QCOMPARE(again->getFamilyName(), read->getFamilyName());
		QCOMPARE(again->getPhoto(), read->getPhoto());
		QCOMPARE(again->getSipAddresses(), read->getSipAddresses());
		QCOMPARE(entries(again->getPhoneNumbersWithLabel()), entries(read->getPhoneNumbersWithLabel()));
		QCOMPARE(again->asVcard4String(), written);
	}

	void contactFields() {
		auto core = makeCore();
		auto contact = core->createFriend();
		contact->setName("Ann");
		QVERIFY(!contact->getVcard());
		QCOMPARE(contact->getPhoto(), std::string());

		// The first address is not the default by itself; setting a default it lacks adds it.
		contact->addAddress(Address::parse("sip:ann@example.org"));
		contact->addAddress(Address::parse("\"A\" <sip:ann@example.org;transport=tcp>")); // weakly equal
		QVERIFY(!contact->getAddress());
		contact->setAddress(Address::parse("sip:ann@work.org"));
		QCOMPARE(uris(contact->getAddresses()), (QStringList{"sip:ann@example.org", "sip:ann@work.org"}));
		contact->setAddress(Address::parse("sip:ann@example.org"));
		QCOMPARE(contact->getAddress(), contact->getAddresses().front()); // the contact's own object
		contact->removeAddress(Address::parse("sip:ann@example.org"));
		QVERIFY(!contact->getAddress());

		contact->addPhoneNumberWithLabel(Factory::get()->createFriendPhoneNumber("+1 555", "work"));
		contact->addPhoneNumber("+1 556");
		contact->addPhoneNumber("+1 555");
		contact->removePhoneNumber("+1 555");
		QCOMPARE(entries(contact->getPhoneNumbersWithLabel()), (Numbers{{"+1 556", ""}}));

		// A card field made the card, named after the contact and carrying what it has.
		contact->setOrganization("Acme");
		QVERIFY(contact->getVcard());
		QCOMPARE(contact->getVcard()->getFullName(), std::string("Ann"));
		QCOMPARE(contact->getVcard()->getSipAddresses(), std::list<std::string>{"sip:ann@work.org"});
		QVERIFY(!contact->createVcard("Other"));
		contact->setName("Ann Lee");
		QCOMPARE(contact->getVcard()->getFullName(), std::string("Ann Lee"));
		contact->addPhoneNumber("+1 557");
		QCOMPARE(entries(contact->getVcard()->getPhoneNumbersWithLabel()), (Numbers{{"+1 556", ""}, {"+1 557", ""}}));
	}

	void devicesAndLevels() {
		auto contact = makeCore()->createFriend();
		QCOMPARE(contact->getSecurityLevel(), SecurityLevel::None);
		const auto work = Address::parse("sip:ann@work.org");
		sim::setFriendDevices(
		    contact,
		    {std::make_shared<FriendDevice>("Phone", Address::parse("sip:ann@work.org;gr=1"),
		                                    SecurityLevel::EndToEndEncryptedAndVerified),
		     std::make_shared<FriendDevice>("Laptop", Address::parse("sip:ann@work.org;gr=2"),
		                                    SecurityLevel::EndToEndEncrypted),
		     std::make_shared<FriendDevice>("Old", Address::parse("sip:ann@home.org"), SecurityLevel::Unsafe)});
		QCOMPARE(contact->getDevices().size(), size_t(3));
		QCOMPARE(contact->getSecurityLevel(), SecurityLevel::Unsafe); // the least trusted device
		QCOMPARE(contact->getSecurityLevelForAddress(work), SecurityLevel::EndToEndEncrypted);
		QCOMPARE(contact->getSecurityLevelForAddress(Address::parse("sip:x@y.org")), SecurityLevel::None);
	}

	void listLookupsAndRemoval() {
		auto core = makeCore();
		auto list = core->createFriendList();
		core->addFriendList(list);
		auto ann = core->createFriend();
		ann->addAddress(Address::parse("sip:ann@example.org"));
		ann->addAddress(Address::parse("sip:ann@work.org"));
		ann->addPhoneNumber("+33 (0)6.12-34");
		QCOMPARE(list->addFriend(ann), 0);
		QCOMPARE(ann->getFriendList(), list);
		QCOMPARE(list->findFriendByAddress(Address::parse("\"Ann\" <sip:ann@work.org;transport=tls>")), ann);
		QCOMPARE(core->findFriend(Address::parse("sip:ann@work.org")), ann); // any address, not only the default
		QCOMPARE(list->findFriendByPhoneNumber("+33 0 6 12 34"), ann);
		QVERIFY(!list->findFriendByPhoneNumber("+33 6 12 34"));
		QVERIFY(!list->findFriendByAddress(Address::parse("sip:bob@example.org")));

		ann->remove();
		QVERIFY(list->getFriends().empty());
		QVERIFY(!ann->getFriendList());
		QVERIFY(!core->findFriend(Address::parse("sip:ann@work.org")));
	}

	// Guards a call to a contact's phone number showing the number: the core found contacts by
	// their SIP addresses only.
	void coreFindsAContactByAddressOrNumber_data() {
		QTest::addColumn<QString>("address");
		QTest::addColumn<QString>("found"); // the contact's name; empty for none
		QTest::newRow("her SIP address") << "sip:grace@example.org"
		                                 << "Grace";
		QTest::newRow("her number at the line's domain") << "sip:+15550199@example.org"
		                                                 << "Grace";
		QTest::newRow("her number at another domain") << "\"+1 555\" <sip:+15550199@elsewhere.org>"
		                                              << "Grace";
		QTest::newRow("a SIP address beats a number") << "sip:+15550123@example.org"
		                                              << "Bob";
		QTest::newRow("another number") << "sip:+15550100@example.org"
		                                << "";
		QTest::newRow("her number without its plus") << "sip:15550199@example.org"
		                                             << "";
		QTest::newRow("a name, not a number") << "sip:hopper@example.org"
		                                      << "";
	}
	void coreFindsAContactByAddressOrNumber() {
		QFETCH(QString, address);
		QFETCH(QString, found);
		auto core = makeCore();
		auto list = core->createFriendList();
		core->addFriendList(list);
		auto grace = core->createFriend();
		grace->setName("Grace");
		grace->addAddress(Address::parse("sip:grace@example.org"));
		grace->addPhoneNumber("+1 (555) 0123"); // also Bob's user part: his address wins
		grace->addPhoneNumber("+1 555-0199");
		QCOMPARE(list->addFriend(grace), 0);
		auto bob = core->createFriend();
		bob->setName("Bob");
		bob->addAddress(Address::parse("sip:+15550123@example.org"));
		QCOMPARE(list->addFriend(bob), 0);
		const auto contact = core->findFriend(Address::parse(address.toStdString()));
		QCOMPARE(contact ? QString::fromStdString(contact->getName()) : QString(), found);
	}

	void synchronisationIsReportedInIterate() {
		auto core = makeCore();
		auto list = core->createFriendList();
		auto recorder = std::make_shared<SyncRecorder>();
		list->addListener(recorder);
		list->synchronizeFriendsFromServer();
		QVERIFY(recorder->statuses.isEmpty());
		core->iterate();
		QCOMPARE(recorder->statuses, (QList<int>{0, 1}));

		// A list no core made has nowhere to report.
		auto orphan = std::make_shared<FriendList>();
		orphan->addListener(recorder);
		orphan->synchronizeFriendsFromServer();
		core->iterate();
		QCOMPARE(recorder->statuses.size(), 2);
	}

	void presenceReachesTheContactsListeners() {
		auto core = makeCore();
		auto list = core->createFriendList();
		core->addFriendList(list);
		auto bob = core->createFriend();
		bob->addAddress(Address::parse("sip:bob@work.org"));
		bob->setAddress(Address::parse("sip:bob@example.org")); // a second address of his
		list->addFriend(bob);
		auto recorder = std::make_shared<PresenceRecorder>();
		bob->addListener(recorder);
		auto model = core->createPresenceModel();
		model->getNthService(0)->addNote(core->createPresenceNote("au bureau", "fr"));
		model->getNthService(0)->addNote(core->createPresenceNote("at work", "en"));
		sim::peer("sip:bob@work.org")->publishPresence(core, model);
		QVERIFY(recorder->received.isEmpty());
		core->iterate();
		QCOMPARE(recorder->received, QList<const Friend *>{bob.get()});
		QCOMPARE(bob->getPresenceModel()->getNote("EN")->getContent(), std::string("at work"));
		QCOMPARE(bob->getPresenceModel()->getNote("")->getContent(), std::string("au bureau"));
		QVERIFY(!bob->getPresenceModel()->getNote("de"));
	}

	void contactsComeBackAfterARestart() {
		auto core = makeCore();
		auto list = core->createFriendList();
		list->setDisplayName("app_friends");
		core->addFriendList(list);
		auto memory = core->createFriendList();
		memory->setDisplayName("memory");
		memory->enableDatabaseStorage(false);
		core->addFriendList(memory);
		memory->addFriend(core->createFriend());

		auto ann = core->createFriend();
		ann->createVcard("Ann Lee");
		ann->getVcard()->setGivenName("Ann");
		ann->setJobTitle("CTO");
		ann->setPhoto("image://avatar/ann.png");
		ann->addAddress(Address::parse("sip:ann@example.org"));
		ann->addAddress(Address::parse("sip:ann@work.org"));
		ann->setAddress(Address::parse("sip:ann@work.org"));
		ann->addPhoneNumberWithLabel(Factory::get()->createFriendPhoneNumber("+33 1", "work"));
		ann->addPhoneNumberWithLabel(Factory::get()->createFriendPhoneNumber("+33 6", "mobile, private"));
		list->addFriend(ann);
		auto bob = core->createFriend();
		bob->setName("Bob");
		bob->setAddress(Address::parse("sip:bob@example.org"));
		list->addFriend(bob);
		bob->edit();
		bob->setStarred(true);
		bob->done(); // stored now, without waiting for the stop
		core.reset();

		auto again = makeCore();
		QVERIFY(!again->getFriendListByName("memory"));
		const auto restored = again->getFriendListByName("app_friends");
		QVERIFY(restored);
		QCOMPARE(restored->getFriends().size(), size_t(2));
		const auto annAgain = restored->getFriends().front();
		const auto bobAgain = restored->getFriends().back();
		QCOMPARE(annAgain->getName(), std::string("Ann Lee"));
		QCOMPARE(annAgain->getVcard()->getGivenName(), std::string("Ann"));
		QCOMPARE(annAgain->getJobTitle(), std::string("CTO"));
		QCOMPARE(annAgain->getPhoto(), std::string("image://avatar/ann.png"));
		QCOMPARE(uris(annAgain->getAddresses()), (QStringList{"sip:ann@example.org", "sip:ann@work.org"}));
		QCOMPARE(annAgain->getAddress(), annAgain->getAddresses().back());
		QCOMPARE(entries(annAgain->getPhoneNumbersWithLabel()),
		         (Numbers{{"+33 1", "work"}, {"+33 6", "mobile, private"}}));
		QVERIFY(!annAgain->getStarred());
		QVERIFY(bobAgain->getStarred());
		QVERIFY(!bobAgain->getVcard());
		QCOMPARE(bobAgain->getName(), std::string("Bob"));
		QCOMPARE(bobAgain->getFriendList(), restored);
		// One object per contact.
		QCOMPARE(again->findFriend(Address::parse("sip:bob@example.org")), bobAgain);
		QCOMPARE(again->getFriendListByName("app_friends")->getFriends().back(), bobAgain);
	}

	// Regression: a card's address kept its password, shown with the contact, stored in the
	// contacts' database and sent back to a CardDAV server. The rest of the address stays.
	void cardsKeepNoPassword() {
		const auto card = Vcard::parse("BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Nina\r\n"
		                               "IMPP:sip:nina:secret@example.org;transport=tcp\r\n"
		                               "X-SIP:\"Nina\" <sips:nina:secret@work.org>\r\n"
		                               "IMPP:xmpp:nina@example.org\r\nEND:VCARD\r\n");
		QVERIFY(card);
		const std::list<std::string> kept{"sip:nina@example.org;transport=tcp", "\"Nina\" <sips:nina@work.org>",
		                                  "xmpp:nina@example.org"};
		QCOMPARE(card->getSipAddresses(), kept);
		QVERIFY(!QString::fromStdString(card->asVcard4String()).contains("secret"));
		const auto contact = makeCore()->createFriendFromVcard(card);
		QCOMPARE(uris(contact->getAddresses()),
		         (QStringList{"sip:nina@example.org;transport=tcp", "sips:nina@work.org"}));
		// Set as text, the same.
		card->setSipAddresses({"sip:nina:secret@example.org"});
		QCOMPARE(card->getSipAddresses(), std::list<std::string>{"sip:nina@example.org"});
	}

	// Regression: a card's value escaped as text ("\:", "\;", "\,"), one the address parser
	// refuses and an address in a TEL value kept their passwords: shown with the contact, stored and
	// written back to a CardDAV server. The rest of each value stays.
	void cardValuesKeepNoPassword_data() {
		QTest::addColumn<QByteArray>("property"); // one line of a card between FN and END
		QTest::addColumn<QStringList>("addresses");
		QTest::addColumn<QStringList>("numbers");
		const QStringList none;
		QTest::newRow("escaped colon") << QByteArray("IMPP:sip:nina\\:secret@example.org")
		                               << QStringList{"sip:nina@example.org"} << none;
		QTest::newRow("escaped separators") << QByteArray("IMPP:sip:nina\\:se\\,cret@example.org\\;transport=tcp")
		                                    << QStringList{"sip:nina@example.org;transport=tcp"} << none;
		QTest::newRow("escaped, display name") << QByteArray("X-SIP:\"Nina\" <sips:nina\\:secret@work.org>")
		                                       << QStringList{"\"Nina\" <sips:nina@work.org>"} << none;
		QTest::newRow("a display name's quoted pair stays")
		    << QByteArray("X-SIP:\"Nina \\\"N\\\"\" <sip:nina:secret@work.org>")
		    << QStringList{"\"Nina \\\"N\\\"\" <sip:nina@work.org>"} << none;
		QTest::newRow("refused host") << QByteArray("IMPP:sip:nina:secret@bad host.org;transport=tcp")
		                              << QStringList{"sip:nina@bad host.org;transport=tcp"} << none;
		QTest::newRow("refused, a password holding an @")
		    << QByteArray("IMPP:sip:nina:secret@x@example.org") << QStringList{"sip:nina@example.org"} << none;
		QTest::newRow("refused, escaped, display name") << QByteArray("X-SIP:\"Nina\" <SIPS:nina\\:secret@bad_host>")
		                                                << QStringList{"\"Nina\" <SIPS:nina@bad_host>"} << none;
		QTest::newRow("another scheme, escaped")
		    << QByteArray("IMPP:xmpp:nina\\,x@example.org") << QStringList{"xmpp:nina,x@example.org"} << none;
		QTest::newRow("number: an address")
		    << QByteArray("TEL:sip:nina:secret@example.org") << none << QStringList{"sip:nina@example.org"};
		QTest::newRow("number: tel with user information")
		    << QByteArray("TEL:tel:nina:secret@example.org") << none << QStringList{"nina@example.org"};
		QTest::newRow("number: escaped") << QByteArray("TEL;TYPE=work:sip:nina\\:secret@example.org") << none
		                                 << QStringList{"sip:nina@example.org"};
		QTest::newRow("number: refused address")
		    << QByteArray("TEL:sips:nina:secret@bad host") << none << QStringList{"sips:nina@bad host"};
		QTest::newRow("callto") << QByteArray("IMPP:callto:nina:secret@example.org")
		                        << QStringList{"callto:nina@example.org"} << none;
		QTest::newRow("tel") << QByteArray("IMPP:tel:nina:secret@example.org") << QStringList{"tel:nina@example.org"}
		                     << none;
		QTest::newRow("no scheme") << QByteArray("IMPP:nina:secret@example.org") << QStringList{"nina@example.org"}
		                           << none;
		QTest::newRow("x-sip") << QByteArray("IMPP:x-sip:nina:secret@example.org")
		                       << QStringList{"x-sip:nina@example.org"} << none;
		QTest::newRow("urn") << QByteArray("IMPP:urn:sip:nina:secret@example.org")
		                     << QStringList{"urn:sip:nina@example.org"} << none;
		QTest::newRow("display name without brackets")
		    << QByteArray("IMPP:Nina sip:nina:secret@example.org") << QStringList{"Nina sip:nina@example.org"} << none;
		QTest::newRow("a list") << QByteArray("IMPP:sip:nina@example.org, sip:bob:secret@example.org")
		                        << QStringList{"sip:nina@example.org, sip:bob@example.org"} << none;
		// Regression: a password holding a blank, a quote or a bracket was kept whole, in the card
		// written and in the friends database.
		QTest::newRow("a password holding a blank")
		    << QByteArray("IMPP:sip:nina:my secret@example.org") << QStringList{"sip:nina@example.org"} << none;
		QTest::newRow("a password holding brackets")
		    << QByteArray("IMPP:sip:nina:my <secret>@example.org") << QStringList{"sip:nina@example.org"} << none;
		QTest::newRow("a password holding a quote and a bracket")
		    << QByteArray("IMPP:sip:nina:sec\"<secret>@example.org") << QStringList{"sip:nina@example.org"} << none;
		QTest::newRow("a password holding a comma and a scheme")
		    << QByteArray("IMPP:sip:nina:a\\, sip:secret@example.org") << QStringList{"sip:nina@example.org"} << none;
		QTest::newRow("number: a password holding a tab and an @")
		    << QByteArray("TEL:sips:nina:my\tsecret@x@example.org") << none << QStringList{"sips:nina@example.org"};
		QTest::newRow("a list, passwords holding blanks")
		    << QByteArray("IMPP:sip:nina:my secret@example.org\\, Bob <sip:bob:a secret@example.org>")
		    << QStringList{"sip:nina@example.org, Bob <sip:bob@example.org>"} << none;
		// Regression: "https://nina:secret@example.org/x" became "https@example.org/x".
		QTest::newRow("a web address") << QByteArray("IMPP:https://nina:secret@example.org/x")
		                               << QStringList{"https://nina@example.org/x"} << none;
		QTest::newRow("number: a web address") << QByteArray("TEL:https://nina:secret@example.org/x?a=b:c@d") << none
		                                       << QStringList{"https://nina@example.org/x?a=b:c@d"};
		QTest::newRow("a web address with a port stays") << QByteArray("IMPP:https://example.org:8443/@nina")
		                                                 << QStringList{"https://example.org:8443/@nina"} << none;
		// Regression: after a web address with a path or a port, or before a second one, an
		// address kept its password; so did a web address whose user holds an "@" or is empty.
		QTest::newRow("a list, a web address with a path first")
		    << QByteArray("IMPP:https://nina:secret@example.org/x?y#z\\, sip:bob:secret@example.org")
		    << QStringList{"https://nina@example.org/x?y#z, sip:bob@example.org"} << none;
		QTest::newRow("a list, a web address with a port first")
		    << QByteArray("IMPP:https://example.org:8443/x\\,sip:bob:a secret@example.org")
		    << QStringList{"https://example.org:8443/x,sip:bob@example.org"} << none;
		QTest::newRow("number: two web addresses")
		    << QByteArray("TEL:https://nina:secret@example.org/x https://bob:secret@example.org/y") << none
		    << QStringList{"https://nina@example.org/x https://bob@example.org/y"};
		QTest::newRow("number: an address, then a web address")
		    << QByteArray("TEL:sip:bob:secret@example.org https://nina:secret@example.org/x") << none
		    << QStringList{"sip:bob@example.org https://nina@example.org/x"};
		QTest::newRow("a web address, a user holding @")
		    << QByteArray("IMPP:https://nina@mail.example:secret@example.org/x")
		    << QStringList{"https://nina@mail.example@example.org/x"} << none;
		QTest::newRow("a web address, no user")
		    << QByteArray("IMPP:https://:secret@example.org/x") << QStringList{"https://@example.org/x"} << none;
		QTest::newRow("number: no user") << QByteArray("TEL:sip::secret@example.org") << none
		                                 << QStringList{"sip:@example.org"};
		QTest::newRow("number: a web address at an IPv6 host, then another")
		    << QByteArray("TEL:https://[2001:db8::1]:8443/x https://bob:secret@example.org/y") << none
		    << QStringList{"https://[2001:db8::1]:8443/x https://bob@example.org/y"};
		QTest::newRow("number: a web address, then an address without a scheme")
		    << QByteArray("TEL:https://nina:secret@example.org/x\\, Bob <bob:secret@example.org>") << none
		    << QStringList{"https://nina@example.org/x, Bob <bob@example.org>"};
		QTest::newRow("a list, a web address with a user and a port stays")
		    << QByteArray("IMPP:https://nina@example.org:8443\\, sip:bob@example.org")
		    << QStringList{"https://nina@example.org:8443, sip:bob@example.org"} << none;
		QTest::newRow("without @, stays") << QByteArray("IMPP:sip:nina:word") << QStringList{"sip:nina:word"} << none;
		QTest::newRow("number: a list") << QByteArray("TEL:sip:nina@example.org, sip:bob:secret@example.org") << none
		                                << QStringList{"sip:nina@example.org, sip:bob@example.org"};
		QTest::newRow("number stays") << QByteArray("TEL:+33 1 23 (45)") << none << QStringList{"+33 1 23 (45)"};
		QTest::newRow("number at a host and port")
		    << QByteArray("TEL:+331@example.org:5060") << none << QStringList{"+331@example.org:5060"};
	}
	void cardValuesKeepNoPassword() {
		QFETCH(QByteArray, property);
		QFETCH(QStringList, addresses);
		QFETCH(QStringList, numbers);
		const auto card =
		    Vcard::parse(("BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Nina\r\n" + property + "\r\nEND:VCARD\r\n").toStdString());
		QVERIFY(card);
		QStringList kept;
		for (const auto &address : card->getSipAddresses())
			kept << QString::fromStdString(address);
		QCOMPARE(kept, addresses);
		kept.clear();
		for (const auto &number : card->getPhoneNumbersWithLabel())
			kept << QString::fromStdString(number->getPhoneNumber());
		QCOMPARE(kept, numbers);
		const std::string written = card->asVcard4String();
		QVERIFY2(!holdsSecret(written), written.c_str());
		// Read again, the same values.
		const auto again = Vcard::parse(written);
		QCOMPARE(again->getSipAddresses(), card->getSipAddresses());
		QCOMPARE(entries(again->getPhoneNumbersWithLabel()), entries(card->getPhoneNumbersWithLabel()));
		QCOMPARE(again->asVcard4String(), written);
		// Imported, the contact's card and rows in the friends database hold none either.
		auto core = makeCore();
		auto list = core->createFriendList();
		list->setDisplayName("app_friends");
		core->addFriendList(list);
		list->addFriend(core->createFriendFromVcard(card));
		const QByteArray stored = platform_test::readFile(mDir.filePath("friends.db"));
		QVERIFY(stored.contains("Nina"));
		QVERIFY2(!holdsSecret(stored), stored.constData());
	}

	// Regression: a photo's address kept its password, in the card written back to a book and in
	// the friends database. A picture's own data stays as it is.
	void photosKeepNoPassword_data() {
		QTest::addColumn<QByteArray>("property"); // the PHOTO line of a card
		QTest::addColumn<QString>("photo");
		QTest::newRow("a web address") << QByteArray("PHOTO;VALUE=uri:https://nina:secret@photos.example/p.jpg")
		                               << "https://nina@photos.example/p.jpg";
		QTest::newRow("a port, a query and a password holding a blank")
		    << QByteArray("PHOTO:http://nina:my secret@127.0.0.1:8080/a.png?who=Nina")
		    << "http://nina@127.0.0.1:8080/a.png?who=Nina";
		QTest::newRow("no user") << QByteArray("PHOTO:https://:secret@photos.example/p.jpg")
		                         << "https://@photos.example/p.jpg";
		QTest::newRow("no password stays")
		    << QByteArray("PHOTO:https://photos.example/@nina/p.jpg") << "https://photos.example/@nina/p.jpg";
		QTest::newRow("a picture's data stays")
		    << QByteArray("PHOTO:data:image/png;base64,iVBO@secret") << "data:image/png;base64,iVBO@secret";
		QTest::newRow("an inline picture stays")
		    << QByteArray("PHOTO;ENCODING=b;TYPE=PNG:iVBOsecret@x") << "data:image/png;base64,iVBOsecret@x";
	}
	void photosKeepNoPassword() {
		QFETCH(QByteArray, property);
		QFETCH(QString, photo);
		const auto card =
		    Vcard::parse(("BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Nina\r\n" + property + "\r\nEND:VCARD\r\n").toStdString());
		QVERIFY(card);
		QCOMPARE(QString::fromStdString(card->getPhoto()), photo);
		const bool data = photo.startsWith("data:");
		QCOMPARE(holdsSecret(card->asVcard4String()), data);
		// Stored, and given by the program itself: the friends database holds none either.
		auto core = makeCore();
		auto list = core->createFriendList();
		list->setDisplayName("app_friends");
		core->addFriendList(list);
		auto contact = core->createFriendFromVcard(card);
		list->addFriend(contact);
		auto typed = core->createFriend();
		typed->setName("Bob");
		typed->setPhoto(property.mid(property.indexOf(':') + 1).toStdString());
		list->addFriend(typed);
		if (!data) QCOMPARE(QString::fromStdString(typed->getPhoto()), photo);
		const QByteArray stored = platform_test::readFile(mDir.filePath("friends.db"));
		QVERIFY(stored.contains("Nina") && stored.contains("Bob"));
		QVERIFY2(holdsSecret(stored) == data, stored.constData());
	}

	// Regression: an address typed as a contact's number kept its password, shown with the contact
	// and stored. A number stays as typed.
	void numbersKeepNoPassword_data() {
		QTest::addColumn<QString>("typed");
		QTest::addColumn<QString>("kept");
		QTest::newRow("SIP address") << "sip:nina:secret@example.org"
		                             << "sip:nina@example.org";
		QTest::newRow("display name") << "\"Nina\" <sips:nina:secret@example.org;transport=tls>"
		                              << "\"Nina\" <sips:nina@example.org;transport=tls>";
		QTest::newRow("user:password@host") << "nina:secret@example.org"
		                                    << "nina@example.org";
		QTest::newRow("tel") << "tel:nina:secret@example.org"
		                     << "tel:nina@example.org";
		QTest::newRow("callto") << "CallTo:nina:secret@example.org"
		                        << "CallTo:nina@example.org";
		QTest::newRow("refused address") << "sip:nina:secret@bad host"
		                                 << "sip:nina@bad host";
		// The text before a URI that loses its password loses the password it holds too.
		QTest::newRow("refused, text before") << "x:sip:nina:secret@b <sips:nina:secret@bad"
		                                      << "x@b <sips:nina@bad";
		QTest::newRow("display name without brackets") << "Nina sip:nina:secret@example.org"
		                                               << "Nina sip:nina@example.org";
		QTest::newRow("a list") << "sip:nina@example.org, sip:bob:secret@example.org"
		                        << "sip:nina@example.org, sip:bob@example.org";
		// Regression: a password holding a blank, a quote or a bracket was kept whole, and a web
		// address lost its scheme's "://" and its user.
		QTest::newRow("a password holding a blank") << "sip:nina:my secret@example.org"
		                                            << "sip:nina@example.org";
		QTest::newRow("a password holding a quote and a bracket") << "sip:nina:sec\"<secret>@example.org"
		                                                          << "sip:nina@example.org";
		QTest::newRow("in angle brackets, a password holding an @, a comma and a scheme")
		    << "\"Nina\" <sip:nina:a@b, sip:secret@example.org>"
		    << "\"Nina\" <sip:nina@example.org>";
		QTest::newRow("a web address") << "https://nina:secret@example.org/x"
		                               << "https://nina@example.org/x";
		QTest::newRow("a web address, then an address")
		    << "https://nina:secret@example.org/x, sip:bob:secret@example.org"
		    << "https://nina@example.org/x, sip:bob@example.org";
		// Regression: the address after a web address's path kept its password when no scheme
		// began it.
		QTest::newRow("a web address, then an address without a scheme")
		    << "https://nina:secret@example.org/x, Bob <bob:secret@example.org>"
		    << "https://nina@example.org/x, Bob <bob@example.org>";
		QTest::newRow("a web address, then a user and password at a host")
		    << "https://nina:secret@example.org/x?a=b bob:secret@example.org"
		    << "https://nina@example.org/x?a=b bob@example.org";
		QTest::newRow("a web address with a token alone") << "https://:secret@example.org/x"
		                                                  << "https://@example.org/x";
		QTest::newRow("SIP address without password") << "sip:nina@example.org:5060"
		                                              << "sip:nina@example.org:5060";
		QTest::newRow("number") << "+33 (1) 23-45"
		                        << "+33 (1) 23-45";
		QTest::newRow("number at a host and port") << "0612@example.org:5060"
		                                           << "0612@example.org:5060";
	}
	void numbersKeepNoPassword() {
		QFETCH(QString, typed);
		QFETCH(QString, kept);
		auto core = makeCore();
		auto list = core->createFriendList();
		list->setDisplayName("app_friends");
		core->addFriendList(list);
		auto nina = core->createFriend();
		nina->createVcard("Nina");
		nina->addPhoneNumberWithLabel(Factory::get()->createFriendPhoneNumber(typed.toStdString(), "sip"));
		list->addFriend(nina);
		QCOMPARE(entries(nina->getPhoneNumbersWithLabel()), (Numbers{{kept.toStdString(), "sip"}}));
		QVERIFY(!holdsSecret(nina->getVcard()->asVcard4String()));
		QVERIFY(!holdsSecret(platform_test::readFile(mDir.filePath("friends.db"))));
		core.reset();
		const auto again = makeCore()->getFriendListByName("app_friends")->getFriends().front();
		QCOMPARE(entries(again->getPhoneNumbersWithLabel()), (Numbers{{kept.toStdString(), "sip"}}));
	}

	// Regression: contacts stored by an earlier version with a password in their addresses and
	// card are read without it, the rest of each address kept, and the database loses it.
	void anEarlierDatabaseLosesItsPasswords() {
		const std::string card = "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Nina Ray\r\n"
		                         "IMPP:sip:nina:secret@example.org\r\nIMPP:sip:nina:secret@work.org:5070\r\n"
		                         "TEL:+33 1\r\nTEL;TYPE=sip:sip:nina:secret@home.org\r\nEND:VCARD\r\n";
		writeEarlierDatabase(
		    "INSERT INTO friends VALUES(1, 1, 'Nina Ray', '\"Nina\" <sip:nina:secret@work.org:5070>', '" + card +
		    "', 1, '', '');"
		    "INSERT INTO friend_addresses VALUES(1, 'sip:nina:secret@example.org');"
		    "INSERT INTO friend_addresses VALUES(1, 'sip:nina:secret@work.org:5070;transport=tls');"
		    "INSERT INTO friend_phone_numbers VALUES(1, '+33 1', 'work');"
		    "INSERT INTO friend_phone_numbers VALUES(1, 'sip:nina:secret@home.org', 'sip');");
		QVERIFY(platform_test::readFile(mDir.filePath("friends.db")).contains("secret"));
		auto core = makeCore();
		const auto list = core->getFriendListByName("app_friends");
		QVERIFY(list);
		QCOMPARE(list->getFriends().size(), size_t(1));
		const auto nina = list->getFriends().front();
		QCOMPARE(uris(nina->getAddresses()),
		         (QStringList{"sip:nina@example.org", "sip:nina@work.org:5070;transport=tls"}));
		QCOMPARE(nina->getAddress()->asStringUriOnly(), std::string("sip:nina@work.org:5070;transport=tls"));
		QVERIFY(!QString::fromStdString(nina->getVcard()->asVcard4String()).contains("secret"));
		QCOMPARE(entries(nina->getPhoneNumbersWithLabel()), (Numbers{{"+33 1", "work"}, {"sip:nina@home.org", "sip"}}));
		QVERIFY(nina->getStarred());
		// Found, hence called, by the address without its password.
		QCOMPARE(core->findFriend(Address::parse("sip:nina@example.org")), nina);
		QVERIFY(!platform_test::readFile(mDir.filePath("friends.db")).contains("secret"));

		core.reset();
		const auto again = makeCore()->getFriendListByName("app_friends");
		QCOMPARE(uris(again->getFriends().front()->getAddresses()),
		         (QStringList{"sip:nina@example.org", "sip:nina@work.org:5070;transport=tls"}));
	}

	// Regression: an earlier version kept some contacts' addresses and numbers in their card
	// alone; read, the tables' none replaced them, and the rewrite lost them for good. A card's
	// password went nowhere either: no table row told of it, so the file kept it.
	void anEarlierCardAloneKeepsItsAddresses_data() {
		QTest::addColumn<QString>("card"); // the values between FN and END
		QTest::addColumn<QStringList>("addresses");
		QTest::addColumn<QStringList>("numbers");
		QTest::newRow("with passwords") << "IMPP:sip:nina:secret@example.org;transport=tcp\r\n"
		                                   "IMPP:sip:nina@work.org\r\nTEL;TYPE=sip:sip:nina:secret@home.org\r\n"
		                                << QStringList{"sip:nina@example.org;transport=tcp", "sip:nina@work.org"}
		                                << QStringList{"sip=sip:nina@home.org"};
		QTest::newRow("in other forms") << "IMPP:callto:nina:secret@example.org\r\nIMPP:sip:nina@work.org\r\n"
		                                   "TEL;TYPE=sip:sip:nina@home.org, sip:bob:secret@home.org\r\n"
		                                << QStringList{"sip:nina@work.org"}
		                                << QStringList{"sip=sip:nina@home.org, sip:bob@home.org"};
		QTest::newRow("without") << "IMPP:sip:nina@example.org\r\nIMPP:sip:nina@work.org\r\nTEL;TYPE=work:+33 1\r\n"
		                         << QStringList{"sip:nina@example.org", "sip:nina@work.org"}
		                         << QStringList{"work=+33 1"};
	}
	void anEarlierCardAloneKeepsItsAddresses() {
		QFETCH(QString, card);
		QFETCH(QStringList, addresses);
		QFETCH(QStringList, numbers);
		writeEarlierDatabase("INSERT INTO friends VALUES(1, 1, 'Nina Ray', 'sip:nina@work.org', "
		                     "'BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Nina Ray\r\n" +
		                     card.toStdString() + "END:VCARD\r\n', 0, '', '');");
		const auto shown = [](const std::shared_ptr<Friend> &contact) {
			QStringList out = uris(contact->getAddresses());
			for (const auto &[number, label] : entries(contact->getPhoneNumbersWithLabel()))
				out << QString::fromStdString(label + "=" + number);
			return out;
		};
		auto core = makeCore();
		const auto nina = core->getFriendListByName("app_friends")->getFriends().front();
		QCOMPARE(shown(nina), addresses + numbers);
		QCOMPARE(nina->getAddress()->asString(), std::string("sip:nina@work.org"));
		QVERIFY(!QString::fromStdString(nina->getVcard()->asVcard4String()).contains("secret"));
		QVERIFY(!platform_test::readFile(mDir.filePath("friends.db")).contains("secret"));
		nina->edit();
		nina->setStarred(true);
		nina->done(); // written again
		core.reset();
		const auto again = makeCore()->getFriendListByName("app_friends")->getFriends().front();
		QCOMPARE(shown(again), addresses + numbers);
		QVERIFY(again->getStarred());
	}

	void dialPlansCanBeReplaced() {
		const auto full = Factory::get()->getDialPlans();
		QVERIFY(full.size() > 200);
		QCOMPARE(Factory::get()->getDialPlans(), full); // the same objects, in the same order
		const auto plan = std::make_shared<DialPlan>("Testland", "TL", "999", 8, "00", "0");
		sim::setDialPlans({plan});
		QCOMPARE(Factory::get()->getDialPlans(), std::list<std::shared_ptr<DialPlan>>{plan});
		sim::reset();
		QCOMPARE(Factory::get()->getDialPlans(), full);
	}
};

ORVELLE_TEST(CoreFriendsTest)
#include "CoreFriendsTest.moc"
