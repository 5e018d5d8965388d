// A data folder the program cannot write in, as a user meets it: said in words on the console and
// in the window, once, and the program goes on without what it would keep there.
#include "../model/ToastWindow.h"
#include "OrdinaryUser.h"
#include "TestRegistry.h"
#include "WaitLimit.h"

#include "tool/Paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <QtTest>
#include <unistd.h>

using namespace orvelle::test;

namespace {
// What the process writes on its error stream while this lives.
class ErrorStream {
public:
	ErrorStream() {
		QVERIFY(mFile.open());
		std::fflush(stderr);
		mSaved = ::dup(STDERR_FILENO);
		QVERIFY(::dup2(mFile.handle(), STDERR_FILENO) >= 0);
	}
	~ErrorStream() {
		restore();
	}
	QString text() {
		restore();
		mFile.seek(0);
		return QString::fromUtf8(mFile.readAll());
	}

private:
	void restore() {
		if (mSaved < 0) return;
		std::fflush(stderr);
		::dup2(mSaved, STDERR_FILENO);
		::close(mSaved);
		mSaved = -1;
	}
	QTemporaryFile mFile;
	int mSaved = -1;
};
} // namespace

class UnwritableFolderTest : public QObject {
	Q_OBJECT
	QByteArray mDataRoot;

private slots:
	void init() {
		mDataRoot = qgetenv("TOVIK7_DATA_DIR");
	}
	void cleanup() {
		qputenv("TOVIK7_DATA_DIR", mDataRoot);
	}

	// Regressions: a data folder that could not be written, without its logs folder, ended the
	// start in an abort, with no window and no word of why; then it was said in a toast gone after
	// a few seconds, where every notice about what the user keeps stays until the user closes it.
	void aFolderThatCannotBeWrittenIsSaid() {
		const OrdinaryUser user;
		const QString data = user.filePath("data");
		QVERIFY(QDir().mkpath(data));
		QVERIFY(QFile::setPermissions(data, QFile::ReadOwner | QFile::ExeOwner));
		qputenv("TOVIK7_DATA_DIR", QFile::encodeName(user.path()));
		const ToastWindow window;
		QString logs;
		ErrorStream errors;
		{
			const OrdinaryUser::As as(user);
			logs = Paths::getLogsDirPath();
			// Its other folders there are the same folder refusing: said once.
			Paths::getAvatarsDirPath();
			Paths::getCallHistoryFilePath();
		}
		QCOMPARE(logs, QDir::toNativeSeparators(data + "/logs/"));
		QVERIFY(!QFileInfo::exists(logs));
		const QString sentence = "Orvelle cannot write in the folder " + QDir::toNativeSeparators(data) +
		                         ", so what it keeps there is not kept while it runs. Check that the folder and "
		                         "the folders above it can be written, then start Orvelle again.";
		QCOMPARE(errors.text().count(sentence), 1);
		QTRY_COMPARE_WITH_TIMEOUT(window.lastingNotices(), QStringList{"Error|" + sentence + "|false"},
		                          waitLimit(5000));
		QCOMPARE(window.toasts(), QStringList());
		QFile::setPermissions(data, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
	}
};

ORVELLE_TEST(UnwritableFolderTest)
#include "UnwritableFolderTest.moc"
