/*
 * Keeps the list of recordings in step with a folder. Each refresh starts with lUpdate() in the UI
 * thread, which posts scan() to the core thread through the bridge; the result comes back the same
 * way and apply() swaps the rows, follows the folder and decides on a retry. Folder changes and
 * released calls start the reload timer, unreadable files the retry timer, and both timers end in
 * lUpdate(). The rows, the watcher and the retry count are touched in the UI thread only, while
 * scan() is static and works on its own result.
 */
#include "RecordingList.h"

#include "RecordingCore.h"
#include "RecordingGui.h"
#include "model/core/CoreModel.h"
#include "model/setting/SettingsModel.h"
#include "model/tool/ToolModel.h"
#include "tool/Paths.h"
#include "tool/UtilsBase.h"
#include "tool/thread/Thread.h"
#include "tool/thread/ThreadHandoff.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QQmlEngine>
#include <fluxwane/media_player.h>
#include <kestrova/call.h>
#include <kestrova/core.h>
#include <kestrova/fluxwane.h>

DEFINE_ABSTRACT_OBJECT(RecordingList)

namespace {
// Compared with the lower-cased suffix, so "WAV" passes as well; entries here must be lower case.
const QStringList PlayableSuffixes{"mkv", "mka", "wav"};
} // namespace

// What one scan carries from the core thread to the UI thread. A single file that could not be
// opened sets unreadable, which makes apply() consider a retry.
struct RecordingList::Scan {
	QList<QSharedPointer<RecordingCore>> recordings;
	QString folder;
	bool unreadable = false;
};

QSharedPointer<RecordingList> RecordingList::create() {
	QSharedPointer<RecordingList> list(new RecordingList(), &ThreadHandoff::deleteLater);
	if (QCoreApplication *app = QCoreApplication::instance()) list->moveToThread(app->thread());
	// Wiring comes after construction because the bridge needs the shared pointer, which the
	// constructor does not have.
	list->setSelf(list);
	return list;
}

// The timers are children so that they follow the list to the UI thread (and a test can find
// them by name).
RecordingList::RecordingList(QObject *parent) : ListProxy(parent), mReloadTimer(this), mRetryTimer(this) {
	Thread::mustBeInMainThread(getClassName());
	QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
	mReloadTimer.setObjectName(QStringLiteral("reloadTimer"));
	mRetryTimer.setObjectName(QStringLiteral("retryTimer"));
	mReloadTimer.setSingleShot(true);
	mReloadTimer.setInterval(700);
	mRetryTimer.setSingleShot(true);
	mRetryTimer.setInterval(3000);
}

RecordingList::~RecordingList() {
	Thread::mustBeInMainThread("~" + getClassName());
	// The bridge goes first, then the timers and the watcher, so that no new refresh is started
	// from a list being destroyed.
	mModelConnection.reset();
	mReloadTimer.stop();
	mRetryTimer.stop();
	if (!mWatcher.directories().isEmpty()) mWatcher.removePaths(mWatcher.directories());
}

void RecordingList::setSelf(QSharedPointer<RecordingList> me) {
	mModelConnection = SafeConnection<RecordingList, CoreModel>::create(me, CoreModel::getInstance());
	// The lambdas below hold the bridge weakly; a strong copy in them would keep it alive after
	// the destructor's reset().
	const QWeakPointer<SafeConnection<RecordingList, CoreModel>> bridge = mModelConnection;
	connect(&mReloadTimer, &QTimer::timeout, this, &RecordingList::lUpdate);
	connect(&mRetryTimer, &QTimer::timeout, this, &RecordingList::lUpdate);
	// Starting a running timer restarts it, so a burst of changes ends in one scan: with 700 ms,
	// changes at 0, 300 and 600 ms lead to a scan at 1300 ms.
	connect(&mWatcher, &QFileSystemWatcher::directoryChanged, this, [this] { mReloadTimer.start(); });
	connect(
	    this, &RecordingList::lUpdate, this,
	    [this, bridge] {
		    Thread::mustBeInMainThread(log().arg("void RecordingList::setSelf(QSharedPointer<RecordingList>) lUpdate"));
		    emit listAboutToBeReset();
		    emit loadingChanged(true);
		    const auto connection = bridge.toStrongRef();
		    if (!connection || !connection->tryLock()) return;
		    connection->unlock();
		    // The scan reads the disk and opens media files, which would stall the UI. Its result
		    // is captured by value, so it outlives the core-thread call that made it.
		    connection->invokeToModel([connection] {
			    const Scan result = scan();
			    connection->invokeToCore([connection, result] { connection->mCore->apply(result); });
		    });
	    },
	    Qt::DirectConnection);
	if (const auto model = CoreModel::getInstance())
		connect(
		    model.get(), &CoreModel::callStateChanged, this,
		    [bridge](const std::shared_ptr<kestrova::Core> &, const std::shared_ptr<kestrova::Call> &,
		             kestrova::Call::State state, const std::string &) {
			    if (state != kestrova::Call::State::Released) return;
			    // This slot runs directly in the thread that emits the signal, and a QTimer may be
			    // started only from its own thread, hence the trip through the bridge.
			    if (const auto connection = bridge.toStrongRef())
				    connection->invokeToCore([connection] { connection->mCore->mReloadTimer.start(); });
		    },
		    Qt::DirectConnection);
	// The first scan must be requested after lUpdate() is connected, or the signal would reach
	// nobody.
	emit lUpdate();
}

RecordingList::Scan RecordingList::scan() {
	Thread::mustBeInKestrovaThread(QStringLiteral("[RecordingList]: RecordingList::Scan RecordingList::scan()"));
	Scan result;
	const auto settings = SettingsModel::getInstance();
	result.folder = settings ? settings->getSavedCallsFolder() : Paths::getCapturesDirPath();
	if (result.folder.isEmpty()) result.folder = Paths::getCapturesDirPath();
	const QFileInfoList entries = QDir(result.folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Time);

	FwMediaPlayer *prober = nullptr;
	// One player serves the whole scan and is freed at its end; an empty folder needs none.
	// Without a player the files are still listed, with duration 0 and marked valid, and no retry
	// follows.
	if (!entries.isEmpty()) {
		const auto driver = CoreModel::getInstance();
		const auto core = driver ? driver->getCore() : nullptr;
		FwFactory *factory = core ? kestrova_core_get_fw_factory(core.get()) : nullptr;
		prober = factory ? fw_media_player_new(factory, nullptr, nullptr, nullptr) : nullptr;
		if (!prober)
			qWarning().noquote() << QStringLiteral("[RecordingList]: No prober available, media info will not be read");
	}
	for (const QFileInfo &entry : entries) {
		if (!PlayableSuffixes.contains(entry.suffix().toLower())) continue;
		int duration = 0;
		bool isVideo = false;
		bool isValid = true;
		if (prober) {
			const std::string path = UtilsBase::appStringToCoreString(entry.absoluteFilePath());
			if (fw_media_player_open(prober, path.c_str()) == 0) {
				// A negative duration from the player becomes 0.
				duration = qMax(0, fw_media_player_get_duration(prober));
				isVideo = fw_media_player_has_video_track(prober) != 0;
				fw_media_player_close(prober);
			} else {
				qWarning().noquote() << QStringLiteral(
				                            "[RecordingList]: Media %1 is not readable yet, keeping it without "
				                            "media info")
				                            .arg(entry.absoluteFilePath());
				isValid = false;
				result.unreadable = true;
			}
		}
		const auto recording = RecordingCore::create(entry, duration, isVideo, isValid, QString());
		// Before the recording reaches QML: nothing listens to the signal yet.
		if (!recording->getNamePart().isEmpty())
			recording->setDisplayName(ToolModel::getDisplayName(recording->getNamePart()));
		result.recordings.append(recording);
	}
	if (prober) fw_media_player_free(prober);
	return result;
}

// Each scan builds new recordings, so connecting them here gives every one a single removed()
// link.
void RecordingList::apply(const Scan &result) {
	Thread::mustBeInMainThread(log().arg("void RecordingList::apply(const Scan &)"));
	for (const auto &recording : result.recordings)
		toConnect(recording.get());
	resetData<RecordingCore>(result.recordings);
	watchFolder(result.folder);
	emit loadingChanged(false);
	// The count goes 0, 1, 2, 3 over three unreadable scans, each starting the timer; the fourth
	// starts none. Only a scan with every file readable sets it back to 0, so later folder changes
	// do not renew the retries by themselves.
	if (!result.unreadable)
		mRetryCount = 0;
	else if (mRetryCount <= 2) {
		++mRetryCount;
		mRetryTimer.start();
	}
}

void RecordingList::watchFolder(const QString &path) {
	// An unchanged path is not enough to return early: QFileSystemWatcher drops a folder that is
	// deleted, and one that came back has to be added again.
	if (path == mWatchedFolder && !mWatcher.directories().isEmpty()) return;
	if (!mWatcher.directories().isEmpty()) mWatcher.removePaths(mWatcher.directories());
	mWatchedFolder = path;
	if (!path.isEmpty() && QDir(path).exists()) mWatcher.addPath(path);
}

QString RecordingList::getWatchedFolder() const {
	return mWatchedFolder;
}

void RecordingList::toConnect(RecordingCore *recording) {
	// The raw pointer is the sender itself, so it is valid whenever the slot runs; a shared
	// pointer here would keep the recording alive through its own connection.
	connect(recording, &RecordingCore::removed, this, [this, recording] { remove(recording); });
}

void RecordingList::removeAll() {
	// Rows disappear through removed(), sent by each successful deletion.
	for (const auto &recording : getSharedList<RecordingCore>())
		if (recording) recording->removeFile();
}

void RecordingList::setIntervals(int reloadMs, int retryMs) {
	mReloadTimer.setInterval(reloadMs);
	mRetryTimer.setInterval(retryMs);
}

QHash<int, QByteArray> RecordingList::roleNames() const {
	return {{ModelDataRole, "$modelData"}, {SectionMonthRole, "$sectionMonth"}};
}

QVariant RecordingList::data(const QModelIndex &index, int role) const {
	const auto recording = index.isValid() ? getAt<RecordingCore>(index.row()) : nullptr;
	if (!recording) return QVariant();
	// Every read of this role makes a new handle, which the QML engine owns and collects; the
	// shared recording stays the same.
	if (role == ModelDataRole) return QVariant::fromValue(new RecordingGui(recording));
	if (role == SectionMonthRole) {
		const QDateTime date = recording->getDateTime();
		// The year is left out of the month label for recordings of the current year.
		return UtilsBase::isCurrentYear(date.date()) ? UtilsBase::toDateMonthString(date)
		                                             : UtilsBase::toDateMonthAndYearString(date);
	}
	return QVariant();
}
