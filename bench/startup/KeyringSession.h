// A private session bus with an unlocked Secret Service whose keyring lives in a kept folder, for
// the benchmark launches that restore a session: they start directly on that bus, so that the
// launch is timed alone.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

class KeyringSession {
public:
	KeyringSession(const QString &keyringHome, const QProcessEnvironment &environment, int timeoutMs);
	~KeyringSession();
	// The environment of a program on this bus.
	QProcessEnvironment environment(QProcessEnvironment base) const;
	bool isReady() const;

private:
	QProcess mProcess;
	QString mAddress;
};
