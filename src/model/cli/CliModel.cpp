#include "CliModel.h"

#include "app/App.h"
#include "tool/thread/Thread.h"
#include "tool/thread/ThreadHandoff.h"

#include <QDebug>
#include <QMutex>

DEFINE_ABSTRACT_OBJECT(CliModel)

std::shared_ptr<CliModel> CliModel::getInstance() {
	static QMutex mutex;
	static std::shared_ptr<CliModel> instance;
	QMutexLocker guard(&mutex);
	if (!instance) {
		auto *model = new CliModel();
		if (QThread *coreThread = App::getKestrovaThread()) model->moveToThread(coreThread);
		instance = std::shared_ptr<CliModel>(model, &ThreadHandoff::deleteLater);
	}
	return instance;
}

void CliModel::executeCommand(const QString &command) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	qInfo().noquote() << log().arg(QStringLiteral("Detecting cli command: `%1`…")).arg(command);
	mQueue.append(command);
	runProcess();
}

void CliModel::runProcess() {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	if (mQueue.isEmpty()) {
		qInfo().noquote() << log().arg("Queue is empty. Nothing to do.");
		return;
	}
	qInfo().noquote() << log().arg("Processing command from queue");
	runCommand(mQueue.takeFirst());
}

void CliModel::resetProcesses() {
	mQueue.clear();
}

void CliModel::runCommand(const QString &command) {
	if (command == QLatin1String("show"))
		emit showMainWindow();
	else
		qWarning().noquote() << log().arg("This command doesn't exist: `%1`.").arg(command);
}
