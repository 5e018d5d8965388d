// The local agent runner. Knows whether the user is signed in with the messaging channel up, and
// holds the pass through which its agents reach the service (asked for and ended through the
// closures the service hands it); the agents themselves arrive with the runner.
#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <functional>

class Tovik7Assistant : public QObject {
	Q_OBJECT
public:
	using PassDone = std::function<void(int status, const QString &url, const QString &token, int expiresInSeconds,
	                                    const QString &errorCode)>;
	using PassProvider = std::function<void(PassDone done)>;
	using PassEndNotice = std::function<void()>;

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

	// Replaces both closures.
	void setPassProvider(PassProvider provider, PassEndNotice endNotice);
	// Asks the provider for a pass; a 2xx answer with a URL and a token is kept.
	void requestPass();
	bool hasPass() const {
		return !mPassToken.isEmpty();
	}
	// Ends every agent run.
	void stop();
	// Drops the pass; with notify, and when one was held, the service is told it ended.
	void forgetPass(bool notify);

signals:
	void changed();

private:
	bool mOnline = false;
	int mWanted = 0;
	PassProvider mPassProvider;
	PassEndNotice mPassEndNotice;
	QString mPassUrl;
	QString mPassToken;
	int mPassExpiresIn = 0;
	// Raised by forgetPass: an answer to an older request is no pass of ours.
	quint32 mPassGeneration = 0;
};
