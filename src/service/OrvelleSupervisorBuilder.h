// The builder window of the Assistant's workflow hand-off: at most one, opened from a hand-off
// with the guard that keeps it tied to the conversation and plan it was opened for, and torn down
// without asking by the next hand-off, a reset, a lost conversation or shut-down.
#pragma once

#include "service/OrvelleBuilderWindow.h"

#include <QJsonObject>
#include <QObject>
#include <functional>
#include <memory>

class OrvelleBuilderController;

class OrvelleSupervisorBuilder : public QObject {
	Q_OBJECT
public:
	explicit OrvelleSupervisorBuilder(QObject *parent = nullptr);
	~OrvelleSupervisorBuilder() override;

	// How windows are made; without a factory (a build without a web engine) none opens.
	static void setWindowFactory(OrvelleBuilderWindow::Factory factory);
	static bool available();

	// Replaces the open window by one for the hand-off ("origin", "url", "script", "title"), or
	// by none when the hand-off is empty or the guard already refuses.
	void open(const QJsonObject &handoff, std::function<bool()> guard);
	// Closes the window, without asking, when one is open.
	void close();

	// The open window's controller, or null.
	OrvelleBuilderController *controller() const;

private:
	struct Browser {
		std::unique_ptr<OrvelleBuilderController> controller;
		std::unique_ptr<OrvelleBuilderWindow> window;
		~Browser();
	};
	std::unique_ptr<Browser> mBrowser;
};
