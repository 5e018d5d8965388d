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

ConferenceInfoGui::ConferenceInfoGui(QObject *parent) : QObject(parent), mCore(ConferenceInfoCore::create(nullptr)) {
	handToQml(this);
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
