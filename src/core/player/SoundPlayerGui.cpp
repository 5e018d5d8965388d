/*
 * Gives QML a handle that forwards to a shared player mirror. One constructor makes the mirror and
 * relays its signals, the other wraps a mirror made elsewhere; both keep it in the same shared
 * pointer.
 */
#include "SoundPlayerGui.h"

#include "tool/thread/Thread.h"

#include <QCoreApplication>
#include <QQmlEngine>

DEFINE_ABSTRACT_OBJECT(SoundPlayerGui)

SoundPlayerGui::SoundPlayerGui(QObject *parent) : QObject(parent) {
	Thread::mustBeInMainThread(getClassName());
	mCore = SoundPlayerCore::create();
	SoundPlayerCore *core = mCore.get();
	connect(core, &SoundPlayerCore::sourceChanged, this, &SoundPlayerGui::sourceChanged);
	connect(core, &SoundPlayerCore::stopped, this, &SoundPlayerGui::stopped);
	connect(core, &SoundPlayerCore::positionChanged, this, &SoundPlayerGui::positionChanged);
	connect(core, &SoundPlayerCore::errorChanged, this, &SoundPlayerGui::errorChanged);
	connect(core, &SoundPlayerCore::eofReached, this, &SoundPlayerGui::eofReached);
}

// May run in the core thread; the handle then moves itself to the UI thread, where the destructor
// must run. The engine may collect the handle, while the mirror lives on as long as another handle
// holds it.
SoundPlayerGui::SoundPlayerGui(QSharedPointer<SoundPlayerCore> core) : mCore(std::move(core)) {
	QQmlEngine::setObjectOwnership(this, QQmlEngine::JavaScriptOwnership);
	if (Thread::isInKestrovaThread()) moveToThread(QCoreApplication::instance()->thread());
}

SoundPlayerGui::~SoundPlayerGui() {
	Thread::mustBeInMainThread("~" + getClassName());
	mCore.reset();
}

SoundPlayerCore *SoundPlayerGui::getCore() const {
	return mCore.get();
}

QString SoundPlayerGui::getSource() const {
	// A handle made over a null mirror reads as an empty source, and setting one does nothing.
	return mCore ? mCore->getSource() : QString();
}

void SoundPlayerGui::setSource(const QString &source) {
	if (mCore) mCore->setSource(source);
}
