// The contents of a message by kind, and the composer's attachments: the checks of existence,
// number, size and type with their popups, the order of what is added, binding and rebuilding.
#include "../model/ToastWindow.h"
#include "ChatMirrorSupport.h"

#include "core/chat/message/ChatMessageCore.h"
#include "core/chat/message/ChatMessageGui.h"
#include "core/chat/message/content/ChatMessageContentCore.h"
#include "core/chat/message/content/ChatMessageContentGui.h"
#include "core/chat/message/content/ChatMessageContentProxy.h"

using namespace orvelle::test;
using Filter = ChatMessageContentProxy::FilterContentType;

namespace {
// The fixed ends of each expected toast. A description such as "2 files were not found" becomes
// "Error adding file|2 files were not found|false".
const QString Title = QStringLiteral("Error adding file|");
const QString Failure = QStringLiteral("|false");

// A file entry of the intake table: "name" exists, "!name" does not, "name:size" is that large
// (sparse), "name.bad" has a type name without a subtype.
struct Intake {
	// All the paths in the order of the entries, missing ones included: this is what goes to
	// addFiles.
	QStringList paths;
	QStringList existing;
};
} // namespace

class ChatMessageContentListTest : public ChatMirrorTestCase {
	Q_OBJECT
	QString mFolder;

	// Turns table entries into paths and creates the files they ask for. "over:524288001" gives
	// the path "over" in mFolder with a file of 524288001 bytes; "!gone" gives the path "gone" and
	// no file.
	Intake prepare(const QStringList &entries) {
		Intake intake;
		for (QString entry : entries) {
			const bool missing = entry.startsWith('!');
			// The mark is removed before the path is made, so the popup is expected to name "gone"
			// and not "!gone".
			if (missing) entry.remove(0, 1);
			const QStringList parts = entry.split(':');
			const QString path = mFolder + parts.at(0);
			if (!missing) {
				QFile file(path);
				// A file that is already there is left alone, so the entries "twice", "twice"
				// write one file but still give two paths.
				if (!file.exists()) {
					file.open(QIODevice::WriteOnly);
					file.write("x");
					// Growing the file by resize spares writing half a gigabyte of data for the
					// rows about the size limit.
					if (parts.size() > 1) file.resize(parts.at(1).toLongLong());
				}
				intake.existing << path;
			}
			intake.paths << path;
		}
		return intake;
	}
	static QStringList names(const ChatMessageContentProxy &proxy) {
		QStringList result;
		for (int row = 0; row < proxy.getCount(); ++row) {
			// The proxy hands out a new handle at each call and the caller frees it. A null handle
			// becomes an empty name, so a gap shows up in the comparison instead of crashing.
			std::unique_ptr<ChatMessageContentGui> content(proxy.getChatMessageContentAtIndex(row));
			result << (content ? content->getCoreRaw()->getName() : QString());
		}
		return result;
	}
	// Both hops of the intake ran: the core thread's checks and the insertion back here.
	void drain() {
		// The order counts: the core thread must finish its checks before the events it posted can
		// be handled here. The second pass over the events takes what the first one posted.
		syncCoreThread();
		QCoreApplication::processEvents();
		QCoreApplication::processEvents();
	}
	// An incoming message from Bob, built without sending. The contents keep the order given, on
	// which the row indexes of filtersByKind depend.
	std::shared_ptr<kestrova::ChatMessage> messageWith(std::list<std::shared_ptr<kestrova::Content>> contents) {
		const auto room = annsRoomWith();
		return std::make_shared<kestrova::ChatMessage>(room, "id", kestrova::Address::parse("sip:bob@example.org"),
		                                               kestrova::Address::parse("sip:ann@example.org"), false,
		                                               std::move(contents));
	}

private slots:
	void init() {
		startFixture();
		mFolder = fixture().driver().path("attachments") + "/";
		// The folder must exist first, because opening a QFile for writing creates no directories.
		QDir().mkpath(mFolder);
		// A fixed reader keeps the result independent of the computer's type database. "broken"
		// has no slash and so no subtype, which is what makes a ".bad" file unsupported.
		ChatMessageContentList::setMimeTypeReader([](const QString &path) {
			return path.endsWith(".bad") ? QStringLiteral("broken") : QStringLiteral("application/octet-stream");
		});
	}
	void cleanup() {
		// The reader is static and would outlive this test, so it is taken out again. The mirrors
		// go before the fixture, since they refer to messages of its cores.
		ChatMessageContentList::setMimeTypeReader({});
		releaseMirrors();
		endFixture();
	}

	void intake_data() {
		QTest::addColumn<int>("listed"); // attachments there before the call
		QTest::addColumn<QStringList>("entries");
		QTest::addColumn<QStringList>("added");  // file names, in order
		QTest::addColumn<QStringList>("toasts"); // descriptions; "%path" is the folder
		// Names f01 to f15, padded to two digits. The limit of 12 keeps the first ones, f01 to
		// f12, and 15 - 12 = 3 are reported as ignored.
		QStringList fifteen;
		for (int i = 1; i <= 15; ++i)
			fifteen << QStringLiteral("f%1").arg(i, 2, 10, QLatin1Char('0'));
		QTest::newRow("15 on an empty list")
		    << 0 << fifteen << fifteen.mid(0, 12)
		    << QStringList{"You can send 12 files maximum at a time. 3 files were ignored"};
		// Rows already listed count towards the limit: 10 + 3 = 13, so "a" and "b" still fit and
		// "c" is ignored. For one file the wording is singular.
		QTest::newRow("10 listed and 3") << 10 << QStringList{"a", "b", "c"} << QStringList{"a", "b"}
		                                 << QStringList{"You can send 12 files maximum at a time. 1 file was ignored"};
		// A missing file takes no place: of 14 entries one is reported as not found, 12 of the
		// other 13 are added and one is ignored. The popup about existence comes before the one
		// about number.
		QTest::newRow("a missing one and 13")
		    << 0 << (QStringList{"!gone"} + fifteen.mid(0, 13)) << fifteen.mid(0, 12)
		    << QStringList{"File was not found: %pathgone",
		                   "You can send 12 files maximum at a time. 1 file was ignored"};
		// A single missing file is named by its path, several are only counted.
		QTest::newRow("two missing") << 0 << QStringList{"!x", "here", "!y"} << QStringList{"here"}
		                             << QStringList{"2 files were not found"};
		// The limit itself is still allowed; one byte more is refused.
		QTest::newRow("size limit") << 0 << QStringList{"limit:524288000", "over:524288001"} << QStringList{"limit"}
		                            << QStringList{"1 files were ignored cause they exceed the maximum size. "
		                                           "(Size limit=524288000)"};
		QTest::newRow("two unsupported") << 0 << QStringList{"a.bad", "ok", "b.bad"} << QStringList{"ok"}
		                                 << QStringList{"Unable to get supported mime type for 2 files."};
		// As with missing files, one unsupported file is named and two are counted.
		QTest::newRow("one unsupported") << 0 << QStringList{"a.bad"} << QStringList{}
		                                 << QStringList{"Unable to get supported mime type for: `%patha.bad`."};
		// Size before type, and a file refused for its size is not looked at for its type.
		QTest::newRow("too large and unsupported")
		    << 0 << QStringList{"big.bad:524288001", "c.bad"} << QStringList{}
		    << QStringList{"1 files were ignored cause they exceed the maximum size. (Size limit=524288000)",
		                   "Unable to get supported mime type for: `%pathc.bad`."};
		// Duplicates are not merged: each entry becomes a row of its own.
		QTest::newRow("same path twice") << 0 << QStringList{"twice", "twice"} << QStringList{"twice", "twice"}
		                                 << QStringList{};
		QTest::newRow("nothing") << 0 << QStringList{} << QStringList{} << QStringList{};
	}
	void intake() {
		QFETCH(int, listed);
		QFETCH(QStringList, entries);
		QFETCH(QStringList, added);
		QFETCH(QStringList, toasts);
		ChatMessageContentProxy proxy;
		proxy.setFilterType(int(Filter::File));
		QStringList before;
		for (int i = 0; i < listed; ++i)
			before << QStringLiteral("listed%1").arg(i);
		// The earlier attachments go through the same intake as the tested ones; for 0 this is a
		// call with an empty list.
		proxy.addFiles(prepare(before).paths);
		drain();
		QCOMPARE(proxy.getCount(), listed);

		// The popups and insertions are recorded only from here on, so that those of the
		// preparation are not counted.
		ToastWindow window;
		QSignalSpy inserted(proxy.getList(), &QAbstractItemModel::rowsInserted);
		const QStringList chosen = prepare(entries).paths;
		// Started after the files were written, so it captures what the intake logs and not the
		// preparation.
		MessageCapture capture;
		proxy.addFiles(chosen);
		drain();
		// The files the user chose are in no log line.
		for (const QString &line : capture.all())
			for (const QString &path : chosen)
				QVERIFY2(!line.contains(path), qPrintable(line));
		// mFolder ends with a slash, so "%pathgone" becomes the full path of "gone".
		QStringList expectedToasts;
		for (const QString &toast : toasts)
			expectedToasts << Title + QString(toast).replace("%path", mFolder) + Failure;
		QCOMPARE(window.toasts(), expectedToasts);
		// Skipping the rows that were there before also proves that new files are appended behind
		// them.
		QCOMPARE(names(proxy).mid(listed), added);
		QCOMPARE(inserted.count(), added.size()); // one insertion per file, in order
		for (int row = listed; row < proxy.getCount(); ++row) {
			std::unique_ptr<ChatMessageContentGui> content(proxy.getChatMessageContentAtIndex(row));
			QCOMPARE(content->getCoreRaw()->getFilePath(), mFolder + added.at(row - listed));
			QVERIFY(content->getCoreRaw()->isFile());
			QCOMPARE(content->getCoreRaw()->thread(), qApp->thread());
		}
	}

	// Two quick calls are each checked against the rows there when they were made.
	void quickCallsCanPassTheLimit() {
		ChatMessageContentProxy proxy;
		proxy.setFilterType(int(Filter::All));
		QStringList first, second;
		for (int i = 0; i < 8; ++i) {
			first << QStringLiteral("a%1").arg(i);
			second << QStringLiteral("b%1").arg(i);
		}
		proxy.addFiles(prepare(first).paths);
		proxy.addFiles(prepare(second).paths);
		// Drained only after both calls. A drain in between would leave 8 rows for the second call
		// to see, and with them room for 4 more files only.
		drain();
		QCOMPARE(proxy.getCount(), 16);
	}

	void removeAndClear() {
		ChatMessageContentProxy proxy;
		proxy.setFilterType(int(Filter::File));
		proxy.addFiles(prepare({"one", "two", "three"}).paths);
		drain();
		// The handle keeps its content usable after the row is gone, which lets the same content
		// be removed a second time below.
		std::unique_ptr<ChatMessageContentGui> two(proxy.getChatMessageContentAtIndex(1));
		proxy.removeContent(two.get());
		QCOMPARE(names(proxy), (QStringList{"one", "three"}));
		proxy.removeContent(two.get()); // no longer listed: nothing changes
		proxy.removeContent(nullptr);
		QCOMPARE(proxy.getCount(), 2);
		proxy.clear();
		QCOMPARE(proxy.getCount(), 0);
		// An index past the end gives a null handle, also on an empty list.
		QVERIFY(!proxy.getChatMessageContentAtIndex(0));
	}

	void filtersByKind_data() {
		QTest::addColumn<int>("filter");
		QTest::addColumn<QList<int>>("rows"); // indexes into the message's contents
		// The contents below are 0 text, 1 local file, 2 voice recording, 3 calendar and 4 file
		// transfer. File takes in both the local file and the transfer, but neither the recording
		// nor the calendar.
		QTest::newRow("File") << int(Filter::File) << QList<int>{1, 4};
		QTest::newRow("Text") << int(Filter::Text) << QList<int>{0};
		QTest::newRow("Voice") << int(Filter::Voice) << QList<int>{2};
		QTest::newRow("Conference") << int(Filter::Conference) << QList<int>{3};
		QTest::newRow("All") << int(Filter::All) << QList<int>{0, 1, 2, 3, 4};
		// Unknown matches no content at all, and neither does a number outside the enumeration: a
		// wrong filter shows nothing rather than everything.
		QTest::newRow("Unknown") << int(Filter::Unknown) << QList<int>{};
		QTest::newRow("out of range") << 7 << QList<int>{};
	}
	void filtersByKind() {
		QFETCH(int, filter);
		QFETCH(QList<int>, rows);
		const QString image = mFolder + "photo.png";
		const QString voice = mFolder + "voice.wav";
		writeFileAt(image, "png");
		writeFileAt(voice, "wav");
		// The calendar is made from no meeting: for the filter the kind of the content is enough.
		const auto message = messageWith(
		    {kestrova::Content::createText("hello"), std::make_shared<kestrova::Content>(image.toStdString()),
		     kestrova::Content::createVoiceRecording(voice.toStdString(), 1500),
		     kestrova::Content::createIcalendar(nullptr), kestrova::Content::createFileTransfer("report.pdf")});
		const auto core = mirror<ChatMessageCore>(message);
		const auto contents = core->getChatMessageContentList();
		ChatMessageContentProxy proxy;
		ChatMessageGui handle(core);
		proxy.setChatMessageGui(&handle);
		proxy.setFilterType(filter); // set after binding: the rows follow at once
		QCOMPARE(proxy.getCount(), rows.size());
		for (int row = 0; row < rows.size(); ++row) {
			std::unique_ptr<ChatMessageContentGui> content(proxy.getChatMessageContentAtIndex(row));
			// The pointers are compared: the proxy must give the very mirrors the message holds,
			// not others made from the same contents.
			QCOMPARE(content->getCore(), contents.at(rows.at(row)));
		}
		QVERIFY(!proxy.getChatMessageContentAtIndex(rows.size()));
	}

	void followsTheBoundMessage() {
		const QString image = mFolder + "photo.png";
		writeFileAt(image, "png");
		const auto core = mirror<ChatMessageCore>(messageWith(
		    {kestrova::Content::createText("hi"), std::make_shared<kestrova::Content>(image.toStdString())}));
		ChatMessageContentProxy proxy;
		proxy.setFilterType(int(Filter::All));
		QSignalSpy bound(&proxy, &ChatMessageContentProxy::chatChanged);
		// What counts as a change is the message behind the handle, not the handle: binding the
		// second one emits nothing, so the signal is counted once.
		ChatMessageGui first(core), second(core);
		proxy.setChatMessageGui(&first);
		proxy.setChatMessageGui(&second); // another handle of the same message
		QCOMPARE(bound.count(), 1);
		QCOMPARE(proxy.getCount(), 2);
		QCOMPARE(proxy.getChatMessageGui()->getCore(), core);
		// Unlike the handles of single contents, this one is the same at each call, so a caller
		// must not free it.
		QCOMPARE(proxy.getChatMessageGui(), proxy.getChatMessageGui());

		// A new thumbnail of a content rebuilds the list.
		QSignalSpy resets(proxy.getList(), &QAbstractItemModel::modelReset);
		// Content 1 is the image; one changed thumbnail gives exactly one reset, with the number
		// of rows unchanged.
		core->getChatMessageContentList().at(1)->setThumbnail(QUrl("image://thumbnail/other"));
		QCOMPARE(resets.count(), 1);
		QCOMPARE(proxy.getCount(), 2);

		// Unbinding keeps the rows, and the former message's thumbnails no longer rebuild them.
		proxy.setChatMessageGui(nullptr);
		// Unbinding is a change as well, the second one after the first binding.
		QCOMPARE(bound.count(), 2);
		QVERIFY(!proxy.getChatMessageGui());
		QCOMPARE(proxy.getCount(), 2);
		core->getChatMessageContentList().at(1)->setThumbnail(QUrl("image://thumbnail/third"));
		QCOMPARE(resets.count(), 1);
		QCOMPARE(proxy.getCount(), 2);
	}
};

ORVELLE_TEST(ChatMessageContentListTest)
#include "ChatMessageContentListTest.moc"
