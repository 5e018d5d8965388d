// The local agent runner. Knows whether the user is signed in with the messaging channel up;
// the agents themselves arrive with the runner.
#pragma once

#include <QJsonObject>
#include <QObject>

class Tovik7Assistant : public QObject {
	Q_OBJECT
public:
	explicit Tovik7Assistant(QObject *parent = nullptr);

	bool isOnline() const {
		return mOnline;
	}
	// Emits changed when the value differs.
	void setOnline(bool online);
	// A message waits for the runner: may start a run; returns the runner's readiness
	// {"version", "enabled", "cli", "ready", "answering"}, which goes back to the server as is.
	QJsonObject wanted();
	// How often a message has waited for the runner.
	int wantedCount() const {
		return mWanted;
	}

signals:
	void changed();

private:
	bool mOnline = false;
	int mWanted = 0;
};
