// The chat room list and its proxy: reloads that coalesce, the rooms that join live (and those
// that must not), the order of the proxy, deletion, and two cores writing and creating rooms.
#include "ChatMirrorSupport.h"
#include "ModelRows.h"

#include "core/account/AccountCore.h"
#include "core/account/AccountList.h"
#include "core/chat/ChatGui.h"
#include "core/chat/ChatList.h"
#include "core/chat/ChatProxy.h"
#include "model/core/CoreModel.h"
#include "model/tool/ToolModel.h"

#include <QPointer>
#include <QScopeGuard>
#include <kestrova/account.h>
#include <kestrova/conference.h>

#include "WaitLimit.h"
#include <algorithm>

using namespace orvelle::test;
using RoomPtr = std::shared_ptr<kestrova::ChatRoom>;

namespace {
RoomPtr roomBetween(const std::shared_ptr<kestrova::Core> &core, const char *local, const char *peer) {
	return inCore<RoomPtr>(
	    [&] { return core->getOrCreateChatRoom(kestrova::Address::parse(local), kestrova::Address::parse(peer)); });
}

QStringList titles(const QAbstractItemModel &model) {
	return orvelle::test::readRows<ChatGui>(
	    model, [](ChatGui *chat) { return chat ? chat->getCore()->getTitle() : QString(); });
}
} // namespace

class ChatListTest : public ChatMirrorTestCase {
	Q_OBJECT
	// A list of the application's kind, loaded once (its reload starts as it is made).
	QSharedPointer<ChatList> loadedList() {
		auto list = ChatList::create();
		QSignalSpy updating(list.get(), &ListProxy::isUpdatingChanged);
		[&] { QTRY_COMPARE_WITH_TIMEOUT(updating.count(), 1, waitLimit(5000)); }();
		return list;
	}
	// The turns that bring a core-thread handler's post to the list.
	void drain() {
		syncCoreThread();
		QCoreApplication::processEvents();
	}

private slots:
	void requestsDuringAReloadGiveOneMore() {
		annsRoomWith("sip:bob@example.org");
		auto list = ChatList::create(); // the first reload is on its way
		QSignalSpy updating(list.get(), &ListProxy::isUpdatingChanged);
		emit list->lUpdate();
		emit list->lUpdate();
		emit list->lUpdate();
		QTRY_COMPARE_WITH_TIMEOUT(updating.count(), 3, waitLimit(5000));
		drain();
		QCOMPARE(updating.count(), 3); // off, on, off: one reload after the first
		QCOMPARE(list->rowCount(), 1);
	}

	void noDefaultAccountLeavesNoRow() {
		annsRoomWith("sip:bob@example.org");
		runInCoreThread([core = fixture().ann()] { core->setDefaultAccount(nullptr); });
		settle();
		auto list = loadedList();
		QCOMPARE(list->rowCount(), 0);
		// Nor does an arrival add one.
		runInCoreThread([core = fixture().ann(),
		                 room = roomBetween(fixture().ann(), "sip:ann@example.org", "sip:dan@example.org")] {
			emit CoreModel::getInstance()->messageReceived(core, room, nullptr);
		});
		drain();
		QCOMPARE(list->rowCount(), 0);
	}

	void liveAddition_data() {
		QTest::addColumn<QString>("room");
		QTest::addColumn<QString>("signal");
		QTest::addColumn<QString>("filter");
		QTest::addColumn<bool>("added");
		QTest::addColumn<bool>("announced");
		QTest::newRow("received") << "default"
		                          << "received"
		                          << "" << true << false;
		QTest::newRow("received in a batch") << "default"
		                                     << "batch"
		                                     << "" << true << false;
		QTest::newRow("reaction") << "default"
		                          << "reaction"
		                          << "" << true << false;
		QTest::newRow("sent by the user") << "default"
		                                  << "sent"
		                                  << "" << true << true;
		QTest::newRow("created") << "default"
		                         << "created"
		                         << "" << true << false;
		QTest::newRow("created as the user asked") << "default"
		                                           << "asked"
		                                           << "" << true << true;
		QTest::newRow("matching the filter") << "default"
		                                     << "received"
		                                     << "dan" << true << false;
		QTest::newRow("missing the filter") << "default"
		                                    << "received"
		                                    << "zed" << false << false;
		QTest::newRow("another account's") << "other account"
		                                   << "received"
		                                   << "" << false << false;
		QTest::newRow("a meeting's") << "meeting"
		                             << "received"
		                             << "" << false << false;
		QTest::newRow("already listed") << "listed"
		                                << "sent"
		                                << "" << false << false;
	}
	void liveAddition() {
		QFETCH(QString, room);
		QFETCH(QString, signal);
		QFETCH(QString, filter);
		QFETCH(bool, added);
		QFETCH(bool, announced);
		const auto core = fixture().ann();
		if (room == "listed") roomBetween(core, "sip:ann@example.org", "sip:dan@example.org");
		runInCoreThread([&] {
			auto params = core->createAccountParams();
			params->setIdentityAddress(kestrova::Address::parse("sip:carol@example.org"));
			params->enableRegister(false);
			core->addAccount(core->createAccount(params));
		});
		ChatProxy proxy;
		auto *list = qobject_cast<ChatList *>(proxy.sourceModel());
		proxy.setFilterText(filter);
		QSignalSpy listAdded(list, &ChatList::chatAdded);
		// The handle is read within the announcement: with no QML handler to take it, it goes
		// right after.
		QStringList proxyAdded;
		QList<QPointer<ChatGui>> handles;
		connect(&proxy, &ChatProxy::chatAdded, this, [&](ChatGui *handle) {
			proxyAdded << handle->getCore()->getIdentifier() + " at " + QString::number(proxy.findChatIndex(handle));
			handles << handle;
		});
		const int before = room == "listed" ? 1 : 0;
		QTRY_COMPARE_WITH_TIMEOUT(list->rowCount(), before, waitLimit(5000));
		drain();

		RoomPtr target;
		if (room == "other account")
			target = roomBetween(core, "sip:carol@example.org", "sip:dan@example.org");
		else if (room == "meeting")
			target = inCore<RoomPtr>([&] {
				auto params = core->createConferenceParams(nullptr);
				params->enableChat(true);
				params->setSubject("Weekly");
				return core->createConferenceWithParams(params)->getChatRoom();
			});
		else
			target = roomBetween(core, "sip:ann@example.org", "sip:dan@example.org");
		QVERIFY(target);
		runInCoreThread([&] {
			auto driver = CoreModel::getInstance();
			if (signal == "received")
				emit driver->messageReceived(core, target, nullptr);
			else if (signal == "batch")
				emit driver->messagesReceived(core, target, {});
			else if (signal == "reaction")
				emit driver->newMessageReaction(core, target, nullptr, nullptr);
			else if (signal == "sent")
				emit driver->messageSent(core, target, nullptr);
			else {
				if (signal == "asked") driver->setLastCreatedChatRoom(target);
				emit driver->chatRoomStateChanged(core, target, kestrova::ChatRoom::State::Created);
			}
		});
		if (added) QTRY_COMPARE_WITH_TIMEOUT(list->rowCount(), before + 1, waitLimit(5000));
		drain();
		QCOMPARE(list->rowCount(), before + (added ? 1 : 0));
		QCOMPARE(listAdded.count(), announced ? 1 : 0);
		QCOMPARE(proxyAdded.count(), announced ? 1 : 0);
		if (announced) QCOMPARE(proxyAdded.first(), QString::fromStdString(target->getIdentifier()) + " at 0");
		QVERIFY(std::all_of(handles.begin(), handles.end(), [](const auto &handle) { return handle.isNull(); }));
		// The record of the room the user asked for is done with once it is listed.
		QVERIFY(!inCore<RoomPtr>([] { return CoreModel::getInstance()->getLastCreatedChatRoom(); }));

		if (room == "meeting") {
			// A reload lists what the core gives for the default account, a meeting's room too.
			emit list->lUpdate();
			QTRY_COMPARE_WITH_TIMEOUT(list->rowCount(), 1, waitLimit(5000));
		}
	}

	// A group chat joins the list by its identifier: its subject, typed by whoever made it, is in
	// no log line.
	void groupSubjectIsNotLogged() {
		auto list = loadedList();
		MessageCapture capture;
		auto params = chatRoomParams(kestrova::ChatParams::Backend::Hosted, true);
		params->setSubject("Surprise party for Dan");
		const auto room = fixture().createRoom(params, {"sip:bob@example.org"});
		QTRY_COMPARE_WITH_TIMEOUT(list->rowCount(), 1, waitLimit(5000));
		QCOMPARE(capture.count(QtInfoMsg, "Add ChatRoom " + QString::fromStdString(room->getIdentifier())), 1);
		for (const QString &line : capture.all())
			QVERIFY2(!line.contains("Surprise party"), qPrintable(line));
	}

	void addChatInListRefusals() {
		auto list = loadedList();
		const auto room = annsRoomWith("sip:dan@example.org");
		QTRY_COMPARE_WITH_TIMEOUT(list->rowCount(), 1, waitLimit(5000)); // created: joined live
		QSignalSpy added(list.get(), &ChatList::chatAdded);
		QVERIFY(!list->addChatInList(mirror<ChatCore>(room), true)); // same identifier, other mirror
		QVERIFY(!list->addChatInList(nullptr, true));
		// A mirror of no room has no identifier.
		const auto loose = mirror<ChatCore>(RoomPtr());
		QVERIFY(loose->getIdentifier().isEmpty());
		QVERIFY(!list->addChatInList(loose, true));
		QCOMPARE(added.count(), 0);
		QCOMPARE(list->rowCount(), 1);

		ChatProxy proxy;
		QVERIFY(!proxy.addChatInList(nullptr));
		QCOMPARE(proxy.findChatIndex(nullptr), -1);
		QCOMPARE(list->data(list->index(0), 1), QVariant());
		QCOMPARE(list->data(list->index(1), 0), QVariant());
	}

	void statesShownAfterAReload() {
		const auto core = fixture().ann();
		const auto kept = annsRoomWith("sip:bob@example.org");
		// A group the user leaves ends Terminated: still listed.
		const auto left = fixture().createRoom(chatRoomParams(kestrova::ChatParams::Backend::Hosted, true),
		                                       {"sip:carol@example.org"});
		runInCoreThread([&] { left->leave(); });
		fixture().exchange();
		// A group the chat server refuses stays CreationFailed: not listed.
		kestrova::sim::setChatServerAccepts("sip:factory@conference.example.org", false);
		const auto failed =
		    fixture().createRoom(chatRoomParams(kestrova::ChatParams::Backend::Hosted, true), {"sip:dan@example.org"});
		QCOMPARE(inCore<int>([&] { return int(failed->getState()); }), int(kestrova::ChatRoom::State::CreationFailed));
		QCOMPARE(inCore<int>([&] { return int(left->getState()); }), int(kestrova::ChatRoom::State::Terminated));

		auto list = loadedList();
		QCOMPARE(list->rowCount(), 2);
		QVERIFY(list->findChatById(QString::fromStdString(kept->getIdentifier())));
		QVERIFY(list->findChatById(QString::fromStdString(left->getIdentifier())));
		QVERIFY(!list->findChatById(QString::fromStdString(failed->getIdentifier())));
	}

	void proxyOrder() {
		const auto core = fixture().ann();
		for (const char *peer : {"sip:amy@example.org", "sip:bea@example.org", "sip:cid@example.org"})
			roomBetween(core, "sip:ann@example.org", peer);
		ChatProxy proxy;
		auto *list = qobject_cast<ChatList *>(proxy.sourceModel());
		// The list's own reload and the one the proxy asks for (off, on, off): the second makes the
		// rows anew, so they are read once both are done.
		QSignalSpy updating(list, &ListProxy::isUpdatingChanged);
		QTRY_COMPARE_WITH_TIMEOUT(updating.count(), 3, waitLimit(5000));
		QCOMPARE(proxy.rowCount(), 3);
		const auto chat = [list](const QString &title) {
			for (const auto &row : list->getSharedList<ChatCore>())
				if (row->getTitle() == title) return row;
			return QSharedPointer<ChatCore>();
		};
		const QDateTime now = QDateTime::currentDateTime();
		chat("amy")->setLastUpdatedTime(now.addSecs(-30));
		chat("bea")->setLastUpdatedTime(now.addSecs(-10));
		chat("cid")->setLastUpdatedTime(now.addSecs(-20));
		QTRY_COMPARE_WITH_TIMEOUT(titles(proxy), QStringList({"bea", "cid", "amy"}), waitLimit(5000));

		// A new message in the oldest room takes it to the top.
		chat("amy")->setLastUpdatedTime(now);
		QTRY_COMPARE_WITH_TIMEOUT(titles(proxy), QStringList({"amy", "bea", "cid"}), waitLimit(5000));

		// With a search text the core's order holds, and news move nothing.
		updating.clear();
		proxy.setFilterText("example");
		QTRY_COMPARE_WITH_TIMEOUT(updating.count(), 2, waitLimit(5000)); // the search's reload, on and off
		QCOMPARE(titles(proxy), QStringList({"amy", "bea", "cid"}));
		chat("cid")->setLastUpdatedTime(now.addSecs(60));
		drain();
		QCOMPARE(titles(proxy), QStringList({"amy", "bea", "cid"}));
		proxy.setFilterText("b");
		QTRY_COMPARE_WITH_TIMEOUT(titles(proxy), QStringList({"bea"}), waitLimit(5000));
	}

	void unreadCountRefreshesItsRow() {
		const auto core = fixture().ann();
		roomBetween(core, "sip:ann@example.org", "sip:amy@example.org");
		auto list = loadedList();
		QSignalSpy changed(list.get(), &QAbstractItemModel::dataChanged);
		const auto chat = list->getAt<ChatCore>(0);
		chat->setUnreadMessagesCount(3);
		chat->setUnreadMessagesCount(4);
		QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 2, waitLimit(5000));
		QCOMPARE(changed.first().at(0).toModelIndex().row(), 0);
	}

	// A change of a chat's unread count makes the default account recount its unread
	// notifications, only while it is registered (an account that is not has none to count).
	void unreadCountAsksTheDefaultAccountToRecount_data() {
		QTest::addColumn<int>("state");
		QTest::addColumn<int>("requests");
		QTest::newRow("registered") << int(KestrovaEnums::RegistrationState::Ok) << 2;
		QTest::newRow("registering") << int(KestrovaEnums::RegistrationState::Progress) << 0;
		QTest::newRow("failed") << int(KestrovaEnums::RegistrationState::Failed) << 0;
	}
	void unreadCountAsksTheDefaultAccountToRecount() {
		QFETCH(int, state);
		const auto core = fixture().ann();
		roomBetween(core, "sip:ann@example.org", "sip:amy@example.org");
		auto list = loadedList();
		auto accounts = makeUiSide<AccountList>();
		const auto account = makeUiSide<AccountCore>();
		const auto other = makeUiSide<AccountCore>();
		for (const auto &each : {account, other})
			each->onRegistrationStateChanged(KestrovaEnums::RegistrationState(state), QString());
		accounts->setAccounts({other, account}, account);
		App::getInstance()->setAccountList(accounts);
		const auto forget = qScopeGuard([] { App::getInstance()->setAccountList(nullptr); });
		QSignalSpy refreshes(account.get(), &AccountCore::lRefreshNotifications);
		QSignalSpy otherRefreshes(other.get(), &AccountCore::lRefreshNotifications);
		const auto chat = list->getAt<ChatCore>(0);
		chat->setUnreadMessagesCount(3);
		chat->setUnreadMessagesCount(3); // no change: no request
		chat->setUnreadMessagesCount(0);
		drain();
		QTEST(int(refreshes.count()), "requests");
		QCOMPARE(otherRefreshes.count(), 0);
	}

	// Guards the restart's reset: a room it dropped joins again when it comes to life.
	void resetForgetsTheRows() {
		const auto core = fixture().ann();
		const auto room = roomBetween(core, "sip:ann@example.org", "sip:amy@example.org");
		auto list = loadedList();
		const auto chat = list->getAt<ChatCore>(0);
		list->resetData();
		QCOMPARE(list->rowCount(), 0);
		QSignalSpy changed(list.get(), &QAbstractItemModel::dataChanged);
		chat->setUnreadMessagesCount(2);
		drain();
		QCOMPARE(changed.count(), 0);
		runInCoreThread([&] { emit CoreModel::getInstance()->messageReceived(core, room, nullptr); });
		QTRY_COMPARE_WITH_TIMEOUT(list->rowCount(), 1, waitLimit(5000));
	}

	// Guards a reload racing a deletion: the reload's mirror of the room, listed after the room's
	// `deleted` went out with no list connected to it, must not stay listed.
	void mirrorListedAfterItsRoomWasDeleted_data() {
		QTest::addColumn<bool>("stateArrivedFirst");
		QTest::newRow("the mirror's state follows its listing") << false;
		QTest::newRow("the mirror's state came first") << true;
	}
	void mirrorListedAfterItsRoomWasDeleted() {
		QFETCH(bool, stateArrivedFirst);
		const auto room = annsRoomWith("sip:dan@example.org");
		auto list = loadedList();
		list->resetData(); // the rows of the reload that the late one replaces
		const auto late = mirror<ChatCore>(room);
		runInCoreThread([&] {
			fixture().ann()->deleteChatRoom(room);
			fixture().ann()->iterate(); // the room reports its deletion: `deleted` goes out
		});
		if (stateArrivedFirst) {
			drain();
			QCOMPARE(late->getChatRoomState(), KestrovaEnums::ChatRoomState::Deleted);
			QVERIFY(!list->addChatInList(late, false));
		} else {
			QVERIFY(list->addChatInList(late, false));
			QCOMPARE(list->rowCount(), 1);
		}
		QTRY_COMPARE_WITH_TIMEOUT(list->rowCount(), 0, waitLimit(5000));
		QVERIFY(!list->findChatById(late->getIdentifier()));
	}

	void twoCores() {
		kestrova::sim::peer("sip:carol@example.org");
		// Messages reach the driver's listeners for a registered account only.
		kestrova::sim::setRegistrar("example.org", {});
		runInCoreThread([core = fixture().ann()] {
			const auto account = core->getDefaultAccount();
			auto params = account->getParams()->clone();
			params->enableRegister(true);
			account->setParams(params);
		});
		settle();
		auto list = loadedList();
		QSignalSpy added(list.get(), &ChatList::chatAdded);

		// Bob writes to Ann in a room she did not have.
		send(bobsRoomWithAnn(), "hello Ann");
		QTRY_COMPARE_WITH_TIMEOUT(list->rowCount(), 1, waitLimit(5000));
		QCOMPARE(list->getAt<ChatCore>(0)->getTitle(), "bob");
		QCOMPARE(added.count(), 0);

		// Ann creates a group as the user asks: listed and announced.
		const auto group = inCore<RoomPtr>(
		    [] { return ToolModel::createGroupChatRoom("Team", {kestrova::Address::parse("sip:carol@example.org")}); });
		QVERIFY(group);
		settle();
		QTRY_COMPARE_WITH_TIMEOUT(added.count(), 1, waitLimit(5000));
		QCOMPARE(list->rowCount(), 2);
		QCOMPARE(added.first().first().value<QSharedPointer<ChatCore>>()->getTitle(), "Team");

		// A deleted room leaves the list; its mirror no longer touches it.
		const auto chat = list->findChatById(QString::fromStdString(group->getIdentifier()));
		runInCoreThread([&] { fixture().ann()->deleteChatRoom(group); });
		settle();
		QTRY_COMPARE_WITH_TIMEOUT(list->rowCount(), 1, waitLimit(5000));
		QSignalSpy changed(list.get(), &QAbstractItemModel::dataChanged);
		chat->setUnreadMessagesCount(7);
		drain();
		QCOMPARE(changed.count(), 0);
	}
};

ORVELLE_TEST(ChatListTest)
#include "ChatListTest.moc"
