// Hands a local file to the desktop's default application and learns whether one took it. The
// desktop's launcher runs as a child process, the path its last argument (no shell between), and
// its exit status is the answer: Qt's own opener only says that the launcher started. Where no
// launcher starts, Qt's opener decides after all, as it is the best this computer can tell.
#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <functional>

class DesktopOpener : public QObject {
	Q_OBJECT
public:
	using Done = std::function<void(bool opened)>;

	// What the user is told when no application took the file.
	static constexpr char NotOpenedText[] =
	    "No app on this computer could open this document. Use Save as to keep a copy.";

	explicit DesktopOpener(QObject *parent = nullptr);
	// A launcher still running is ended, and its answer dropped.
	~DesktopOpener() override;

	// Each launcher is a program and its leading arguments; they are tried in order until one starts.
	void setLaunchers(QList<QStringList> launchers);
	// Never waits: done learns the answer later, in this object's thread, unless this object is gone.
	void open(const QString &path, Done done);

private:
	void launch(qsizetype index, const QString &path, Done done);

	QList<QStringList> mLaunchers;
};
