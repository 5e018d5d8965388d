// What the user is told when a file of theirs could not be read as the program started, or can no
// longer be written: once, in words, with the whole path it is kept under.
#include "../platform/PlatformTestHelpers.h"
#include "DriverFixture.h"
#include "EventRecord.h"
#include "WaitLimit.h"

#include "FullDisk.h"
#include "OrdinaryUser.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <kestrova/kestrova.h>
#include <kestrova/sim.h>
#include <unistd.h>

using namespace orvelle::test;

namespace {
QStringList setAside() {
	return QDir(Paths::getAppLocalDirPath()).entryList({"*.broken-*"}, QDir::Files);
}
} // namespace

class StoreNoticeTest : public QObject {
	Q_OBJECT
	std::unique_ptr<DriverFixture> mFixture;
	EventRecord mNotices;

	void startProgram() {
		CoreModel::create(mFixture->configPath(), App::getKestrovaThread());
		connect(
		    CoreModel::getInstance().get(), &CoreModel::storeNotRead, this,
		    [this](QString message) { mNotices.add(message); }, Qt::DirectConnection);
		connect(
		    CoreModel::getInstance().get(), &CoreModel::storeNotWritten, this,
		    [this](QString message) { mNotices.add(message); }, Qt::DirectConnection);
		mFixture->start();
	}
	static void removeSetAside() {
		for (const QString &name : setAside())
			QFile::remove(Paths::getAppLocalDirPath() + name);
	}

private slots:
	void init() {
		removeSetAside();
		mFixture = std::make_unique<DriverFixture>();
		mNotices.take();
	}
	void cleanup() {
		mFixture.reset();
		removeSetAside();
	}

	// A store that could not be read was taken as empty without a word, and written over.
	void aFileNotReadIsToldOnce_data() {
		QTest::addColumn<QString>("file");
		QTest::addColumn<QByteArray>("content");
		QTest::addColumn<QString>("sentence");
		QTest::newRow("contacts") << "friends.db" << QByteArray("not a database ").repeated(300)
		                          << "Your contacts could not be read; they were kept in %1.";
		QTest::newRow("call history") << "call-history.db" << QByteArray("not a database ").repeated(300)
		                              << "Your call history could not be read; it was kept in %1.";
		QTest::newRow("conversations") << "chats.json" << QByteArray(R"({"rooms":[{"local":"sip:ann@example.org")")
		                               << "Your conversations could not be read; they were kept in %1.";
		QTest::newRow("meetings") << "meetings.ics"
		                          << QByteArray("BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:sip:m@x.org\r\n")
		                          << "Your meetings could not be read; they were kept in %1.";
	}
	void aFileNotReadIsToldOnce() {
		QFETCH(QString, file);
		QFETCH(QByteArray, content);
		QFETCH(QString, sentence);
		platform_test::writeFile(Paths::getAppLocalDirPath() + file, content);
		startProgram();
		QTRY_COMPARE_WITH_TIMEOUT(mNotices.events().size(), 1, waitLimit(5000));
		const QStringList kept = setAside();
		QCOMPARE(kept.size(), 1);
		QVERIFY2(kept.front().startsWith(file + ".broken-"), qPrintable(kept.front()));
		// Regression: the notice named the file without its folder.
		QCOMPARE(mNotices.take(), QStringList{sentence.arg(Paths::getAppLocalDirPath() + kept.front())});
		QCOMPARE(platform_test::readFile(Paths::getAppLocalDirPath() + kept.front()), content);

		// The next start reads the new file: nothing more to tell.
		mFixture->release();
		startProgram();
		mFixture->pump();
		QCOMPARE(mNotices.take(), QStringList());
		QCOMPARE(setAside(), kept);
	}

	// A file left as it is was told as "in use or cannot be read now" whatever kept it there: a
	// damaged one its folder would not let go, or a folder or a FIFO at its name.
	void whyAFileWasLeftIsSaid_data() {
		using Fault = kestrova::StoreReadFault;
		QTest::addColumn<int>("store");
		QTest::addColumn<int>("fault");
		QTest::addColumn<QString>("sentence");
		const auto row = [](const char *name, kestrova::StoreKind store, Fault fault, const char *sentence) {
			QTest::newRow(name) << int(store) << int(fault) << QString(sentence);
		};
		row("contacts, in use", kestrova::StoreKind::Contacts, Fault::InUse,
		    "Your contacts could not be read: friends.db is in use or cannot be read now. It was left as it is, and "
		    "changes to your contacts are not kept until Orvelle starts again.");
		row("contacts, damaged", kestrova::StoreKind::Contacts, Fault::Damaged,
		    "Your contacts could not be read: friends.db is damaged, and it could not be set aside because its "
		    "folder cannot be written. It was left as it is, and changes to your contacts are not kept until "
		    "Orvelle starts again.");
		row("contacts, no file", kestrova::StoreKind::Contacts, Fault::NotAFile,
		    "Your contacts could not be read: friends.db is not a file (a folder or a device has its name). It was "
		    "left as it is, and changes to your contacts are not kept until Orvelle starts again.");
		row("call history, damaged", kestrova::StoreKind::CallHistory, Fault::Damaged,
		    "Your call history could not be read: call-history.db is damaged, and it could not be set aside because "
		    "its folder cannot be written. It was left as it is, and new calls are not kept in it until Orvelle "
		    "starts again.");
		row("call history, no file", kestrova::StoreKind::CallHistory, Fault::NotAFile,
		    "Your call history could not be read: call-history.db is not a file (a folder or a device has its "
		    "name). It was left as it is, and new calls are not kept in it until Orvelle starts again.");
		row("conversations, damaged", kestrova::StoreKind::ChatRooms, Fault::Damaged,
		    "Your conversations could not be read: chats.json is damaged, and it could not be set aside because its "
		    "folder cannot be written. It was left as it is, and new messages are not kept in it until Orvelle "
		    "starts again.");
		row("conversations, no file", kestrova::StoreKind::ChatRooms, Fault::NotAFile,
		    "Your conversations could not be read: chats.json is not a file (a folder or a device has its name). It "
		    "was left as it is, and new messages are not kept in it until Orvelle starts again.");
		row("meetings, damaged", kestrova::StoreKind::Meetings, Fault::Damaged,
		    "Your meetings could not be read: meetings.ics is damaged, and it could not be set aside because its "
		    "folder cannot be written. It was left as it is, and changes to your meetings are not kept until "
		    "Orvelle starts again.");
		row("meetings, no file", kestrova::StoreKind::Meetings, Fault::NotAFile,
		    "Your meetings could not be read: meetings.ics is not a file (a folder or a device has its name). It "
		    "was left as it is, and changes to your meetings are not kept until Orvelle starts again.");
		row("contacts, a link", kestrova::StoreKind::Contacts, Fault::Link,
		    "Your contacts could not be read: friends.db is a link to another file, which Orvelle neither reads "
		    "nor writes. It was left as it is, and changes to your contacts are not kept until Orvelle starts "
		    "again.");
		row("call history, a link", kestrova::StoreKind::CallHistory, Fault::Link,
		    "Your call history could not be read: call-history.db is a link to another file, which Orvelle "
		    "neither reads nor writes. It was left as it is, and new calls are not kept in it until Orvelle "
		    "starts again.");
		row("conversations, a link", kestrova::StoreKind::ChatRooms, Fault::Link,
		    "Your conversations could not be read: chats.json is a link to another file, which Orvelle neither "
		    "reads nor writes. It was left as it is, and new messages are not kept in it until Orvelle starts "
		    "again.");
		row("meetings, a link", kestrova::StoreKind::Meetings, Fault::Link,
		    "Your meetings could not be read: meetings.ics is a link to another file, which Orvelle neither reads "
		    "nor writes. It was left as it is, and changes to your meetings are not kept until Orvelle starts "
		    "again.");
	}
	void whyAFileWasLeftIsSaid() {
		QFETCH(int, store);
		QFETCH(int, fault);
		QFETCH(QString, sentence);
		startProgram();
		mFixture->pump();
		const auto core = mFixture->core();
		const char *const files[] = {"friends.db", "call-history.db", "chats.json", "meetings.ics"};
		const std::string file = files[store];
		runInCoreThread([&] {
			CoreModel::getInstance()->onStoreReadFailed(core, kestrova::StoreKind(store), file, {},
			                                            kestrova::StoreReadFault(fault));
		});
		QCOMPARE(mNotices.take(), QStringList{sentence});
	}

	// A store the disk no longer took was changed in memory only, and the log alone said so: the
	// user is told once, whatever more changes.
	void aFileNotWrittenIsToldOnce_data() {
		QTest::addColumn<int>("store");
		QTest::addColumn<QString>("sentence");
		QTest::newRow("contacts") << int(kestrova::StoreKind::Contacts)
		                          << "Your contacts could not be saved: %1friends.db cannot be written (is the disk "
		                             "full?). Changes to your contacts are kept only until Orvelle closes.";
		QTest::newRow("conversations") << int(kestrova::StoreKind::ChatRooms)
		                               << "Your conversations could not be saved: %1chats.json cannot be written (is "
		                                  "the disk full?). New messages are kept only until Orvelle closes.";
		QTest::newRow("meetings") << int(kestrova::StoreKind::Meetings)
		                          << "Your meetings could not be saved: %1meetings.ics cannot be written (is the "
		                             "disk full?). Changes to your meetings are kept only until Orvelle closes.";
	}
	void aFileNotWrittenIsToldOnce() {
		QFETCH(int, store);
		QFETCH(QString, sentence);
		startProgram();
		mFixture->pump();
		const auto core = mFixture->core();
		const auto change = [&](const QString &label) {
			runInCoreThread(
			    [&] { platform_test::addToStore(core, kestrova::StoreKind(store), label, "sip:ann@example.org"); });
			mFixture->pump();
		};
		change("before");
		QCOMPARE(mNotices.take(), QStringList());
		{
			const FullDisk full(0);
			change("first");
			change("second");
		}
		QTRY_COMPARE_WITH_TIMEOUT(mNotices.events().size(), 1, waitLimit(5000));
		mFixture->pump();
		QCOMPARE(mNotices.take(), QStringList{sentence.arg(Paths::getAppLocalDirPath())});
	}

	// A configuration file that cannot be read is kept as it is and told of once; the run keeps
	// what changes in memory. Regression: nothing was said, and the quit wrote the program's own
	// few lines in the place of the user's accounts.
	void aConfigurationNotReadIsKeptAndToldOnce_data() {
		QTest::addColumn<bool>("folder"); // a folder in its place, or a file its owner may not read
		QTest::newRow("a folder in its place") << true;
		QTest::newRow("a file its owner may not read") << false;
	}
	void aConfigurationNotReadIsKeptAndToldOnce() {
		QFETCH(bool, folder);
		// The program as an ordinary user starts it, in folders of theirs, for whom a file's mode
		// bites: the super-user, as whom the suite runs in CI, reads any file.
		const OrdinaryUser ordinary;
		const OrdinaryUser::Home home(ordinary);
		mFixture->useFolder(ordinary.path());
		// Ended as the super-user again (the core thread starts anew with its priority), in those folders.
		const auto end = qScopeGuard([this] { mFixture->release(); });
		const OrdinaryUser::As as(ordinary);
		const QString rc = mFixture->configPath();
		const QByteArray user = "# mine\n[proxy_0]\nreg_identity=sip:work@example.org\n";
		if (folder) {
			QVERIFY(QDir().mkpath(rc));
		} else {
			mFixture->writeConfig(user);
			QVERIFY(QFile::setPermissions(rc, QFile::WriteOwner));
		}
		const QFile::Permissions permissions = QFile::permissions(rc);
		startProgram();
		QTRY_COMPARE_WITH_TIMEOUT(mNotices.events().size(), 1, waitLimit(5000));
		const QString why = folder ? " is not a file (a folder or a device has its name)." : " cannot be read.";
		QCOMPARE(mNotices.take(),
		         QStringList{"Your settings and accounts could not be read: " + rc + why +
		                     " It was left as it is, and changes to your settings and accounts are not kept until "
		                     "Orvelle starts again."});

		addAccount(*mFixture, "sip:ann@example.org");
		const auto core = mFixture->core();
		QCOMPARE(inCore<int>([&] {
			         core->getConfig()->setString("sound", "playback_dev_id", "MyHeadset");
			         return core->getConfig()->sync();
		         }),
		         -1);
		QCOMPARE(inCore<size_t>([&] { return core->getAccountList().size(); }), size_t(1));
		runInCoreThread([&] { core->stop(); });
		mFixture->pump();
		QCOMPARE(mNotices.take(), QStringList());
		QCOMPARE(QFileInfo(rc).isDir(), folder);
		if (folder) {
			QCOMPARE(QDir(rc).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
			return;
		}
		QCOMPARE(QFile::permissions(rc), permissions);
		QVERIFY(QFile::setPermissions(rc, QFile::ReadOwner | QFile::WriteOwner));
		QCOMPARE(platform_test::readFile(rc), user);
	}
};

ORVELLE_TEST(StoreNoticeTest)
#include "StoreNoticeTest.moc"
