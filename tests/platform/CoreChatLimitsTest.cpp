// What a peer's message may hold: however deep or large, the history it goes into reads back
// whole after a restart, every room of it; what was too deep comes up as its parts, what was too
// large as a file the user opens.
#include "PlatformTestHelpers.h"
#include "TestRegistry.h"
#include "TwoCores.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <kestrova/kestrova.h>
#include <kestrova/sim.h>

using namespace kestrova;

namespace {
// The history file's reader keeps what is nested this deep at most (its own limit is 1024 levels,
// and each multipart takes two).
constexpr int KeptDepth = 17;

std::shared_ptr<Content> nested(int depth, const std::string &text) {
	auto content = Content::createText(text);
	for (int i = 1; i < depth; ++i)
		content = Content::createMultipart({content, Content::createText(text + " " + std::to_string(i))});
	return content;
}

// How deep the contents go (1: no part has parts), and the texts beneath them in order.
int depthOf(const std::list<std::shared_ptr<Content>> &contents) {
	int deepest = 0;
	std::vector<std::pair<std::shared_ptr<Content>, int>> pending;
	for (const auto &content : contents)
		pending.emplace_back(content, 1);
	while (!pending.empty()) {
		const auto [content, depth] = pending.back();
		pending.pop_back();
		deepest = std::max(deepest, depth);
		for (const auto &part : content->getParts())
			pending.emplace_back(part, depth + 1);
	}
	return deepest;
}

QStringList textsOf(const std::list<std::shared_ptr<Content>> &contents) {
	QStringList texts;
	std::vector<std::shared_ptr<Content>> pending(contents.rbegin(), contents.rend());
	while (!pending.empty()) {
		const auto content = pending.back();
		pending.pop_back();
		if (content->isText()) texts << QString::fromStdString(content->getUtf8Text());
		const auto parts = content->getParts();
		pending.insert(pending.end(), parts.rbegin(), parts.rend());
	}
	return texts;
}

class Notices : public CoreListener {
public:
	void onStoreReadFailed(const CorePtr &, StoreKind, const std::string &file, const std::string &,
	                       StoreReadFault) override {
		files << QString::fromStdString(file);
	}
	QStringList files;
};
} // namespace

class CoreChatLimitsTest : public QObject {
	Q_OBJECT
	platform_test::TwoCores mCores;
	std::shared_ptr<Core> &mAnn = mCores.ann;
	std::shared_ptr<Core> &mBob = mCores.bob;
	std::shared_ptr<Notices> mNotices;

	// Ann's message from bob (the room's last), and what ann holds of every room.
	std::shared_ptr<ChatMessage> fromBob() {
		for (const auto &room : mAnn->getChatRooms())
			if (room->getPeerAddress()->getUsername() == "bob") return room->getLastMessageInHistory();
		return nullptr;
	}
	QStringList everyRoom(const std::shared_ptr<Core> &core) {
		QStringList rooms;
		for (const auto &room : core->getChatRooms()) {
			QStringList texts;
			for (const auto &event : room->getHistoryEvents(0))
				if (const auto message = event->getChatMessage()) texts << textsOf(message->getContents()).join('+');
			rooms << QString::fromStdString(room->getPeerAddress()->getUsername()) + ": " + texts.join(", ");
		}
		rooms.sort();
		return rooms;
	}

private slots:
	void init() {
		mNotices = std::make_shared<Notices>();
		mCores.listener = mNotices;
		mCores.start();
	}
	void cleanup() {
		mCores.stop();
	}

	// A message nested past what the history's reader reads back made the whole file unreadable at
	// the next start: every room was lost, and the next quit wrote an empty file over it.
	void aPeersMessageCannotMakeTheHistoryUnreadable_data() {
		QTest::addColumn<int>("depth");
		QTest::addColumn<bool>("edit");
		QTest::newRow("flat") << 1 << false;
		QTest::newRow("as deep as kept") << KeptDepth << false;
		QTest::newRow("one level deeper") << KeptDepth + 1 << false;
		QTest::newRow("505 deep: just inside the reader's own limit") << 505 << false;
		QTest::newRow("520 deep: past the reader's own limit") << 520 << false;
		QTest::newRow("an edit 520 deep") << 520 << true;
	}
	void aPeersMessageCannotMakeTheHistoryUnreadable() {
		QFETCH(int, depth);
		QFETCH(bool, edit);
		sim::receiveMessages(mAnn, {{"sip:carol@remote.org", "sip:ann@example.org", "from carol"}});
		auto params = std::make_shared<ConferenceParams>();
		params->enableChat(true);
		const auto room = mBob->createChatRoom(params, {Address::parse("sip:ann@example.org")});
		auto message = room->createEmptyMessage();
		if (edit) {
			message->addUtf8TextContent("plain");
			message->send();
			mCores.pump();
			message = room->createReplacesMessage(message);
		}
		message->addFileContent(nested(depth, "deep"));
		message->send();
		mCores.pump();

		QStringList texts{"deep"};
		for (int i = 1; i < depth; ++i)
			texts << "deep " + QString::number(i);
		QVERIFY(fromBob());
		// Nothing of it is lost: what was deeper comes up as its parts.
		QCOMPARE(textsOf(fromBob()->getContents()), texts);
		QVERIFY(depthOf(fromBob()->getContents()) <= KeptDepth);
		const QStringList annHolds = everyRoom(mAnn);
		const QStringList bobHolds = everyRoom(mBob);
		QCOMPARE(annHolds.size(), 2);

		mCores.restart();
		QCOMPARE(everyRoom(mAnn), annHolds);
		QCOMPARE(everyRoom(mBob), bobHolds);
		mCores.restart();
		QCOMPARE(everyRoom(mAnn), annHolds);
		QCOMPARE(mNotices->files, QStringList());
	}

	// A message larger than the history keeps reaches the user as a text file they open.
	void aLargeMessageIsKeptAsAFile() {
		// Where received files go.
		Factory::get()->setDownloadDir(mCores.dir.filePath("downloads").toStdString());
		const std::string text = "long " + std::string(300 * 1024, 'x');
		sim::peer("sip:carol@remote.org")->sendMessage(mAnn, "sip:ann@example.org", text);
		mAnn->iterate();
		const auto check = [&] {
			const auto message = mAnn->getChatRooms().front()->getLastMessageInHistory();
			QVERIFY(message);
			const auto contents = message->getContents();
			QCOMPARE(contents.size(), size_t(1));
			const auto file = contents.front();
			QVERIFY(file->isFile());
			QVERIFY(!file->isText());
			QVERIFY(QString::fromStdString(file->getName()).endsWith(".txt"));
			QCOMPARE(platform_test::readFile(QString::fromStdString(file->getFilePath())),
			         QByteArray::fromStdString(text));
		};
		check();
		QVERIFY(QFileInfo(mCores.dir.filePath("ann/chats.json")).size() < 64 * 1024);
		mCores.restart();
		check();
		Factory::get()->setDownloadDir("");
	}
};

ORVELLE_TEST(CoreChatLimitsTest)
#include "CoreChatLimitsTest.moc"
