/*
 * Mirrors a sound recorder for the UI thread while the recorder itself is built and driven in the
 * core thread. Creation posts the build; once the model is linked, ready() is posted to the UI
 * thread with the first duration and level. From then on requests travel to the model and its
 * reports travel back through one bridge, and the setters announce only real changes.
 */
#include "RecorderCore.h"

#include "model/core/CoreModel.h"
#include "model/recorder/RecorderModel.h"
#include "tool/UtilsBase.h"
#include "tool/thread/Thread.h"
#include "tool/thread/ThreadHandoff.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QQmlEngine>
#include <kestrova/core.h>

DEFINE_ABSTRACT_OBJECT(RecorderCore)

QSharedPointer<RecorderCore> RecorderCore::create(QObject *) {
	auto me = ThreadHandoff::shareInThreadOf(new RecorderCore(), QCoreApplication::instance());
	// Needs the finished shared handle, as the connections and the weak reference are made from
	// it.
	me->setSelf(me);
	return me;
}

RecorderCore::RecorderCore(QObject *parent) : QObject(parent) {
	// The shared handles decide when the mirror goes, so the QML engine must not collect it.
	QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

RecorderCore::~RecorderCore() = default;

void RecorderCore::setSelf(QSharedPointer<RecorderCore> me) {
	mCoreModelConnection = SafeConnection<RecorderCore, CoreModel>::create(me, CoreModel::getInstance());
	const QWeakPointer<RecorderCore> weak = me;
	// The posted step holds the mirror weakly: if the last handle goes before the core thread gets
	// here, nothing is built.
	mCoreModelConnection->invokeToModel([weak] {
		if (const auto mirror = weak.toStrongRef()) mirror->buildRecorder(mirror);
	});
}

// Without a core or a recorder it returns early: getModel() stays empty, the requests stay
// unconnected and ready() is not emitted.
void RecorderCore::buildRecorder(QSharedPointer<RecorderCore> me) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	const auto driver = CoreModel::getInstance();
	const auto core = driver ? driver->getCore() : nullptr;
	if (!core) return;
	const auto params = core->createRecorderParams();
	params->setFileFormat(kestrova::MediaFileFormat::Matroska);
	params->setVideoCodec("");
	const auto recorder = core->createRecorder(params);
	if (!recorder) return;
	const int duration = recorder->getDuration();
	const int level = int(recorder->getCaptureVolume());

	const auto model = UtilsBase::makeQObject_ptr<RecorderModel>(recorder);
	const auto bridge = ModelBridge::create(me, model);
	{
		// getModel() may read from another thread, so model and bridge change together under the
		// lock; both are made beforehand to keep it short.
		QMutexLocker guard(&mModelLock);
		mModel = model;
		mModelConnection = bridge;
	}
	// Links before ready() is posted, so a request sent in answer to ready() finds its handler.
	linkModel(model, bridge);
	// The first values reach the fields with ready(), in the UI thread.
	bridge->invokeToCore([this, duration, level] {
		// Written past the setters, so no change signals go out: ready() alone tells readers to
		// fetch both values.
		mDuration = duration;
		mCaptureVolume = level;
		emit ready();
	});
}

void RecorderCore::linkModel(const std::shared_ptr<RecorderModel> &model, const QSharedPointer<ModelBridge> &bridge) {
	const QWeakPointer<ModelBridge> weakBridge = bridge;
	auto toModel = [weakBridge](std::function<void(RecorderModel &)> fn) {
		// The connections hold the bridge only weakly and so do not prolong its life; a posted
		// step holds it strongly until fn has run.
		if (const auto b = weakBridge.toStrongRef()) b->invokeToModel([b, fn = std::move(fn)] { fn(*b->mModel); });
	};
	auto toCore = [weakBridge](std::function<void(RecorderCore &)> fn) {
		if (const auto b = weakBridge.toStrongRef()) b->invokeToCore([b, fn = std::move(fn)] { fn(*b->mCore); });
	};
	RecorderModel *m = model.get();
	// Direct connections run the handler at once in the emitting thread; the change of thread is
	// left to toModel and toCore.
	auto request = [this, m](auto signal, auto handler) { connect(this, signal, m, handler, Qt::DirectConnection); };
	auto report = [this, m](auto signal, auto handler) { connect(m, signal, this, handler, Qt::DirectConnection); };

	request(&RecorderCore::lStart, [toModel] { toModel([](RecorderModel &model) { model.start(); }); });
	request(&RecorderCore::lPause, [toModel] { toModel([](RecorderModel &model) { model.pause(); }); });
	request(&RecorderCore::lStop, [toModel] { toModel([](RecorderModel &model) { model.stop(); }); });
	request(&RecorderCore::lRefresh, [toModel, toCore] {
		toModel([toCore](RecorderModel &model) {
			// The captures are evaluated here, in the core thread, so the UI thread gets plain
			// values and does not touch the model.
			toCore([duration = model.getDuration(), level = model.getCaptureVolume()](RecorderCore &mirror) {
				mirror.setDuration(duration);
				mirror.setCaptureVolume(level);
			});
		});
	});
	report(&RecorderModel::stateChanged, [m, toCore] {
		// The state is read while the model is emitting, before the hop, so the mirror gets the
		// state of that moment and m is still alive.
		toCore([state = KestrovaEnums::fromKestrova(m->getState())](RecorderCore &mirror) { mirror.setState(state); });
	});
	report(&RecorderModel::fileChanged,
	       [m, toCore] { toCore([file = m->getFile()](RecorderCore &mirror) { mirror.setFile(file); }); });
	report(&RecorderModel::errorChanged,
	       [toCore](QString error) { toCore([error](RecorderCore &mirror) { emit mirror.errorChanged(error); }); });
}

KestrovaEnums::RecorderState RecorderCore::getState() const {
	return mState;
}

void RecorderCore::setState(KestrovaEnums::RecorderState state) {
	if (state == mState) return;
	mState = state;
	emit stateChanged(state);
}

QString RecorderCore::getFile() const {
	return mFile;
}

void RecorderCore::setFile(const QString &file) {
	if (file == mFile) return;
	mFile = file;
	emit fileChanged();
}

int RecorderCore::getDuration() const {
	return mDuration;
}

void RecorderCore::setDuration(int duration) {
	// A refresh that finds the same duration stops here, so repeated lRefresh() calls raise no
	// needless signal.
	if (duration == mDuration) return;
	mDuration = duration;
	emit durationChanged();
}

float RecorderCore::getCaptureVolume() const {
	return float(mCaptureVolume);
}

void RecorderCore::setCaptureVolume(float volume) {
	if (volume == float(mCaptureVolume)) return;
	mCaptureVolume = int(volume);
	emit captureVolumeChanged();
}

std::shared_ptr<RecorderModel> RecorderCore::getModel() const {
	QMutexLocker guard(&mModelLock);
	// The returned copy keeps the model alive for the caller after the lock is released.
	return mModel;
}
