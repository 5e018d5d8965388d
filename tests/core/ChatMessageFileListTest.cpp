// The files shared in a room: media then documents as the core sorts them, never a voice
// message, filtered by kind without a reload; the room binding.
#include "ChatMirrorSupport.h"

#include "core/chat/ChatCore.h"
#include "core/chat/ChatGui.h"
#include "core/chat/files/ChatMessageFileProxy.h"
#include "core/chat/message/content/ChatMessageContentCore.h"

#include "WaitLimit.h"
#include <kestrova/core.h>

using namespace orvelle::test;
using Filter = ChatMessageFileProxy::FilterContentType;

// Each test has Bob send three files into a room with Ann, then binds a ChatMessageFileProxy to a
// mirror of Ann's room and checks the rows it lists. The rows arrive asynchronously through a
// model reset, so the tests turn the core thread and the UI event loop before they compare.
// Counting those resets is how they tell a reload from a mere change of filter or handle.
class ChatMessageFileListTest : public ChatMirrorTestCase {
	Q_OBJECT

	static QStringList names(const QAbstractItemModel &model) {
		QStringList result;
		for (int row = 0; row < model.rowCount(); ++row) {
			// Role 0 hands out a handle the caller must delete. The content is reached through
			// that handle, so its name is read before the handle goes at the end of the turn.
			std::unique_ptr<QObject> handle(model.data(model.index(row, 0), 0).value<QObject *>());
			const auto *content = handle ? handle->property("core").value<ChatMessageContentCore *>() : nullptr;
			result << (content ? content->getName() : QString());
		}
		return result;
	}
	QSharedPointer<ChatCore> chatOf(const std::shared_ptr<kestrova::ChatRoom> &room) {
		return mirror<ChatCore>(room);
	}
	// Bob sends Ann, in this order, a picture, a PDF and a voice message; Ann's room, nothing
	// downloaded.
	std::shared_ptr<kestrova::ChatRoom> annReceivesFiles() {
		kestrova::sim::setFileServer({2, false});
		const auto bob = fixture().bob();
		const auto bobRoom = bobsRoomWithAnn();
		const auto annRoom = annsRoomWith();
		const QString folder = fixture().driver().path("bob/files/");
		writeFileAt(folder + "photo.png", "png");
		writeFileAt(folder + "notes.pdf", "pdf");
		writeFileAt(folder + "voice.wav", "wav");
		runInCoreThread([&] {
			const auto file = [&](const char *name, const char *type, const char *subtype) {
				auto content = bob->createContent();
				content->setType(type);
				content->setSubtype(subtype);
				content->setName(name);
				content->setFilePath((folder + name).toStdString());
				// Matches the three bytes written to each file above.
				content->setSize(3);
				return content;
			};
			for (const auto &content :
			     {file("photo.png", "image", "png"), file("notes.pdf", "application", "pdf"),
			      kestrova::Content::createVoiceRecording((folder + "voice.wav").toStdString(), 1200)}) {
				// One message per file, so Ann receives three messages in the order of the list.
				auto message = bobRoom->createEmptyMessage();
				message->addFileContent(content);
				message->send();
			}
		});
		settle(16);
		return annRoom;
	}
	void show(ChatMessageFileProxy &proxy, ChatGui *chat) {
		// Watching starts before the room is set, so a reset that comes at once is counted too.
		QSignalSpy reset(proxy.getList(), &QAbstractItemModel::modelReset);
		proxy.setChatGui(chat);
		syncCoreThread();
		QTRY_VERIFY_WITH_TIMEOUT(reset.count() > 0, waitLimit(5000));
	}

private slots:
	void sharedFilesByKind_data() {
		QTest::addColumn<int>("filter");
		QTest::addColumn<QStringList>("shown");
		QTest::newRow("All") << int(Filter::All) << QStringList{"photo.png", "notes.pdf"};
		// The picture counts as media before any download: it has no file yet.
		QTest::newRow("Medias") << int(Filter::Medias) << QStringList{"photo.png"};
		QTest::newRow("Documents") << int(Filter::Documents) << QStringList{"notes.pdf"};
		// The filter travels as a plain int, so a number outside the named kinds can be tried: 5
		// must list notes.pdf, as Documents does.
		QTest::newRow("other value: documents") << 5 << QStringList{"notes.pdf"};
	}
	void sharedFilesByKind() {
		QFETCH(int, filter);
		QFETCH(QStringList, shown);
		const auto room = annReceivesFiles();
		ChatMessageFileProxy proxy;
		ChatGui chat(chatOf(room));
		show(proxy, &chat);
		// Read from the source list, not the proxy: voice.wav is already absent there, before any
		// filter applies.
		QCOMPARE(names(*proxy.getList()), (QStringList{"photo.png", "notes.pdf"}));
		std::unique_ptr<QObject> first(proxy.getList()->data(proxy.getList()->index(0, 0), 0).value<QObject *>());
		QVERIFY(first->property("core").value<ChatMessageContentCore *>()->getFilePath().isEmpty());

		// Created after show(), so the reset of the first load is not counted.
		QSignalSpy reloads(proxy.getList(), &QAbstractItemModel::modelReset);
		proxy.setFilterType(filter);
		QCOMPARE(names(proxy), shown);
		// Switching kinds filters what is there: no reload.
		proxy.setFilterType(int(Filter::Documents));
		// Documents then Medias makes at least one real change in each data row, even where the
		// filter was already Documents.
		proxy.setFilterType(int(Filter::Medias));
		QCOMPARE(names(proxy), QStringList{"photo.png"});
		// A reload would be queued, so both threads get a turn before the count of 0 means
		// anything.
		syncCoreThread();
		QCoreApplication::processEvents();
		QCOMPARE(reloads.count(), 0);
	}

	void roomBinding() {
		const auto room = annReceivesFiles();
		ChatMessageFileProxy proxy;
		QVERIFY(!proxy.getChatGui());
		QSignalSpy changed(&proxy, &ChatMessageFileProxy::chatGuiChanged);
		const auto core = chatOf(room);
		ChatGui chat(core);
		show(proxy, &chat);
		QCOMPARE(changed.count(), 1);
		QCOMPARE(proxy.getCount(), 2);

		// The same room again, through another handle: nothing.
		QSignalSpy reloads(proxy.getList(), &QAbstractItemModel::modelReset);
		// A different ChatGui over the same core: rooms are compared by what the handle holds, not
		// by its address.
		ChatGui again(core);
		proxy.setChatGui(&again);
		syncCoreThread();
		QCoreApplication::processEvents();
		QCOMPARE(changed.count(), 1);
		QCOMPARE(reloads.count(), 0);

		// Each read returns a new handle that the caller owns, and both share the one core.
		std::unique_ptr<ChatGui> read1(proxy.getChatGui()), read2(proxy.getChatGui());
		QVERIFY(read1.get() != read2.get());
		QCOMPARE(read1->getCore(), core);
		QCOMPARE(read2->getCore(), core);

		proxy.setChatGui(nullptr);
		QCOMPARE(changed.count(), 2);
		// No event loop turn comes first: clearing the room must empty the rows at once.
		QCOMPARE(proxy.getCount(), 0);
		QVERIFY(!proxy.getChatGui());
	}

	// A room shown and left before its files arrive: its files never replace the next room's.
	void answerOfAFormerRoomIsDropped() {
		const auto room = annReceivesFiles();
		ChatMessageFileProxy proxy;
		ChatGui chat(chatOf(room));
		ChatGui empty(chatOf(annsRoomWith("sip:dora@example.org")));
		QSignalSpy resets(proxy.getList(), &QAbstractItemModel::modelReset);
		// The event loop is not turned here between the two calls, so the first room's answer is
		// still pending when the second room is set.
		proxy.setChatGui(&chat);
		proxy.setChatGui(&empty);
		// Both answers get time to arrive; taking the first one too would give 2 resets instead of
		// 1.
		syncCoreThread();
		QCoreApplication::processEvents();
		QCoreApplication::processEvents();
		QCOMPARE(resets.count(), 1); // the empty room's answer only
		QCOMPARE(proxy.getCount(), 0);
	}
};

ORVELLE_TEST(ChatMessageFileListTest)
#include "ChatMessageFileListTest.moc"
