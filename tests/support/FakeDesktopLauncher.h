// Stands in for the desktop's launcher, xdg-open, found first on PATH while the object lives: it
// records each path it is handed and answers as a desktop would, 0 when an application took it,
// 4 when none did. Qt's own opener does not reach it on the offscreen platform, so only a road
// that asks the launcher itself is seen here.
#pragma once

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace orvelle::test {

class FakeDesktopLauncher {
public:
	enum Answer { Takes, Refuses };

	FakeDesktopLauncher() : mPath(qgetenv("PATH")) {
		setAnswers(Takes, Takes);
		qputenv("PATH", mDir.path().toUtf8() + ':' + mPath);
	}
	~FakeDesktopLauncher() {
		qputenv("PATH", mPath);
	}
	FakeDesktopLauncher(const FakeDesktopLauncher &) = delete;
	FakeDesktopLauncher &operator=(const FakeDesktopLauncher &) = delete;

	// How a file and how a folder are answered.
	void setAnswers(Answer files, Answer folders) {
		QFile script(mDir.filePath("xdg-open"));
		if (!script.open(QIODevice::WriteOnly)) return;
		script.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$0.paths\"\nif [ -d \"$1\" ]; then exit " +
		             QByteArray::number(code(folders)) + "; fi\nexit " + QByteArray::number(code(files)) + "\n");
		script.close();
		script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
	}
	// The paths handed over since the last call, in order: the whole lines written since then.
	// The file is never removed, so that a launcher writing as it is read loses nothing.
	QStringList take() {
		QFile paths(mDir.filePath("xdg-open.paths"));
		if (!paths.open(QIODevice::ReadOnly) || !paths.seek(mRead)) return {};
		const QByteArray text = paths.readAll();
		const qsizetype whole = text.lastIndexOf('\n') + 1;
		mRead += whole;
		return QString::fromUtf8(text.left(whole)).split('\n', Qt::SkipEmptyParts);
	}

private:
	static int code(Answer answer) {
		return answer == Takes ? 0 : 4;
	}

	QTemporaryDir mDir;
	const QByteArray mPath;
	qint64 mRead = 0;
};

} // namespace orvelle::test
