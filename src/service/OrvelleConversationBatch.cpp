/*
 * Removes duplicates from a selection and feeds it to the executor through pump(), which keeps at
 * most mParallel ids in mOutstanding. report() takes the answers of both the executor and the
 * watchdog and schedules another pump() on the event loop. The first error stops new starts, but
 * ids already under way are still waited for before finished is emitted.
 */
#include "OrvelleConversationBatch.h"

#include <QPointer>
#include <QTimer>

namespace {
const QString TimedOut = QStringLiteral("The action timed out. Retry the remaining selection.");
const QString NotConfirmed = QStringLiteral("The action was not confirmed. Retry the remaining selection.");
} // namespace

OrvelleConversationBatch::OrvelleConversationBatch(QObject *parent) : QObject(parent) {
}

void OrvelleConversationBatch::start(const QVariantList &ids, const QString &action, Executor executor, int parallel) {
	if (mBusy || ids.isEmpty() || ids.size() > MaxIds || (action != "read" && action != "delete")) return;
	QVariantList unique;
	QSet<QString> seen;
	for (const QVariant &element : ids) {
		const QString id = element.toString();
		// Nothing has been changed up to here, so one bad id refuses the whole selection and the
		// previous result stays readable.
		if (id.isEmpty() || id.size() > MaxIdLength) return;
		if (seen.contains(id)) continue;
		seen.insert(id);
		unique << QVariant(id);
	}
	++mRun;
	mIds = unique;
	mAction = action;
	mExecutor = std::move(executor);
	mSucceeded.clear();
	mOutstanding.clear();
	mError.clear();
	mCursor = 0;
	// 0 becomes 1 and 10 becomes 4.
	mParallel = qBound(1, parallel, 4);
	mBusy = true;
	emit changed();
	pump();
}

void OrvelleConversationBatch::reset() {
	// Callbacks of the abandoned run carry the old number and fail the check in report(), even if
	// the same ids are started again.
	++mRun;
	mBusy = false;
	mIds.clear();
	mSucceeded.clear();
	mOutstanding.clear();
	mAction.clear();
	mError.clear();
	mExecutor = nullptr;
	mCursor = 0;
	emit changed();
}

void OrvelleConversationBatch::pump() {
	if (!mBusy) return;
	while (mError.isEmpty() && mOutstanding.size() < mParallel && mCursor < mIds.size()) {
		const quint64 run = mRun;
		const QString id = mIds.at(mCursor++).toString();
		mOutstanding.insert(id);
		QPointer<OrvelleConversationBatch> guard(this);
		QTimer::singleShot(mWatchdogMs, Qt::CoarseTimer, this, [this, id, run] { report(id, run, false, TimedOut); });
		// A copy: the executor may reset or restart the batch, which drops the member.
		const Executor executor = mExecutor;
		executor(id, mAction, [guard, id, run](bool ok, const QString &error) {
			if (guard) guard->report(id, run, ok, error);
		});
		// The executor may have deleted, reset or restarted the batch; going on would touch a dead
		// object or mix two runs.
		if (!guard || !mBusy || mRun != run) return;
	}
	// Of five ids run two at a time, if the first fails before the second succeeds, the run ends
	// here with four remaining.
	if (mOutstanding.isEmpty() && (!mError.isEmpty() || mCursor >= mIds.size())) {
		mBusy = false;
		mExecutor = nullptr;
		emit changed();
		emit finished(mAction, mSucceeded, remaining());
	}
}

void OrvelleConversationBatch::report(const QString &id, quint64 run, bool ok, const QString &error) {
	// Removing the id makes the first answer the one that counts: a watchdog firing after it, or a
	// second call of done, finds nothing to remove.
	if (!mBusy || run != mRun || !mOutstanding.remove(id)) return;
	if (ok)
		mSucceeded << QVariant(id);
	else if (mError.isEmpty())
		mError = error.isEmpty() ? NotConfirmed : error;
	emit changed();
	// Never from inside a report: the running loop, or the next turn, starts what comes next.
	QTimer::singleShot(0, this, [this, run] {
		if (mBusy && mRun == run) pump();
	});
}

QVariantMap OrvelleConversationBatch::state() const {
	return {{"busy", mBusy},
	        {"action", mAction},
	        {"total", qint64(mIds.size())},
	        {"completed", qint64(mSucceeded.size())},
	        {"succeeded", mSucceeded},
	        {"remaining", remaining()},
	        {"error", mError}};
}

QVariantList OrvelleConversationBatch::remaining() const {
	// Read at every change of a selection of up to 5000: a set, not a search of the list per id.
	QSet<QString> done;
	for (const QVariant &id : mSucceeded)
		done.insert(id.toString());
	QVariantList result;
	for (const QVariant &id : mIds)
		if (!done.contains(id.toString())) result << id;
	return result;
}
