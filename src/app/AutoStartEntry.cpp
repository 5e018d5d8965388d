#include "AutoStartEntry.h"

#include <QByteArrayList>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wholefile/WholeFileWriter.h>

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

// What stands at the entry's name: nothing, a desktop entry (a regular file whose first group is
// the entry's own), or something else (a link, a folder, a FIFO, a file of another kind), which is
// not the program's to read as its entry or to write into.
enum class Found { Nothing, Entry, Other };

// Whether content is a desktop entry: its first group, after blank and comment lines, is the
// entry's own.
bool isDesktopEntry(const QByteArray &content) {
	for (const QByteArray &raw : content.split('\n')) {
		const QByteArray line = raw.trimmed();
		if (line.isEmpty() || line.startsWith('#')) continue;
		return line == EntryGroup;
	}
	return false;
}

QByteArray readEntry(Found *found = nullptr) {
	const QByteArray path = QFile::encodeName(AutoStartEntry::filePath());
	const auto result = [found](Found what, const QByteArray &content = {}) {
		if (found) *found = what;
		return what == Found::Entry ? content : QByteArray();
	};
	struct stat info {};
	// Nothing to read there: a write finds out for itself whether one can be made.
	if (::lstat(path.constData(), &info) != 0) return result(Found::Nothing);
	// A link is followed neither to read nor to write: its target is some other file of the user's.
	if (!S_ISREG(info.st_mode)) return result(Found::Other);
	// Without waiting, and only what was asked of the name: a FIFO or a link put there meanwhile.
	const int handle = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
	if (handle < 0) return result(Found::Other);
	QFile file;
	if (::fstat(handle, &info) != 0 || !S_ISREG(info.st_mode) ||
	    !file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
		::close(handle);
		return result(Found::Other);
	}
	const QByteArray content = file.readAll();
	return result(isDesktopEntry(content) ? Found::Entry : Found::Other, content);
}

void tellNotOurs() {
	qWarning().noquote() << QStringLiteral("The login item `%1` is not a desktop entry (a link, or another kind of "
	                                       "file): it is not Orvelle's, and it is left as it is.")
	                            .arg(AutoStartEntry::filePath());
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
	// Whatever stands there now: a file is written in place of an entry, never through a link.
	Found found = Found::Nothing;
	readEntry(&found);
	if (found == Found::Other) {
		tellNotOurs();
		return false;
	}
	QString failure;
	if (WholeFileWriter::write(path, content, {}, &failure)) return true;
	qWarning().noquote()
	    << QStringLiteral("The login item `%1` could not be written (%2): it is as it was.").arg(path, failure);
	return false;
}
} // namespace

QString AutoStartEntry::filePath() {
	return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/autostart/orvelle.desktop";
}

bool AutoStartEntry::isEnabled() {
	Found found = Found::Nothing;
	const QByteArray content = readEntry(&found);
	if (found != Found::Entry) return false;
	bool enabled = true;
	forEachEntryKey(content, [&enabled](const QByteArray &key, const QByteArray &value) {
		if ((key == HiddenKey && value == "true") || (key == GnomeEnabledKey && value == "false")) enabled = false;
	});
	return enabled;
}

bool AutoStartEntry::isOwn(const QString &program) {
	Found found = Found::Nothing;
	const QByteArray content = readEntry(&found);
	if (found != Found::Entry) return false;
	bool marked = false;
	forEachEntryKey(content, [&marked](const QByteArray &key, const QByteArray &value) {
		if (key == OwnKey && value == "true") marked = true;
	});
	return marked || content == formerText(program).toUtf8();
}

bool AutoStartEntry::enable(const QString &program) {
	Found found = Found::Nothing;
	readEntry(&found);
	if (found == Found::Other) {
		tellNotOurs();
		return false;
	}
	if (found == Found::Entry && !isOwn(program)) return turn(true);
	return write(program);
}

bool AutoStartEntry::disable(const QString &program) {
	Found found = Found::Nothing;
	readEntry(&found);
	// What is no entry reads as off already: nothing of it is changed.
	if (found != Found::Entry) return true;
	if (isOwn(program)) return QFile::remove(filePath());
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
	Found found = Found::Nothing;
	const QByteArray content = readEntry(&found);
	if (found != Found::Entry) return false;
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
