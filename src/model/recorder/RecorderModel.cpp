#include "RecorderModel.h"

#include "model/setting/SettingsModel.h"
#include "tool/UtilsBase.h"
#include "tool/thread/Thread.h"

#include <QDebug>

DEFINE_ABSTRACT_OBJECT(RecorderModel)

namespace {
const QString SavedFilenameFormat = QStringLiteral("yyyy-MM-dd_hh-mm-ss-zzz");
} // namespace

RecorderModel::RecorderModel(std::shared_ptr<kestrova::Recorder> recorder, QObject *parent)
    : QObject(parent), mRecorder(std::move(recorder)) {
	Thread::mustBeInKestrovaThread(getClassName());
}

RecorderModel::~RecorderModel() {
	if (mRecorder && mRecorder->getState() != kestrova::Recorder::State::Closed) mRecorder->close();
}

std::shared_ptr<kestrova::Recorder> RecorderModel::getRecorder() {
	return mRecorder;
}

int RecorderModel::getDuration() const {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	return mRecorder->getDuration();
}

float RecorderModel::getCaptureVolume() const {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	return mRecorder->getCaptureVolume();
}

kestrova::Recorder::State RecorderModel::getState() const {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	return mRecorder->getState();
}

QString RecorderModel::getFile() const {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	return UtilsBase::coreStringToAppString(mRecorder->getFile());
}

void RecorderModel::start() {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	const QString filename = QStringLiteral("vocal_%1.mka").arg(mNow().toString(SavedFilenameFormat));
	const QString path = QStringLiteral("%1%2").arg(SettingsModel::getInstance()->getSavedCallsFolder(), filename);
	bool ok = false;
	const QString safePath = UtilsBase::getSafeFilePath(path, &ok);
	if (!ok) {
		qWarning() << log().arg("Unable to create safe file path for: %1.").arg(filename);
		emit errorChanged(QStringLiteral("Unable to create safe file path for : %1.").arg(filename));
	} else if (mRecorder->open(UtilsBase::appStringToCoreString(safePath)) < 0) {
		qWarning() << log().arg("Unable to open safe file path for: %1.").arg(filename);
		emit errorChanged(QStringLiteral("Unable to open safe file path for : %1.").arg(filename));
	} else if (mRecorder->start() < 0) {
		const QString error = QStringLiteral("Unable to start recording to : %1.").arg(filename);
		qWarning() << log().arg(error);
		emit errorChanged(error);
	}
	emit stateChanged();
	emit fileChanged();
}

void RecorderModel::pause() {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	mRecorder->pause();
	emit stateChanged();
}

void RecorderModel::stop() {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	mRecorder->close();
	emit stateChanged();
}

void RecorderModel::setClock(std::function<QDateTime()> now) {
	mNow = std::move(now);
}

QStringList RecorderModel::splitSavedFilename(const QString &filename) {
	const QStringList parts = filename.split('_');
	const bool accepted = parts.size() == 3 && parts[0] == QLatin1String("vocal") && parts[1].split('-').size() == 3 &&
	                      parts[2].split('-').size() == 4;
	return accepted ? parts : QStringList{filename};
}

QDateTime RecorderModel::getDateTimeSavedFilename(const QString &filename) {
	const QStringList parts = splitSavedFilename(filename);
	if (parts.size() < 2) return QDateTime();
	return QDateTime::fromString(parts[1] + '_' + parts[2], SavedFilenameFormat);
}
