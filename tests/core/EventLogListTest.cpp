// A chat room's history as QML gets it: pages of older events with the notices it does not show
// dropped, live insertions, the changes of its messages (edit, delete, read), the oldest unread
// message, and the searches by text and by identifier that load the history up to their hit.
#include "../model/ToastWindow.h"
#include "ChatMirrorSupport.h"

#include "WaitLimit.h"
#include "core/chat/ChatCore.h"
#include "core/chat/ChatGui.h"
#include "core/chat/event/EventLogGui.h"
#include "core/chat/event/EventLogList.h"
#include "core/chat/event/EventLogProxy.h"
#include "core/chat/message/ChatMessageCore.h"
#include "model/chat/EventLogModel.h"

using namespace orvelle::test;
using RoomPtr = std::shared_ptr<kestrova::ChatRoom>;

namespace {
// The text of each row; notices as "-".
QStringList texts(const EventLogList &list) {
	QStringList result;
	for (const auto &entry : list.getSharedList<EventLogCore>()) {
		const auto message = entry ? entry->getChatMessageCore() : nullptr;
		result << (message ? message->getText() : QStringLiteral("-"));
	}
	return result;
}

// "note <from>" down to "note <to>".
QStringList notes(int from, int to) {
	QStringList result;
	for (int i = from; i >= to; --i)
		result << QStringLiteral("note %1").arg(i);
	return result;
}
} // namespace

class EventLogListTest : public ChatMirrorTestCase {
	Q_OBJECT
	RoomPtr scripted() {
		const auto room = scriptedRoom();
		[&] { QCOMPARE(inCore<int>([&] { return room->getHistoryEventsSize(); }), 45); }();
		return room;
	}
	// A proxy on the room's history with a page of 20, loaded.
	std::unique_ptr<EventLogProxy> shown(const QSharedPointer<ChatCore> &chat) {
		auto proxy = std::make_unique<EventLogProxy>();
		proxy->setInitialDisplayItems(20);
		proxy->setDisplayItemsStep(20);
		QSignalSpy updated(proxy.get(), &EventLogProxy::modelUpdated);
		ChatGui handle(chat);
		proxy->setChatGui(&handle);
		[&] { QTRY_COMPARE_WITH_TIMEOUT(updated.count(), 1, waitLimit(5000)); }();
		return proxy;
	}
	// Runs a request that updates the list and waits for its end.
	void waitUpdate(EventLogList *list, const std::function<void()> &request) {
		QSignalSpy updating(list, &ListProxy::isUpdatingChanged);
		request();
		QTRY_COMPARE_WITH_TIMEOUT(updating.count(), 2, waitLimit(5000));
	}
	void receive(const char *text) {
		inCore<int>([&] {
			kestrova::sim::receiveMessages(fixture().ann(), {{"sip:bob@example.org", "sip:ann@example.org", text}});
			return 0;
		});
		settle();
	}

private slots:
	void pagesMakeNeitherGapsNorDuplicates() {
		const auto room = scripted();
		const auto chat = mirror<ChatCore>(room);
		const auto proxy = shown(chat);
		EventLogList *list = proxy->getList();
		QCOMPARE(list->getDisplayItemsStep(), 20);
		// Positions 0 to 19: the newest notice and three more are not shown.
		QCOMPARE(texts(*list), notes(36, 21));

		// A message arriving between pages takes row 0 and moves nothing else.
		QSignalSpy byUser(list, &EventLogList::eventInsertedByUser);
		receive("live");
		QTRY_COMPARE_WITH_TIMEOUT(list->rowCount(), 17, waitLimit(5000));
		QCOMPARE(texts(*list).first(), "live");
		QCOMPARE(byUser.count(), 0);

		waitUpdate(list, [&] { proxy->displayMore(); });
		QCOMPARE(texts(*list), QStringList{"live"} + notes(36, 5));
		waitUpdate(list, [&] { proxy->displayMore(); });
		QCOMPARE(texts(*list), QStringList{"live"} + notes(36, 1));
		waitUpdate(list, [&] { proxy->displayMore(); });
		QCOMPARE(list->rowCount(), 37);

		QCOMPARE(list->data(list->index(0), 1).toString(), "chatMessage");
		auto *gui = list->data(list->index(0), 0).value<EventLogGui *>();
		QVERIFY(gui);
		QCOMPARE(gui->getCore(), list->getAt<EventLogCore>(0));
		delete gui;
		QCOMPARE(list->data(list->index(0), 2), QVariant());
		QCOMPARE(list->data(list->index(37), 1), QVariant());
	}

	void requestsDuringAnUpdateWait() {
		const auto chat = mirror<ChatCore>(scripted());
		const auto proxy = shown(chat);
		EventLogList *list = proxy->getList();
		QSignalSpy updated(list, &EventLogList::modelUpdated);
		QSignalSpy updating(list, &ListProxy::isUpdatingChanged);
		emit list->lUpdate();
		list->displayMore(); // made moot by the reload that waits
		emit list->lUpdate();
		emit list->lUpdate();
		QTRY_COMPARE_WITH_TIMEOUT(updated.count(), 2, waitLimit(5000));
		syncCoreThread();
		QCoreApplication::processEvents();
		QCOMPARE(updating.count(), 4);
		QCOMPARE(texts(*list), notes(36, 21));

		// A page asked for during a reload runs after it.
		emit list->lUpdate();
		list->displayMore();
		QTRY_COMPARE_WITH_TIMEOUT(updating.count(), 8, waitLimit(5000));
		QCOMPARE(texts(*list), notes(36, 5));
	}

	void liveChangesOfMessages() {
		const auto room = scripted();
		const auto chat = mirror<ChatCore>(room);
		const auto proxy = shown(chat);
		EventLogList *list = proxy->getList();
		QSignalSpy byUser(proxy.get(), &EventLogProxy::eventInsertedByUser);

		// The user's own message: row 0, announced.
		emit chat->lSendTextMessage("draft");
		settle();
		QTRY_COMPARE_WITH_TIMEOUT(byUser.count(), 1, waitLimit(5000));
		QCOMPARE(byUser.first().first().toInt(), 0);
		QCOMPARE(texts(*list).first(), "draft");
		const auto draft =
		    inCore<std::shared_ptr<kestrova::ChatMessage>>([&] { return room->getLastMessageInHistory(); });

		// The same entry reported again gives no second row.
		const auto entry = list->getAt<EventLogCore>(0);
		emit chat->eventsInserted({entry, entry});
		QCOMPARE(list->rowCount(), 17);

		// An edit replaces the row by a new entry of the same event, and the room's last message.
		runInCoreThread([&] {
			auto edit = room->createReplacesMessage(draft);
			edit->addUtf8TextContent("final");
			edit->send();
		});
		settle();
		QTRY_VERIFY_WITH_TIMEOUT(list->getAt<EventLogCore>(0) != entry, waitLimit(5000));
		const auto edited = list->getAt<EventLogCore>(0);
		QCOMPARE(edited->getModel()->getEventLog(), entry->getModel()->getEventLog());
		QCOMPARE(edited->getChatMessageCore()->getText(), "final");
		QCOMPARE(chat->getLastMessageCore(), edited->getChatMessageCore());
		QCOMPARE(list->rowCount(), 17);

		// A deleted message leaves its row.
		emit edited->getChatMessageCore()->lDelete();
		settle();
		QTRY_COMPARE_WITH_TIMEOUT(list->rowCount(), 16, waitLimit(5000));
		QCOMPARE(texts(*list), notes(36, 21));

		// The room's history deleted: no row left.
		emit chat->eventListCleared();
		QCOMPARE(list->rowCount(), 0);
	}

	void firstUnreadIndex_data() {
		QTest::addColumn<QList<int>>("unread");
		QTest::addColumn<int>("expected");
		QTest::newRow("rows 0, 1 and 5") << QList<int>{0, 1, 5} << 5;
		QTest::newRow("the oldest row") << QList<int>{15} << 15;
		QTest::newRow("the newest row only") << QList<int>{0} << 0;
		QTest::newRow("all read") << QList<int>{} << -1;
	}
	void firstUnreadIndex() {
		QFETCH(QList<int>, unread);
		QFETCH(int, expected);
		const auto chat = mirror<ChatCore>(scripted());
		const auto proxy = shown(chat);
		EventLogList *list = proxy->getList();
		const auto entries = list->getSharedList<EventLogCore>();
		for (int row = 0; row < entries.size(); ++row)
			entries.at(row)->getChatMessageCore()->setIsRead(!unread.contains(row));
		QCOMPARE(list->findFirstUnreadIndex(), expected);
		// The proxy answers 0 when nothing is unread.
		QCOMPARE(proxy->findFirstUnreadIndex(), qMax(expected, 0));
	}

	void markIndexAsRead() {
		const auto chat = mirror<ChatCore>(scripted());
		const auto proxy = shown(chat);
		EventLogList *list = proxy->getList();
		const auto message = list->getAt<EventLogCore>(2)->getChatMessageCore();
		QSignalSpy asked(message.get(), &ChatMessageCore::lMarkAsRead);
		list->markIndexAsRead(-1);
		list->markIndexAsRead(list->rowCount());
		QCOMPARE(asked.count(), 0);
		proxy->markIndexAsRead(2);
		QCOMPARE(asked.count(), 1);
		QVERIFY(!proxy->getEventAtIndex(-1));
		QVERIFY(!proxy->getEventAtIndex(proxy->getCount()));
	}

	// Regression (the log): the message a search starts from and the filter typed were logged.
	void textSearch() {
		const auto chat = mirror<ChatCore>(scripted());
		const auto proxy = shown(chat);
		EventLogList *list = proxy->getList();
		QSignalSpy found(proxy.get(), &EventLogProxy::indexWithFilterFound);
		MessageCapture capture;
		proxy->setFilterText("note 30");

		// Loaded: reported at its row; the same hit again, nothing new.
		proxy->findIndexCorrespondingToFilter(-1);
		QTRY_COMPARE_WITH_TIMEOUT(found.count(), 1, waitLimit(5000));
		QCOMPARE(found.takeFirst().first().toInt(), 6);
		proxy->findIndexCorrespondingToFilter(-1, true, false);
		QTRY_COMPARE_WITH_TIMEOUT(found.count(), 1, waitLimit(5000));
		QCOMPARE(found.takeFirst().first().toInt(), -1);

		// A first search from the only hit: neither direction finds it, the whole history does.
		proxy->findIndexCorrespondingToFilter(6, true, true);
		QTRY_COMPARE_WITH_TIMEOUT(found.count(), 1, waitLimit(5000));
		QCOMPARE(found.takeFirst().first().toInt(), 6);

		// Nothing older from there, and a next search does not look elsewhere.
		proxy->findIndexCorrespondingToFilter(6, false, false);
		QTRY_COMPARE_WITH_TIMEOUT(found.count(), 1, waitLimit(5000));
		QCOMPARE(found.takeFirst().first().toInt(), -1);

		// Older than the rows: loaded up to it with three older notes, then reported.
		proxy->setFilterText("note 5");
		proxy->findIndexCorrespondingToFilter(0, true, true); // nothing newer: found backward
		QTRY_COMPARE_WITH_TIMEOUT(found.count(), 1, waitLimit(5000));
		const int row = found.takeFirst().first().toInt();
		QCOMPARE(texts(*list), notes(36, 2));
		QCOMPARE(texts(*list).at(row), "note 5");
		QVERIFY(proxy->getMaxDisplayItems() > row);
		// The next page goes on below the loaded notes.
		waitUpdate(list, [&] { proxy->displayMore(); });
		QCOMPARE(texts(*list), notes(36, 1));

		proxy->setFilterText("nowhere");
		proxy->findIndexCorrespondingToFilter(0);
		QTRY_COMPARE_WITH_TIMEOUT(found.count(), 1, waitLimit(5000));
		QCOMPARE(found.takeFirst().first().toInt(), -1);

		QVERIFY(capture.count(QtInfoMsg, "searching event starting from index") > 0);
		for (const QString &line : capture.all())
			QVERIFY2(!line.contains("note") && !line.contains("nowhere"), qPrintable(line));
	}

	void searchByIdentifier() {
		ToastWindow window;
		const auto room = scripted();
		const auto chat = mirror<ChatCore>(room);
		const auto proxy = shown(chat);
		EventLogList *list = proxy->getList();
		QSignalSpy found(proxy.get(), &EventLogProxy::foundMessagById);
		const auto idOf = [&](int number) {
			return inCore<QString>([&] {
				for (const auto &event : room->getHistoryEvents(0)) {
					const auto message = event->getChatMessage();
					if (message && message->getUtf8Text() == "note " + std::to_string(number))
						return QString::fromStdString(message->getMessageId());
				}
				return QString();
			});
		};

		// Loaded: answered at once.
		proxy->findChatMessageById(idOf(33));
		QCOMPARE(found.count(), 1);
		QCOMPARE(found.takeFirst().first().toInt(), 3);

		// In the history only: loaded up to it, then its row.
		proxy->findChatMessageById(idOf(10));
		QTRY_COMPARE_WITH_TIMEOUT(found.count(), 1, waitLimit(5000));
		const int row = found.takeFirst().first().toInt();
		QCOMPARE(texts(*list).at(row), "note 10");
		QCOMPARE(texts(*list), notes(36, 7));

		// Deleted: an error, and no row reported.
		const QString gone = idOf(2);
		runInCoreThread([&] {
			for (const auto &message : room->getHistoryEvents(0))
				if (message->getChatMessage() &&
				    QString::fromStdString(message->getChatMessage()->getMessageId()) == gone)
					room->deleteMessage(message->getChatMessage());
		});
		proxy->findChatMessageById(gone);
		QTRY_COMPARE_WITH_TIMEOUT(window.toasts().size(), 1, waitLimit(5000));
		QCOMPARE(window.toasts().first(), "Error|Original message not found. It may have been deleted|false");
		QCOMPARE(found.count(), 0);
	}

	void searchesInFlightKeepTheirAnswers() {
		const auto room = scripted();
		const auto chat = mirror<ChatCore>(room);
		const auto proxy = shown(chat);
		QSignalSpy byText(proxy.get(), &EventLogProxy::indexWithFilterFound);
		QSignalSpy byId(proxy.get(), &EventLogProxy::foundMessagById);
		const QString id = inCore<QString>([&] {
			for (const auto &event : room->getHistoryEvents(0))
				if (event->getChatMessage() && event->getChatMessage()->getUtf8Text() == "note 3")
					return QString::fromStdString(event->getChatMessage()->getMessageId());
			return QString();
		});
		// Both need a load of older history, and both are on their way at once.
		proxy->setFilterText("note 12");
		proxy->findIndexCorrespondingToFilter(-1);
		proxy->findChatMessageById(id);
		QTRY_COMPARE_WITH_TIMEOUT(byText.count(), 1, waitLimit(5000));
		QTRY_COMPARE_WITH_TIMEOUT(byId.count(), 1, waitLimit(5000));
		EventLogList *list = proxy->getList();
		QCOMPARE(texts(*list).at(byText.first().first().toInt()), "note 12");
		QCOMPARE(texts(*list).at(byId.first().first().toInt()), "note 3");
		QCOMPARE(texts(*list).removeDuplicates(), 0);
	}

	void roomChanges() {
		const auto chat = mirror<ChatCore>(scripted());
		EventLogProxy proxy;
		QSignalSpy aboutToChange(&proxy, &EventLogProxy::chatAboutToChange);
		QSignalSpy chatChanged(&proxy, &EventLogProxy::chatGuiChanged);
		QSignalSpy updated(&proxy, &EventLogProxy::modelUpdated);
		QVERIFY(!proxy.getChatGui());
		proxy.setChatGui(nullptr); // announced even without a room
		QCOMPARE(aboutToChange.count(), 1);

		ChatGui handle(chat);
		proxy.setChatGui(&handle);
		QTRY_COMPARE_WITH_TIMEOUT(updated.count(), 1, waitLimit(5000));
		QCOMPARE(aboutToChange.count(), 2);
		QCOMPARE(chatChanged.count(), 1);
		QCOMPARE(proxy.getCount(), 4); // positions 0 to 4 with the step of 5: one notice
		auto *read = proxy.getChatGui();
		QCOMPARE(read->getCore(), chat);
		delete read;

		ChatGui again(chat);
		proxy.setChatGui(&again); // the same room: nothing
		QCOMPARE(aboutToChange.count(), 2);
		QCOMPARE(chatChanged.count(), 1);

		proxy.setChatGui(nullptr);
		QTRY_COMPARE_WITH_TIMEOUT(updated.count(), 2, waitLimit(5000));
		QCOMPARE(proxy.getCount(), 0);
		QCOMPARE(chatChanged.count(), 2);
	}
};

ORVELLE_TEST(EventLogListTest)
#include "EventLogListTest.moc"
