// The contact cache: first entry kept on a duplicate (with its debug line), exact keys, and what
// each contact signal of the driver makes it forget.
#include "DriverFixture.h"

#include "model/friend/FriendsManager.h"

using namespace orvelle::test;

namespace {
using FriendPtr = std::shared_ptr<kestrova::Friend>;

// An empty string gives a contact without any address, used for the case where a removal has no
// address to look up.
FriendPtr makeContact(const std::string &address) {
	auto contact = std::make_shared<kestrova::Friend>();
	if (!address.empty()) contact->setAddress(kestrova::Address::parse(address));
	return contact;
}

std::shared_ptr<const kestrova::Address> at(const std::string &address) {
	return kestrova::Address::parse(address);
}
} // namespace

class FriendsManagerTest : public QObject {
	Q_OBJECT
	std::unique_ptr<DriverFixture> mFixture;
	// Created and dropped in the core thread, where the driver's signals are emitted too.
	std::shared_ptr<FriendsManager> mManager;

	void on(const std::function<void(FriendsManager &)> &fn) {
		runInCoreThread([&] { fn(*mManager); });
	}
	template <class R> R read(const std::function<R(FriendsManager &)> &fn) {
		return inCore<R>([&] { return fn(*mManager); });
	}
	QStringList knownKeys() {
		return read<QStringList>([](FriendsManager &m) { return m.getKnownFriends().keys(); });
	}
	QStringList unknownKeys() {
		return read<QStringList>([](FriendsManager &m) { return m.getUnknownFriends().keys(); });
	}
	QStringList others() {
		return read<QStringList>([](FriendsManager &m) { return m.getOtherAddresses(); });
	}

private slots:
	void init() {
		mFixture = std::make_unique<DriverFixture>();
		mFixture->start();
		mManager = inCore<std::shared_ptr<FriendsManager>>([] { return FriendsManager::create(); });
	}
	void cleanup() {
		// The manager goes before the fixture, while the driver it listens to still exists.
		runInCoreThread([this] { mManager.reset(); });
		mFixture.reset();
	}

	void duplicatesKeepTheFirstEntry() {
		const auto first = makeContact("sip:ann@example.org");
		const auto second = makeContact("sip:ann@example.org");
		// Has to exist before the appends, or their debug lines would be missed.
		MessageCapture capture;
		on([&](FriendsManager &m) {
			m.appendKnownFriend(at("sip:ann@example.org"), first);
			// The display name is no part of the key, so this collides with the entry above and
			// the first contact stays.
			m.appendKnownFriend(at("\"Ann\" <sip:ann@example.org>"), second); // same key
			m.appendUnknownFriend(at("sip:ann@example.org"), first);
			m.appendUnknownFriend(at("sip:ann@example.org"), second);
			m.appendOtherAddress("sip:zoe@example.org");
			m.appendOtherAddress("sip:ann@x.org");
			m.appendOtherAddress("sip:zoe@example.org");
			// Keys are compared exactly, so "Ann" and "ann" are two entries, and this append logs
			// no line.
			m.appendKnownFriend(at("sip:Ann@example.org"), second); // letter case: another key
		});
		// Logged as they stand, without the class prefix.
		QCOMPARE(capture.messages(QtDebugMsg).filter("friend is already").join('|'),
		         QString("friend is already in konwn list, return|friend is already in unkonwn list, return|"
		                 "friend is already in other addresses, return"));
		QCOMPARE(read<FriendPtr>([](FriendsManager &m) { return m.getKnownFriendAtKey("sip:ann@example.org"); }),
		         first);
		QCOMPARE(read<FriendPtr>([](FriendsManager &m) { return m.getUnknownFriendAtKey("sip:ann@example.org"); }),
		         first);
		QCOMPARE(read<FriendPtr>([](FriendsManager &m) { return m.getKnownFriendAtKey("sip:Ann@example.org"); }),
		         second);
		// Unlike the keys of the maps, these keep the order of insertion: zoe stays before ann.
		QCOMPARE(others(), (QStringList{"sip:zoe@example.org", "sip:ann@x.org"}));
		// A key that is not there gives a null pointer.
		QVERIFY(!read<FriendPtr>([](FriendsManager &m) { return m.getUnknownFriendAtKey("sip:nobody@x.org"); }));

		// Removing an absent address does nothing, so two are still there afterwards.
		on([](FriendsManager &m) {
			m.removeOtherAddress("sip:absent@x.org");
			m.removeUnknownFriend("sip:ann@example.org");
		});
		QCOMPARE(others().size(), 2);
		QCOMPARE(unknownKeys(), QStringList());

		on([](FriendsManager &m) { m.clearMaps(); });
		// The three lists are joined so that one comparison shows clearMaps emptied the other
		// addresses as well as both maps.
		QCOMPARE(knownKeys() + unknownKeys() + others(), QStringList());
		QVERIFY(!read<FriendPtr>([](FriendsManager &m) { return m.getKnownFriendAtKey("sip:ann@example.org"); }));
	}

	void contactSignalsForgetEntries_data() {
		QTest::addColumn<QString>("signal");
		QTest::addColumn<QStringList>("known");
		QTest::addColumn<QStringList>("unknown");
		QTest::addColumn<QStringList>("other");
		// Before: Bob known under "sip:a…" and "sip:b…", unknown under "sip:c…", his address among
		// the other addresses.
		const QStringList both{"sip:a@x.org", "sip:b@x.org"};
		// A created contact may have been looked up earlier and filed as unknown, so that entry
		// goes, along with his address among the others; both known keys stay.
		QTest::newRow("created forgets the unknown entry only")
		    << "friendCreated" << both << QStringList() << QStringList{"sip:zoe@x.org"};
		QTest::newRow("updated removes the first known key only")
		    << "friendUpdated" << QStringList{"sip:b@x.org"} << QStringList() << QStringList{"sip:zoe@x.org"};
		QTest::newRow("removed likewise")
		    << "friendRemoved" << QStringList{"sip:b@x.org"} << QStringList() << QStringList{"sip:zoe@x.org"};
	}
	void contactSignalsForgetEntries() {
		QFETCH(QString, signal);
		QFETCH(QStringList, known);
		QFETCH(QStringList, unknown);
		QFETCH(QStringList, other);
		// His own address differs from all three keys he is filed under, so the map entries can be
		// found by the contact alone and not by his address.
		const auto bob = makeContact("sip:bob@x.org");
		on([&](FriendsManager &m) {
			m.appendKnownFriend(at("sip:b@x.org"), bob);
			m.appendKnownFriend(at("sip:a@x.org"), bob);
			m.appendUnknownFriend(at("sip:c@x.org"), bob);
			m.appendOtherAddress("sip:bob@x.org");
			m.appendOtherAddress("sip:zoe@x.org");
		});
		// Emitted in the core thread, as the driver does, so the manager's handlers have run
		// before the keys are read.
		runInCoreThread([&] {
			const auto driver = CoreModel::getInstance();
			if (signal == "friendCreated")
				emit driver->friendCreated(bob);
			else if (signal == "friendUpdated")
				emit driver->friendUpdated(bob);
			else
				emit driver->friendRemoved(bob);
		});
		QCOMPARE(knownKeys(), known);
		QCOMPARE(unknownKeys(), unknown);
		QCOMPARE(others(), other);
	}

	void contactWithoutAddressLeavesOtherAddresses() {
		const auto nobody = makeContact("");
		on([&](FriendsManager &m) {
			// The contact is filed under the same address that stands among the others. The
			// unknown entry is found by its contact and goes; the other address would have to be
			// found by the contact's address, which is missing, so it stays.
			m.appendUnknownFriend(at("sip:c@x.org"), nobody);
			m.appendOtherAddress("sip:c@x.org");
		});
		runInCoreThread([&] { emit CoreModel::getInstance()->friendRemoved(nobody); });
		QCOMPARE(unknownKeys(), QStringList());
		QCOMPARE(others(), QStringList{"sip:c@x.org"});
	}
};

ORVELLE_TEST(FriendsManagerTest)
#include "FriendsManagerTest.moc"
