/*
 * Keeps at most one builder window and its controller as a pair that lives and ends together. The
 * window comes from a process-wide factory and is built around a raw controller pointer, so the
 * controller is filled in first and destroyed last. Opening, closing and destroying the supervisor
 * object all end the old pair through the Browser destructor.
 */
#include "OrvelleSupervisorBuilder.h"

#include "service/OrvelleBuilderController.h"

#include <QUrl>

namespace {
OrvelleBuilderWindow::Factory &factory() {
	static OrvelleBuilderWindow::Factory made;
	return made;
}
} // namespace

OrvelleSupervisorBuilder::OrvelleSupervisorBuilder(QObject *parent) : QObject(parent) {
}

OrvelleSupervisorBuilder::~OrvelleSupervisorBuilder() {
	close();
}

void OrvelleSupervisorBuilder::setWindowFactory(OrvelleBuilderWindow::Factory made) {
	factory() = std::move(made);
}

bool OrvelleSupervisorBuilder::available() {
	return bool(factory());
}

OrvelleBuilderController *OrvelleSupervisorBuilder::controller() const {
	return mBrowser ? mBrowser->controller.get() : nullptr;
}

// Nothing asks the user, and once detached the page cannot call a controller on its way out.
OrvelleSupervisorBuilder::Browser::~Browser() {
	// Set before the window is touched, so it already holds while the window closes.
	controller->forcedClose = true;
	if (window) {
		window->stopLoading();
		window->detach();
		window->close();
		window.reset();
	}
	controller.reset();
}

void OrvelleSupervisorBuilder::open(const QJsonObject &handoff, std::function<bool()> guard) {
	mBrowser.reset(); // a hand-off always replaces the open window, even when refused below
	if (handoff.isEmpty() || !guard || !guard() || !factory()) return;
	auto browser = std::make_unique<Browser>();
	browser->controller = std::make_unique<OrvelleBuilderController>();
	OrvelleBuilderController *controller = browser->controller.get();
	controller->current = std::move(guard);
	controller->origin = QUrl(handoff.value("origin").toString());
	controller->destination = handoff.value("url").toString();
	controller->script = handoff.value("script").toString();
	browser->window = factory()(controller);
	// The local pair ends here; its destructor copes with a null window.
	if (!browser->window) return;
	// Stored before show, so controller() already answers while the window is being shown.
	mBrowser = std::move(browser);
	mBrowser->window->show(handoff.value("title").toString());
}

void OrvelleSupervisorBuilder::close() {
	mBrowser.reset();
}
