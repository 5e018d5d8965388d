// Runs one action, "read" or "delete", over a selection of conversations through an executor its
// owner supplies: a few at a time, each watched for 90 s, no new one after the first failure.
// The whole progress shows in `state`; `finished` lists what succeeded and what remains, so that
// the page keeps the rest selected for a retry. Late reports (after the watchdog, a reset or a
// newer run) are ignored, so an executor never has to cancel anything.
#pragma once

#include <QObject>
#include <QSet>
#include <QVariantList>
#include <QVariantMap>
#include <functional>

class OrvelleConversationBatch : public QObject {
	Q_OBJECT
	Q_PROPERTY(QVariantMap state READ state NOTIFY changed)
public:
	using Done = std::function<void(bool ok, const QString &error)>;
	using Executor = std::function<void(const QString &id, const QString &action, Done done)>;

	static constexpr int MaxIds = 5000;
	static constexpr int MaxIdLength = 200;
	static constexpr int WatchdogMs = 90000;

	explicit OrvelleConversationBatch(QObject *parent = nullptr);

	// Starts a run, unless one runs, the selection is empty, too large or holds an empty or overlong
	// id, or the action is not "read" or "delete": then nothing changes and nothing is signalled.
	void start(const QVariantList &ids, const QString &action, Executor executor, int parallel);
	// Abandons any run, without `finished`; everything but the parallel count is cleared.
	void reset();
	QVariantMap state() const;
	// The selection's ids that have not succeeded, in selection order.
	QVariantList remaining() const;
	bool busy() const {
		return mBusy;
	}
	quint64 run() const {
		return mRun;
	}
	// Tests shorten the watchdog.
	void setWatchdogInterval(int ms) {
		mWatchdogMs = ms;
	}

signals:
	void changed();
	void finished(const QString &action, const QVariantList &succeeded, const QVariantList &remaining);

private:
	void pump();
	void report(const QString &id, quint64 run, bool ok, const QString &error);

	bool mBusy = false;
	quint64 mRun = 0;
	int mCursor = 0;
	int mParallel = 1;
	QString mAction;
	QString mError;
	QVariantList mIds;
	QVariantList mSucceeded;
	QSet<QString> mOutstanding;
	Executor mExecutor;
	int mWatchdogMs = WatchdogMs;
};
