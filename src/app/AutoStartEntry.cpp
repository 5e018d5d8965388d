#include "AutoStartEntry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

QString AutoStartEntry::filePath() {
	return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/autostart/orvelle.desktop";
}

bool AutoStartEntry::isEnabled() {
	QFile file(filePath());
	if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
	bool inEntry = false;
	while (!file.atEnd()) {
		const QString line = QString::fromUtf8(file.readLine()).trimmed();
		if (line.startsWith('[')) {
			inEntry = line == "[Desktop Entry]";
			continue;
		}
		if (inEntry && line.section('=', 0, 0).trimmed() == "Hidden" && line.section('=', 1).trimmed() == "true")
			return false;
	}
	return true;
}

bool AutoStartEntry::write(const QString &program) {
	// A line break cannot be written into one entry line.
	if (program.isEmpty() || program.contains('\n') || program.contains('\r')) return false;
	const QString path = filePath();
	if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
	QSaveFile file(path);
	if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
	file.write(QStringLiteral("[Desktop Entry]\n"
							  "Type=Application\n"
							  "Name=Orvelle\n"
							  "Exec=%1\n"
							  "Terminal=false\n"
							  "X-GNOME-Autostart-enabled=true\n"
							  "Hidden=false\n")
				   .arg(execArgument(program))
				   .toUtf8());
	return file.commit();
}

bool AutoStartEntry::remove() {
	const QString path = filePath();
	return !QFileInfo::exists(path) || QFile::remove(path);
}

QString AutoStartEntry::execArgument(const QString &program) {
	// Inside double quotes " ` $ \ take a backslash; then the value's own escaping doubles every
	// backslash, and % is doubled so that nothing reads as a field code.
	QString quoted;
	for (const QChar c : program) {
		if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
		quoted += c;
	}
	quoted.replace('\\', "\\\\");
	quoted.replace('%', "%%");
	return '"' + quoted + '"';
}
