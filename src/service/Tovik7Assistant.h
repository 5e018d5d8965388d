// The local agent runner: lets the user's own Claude Code or Codex program answer the assistant
// chat from this computer. It finds and checks the programs, helps sign them in and connect them
// through a terminal, holds the short-lived pass the service issues, and starts bounded,
// read-only runs when the service says an owner message waits. While switched on it keeps the
// computer from idle sleep. One object, UI thread, owned by the service.
#pragma once

#include "service/OrvellePowerAssertion.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QVariantList>
#include <functional>

class Tovik7Assistant : public QObject {
	Q_OBJECT
	Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY changed)
	Q_PROPERTY(QString choice READ getChoice WRITE setChoice NOTIFY changed)
	Q_PROPERTY(QString kind READ getKind NOTIFY changed)
	Q_PROPERTY(QString status READ status NOTIFY changed)
	Q_PROPERTY(QString detail READ getDetail NOTIFY changed)
	Q_PROPERTY(QString notice READ getNotice NOTIFY changed)
	Q_PROPERTY(bool ready READ isReady NOTIFY changed)
	Q_PROPERTY(bool answering READ answering NOTIFY changed)
	Q_PROPERTY(int runCount READ runs NOTIFY changed)
	Q_PROPERTY(bool checking READ isChecking NOTIFY changed)
	Q_PROPERTY(bool checked READ isChecked NOTIFY changed)
	Q_PROPERTY(QVariantList programs READ programList NOTIFY changed)
	Q_PROPERTY(bool keepAwake READ getKeepAwake WRITE setKeepAwake NOTIFY changed)
	Q_PROPERTY(QString model READ getModel WRITE setModel NOTIFY changed)
public:
	using PassDone = std::function<void(int status, const QString &url, const QString &token, int expiresInSeconds,
	                                    const QString &errorCode)>;
	using PassProvider = std::function<void(PassDone done)>;
	using PassEndNotice = std::function<void()>;

	// One program kind as the last check found it.
	struct Found {
		QString kind;
		QString path;
		QString version;
		QString listed;    // its MCP entry for the service, in whatever state
		QString connected; // the same name when that entry is usable
		bool byHand = false;
		bool signedIn = false;
	};

	// Times and outside effects that tests shorten or replace; read when used.
	struct Seams {
		int firstCheckMs = 3000;
		int recheckMs = 1800000;
		int followMs = 15000;
		int versionMs = 10000;
		int statusMs = 15000;
		int listMs = 45000;
		qint64 minuteMs = 60000;     // unit of the run limit
		std::function<qint64()> now; // empty: the system clock
		// Starts a terminal on the script, detached; empty: the first terminal program found.
		std::function<bool(const QString &script)> terminal;
	};
	static Seams &seams();

	explicit Tovik7Assistant(QObject *parent = nullptr);
	~Tovik7Assistant() override;

	bool isEnabled() const {
		return mEnabled;
	}
	void setEnabled(bool value);
	QString getChoice() const {
		return mChoice;
	}
	void setChoice(const QString &value);
	bool getKeepAwake() const {
		return mKeepAwake;
	}
	void setKeepAwake(bool value);
	QString getModel() const {
		return mModel;
	}
	void setModel(const QString &value);
	QString getKind() const {
		return mKind;
	}
	QString getPath() const {
		return mPath;
	}
	QString getDetail() const {
		return mDetail;
	}
	QString getNotice() const {
		return mNotice;
	}
	bool isReady() const;
	bool isChecking() const {
		return mChecking;
	}
	bool isChecked() const {
		return mChecked;
	}
	QString status() const;
	bool answering() const;
	int runs() const;
	QVariantList programList() const;
	QList<Found> found() const {
		return mFound;
	}
	bool isKeepingAwake() const {
		return mAssertion.isHeld();
	}

	Q_INVOKABLE void check();
	Q_INVOKABLE bool choosePath(const QString &kind, const QUrl &file);
	Q_INVOKABLE void clearPath(const QString &kind);
	Q_INVOKABLE bool openSignIn(const QString &kind);
	Q_INVOKABLE bool openConnect(const QString &kind);
	Q_INVOKABLE void copy(const QString &text);
	Q_INVOKABLE bool openProgram(const QString &kind);
	Q_INVOKABLE void stopRun();

	bool isOnline() const {
		return mOnline;
	}
	// The service's messaging channel is connected; coming online while on asks for a pass.
	void setOnline(bool online);
	// A message waits: may start a run; returns the readiness {"version", "enabled", "cli",
	// "ready", "answering"}, which goes back to the server as is.
	QJsonObject wanted();

	// Replaces both closures.
	void setPassProvider(PassProvider provider, PassEndNotice endNotice);
	// Calls done with true once a fresh pass is held, false otherwise; callers share one request.
	void requestPass(std::function<void(bool)> done);
	bool passFresh() const;
	// 0 none, 1 held, 2 refused (403), 3 not offered (404, 405).
	int passState() const {
		return mPassState;
	}
	qint64 passUntil() const {
		return mPassUntil;
	}
	// Drops the pass; with notify, and when one was held, the service is told it ended.
	void forgetPass(bool notify);
	// Ends every run without a word; blocks up to 3 s for each that outlives its kill.
	void stop();

	// The working folder of every child, created when missing.
	static QString folder();
	// The environment of every child: the application's, without API keys, program folders first.
	static QProcessEnvironment environment();
	// "tovik7/assistant/maxRuns" clamped to 1..6.
	static int maxRuns();

signals:
	void changed();

private:
	friend class Tovik7AssistantTestAccess;
	struct Run;
	using ProbeDone = std::function<void(bool ok, int exitCode, const QByteArray &output)>;

	qint64 now() const;
	void awake();
	void pick();
	const Found *entry(const QString &kind) const;
	void recheck();
	void followUp();
	void follow();
	bool alive(const QProcess *process) const;
	QString runningKind() const;
	QString endRunsExcept(const QString &kind);
	static void endProcesses(const QList<QProcess *> &processes, QObject *receiver);

	void passReply(quint64 epoch, int status, const QString &url, const QString &pass, int ttl, const QString &code);

	static QString chosen(const QString &kind);
	static QStringList programs(const QString &kind);
	void probe(const QString &program, const QStringList &args, int timeoutMs, ProbeDone done);
	void checkNext(QStringList kinds, QList<Found> found, int cycle);
	void settle(const QList<Found> &found);

	bool room() const;
	void start();
	void launch(bool withPass);
	void finished(const Run &run, int exitCode, QProcess::ExitStatus exitStatus);
	void failedToStart(QProcess *process);

	bool console(const QString &kind, const QList<QStringList> &commands, bool openProgram);

	bool mEnabled = false;
	bool mSignedIn = false;
	bool mOnline = false;
	bool mChecking = false;
	bool mChecked = false;
	QString mChoice = QStringLiteral("auto");
	QString mKind;
	QString mPath;
	QString mConnected;
	QString mDetail;
	// The last run's outcome for this runner, which the idle line does not replace.
	QString mRunDetail;
	QString mNotice;
	QList<Found> mFound;
	int mCheckCycle = 0;
	int mFollowCount = 0;
	QList<QPointer<QProcess>> mProcesses;
	QTimer mRecheckTimer;
	QTimer mFollowTimer;
	OrvellePowerAssertion mAssertion;
	bool mKeepAwake = true;
	QString mModel = QStringLiteral("opus");
	PassProvider mPassRequest;
	PassEndNotice mPassEnd;
	int mPassState = 0;
	QString mPassUrl;
	QString mPassValue;
	QString mRefusedModel;
	qint64 mLastStart = 0;
	qint64 mPassUntil = 0;
	bool mPassAsking = false;
	bool mStartWaiting = false;
	quint64 mRunEpoch = 0;
	quint64 mPassEpoch = 0;
	QList<std::function<void(bool)>> mPassWaiters;
};
