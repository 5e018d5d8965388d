// What the user is told when a file of theirs could not be read as the program started: once, in
// words, with the name it is kept under.
#include "../platform/PlatformTestHelpers.h"
#include "DriverFixture.h"
#include "EventRecord.h"
#include "WaitLimit.h"

#include <QDir>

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
		QCOMPARE(mNotices.take(), QStringList{sentence.arg(kept.front())});
		QCOMPARE(platform_test::readFile(Paths::getAppLocalDirPath() + kept.front()), content);

		// The next start reads the new file: nothing more to tell.
		mFixture->release();
		startProgram();
		mFixture->pump();
		QCOMPARE(mNotices.take(), QStringList());
		QCOMPARE(setAside(), kept);
	}
};

ORVELLE_TEST(StoreNoticeTest)
#include "StoreNoticeTest.moc"
