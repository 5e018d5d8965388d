// The message content mirror: what it reads of a content, the download and open requests with
// their popups, the thumbnail answer, the rich text of a searched part and meeting invitations.
#include "../model/ToastWindow.h"
#include "ChatMirrorSupport.h"
#include "FakeDesktopLauncher.h"

#include "WaitLimit.h"
#include "core/chat/message/ChatMessageCore.h"
#include "core/chat/message/content/ChatMessageContentCore.h"
#include "core/conference/ConferenceInfoGui.h"
#include "model/chat/ChatMessageModel.h"

using namespace orvelle::test;
using MessageState = kestrova::ChatMessage::State;
// QTest::addColumn and QFETCH store the value in a QVariant, so the enumeration has to be known to
// the meta-type system; openingWithoutAnApplication uses it as a column type.
Q_DECLARE_METATYPE(orvelle::test::FakeDesktopLauncher::Answer)

class ChatMessageContentCoreTest : public ChatMirrorTestCase {
	Q_OBJECT
	QString mFolder;

	// A message of Ann's room in that state carrying content, outside the history (no sending).
	std::shared_ptr<kestrova::ChatMessage> messageWith(const std::shared_ptr<kestrova::Content> &content,
	                                                   MessageState state, bool outgoing) {
		const auto room = annsRoomWith();
		// The addresses follow the direction: outgoing goes from Ann to Bob, incoming from Bob to
		// Ann.
		auto message = std::make_shared<kestrova::ChatMessage>(
		    room, "id", kestrova::Address::parse(outgoing ? "sip:ann@example.org" : "sip:bob@example.org"),
		    kestrova::Address::parse(outgoing ? "sip:bob@example.org" : "sip:ann@example.org"), outgoing,
		    std::list<std::shared_ptr<kestrova::Content>>{content});
		// The state is forced by the simulator, so a test can start from InProgress or Delivered
		// without a transfer. It is set before the callers build their mirror of the message.
		kestrova::sim::setMessageState(message, int(state));
		return message;
	}
	// value(0) gives a null pointer for a message without contents instead of asserting, which is
	// why some callers check the result first.
	QSharedPointer<ChatMessageContentCore> contentOf(const std::shared_ptr<kestrova::ChatMessage> &message) {
		return mirror<ChatMessageCore>(message)->getChatMessageContentList().value(0);
	}
	// Bob sends Ann a file: Ann's copy, offered for download.
	std::shared_ptr<kestrova::ChatMessage> fileFromBob() {
		kestrova::sim::setFileServer({2, false});
		// Both rooms exist before the send. The result is read from Ann's room, so the caller gets
		// the received copy and not the one Bob sent.
		const auto bobRoom = bobsRoomWithAnn();
		const auto annRoom = annsRoomWith();
		// These are 10 bytes: openingAnIncomingFileDownloadsIt compares the size of the downloaded
		// file with that number.
		writeFileAt(fixture().driver().path("bob/files/notes.txt"), "some notes");
		runInCoreThread([&] {
			auto message = bobRoom->createEmptyMessage();
			message->addFileContent(
			    std::make_shared<kestrova::Content>(fixture().driver().path("bob/files/notes.txt").toStdString()));
			message->send();
		});
		// The message reaches Ann's history only once the send has run its course, so the last
		// message is read after this wait.
		settle(12);
		return annRoom->getLastMessageInHistory();
	}

private slots:
	// Qt Test runs this before each test function and again for each data row, so no row sees the
	// files or settings of the one before.
	void init() {
		startFixture();
		// The trailing slash matters: tests append the file name directly, as in mFolder +
		// "notes.txt".
		mFolder = fixture().driver().path("downloads") + "/";
		inSettings([this](SettingsModel &settings) { settings.setDownloadFolder(mFolder); });
	}

	void readsTheContent() {
		const QString path = fixture().driver().path("report.tar.gz");
		writeFileAt(path, "archive");
		// With an empty name the mirror has only the path to take a name from. For report.tar.gz
		// the base name ends at the first dot, hence "report" and not "report.tar".
		auto unnamed = kestrova::Content::createFileTransfer("");
		unnamed->setFilePath(path.toStdString());
		const auto content = contentOf(messageWith(unnamed, MessageState::Delivered, false));
		QCOMPARE(content->getName(), "report"); // the base name of the path
		QCOMPARE(content->getFilePath(), path);
		// Having its file on disk does not turn a transfer into a file: the two kinds stay
		// distinct, and wasDownloaded is what tells that the data is there.
		QVERIFY(content->isFileTransfer());
		QVERIFY(!content->isFile());
		// Already on disk at its path: shown downloaded, with its thumbnail.
		QVERIFY(content->wasDownloaded());
		QCOMPARE(content->getThumbnail(), QUrl("image://thumbnail/" + path));
		QCOMPARE(content->getFileOffset(), quint64(0));
		// The mirror has to live in the application's thread, where its getters are read and its
		// signals received.
		QCOMPARE(content->thread(), qApp->thread());

		const auto text =
		    contentOf(messageWith(kestrova::Content::createText("a <b>"), MessageState::Delivered, false));
		QVERIFY(text->isText());
		QCOMPARE(text->getUtf8Text(), "a <b>");
		// The typed "<b>" must come out escaped, otherwise text chosen by a peer would be rendered
		// as markup. The plain getter above still returns it unchanged.
		QVERIFY(text->getRichFormatText().contains("&lt;b"));
		QVERIFY(!text->getRichFormatText().contains("<b>"));
		// The getters that concern files and meetings answer false, empty or null for a text, so
		// they can be called on a content of another kind.
		QVERIFY(!text->wasDownloaded());
		QVERIFY(text->getThumbnail().isEmpty());
		QVERIFY(!text->getConferenceInfoGui());
	}

	void searchedPartInBold() {
		const auto content =
		    contentOf(messageWith(kestrova::Content::createText("hello world"), MessageState::Delivered, false));
		const QString plain = content->getRichFormatText();
		QSignalSpy rich(content.get(), &ChatMessageContentCore::richFormatTextChanged);
		QSignalSpy part(content.get(), &ChatMessageContentCore::searchedTextPartChanged);
		content->setSearchedTextPart("zzz"); // nowhere in the text: the same rich text
		// The rich text is renewed asynchronously, so its count of zero means something only after
		// the core thread has caught up.
		syncCoreThread();
		QCOMPARE(part.count(), 1);
		QCOMPARE(rich.count(), 0);
		content->setSearchedTextPart("world");
		QTRY_COMPARE_WITH_TIMEOUT(rich.count(), 1, waitLimit(5000));
		QVERIFY(content->getRichFormatText() != plain);
		// Only the closing tag is compared, so whatever attributes the opening tag carries do not
		// matter here.
		QVERIFY(content->getRichFormatText().contains("world</b>"));
		content->setSearchedTextPart("world");
		// Three calls, two signals: "zzz" and the first "world" changed the part, the repeated
		// "world" did not.
		QCOMPARE(part.count(), 2);
	}

	// InProgress is the state that makes the download refuse. The request leaves as a signal, is
	// handled in the core thread, and its popup comes back later, so the test waits for it. A
	// toast reads "title|description|success".
	void downloadRefusedShowsTheReason() {
		ToastWindow toasts;
		const auto content =
		    contentOf(messageWith(kestrova::Content::createFileTransfer("a.txt"), MessageState::InProgress, false));
		emit content->lDownloadFile();
		syncCoreThread();
		QTRY_COMPARE_WITH_TIMEOUT(
		    toasts.toasts(), QStringList{"Error|Error while trying to download content : delivery in progress|false"},
		    waitLimit(5000));
	}

	void openingAMissingFile_data() {
		QTest::addColumn<bool>("outgoing");
		QTest::addColumn<bool>("downloaded"); // an incoming file that was downloaded, then lost
		QTest::newRow("own file gone") << true << false;
		QTest::newRow("downloaded file gone") << false << true;
	}
	void openingAMissingFile() {
		QFETCH(bool, outgoing);
		QFETCH(bool, downloaded);
		ToastWindow toasts;
		FakeDesktopLauncher desktop;
		const QString path = fixture().driver().path("gone/file.txt");
		// The two rows need different kinds: a transfer for the file that came from the peer, a
		// content made from a path for the user's own. Both then point to the same path, where
		// nothing was written.
		const auto raw = downloaded ? kestrova::Content::createFileTransfer("file.txt")
		                            : std::make_shared<kestrova::Content>(path.toStdString());
		raw->setFilePath(path.toStdString());
		const auto message = messageWith(raw, MessageState::Delivered, outgoing);
		const auto content = contentOf(message);
		// The flag is set by hand because no file exists from which the mirror could conclude it.
		// Without it, opening an incoming transfer would start a download instead of reporting the
		// unknown path.
		if (downloaded) content->setWasDownloaded(true);
		emit content->lOpenFile();
		syncCoreThread();
		QTRY_COMPARE_WITH_TIMEOUT(toasts.toasts(),
		                          QStringList{"Error|Could not open file : unknown path " + path + "|false"},
		                          waitLimit(5000));
		QCOMPARE(int(message->getState()), int(MessageState::Delivered)); // no download started
		// The missing file is noticed before the desktop is asked, so the launcher has nothing
		// recorded.
		QVERIFY(desktop.take().isEmpty());
	}

	// Regression: opening an incoming file never downloaded said "unknown path" instead of
	// fetching it.
	void openingAnIncomingFileDownloadsIt() {
		ToastWindow toasts;
		FakeDesktopLauncher desktop;
		const auto message = fileFromBob();
		const auto content = mirror<ChatMessageCore>(message)->getChatMessageContentList().value(0);
		// This precondition keeps the test meaningful: with a file already downloaded, the request
		// below would simply open it.
		QVERIFY(content && content->isFileTransfer() && !content->wasDownloaded());
		emit content->lOpenFile();
		syncCoreThread();
		// Opening has turned into a download here, which needs several rounds between the cores
		// before the mirror can report it as finished.
		settle(8);
		QTRY_VERIFY_WITH_TIMEOUT(content->wasDownloaded(), waitLimit(5000));
		QVERIFY(toasts.toasts().isEmpty());
		QCOMPARE(QFile(mFolder + "notes.txt").size(), qint64(10));

		// The thumbnail request reads the downloaded file: now a file at its path.
		emit content->lCreateThumbnail();
		syncCoreThread();
		QTRY_COMPARE_WITH_TIMEOUT(content->getFilePath(), mFolder + "notes.txt", waitLimit(5000));
		// The kind flips along with the path: what was a transfer is from now on a local file, and
		// opening it goes straight to the launcher.
		QVERIFY(content->isFile());
		QVERIFY(!content->isFileTransfer());
		QCOMPARE(content->getThumbnail(), QUrl("image://thumbnail/" + mFolder + "notes.txt"));
		emit content->lOpenFile();
		syncCoreThread();
		QStringList opened;
		// The condition is evaluated repeatedly, so the paths are gathered in opened and nothing
		// taken by an earlier evaluation is lost. The exact comparison that follows also shows
		// that the first request, the one that downloaded, launched nothing.
		QTRY_VERIFY_WITH_TIMEOUT(!(opened += desktop.take()).isEmpty(), waitLimit(5000));
		QCOMPARE(opened, QStringList{mFolder + "notes.txt"});
	}

	// The desktop's launcher says whether an application took the file: when none did, its
	// folder is shown instead, and when nothing opened even that the user is told, rather than
	// nothing happening.
	void openingWithoutAnApplication_data() {
		QTest::addColumn<FakeDesktopLauncher::Answer>("files");
		QTest::addColumn<FakeDesktopLauncher::Answer>("folders");
		QTest::addColumn<bool>("folderTried");
		QTest::addColumn<bool>("told");
		QTest::newRow("an application takes the file")
		    << FakeDesktopLauncher::Takes << FakeDesktopLauncher::Takes << false << false;
		QTest::newRow("none takes the file: its folder")
		    << FakeDesktopLauncher::Refuses << FakeDesktopLauncher::Takes << true << false;
		QTest::newRow("none takes the file nor its folder")
		    << FakeDesktopLauncher::Refuses << FakeDesktopLauncher::Refuses << true << true;
	}
	void openingWithoutAnApplication() {
		QFETCH(FakeDesktopLauncher::Answer, files);
		QFETCH(FakeDesktopLauncher::Answer, folders);
		QFETCH(bool, folderTried);
		QFETCH(bool, told);
		ToastWindow toasts;
		FakeDesktopLauncher desktop;
		// The first answer is for files, the second for folders. They are set before the request,
		// since the launcher is consulted while it is handled.
		desktop.setAnswers(files, folders);
		const QString path = fixture().driver().path("mine/report.pdf");
		writeFileAt(path, "%PDF-1.4\n");
		// An outgoing message with a file on disk: opening it needs no download, so the result
		// depends on the launcher's answers alone.
		const auto content = contentOf(
		    messageWith(std::make_shared<kestrova::Content>(path.toStdString()), MessageState::Delivered, true));
		emit content->lOpenFile();
		syncCoreThread();
		const QString folder = QFileInfo(path).absolutePath();
		// The file comes first and its folder second. For a refused file that is
		// {".../mine/report.pdf", ".../mine"}; for an accepted one the folder must not appear.
		const QStringList expected = folderTried ? QStringList{path, folder} : QStringList{path};
		QStringList opened;
		// The comma first adds what was recorded, then compares the number. Waiting for the number
		// alone leaves order and extra entries to the comparison below.
		QTRY_VERIFY_WITH_TIMEOUT((opened += desktop.take(), opened.size() >= expected.size()), waitLimit(5000));
		QCOMPARE(opened, expected);
		// The popup gives the bare file name, without its folder.
		if (told)
			QTRY_COMPARE_WITH_TIMEOUT(toasts.toasts(),
			                          QStringList{"Error|No app on this computer could open report.pdf.|false"},
			                          waitLimit(5000));
		else
			QCOMPARE(toasts.toasts(), QStringList{});
	}

	void meetingInvitation() {
		const auto meeting = kestrova::sim::addMeeting("sip:meeting@conference.example.org", "Weekly");
		const auto room = annsRoomWith();
		// The message is built but never sent: the mirror reads an invitation from the contents
		// alone.
		const auto message = inCore<std::shared_ptr<kestrova::ChatMessage>>([&] {
			auto made = room->createEmptyMessage();
			made->addFileContent(kestrova::Content::createIcalendar(meeting));
			return made;
		});
		const auto made = mirror<ChatMessageCore>(message);
		QVERIFY(made->isCalendarInvite());
		// The calendar was added through addFileContent, yet it does not count as a file: the kind
		// of the content decides, not the call that added it.
		QVERIFY(!made->hasFileContent());
		const auto content = made->getChatMessageContentList().value(0);
		QVERIFY(content->isCalendar());
		QVERIFY(content->getConferenceInfoCore());
		// Each call returns a new handle that the caller owns, hence the unique_ptr. The handles
		// differ, while the meeting behind them is shared.
		std::unique_ptr<ConferenceInfoGui> first(content->getConferenceInfoGui());
		std::unique_ptr<ConferenceInfoGui> second(content->getConferenceInfoGui());
		QVERIFY(first && second && first != second);
		QCOMPARE(first->getCore(), content->getConferenceInfoCore());
	}

	// Anybody can write an organiser into an invitation: the card names the sender the network
	// gives when it is not the organiser, in the received copy only.
	void invitationFromSomebodyElse_data() {
		// The organiser as written into the invitation; an empty text means that none is set.
		QTest::addColumn<QString>("organizer");
		// What Ann's copy gives as unconfirmed sender; empty when the organiser is the one who
		// sent the message.
		QTest::addColumn<QString>("received");
		QTest::newRow("the organiser") << "sip:bob@example.org"
		                               << "";
		// The display name takes no part in the comparison: only the address decides whether
		// organiser and sender are the same.
		QTest::newRow("the organiser, named") << "\"Bob\" <sip:bob@example.org>"
		                                      << "";
		QTest::newRow("somebody else") << "sip:carol@example.org"
		                               << "sip:bob@example.org";
		// Naming the receiver herself is no exception, so an invitation cannot pass as her own.
		QTest::newRow("the receiver") << "sip:ann@example.org"
		                              << "sip:bob@example.org";
		QTest::newRow("no organiser") << ""
		                              << "sip:bob@example.org";
	}
	void invitationFromSomebodyElse() {
		QFETCH(QString, organizer);
		QFETCH(QString, received);
		const auto bobRoom = bobsRoomWithAnn();
		const auto annRoom = annsRoomWith();
		const auto bobsCopy = inCore<std::shared_ptr<kestrova::ChatMessage>>([&] {
			auto meeting = std::make_shared<kestrova::ConferenceInfo>();
			meeting->setUri(kestrova::Address::parse("sip:meeting-1@conference.example.org"));
			meeting->setSubject("Weekly");
			if (!organizer.isEmpty()) meeting->setOrganizer(kestrova::Address::parse(organizer.toStdString()));
			auto made = bobRoom->createEmptyMessage();
			made->addFileContent(kestrova::Content::createIcalendar(meeting));
			made->send();
			return made;
		});
		settle(12);
		const auto annsCopy = annRoom->getLastMessageInHistory();
		// The check must run on a received message, because an outgoing one names no unconfirmed
		// sender in these rows.
		QVERIFY(annsCopy && !annsCopy->isOutgoing());
		const auto content = contentOf(annsCopy);
		QVERIFY(content && content->isCalendar());
		// A differing or absent organiser does not hide the rest of the invitation; its subject is
		// still read.
		QCOMPARE(content->getConferenceInfoCore()->getSubject(), QString("Weekly"));
		QCOMPARE(content->getUnconfirmedSender(), received);
		QCOMPARE(contentOf(bobsCopy)->getUnconfirmedSender(), QString());
	}

	void stateReportsReachTheContent() {
		kestrova::sim::peer("sip:dora@remote.org");
		const auto room = annsRoomWith("sip:dora@remote.org");
		const auto message =
		    inCore<std::shared_ptr<kestrova::ChatMessage>>([&] { return room->createMessageFromUtf8("x"); });
		const auto made = mirror<ChatMessageCore>(message);
		const auto content = made->getChatMessageContentList().value(0);
		QList<KestrovaEnums::ChatMessageState> states;
		// Connected before the request, or the first report, the one of the sending in progress,
		// could be missed.
		connect(content.get(), &ChatMessageContentCore::msgStateChanged, this,
		        [&states](KestrovaEnums::ChatMessageState state) { states << state; });
		emit made->lSend(false);
		settle();
		// value() returns a default state while the list is still empty, where last() would assert
		// during the first polls.
		QTRY_COMPARE_WITH_TIMEOUT(int(states.value(states.size() - 1)), int(message->getState()), waitLimit(5000));
		QCOMPARE(int(states.first()), int(KestrovaEnums::ChatMessageState::StateInProgress));
	}
};

ORVELLE_TEST_STARTING_PROCESSES(ChatMessageContentCoreTest)
#include "ChatMessageContentCoreTest.moc"
