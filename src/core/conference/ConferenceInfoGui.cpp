#include "ConferenceInfoGui.h"

#include "tool/thread/QmlHandle.h"
#include "tool/thread/Thread.h"

DEFINE_ABSTRACT_OBJECT(ConferenceInfoGui)

// Made by QML (a new meeting's form): the engine owns it already, and an ownership set here would
// be data of the engine's own that it then replaces and leaks.
ConferenceInfoGui::ConferenceInfoGui(QObject *parent) : QObject(parent), mCore(ConferenceInfoCore::create(nullptr)) {
}

ConferenceInfoGui::ConferenceInfoGui(QSharedPointer<ConferenceInfoCore> core) : mCore(std::move(core)) {
	QmlHandle::adopt(this);
}

ConferenceInfoGui::~ConferenceInfoGui() {
	Thread::mustBeInMainThread("~ConferenceInfoGui");
}

ConferenceInfoCore *ConferenceInfoGui::getCore() const {
	return mCore.get();
}

QSharedPointer<ConferenceInfoCore> ConferenceInfoGui::getSharedCore() const {
	return mCore;
}
