// The contact search model against a started driver: which sources and filter reach the core,
// the limit and its announcements, and what the results feed (the contact cache and the copies of
// LDAP contacts in "ldap_friends").
#include "DriverFixture.h"

#include "model/friend/FriendsManager.h"
#include "model/search/MagicSearchModel.h"
#include "model/tool/ToolModel.h"

#include <QSignalSpy>
#include <kestrova/address.h>
#include <kestrova/friend.h>
#include <kestrova/magic_search.h>

using namespace orvelle::test;

namespace {
const char *const LdapUrl = "ldap://directory.example.org";

// Picks the search calls out of the operations the simulated core recorded. Comparing rfind() at
// position 0 with 0 is a prefix test. An entry carries the quoted filter and the source flags,
// such as MagicSearch::getContactsListAsync "alice" 5.
QStringList searches() {
	QStringList names;
	for (const auto &operation : kestrova::sim::operations())
		if (operation.name.rfind("MagicSearch::", 0) == 0) names << QString::fromStdString(operation.name);
	return names;
}
// Makes a new contact that belongs to no list yet. Two calls with the same address give two
// distinct objects, which the tests below tell apart by pointer.
std::shared_ptr<kestrova::Friend> contactAt(const char *name, const char *address) {
	auto contact = std::make_shared<kestrova::Friend>();
	contact->setName(name);
	contact->setAddress(kestrova::Address::parse(address));
	return contact;
}
} // namespace

// init() and cleanup() give each test row its own driver, core and model. The model's methods are
// called on the core thread, through runInCoreThread() or inCore(), while the checks run on the
// test's thread.
class MagicSearchModelTest : public QObject {
	Q_OBJECT
	std::unique_ptr<DriverFixture> mFixture;
	std::shared_ptr<kestrova::Core> mCore;
	std::shared_ptr<MagicSearchModel> mModel;

	// The lambda borrows the arguments by reference, so it must have run before this returns.
	// Results come asynchronously: the pump lets them arrive, and the tests check them right after
	// the call.
	void search(const QString &filter, int flags, int maxResults = -1) {
		runInCoreThread(
		    [&] { mModel->search(filter, flags, KestrovaEnums::MagicSearchAggregation::Friend, maxResults); });
		mFixture->pump();
	}
	std::list<std::shared_ptr<kestrova::Friend>> ldapFriends() {
		return inCore<std::list<std::shared_ptr<kestrova::Friend>>>(
		    [] { return ToolModel::getLdapFriendList()->getFriends(); });
	}

private slots:
	void init() {
		mFixture = std::make_unique<DriverFixture>();
		mFixture->start();
		mCore = mFixture->core();
		mModel = inCore<std::shared_ptr<MagicSearchModel>>(
		    [this] { return MagicSearchModel::create(mCore->createMagicSearch()); });
		// Drops what start-up recorded, because sourcesAndFilter() compares the whole list of
		// searches and not just its last entry.
		kestrova::sim::clearOperations();
	}
	void cleanup() {
		// The model lets go of its listener and dies on the core thread, while the driver still
		// runs. The test's own reference to the core goes next, and the fixture last.
		runInCoreThread([this] {
			mModel->onRemoveListener();
			mModel.reset();
		});
		mCore.reset();
		mFixture.reset();
	}

	void sourcesAndFilter_data() {
		QTest::addColumn<QString>("filter");
		QTest::addColumn<int>("flags");
		QTest::addColumn<bool>("syncLdap");
		QTest::addColumn<int>("minCharacters");
		QTest::addColumn<QString>("expected");
		QTest::newRow("lower-cased") << "Alice" << 5 << false << 0 << "\"alice\" 5";
		// The star turns into an empty text. With LDAP not synchronised, listing everything drops
		// the LDAP flag 4, so 5 becomes 1.
		QTest::newRow("everything, LDAP not synchronised") << "*" << 5 << false << 0 << "\"\" 1";
		QTest::newRow("everything, LDAP synchronised") << "*" << 5 << true << 0 << "\"\" 5";
		// 132 is 128 + 4. The LDAP flag goes as above, but the CardDAV flag 128 stays, since an
		// empty text is not shorter than a minimum of 0.
		QTest::newRow("empty filter, CardDAV kept") << "" << 132 << false << 0 << "\"\" 128";
		// Two characters are under the minimum of 3, so 129 loses 128 and the other source is
		// still searched.
		QTest::newRow("shorter than the CardDAV minimum") << "ab" << 129 << false << 3 << "\"ab\" 1";
		QTest::newRow("as long as the minimum") << "abc" << 129 << false << 3 << "\"abc\" 129";
		QTest::newRow("everything with a CardDAV minimum") << "*" << 129 << false << 3 << "\"\" 1";
		QTest::newRow("only a lone star means everything") << "**" << 5 << false << 0 << "\"**\" 5";
	}
	void sourcesAndFilter() {
		QFETCH(QString, filter);
		QFETCH(int, flags);
		QFETCH(bool, syncLdap);
		QFETCH(int, minCharacters);
		QFETCH(QString, expected);
		inSettings([&](SettingsModel &settings) {
			settings.setSyncLdapContacts(syncLdap);
			settings.setCardDAVMinCharResearch(minCharacters);
		});
		search(filter, flags);
		// Comparing the whole list also proves that one call starts exactly one search.
		QCOMPARE(searches(), QStringList{"MagicSearch::getContactsListAsync " + expected});
	}

	// Regression: the text was logged at each key, an address's password with it.
	void typedTextIsNotLogged() {
		const QString typed = "alice:secret@example.org";
		MessageCapture capture;
		// Types the text key by key, 24 searches in all. The tell-tale "alice:s" is present from
		// the seventh on.
		for (qsizetype length = 1; length <= typed.size(); ++length)
			search(typed.left(length), 1);
		// One line per search shows that the logging did take place, so the absence checked next
		// means something.
		QCOMPARE(capture.count(QtInfoMsg, "Searching"), int(typed.size()));
		for (const QString &line : capture.all())
			QVERIFY2(!line.contains("alice:s"), qPrintable(line));
	}

	void limitIsAnnouncedOnChange() {
		QSignalSpy changed(mModel.get(), &MagicSearchModel::maxResultsChanged);
		// 50 is announced, the repeated 50 is not, -1 is announced, and 0 leaves the limit at -1
		// without an announcement.
		for (int limit : {50, 50, -1, 0})
			search("a", 1, limit);
		QCOMPARE(changed.count(), 2);
		QCOMPARE(changed.at(0).first().toInt(), 50);
		QCOMPARE(changed.at(1).first().toInt(), -1);
		QCOMPARE(inCore<int>([this] { return mModel->getMaxResults(); }), -1);
		runInCoreThread([this] { mModel->setMaxResults(7); });
		QCOMPARE(inCore<int>([this] { return mModel->getMaxResults(); }), 7);
	}

	void resultsAreAnnouncedBeforeTheStoresAreFed() {
		runInCoreThread([this] {
			mCore->addRemoteContactDirectory(std::make_shared<kestrova::RemoteContactDirectory>(
			    kestrova::RemoteContactDirectory::Type::Ldap, LdapUrl));
		});
		kestrova::sim::addDirectoryContact(LdapUrl, "Lee", "sip:lee@directory.example.org");
		int seen = -1;
		// Starts at 1, a value the check for 0 rejects, so the test cannot pass if the signal
		// never comes.
		size_t copiedWhenAnnounced = 1;
		// The direct connection runs the lambda inside the emission. A queued one would look at
		// the list later, when the copy may already be there.
		connect(
		    mModel.get(), &MagicSearchModel::searchResultsReceived, this,
		    [&](const MagicSearchModel::Results &results) {
			    seen = int(results.size());
			    copiedWhenAnnounced = ToolModel::getLdapFriendList()->getFriends().size();
		    },
		    Qt::DirectConnection);
		const auto driver = CoreModel::getInstance();
		QSignalSpy created(driver.get(), &CoreModel::friendCreated);
		search("lee", 4);
		QCOMPARE(seen, 1);
		QCOMPARE(copiedWhenAnnounced, size_t(0));
		QCOMPARE(ldapFriends().size(), size_t(1));
		QCOMPARE(created.count(), 1);
		// The directory hands the same contact again: already copied, nothing more.
		search("lee", 4);
		QCOMPARE(ldapFriends().size(), size_t(1));
		QCOMPARE(created.count(), 1);
	}

	void aFriendOfTheAppListIsNeverCopied() {
		runInCoreThread([this] {
			mCore->addRemoteContactDirectory(std::make_shared<kestrova::RemoteContactDirectory>(
			    kestrova::RemoteContactDirectory::Type::Ldap, LdapUrl));
		});
		kestrova::sim::addDirectoryContact(LdapUrl, "Lee", "sip:lee@directory.example.org");
		// The directory hands out one object per entry: the user keeps that very contact.
		const auto lee = inCore<std::shared_ptr<kestrova::Friend>>([this] {
			// A separate search on the same core fetches the contact without going through the
			// model, so nothing is copied yet. iterate() has to deliver the result before
			// getLastSearch() is read.
			auto raw = mCore->createMagicSearch();
			raw->getContactsListAsync("lee", "", 4, kestrova::MagicSearch::Aggregation::Friend);
			mCore->iterate();
			auto contact = raw->getLastSearch().front()->getFriend();
			ToolModel::getAppFriendList()->addFriend(contact);
			return contact;
		});
		const auto driver = CoreModel::getInstance();
		// Created after the contact joined the app list, so it counts what the search below
		// causes.
		QSignalSpy created(driver.get(), &CoreModel::friendCreated);
		search("lee", 4);
		QVERIFY(lee);
		QCOMPARE(created.count(), 0);
		QCOMPARE(ldapFriends().size(), size_t(0));
	}

	void theFirstContactAtAnAddressStaysTheUnknownOne() {
		const auto first = contactAt("Ann", "sip:ann@example.org");
		const auto second = contactAt("Ann at work", "sip:ann@example.org");
		runInCoreThread([&] {
			for (const auto &[name, contact] : {std::pair{"app_friends", first}, std::pair{"work", second}}) {
				auto list = mCore->createFriendList();
				list->setDisplayName(name);
				list->addFriend(contact);
				mCore->addFriendList(list);
			}
		});
		search("ann", 1);
		const auto kept = inCore<std::shared_ptr<kestrova::Friend>>(
		    [] { return FriendsManager::getInstance()->getUnknownFriendAtKey("sip:ann@example.org"); });
		// Compares pointers: both contacts share the address, so comparing addresses could not
		// tell which one was kept.
		QCOMPARE(kept, first);
	}

	void copiesIntoAFriendList_data() {
		QTest::addColumn<int>("kind");
		QTest::addColumn<int>("announced");
		QTest::newRow("new contact: added and announced") << 0 << 1;
		QTest::newRow("same object: nothing") << 1 << 0;
		QTest::newRow("same address: replaced silently") << 2 << 0;
		QTest::newRow("same number: replaced silently") << 3 << 0;
	}
	void copiesIntoAFriendList() {
		QFETCH(int, kind);
		QFETCH(int, announced);
		const auto driver = CoreModel::getInstance();
		const auto present = contactAt("Old", "sip:lee@directory.example.org");
		present->addPhoneNumber("+3312");
		// Kind 1 passes the very object already listed, kind 2 another object with its address.
		// Kind 3 shares just the number, and kind 0 shares neither.
		auto incoming = kind == 1 ? present : contactAt("Lee", "sip:lee@directory.example.org");
		if (kind == 3) {
			incoming = contactAt("Lee", "sip:other@directory.example.org");
			incoming->addPhoneNumber("+3312");
		}
		if (kind == 0) incoming = contactAt("New", "sip:new@directory.example.org");
		QSignalSpy created(driver.get(), &CoreModel::friendCreated);
		const auto listed = inCore<std::list<std::shared_ptr<kestrova::Friend>>>([&] {
			auto list = ToolModel::getLdapFriendList();
			list->addFriend(present);
			mModel->updateFriendListWithFriend(incoming, list);
			return list->getFriends();
		});
		QCOMPARE(created.count(), announced);
		// The new contact makes two entries. A replacement removes the old one, so the count stays
		// at 1.
		QCOMPARE(listed.size(), size_t(kind == 0 ? 2 : 1));
		// Looks for the incoming object itself: updating the old contact in place would not
		// satisfy this.
		QVERIFY(std::find(listed.begin(), listed.end(), incoming) != listed.end());
	}
};

ORVELLE_TEST(MagicSearchModelTest)
#include "MagicSearchModelTest.moc"
