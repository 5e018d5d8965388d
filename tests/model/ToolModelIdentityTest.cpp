// The identity and lookup helpers of ToolModel against a started driver: addresses, display
// names, the contact cache, own addresses, presence both ways, friend lists and devices.
#include "BusTestSupport.h"

#include "model/friend/FriendsManager.h"
#include "model/tool/ToolModel.h"

#include "WaitLimit.h"
#include <QLocale>

using namespace orvelle::test;

namespace {
// The filters of the driver's contact-search results, as they arrive in the core thread.
class SearchResults : public QObject {
public:
	// Needs a started driver, since it connects to the CoreModel instance. The direct connection
	// records each filter in the emitting thread, before the emission returns; a queued one would
	// wait for the test thread's event loop.
	SearchResults() {
		connect(
		    CoreModel::getInstance().get(), &CoreModel::magicSearchResultReceived, this,
		    [this](const QString &filter) {
			    QMutexLocker guard(&mMutex);
			    mFilters << filter;
		    },
		    Qt::DirectConnection);
	}
	// Returns a copy made under the lock, so the test thread can compare it while the core thread
	// goes on appending.
	QStringList filters() const {
		QMutexLocker guard(&mMutex);
		return mFilters;
	}

private:
	// Mutable because filters() is const and still has to lock it.
	mutable QMutex mMutex;
	QStringList mFilters;
};

// Only builds the contact: it is in no list until a caller adds it. The name may be empty, which
// displayName() uses.
std::shared_ptr<kestrova::Friend> makeFriend(const std::string &name, const std::string &address) {
	auto contact = std::make_shared<kestrova::Friend>();
	contact->setName(name);
	contact->setAddress(kestrova::Address::parse(address));
	return contact;
}
} // namespace

class ToolModelIdentityTest : public QObject {
	Q_OBJECT
	std::unique_ptr<DriverFixture> mFixture;

	DriverFixture &fixture() {
		return *mFixture;
	}
	// A contact of the program's own list.
	void addFriend(const std::string &name, const std::string &address) {
		// Adds the contact without emitting friendCreated, so this is not the full path of a
		// contact saved by the user; saveBoss below covers that.
		runInCoreThread([&] { ToolModel::getAppFriendList()->addFriend(makeFriend(name, address)); });
	}

	// A directory that answers "Mallory" for the address of the user's contact Boss.
	static void addDirectoryAnsweringForBoss(const std::shared_ptr<kestrova::Core> &core) {
		// The URL given to the simulated directory and the one registered in the core must be the
		// same, as it is what links the entry to the searches.
		kestrova::sim::addDirectoryContact("ldap://dir.test", "Mallory", "sip:boss@remote.org");
		runInCoreThread([&] {
			core->addRemoteContactDirectory(std::make_shared<kestrova::RemoteContactDirectory>(
			    kestrova::RemoteContactDirectory::Type::Ldap, "ldap://dir.test"));
		});
	}
	// The name calls, chats and the history show for an address.
	static QString shownName(const QString &address) {
		// Asks again on each call and keeps nothing, so a test can compare the name before and
		// after a contact is saved.
		return inCore<QString>([&] { return ToolModel::getDisplayName(address); });
	}

private slots:
	void init() {
		// A new driver for each test and each data row: the contact caches and search counts
		// checked below would otherwise depend on the order of the tests.
		mFixture = std::make_unique<DriverFixture>();
		fixture().start();
		kestrova::sim::setRegistrar("example.org", {});
	}
	void cleanup() {
		mFixture.reset();
	}

	// Each row pairs a text as a user may type it with the address it must give; an empty uri
	// stands for no address.
	void interpretUrl_data() {
		QTest::addColumn<QString>("text");
		QTest::addColumn<QString>("uri");
		QTest::newRow("empty") << ""
		                       << "";
		QTest::newRow("complete") << "sip:bob@remote.org"
		                          << "sip:bob@remote.org";
		QTest::newRow("user name") << "bob"
		                           << "sip:bob@example.org";
		// A name or a number after a scheme read as SIP's is at the default domain.
		QTest::newRow("name after sip:") << "sip:bob"
		                                 << "sip:bob@example.org";
		// Spaces inside the number are dropped: "+33 6 12 34" becomes +3361234 before the domain
		// is added.
		QTest::newRow("number after sip:") << "sip:+33 6 12 34"
		                                   << "sip:+3361234@example.org";
		QTest::newRow("upper-case scheme") << "SIP:bob"
		                                   << "sip:bob@example.org";
		// A tel: number ends up as a SIP address at the default domain, the same result as after
		// sip:.
		QTest::newRow("tel:") << "tel:+33 6 12 34"
		                      << "sip:+3361234@example.org";
		// A text that cannot be read as an address gives none, even though a valid one is nested
		// inside it.
		QTest::newRow("no address") << "sip:<sip:bob@remote.org>"
		                            << "";
	}
	void interpretUrl() {
		QFETCH(QString, text);
		QFETCH(QString, uri);
		// Made the default account, at example.org, the domain the incomplete texts are expected
		// to receive.
		addAccount(fixture(), "sip:ann@example.org", true);
		// The leading :: is needed: the local variable uri fetched above hides the test helper of
		// the same name.
		QCOMPARE(::uri(inCore<std::shared_ptr<kestrova::Address>>([&] { return ToolModel::interpretUrl(text); })), uri);
	}

	// The rows go through the sources of a name, from the user's own contact down to the bare URI.
	void displayName_data() {
		QTest::addColumn<QString>("address");
		QTest::addColumn<QString>("name");
		// The contact's name wins over the one the address carries: "Robert" comes in and "Bob
		// Lee" is shown.
		QTest::newRow("contact's name") << "\"Robert\" <sip:bob@remote.org>"
		                                << "Bob Lee";
		// An empty contact name counts as no name, so the lookup goes on to the "Caro" in the
		// address instead of showing a blank.
		QTest::newRow("contact without name: address's own") << "\"Caro\" <sip:carol@remote.org>"
		                                                     << "Caro";
		// The address carries no name here; "Ann Example" comes from the identity of the account
		// added in displayName().
		QTest::newRow("own account's identity") << "sip:ann@example.org"
		                                        << "Ann Example";
		QTest::newRow("user name") << "sip:dave@remote.org"
		                           << "dave";
		// With neither a name nor a user part, the whole URI is shown, so the result is not empty.
		QTest::newRow("no user name: the URI") << "sip:remote.org"
		                                       << "sip:remote.org";
	}
	void displayName() {
		QFETCH(QString, address);
		QFETCH(QString, name);
		addAccount(fixture(), "\"Ann Example\" <sip:ann@example.org>", true);
		addFriend("Bob Lee", "sip:bob@remote.org");
		addFriend("", "sip:carol@remote.org");
		const auto parsed = kestrova::Address::parse(address.toStdString());
		QCOMPARE(inCore<QString>([&] { return ToolModel::getDisplayName(parsed); }), name);
		// The null pointer is given its full type to choose the overload for addresses. No address
		// means an empty name, not a crash.
		QCOMPARE(inCore<QString>([] { return ToolModel::getDisplayName(std::shared_ptr<const kestrova::Address>()); }),
		         QString());
		// A text goes through the same order once interpreted, and stays itself when it does not.
		if (!address.startsWith("sip:remote.org"))
			QCOMPARE(inCore<QString>([&] { return ToolModel::getDisplayName(address); }), name);
		// The text is not an address and comes back unchanged.
		QCOMPARE(inCore<QString>([] { return ToolModel::getDisplayName(QStringLiteral("sip:<nobody>")); }),
		         "sip:<nobody>");
	}

	void contactsAreCachedOnceFound() {
		const auto core = fixture().core();
		addFriend("Bob", "sip:bob@remote.org");
		// Has a display name other than the contact's, which must not matter: the match and the
		// cache key below use the bare URI.
		const auto bob = kestrova::Address::parse("\"B\" <sip:bob@remote.org>");
		const auto found =
		    inCore<std::shared_ptr<kestrova::Friend>>([&] { return ToolModel::findFriendByAddress(bob); });
		QVERIFY(found);
		// The lookup itself puts the contact in the known friends; nothing else in this test does.
		QVERIFY(inCore<bool>([] { return FriendsManager::getInstance()->isInKnownFriends("sip:bob@remote.org"); }));
		// Later lookups answer from the cache, even once the core no longer has the contact.
		runInCoreThread([&] { ToolModel::getAppFriendList()->removeFriend(found); });
		QCOMPARE(inCore<std::shared_ptr<kestrova::Friend>>([&] { return ToolModel::findFriendByAddress(bob); }), found);
	}

	// The remote directories are slow and limited: each unresolved address is asked of them once.
	void unresolvedAddressesAreSearchedOnce() {
		const auto core = fixture().core();
		// One entry only: carol can be resolved by the directory, while zoe, asked for later,
		// cannot.
		kestrova::sim::addDirectoryContact("ldap://dir.test", "Carol Remote", "sip:carol@remote.org");
		runInCoreThread([&] {
			core->addRemoteContactDirectory(std::make_shared<kestrova::RemoteContactDirectory>(
			    kestrova::RemoteContactDirectory::Type::Ldap, "ldap://dir.test"));
		});
		// Connected before the first lookup, so that its answer cannot be missed.
		SearchResults results;
		const auto lookup = [](const QString &address) {
			return inCore<std::shared_ptr<kestrova::Friend>>([&] { return ToolModel::findFriendByAddress(address); });
		};
		// Twice in one pass of the core thread, so that the answer cannot come in between: the
		// second lookup, before the answer, starts no second search.
		QVERIFY(inCore<bool>([] {
			return !ToolModel::findFriendByAddress(QStringLiteral("sip:carol@remote.org")) &&
			       !ToolModel::findFriendByAddress(QStringLiteral("sip:carol@remote.org"));
		}));
		// The answer arrives from the core thread at its own time, so the check is retried until
		// the limit. A second search answering later is caught by the totals at the end.
		QTRY_COMPARE_WITH_TIMEOUT(results.filters(), QStringList{"sip:carol@remote.org"}, waitLimit(5000));
		// Lets the work that follows the result finish, so that the contact found is in place for
		// the next lookup.
		fixture().pump();
		const auto carol = lookup("sip:carol@remote.org");
		QVERIFY(carol);
		QCOMPARE(carol->getName(), std::string("Carol Remote"));
		// Once resolved, the address leaves the set of those without a contact, where it would
		// still count as unresolved.
		QVERIFY(
		    inCore<bool>([] { return !FriendsManager::getInstance()->isInOtherAddresses("sip:carol@remote.org"); }));
		// Not in the directory: searched once, then left to the display-name fallbacks.
		QVERIFY(!lookup("sip:zoe@remote.org"));
		// Gives the first search for zoe time to answer, so the lookup below tests an address
		// already searched in vain, not one still waiting.
		fixture().pump();
		QVERIFY(!lookup("sip:zoe@remote.org"));
		fixture().pump();
		// Five lookups in all, three for carol and two for zoe, but only two searches: one for
		// each address.
		QCOMPARE(kestrova::sim::directorySearchCount("ldap://dir.test"), 2);
		// A search without a match reports a result too, so zoe's filter is here next to carol's.
		QCOMPARE(results.filters().size(), 2);
	}

	// A directory's entry for the address of one of the user's contacts never names that contact:
	// whether the contact was made before the directory answered searches of another name, or
	// after it answered searches of its address, and whether that answer had named the address
	// already before the user saved the contact.
	void ownContactBeforeTheDirectory_data() {
		QTest::addColumn<bool>("contactFirst");
		// Goes only with contactFirst false: with the contact saved first, the check for "Mallory"
		// would fail.
		QTest::addColumn<bool>("shownBefore");
		QTest::addColumn<bool>("cacheListFirst");
		QTest::newRow("contact, then searches of the directory's name") << true << false << false;
		QTest::newRow("searches of the address, then the contact") << false << false << false;
		QTest::newRow("searches of the address, the name shown, then the contact") << false << true << false;
		// The lists as a start may read them back: the directory's cache before the user's own.
		QTest::newRow("searches of the address, then the contact, cache listed first") << false << false << true;
	}
	void ownContactBeforeTheDirectory() {
		// One body serves the four rows: contactFirst decides on which side of the searches the
		// contact is saved, and the other two flags add a step each.
		QFETCH(bool, contactFirst);
		QFETCH(bool, shownBefore);
		QFETCH(bool, cacheListFirst);
		const auto core = fixture().core();
		if (cacheListFirst) {
			runInCoreThread([&] {
				// The program's list is removed if present, then both are asked for again, the
				// directory's cache first. Each getter makes its list when there is none, so the
				// order of these two calls is the order of the lists.
				if (const auto own = core->getFriendListByName(ToolModel::AppFriendList)) core->removeFriendList(own);
				ToolModel::getLdapFriendList();
				ToolModel::getAppFriendList();
			});
		}
		addDirectoryAnsweringForBoss(core);
		const auto shown = [] { return shownName(QStringLiteral("sip:boss@remote.org")); };
		// Saved as the contact form saves it: in the program's list, then announced.
		const auto saveBoss = [] {
			runInCoreThread([] {
				const auto boss = makeFriend("Boss", "sip:boss@remote.org");
				ToolModel::getAppFriendList()->addFriend(boss);
				emit CoreModel::getInstance()->friendCreated(boss);
			});
		};
		SearchResults results;
		// With the contact saved first, the search goes by the directory's name for the entry, in
		// lower case; otherwise by the address itself.
		const QString filter = contactFirst ? QStringLiteral("mallory") : QStringLiteral("sip:boss@remote.org");
		if (contactFirst) saveBoss();
		// Twice: the second answer takes the place of the first in the directory's cache.
		for (int search = 1; search <= 2; ++search) {
			runInCoreThread([&] {
				CoreModel::getInstance()->searchInMagicSearch(filter, int(kestrova::MagicSearch::Source::LdapServers),
				                                              KestrovaEnums::MagicSearchAggregation::Friend, 50);
			});
			// Waits for the first answer before the second search starts, as the filters grow by
			// one with each round.
			QTRY_COMPARE_WITH_TIMEOUT(results.filters().size(), search, waitLimit(5000));
			// Lets the directory's cache take in the answer before the next search or check.
			fixture().pump();
		}
		// More than a check: asking for the name makes the program resolve the address to Mallory,
		// and saving the contact must undo that.
		if (shownBefore) QCOMPARE(shown(), QString("Mallory"));
		if (!contactFirst) saveBoss();
		QCOMPARE(shown(), QString("Boss"));
		// The name alone is not enough: the lookup must also return the user's own contact and not
		// the directory's.
		const auto found = inCore<std::shared_ptr<kestrova::Friend>>(
		    [] { return ToolModel::findFriendByAddress(QStringLiteral("sip:boss@remote.org")); });
		QVERIFY(found);
		QCOMPARE(found->getName(), std::string("Boss"));
	}

	// So when the user gives the address to a contact she kept under another: the saved contact
	// announces an update, not a new contact. Regression: the directory's name stayed.
	void ownContactGivenTheAddressBeforeTheDirectory() {
		const auto core = fixture().core();
		addDirectoryAnsweringForBoss(core);
		const auto shown = [] { return shownName(QStringLiteral("sip:boss@remote.org")); };
		std::shared_ptr<kestrova::Friend> boss;
		runInCoreThread([&] {
			boss = makeFriend("Boss", "sip:boss.home@remote.org");
			ToolModel::getAppFriendList()->addFriend(boss);
			emit CoreModel::getInstance()->friendCreated(boss);
		});
		SearchResults results;
		runInCoreThread([&] {
			CoreModel::getInstance()->searchInMagicSearch(QStringLiteral("sip:boss@remote.org"),
			                                              int(kestrova::MagicSearch::Source::LdapServers),
			                                              KestrovaEnums::MagicSearchAggregation::Friend, 50);
		});
		QTRY_COMPARE_WITH_TIMEOUT(results.filters().size(), 1, waitLimit(5000));
		fixture().pump();
		// Confirms that the directory's name was in use; without this, the last check could pass
		// with no answer ever having arrived.
		QCOMPARE(shown(), QString("Mallory"));
		runInCoreThread([&] {
			// The address is added before the signal goes out, so those who react to the update
			// already see it on the contact.
			boss->addAddress(kestrova::Address::parse("sip:boss@remote.org"));
			emit CoreModel::getInstance()->friendUpdated(boss);
		});
		QCOMPARE(shown(), QString("Boss"));
	}

	void withoutDirectoriesNothingIsSearched() {
		SearchResults results;
		QVERIFY(!inCore<std::shared_ptr<kestrova::Friend>>(
		    [] { return ToolModel::findFriendByAddress(QStringLiteral("sip:zoe@remote.org")); }));
		// Gives a search the time to report; checked at once, the empty list would prove little.
		fixture().pump();
		QVERIFY(results.filters().isEmpty());
		// The address is still noted as one without a contact, even though no directory could be
		// asked.
		QVERIFY(inCore<bool>([] { return FriendsManager::getInstance()->isInOtherAddresses("sip:zoe@remote.org"); }));
	}

	void ownAddresses() {
		// Ann registers (a contact address); Bob is refused (an identity only).
		kestrova::sim::Registrar refusing;
		// Set before Bob's account is added, since adding it starts the registration that has to
		// be refused.
		refusing.mode = kestrova::sim::Registrar::Mode::Reject;
		kestrova::sim::setRegistrar("other.org", refusing);
		const auto ann = addAccount(fixture(), "sip:ann@example.org");
		const auto bob = addAccount(fixture(), "sip:bob@other.org");
		// Two helpers because isMe() has an overload for texts and one for addresses, and they
		// answer differently while there is no default account.
		const auto isMeText = [](const char *text) {
			return inCore<bool>([&] { return ToolModel::isMe(QString(text)); });
		};
		const auto isMeAddress = [](const char *text) {
			return inCore<bool>([&] { return ToolModel::isMe(kestrova::Address::parse(text)); });
		};
		const auto isLocal = [](const char *text) {
			return inCore<bool>([&] { return ToolModel::isLocal(QString(text)); });
		};
		// Without a default account: contact addresses for a text, identities for an address.
		QVERIFY(isMeText("sip:ann@example.org"));
		// Bob's registration was refused, so he has no contact address and the text overload does
		// not know him; the address overload just below finds him by his identity.
		QVERIFY(!isMeText("sip:bob@other.org"));
		QVERIFY(isMeAddress("sip:bob@other.org"));
		QVERIFY(!isMeAddress("sip:carol@example.org"));
		QVERIFY(!isMeText("sip:<nobody>"));
		// isLocal() says no even for a registered account as long as none is the default.
		QVERIFY(!isLocal("sip:ann@example.org"));
		// An account is found by its identity, so a refused registration does not hide it.
		QCOMPARE(inCore<std::shared_ptr<kestrova::Account>>(
		             [] { return ToolModel::findAccount(QStringLiteral("sip:bob@other.org")); }),
		         bob);
		QVERIFY(!inCore<std::shared_ptr<kestrova::Account>>(
		    [] { return ToolModel::findAccount(QStringLiteral("SIP:x")); }));

		// With one: only its contact address.
		runInCoreThread([&] { fixture().core()->setDefaultAccount(bob); });
		// Ann is still registered, but she is no longer "me" once another account is the default.
		QVERIFY(!isMeText("sip:ann@example.org"));
		QVERIFY(!isMeAddress("sip:bob@other.org")); // not registered: no contact address
		runInCoreThread([&] { fixture().core()->setDefaultAccount(ann); });
		QVERIFY(isMeText("sip:ann@example.org"));
		QVERIFY(isMeAddress("sip:ann@example.org"));
		// The display name in the text plays no part in the comparison.
		QVERIFY(isLocal("\"A\" <sip:ann@example.org>"));
		QVERIFY(!isLocal("sip:bob@other.org"));
	}

	void localDeviceOfAConference() {
		const auto ann = addAccount(fixture(), "sip:ann@example.org", true);
		// The registered contact address, not the identity, is what a device is compared with
		// below.
		const auto contact = ann->getContactAddress();
		QVERIFY(contact);
		// The conference's own participant has the account's identity; stranger below differs from
		// this conference in that alone.
		const auto me = std::make_shared<kestrova::Participant>(kestrova::Address::parse("sip:ann@example.org"));
		const auto conference = std::make_shared<kestrova::Conference>(me);
		const auto check = [&](const std::shared_ptr<kestrova::Conference> &in, const std::string &device) {
			return inCore<bool>([&] {
				return ToolModel::isLocal(
				    in, std::make_shared<kestrova::ParticipantDevice>(kestrova::Address::parse(device)));
			});
		};
		QVERIFY(check(conference, contact->asStringUriOnly()));
		// The same address with one more parameter is another device: a second device of Ann's
		// must not pass for this one.
		QVERIFY(!check(conference, contact->asStringUriOnly() + ";gr=other")); // exact comparison
		QVERIFY(!check(conference, "sip:bob@remote.org"));
		const auto stranger = std::make_shared<kestrova::Conference>(
		    std::make_shared<kestrova::Participant>(kestrova::Address::parse("sip:zoe@remote.org")));
		// The device matches, but the conference's own participant is not Ann, so the answer is
		// no: both conditions have to hold.
		QVERIFY(!check(stranger, contact->asStringUriOnly()));
	}

	void configAccountSection() {
		addAccount(fixture(), "sip:ann@example.org");
		addAccount(fixture(), "sip:bob@example.org");
		// Third in the list and counted from 0, which gives section proxy_2.
		const auto carol = addAccount(fixture(), "sip:carol@example.org");
		QCOMPARE(inCore<std::string>([&] { return ToolModel::configAccountSection(carol); }), std::string("proxy_2"));
		runInCoreThread([&] { fixture().core()->removeAccount(carol); });
		// An account no longer in the core has no position, so the plain name "account" takes the
		// place of a numbered one.
		QCOMPARE(inCore<std::string>([&] { return ToolModel::configAccountSection(carol); }), std::string("account"));
	}

	void presenceBothWays_data() {
		QTest::addColumn<KestrovaEnums::Presence>("presence");
		QTest::addColumn<int>("activity"); // -1: none
		QTest::addColumn<QString>("description");
		// The one presence here without an activity; the other four are told apart by their
		// activity type.
		QTest::newRow("online") << KestrovaEnums::Presence::Online << -1 << "";
		QTest::newRow("busy") << KestrovaEnums::Presence::Busy << 3 << "busy";
		QTest::newRow("do not disturb") << KestrovaEnums::Presence::DoNotDisturb << 12 << "dnd";
		QTest::newRow("offline") << KestrovaEnums::Presence::Offline << 14 << "offline";
		QTest::newRow("away") << KestrovaEnums::Presence::Away << 1 << "away";
	}
	void presenceBothWays() {
		QFETCH(KestrovaEnums::Presence, presence);
		QFETCH(int, activity);
		QFETCH(QString, description);
		// The model is built in the core thread, with a note that must come back unchanged.
		const auto model = inCore<std::shared_ptr<kestrova::PresenceModel>>(
		    [&] { return ToolModel::appPresenceToCorePresenceModel(presence, "back at 3"); });
		QVERIFY(model);
		// The basic status does not separate offline from online; the activity does.
		QCOMPARE(model->getBasicStatus(), kestrova::PresenceBasicStatus::Open); // Offline too
		QCOMPARE(model->getActivity() ? model->getActivity()->getType() : -1, activity);
		// Online has no activity object, so there is no description to read.
		if (activity >= 0) QCOMPARE(QString::fromStdString(model->getActivity()->getDescription()), description);
		const auto note = model->getNthService(0)->getNthNote(0);
		QCOMPARE(note->getContent(), std::string("back at 3"));
		// The language is the first two letters of the locale's name, for example "en" from
		// "en_US".
		QCOMPARE(QString::fromStdString(note->getLang()), QLocale().name().left(2));
		// The way back: each presence must survive the trip through the core's model.
		QCOMPARE(int(ToolModel::corePresenceModelToAppPresence(model)), int(presence));
	}

	void presenceThatDoesNotMap() {
		MessageCapture capture;
		// Undefined has no counterpart in the core, so the result is null with a warning, not a
		// model that others could take for a real presence.
		QVERIFY(!inCore<std::shared_ptr<kestrova::PresenceModel>>(
		    [] { return ToolModel::appPresenceToCorePresenceModel(KestrovaEnums::Presence::Undefined, ""); }));
		QCOMPARE(capture.count(QtWarningMsg, "Trying to build PresenceModel from Undefined presence"), 1);
		QCOMPARE(int(ToolModel::corePresenceModelToAppPresence(nullptr)), int(KestrovaEnums::Presence::Undefined));
		auto closed = std::make_shared<kestrova::PresenceModel>();
		// A closed status without an activity is not read as Offline, which this program writes as
		// open with an offline activity.
		closed->setBasicStatus(kestrova::PresenceBasicStatus::Closed);
		QCOMPARE(int(ToolModel::corePresenceModelToAppPresence(closed)), int(KestrovaEnums::Presence::Undefined));
		auto meeting = std::make_shared<kestrova::PresenceModel>();
		// An activity the program has no presence for gives Undefined and a warning with its
		// number.
		meeting->setActivity(10, "meeting");
		QCOMPARE(int(ToolModel::corePresenceModelToAppPresence(meeting)), int(KestrovaEnums::Presence::Undefined));
		QCOMPARE(capture.count(QtWarningMsg, "[ToolModel]: unhandled core activity type : 10"), 1);
		// No note, no note object.
		const auto plain = inCore<std::shared_ptr<kestrova::PresenceModel>>(
		    [] { return ToolModel::appPresenceToCorePresenceModel(KestrovaEnums::Presence::Online, ""); });
		// An empty note text adds no note at all, so presenceBothWays() may read note 0 only
		// because it passes a text.
		QCOMPARE(plain->getNthService(0)->getNbNotes(), 0u);
	}

	void friendLists() {
		const auto core = fixture().core();
		const auto ldap = inCore<std::shared_ptr<kestrova::FriendList>>([] { return ToolModel::getLdapFriendList(); });
		QCOMPARE(ldap->getType(), kestrova::FriendList::Type::ApplicationCache);
		// The second request returns the same object: the list is made once and then found again.
		QCOMPARE(inCore<std::shared_ptr<kestrova::FriendList>>([] { return ToolModel::getLdapFriendList(); }), ldap);
		const auto app = inCore<std::shared_ptr<kestrova::FriendList>>([] { return ToolModel::getAppFriendList(); });
		QCOMPARE(app->getType(), kestrova::FriendList::Type::Default);
		// The name is spelled out here on purpose of the check: another name in ToolModel would no
		// longer lead to this list.
		QCOMPARE(
		    inCore<std::shared_ptr<kestrova::FriendList>>([&] { return core->getFriendListByName("app_friends"); }),
		    app);
		// A friend list saves itself through its core: in the core's thread, as the program does.
		const auto bob =
		    inCore<std::shared_ptr<kestrova::Friend>>([] { return makeFriend("Bob", "sip:bob@remote.org"); });
		// Each starts as the opposite of what is expected, so the checks fail if the block below
		// does not set them.
		bool added = false, sameAddressOtherObject = true, inNoList = true;
		runInCoreThread([&] {
			app->addFriend(bob);
			added = ToolModel::friendIsInFriendList(app, bob);
			// Membership goes by object, not by address: an equal contact made anew is not in the
			// list. A null list holds nobody.
			sameAddressOtherObject = ToolModel::friendIsInFriendList(app, makeFriend("Bob", "sip:bob@remote.org"));
			inNoList = ToolModel::friendIsInFriendList(nullptr, bob);
		});
		QVERIFY(added);
		QVERIFY(!sameAddressOtherObject);
		QVERIFY(!inNoList);
	}

	void soundDevicesAndCalls() {
		// A device has to match both the id and the capability asked for: sim:mic is found for
		// recording but not for playing.
		const auto find = [](const char *id, kestrova::AudioDevice::Capabilities capability) {
			return inCore<std::shared_ptr<kestrova::AudioDevice>>(
			    [&] { return ToolModel::findAudioDevice(id, capability); });
		};
		QVERIFY(find("sim:mic", kestrova::AudioDevice::CapabilityRecord));
		QVERIFY(!find("sim:mic", kestrova::AudioDevice::CapabilityPlay));
		QVERIFY(find("sim:headset", kestrova::AudioDevice::CapabilityPlay));
		// Ids are case-sensitive: "sim:Mic" is not "sim:mic".
		QVERIFY(!find("sim:Mic", kestrova::AudioDevice::CapabilityRecord));
		QCOMPARE(ToolModel::createVariant(find("sim:speaker", kestrova::AudioDevice::CapabilityPlay)),
		         (QVariantMap{{"id", "sim:speaker"}, {"display_name", "Simulated speaker"}}));
		// No device still gives a map with both keys, so a reader of the map finds an empty id and
		// a placeholder name.
		QCOMPARE(ToolModel::createVariant(nullptr), (QVariantMap{{"id", ""}, {"display_name", "Unknown device name"}}));

		const auto core = fixture().core();
		std::shared_ptr<kestrova::Call> call;
		// No account is added in this test: the call is looked up by its remote address alone.
		runInCoreThread([&] { call = kestrova::sim::peer("sip:bob@remote.org")->call(core, "sip:ann@example.org"); });
		QCOMPARE(inCore<std::shared_ptr<kestrova::Call>>(
		             [] { return ToolModel::getCallByRemoteAddress("sip:bob@remote.org"); }),
		         call);
		// Bob at remote.org is in a call, but this text does not name his address, so no call is
		// returned.
		QVERIFY(!inCore<std::shared_ptr<kestrova::Call>>([] { return ToolModel::getCallByRemoteAddress("SIP:bob"); }));
	}
};

// As the class with Q_OBJECT is defined in this .cpp file, its moc output is included below it.
ORVELLE_TEST(ToolModelIdentityTest)
#include "ToolModelIdentityTest.moc"
