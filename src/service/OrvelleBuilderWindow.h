// The native side of the builder window: a window with the controller's notice line, a
// "Continue" button and a web view of the CRM that asks the controller about every navigation,
// new window, media request, page message and close. The builder makes one per hand-off through
// the factory the program installs; a build without a web engine installs none.
#pragma once

#include <functional>
#include <memory>

class OrvelleBuilderController;
class QString;

class OrvelleBuilderWindow {
public:
	using Factory = std::function<std::unique_ptr<OrvelleBuilderWindow>(OrvelleBuilderController *controller)>;

	virtual ~OrvelleBuilderWindow() = default;

	// Shows the window, titled, loading the controller's first page, in front.
	virtual void show(const QString &title) = 0;
	// The teardown, in the builder's order.
	virtual void stopLoading() = 0;
	// Afterwards the page and the window reach the controller no more.
	virtual void detach() = 0;
	virtual void close() = 0;
};
