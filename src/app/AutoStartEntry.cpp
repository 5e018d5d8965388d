#include "AutoStartEntry.h"

#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {
constexpr char EntryGroup[] = "[Desktop Entry]";
constexpr char HiddenKey[] = "Hidden";
constexpr char GnomeEnabledKey[] = "X-GNOME-Autostart-enabled";

// What an earlier version wrote for program, which carries no mark: the same text, without it.
QString formerText(const QString &program) {
	return QStringLiteral("[Desktop Entry]\n"
	                      "Type=Application\n"
	                      "Name=Orvelle\n"
	                      "Exec=%1\n"
	                      "Terminal=false\n"
	                      "X-GNOME-Autostart-enabled=true\n"
	                      "Hidden=false\n")
	    .arg(AutoStartEntry::execArgument(program));
}

QByteArray readEntry(bool *found = nullptr) {
	QFile file(AutoStartEntry::filePath());
	const bool opened = file.open(QIODevice::ReadOnly);
	if (found) *found = opened;
	return opened ? file.readAll() : QByteArray();
}

// The key and the value of a line of the entry; an empty key for a line that sets none.
QPair<QByteArray, QByteArray> keyValue(const QByteArray &line) {
	const qsizetype equals = line.indexOf('=');
	if (equals < 0) return {};
	return {line.left(equals).trimmed(), line.mid(equals + 1).trimmed()};
}

// Calls take(key, value) for each line of the entry's own group.
template <class Take> void forEachEntryKey(const QByteArray &content, Take take) {
	bool inEntry = false;
	for (const QByteArray &raw : content.split('\n')) {
		const QByteArray line = raw.trimmed();
		if (line.startsWith('[')) {
			inEntry = line == EntryGroup;
			continue;
		}
		if (!inEntry) continue;
		const auto [key, value] = keyValue(line);
		if (!key.isEmpty()) take(key, value);
	}
}

bool writeWhole(const QByteArray &content) {
	const QString path = AutoStartEntry::filePath();
	if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
	QSaveFile file(path);
	if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
	file.write(content);
	return file.commit();
}
} // namespace

QString AutoStartEntry::filePath() {
	return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/autostart/orvelle.desktop";
}

bool AutoStartEntry::isEnabled() {
	bool found = false;
	const QByteArray content = readEntry(&found);
	if (!found) return false;
	bool enabled = true;
	forEachEntryKey(content, [&enabled](const QByteArray &key, const QByteArray &value) {
		if ((key == HiddenKey && value == "true") || (key == GnomeEnabledKey && value == "false")) enabled = false;
	});
	return enabled;
}

bool AutoStartEntry::isOwn(const QString &program) {
	bool found = false;
	const QByteArray content = readEntry(&found);
	if (!found) return false;
	bool marked = false;
	forEachEntryKey(content, [&marked](const QByteArray &key, const QByteArray &value) {
		if (key == OwnKey && value == "true") marked = true;
	});
	return marked || content == formerText(program).toUtf8();
}

bool AutoStartEntry::enable(const QString &program) {
	if (QFileInfo::exists(filePath()) && !isOwn(program)) return turn(true);
	return write(program);
}

bool AutoStartEntry::disable(const QString &program) {
	const QString path = filePath();
	if (!QFileInfo::exists(path)) return true;
	if (isOwn(program)) return QFile::remove(path);
	return turn(false);
}

bool AutoStartEntry::write(const QString &program) {
	// A line break cannot be written into one entry line.
	if (program.isEmpty() || program.contains('\n') || program.contains('\r')) return false;
	return writeWhole(QStringLiteral("[Desktop Entry]\n"
	                                 "Type=Application\n"
	                                 "Name=Orvelle\n"
	                                 "Exec=%1\n"
	                                 "Terminal=false\n"
	                                 "X-GNOME-Autostart-enabled=true\n"
	                                 "Hidden=false\n"
	                                 "%2=true\n")
	                      .arg(execArgument(program), QLatin1String(OwnKey))
	                      .toUtf8());
}

bool AutoStartEntry::turn(bool on) {
	bool found = false;
	const QByteArray content = readEntry(&found);
	if (!found) return false;
	QByteArrayList lines = content.split('\n');
	const bool endsWithBreak = content.endsWith('\n');
	if (endsWithBreak) lines.removeLast();
	const QByteArray hidden = QByteArray(HiddenKey) + '=' + (on ? "false" : "true");
	// After the last line of the entry's group, where a Hidden line it lacks goes; -1 without it.
	qsizetype groupEnd = -1;
	bool inEntry = false;
	bool hiddenSet = false;
	for (qsizetype i = 0; i < lines.size(); ++i) {
		const QByteArray line = lines[i].trimmed();
		if (line.startsWith('[')) {
			inEntry = line == EntryGroup;
			if (inEntry) groupEnd = i + 1;
			continue;
		}
		if (!inEntry || line.isEmpty()) continue;
		groupEnd = i + 1;
		const QByteArray key = keyValue(line).first;
		if (key == HiddenKey) {
			lines[i] = hidden;
			hiddenSet = true;
		} else if (key == GnomeEnabledKey) {
			lines[i] = QByteArray(GnomeEnabledKey) + '=' + (on ? "true" : "false");
		}
	}
	const bool inserted = !hiddenSet && !on;
	if (inserted) {
		if (groupEnd < 0) {
			lines << EntryGroup;
			groupEnd = lines.size();
		}
		lines.insert(groupEnd, hidden);
	}
	return writeWhole(lines.join('\n') + (endsWithBreak || inserted ? "\n" : ""));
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
