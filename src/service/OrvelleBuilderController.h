// The rules of the builder window, where a workflow draft of the Assistant is finished in the
// CRM's web application: which navigations it allows, what its notice line says, when
// "Continue" runs the bootstrap script, which page messages it takes, and whether closing asks
// first. The window and its web view call it and show its notice; it knows no web engine.
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <functional>

class OrvelleBuilderController : public QObject {
	Q_OBJECT
	Q_PROPERTY(QString notice READ getNotice NOTIFY noticeChanged)
	Q_PROPERTY(bool opened READ isOpened NOTIFY openedChanged)
public:
	// Runs the script in the page and calls back once with whether it failed.
	using ScriptRunner = std::function<void(const QString &script, std::function<void(bool failed)> done)>;

	static constexpr int MessageLimit = 500;
	static const QString SignInHint;
	static const QString AccountChanged;
	static const QString SignInAgain;
	static const QString Outside;
	static const QString Reached;
	static const QString LoadFailed;
	static const QString StayHere;
	static const QString CloseQuestion;
	static const QString CloseInformation;

	explicit OrvelleBuilderController(QObject *parent = nullptr);

	// True while the signed-in account and plan are those the draft was made for.
	std::function<bool()> current;
	// The CRM site's scheme and host: navigation is judged against it.
	QUrl origin;
	// The draft's address; reaching it marks the draft as opened.
	QString destination;
	// The bootstrap script "Continue" runs.
	QString script;
	ScriptRunner runScript;
	// Set by the program's own teardown: closing asks nothing.
	bool forcedClose = false;

	QString getNotice() const {
		return mNotice;
	}
	bool isOpened() const {
		return mOpened;
	}
	// The page where the window starts: the origin's dashboard.
	QUrl firstPage() const;

	// The validity check; a failed one says so in the notice.
	bool valid();
	// "Continue": runs the bootstrap script until the draft is reached.
	Q_INVOKABLE void proceed();
	// Whether a navigation of the page may go on.
	bool allowNavigation(const QUrl &url);
	// A load ended at url.
	void navigationFinished(const QUrl &url);
	void navigationFailed();
	// The page asked for a new window: none is made.
	bool allowNewWindow();
	// Camera and microphone stay off.
	bool allowMediaCapture() const;
	// A message of the page's "orvelleBuilder" handler.
	void scriptMessage(bool mainFrame, const QUrl &frameOrigin, const QVariant &body);
	// Whether the window may close; confirm asks the user and says whether "Close" was chosen.
	bool shouldClose(const std::function<bool()> &confirm) const;

signals:
	void noticeChanged();
	void openedChanged();

private:
	void setNotice(const QString &notice);

	QString mNotice;
	bool mOpened = false;
};
