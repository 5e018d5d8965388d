// What a user may already have where a save goes, and what every road that saves where the user
// chose must leave there (team and SMS attachments, live chat, social, the Assistant, recordings):
// one table for all of them. A save never writes through a link (its file lies out of the
// folder), and replaces what stands at the name only when the user agreed to.
#pragma once

#include "tool/file/ChosenFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

namespace orvelle::test {

enum class AtName { Nothing, File, LinkToFile, LinkToNothing, Folder };

// Columns at (AtName), replace (what the road is told), saved and taken (the save is refused as
// a name taken without the user's agreement).
inline void saveTargetRows() {
	QTest::addColumn<AtName>("at");
	QTest::addColumn<bool>("replace");
	QTest::addColumn<bool>("saved");
	QTest::addColumn<bool>("taken");
	QTest::newRow("a free name") << AtName::Nothing << false << true << false;
	QTest::newRow("a file, replace agreed") << AtName::File << true << true << false;
	// The name was free when the user answered.
	QTest::newRow("a file written there since") << AtName::File << false << false << true;
	QTest::newRow("a link to a file out of the folder, replace agreed") << AtName::LinkToFile << true << true << false;
	// A platform file dialog hands such a link back without a question.
	QTest::newRow("a link that points nowhere, not asked") << AtName::LinkToNothing << false << false << true;
	QTest::newRow("a link that points nowhere, replace agreed") << AtName::LinkToNothing << true << true << false;
	QTest::newRow("a folder") << AtName::Folder << true << false << false;
}

// One row of that table, fetched in the test function.
struct SaveRow {
	AtName at;
	bool replace;
	bool saved;
	bool taken;
	// What the road tells the user: done when saved, ChosenFileWriter's text for a name taken,
	// failed otherwise.
	QString told(const QString &done, const QString &failed) const {
		return saved ? done : taken ? QString::fromLatin1(ChosenFileWriter::TakenText) : failed;
	}
};
inline SaveRow saveTargetRow() {
	QFETCH(AtName, at);
	QFETCH(bool, replace);
	QFETCH(bool, saved);
	QFETCH(bool, taken);
	return {at, replace, saved, taken};
}

// A folder holding the situation at "saved.bin", and a file out of it where a link points.
class SaveTarget {
public:
	explicit SaveTarget(AtName at) : mAt(at) {
		QDir(mRoot.path()).mkpath("folder");
		QDir(mRoot.path()).mkpath("elsewhere");
		if (at == AtName::File) write(path(), "kept");
		if (at == AtName::Folder) QDir(folder()).mkdir("saved.bin");
		if (at == AtName::LinkToFile) write(outside(), "elsewhere");
		if (at == AtName::LinkToFile || at == AtName::LinkToNothing) QFile::link(outside(), path());
	}

	QString folder() const {
		return mRoot.filePath("folder");
	}
	QString path() const {
		return mRoot.filePath("folder/saved.bin");
	}
	QUrl url() const {
		return QUrl::fromLocalFile(path());
	}
	QString outside() const {
		return mRoot.filePath("elsewhere/target.bin");
	}

	// The saved bytes at the name, the file itself; or what was there before, as it was. The file
	// out of the folder as it was, and nothing of the write left beside the name.
	void verify(bool saved, const QByteArray &bytes) const {
		const QFileInfo at(path());
		if (saved) {
			QVERIFY2(at.isFile() && !at.isSymLink(), "no file of its own at the name");
			QCOMPARE(read(path()), bytes);
		} else if (mAt == AtName::Nothing) {
			QVERIFY(!at.exists() && !at.isSymLink());
		} else if (mAt == AtName::File) {
			QCOMPARE(read(path()), QByteArray("kept"));
		} else if (mAt == AtName::Folder) {
			QVERIFY(at.isDir());
		} else {
			QVERIFY(at.isSymLink());
		}
		QCOMPARE(QFileInfo::exists(outside()), mAt == AtName::LinkToFile);
		if (mAt == AtName::LinkToFile) QCOMPARE(read(outside()), QByteArray("elsewhere"));
		QStringList beside =
		    QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
		beside.removeAll("saved.bin");
		QCOMPARE(beside, QStringList());
	}

	static QByteArray read(const QString &path) {
		QFile file(path);
		return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
	}
	static void write(const QString &path, const QByteArray &bytes) {
		QFile file(path);
		if (file.open(QIODevice::WriteOnly)) file.write(bytes);
	}

private:
	QTemporaryDir mRoot;
	AtName mAt;
};

} // namespace orvelle::test

Q_DECLARE_METATYPE(orvelle::test::AtName)
