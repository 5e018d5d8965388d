// The driver's event bus: scripted core events and the signals, in order, that they become.
#include "BusTestSupport.h"

#include "core/chat/ChatCore.h"
#include "model/core/CoreModel.h"
#include "model/setting/SettingsModel.h"

#include "WaitLimit.h"
#include <QElapsedTimer>
#include <QHash>

using namespace orvelle::test;

class CoreModelBusTest : public QObject {
	Q_OBJECT
	std::unique_ptr<DriverFixture> mFixture;
	SignalRecorder::Owned mBus;
	// Writes into the recorder it is given by raw pointer. Its entries start with "notifier",
	// followed by the kind of call and, for messages, a count, as in "notifier messages 2".
	std::unique_ptr<NotifierStandIn> mNotifier;

	DriverFixture &fixture() {
		return *mFixture;
	}
	std::shared_ptr<CoreModel> driver() const {
		return CoreModel::getInstance();
	}
	void setChatDisabled(bool disabled) {
		runInCoreThread([disabled] { SettingsModel::getInstance()->setDisableChatFeature(disabled); });
	}
	// The signals and notifier calls since the last take (only those named, when names are given).
	QStringList take(const QStringList &only = {}) {
		// Pumping comes before draining, so that what the pump emits is part of this take and does
		// not turn up in the next one.
		fixture().pump();
		QStringList names = mBus->take();
		if (only.isEmpty()) return names;
		QStringList kept;
		// Only the first word is compared, so the single filter name "notifier" keeps "notifier
		// messages 2" and "notifier messages 0" alike, with the count still there to check.
		for (const QString &name : names)
			if (only.contains(name.section(' ', 0, 0))) kept << name;
		return kept;
	}

private slots:
	// The recorder attaches to the running driver, so the fixture has to be created and started
	// first. The closing pump and take discard the signals of the start, so each test begins with
	// an empty list.
	void init() {
		mFixture = std::make_unique<DriverFixture>();
		fixture().start();
		// Set again before every test and every data row; messageGating switches the registrar to
		// Reject for some of its rows.
		kestrova::sim::setRegistrar("example.org", {});
		mBus = SignalRecorder::inThreadOf(driver().get()); // the pump emits in the core thread
		mNotifier = std::make_unique<NotifierStandIn>(mBus.get());
		fixture().pump();
		mBus->take();
	}
	void cleanup() {
		mNotifier.reset();
		mBus.reset();
		mFixture.reset();
	}

	void everydayEventsAreRelayedInOrder() {
		const auto core = fixture().core();
		const auto ann = addAccount(fixture(), "sip:ann@example.org");
		// Adding one account gives one accountAdded and two registration state changes. Taking
		// them here keeps them out of the call's list below.
		QCOMPARE(take(),
		         (QStringList{"accountAdded", "accountRegistrationStateChanged", "accountRegistrationStateChanged"}));
		auto bob = kestrova::sim::peer("sip:bob@remote.org");
		runInCoreThread([&] {
			auto call = bob->call(core, "sip:ann@example.org");
			call->accept();
			bob->sendDtmf(call, '1');
			bob->hangUp(call);
			core->reloadSoundDevices();
		});
		// dtmfReceived divides the list: what precedes it comes from the incoming call and its
		// acceptance, what follows from the hang-up. The log update and lastCallEnded fall between
		// the two state changes of the hang-up, and the device reload comes last.
		QCOMPARE(take(), (QStringList{"callCreated", "firstCallStarted", "notifier call", "callStateChanged",
		                              "callStateChanged", "callStateChanged", "callStatsUpdated", "dtmfReceived",
		                              "callStateChanged", "callLogUpdated", "lastCallEnded", "callStateChanged",
		                              "audioDevicesListUpdated"}));
	}

	// Regression: a removed default account must not leave the others without a default.
	void removingTheDefaultMakesTheFirstRemainingOneDefault() {
		const auto core = fixture().core();
		const auto ann = addAccount(fixture(), "sip:ann@example.org", true);
		const auto bob = addAccount(fixture(), "sip:bob@example.org");
		const auto carol = addAccount(fixture(), "sip:carol@example.org");
		take();
		QList<std::shared_ptr<kestrova::Account>> defaultsAtRemoval;
		QMutex mutex;
		// With a direct connection the slot runs during the emission, so it reads the default
		// account as it is at that very moment. A queued slot would run later and could see a
		// default chosen only after the announcement.
		connect(
		    driver().get(), &CoreModel::accountRemoved, driver().get(),
		    [&](const std::shared_ptr<kestrova::Core> &current, const std::shared_ptr<kestrova::Account> &) {
			    QMutexLocker guard(&mutex);
			    defaultsAtRemoval << current->getDefaultAccount();
		    },
		    Qt::DirectConnection);

		runInCoreThread([&] { core->removeAccount(ann); });
		// The second defaultAccountChanged goes with a replacement being found: removing the last
		// account, further down, gives only the one ahead of accountRemoved.
		QCOMPARE(take({"accountRemoved", "defaultAccountChanged"}),
		         (QStringList{"defaultAccountChanged", "accountRemoved", "defaultAccountChanged"}));
		QCOMPARE(defaultsAtRemoval.value(0), bob); // already the default when the removal is announced
		QCOMPARE(inCore<std::shared_ptr<kestrova::Account>>([&] { return core->getDefaultAccount(); }), bob);

		// A removed account that was not the default changes nothing.
		runInCoreThread([&] { core->removeAccount(carol); });
		QCOMPARE(take({"accountRemoved", "defaultAccountChanged"}), QStringList{"accountRemoved"});
		// The last one leaves no default.
		runInCoreThread([&] { core->removeAccount(bob); });
		QCOMPARE(take({"accountRemoved", "defaultAccountChanged"}),
		         (QStringList{"defaultAccountChanged", "accountRemoved"}));
		// One entry is recorded per removal: index 0 is ann's, 1 carol's and 2 bob's.
		QCOMPARE(defaultsAtRemoval.value(2), nullptr);
		QVERIFY(inCore<bool>([&] { return !core->getDefaultAccount(); }));
	}

	// The service's line takes the default of a removed account only when no account of the user's
	// own is left: calls would otherwise leave through the service's line. "line" rows are the
	// accounts the service's sign-in marked; "*" is the default before the removal.
	void removingTheDefaultKeepsCallsOnTheUsersOwnAccounts_data() {
		QTest::addColumn<QStringList>("accounts"); // in the core's order
		QTest::addColumn<QString>("removed");
		QTest::addColumn<QString>("expected");
		// Removing ann leaves the line and bob, in that order. Simply taking the first remaining
		// account would pick the line, so this row tells the rule apart from plain order.
		QTest::newRow("line first, own account left") << QStringList{"line", "*ann", "bob"} << "ann" << "bob";
		QTest::newRow("line between own accounts") << QStringList{"*ann", "line", "bob"} << "ann" << "bob";
		QTest::newRow("only the line left") << QStringList{"line", "*ann"} << "ann" << "line";
		QTest::newRow("default line removed, own account left") << QStringList{"*line", "ann"} << "line" << "ann";
		QTest::newRow("no line: the first remaining") << QStringList{"*ann", "bob", "carol"} << "ann" << "bob";
	}
	void removingTheDefaultKeepsCallsOnTheUsersOwnAccounts() {
		QFETCH(QStringList, accounts);
		QFETCH(QString, removed);
		QFETCH(QString, expected);
		const auto core = fixture().core();
		QHash<QString, std::shared_ptr<kestrova::Account>> byName;
		for (QString name : accounts) {
			const bool isDefault = name.startsWith('*');
			if (isDefault) name.remove(0, 1);
			const bool line = name == "line";
			byName[name] = addAccount(fixture(), "sip:" + name + "@example.org", isDefault,
			                          [line](kestrova::AccountParams &params) {
				                          // This parameter is what marks the account as the
				                          // service's; the name "line" only tells the test where
				                          // to set it.
				                          if (line) params.addCustomParam("orvelle_owner", "tovik7");
			                          });
		}
		take();
		runInCoreThread([&] { core->removeAccount(byName.value(removed)); });
		take();
		const auto chosen = inCore<std::shared_ptr<kestrova::Account>>([&] { return core->getDefaultAccount(); });
		QCOMPARE(byName.key(chosen, "<none>"), expected);
	}

	void messageGating_data() {
		QTest::addColumn<bool>("chatDisabled");
		QTest::addColumn<bool>("registered");
		QTest::addColumn<QString>("to");
		QTest::addColumn<QString>("kind"); // one incoming message, or a batch
		QTest::addColumn<QStringList>("expected");
		const QString ann = "sip:ann@example.org";
		// A single message reaches the notifier before messageReceived is emitted, while in a
		// batch messagesReceived comes before the notifier.
		QTest::newRow("incoming") << false << true << ann << "single"
		                          << QStringList{"unreadNotificationsChanged", "notifier messages 1",
		                                         "messageReceived"};
		QTest::newRow("incoming, chat disabled") << true << true << ann << "single" << QStringList{};
		QTest::newRow("incoming, account not registered") << false << false << ann << "single" << QStringList{};
		QTest::newRow("incoming, no such account") << false << true << "sip:nobody@example.org"
		                                           << "single" << QStringList{};
		QTest::newRow("batch") << false << true << ann << "mixed"
		                       << QStringList{"unreadNotificationsChanged", "messagesReceived", "notifier messages 2"};
		// The notifier is still called for such a batch, with a count of 0, but neither the unread
		// signal nor messagesReceived is emitted.
		QTest::newRow("batch of outgoing only")
		    << false << true << ann << "outgoing" << QStringList{"notifier messages 0"};
		QTest::newRow("batch, chat disabled") << true << true << ann << "mixed" << QStringList{};
		QTest::newRow("batch, account not registered") << false << false << ann << "mixed" << QStringList{};
	}
	void messageGating() {
		QFETCH(bool, chatDisabled);
		QFETCH(bool, registered);
		QFETCH(QString, to);
		QFETCH(QString, kind);
		QFETCH(QStringList, expected);
		// The registrar has to reject before the account is added, because adding it already
		// starts the registration.
		if (!registered) {
			setRegistrar(kestrova::sim::Registrar::Mode::Reject);
		}
		addAccount(fixture(), "sip:ann@example.org");
		setChatDisabled(chatDisabled);
		take();
		const auto core = fixture().core();
		const std::string local = to.toStdString();
		const std::string bob = "sip:bob@remote.org";
		// Stays -1 if the signal never comes, which differs from an empty list being delivered.
		int delivered = -1;
		connect(
		    driver().get(), &CoreModel::messagesReceived, driver().get(),
		    [&](const auto &, const auto &, const std::list<std::shared_ptr<kestrova::ChatMessage>> &messages) {
			    delivered = int(messages.size());
		    },
		    Qt::DirectConnection);
		MessageCapture capture;
		runInCoreThread([&] {
			// The fourth value marks a message as outgoing. The mixed batch alternates two
			// incoming with two outgoing ones, so both the notifier's count and the delivered list
			// must come to 2 out of 4.
			if (kind == "single")
				kestrova::sim::peer(bob)->sendMessage(core, local, "hello");
			else if (kind == "mixed")
				kestrova::sim::receiveMessages(core, {{bob, local, "one"},
				                                      {local, bob, "mine", true},
				                                      {bob, local, "two"},
				                                      {local, bob, "again", true}});
			else
				kestrova::sim::receiveMessages(core, {{local, bob, "mine", true}});
		});
		QCOMPARE(take({"unreadNotificationsChanged", "messageReceived", "messagesReceived", "notifier"}), expected);
		if (expected.contains("messagesReceived")) QCOMPARE(delivered, 2); // the incoming ones only
		// The log line has its own wording for one message and for a batch, and must appear
		// exactly once. The row with an unknown recipient is not checked here, since its account
		// is registered.
		if (!registered && !chatDisabled)
			QCOMPARE(capture.count(QtInfoMsg, kind == "single"
			                                      ? "[CoreModel]: Account not registered, do not display message "
			                                        "notification."
			                                      : "[CoreModel]: Account not registered, do not display messages "
			                                        "notification."),
			         1);
	}

	void notifiedMessagesCarryWhatTheRulesRead() {
		addAccount(fixture(), "sip:ann@example.org", true);
		runInCoreThread([this] {
			kestrova::sim::peer("\"Bob\" <sip:bob@remote.org>")
			    ->sendMessage(fixture().core(), "sip:ann@example.org", "hello there");
		});
		take();
		const auto received = mNotifier->get()->messages();
		QCOMPARE(received.size(), 1);
		QCOMPARE(received[0].roomId, "sip:ann@example.org~sip:bob@remote.org");
		QCOMPARE(received[0].messages.size(), 1);
		QCOMPARE(received[0].messages[0].texts, QStringList{"hello there"});
		QCOMPARE(received[0].messages[0].senderName, "Bob");
		// The window finds the sender's picture by address; a name never finds it.
		QCOMPARE(received[0].messages[0].senderAddress, "sip:bob@remote.org");
		QVERIFY(received[0].receiver && received[0].receiver->notificationsAllowed);
		QVERIFY(!received[0].senderIsCurrentAccount);
		// The optional must hold false; an empty one would not compare equal.
		QCOMPARE(received[0].dndEnabled, std::optional<bool>(false));
		// A one-to-one room's mirror goes by its peer (the room's peer address has no name).
		QSharedPointer<ChatCore> chat;
		// The chat object is created in the core thread, but the pointer lives outside the lambda
		// so that the checks below can read it.
		runInCoreThread([&] { chat = received[0].createChatCore(); });
		QVERIFY(chat);
		// "bob" is the user part of the address, unlike the display name "Bob" that the message
		// carries as its sender.
		QCOMPARE(chat->getTitle(), "bob");
		QCOMPARE(chat->getAvatarUri(), "bob");
		QVERIFY(!chat->isGroupChat());
	}

	void reactionsFollowTheChatFeature_data() {
		QTest::addColumn<bool>("chatDisabled");
		QTest::newRow("chat on") << false;
		QTest::newRow("chat off") << true;
	}
	void reactionsFollowTheChatFeature() {
		QFETCH(bool, chatDisabled);
		addAccount(fixture(), "sip:ann@example.org");
		const auto core = fixture().core();
		auto bob = kestrova::sim::peer("sip:bob@remote.org");
		std::shared_ptr<kestrova::ChatMessage> message;
		// Sent while chat is still enabled, so both rows have a message to react to; the setting
		// changes only afterwards.
		runInCoreThread([&] { message = bob->sendMessage(core, "sip:ann@example.org", "hi"); });
		setChatDisabled(chatDisabled);
		take();
		runInCoreThread([&] {
			bob->react(core, message, "❤");
			bob->removeReaction(core, message);
		});
		const QStringList relayed{"newMessageReaction", "reactionRemoved"};
		// The list is not filtered, so with chat off no signal of any kind may follow the
		// reactions.
		QCOMPARE(take(), chatDisabled ? QStringList() : relayed);
	}

	void missedCallsAnnounceUnreadNotifications_data() {
		QTest::addColumn<bool>("missed");
		QTest::newRow("missed") << true;
		QTest::newRow("declined") << false;
	}
	void missedCallsAnnounceUnreadNotifications() {
		QFETCH(bool, missed);
		const auto core = fixture().core();
		runInCoreThread([&] {
			auto bob = kestrova::sim::peer("sip:bob@remote.org");
			auto call = bob->call(core, "sip:ann@example.org");
			// The caller giving up before an answer makes the call missed. Declining it is the
			// user's own act, so it updates the log but announces nothing unread.
			if (missed)
				bob->hangUp(call);
			else
				call->decline(kestrova::Reason::Declined);
		});
		const QStringList expected =
		    missed ? QStringList{"unreadNotificationsChanged", "callLogUpdated"} : QStringList{"callLogUpdated"};
		QCOMPARE(take({"unreadNotificationsChanged", "callLogUpdated"}), expected);
	}

	void friendListsAreAnnouncedWithTheirContactsLater() {
		const auto core = fixture().core();
		QMutex mutex;
		QStringList contacts;
		qint64 announcedAfter = -1;
		QElapsedTimer elapsed;
		connect(
		    driver().get(), &CoreModel::friendListCreated, driver().get(),
		    [&] {
			    QMutexLocker guard(&mutex);
			    announcedAfter = elapsed.elapsed();
		    },
		    Qt::DirectConnection);
		connect(
		    driver().get(), &CoreModel::friendCreated, driver().get(),
		    [&](const std::shared_ptr<kestrova::Friend> &contact) {
			    QMutexLocker guard(&mutex);
			    contacts << QString::fromStdString(contact->getName());
		    },
		    Qt::DirectConnection);
		std::shared_ptr<kestrova::FriendList> list;
		// Started before the list is created, so the measured time cannot come out shorter than
		// the real delay between adding the list and its announcement.
		elapsed.start();
		runInCoreThread([&] {
			list = core->createFriendList();
			list->setDisplayName("team");
			for (const char *name : {"Ann", "Bob", "Carol"}) {
				auto contact = std::make_shared<kestrova::Friend>();
				contact->setName(name);
				contact->setAddress(kestrova::Address::parse(std::string("sip:") + name + "@example.org"));
				list->addFriend(contact);
			}
			core->addFriendList(list);
		});
		fixture().pump();
		runInCoreThread([&] { core->reloadSoundDevices(); }); // the core goes on in the meantime
		// Polls a copy taken under the lock, because the slot appends names from the core thread
		// while this thread waits.
		QTRY_COMPARE_WITH_TIMEOUT(
		    [&] {
			    QMutexLocker guard(&mutex);
			    return contacts;
		    }(),
		    (QStringList{"Ann", "Bob", "Carol"}), waitLimit(5000));
		QVERIFY2(announcedAfter >= 500, qPrintable(QString::number(announcedAfter)));
		// The device update was requested after the list was added and yet comes first, which
		// shows that the delay does not block the core thread.
		QCOMPARE(take(), (QStringList{"audioDevicesListUpdated", "friendListCreated", "friendCreated", "friendCreated",
		                              "friendCreated"}));

		runInCoreThread([&] { core->removeFriendList(list); });
		QStringList removal;
		// Each take empties the recorder, so the names are gathered over the attempts. Four are
		// awaited: one for the list and one for each of its three contacts.
		QTRY_VERIFY_WITH_TIMEOUT((removal += mBus->take()).size() >= 4, waitLimit(5000));
		QCOMPARE(removal, (QStringList{"friendListRemoved", "friendRemoved", "friendRemoved", "friendRemoved"}));
	}
};

ORVELLE_TEST(CoreModelBusTest)
#include "CoreModelBusTest.moc"
