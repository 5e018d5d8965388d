#include "ReceivedFileNames.h"
#include "TestRegistry.h"

#include "tool/file/FileNameLimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace orvelle::test;

// The one rule of a local name for a file whose name came from outside.
class FileNameLimitTest : public QObject {
	Q_OBJECT

private slots:
	void safeName_data() {
		receivedFileNames();
	}
	// The file is written under that name in the folder it was meant for, and the rule gives the
	// name again when given its own result.
	void safeName() {
		QFETCH(QString, name);
		QFETCH(QString, safe);
		QFETCH(QString, extension);
		const QString local = FileNameLimit::safeName(name);
		QCOMPARE(local, safe);
		verifyReceivedName(local, extension);
		QCOMPARE(FileNameLimit::safeName(local), local);
		QTemporaryDir folder;
		QFile file(folder.filePath(local));
		QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
		file.close();
		QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{local});
		// A name that shares its file name with something before it keeps room for it.
		const QString shorter = FileNameLimit::safeName(name, 255 - 37);
		QVERIFY2(shorter.toUtf8().size() <= 255 - 37, qPrintable(shorter));
		verifyReceivedName(shorter, extension);
	}
};

ORVELLE_TEST(FileNameLimitTest)
#include "FileNameLimitTest.moc"
