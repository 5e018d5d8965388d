// The call history against a started driver: what an entry reads of its log, its name following
// the contacts, deletion, and the list and proxy over the default account's logs.
#include "../model/DriverFixture.h"

#include "core/call-history/CallHistoryCore.h"
#include "core/call-history/CallHistoryGui.h"
#include "core/call-history/CallHistoryList.h"
#include "core/call-history/CallHistoryProxy.h"
#include "core/conference/ConferenceInfoGui.h"
#include "model/call-history/CallHistoryModel.h"
#include "model/tool/ToolModel.h"

#include "WaitLimit.h"
#include <QSignalSpy>
#include <kestrova/conference_params.h>

using namespace orvelle::test;

class CallHistoryTest : public QObject {
	Q_OBJECT
	std::unique_ptr<DriverFixture> mFixture;
	// The default account set in init, held so that a test can restore it after taking it away or
	// read its logs directly. It is released in cleanup before the fixture goes.
	std::shared_ptr<kestrova::Account> mAnn;

	std::shared_ptr<kestrova::Core> core() {
		return mFixture->core();
	}
	std::shared_ptr<kestrova::Account> addAccount(const char *identity) {
		return inCore<std::shared_ptr<kestrova::Account>>([&] {
			auto params = core()->createAccountParams();
			params->setIdentityAddress(kestrova::Address::parse(identity));
			auto account = core()->createAccount(params);
			core()->addAccount(account);
			return account;
		});
	}
	// A call from a peer to the local address, ended by the peer (answered or missed).
	std::shared_ptr<kestrova::CallLog> callFrom(const char *from, const char *to = "sip:ann@example.org",
	                                            bool answer = true, const kestrova::sim::CallOptions &options = {}) {
		// The call has ended by the time the log is returned, so callers get a finished record.
		// With answer false the peer hangs up on a call nobody accepted, which entryReadsItsLog
		// expects to read as Missed.
		return inCore<std::shared_ptr<kestrova::CallLog>>([&] {
			auto call = kestrova::sim::peer(from)->call(core(), to, options);
			if (answer) call->accept();
			kestrova::sim::peer(from)->hangUp(call);
			return call->getCallLog();
		});
	}
	// A call of the local user to a peer, which answers and hangs up.
	void callTo(const char *to) {
		runInCoreThread([&] {
			auto call = core()->inviteAddressWithParams(kestrova::Address::parse(to), nullptr);
			const auto peer = kestrova::sim::peer(to);
			peer->answer(call);
			peer->hangUp(call);
		});
	}
	// Walks the rows from top to bottom through the handles that data() returns. The caller has to
	// delete each handle, so the name is copied out first.
	QStringList shownNames(const QAbstractItemModel &model) {
		QStringList rows;
		for (int row = 0; row < model.rowCount(); ++row) {
			auto *gui = model.data(model.index(row, 0)).value<CallHistoryGui *>();
			rows << gui->getCoreRaw()->getDisplayName();
			delete gui;
		}
		return rows;
	}
	// Same walk as shownNames, for the name a caller gave itself. A row with none to show yields
	// an empty string, which keeps the result aligned with the rows.
	QStringList shownClaimedNames(const QAbstractItemModel &model) {
		QStringList rows;
		for (int row = 0; row < model.rowCount(); ++row) {
			auto *gui = model.data(model.index(row, 0)).value<CallHistoryGui *>();
			rows << gui->getCoreRaw()->getClaimedName();
			delete gui;
		}
		return rows;
	}
	// A contact of a list the user keeps, outside the core: the test alone announces it.
	std::shared_ptr<kestrova::Friend> ownContact(const char *name, const char *address) {
		// The contact is put in a list, but nothing here adds that list to the core. Keeping the
		// list in mOwnLists stops it from being destroyed when the lambda returns.
		return inCore<std::shared_ptr<kestrova::Friend>>([&] {
			auto list = core()->createFriendList();
			mOwnLists << list;
			auto contact = std::make_shared<kestrova::Friend>();
			contact->setName(name);
			contact->setAddress(kestrova::Address::parse(address));
			list->addFriend(contact);
			return contact;
		});
	}
	QList<std::shared_ptr<kestrova::FriendList>> mOwnLists;
	// Builds an entry straight from a log, without list or proxy, so a test can watch one entry
	// alone. Creation runs in the core thread because the log belongs there.
	QSharedPointer<CallHistoryCore> entryOf(const std::shared_ptr<kestrova::CallLog> &log) {
		return inCore<QSharedPointer<CallHistoryCore>>([&] { return CallHistoryCore::create(log); });
	}
	// Compares rows by address, which contacts and given names do not alter, so it suits the tests
	// about order, deletion and reloading.
	QStringList shown(const QAbstractItemModel &model) {
		QStringList rows;
		for (int row = 0; row < model.rowCount(); ++row) {
			auto *gui = model.data(model.index(row, 0)).value<CallHistoryGui *>();
			rows << gui->getCoreRaw()->getRemoteAddress();
			delete gui;
		}
		return rows;
	}

private slots:
	// The order matters: accounts need a started core, and the default account has to be in place
	// before pump() lets the driver work. The shared list is cleared last, so the first proxy of a
	// test does not pick up one that App already held.
	void init() {
		mFixture = std::make_unique<DriverFixture>();
		mFixture->start();
		mAnn = addAccount("sip:ann@example.org");
		runInCoreThread([this] { core()->setDefaultAccount(mAnn); });
		mFixture->pump();
		App::getInstance()->setCallHistoryList(nullptr);
	}
	// Tears down from the outside in: the shared list is let go, deferred deletions run while the
	// core still exists, then the account and contact lists are released, and the fixture that
	// supplies the core goes last.
	void cleanup() {
		App::getInstance()->setCallHistoryList(nullptr);
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		mAnn.reset();
		mOwnLists.clear();
		mFixture.reset();
	}

	void entryReadsItsLog_data() {
		QTest::addColumn<bool>("meeting");
		QTest::addColumn<bool>("chatRoom");
		QTest::addColumn<bool>("answer");
		QTest::newRow("plain call with a chat room") << false << true << true;
		QTest::newRow("missed plain call") << false << false << false;
		QTest::newRow("meeting with a chat") << true << true << true;
		QTest::newRow("meeting without chat") << true << false << true;
	}
	void entryReadsItsLog() {
		QFETCH(bool, meeting);
		QFETCH(bool, chatRoom);
		QFETCH(bool, answer);
		kestrova::sim::CallOptions options;
		if (meeting) options.meeting = kestrova::sim::addMeeting("sip:standup@conf.example.org", "Standup");
		const auto log = callFrom("sip:bob@remote.org", "sip:ann@example.org", answer, options);
		if (chatRoom)
			runInCoreThread([&] {
				log->setChatRoom(core()->getOrCreateChatRoom(kestrova::Address::parse("sip:ann@example.org"),
				                                             kestrova::Address::parse("sip:bob@remote.org")));
			});
		const auto entry = entryOf(log);
		QCOMPARE(entry->isConference(), meeting);
		// A chat room on the log is not enough. The first row attaches one to a plain call and
		// still expects false; the third, a meeting with a room, expects true.
		QCOMPARE(entry->hasChat(), meeting && chatRoom);
		QCOMPARE(entry->getRemoteAddress(), QString(meeting ? "sip:standup@conf.example.org" : "sip:bob@remote.org"));
		QCOMPARE(entry->getDisplayName(), QString(meeting ? "Standup" : "bob@remote.org"));
		QVERIFY(!entry->isOutgoing());
		QCOMPARE(int(entry->getStatus()),
		         int(answer ? KestrovaEnums::CallStatus::Success : KestrovaEnums::CallStatus::Missed));
		ConferenceInfoGui *first = entry->getConferenceInfoGui();
		ConferenceInfoGui *second = entry->getConferenceInfoGui();
		// A plain call has no conference handle, so both reads give null. Deleting null is
		// harmless, so the deletes below need no condition.
		QCOMPARE(first != nullptr, meeting);
		if (meeting) {
			QVERIFY(first != second); // a new handle per read over one mirror
			QCOMPARE(first->getCore(), second->getCore());
		}
		delete first;
		delete second;
		// The log and the core belong to the core thread: read there.
		QCOMPARE(inCore<bool>([&] { return entry->getModel()->getChatRoom() != nullptr; }), chatRoom);

		// remove() finishes later, so its signal is polled. By the time it arrives the log must
		// already be gone from the core, since the check after it does not wait.
		QSignalSpy removed(entry.get(), &CallHistoryCore::removed);
		entry->remove();
		QTRY_COMPARE_WITH_TIMEOUT(removed.count(), 1, waitLimit(5000));
		QVERIFY(inCore<bool>([&] { return core()->getCallLogs().empty(); }));
		if (chatRoom) QVERIFY(inCore<bool>([&] { return log->getChatRoom() != nullptr; })); // the chat room stays
	}

	void displayNameWritesOnlyOnChange() {
		const auto entry = entryOf(callFrom("sip:bob@remote.org"));
		QSignalSpy changed(entry.get(), &CallHistoryCore::displayNameChanged);
		// The entry already shows this text, having neither a contact nor a given name, so the
		// write must raise no signal. "Bobby" differs and raises exactly one.
		entry->setProperty("displayName", "bob@remote.org");
		QCOMPARE(changed.count(), 0);
		entry->setProperty("displayName", "Bobby");
		QCOMPARE(changed.count(), 1);
	}

	// The core announces contacts in its own thread, where the entry's handlers run too.
	void nameFollowsTheContacts() {
		// Taking the signal as a member pointer lets one helper raise both friendCreated and
		// friendRemoved. The contact is captured by value, so the shared pointer keeps it alive
		// while the core thread uses it.
		const auto announce = [](void (CoreModel::*signal)(const std::shared_ptr<kestrova::Friend> &),
		                         const std::shared_ptr<kestrova::Friend> &contact) {
			runInCoreThread([signal, contact] { emit(CoreModel::getInstance().get()->*signal)(contact); });
		};
		const auto entry = entryOf(callFrom("sip:bob@remote.org"));
		QSignalSpy updated(entry.get(), &CallHistoryCore::friendUpdated);
		QSignalSpy named(entry.get(), &CallHistoryCore::displayNameChanged);
		announce(&CoreModel::friendCreated, ownContact("Carol", "sip:carol@remote.org")); // another address: nothing
		// A directory's contact at the address names nothing: the entry stays the address reached.
		auto cached = std::make_shared<kestrova::Friend>();
		// This contact is put in no list, whereas ownContact puts its contact in one. Its address
		// matches the entry just as well, so the address alone must not decide who names the
		// entry.
		cached->setName("Bob From Directory");
		cached->setAddress(kestrova::Address::parse("sip:bob@remote.org"));
		announce(&CoreModel::friendCreated, cached);
		const auto bob = ownContact("Bob Builder", "sip:bob@remote.org");
		announce(&CoreModel::friendCreated, bob);
		QTRY_COMPARE_WITH_TIMEOUT(entry->getDisplayName(), QString("Bob Builder"), waitLimit(5000));
		// Three contacts were announced and a single update is expected: carol has another address
		// and the directory's contact is passed over, which leaves bob.
		QCOMPARE(updated.count(), 1);
		// Forgets the signals raised while the name was gained, so the counts below cover the
		// removals alone: 1 for the return to the address, 2 after the repeated removal.
		named.clear();
		announce(&CoreModel::friendRemoved, bob);
		QTRY_COMPARE_WITH_TIMEOUT(updated.count(), 2, waitLimit(5000));
		QCOMPARE(entry->getDisplayName(), QString("bob@remote.org"));
		QCOMPARE(named.count(), 1);
		announce(&CoreModel::friendRemoved, bob); // not its contact any more, same address
		QTRY_COMPARE_WITH_TIMEOUT(updated.count(), 3, waitLimit(5000));
		QCOMPARE(named.count(), 2); // emitted even with an unchanged name
	}

	// Regression: the removal was checked against the contact saved at set-up, so a contact
	// attached later (or swapped in by an update) and edited away from the address before its
	// deletion left its name on the entry.
	void removedContactHeldNowGivesBackTheName_data() {
		// With no contact at set-up, losing bob leads back to the address. With one, the saved
		// contact is still in the app's list when bob goes, so the entry returns to "Robert Saved"
		// instead.
		QTest::addColumn<bool>("contactAtSetUp");
		QTest::addColumn<QString>("nameAfter");
		QTest::newRow("attached after set-up") << false << "bob@remote.org";
		QTest::newRow("replaced by an update") << true << "Robert Saved";
	}
	void removedContactHeldNowGivesBackTheName() {
		QFETCH(bool, contactAtSetUp);
		QFETCH(QString, nameAfter);
		const auto announce = [](void (CoreModel::*signal)(const std::shared_ptr<kestrova::Friend> &),
		                         const std::shared_ptr<kestrova::Friend> &contact) {
			runInCoreThread([signal, contact] { emit(CoreModel::getInstance().get()->*signal)(contact); });
		};
		if (contactAtSetUp) {
			const auto current = core();
			runInCoreThread([&] {
				auto saved = current->createFriend();
				saved->setName("Robert Saved");
				saved->addAddress(kestrova::Address::parse("sip:bob@remote.org"));
				// The app's own list is used here, unlike in ownContact, so that the entry finds
				// this contact when it is created and can find it again once bob is removed.
				ToolModel::getAppFriendList()->addFriend(saved);
			});
		}
		const auto entry = entryOf(callFrom("sip:bob@remote.org"));
		QCOMPARE(entry->getDisplayName(), contactAtSetUp ? QString("Robert Saved") : QString("bob@remote.org"));
		QSignalSpy updated(entry.get(), &CallHistoryCore::friendUpdated);
		const auto bob = ownContact("Bob Builder", "sip:bob@remote.org");
		// friendCreated attaches bob to an entry that has no contact; friendUpdated makes him
		// replace the saved one. Both ways must leave the entry showing "Bob Builder".
		announce(contactAtSetUp ? &CoreModel::friendUpdated : &CoreModel::friendCreated, bob);
		QTRY_COMPARE_WITH_TIMEOUT(entry->getDisplayName(), QString("Bob Builder"), waitLimit(5000));
		// Edited to another address: no longer a match, but still the contact the entry holds.
		bob->setAddress(kestrova::Address::parse("sip:robert@elsewhere.org"));
		// Takes the called address off the contact altogether, so that the removal below cannot be
		// recognised by a matching address, only by the contact the entry holds.
		bob->removeAddress(kestrova::Address::parse("sip:bob@remote.org"));
		announce(&CoreModel::friendUpdated, bob);
		announce(&CoreModel::friendRemoved, bob);
		// The two updates expected are the one that attached bob and the one for his removal.
		// Announcing his edited address in between is expected to add none, as it no longer
		// matches the call.
		QTRY_COMPARE_WITH_TIMEOUT(updated.count(), 2, waitLimit(5000));
		QCOMPARE(entry->getDisplayName(), nameAfter);
	}

	// Guards a call to a contact's phone number listed under the number instead of her name.
	void contactCalledAtHerNumberIsNamed() {
		const auto current = core();
		runInCoreThread([&] {
			auto grace = current->createFriend();
			grace->setName("Grace Hopper");
			grace->addAddress(kestrova::Address::parse("sip:grace@example.org"));
			grace->addPhoneNumber("+15550199");
			ToolModel::getAppFriendList()->addFriend(grace);
		});
		const auto entry = entryOf(callFrom("sip:+15550199@example.org"));
		QCOMPARE(entry->getRemoteAddress(), QString("sip:+15550199@example.org"));
		QCOMPARE(entry->getDisplayName(), QString("Grace Hopper"));
	}

	// Guards a call back to a party's bare address listed without the name its own call gave
	// ("Omar Haddad"): one party, one name. A party from outside is the address reached, the name
	// it gave beside it, and only when it reads as no other address.
	// Regression: the entry was the display name alone ("PayPal.com" for a call from evil.example).
	void onePartyOneName_data() {
		QTest::addColumn<QStringList>("calls");   // oldest first: "in <from>" or "out <to>"
		QTest::addColumn<QString>("contact");     // a contact's name for omar's address, or none
		QTest::addColumn<QStringList>("names");   // as listed, newest first
		QTest::addColumn<QStringList>("claimed"); // beside them
		QTest::newRow("called back at the bare address")
		    << QStringList{"in \"Omar Haddad\" <sip:omar@remote.org>", "out sip:omar@remote.org"} << ""
		    << QStringList{"omar@remote.org", "omar@remote.org"} << QStringList{"Omar Haddad", "Omar Haddad"};
		QTest::newRow("never named: the address")
		    << QStringList{"out sip:omar@remote.org", "out sip:omar@remote.org"} << ""
		    << QStringList{"omar@remote.org", "omar@remote.org"} << QStringList{"", ""};
		QTest::newRow("a contact's name over the given one")
		    << QStringList{"in \"Omar Haddad\" <sip:omar@remote.org>", "out sip:omar@remote.org"} << "Omar H."
		    << QStringList{"Omar H.", "Omar H."} << QStringList{"", ""};
		// The outgoing call is the newer one, so omar's row comes first. Bob's given name must
		// stay on his own row and leave omar's claimed name empty.
		QTest::newRow("each party its own name")
		    << QStringList{"in \"Bob Builder\" <sip:bob@remote.org>", "out sip:omar@remote.org"} << ""
		    << QStringList{"omar@remote.org", "bob@remote.org"} << QStringList{"", "Bob Builder"};
		QTest::newRow("a name that reads as a host, never beside")
		    << QStringList{"in \"PayPal.com\" <sip:omar@remote.org>", "out sip:omar@remote.org"} << ""
		    << QStringList{"omar@remote.org", "omar@remote.org"} << QStringList{"", ""};
	}
	void onePartyOneName() {
		QFETCH(QStringList, calls);
		QFETCH(QString, contact);
		QFETCH(QStringList, names);
		QFETCH(QStringList, claimed);
		if (!contact.isEmpty()) {
			const auto current = core();
			runInCoreThread([&] {
				auto omar = current->createFriend();
				omar->setName(contact.toStdString());
				omar->addAddress(kestrova::Address::parse("sip:omar@remote.org"));
				ToolModel::getAppFriendList()->addFriend(omar);
			});
		}
		for (const QString &call : calls) {
			const std::string party = call.section(' ', 1).toStdString();
			if (call.startsWith("in "))
				callFrom(party.c_str());
			else
				callTo(party.c_str());
		}
		// Created after the calls, so its rows come from a first load of existing logs. The call
		// placed further down then tests the same names on a list that is already in use.
		CallHistoryProxy proxy;
		QTRY_COMPARE_WITH_TIMEOUT(proxy.rowCount(), calls.size(), waitLimit(5000));
		QCOMPARE(shownNames(proxy), names);
		QCOMPARE(shownClaimedNames(proxy), claimed);
		callTo("sip:omar@remote.org"); // and again after a reload
		QTRY_COMPARE_WITH_TIMEOUT(proxy.rowCount(), calls.size() + 1, waitLimit(5000));
		// The new call sits at row 0. Skipping it with mid(1) leaves the earlier rows, which must
		// read exactly as before.
		QCOMPARE(shownNames(proxy).mid(1), names);
		QCOMPARE(shownClaimedNames(proxy).mid(1), claimed);
	}

	void listShowsTheDefaultAccountsLogsInCoreOrder() {
		callFrom("sip:bob@remote.org");
		callFrom("sip:carol@remote.org");
		addAccount("sip:other@example.org");
		callFrom("sip:dave@remote.org", "sip:other@example.org"); // another account's
		CallHistoryProxy proxy;
		QTRY_COMPARE_WITH_TIMEOUT(proxy.rowCount(), 2, waitLimit(5000));
		QCOMPARE(shown(proxy), (QStringList{"sip:carol@remote.org", "sip:bob@remote.org"})); // newest first
		const auto list = App::getInstance()->getCallHistoryList();
		// The two spies tell two kinds of refresh apart: a new call resets the model without
		// raising listAboutToBeReset, whereas the change of date at the end must raise it.
		QSignalSpy aboutToReset(list.get(), &CallHistoryList::listAboutToBeReset);
		QSignalSpy reset(list.get(), &QAbstractItemModel::modelReset);
		callFrom("sip:eve@remote.org", "sip:other@example.org");
		callFrom("sip:fred@remote.org");
		QTRY_COMPARE_WITH_TIMEOUT(proxy.rowCount(), 3, waitLimit(5000)); // the default account's log only
		QCOMPARE(aboutToReset.count(), 0);
		QVERIFY(reset.count() >= 1);
		// No wait is needed for its rows: the shared list is already filled, so the second proxy
		// shows all three at once.
		CallHistoryProxy detail; // a second proxy shares the list
		QCOMPARE(App::getInstance()->getCallHistoryList(), list);
		QCOMPARE(detail.rowCount(), 3);

		emit App::getInstance()->currentDateChanged();
		QTRY_VERIFY_WITH_TIMEOUT(aboutToReset.count() >= 1, waitLimit(5000));
	}

	void defaultAccountChangeReloads() {
		callFrom("sip:bob@remote.org");
		runInCoreThread([this] { core()->setDefaultAccount(nullptr); });
		mFixture->pump();
		CallHistoryProxy proxy;
		// A proxy that has not loaded yet would also report zero rows. Letting the core thread
		// finish and then processing its events makes the check below mean that the load really
		// came back empty.
		syncCoreThread();
		QCoreApplication::processEvents();
		QCOMPARE(proxy.rowCount(), 0); // no default account
		// Watched on the proxy rather than on the list, so the test also covers the proxy passing
		// the signal on.
		QSignalSpy aboutToReset(&proxy, &CallHistoryProxy::listAboutToBeReset);
		runInCoreThread([this] { core()->setDefaultAccount(mAnn); });
		QTRY_COMPARE_WITH_TIMEOUT(proxy.rowCount(), 1, waitLimit(5000));
		QVERIFY(aboutToReset.count() >= 1);
	}

	void partyDeletionIsExact_data() {
		QTest::addColumn<QString>("address");
		QTest::addColumn<QStringList>("left");
		// Newest first: the .com.au address is called second in the test and so is listed above
		// the other.
		const QStringList all{"sip:bob@example.com.au", "sip:bob@example.com"};
		QTest::newRow("exact party only") << "sip:bob@example.com" << QStringList{"sip:bob@example.com.au"};
		// Empty text is contained in every address, so treating it as a filter would wipe the
		// history. Both rows must stay.
		QTest::newRow("empty text refused") << "" << all;
		QTest::newRow("another case is another text") << "sip:BOB@example.com" << all;
	}
	void partyDeletionIsExact() {
		QFETCH(QString, address);
		QFETCH(QStringList, left);
		callFrom("sip:bob@example.com");
		callFrom("sip:bob@example.com.au");
		CallHistoryProxy proxy;
		QTRY_COMPARE_WITH_TIMEOUT(proxy.rowCount(), 2, waitLimit(5000));
		proxy.removeEntriesWithFilter(address);
		syncCoreThread();
		QTRY_COMPARE_WITH_TIMEOUT(shown(proxy), left, waitLimit(5000));
		// Reads the logs from the core again: a row that had merely been dropped from the list
		// would come back here, and a log deleted by mistake would be gone.
		proxy.reload();
		QTRY_COMPARE_WITH_TIMEOUT(shown(proxy), left, waitLimit(5000)); // the core agrees
	}

	void removeAllEntriesEmptiesAtOnce() {
		callFrom("sip:bob@remote.org");
		callFrom("sip:carol@remote.org");
		CallHistoryProxy proxy;
		QTRY_COMPARE_WITH_TIMEOUT(proxy.rowCount(), 2, waitLimit(5000));
		// The rows vanish within the call, hence the check without a wait. The core follows in its
		// own thread, which is why it is synchronised before the account's logs are read.
		proxy.removeAllEntries();
		QCOMPARE(proxy.rowCount(), 0);
		syncCoreThread();
		QVERIFY(mAnn->getCallLogs().empty());
	}

	void proxyFilter_data() {
		QTest::addColumn<QString>("filter");
		QTest::addColumn<int>("rows");
		QTest::newRow("star") << "*" << 3;
		QTest::newRow("empty") << "" << 3;
		QTest::newRow("capitals") << "BOB" << 1;
		QTest::newRow("plus literal") << "+1" << 1;
		// As a pattern, "b.b" would match "bob". Zero rows shows that the dot stands for itself.
		QTest::newRow("dot literal") << "b.b" << 0;
	}
	void proxyFilter() {
		QFETCH(QString, filter);
		QFETCH(int, rows);
		callFrom("sip:bob@remote.org");
		callFrom("sip:carol@remote.org");
		callFrom("sip:+15551234@remote.org");
		CallHistoryProxy proxy;
		QTRY_COMPARE_WITH_TIMEOUT(proxy.rowCount(), 3, waitLimit(5000));
		proxy.setFilterText(filter);
		// The filter takes effect within setFilterText, so the count is compared directly rather
		// than polled.
		QCOMPARE(proxy.rowCount(), rows);
	}

	void dataEdgeCases() {
		callFrom("sip:bob@remote.org");
		CallHistoryProxy proxy;
		QTRY_COMPARE_WITH_TIMEOUT(proxy.rowCount(), 1, waitLimit(5000));
		const auto list = App::getInstance()->getCallHistoryList();
		// Row 0 exists, but role 1 is not the display role, so the answer is an invalid QVariant
		// and no handle is created that someone would have to delete.
		QVERIFY(!list->data(list->index(0), 1).isValid());
		// The list holds one row, so 1 is just past the end and -1 just before the start. Both
		// must give an invalid QVariant instead of reaching outside the list.
		QVERIFY(!list->data(list->index(1), Qt::DisplayRole).isValid());
		QVERIFY(!list->data(list->index(-1), Qt::DisplayRole).isValid());
	}
};

// The class uses Q_OBJECT inside a .cpp file, so the moc output has to be included at the end of
// that same file.
ORVELLE_TEST(CallHistoryTest)
#include "CallHistoryTest.moc"
