#include "DesktopOpener.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

DesktopOpener::DesktopOpener(QObject *parent)
    : QObject(parent), mLaunchers{{QStringLiteral("xdg-open")}, {QStringLiteral("gio"), QStringLiteral("open")}} {
}

DesktopOpener::~DesktopOpener() {
	for (QProcess *process : findChildren<QProcess *>(Qt::FindDirectChildrenOnly)) {
		process->disconnect(this);
		// An application the launcher started is a process of its own and stays open.
		process->kill();
		process->waitForFinished();
	}
}

void DesktopOpener::setLaunchers(QList<QStringList> launchers) {
	mLaunchers = std::move(launchers);
}

void DesktopOpener::open(const QString &path, Done done) {
	launch(0, path, std::move(done));
}

void DesktopOpener::launch(qsizetype index, const QString &path, Done done) {
	if (index >= mLaunchers.size()) {
		done(QDesktopServices::openUrl(QUrl::fromLocalFile(path)));
		return;
	}
	QStringList arguments = mLaunchers.at(index);
	const QString program = arguments.takeFirst();
	auto *process = new QProcess(this);
	process->setStandardOutputFile(QProcess::nullDevice());
	process->setStandardErrorFile(QProcess::nullDevice());
	// One answer: the exit, or a launcher that cannot start handing over to the next.
	connect(process, &QProcess::finished, this, [process, done](int code, QProcess::ExitStatus status) {
		process->deleteLater();
		done(status == QProcess::NormalExit && code == 0);
	});
	connect(process, &QProcess::errorOccurred, this, [this, process, index, path, done](QProcess::ProcessError error) {
		if (error != QProcess::FailedToStart) return;
		process->deleteLater();
		launch(index + 1, path, done);
	});
	process->start(program, arguments << path);
}
