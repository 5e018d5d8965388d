// What the signals the program watches do to a process that watches them, each tried in a child of
// the test so that the test's own process keeps its dispositions.
#include "TestRegistry.h"

#include "app/EndSignalWatcher.h"

#include <QTemporaryDir>
#include <QtTest>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

class EndSignalWatcherTest : public QObject {
	Q_OBJECT
private slots:
	// A write past a file-size limit (ulimit -f) fails, and the program goes on to say so and end as
	// it ends. Regression: the limit's signal ended the program on the spot, without its stop.
	void aWritePastAFileSizeLimitFailsAndEndsNothing() {
		QTemporaryDir dir;
		const QByteArray path = QFile::encodeName(dir.filePath("cut"));
		const pid_t child = ::fork();
		QVERIFY(child >= 0);
		if (child == 0) {
			EndSignalWatcher watcher;
			const rlimit limit{1024, RLIM_INFINITY};
			::setrlimit(RLIMIT_FSIZE, &limit);
			const int file = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
			const QByteArray bytes(4096, 'x');
			// The part the limit lets in, then the refusal of the rest.
			const bool partly = ::write(file, bytes.constData(), size_t(bytes.size())) == 1024;
			const bool refused = ::write(file, bytes.constData(), size_t(bytes.size())) < 0 && errno == EFBIG;
			::_exit(partly && refused ? 0 : 1);
		}
		int status = 0;
		QCOMPARE(::waitpid(child, &status, 0), child);
		QVERIFY2(!WIFSIGNALED(status), qPrintable(QString("ended by signal %1").arg(WTERMSIG(status))));
		QVERIFY(WIFEXITED(status));
		QCOMPARE(WEXITSTATUS(status), 0);
		QCOMPARE(QFileInfo(dir.filePath("cut")).size(), 1024);
	}
};

ORVELLE_TEST(EndSignalWatcherTest)
#include "EndSignalWatcherTest.moc"
