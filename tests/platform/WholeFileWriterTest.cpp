// A file written whole: every byte of it on the disk, or the earlier file as it was, and nothing
// left beside it.
#include "FullDisk.h"
#include "TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <wholefile/WholeFileWriter.h>

class WholeFileWriterTest : public QObject {
	Q_OBJECT

private slots:
	// Regression: under a file-size limit an unbuffered write returned 100 of 250 bytes with no
	// error, and the commit put the cut file in place of the earlier one.
	void allOrNothing_data() {
		QTest::addColumn<int>("limit"); // the file-size limit while it writes; -1: none
		QTest::addColumn<int>("size");
		QTest::addColumn<bool>("written");
		QTest::newRow("no limit") << -1 << 250 << true;
		QTest::newRow("under the limit") << 1000 << 250 << true;
		QTest::newRow("exactly the limit") << 250 << 250 << true;
		QTest::newRow("nothing to write") << 0 << 0 << true;
		QTest::newRow("cut short by the limit") << 100 << 250 << false;
		QTest::newRow("one byte over the limit") << 249 << 250 << false;
		QTest::newRow("no room at all") << 0 << 250 << false;
	}
	void allOrNothing() {
		QFETCH(int, limit);
		QFETCH(int, size);
		QFETCH(bool, written);
		QTemporaryDir folder;
		const QString path = folder.filePath("entry");
		const QByteArray earlier = "the earlier file";
		{
			QFile file(path);
			QVERIFY(file.open(QIODevice::WriteOnly));
			file.write(earlier);
		}
		QByteArray bytes(size, 'x');
		for (int i = 0; i < size; ++i)
			bytes[i] = char('a' + i % 26);
		bool ok = false;
		QString failure;
		{
			std::unique_ptr<orvelle::test::FullDisk> full;
			if (limit >= 0) full = std::make_unique<orvelle::test::FullDisk>(rlim_t(limit));
			ok = WholeFileWriter::write(path, bytes, QFile::ReadOwner | QFile::WriteOwner, &failure);
		}
		QCOMPARE(ok, written);
		QFile file(path);
		QVERIFY(file.open(QIODevice::ReadOnly));
		QCOMPARE(file.readAll(), written ? bytes : earlier);
		QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"entry"});
		QCOMPARE(failure.isEmpty(), written);
		if (written) QCOMPARE(file.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
	}

	// A copy, a part at a time, is written whole as well: more than one part under the limit,
	// the earlier file past it.
	void copyAllOrNothing_data() {
		QTest::addColumn<int>("limit"); // -1: none
		QTest::addColumn<int>("size");
		QTest::addColumn<bool>("written");
		QTest::newRow("several parts") << -1 << 200000 << true;
		QTest::newRow("nothing to copy") << -1 << 0 << true;
		QTest::newRow("exactly the limit") << 200000 << 200000 << true;
		QTest::newRow("cut short in a later part") << 150000 << 200000 << false;
		QTest::newRow("cut short in the first part") << 1000 << 200000 << false;
	}
	void copyAllOrNothing() {
		QFETCH(int, limit);
		QFETCH(int, size);
		QFETCH(bool, written);
		QTemporaryDir folder;
		const QString path = folder.filePath("copy");
		QByteArray bytes(size, 'x');
		for (int i = 0; i < size; ++i)
			bytes[i] = char('a' + i % 23);
		{
			QFile source(folder.filePath("source"));
			QVERIFY(source.open(QIODevice::WriteOnly));
			QCOMPARE(source.write(bytes), qint64(size));
			QFile earlier(path);
			QVERIFY(earlier.open(QIODevice::WriteOnly));
			earlier.write("the earlier file");
		}
		QFile source(folder.filePath("source"));
		QVERIFY(source.open(QIODevice::ReadOnly));
		QString failure;
		bool ok = false;
		{
			std::unique_ptr<orvelle::test::FullDisk> full;
			if (limit >= 0) full = std::make_unique<orvelle::test::FullDisk>(rlim_t(limit));
			ok = WholeFileWriter::copy(source, path, {}, &failure);
		}
		QCOMPARE(ok, written);
		QCOMPARE(failure.isEmpty(), written);
		QFile file(path);
		QVERIFY(file.open(QIODevice::ReadOnly));
		QCOMPARE(file.readAll(), written ? bytes : QByteArray("the earlier file"));
		QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"copy", "source"}));
	}

	// A source that cannot be read makes no file, and says so.
	void copyOfAnUnreadableSource() {
		QTemporaryDir folder;
		QFile closed(folder.filePath("closed"));
		QString failure;
		QVERIFY(!WholeFileWriter::copy(closed, folder.filePath("copy"), {}, &failure));
		QVERIFY(!failure.isEmpty());
		QVERIFY(!QFile::exists(folder.filePath("copy")));
	}
};

ORVELLE_TEST(WholeFileWriterTest)
#include "WholeFileWriterTest.moc"
