// The stand-in's contact search over one core's data: which source finds what, matching,
// aggregation, the limit and the order of the results.
#include "TestRegistry.h"

#include <QTemporaryDir>
#include <QtTest>
#include <kestrova/kestrova.h>
#include <kestrova/sim.h>

using namespace kestrova;

namespace {
// Keeps the callbacks as text in the order they came, so one comparison checks both which were
// made and their sequence. A source appears as its number, as in "more 8".
class SearchRecorder : public MagicSearchListener {
public:
	void onSearchResultsReceived(const std::shared_ptr<MagicSearch> &) override {
		events << "results";
	}
	void onMoreResultsAvailable(const std::shared_ptr<MagicSearch> &, MagicSearch::Source source) override {
		events << QString("more %1").arg(int(source));
	}
	QStringList events;
};

// "name|address|number|flags" for each result: the friend's name (or "-"), the result's address
// without scheme (or "-"), its number.
QStringList describe(const std::list<std::shared_ptr<SearchResult>> &results) {
	QStringList out;
	for (const auto &result : results) {
		// Either pointer may be null: a caller who is no contact has no friend, and a contact with
		// only a number has no address.
		const auto contact = result->getFriend();
		const auto address = result->getAddress();
		out << QString("%1|%2|%3|%4")
		           .arg(contact ? QString::fromStdString(contact->getName()) : "-",
		                address ? QString::fromStdString(address->getUsername() + "@" + address->getDomain()) : "-",
		                QString::fromStdString(result->getPhoneNumber()))
		           .arg(result->getSourceFlags());
	}
	return out;
}
} // namespace

class MagicSearchTest : public QObject {
	Q_OBJECT
	QTemporaryDir mDir;
	// Made anew by init() for each test and data row, and stopped and released by cleanup().
	std::shared_ptr<Core> mCore;

	// Adds the contact to a list and returns it, so that the caller can go on to star it. A null
	// number means that the contact gets none, and an empty address list is allowed too.
	std::shared_ptr<Friend> addContact(const std::shared_ptr<FriendList> &list, const char *name,
	                                   std::initializer_list<const char *> addresses, const char *number = nullptr) {
		auto contact = mCore->createFriend();
		contact->setName(name);
		for (const char *address : addresses)
			contact->addAddress(Address::parse(address));
		if (number) contact->addPhoneNumber(number);
		list->addFriend(contact);
		return contact;
	}
	std::list<std::shared_ptr<SearchResult>> search(const std::shared_ptr<MagicSearch> &search, const char *filter,
	                                                int flags, MagicSearch::Aggregation aggregation) {
		// This only starts the search. The results are there once iterate() has run, so
		// getLastSearch() has to come after it.
		search->getContactsListAsync(filter, "", flags, aggregation);
		mCore->iterate();
		return search->getLastSearch();
	}

private slots:
	// Ann (starred, two addresses) and Bob in "app_friends", Eve with a number only in "work";
	// calls from Carl and then from Ann; a message from Dora; Lee in an LDAP directory.
	void init() {
		sim::reset();
		Factory::get()->setDataDir(mDir.path().toStdString());
		// The folder outlives the single test, so the stored contacts, calls and chats of the one
		// before are deleted. This has to happen before the core is created, or its data would add
		// to what is set up below.
		QFile::remove(mDir.filePath("friends.db"));
		QFile::remove(mDir.filePath("call-history.db"));
		QFile::remove(mDir.filePath("chats.json"));
		mCore = Factory::get()->createCore(mDir.filePath("rc").toStdString(), "", nullptr);
		mCore->start();
		auto app = mCore->createFriendList();
		app->setDisplayName("app_friends");
		auto work = mCore->createFriendList();
		work->setDisplayName("work");
		addContact(app, "Ann Lee", {"sip:ann@example.org", "sip:ann@work.org"}, "+33 6 12")->setStarred(true);
		addContact(app, "Bob", {"sip:bob@example.org"}, "+44999");
		addContact(work, "Eve", {}, "+3355");
		mCore->addFriendList(app);
		mCore->addFriendList(work);
		// The order matters: Ann calls last, so she comes before Carl in results sorted newest
		// first. Each call is hung up as soon as it is made.
		for (const char *from : {"sip:carl@remote.org", "sip:ann@example.org"})
			sim::peer(from)->hangUp(sim::peer(from)->call(mCore, "sip:me@example.org"));
		sim::peer("sip:dora@remote.org")->sendMessage(mCore, "sip:me@example.org", "hello");
		sim::addDirectoryContact("ldap://dir.test", "Lee", "sip:lee@dir.org");
		mCore->addRemoteContactDirectory(
		    std::make_shared<RemoteContactDirectory>(RemoteContactDirectory::Type::Ldap, "ldap://dir.test"));
		mCore->iterate();
	}
	void cleanup() {
		mCore->stop();
		mCore.reset();
	}
	void cleanupTestCase() {
		// The factory outlives this test object, whose temporary folder goes with it, so the
		// folder's path is taken back.
		Factory::get()->setDataDir("");
	}

	void sourcesAndMatching_data() {
		// The flags are a bit mask of sources. As the rows use them, 1 is the friend lists, 2 the
		// call logs, 4 the LDAP directory, 8 the chat rooms and 32 the favourites.
		QTest::addColumn<QString>("filter");
		QTest::addColumn<int>("flags");
		QTest::addColumn<int>("aggregation");
		QTest::addColumn<QStringList>("expected");
		const int friendAggregation = int(MagicSearch::Aggregation::Friend);
		const int none = int(MagicSearch::Aggregation::None);
		// Eve has no address, and with friends aggregated her number isn't put into the result
		// either, so both fields stay bare.
		QTest::newRow("every friend list, empty filter")
		    << "" << 1 << friendAggregation
		    << QStringList{"Ann Lee|ann@example.org||1", "Bob|bob@example.org||1", "Eve|-||1"};
		QTest::newRow("name, ignoring case")
		    << "ANN L" << 1 << friendAggregation << QStringList{"Ann Lee|ann@example.org||1"};
		// The filter matches Ann's second address, yet her one result carries the first.
		QTest::newRow("user name of a second address")
		    << "ann@work" << 1 << friendAggregation << QStringList{"Ann Lee|ann@example.org||1"};
		QTest::newRow("number") << "999" << 1 << friendAggregation << QStringList{"Bob|bob@example.org||1"};
		QTest::newRow("favourites") << "" << 32 << friendAggregation << QStringList{"Ann Lee|ann@example.org||32"};
		QTest::newRow("call logs: the friend, else the address, newest first")
		    << "" << 2 << friendAggregation << QStringList{"Ann Lee|ann@example.org||2", "-|carl@remote.org||2"};
		QTest::newRow("chat rooms") << "" << 8 << friendAggregation << QStringList{"-|dora@remote.org||8"};
		// Both calls are searched as well, but neither Ann nor Carl matches "dor", so only the
		// chat room's bit is set.
		QTest::newRow("an address alone matches by its user name")
		    << "dor" << (8 | 2) << friendAggregation << QStringList{"-|dora@remote.org||8"};
		// Ann is in a friend list, in the call log and starred: 1 + 2 + 32 = 35. Friends come
		// first, then the bare addresses of Carl and Dora.
		QTest::newRow("one result per friend with every source's bit")
		    << "" << (1 | 2 | 8 | 32) << friendAggregation
		    << QStringList{"Ann Lee|ann@example.org||35", "Bob|bob@example.org||1", "Eve|-||1", "-|carl@remote.org||2",
		                   "-|dora@remote.org||8"};
		QTest::newRow("LDAP directory") << "lee" << 4 << friendAggregation << QStringList{"Lee|lee@dir.org||4"};
		QTest::newRow("meetings and requests find nothing") << "" << (16 | 64) << friendAggregation << QStringList{};
		// Ann's two addresses give two results. A number makes a result only where there is no
		// address, so Eve's is listed while Ann's and Bob's are not.
		QTest::newRow("no aggregation: one per address, else per number")
		    << "" << 1 << none
		    << QStringList{"Ann Lee|ann@example.org||1", "Ann Lee|ann@work.org||1", "Bob|bob@example.org||1",
		                   "Eve|-|+3355|1"};
	}
	void sourcesAndMatching() {
		QFETCH(QString, filter);
		QFETCH(int, flags);
		QFETCH(int, aggregation);
		QFETCH(QStringList, expected);
		const auto results = search(mCore->createMagicSearch(), filter.toUtf8().constData(), flags,
		                            MagicSearch::Aggregation(aggregation));
		QCOMPARE(describe(results), expected);
		// The expression x & -x leaves the lowest set bit, so 35 gives 1 and 32 gives 32. This
		// checks hasSourceFlag against one source that the mask is known to contain.
		for (const auto &result : results)
			QVERIFY(result->hasSourceFlag(MagicSearch::Source(result->getSourceFlags() & -result->getSourceFlags())));
	}

	void sameSearchSameOrder() {
		auto magic = mCore->createMagicSearch();
		// A value of -1 has every bit set and so asks all sources at once, the LDAP directory
		// included.
		const QStringList first = describe(search(magic, "", -1, MagicSearch::Aggregation::Friend));
		QCOMPARE(describe(search(magic, "", -1, MagicSearch::Aggregation::Friend)), first);
		QCOMPARE(first.size(), 6); // Ann, Bob, Eve, Carl, Dora, Lee
	}

	void limitCutsAndTellsWhichSourcesHadMore() {
		auto magic = mCore->createMagicSearch();
		auto recorder = std::make_shared<SearchRecorder>();
		magic->addListener(recorder);
		magic->setLimitedSearch(true);
		magic->setSearchLimit(2);
		magic->getContactsListAsync("", "", 1 | 2 | 8, MagicSearch::Aggregation::Friend);
		QVERIFY(recorder->events.isEmpty()); // reported in the next iterate()
		mCore->iterate();
		QCOMPARE(describe(magic->getLastSearch()),
		         (QStringList{"Ann Lee|ann@example.org||3", "Bob|bob@example.org||1"}));
		// The limit of 2 keeps Ann and Bob. Eve is cut from source 1, Carl from 2 and Dora from 8,
		// so each source reports more, and all of that comes before the results.
		QCOMPARE(recorder->events, (QStringList{"more 1", "more 2", "more 8", "results"}));
	}
};

ORVELLE_TEST(MagicSearchTest)
#include "MagicSearchTest.moc"
