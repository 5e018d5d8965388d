#include "SaveTargets.h"
#include "TestFiles.h"
#include "TestRegistry.h"

#include "tool/file/ChosenFileWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace orvelle::test;

// A save where the user chose: what stood at the name before and after, a link's file out of the
// folder, the permissions, and what is left of the write beside it.
class ChosenFileWriterTest : public QObject {
	Q_OBJECT
private:
	// The owner's, group's and others' bits (not the current user's, which repeat the owner's).
	static QFileDevice::Permissions mode(const QString &path) {
		return QFile::permissions(path) & QFileDevice::Permissions(0x7077);
	}
	// Nothing of an unfinished or refused write is left in the folder.
	static QStringList leftovers(const QDir &folder) {
		return folder.entryList({".saving-*"}, QDir::Files | QDir::Hidden | QDir::System);
	}

private slots:
	void save_data() {
		saveTargetRows();
	}
	void save() {
		const SaveRow row = saveTargetRow();
		const SaveTarget target(row.at);
		ChosenFileWriter writer(target.path(), row.replace);
		const bool opened = writer.open();
		if (opened) QCOMPARE(writer.write(QByteArray("saved")), 5);
		QCOMPARE(opened && writer.commit(), row.saved);
		QCOMPARE(writer.failure(), row.saved   ? ChosenFileWriter::Failure::None
		                           : row.taken ? ChosenFileWriter::Failure::Taken
		                                       : ChosenFileWriter::Failure::Unwritable);
		target.verify(row.saved, "saved");
	}

	// A name free when the user answered and taken before the file is put in place: kept, unless
	// the user agreed to replace what is there.
	void nameTakenWhileWriting_data() {
		QTest::addColumn<bool>("replace");
		QTest::newRow("free when asked") << false;
		QTest::newRow("replace agreed") << true;
	}
	void nameTakenWhileWriting() {
		QFETCH(bool, replace);
		const SaveTarget target(AtName::Nothing);
		ChosenFileWriter writer(target.path(), replace);
		QVERIFY(writer.open());
		writer.write(QByteArray("saved"));
		writeFile(target.path(), "theirs");
		QCOMPARE(writer.commit(), replace);
		QCOMPARE(contentOf(target.path()), QByteArray(replace ? "saved" : "theirs"));
		if (!replace) QCOMPARE(writer.failure(), ChosenFileWriter::Failure::Taken);
		QCOMPARE(QDir(target.folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
		         QStringList{"saved.bin"});
	}

	// A replaced file keeps the permissions the user gave it; a new one gets those of any new file.
	void permissions() {
		QTemporaryDir dir;
		const QString kept = dir.filePath("kept.txt");
		writeFile(kept, "old");
		const QFileDevice::Permissions mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
		QVERIFY(QFile::setPermissions(kept, mode));
		ChosenFileWriter replacing(kept, true);
		QVERIFY(replacing.open() && replacing.write(QByteArray("new")) == 3 && replacing.commit());
		QCOMPARE(this->mode(kept), mode);

		const QString plain = dir.filePath("plain.txt");
		writeFile(plain, "");
		ChosenFileWriter fresh(dir.filePath("fresh.txt"), false);
		QVERIFY(fresh.open() && fresh.commit());
		QCOMPARE(this->mode(dir.filePath("fresh.txt")), this->mode(plain));
	}

	// Two saves of one free name at once: the first is put in place, the second keeps it.
	void twoSavesOfOneName() {
		QTemporaryDir dir;
		const QString name = dir.filePath("photo.png");
		ChosenFileWriter first(name, false);
		ChosenFileWriter second(name, false);
		QVERIFY(first.open() && second.open());
		first.write(QByteArray("first"));
		second.write(QByteArray("second"));
		QVERIFY(first.commit());
		QVERIFY(!second.commit());
		QCOMPARE(second.failure(), ChosenFileWriter::Failure::Taken);
		QCOMPARE(contentOf(name), QByteArray("first"));
		QCOMPARE(leftovers(QDir(dir.path())), QStringList());
	}

	// Given up, cancelled or unfinished: nothing at the name, nothing beside it.
	void unfinishedLeavesNothing() {
		QTemporaryDir dir;
		{
			ChosenFileWriter dropped(dir.filePath("a.png"), false);
			QVERIFY(dropped.open());
			dropped.write(QByteArray("part"));
		}
		ChosenFileWriter cancelled(dir.filePath("b.png"), false);
		QVERIFY(cancelled.open());
		cancelled.cancelWriting();
		QVERIFY(!cancelled.commit());
		ChosenFileWriter missing(dir.filePath("no/such/folder/c.png"), false);
		QVERIFY(!missing.open());
		QCOMPARE(missing.failure(), ChosenFileWriter::Failure::Unwritable);
		QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
	}
};

ORVELLE_TEST(ChosenFileWriterTest)
#include "ChosenFileWriterTest.moc"
