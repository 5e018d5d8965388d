#include "SoundPlayerCore.h"

#include "model/core/CoreModel.h"
#include "model/player/SoundPlayerModel.h"
#include "model/setting/SettingsModel.h"
#include "tool/TranslatedText.h"
#include "tool/UtilsBase.h"
#include "tool/thread/Thread.h"
#include "tool/thread/ThreadHandoff.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QMutexLocker>
#include <kestrova/core.h>
#include <kestrova/player.h>

DEFINE_ABSTRACT_OBJECT(SoundPlayerCore)

namespace {
const TranslatedText NoOutput{
    QT_TRANSLATE_NOOP("SoundPlayerCore", "No audio output is available. Check your speakers."),
    "No audio output is available. Check your speakers.", "SoundPlayerCore"};
using State = KestrovaEnums::PlaybackState;
} // namespace

QSharedPointer<SoundPlayerCore> SoundPlayerCore::create() {
	auto me = ThreadHandoff::shareInThreadOf(new SoundPlayerCore(), QCoreApplication::instance());
	me->setSelf(me);
	return me;
}

SoundPlayerCore::SoundPlayerCore(QObject *parent) : QObject(parent) {
}

SoundPlayerCore::~SoundPlayerCore() {
	std::shared_ptr<SoundPlayerModel> model;
	{
		QMutexLocker guard(&mModelLock);
		model = std::move(mModel);
		mModelConnection.reset();
	}
	// The player holds the model as its listener: detach it so that it goes, closing the player.
	if (model) emit model->removeListener();
}

void SoundPlayerCore::setSelf(QSharedPointer<SoundPlayerCore> me) {
	mCoreModelConnection = SafeConnection<SoundPlayerCore, CoreModel>::create(me, CoreModel::getInstance());
	mSettingsModelConnection = SafeConnection<SoundPlayerCore, SettingsModel>::create(me, SettingsModel::getInstance());
	const QWeakPointer<SoundPlayerCore> weak = me;
	if (const auto settings = SettingsModel::getInstance()) {
		// Every living player follows the ringer device, whichever device it plays on.
		connect(
		    settings.get(), &SettingsModel::ringerDeviceChanged, this,
		    [weak](const QVariantMap &) {
			    const auto mirror = weak.toStrongRef();
			    if (!mirror) return;
			    if (const auto model = mirror->getModel())
				    model->stop(true);
			    else
				    mirror->buildInternalPlayer(mirror);
		    },
		    Qt::DirectConnection);
	}
	connectRequests(weak);
	mCoreModelConnection->invokeToModel([weak] {
		if (const auto mirror = weak.toStrongRef()) mirror->buildInternalPlayer(mirror);
	});
}

void SoundPlayerCore::buildInternalPlayer(QSharedPointer<SoundPlayerCore> me) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	QSharedPointer<ModelBridge> previousBridge;
	{
		QMutexLocker guard(&mModelLock);
		previousBridge = mModelConnection;
	}
	if (previousBridge) previousBridge->disconnectBoth(); // the earlier model hears no more requests

	const auto driver = CoreModel::getInstance();
	const auto core = driver ? driver->getCore() : nullptr;
	const auto settings = SettingsModel::getInstance();
	const QVariantMap device = !settings   ? QVariantMap()
	                           : mIsRinger ? settings->getRingerDevice()
	                                       : settings->getPlaybackDevice();
	const std::string card = UtilsBase::appStringToCoreString(device.value("id").toString());
	const auto player = core ? core->createLocalPlayer(card, "", nullptr) : nullptr;
	if (!player) {
		mCoreModelConnection->invokeToCore([this] { setError(NoOutput.translated()); });
		return;
	}

	const auto model = UtilsBase::makeQObject_ptr<SoundPlayerModel>(player);
	model->setSelf(std::shared_ptr<kestrova::PlayerListener>(model, model.get()));
	const auto bridge = ModelBridge::create(me, model);
	std::shared_ptr<SoundPlayerModel> previous;
	{
		QMutexLocker guard(&mModelLock);
		previous = std::exchange(mModel, model);
		mModelConnection = bridge;
	}
	if (previous) previous->onRemoveListener(); // its player lets it go; it closes the player as it goes
	previous.reset();

	linkModel(me, model, bridge);
	bridge->invokeToCore([this] { emit modelRebuilt(); });
}

// Requests are connected once, to the mirror itself: a forced stop rebuilds the player in the core
// thread, and a request the UI thread makes meanwhile (a play right after a new source) must reach
// the new model, not fall between the old one's connections and the new one's.
void SoundPlayerCore::connectRequests(const QWeakPointer<SoundPlayerCore> &me) {
	// Runs fn in the core thread on the mirror's model as it is then; nothing before the first
	// player is built.
	auto toModel = [this, me](std::function<void(SoundPlayerModel &)> fn) {
		if (!getModel()) return;
		mCoreModelConnection->invokeToModel([me, fn = std::move(fn)] {
			if (const auto mirror = me.toStrongRef())
				if (const auto current = mirror->getModel()) fn(*current);
		});
	};
	// Runs fn on the mirror in the UI thread, after what the core thread reported before.
	auto toCore = [this, me](std::function<void(SoundPlayerCore &)> fn) {
		mCoreModelConnection->invokeToCore([me, fn = std::move(fn)] {
			if (const auto mirror = me.toStrongRef()) fn(*mirror);
		});
	};
	auto request = [this](auto signal, auto handler) { connect(this, signal, this, handler, Qt::DirectConnection); };

	// The UI thread takes its copies, the core thread acts on them.
	request(&SoundPlayerCore::lStop, [this, toModel](bool force) {
		++mStops; // a position read asked for before this stop is stale once it answers
		if (mPlaybackState == State::StoppedState && !force) return;
		toModel([force](SoundPlayerModel &model) { model.stop(force); });
	});
	request(&SoundPlayerCore::lPause, [toModel] { toModel([](SoundPlayerModel &model) { model.pause(); }); });
	request(&SoundPlayerCore::lOpen, [this, toModel] {
		toModel([source = mSource](SoundPlayerModel &model) { model.open(source); });
		return false;
	});
	request(&SoundPlayerCore::lPlay, [this, toModel] {
		toModel([source = mSource](SoundPlayerModel &model) { model.play(source, false); });
		return false;
	});
	request(&SoundPlayerCore::lRestart, [this, toModel] {
		toModel([source = mSource](SoundPlayerModel &model) { model.play(source, true); });
		return false;
	});
	request(&SoundPlayerCore::lSeek, [this, toModel](int offset) {
		toModel([source = mSource, offset](SoundPlayerModel &model) { model.seek(source, offset); });
	});
	// The answer comes back after whatever the core thread reported meanwhile: after the end of the
	// file (which stops the player) or a stop, it would put back a position the page has cleared.
	request(&SoundPlayerCore::lRefreshPosition, [this, toModel, toCore] {
		toModel([toCore, asked = mStops](SoundPlayerModel &model) {
			toCore([position = model.getPosition(), asked](SoundPlayerCore &mirror) {
				if (mirror.mStops == asked) mirror.setPosition(position);
			});
		});
	});
}

void SoundPlayerCore::linkModel(const QWeakPointer<SoundPlayerCore> &me, const std::shared_ptr<SoundPlayerModel> &model,
                                const QSharedPointer<ModelBridge> &bridge) {
	const QWeakPointer<ModelBridge> weakBridge = bridge;
	// Runs fn on the mirror in the UI thread.
	auto toCore = [weakBridge](std::function<void(SoundPlayerCore &)> fn) {
		if (const auto b = weakBridge.toStrongRef()) b->invokeToCore([b, fn = std::move(fn)] { fn(*b->mCore); });
	};
	SoundPlayerModel *m = model.get();
	auto report = [this, m](auto signal, auto handler) { connect(m, signal, this, handler, Qt::DirectConnection); };

	// Reports: read in the core thread, applied in the UI thread.
	report(&SoundPlayerModel::stopped, [me](bool force) {
		if (!force) return;
		if (const auto mirror = me.toStrongRef()) mirror->buildInternalPlayer(mirror);
	});
	report(&SoundPlayerModel::playbackStateChanged, [toCore](KestrovaEnums::PlaybackState state) {
		toCore([state](SoundPlayerCore &mirror) { mirror.setPlaybackState(state); });
	});
	report(&SoundPlayerModel::positionChanged,
	       [toCore](int position) { toCore([position](SoundPlayerCore &mirror) { mirror.setPosition(position); }); });
	report(&SoundPlayerModel::durationChanged,
	       [toCore](int duration) { toCore([duration](SoundPlayerCore &mirror) { mirror.setDuration(duration); }); });
	report(&SoundPlayerModel::videoAvailabilityChanged,
	       [toCore](bool hasVideo) { toCore([hasVideo](SoundPlayerCore &mirror) { mirror.setHasVideo(hasVideo); }); });
	report(&SoundPlayerModel::eofReached, [toCore](const std::shared_ptr<kestrova::Player> &) {
		toCore([](SoundPlayerCore &mirror) {
			emit mirror.lStop(false);
			emit mirror.eofReached();
		});
	});
	report(&SoundPlayerModel::errorChanged,
	       [toCore](QString error) { toCore([error](SoundPlayerCore &mirror) { mirror.setError(error); }); });
}

QString SoundPlayerCore::getSource() const {
	return mSource;
}

void SoundPlayerCore::setSource(const QString &source) {
	if (source == mSource) return;
	emit lStop(true);
	mSource = source;
	setDuration(0);
	setHasVideo(false);
	setPosition(0);
	emit sourceChanged(source);
}

QString SoundPlayerCore::getBaseName() const {
	return QFileInfo(mSource).baseName();
}

QDateTime SoundPlayerCore::getCreationDateTime() const {
	const QFileInfo file(mSource);
	const QDateTime birth = file.birthTime();
	return birth.isValid() ? birth : file.lastModified();
}

KestrovaEnums::PlaybackState SoundPlayerCore::getPlaybackState() const {
	return mPlaybackState;
}

void SoundPlayerCore::setPlaybackState(KestrovaEnums::PlaybackState state) {
	if (state == mPlaybackState) return;
	mPlaybackState = state;
	emit playbackStateChanged(state);
}

int SoundPlayerCore::getDuration() const {
	return mDuration;
}

void SoundPlayerCore::setDuration(int duration) {
	if (duration == mDuration) return;
	mDuration = duration;
	emit durationChanged();
}

bool SoundPlayerCore::hasVideo() const {
	return mHasVideo;
}

void SoundPlayerCore::setHasVideo(bool hasVideo) {
	if (hasVideo == mHasVideo) return;
	mHasVideo = hasVideo;
	emit hasVideoChanged();
}

int SoundPlayerCore::getPosition() const {
	return mPosition;
}

void SoundPlayerCore::setPosition(int position) {
	if (position == mPosition) return;
	mPosition = position;
	emit positionChanged();
}

bool SoundPlayerCore::isRinger() const {
	return mIsRinger;
}

void SoundPlayerCore::setIsRinger(bool isRinger) {
	mIsRinger = isRinger;
}

void SoundPlayerCore::setError(const QString &error) {
	qWarning() << error;
	emit errorChanged(error);
}

std::shared_ptr<SoundPlayerModel> SoundPlayerCore::getModel() const {
	QMutexLocker guard(&mModelLock);
	return mModel;
}
