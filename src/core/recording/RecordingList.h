// The saved recordings of the recordings folder: scanned in the core thread (each playable file
// measured by the media library's player), applied in the UI thread. Rescans when the folder
// changes, when a call is released, and up to three times more while files are unreadable
// (still being written).
#pragma once

#include "tool/AbstractObject.h"
#include "tool/proxy/ListProxy.h"
#include "tool/thread/SafeConnection.h"

#include <QFileSystemWatcher>
#include <QSharedPointer>
#include <QTimer>

class CoreModel;
class RecordingCore;

class RecordingList : public ListProxy, public AbstractObject {
	Q_OBJECT
public:
	// Roles: 0 the recording's handle, 1 its month label.
	enum Role { ModelDataRole = 0, SectionMonthRole = 1 };

	// A list in the UI thread, wired, whose first scan is under way.
	static QSharedPointer<RecordingList> create();
	explicit RecordingList(QObject *parent = nullptr);
	~RecordingList() override;
	void setSelf(QSharedPointer<RecordingList> me);

	// Follows that folder (none when empty or missing) instead of the one followed until now.
	void watchFolder(const QString &path);
	QString getWatchedFolder() const;
	// Drops the recording's row once its file is deleted.
	void toConnect(RecordingCore *recording);
	// Deletes every file; those that cannot be deleted stay listed.
	void removeAll();
	// The delays of the rescan after a change (700 ms) and of a retry (3000 ms).
	void setIntervals(int reloadMs, int retryMs);

	QHash<int, QByteArray> roleNames() const override;
	QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

signals:
	void lUpdate();
	void listAboutToBeReset();
	void loadingChanged(bool loading);

private:
	struct Scan;
	// Core thread: the recordings of the folder, newest file last.
	static Scan scan();
	void apply(const Scan &result);

	QString mWatchedFolder;
	QFileSystemWatcher mWatcher;
	QTimer mReloadTimer;
	QTimer mRetryTimer;
	int mRetryCount = 0;
	QSharedPointer<SafeConnection<RecordingList, CoreModel>> mModelConnection;
	DECLARE_ABSTRACT_OBJECT
};
