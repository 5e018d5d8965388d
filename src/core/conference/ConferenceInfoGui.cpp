#include "ConferenceInfoGui.h"

#include "tool/thread/Thread.h"

#include <QCoreApplication>
#include <QJSEngine>

DEFINE_ABSTRACT_OBJECT(ConferenceInfoGui)

namespace {
void handToQml(ConferenceInfoGui *gui) {
	QJSEngine::setObjectOwnership(gui, QJSEngine::JavaScriptOwnership);
	if (Thread::isInKestrovaThread())
		if (QCoreApplication *app = QCoreApplication::instance()) gui->moveToThread(app->thread());
}
} // namespace

// Made by QML (a new meeting's form): the engine owns it already, and an ownership set here would
// be data of the engine's own that it then replaces and leaks.
ConferenceInfoGui::ConferenceInfoGui(QObject *parent) : QObject(parent), mCore(ConferenceInfoCore::create(nullptr)) {
}

ConferenceInfoGui::ConferenceInfoGui(QSharedPointer<ConferenceInfoCore> core) : mCore(std::move(core)) {
	handToQml(this);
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
