// What QML can do with the chat lists: create the proxies (each with a list of its own), not the
// handles, use the handles as property types, and call the invokables with their short forms.
#include "ChatMirrorSupport.h"

#include "app/App.h"
#include "core/chat/ChatCore.h"
#include "core/chat/ChatGui.h"
#include "core/chat/ChatList.h"
#include "core/chat/ChatProxy.h"
#include "core/chat/event/EventLogProxy.h"
#include "core/chat/message/ChatMessageCore.h"

#include "WaitLimit.h"
#include <QQmlComponent>
#include <QQmlEngine>

using namespace orvelle::test;

namespace {
QObject *create(QQmlEngine &engine, const QByteArray &body, QString *errors = nullptr) {
	QQmlComponent component(&engine);
	component.setData("import QtQml\nimport Kestrova\n" + body, QUrl("qrc:/tests/ChatInterfaces.qml"));
	QObject *object = component.create();
	if (errors) *errors = component.errorString();
	if (object) object->setParent(&engine);
	return object;
}
} // namespace

class ChatQmlInterfaceTest : public ChatMirrorTestCase {
	Q_OBJECT
	std::unique_ptr<QQmlEngine> engine() {
		App::getInstance()->initCppInterfaces();
		auto made = std::make_unique<QQmlEngine>();
		made->addImportPath("qrc:/qt/qml");
		return made;
	}

private slots:
	void handlesAreNotCreatable_data() {
		QTest::addColumn<QByteArray>("type");
		QTest::newRow("chat") << QByteArray("ChatGui");
		QTest::newRow("history entry") << QByteArray("EventLogGui");
	}
	void handlesAreNotCreatable() {
		QFETCH(QByteArray, type);
		auto qml = engine();
		QString errors;
		QVERIFY(!create(*qml, type + " {}", &errors));
		QVERIFY(!errors.isEmpty());
	}

	void proxiesAreCreatedWithTheirOwnLists() {
		auto qml = engine();
		QString errors;
		QObject *holder = create(*qml,
		                         "QtObject {\n"
		                         "  property ChatProxy chatsA: ChatProxy {}\n"
		                         "  property ChatProxy chatsB: ChatProxy {}\n"
		                         "  property EventLogProxy historyA: EventLogProxy {}\n"
		                         "  property EventLogProxy historyB: EventLogProxy {}\n"
		                         "  property ParticipantInfoProxy membersA: ParticipantInfoProxy {}\n"
		                         "  property ParticipantInfoProxy membersB: ParticipantInfoProxy {}\n"
		                         "  property EventLogList list: EventLogList {}\n"
		                         "  property int missing: chatsA.findChatIndex(null)\n"
		                         "  property bool added: chatsA.addChatInList(null)\n"
		                         "  property int history: historyA.count + membersA.count\n"
		                         "}",
		                         &errors);
		QVERIFY2(holder, qPrintable(errors));
		for (const char *pair : {"chats", "history", "members"}) {
			auto *a = holder->property(QByteArray(pair) + "A").value<QAbstractProxyModel *>();
			auto *b = holder->property(QByteArray(pair) + "B").value<QAbstractProxyModel *>();
			QVERIFY2(a && b && a->sourceModel() && b->sourceModel(), pair);
			QVERIFY2(a->sourceModel() != b->sourceModel(), pair);
		}
		QCOMPARE(holder->property("missing").toInt(), -1);
		QCOMPARE(holder->property("added").toBool(), false);
		QCOMPARE(holder->property("history").toInt(), 0);
	}

	// A chat added at the user's request reaches QML as a handle the engine owns once a handler
	// took it; one that no handler takes goes with the emission. Either way the room's mirror goes
	// once QML is done with it.
	void addedChatHandleHasAnOwner_data() {
		QTest::addColumn<QByteArray>("handler");
		QTest::addColumn<bool>("kept");
		QTest::newRow("a handler keeps it") << QByteArray("onChatAdded: chat => kept = chat") << true;
		QTest::newRow("a handler without its argument") << QByteArray("onChatAdded: () => ++seen") << false;
		QTest::newRow("no handler") << QByteArray() << false;
	}
	void addedChatHandleHasAnOwner() {
		QFETCH(QByteArray, handler);
		QFETCH(bool, kept);
		const auto room = annsRoomWith("sip:dan@example.org");
		auto chat = inCore<QSharedPointer<ChatCore>>([&] { return ChatCore::create(room); });
		const QWeakPointer<ChatCore> watched = chat;
		const QString identifier = chat->getIdentifier();
		{
			auto qml = engine();
			QString errors;
			QObject *holder = create(*qml,
			                         "QtObject {\n"
			                         "  property ChatGui kept\n"
			                         "  property int seen\n"
			                         "  property ChatProxy chats: ChatProxy { " +
			                             handler +
			                             " }\n"
			                             "}",
			                         &errors);
			QVERIFY2(holder, qPrintable(errors));
			auto *proxy = holder->property("chats").value<ChatProxy *>();
			auto *list = qobject_cast<ChatList *>(proxy->sourceModel());
			// The list's own reload and the one the proxy asks for: off, on, off.
			QSignalSpy updating(list, &ListProxy::isUpdatingChanged);
			QTRY_COMPARE_WITH_TIMEOUT(updating.count(), 3, waitLimit(5000));
			ChatGui added(chat);
			QQmlEngine::setObjectOwnership(&added, QQmlEngine::CppOwnership);
			chat.reset();
			// The list has the room already when it was made after it: a reload of an empty
			// filter lists it, so the addition is tried on a fresh list's rows only.
			list->resetData();
			QVERIFY(proxy->addChatInList(&added));
			auto *keptHandle = holder->property("kept").value<ChatGui *>();
			QCOMPARE(bool(keptHandle), kept);
			if (keptHandle) QCOMPARE(keptHandle->getCore()->getIdentifier(), identifier);
			if (handler.contains("seen")) QCOMPARE(holder->property("seen").toInt(), 1);
		}
		for (int round = 0; round < 3; ++round) {
			QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
			syncCoreThread();
		}
		QVERIFY(watched.isNull());
	}

	void handlesServeAsPropertiesAndShortSearchIsAForwardFirstSearch() {
		const auto chat = mirror<ChatCore>(scriptedRoom());
		auto qml = engine();
		QString errors;
		QObject *holder =
		    create(*qml,
		           "QtObject {\n"
		           "  property ChatGui chat\n"
		           "  property EventLogProxy history: EventLogProxy { chatGui: chat; filterText: \"note 3\" }\n"
		           "  function search() { history.findIndexCorrespondingToFilter(-1) }\n"
		           "}",
		           &errors);
		QVERIFY2(holder, qPrintable(errors));
		auto *history = holder->property("history").value<EventLogProxy *>();
		QSignalSpy updated(history, &EventLogProxy::modelUpdated);
		QVERIFY(holder->setProperty("chat", QVariant::fromValue(new ChatGui(chat))));
		QTRY_COMPARE_WITH_TIMEOUT(updated.count(), 1, waitLimit(5000));

		// "note 3" is in notes 3 and 30 to 36: forward from the start of the history finds note 3,
		// and as a first search the same hit is reported again.
		QSignalSpy found(history, &EventLogProxy::indexWithFilterFound);
		for (int round = 1; round <= 2; ++round) {
			QMetaObject::invokeMethod(holder, "search");
			QTRY_COMPARE_WITH_TIMEOUT(found.count(), round, waitLimit(5000));
			const int row = found.last().first().toInt();
			QVERIFY(row >= 0);
			QCOMPARE(history->getAt(row)->getChatMessageCore()->getText(), "note 3");
		}
	}
};

ORVELLE_TEST(ChatQmlInterfaceTest)
#include "ChatQmlInterfaceTest.moc"
