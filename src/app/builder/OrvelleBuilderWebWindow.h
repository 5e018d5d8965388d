// The builder window on Linux: a widget window with the controller's notice line and "Continue"
// above a web view on a profile of its own that keeps nothing (each window signs in afresh). The
// view asks the controller about every navigation, new window and close; camera and microphone
// stay off; the page reaches the controller only through the "orvelleBuilder" message handler,
// defined in the main frame alone.
#pragma once

#include "service/OrvelleBuilderWindow.h"

#include <QPointer>
#include <QWebEngineProfile>
#include <QWidget>
#include <memory>

class OrvelleBuilderController;
class QLabel;
class QWebChannel;
class QWebEnginePage;
class QWebEngineView;

class OrvelleBuilderWebWindow : public OrvelleBuilderWindow {
public:
	explicit OrvelleBuilderWebWindow(OrvelleBuilderController *controller);
	~OrvelleBuilderWebWindow() override;

	void show(const QString &title) override;
	void stopLoading() override;
	void detach() override;
	void close() override;

	// For tests: the window and its page.
	QWidget *widget() const;
	QWebEnginePage *page() const;

private:
	QPointer<OrvelleBuilderController> mController;
	// Declared first, so that it goes last, after the page that uses it.
	std::unique_ptr<QWebEngineProfile> mProfile;
	std::unique_ptr<QWidget> mFrame;
	QPointer<QWebEnginePage> mPage;
	QPointer<QWebEngineView> mView;
	QPointer<QLabel> mNotice;
	QPointer<QWebChannel> mChannel;
	QPointer<QObject> mBridge;
};
