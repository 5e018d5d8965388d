// The command interpreter: commands of the command line, of a second instance and of the
// program's URIs, queued and run in the core thread.
#pragma once

#include "tool/AbstractObject.h"

#include <QObject>
#include <QStringList>
#include <memory>

class CliModel : public QObject, public AbstractObject {
	Q_OBJECT
public:
	// Created on the first call and moved to the core thread; used there only.
	static std::shared_ptr<CliModel> getInstance();

	// Queues one command and runs the first waiting one.
	void executeCommand(const QString &command);
	// Runs and removes the first waiting command, if any.
	void runProcess();
	// Forgets every waiting command.
	void resetProcesses();

signals:
	void showMainWindow();

private:
	CliModel() = default;
	void runCommand(const QString &command);

	QStringList mQueue;
	DECLARE_ABSTRACT_OBJECT
};
